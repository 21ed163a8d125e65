#include "ui/modules/compressed_air/cmp_sections.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "models/modules/base/working_periods.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "ui/modules/compressed_air/cmp_data_module.h"
#include "ui/modules/compressed_air/cmp_page_core.h"

#include <cmath>

namespace
{

using enum TCmpRowKind;
using enum TCmpCellEditor;
using Connection = TOrvcmpEquipmentConnection;

const QString HeaderLook = QStringLiteral("cxStyleHeader");
const QString NonEditableLook = QStringLiteral("cxStyleCellNonEditable");
const QString NonEditableBoldLook = QStringLiteral("cxStyleCellNonEditableBold");
const QString WarningLook = QStringLiteral("cxStyleCellNonEditableWarning");
const QString GrayLook = QStringLiteral("cxStyleCellNonEnabled");
const QString FooterLook = QStringLiteral("cxStyle5");
const QString GroupLook = QStringLiteral("cxStyle6");

QString F0(double Value)
{
    return FormatFloat(QStringLiteral("#,##0"), Value, gUserFormatSettings);
}

QString F1(double Value)
{
    return FormatFloat(QStringLiteral("#,##0.0"), Value, gUserFormatSettings);
}

// A value cell of an equipment list: 0 shows empty.
QString F0OrEmpty(double Value)
{
    return Value == 0 ? QString() : F0(Value);
}

int WholeNumber(double Value)
{
    const double Whole = std::nearbyint(Value);
    if (!(Whole > -2147483647.0))
        return Whole != Whole ? 0 : -2147483647;
    return Whole > 2147483647.0 ? 2147483647 : int(Whole);
}

QString CaptionName(int i, const QString& Design)
{
    QString Caption = Design;
    SetLabelCaption(i, Caption);
    return Caption;
}

TCmpCell Text(const QString& Value, const QString& Look = QString(), bool Focusable = true)
{
    TCmpCell Cell;
    Cell.Text = Value;
    Cell.Look = Look;
    Cell.Focusable = Focusable;
    return Cell;
}

TCmpCell Header(const QString& Value)
{
    return Text(Value, HeaderLook, false);
}

TCmpCell Computed(const QString& Value, const QString& Look = NonEditableLook)
{
    return Text(Value, Look, false);
}

TCmpCell NumberCell(double Value, const QString& Shown)
{
    TCmpCell Cell;
    Cell.Text = Shown;
    Cell.Edit = Value;
    Cell.Editor = ceNumber;
    return Cell;
}

TCmpCell TextCell(const QString& Value)
{
    TCmpCell Cell;
    Cell.Text = Value;
    Cell.Edit = Value;
    Cell.Editor = ceText;
    return Cell;
}

TCmpCell ListCell(const QString& Value, QStringList Choices)
{
    TCmpCell Cell;
    Cell.Text = Value;
    Cell.Edit = Value;
    Cell.Editor = ceList;
    Cell.Choices = std::move(Choices);
    return Cell;
}

// Data rows 0..Count-1 (at least Fixed), then the footer rows.
std::vector<TCmpGridRow> DataRows(int Fixed, int Count, int Footers = 1)
{
    std::vector<TCmpGridRow> Rows;
    for (int r = 0; r < std::max(Fixed, Count); ++r)
        Rows.push_back({rkData, r, 0});
    for (int f = 0; f < Footers; ++f)
        Rows.push_back({rkFooter, f, 0});
    return Rows;
}

// The list's item r, after empty items were added up to it.
TOrvCmpEquipmentItem* GrowTo(TOrvCmpEquipmentItems& Items, int r)
{
    while (Items.Count() <= r)
        Items.AddItem(QString(), 0, 0, 0);
    return Items.GetItem(r);
}

double Sum(const TOrvCmpEquipmentItems& Items, double (TOrvCmpEquipmentItem::*Figure)() const)
{
    double Total = 0;
    for (int i = 0; i < Items.Count(); ++i)
        Total += (Items.GetItem(i)->*Figure)();
    return Total;
}

// The audit's period p is not in use: the measure's period shows gray.
bool AuditPeriodOff(const TOrvCmpProject* Project, int p)
{
    if (!Project)
        return false;
    const TOrvCmpAirFlowItem* Period = Project->AirAudit().FlowItems().GetItem(p);
    return Period && !Period->Enabled();
}

const QStringList& DiameterTexts()
{
    static const QStringList Texts = {QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("3/8"),
                                      QStringLiteral("1/2")};
    return Texts;
}

}  // namespace

// ----------------------------------------------------------- section grids

TCmpSectionGrid::TCmpSectionGrid(CompAirCalcCore& Core, QStringList Headers, TRowsBuilder Rows,
                                 TCellReader Reader, TCellWriter Writer)
    : FCore(Core), FHeaders(std::move(Headers)), FRowsBuilder(std::move(Rows)), FReader(std::move(Reader)),
      FWriter(std::move(Writer))
{
}

int TCmpSectionGrid::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TCmpSectionGrid::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FHeaders.size());
}

QVariant TCmpSectionGrid::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount())
        return {};
    const TCmpGridRow& GridRow = Row(Index.row());
    if (Role == RowKindRole)
        return int(GridRow.Kind);
    const TCmpCell Cell = FReader(GridRow, Index.column());
    switch (Role) {
    case Qt::DisplayRole:
        return Cell.Text;
    case Qt::EditRole:
        return Cell.Edit.isValid() ? Cell.Edit : QVariant(Cell.Text);
    case ChoicesRole:
        return Cell.Choices;
    case BackgroundColorRole:
        if (!Cell.Look.isEmpty())
            return CompAirDM().Look(Cell.Look).Background;
        if (GridRow.Kind == rkFooter || GridRow.Kind == rkGroupFooter)
            return CompAirDM().Look(FooterLook).Background;
        if (GridRow.Kind == rkGroup)
            return CompAirDM().Look(GroupLook).Background;
        return Cell.Editor != ceNone ? CompAirDM().ContentColor() : QString();
    case TextColorRole:
        return QStringLiteral("#000000");
    case BoldRole:
        return !Cell.Look.isEmpty() && CompAirDM().Look(Cell.Look).Bold;
    case Qt::TextAlignmentRole:
        // Figures to the right; names, headings and listed values to the left.
        if (Index.column() == 0 || Cell.Editor == ceText || Cell.Editor == ceList || Cell.Look == HeaderLook)
            return {};
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TCmpSectionGrid::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= FHeaders.size())
        return {};
    return FHeaders.at(Section);
}

Qt::ItemFlags TCmpSectionGrid::flags(const QModelIndex& Index) const
{
    if (!Index.isValid() || Index.row() >= rowCount())
        return Qt::NoItemFlags;
    const TCmpCell Cell = FReader(Row(Index.row()), Index.column());
    if (!Cell.Focusable)
        return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Cell.Editor != ceNone && Editing() && FCore.Project())
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

bool TCmpSectionGrid::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    if (Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable))
        return false;
    const TCmpGridRow GridRow = Row(Index.row());
    const TCmpCell Cell = FReader(GridRow, Index.column());
    QVariant Typed;
    if (Cell.Editor == ceNumber) {
        double Number = 0;
        if (!ReadCmpNumber(Value, Number))
            return false;
        Typed = Number;
    } else {
        Typed = Value.toString();
    }
    FWriter(GridRow, Index.column(), Typed);
    FCore.NoteEdit();
    FCore.DisplayCurrentSection(false);
    return true;
}

void TCmpSectionGrid::Reload()
{
    std::vector<TCmpGridRow> Rows = FRowsBuilder();
    if (Rows.size() != FRows.size()) {
        beginResetModel();
        FRows = std::move(Rows);
        endResetModel();
        return;
    }
    FRows = std::move(Rows);
    if (!FRows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ---------------------------------------------------------- section frame

TCmpSection::TCmpSection(CompAirCalcCore& Core, TSectionMesure Section) : FCore(Core), FSection(Section) {}

TOrvcmpCustomMeasure* TCmpSection::Measure() const
{
    TOrvCmpProject* Project = FCore.Project();
    return Project ? Project->Measures().GetItem(int(FSection)) : nullptr;
}

TCmpPart& TCmpSection::AddPart(TCmpPart Part)
{
    TCmpControlKind Kind = TCmpControlKind::ckLabel;
    QString ClassName = QStringLiteral("QLabel");
    switch (Part.Kind) {
    case TCmpPartKind::pkEdit:
        Kind = TCmpControlKind::ckEdit;
        ClassName = QStringLiteral("QLineEdit");
        break;
    case TCmpPartKind::pkMemo:
        Kind = TCmpControlKind::ckMemo;
        ClassName = QStringLiteral("QPlainTextEdit");
        break;
    case TCmpPartKind::pkChoice:
        Kind = TCmpControlKind::ckChoice;
        ClassName = QStringLiteral("QComboBox");
        break;
    case TCmpPartKind::pkGrid:
    case TCmpPartKind::pkGridPair: {
        TCmpControl Control = CmpControl(Part.Name, TCmpControlKind::ckGrid, QStringLiteral("QTableView"));
        for (TCmpSectionGrid* Grid : {Part.Grid, Part.Grid2})
            if (Grid)
                Control.Views.push_back(
                    {Part.Name, TCmpGridViewKind::gvkTable, QStringLiteral("QTableView"), Grid});
        FControls.push_back(std::move(Control));
        FParts.push_back(std::move(Part));
        return FParts.back();
    }
    case TCmpPartKind::pkTitle:
        break;
    }
    FControls.push_back(CmpControl(Part.Name, Kind, ClassName));
    FParts.push_back(std::move(Part));
    return FParts.back();
}

TCmpSectionGrid* TCmpSection::AddGrid(const QString& Name, QStringList Headers,
                                      TCmpSectionGrid::TRowsBuilder Rows, TCmpSectionGrid::TCellReader Reader,
                                      TCmpSectionGrid::TCellWriter Writer)
{
    FGrids.emplace_back(Name, std::make_unique<TCmpSectionGrid>(FCore, std::move(Headers), std::move(Rows),
                                                                std::move(Reader), std::move(Writer)));
    return FGrids.back().second.get();
}

TCmpPart* TCmpSection::Part(const QString& Name)
{
    for (TCmpPart& Part : FParts)
        if (Part.Name == Name)
            return &Part;
    return nullptr;
}

TCmpSectionGrid* TCmpSection::Grid(const QString& Name) const
{
    for (const auto& [GridName, Grid] : FGrids)
        if (GridName == Name)
            return Grid.get();
    return nullptr;
}

void TCmpSection::Load(bool Full)
{
    if (!Measure())
        return;
    Fill(Full);
    for (auto& Entry : FGrids)
        Entry.second->Reload();
}

void TCmpSection::FillConnections()
{
    TOrvcmpCustomMeasure* Mes = Measure();
    if (!Mes)
        return;
    for (TCmpPart& Part : FParts) {
        if (Part.Kind != TCmpPartKind::pkChoice)
            continue;
        Part.Items.clear();
        for (const TOrvcmpConnectionChoice& Choice : Mes->GetConectionsList())
            Part.Items.emplace_back(Choice.Caption, int(Choice.Value));
    }
}

void TCmpSection::Redisplay()
{
    FCore.NoteEdit();
    FCore.DisplayCurrentSection(false);
}

double TCmpSection::WriteEdit(const QString& Name, double Value)
{
    TCmpPart* Edit = Part(Name);
    if (!Edit || !Edit->WriteNumber || !Measure())
        return Value;
    if (FCore.MesEnEdition(FSection).IsUpdating())
        return Edit->Value;
    const double Kept = Edit->WriteNumber(std::isfinite(Value) ? Value : 0);
    Edit->Value = Kept;
    Redisplay();
    return Kept;
}

void TCmpSection::WriteMemo(const QString& Name, const QString& Text)
{
    TCmpPart* Memo = Part(Name);
    if (!Memo || !Memo->WriteText || !Measure() || FCore.MesEnEdition(FSection).IsUpdating())
        return;
    Memo->WriteText(Text);
    Memo->Text = Text;
    Redisplay();
}

void TCmpSection::WriteChoice(const QString& Name, int Index)
{
    TCmpPart* Choice = Part(Name);
    if (!Choice || !Choice->WriteTag || !Measure() || FCore.MesEnEdition(FSection).IsUpdating())
        return;
    if (Index < 0 || Index >= int(Choice->Items.size()))
        return;
    Choice->WriteTag(Choice->Items[size_t(Index)].second);
    Choice->Selected = Index;
    Redisplay();
    FCore.ShowAirAudit(Measure());
}

namespace
{

TCmpPart TitlePart(const QString& Name, const QString& Caption)
{
    TCmpPart Part;
    Part.Name = Name;
    Part.Kind = TCmpPartKind::pkTitle;
    Part.Caption = Caption;
    return Part;
}

TCmpPart EditPart(const QString& Name, int CaptionLine, const QString& Design, const QString& DesignUnit,
                  std::function<double(double)> Write, int Decimals = 0)
{
    TCmpPart Part;
    Part.Name = Name;
    Part.Kind = TCmpPartKind::pkEdit;
    Part.Caption = Design;
    Part.Unit = DesignUnit;
    if (CaptionLine >= 0)
        SetCaptionAndUnit(CaptionLine, Part.Caption, QString(), false, Part.Unit);
    Part.Decimals = Decimals;
    Part.WriteNumber = std::move(Write);
    return Part;
}

TCmpPart MemoPart(const QString& Name, const QString& Caption, std::function<void(const QString&)> Write)
{
    TCmpPart Part;
    Part.Name = Name;
    Part.Kind = TCmpPartKind::pkMemo;
    Part.Caption = Caption;
    Part.WriteText = std::move(Write);
    return Part;
}

TCmpPart ChoicePart(const QString& Name, int CaptionLine, const QString& Design,
                    std::function<void(int)> Write)
{
    TCmpPart Part;
    Part.Name = Name;
    Part.Kind = TCmpPartKind::pkChoice;
    Part.Caption = CaptionName(CaptionLine, Design);
    Part.WriteTag = std::move(Write);
    return Part;
}

TCmpPart GridPart(const QString& Name, TCmpSectionGrid* Grid, TCmpSectionGrid* Grid2 = nullptr,
                  int MinHeight = 0)
{
    TCmpPart Part;
    Part.Name = Name;
    Part.Kind = Grid2 ? TCmpPartKind::pkGridPair : TCmpPartKind::pkGrid;
    Part.Grid = Grid;
    Part.Grid2 = Grid2;
    Part.MinHeight = MinHeight;
    return Part;
}

QString ColumnCaption(int i, const QString& Design, bool Bracketed)
{
    QString Caption = Design;
    SetColumnCaption(i, Caption, Bracketed);
    return Caption;
}

// The sections share their grids' shapes: equipment lists, the optimal
// situation, working periods and per-period figures.
class TCmpMeasureSection : public TCmpSection
{
public:
    using TCmpSection::TCmpSection;

protected:
    // Figures of an equipment column.
    struct TFigure
    {
        QString Header;
        double (TOrvCmpEquipmentItem::*Get)() const;
        void (TOrvCmpEquipmentItem::*Set)(double);
    };

    // An equipment list of Fixed rows: description, then the figures; a
    // footer of their F0 sums (or the footer texts given).
    TCmpSectionGrid* EquipmentGrid(const QString& Name, int DescriptionCaption,
                                   std::function<TOrvCmpEquipmentItems&()> List, std::vector<TFigure> Figures,
                                   int Fixed, std::function<QString(int Footer, int Column)> FooterText = {},
                                   int Footers = 1)
    {
        QStringList Headers = {ColumnCaption(DescriptionCaption, QStringLiteral("Description"), false)};
        for (const TFigure& Figure : Figures)
            Headers << Figure.Header;
        return AddGrid(
            Name, Headers, [List, Fixed, Footers] { return DataRows(Fixed, List().Count(), Footers); },
            [List, Figures, FooterText](const TCmpGridRow& Row, int Column) -> TCmpCell {
                TOrvCmpEquipmentItems& Items = List();
                if (Row.Kind == rkFooter) {
                    if (FooterText)
                        return Computed(FooterText(Row.Item, Column), FooterLook);
                    if (Column == 0)
                        return Computed(CaptionName(36, QStringLiteral("Total")), FooterLook);
                    return Computed(F0(Sum(Items, Figures[size_t(Column - 1)].Get)), FooterLook);
                }
                const TOrvCmpEquipmentItem* Item =
                    Row.Item < Items.Count() ? Items.GetItem(Row.Item) : nullptr;
                if (Column == 0)
                    return TextCell(Item ? Item->Name() : QString());
                const double Value = Item ? (Item->*Figures[size_t(Column - 1)].Get)() : 0;
                return NumberCell(Value, F0OrEmpty(Value));
            },
            [List, Figures](const TCmpGridRow& Row, int Column, const QVariant& Value) {
                TOrvCmpEquipmentItem* Item = GrowTo(List(), Row.Item);
                if (Column == 0)
                    Item->SetName(Value.toString());
                else
                    (Item->*Figures[size_t(Column - 1)].Set)(Value.toDouble());
            });
    }

    // The optimal situation: the kept list under its group (at least five
    // rows), then the new item under its own; group footers and the grid
    // footer sum the figures.
    TCmpSectionGrid* OptimalGrid(const QString& Name, const QString& KeptGroup, const QString& NewGroup,
                                 std::vector<TFigure> Figures, const QString& GroupFormat,
                                 std::function<QString(int Column)> FooterLookOf = {})
    {
        QStringList Headers = {ColumnCaption(32, QStringLiteral("Description"), false)};
        for (const TFigure& Figure : Figures)
            Headers << Figure.Header;
        auto Kept = [this]() -> TOrvCmpEquipmentItems& { return Measure()->EquipmentsToKeep(); };
        return AddGrid(
            Name, Headers,
            [Kept] {
                std::vector<TCmpGridRow> Rows;
                Rows.push_back({rkGroup, -1, 0});
                for (int r = 0; r < std::max(5, Kept().Count()); ++r)
                    Rows.push_back({rkData, r, 0});
                Rows.push_back({rkGroupFooter, -1, 0});
                Rows.push_back({rkGroup, -1, 1});
                Rows.push_back({rkData, 0, 1});
                Rows.push_back({rkGroupFooter, -1, 1});
                Rows.push_back({rkFooter, 0, 0});
                return Rows;
            },
            [this, Kept, KeptGroup, NewGroup, Figures, GroupFormat, FooterLookOf](const TCmpGridRow& Row,
                                                                                  int Column) -> TCmpCell {
                TOrvcmpCustomMeasure* Mes = Measure();
                auto GroupSum = [&](int Group, int c) {
                    if (Group == 0)
                        return Sum(Kept(), Figures[size_t(c - 1)].Get);
                    return (Mes->EquipmentNew().*Figures[size_t(c - 1)].Get)();
                };
                switch (Row.Kind) {
                case rkGroup:
                    return Computed(Column == 0 ? (Row.Group == 0 ? KeptGroup : NewGroup) : QString(),
                                    GroupLook);
                case rkGroupFooter:
                    if (Column == 0)
                        return Computed(u' ' + CaptionName(35, QStringLiteral("Total")), FooterLook);
                    return Computed(
                        FormatFloat(GroupFormat, GroupSum(Row.Group, Column), gUserFormatSettings),
                        FooterLook);
                case rkFooter:
                    if (Column == 0)
                        return Computed(CaptionName(36, QStringLiteral("Total")), FooterLook);
                    return Computed(F0(GroupSum(0, Column) + GroupSum(1, Column)),
                                    FooterLookOf && !FooterLookOf(Column).isEmpty() ? FooterLookOf(Column)
                                                                                    : FooterLook);
                case rkData:
                    break;
                }
                const TOrvCmpEquipmentItem* Item =
                    Row.Group == 1 ? &Mes->EquipmentNew()
                                   : (Row.Item < Kept().Count() ? Kept().GetItem(Row.Item) : nullptr);
                if (Column == 0)
                    return TextCell(Item ? Item->Name() : QString());
                const double Value = Item ? (Item->*Figures[size_t(Column - 1)].Get)() : 0;
                return NumberCell(Value, F0OrEmpty(Value));
            },
            [this, Kept, Figures](const TCmpGridRow& Row, int Column, const QVariant& Value) {
                TOrvCmpEquipmentItem* Item =
                    Row.Group == 1 ? &Measure()->EquipmentNew() : GrowTo(Kept(), Row.Item);
                if (Column == 0)
                    Item->SetName(Value.toString());
                else
                    (Item->*Figures[size_t(Column - 1)].Set)(Value.toDouble());
            });
    }

    // The working-periods grid under its band "Quarts de travail".
    TCmpPart WorkingPeriodsPart()
    {
        const QString Name = QStringLiteral("grdQuarts");
        TCmpPart Part = GridPart(Name, WorkingPeriodsGrid(Name));
        Part.Caption = QStringLiteral("Quarts de travail");
        return Part;
    }

    TCmpSectionGrid* WorkingPeriodsGrid(const QString& Name)
    {
        auto Periods = [this]() -> TOrvCmpWorkingPeriods& { return Measure()->Periods(); };
        return AddGrid(
            Name,
            {QStringLiteral("Période"), QStringLiteral("Nbre de quarts"), QStringLiteral("Nbre de mois"),
             QStringLiteral("Heures")},
            [Periods] { return DataRows(0, Periods().Count()); },
            [Periods](const TCmpGridRow& Row, int Column) -> TCmpCell {
                if (Row.Kind == rkFooter) {
                    double Months = 0, Hours = 0;
                    for (int i = 0; i < Periods().Count(); ++i) {
                        Months += Periods().GetItem(i)->NumberOfMonths();
                        Hours += Periods().GetItem(i)->Hours();
                    }
                    switch (Column) {
                    case 0:
                        return Computed(CaptionName(36, QStringLiteral("Total")), FooterLook);
                    case 2:
                        return Computed(F0(Months), FooterLook);
                    case 3:
                        return Computed(F0(Hours), FooterLook);
                    default:
                        return Computed(QString(), FooterLook);
                    }
                }
                const TOrvPmeWorkingPeriod* Period = Periods().GetItem(Row.Item);
                switch (Column) {
                case 0:
                    return Header(QString::number(Row.Item + 1));
                case 1:
                    return ListCell(QString::number(Period->NumberOfShifts()),
                                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4")});
                case 2: {
                    QStringList Months;
                    for (int m = 0; m <= Period->MaxNumberOfMonths(); ++m)
                        Months << QString::number(m);
                    return ListCell(QString::number(Period->NumberOfMonths()), Months);
                }
                default:
                    return Computed(F0(Period->Hours()));
                }
            },
            [Periods](const TCmpGridRow& Row, int Column, const QVariant& Value) {
                bool Ok = false;
                const int Number = Value.toString().toInt(&Ok);
                if (!Ok)
                    return;
                TOrvPmeWorkingPeriod* Period = Periods().GetItem(Row.Item);
                if (Column == 1 && Number >= 0 && Number <= 4)
                    Period->SetNumberOfShifts(Number);
                else if (Column == 2 && Number >= 0 && Number <= Period->MaxNumberOfMonths())
                    Period->SetNumberOfMonths(Number);
            });
    }

    // One row of a per-period grid.
    struct TPeriodRow
    {
        int Caption;
        std::function<double(int p)> Value;
        bool Decimal;
        std::function<bool(int p)> Editable;
        std::function<void(int p, double Value)> Write;
        std::function<bool(int p)> Warning;
        std::function<QString()> Total;
        std::function<QString()> TotalLook;
        // Read-only cells of a period the audit does not use show gray.
        bool GrayWhenReadOnly = true;
    };

    TCmpSectionGrid* PeriodGrid(const QString& Name, std::vector<TPeriodRow> Rows)
    {
        QStringList Headers = {QString(), QString()};
        for (int p = 1; p <= TOrvcmpAirAudit::PeriodCount; ++p)
            Headers << QString::number(p);
        Headers << QStringLiteral("Moy. / Total");
        auto Captions = std::make_shared<std::vector<std::pair<QString, QString>>>();
        for (const TPeriodRow& Row : Rows) {
            QString Caption, Unit;
            SetCaptionAndUnit(Row.Caption, Caption, QString(), false, Unit);
            Captions->emplace_back(Caption, Unit);
        }
        const int Count = int(Rows.size());
        return AddGrid(
            Name, Headers, [Count] { return DataRows(Count, 0, 0); },
            [this, Rows, Captions](const TCmpGridRow& GridRow, int Column) -> TCmpCell {
                const TPeriodRow& Row = Rows[size_t(GridRow.Item)];
                if (Column == 0)
                    return Header(Captions->at(size_t(GridRow.Item)).first);
                if (Column == 1)
                    return Text(Captions->at(size_t(GridRow.Item)).second);
                if (Column == TOrvcmpAirAudit::PeriodCount + 2) {
                    if (!Row.Total)
                        return Computed(QString());
                    return Computed(Row.Total(), Row.TotalLook ? Row.TotalLook() : NonEditableLook);
                }
                const int p = Column - 2;
                const double Value = Row.Value(p);
                const QString Shown = Row.Decimal ? F1(Value) : F0(Value);
                if (Row.Editable && Row.Editable(p))
                    return NumberCell(Value, Shown);
                QString Look = NonEditableLook;
                if (Row.Warning && Row.Warning(p))
                    Look = WarningLook;
                else if (Row.GrayWhenReadOnly && AuditPeriodOff(FCore.Project(), p))
                    Look = GrayLook;
                return Computed(Shown, Look);
            },
            [Rows](const TCmpGridRow& GridRow, int Column, const QVariant& Value) {
                const TPeriodRow& Row = Rows[size_t(GridRow.Item)];
                if (Row.Write)
                    Row.Write(Column - 2, Value.toDouble());
            });
    }

    // The measure's connection is the one item selected.
    void SelectConnection(TCmpPart& Choice)
    {
        Choice.Selected = -1;
        const int Tag = int(Measure()->Connection());
        for (size_t i = 0; i < Choice.Items.size(); ++i)
            if (Choice.Items[i].second == Tag)
                Choice.Selected = int(i);
    }

    static void ShowEdit(TCmpPart& Part, double Value, bool Visible, bool Enabled = true)
    {
        Part.Value = Value;
        Part.Visible = Visible;
        Part.Enabled = Enabled;
        Part.CalcLook = !Enabled;
    }
};

double Clamp(double Value, const TCmpBound& Bound, bool ZeroAllowed = false)
{
    return ClampValue(Value, Bound, ZeroAllowed);
}

// Variable-speed compressor beside the kept ones.
class TCmpSection1 : public TCmpMeasureSection
{
public:
    explicit TCmpSection1(CompAirCalcCore& Core) : TCmpMeasureSection(Core, TSectionMesure::Mes1)
    {
        const std::vector<TFigure> Figures = {
            {QStringLiteral("P [hp]"), &TOrvCmpEquipmentItem::Php, &TOrvCmpEquipmentItem::SetPhp},
            {QStringLiteral("Débit nominal [cfm]"), &TOrvCmpEquipmentItem::Flow,
             &TOrvCmpEquipmentItem::SetFlow}};
        AddPart(
            TitlePart(QStringLiteral("titreEquipements"), CaptionName(30, QStringLiteral("Équipements"))));
        TCmpSectionGrid* Existing = EquipmentGrid(
            QStringLiteral("grdExistants"), 31,
            [this]() -> TOrvCmpEquipmentItems& { return Measure()->Equipments(); }, Figures, 7);
        TCmpSectionGrid* Optimal =
            OptimalGrid(QStringLiteral("grdOptimal"), QStringLiteral("Vitesse fixe"), QStringLiteral("EFV"),
                        Figures, QStringLiteral("# ##0"), [this](int Column) {
                            TOrvcmpCustomMeasure* Mes = Measure();
                            const bool Warn = Column == 1 ? Mes->TotalOptimizedPowerHPWarning()
                                                          : Mes->TotalOptimizedFlowWarning();
                            return Warn ? WarningLook : QString();
                        });
        AddPart(GridPart(QStringLiteral("pnlEquipements"), Existing, Optimal));
        AddPart(TitlePart(QStringLiteral("titreScenario"), QStringLiteral("Scénario plus efficace")));
        AddPart(EditPart(QStringLiteral("edPression"), 15,
                         QStringLiteral("Pression d'établissement des consommations spécifiques"),
                         QStringLiteral("[psi]"), [this](double Value) {
                             const double Kept = Clamp(Value, CmpPressureBound);
                             Measure()->SetDischargePressure(Kept);
                             return Kept;
                         }));
        auto Period = [this](int p) { return Mes1()->FlowsItems().Period(p); };
        auto Flow1 = [this](int p) {
            return static_cast<TOrvCmpAirFlowItemMeasure1*>(Mes1()->FlowsItems().Period(p));
        };
        std::vector<TPeriodRow> Rows = {
            {10,
             [Flow1](int p) { return Flow1(p)->ConstantSpeedCompressorAirFlow(); },
             false,
             [this](int) { return Mes1()->ConstantSpeedEnabled(); },
             [Flow1](int p, double Value) { Flow1(p)->SetConstantSpeedCompressorAirFlow(Value); },
             {},
             {},
             {}},
            {11,
             [Period](int p) { return Period(p)->AverageFlow(); },
             false,
             {},
             {},
             {},
             [this] { return F1(Mes1()->AverageFlow()); },
             {}},
            {12,
             [Period](int p) { return double(Period(p)->RunningHours()); },
             false,
             {},
             {},
             {},
             [this] { return F0(Mes1()->RunningHours()); },
             {}},
            {13,
             [Period](int p) { return Period(p)->LoadRatio(); },
             true,
             {},
             {},
             [Flow1](int p) { return Flow1(p)->LoadRatioWarning(); },
             [this] { return F1(Mes1()->LoadRatio()); },
             [this] { return Mes1()->LoadRatioWarning() ? WarningLook : NonEditableLook; }},
            {14,
             [Period](int p) { return Period(p)->OptimizedSpecificConsumption(); },
             true,
             [](int) { return true; },
             [Period](int p, double Value) { Period(p)->SetOptimizedSpecificConsumption(Value); },
             {},
             [this] { return F1(Mes1()->SpecificConsumption()); },
             {}},
            {16,
             [Period](int p) { return double(Period(p)->OptimizedConsumption()); },
             false,
             {},
             {},
             {},
             [this] { return F0(Mes1()->OptimizedConsumption()); },
             [] { return NonEditableBoldLook; }},
        };
        AddPart(GridPart(QStringLiteral("grdPeriodes"), PeriodGrid(QStringLiteral("grdPeriodes"), Rows)));
    }

protected:
    TOrvcmpMeasure1* Mes1() const { return FCore.Project()->Mes1(); }
    void Fill(bool Full) override
    {
        if (Full)
            Part(QStringLiteral("edPression"))->Value = Measure()->DischargePressure();
    }
};

// One variable-speed compressor of 75 hp at most.
class TCmpSection2 : public TCmpMeasureSection
{
public:
    explicit TCmpSection2(CompAirCalcCore& Core) : TCmpMeasureSection(Core, TSectionMesure::Mes2)
    {
        AddPart(
            TitlePart(QStringLiteral("titreEquipements"), CaptionName(30, QStringLiteral("Équipements"))));
        AddPart(EditPart(QStringLiteral("edPuissance"), 37, QStringLiteral("Puissance du compresseur EFV"),
                         QStringLiteral("[hp]"), [this](double Value) {
                             const double Kept = Clamp(Value, CmpNewCompressorPowerBound);
                             Measure()->EquipmentNew().SetPhp(Kept);
                             return Kept;
                         }));
        AddPart(EditPart(QStringLiteral("edPression"), 38, QStringLiteral("Pression d'opération"),
                         QStringLiteral("[psi]"), [this](double Value) {
                             const double Kept = Clamp(Value, CmpPressureBound);
                             Measure()->SetDischargePressure(Kept);
                             return Kept;
                         }));
        AddPart(MemoPart(QStringLiteral("mmDescription"),
                         QStringLiteral("Description du compresseur à vitesse variable"),
                         [this](const QString& Text) { Measure()->EquipmentNew().SetName(Text); }));
        AddPart(WorkingPeriodsPart());
    }

protected:
    void Fill(bool Full) override
    {
        if (!Full)
            return;
        Part(QStringLiteral("edPuissance"))->Value = Measure()->EquipmentNew().Php();
        Part(QStringLiteral("edPression"))->Value = Measure()->DischargePressure();
        Part(QStringLiteral("mmDescription"))->Text = Measure()->EquipmentNew().Name();
    }
};

// The dryers of measures 3 and 4.
class TCmpDryerSection : public TCmpMeasureSection
{
public:
    TCmpDryerSection(CompAirCalcCore& Core, TSectionMesure Section) : TCmpMeasureSection(Core, Section)
    {
        const std::vector<TFigure> Figures = {{QStringLiteral("Débit nominal [cfm]"),
                                               &TOrvCmpEquipmentItem::Flow, &TOrvCmpEquipmentItem::SetFlow}};
        AddPart(
            TitlePart(QStringLiteral("titreEquipements"), CaptionName(30, QStringLiteral("Équipements"))));
        TCmpSectionGrid* Existing = EquipmentGrid(
            QStringLiteral("grdExistants"), 31,
            [this]() -> TOrvCmpEquipmentItems& { return Measure()->Equipments(); }, Figures, 7);
        TCmpSectionGrid* Optimal = OptimalGrid(QStringLiteral("grdOptimal"), QStringLiteral("Conservés"),
                                               QStringLiteral("Nouveau"), Figures, QStringLiteral("0"));
        AddPart(GridPart(QStringLiteral("pnlEquipements"), Existing, Optimal, 236));
        AddPart(ChoicePart(
            QStringLiteral("cbRaccordement"), 27, QStringLiteral("Raccordement du sécheur proposé"),
            [this](int Tag) { Measure()->SetConnection(CmpEquipmentConnectionFromOrdinal(Tag)); }));
        AddPart(TitlePart(QStringLiteral("titreDebit"),
                          CaptionName(28, QStringLiteral("Débit d'air moyen - Sécheur"))));
        AddPart(EditPart(QStringLiteral("edDebit"), 4, QStringLiteral("Débit moyen"), QStringLiteral("cfm"),
                         [this](double Value) {
                             Measure()->SetAverageFlow(Value);
                             return Value;
                         }));
        AddPart(EditPart(QStringLiteral("edHeures"), 5, QStringLiteral("Temps de fonctionnement"),
                         QStringLiteral("h/an"), [this](double Value) {
                             const int Hours = WholeNumber(Value);
                             Measure()->SetRunningHours(Hours);
                             return double(Hours);
                         }));
    }

protected:
    // The parts after the average-flow ones.
    void AddScenarioParts(bool NominalPower)
    {
        AddPart(TitlePart(QStringLiteral("titreScenario"), QString()));
        AddPart(EditPart(
            QStringLiteral("edPuissanceKw"), -1, QString(), QString(),
            [this](double Value) {
                Measure()->SetPowerKw(Value);
                return Value;
            },
            1));
        if (NominalPower)
            AddPart(EditPart(
                QStringLiteral("edPuissanceNominale"), 23,
                QStringLiteral("Puissance requise par le sécheur d'air performant à 100 % de la "
                               "charge(données du fabricant)"),
                QString(),
                [this](double Value) {
                    Measure()->SetNominalPowerKw(Value);
                    return Value;
                },
                1));
    }

    void FillCommon(bool Full, bool AverageShown, bool EditsShown)
    {
        TOrvcmpCustomMeasure* Mes = Measure();
        if (Full)
            SelectConnection(*Part(QStringLiteral("cbRaccordement")));
        Part(QStringLiteral("titreDebit"))->Visible = AverageShown;
        ShowEdit(*Part(QStringLiteral("edDebit")), Mes->AverageFlow(), EditsShown, EditsShown);
        ShowEdit(*Part(QStringLiteral("edHeures")), Mes->RunningHours(), EditsShown, EditsShown);
        Part(QStringLiteral("titreScenario"))->Caption = Mes->OptScen();
        TCmpPart& Power = *Part(QStringLiteral("edPuissanceKw"));
        Power.Caption = Mes->PowerKwName();
        Power.Unit = Mes->PowerKwUnit();
        if (Full)
            Power.Value = Mes->PowerKw();
        if (TCmpPart* Nominal = Part(QStringLiteral("edPuissanceNominale"))) {
            Nominal->Unit = Mes->PowerKwUnit();
            if (Full)
                Nominal->Value = Mes->NominalPowerKw();
        }
    }
};

class TCmpSection3 : public TCmpDryerSection
{
public:
    explicit TCmpSection3(CompAirCalcCore& Core) : TCmpDryerSection(Core, TSectionMesure::Mes3)
    {
        AddScenarioParts(true);
    }

protected:
    void Fill(bool Full) override
    {
        const bool Fix = Measure()->Connection() == Connection::cecToExistingFixKomp;
        FillCommon(Full, Fix, Fix);
    }
};

class TCmpSection4 : public TCmpDryerSection
{
public:
    explicit TCmpSection4(CompAirCalcCore& Core) : TCmpDryerSection(Core, TSectionMesure::Mes4)
    {
        AddPart(EditPart(
            QStringLiteral("edConsSpecifique"), -1, QString(), QString(),
            [this](double Value) {
                Measure()->SetSpecificConsumption(Value);
                return Value;
            },
            1));
        AddScenarioParts(false);
    }

protected:
    void Fill(bool Full) override
    {
        TOrvcmpCustomMeasure* Mes = Measure();
        const Connection Current = Mes->Connection();
        const bool Fix = Current == Connection::cecToExistingFixKomp;
        const bool Var = Current == Connection::cecToExistingVarKomp;
        FillCommon(Full, Fix || Var, Fix);
        TCmpPart& Specific = *Part(QStringLiteral("edConsSpecifique"));
        Specific.Visible = Var;
        Specific.Caption = Mes->SpecificConsumptionName();
        Specific.Unit = Mes->SpecificConsumptionUnit();
        if (Full)
            Specific.Value = Mes->SpecificConsumption();
    }
};

// Zero-air-loss drains.
class TCmpSection5 : public TCmpMeasureSection
{
public:
    explicit TCmpSection5(CompAirCalcCore& Core) : TCmpMeasureSection(Core, TSectionMesure::Mes5)
    {
        AddPart(TitlePart(QStringLiteral("titreScenario"), QString()));
        auto Valves = [this]() -> TOrvCmpAirValves& { return FCore.Project()->Mes5()->Valves(); };
        TCmpSectionGrid* Drains = AddGrid(
            QStringLiteral("grdPurgeurs"),
            {ColumnCaption(44, QStringLiteral("Ligne de purgeurs"), false),
             ColumnCaption(45, QStringLiteral("Nombre de purgeurs"), false),
             ColumnCaption(46, QStringLiteral("Pression d'opération"), true),
             ColumnCaption(47, QStringLiteral("Temps de purge"), true),
             ColumnCaption(48, QStringLiteral("Diamètre de l'orifice"), true)},
            [Valves] { return DataRows(0, Valves().Count(), 0); },
            [Valves](const TCmpGridRow& Row, int Column) -> TCmpCell {
                const TOrvCmpAirValve* Valve = Valves().GetItem(Row.Item);
                switch (Column) {
                case 0:
                    return Header(QString::number(Row.Item + 1));
                case 1:
                    return NumberCell(Valve->NumberOf(), F0(Valve->NumberOf()));
                case 2:
                    return NumberCell(Valve->OperationPressure(), F0(Valve->OperationPressure()));
                case 3:
                    return NumberCell(Valve->PurgeTime(), F1(Valve->PurgeTime()));
                default:
                    return ListCell(DiameterTexts().value(int(Valve->Diameter())), DiameterTexts());
                }
            },
            [Valves](const TCmpGridRow& Row, int Column, const QVariant& Value) {
                TOrvCmpAirValve* Valve = Valves().GetItem(Row.Item);
                switch (Column) {
                case 1:
                    Valve->SetNumberOf(WholeNumber(Clamp(Value.toDouble(), CmpDrainCountBound)));
                    break;
                case 2:
                    Valve->SetOperationPressure(
                        Clamp(Value.toDouble(), CmpPressureBound, Valve->NumberOf() == 0));
                    break;
                case 3:
                    Valve->SetPurgeTime(Clamp(Value.toDouble(), CmpPurgeTimeBound));
                    break;
                case 4:
                    if (const qsizetype At = DiameterTexts().indexOf(Value.toString()); At >= 0)
                        Valve->SetDiameter(TOrvcmpAirValveDiameter(At));
                    break;
                default:
                    break;
                }
            });
        AddPart(GridPart(QStringLiteral("grdPurgeurs"), Drains));
        AddPart(MemoPart(QStringLiteral("mmDescription"), QStringLiteral("Description des purgeurs proposés"),
                         [this](const QString& Text) { Measure()->EquipmentNew().SetName(Text); }));
        AddPart(WorkingPeriodsPart());
    }

protected:
    void Fill(bool Full) override
    {
        Part(QStringLiteral("titreScenario"))->Caption = Measure()->OptScen();
        Part(QStringLiteral("grdQuarts"))->Visible = FCore.Project()->Mes5()->IsStandAlone();
        if (Full)
            Part(QStringLiteral("mmDescription"))->Text = Measure()->EquipmentNew().Name();
    }
};

// More storage.
class TCmpSection6 : public TCmpMeasureSection
{
public:
    explicit TCmpSection6(CompAirCalcCore& Core) : TCmpMeasureSection(Core, TSectionMesure::Mes6)
    {
        const std::vector<TFigure> Figures = {{ColumnCaption(52, QStringLiteral("Capacité"), true),
                                               &TOrvCmpEquipmentItem::Capacity,
                                               &TOrvCmpEquipmentItem::SetCapacity}};
        auto Footer = [this](bool Existing) {
            return [this, Existing](int Footer, int Column) -> QString {
                TOrvcmpMeasure6* Mes = FCore.Project()->Mes6();
                if (Column == 0)
                    return Footer == 0 ? CaptionName(36, QStringLiteral("Total")) : QString();
                if (Footer == 0)
                    return FormatNumber(
                               0, (Existing ? Mes->Equipments() : Mes->EquipmentsToKeep()).TotalCapacity()) +
                           u' ' + CompAirDM().GetCmpStringUnit(53);
                return FormatNumber(2, Existing ? Mes->ActualCapacityFlowRatio()
                                                : Mes->OptimizedCapacityFlowRatio()) +
                       u' ' + CompAirDM().GetCmpStringUnit(54);
            };
        };
        AddPart(
            TitlePart(QStringLiteral("titreEquipements"), CaptionName(30, QStringLiteral("Équipements"))));
        TCmpSectionGrid* Existing = EquipmentGrid(
            QStringLiteral("grdExistants"), 31,
            [this]() -> TOrvCmpEquipmentItems& { return Measure()->Equipments(); }, Figures, 7, Footer(true),
            2);
        TCmpSectionGrid* Proposed = EquipmentGrid(
            QStringLiteral("grdProposes"), 32,
            [this]() -> TOrvCmpEquipmentItems& { return Measure()->EquipmentsToKeep(); }, Figures, 7,
            Footer(false), 2);
        AddPart(GridPart(QStringLiteral("pnlReservoirs"), Existing, Proposed));
        AddPart(ChoicePart(
            QStringLiteral("cbRaccordement"), 55, QStringLiteral("Raccordement des réservoirs"),
            [this](int Tag) { Measure()->SetConnection(CmpEquipmentConnectionFromOrdinal(Tag)); }));
        AddPart(EditPart(
            QStringLiteral("edPuissance"), 56, QStringLiteral("Puissance du compresseur existant"),
            QStringLiteral("kW"),
            [this](double Value) {
                Measure()->SetPowerKw(Value);
                return Value;
            },
            1));
        AddPart(EditPart(QStringLiteral("edDebitCompresseur"), 57,
                         QStringLiteral("Débit du compresseur existant"), QStringLiteral("cfm"),
                         [this](double Value) {
                             FCore.Project()->Mes6()->SetCompressorAirFlow(Value);
                             return Value;
                         }));
        AddPart(
            TitlePart(QStringLiteral("titreStockage"), QStringLiteral("Débit d'air aux réservoirs secs")));
        auto Period = [this](int p) { return FCore.Project()->Mes6()->FlowsItems().Period(p); };
        auto Editable = [this](int) { return FixKomp(); };
        std::vector<TPeriodRow> Rows = {
            {4,
             [Period](int p) { return Period(p)->AverageFlow(); },
             false,
             Editable,
             [Period](int p, double Value) { Period(p)->SetAverageFlow(Value); },
             {},
             [this] { return F1(Measure()->AverageFlow()); },
             {}},
            {5,
             [Period](int p) { return double(Period(p)->RunningHours()); },
             false,
             Editable,
             [Period](int p, double Value) { Period(p)->SetRunningHours(WholeNumber(Value)); },
             {},
             [this] { return F0(Measure()->RunningHours()); },
             {}},
            {6,
             [Period](int p) { return Period(p)->LoadRatio(); },
             true,
             {},
             {},
             {},
             [this] { return F1(Measure()->LoadRatio()); },
             {},
             false},
        };
        AddPart(GridPart(QStringLiteral("grdStockage"), PeriodGrid(QStringLiteral("grdStockage"), Rows)));
    }

protected:
    bool FixKomp() const { return Measure()->Connection() == Connection::cecToExistingFixKomp; }
    void Fill(bool Full) override
    {
        TOrvcmpMeasure6* Mes = FCore.Project()->Mes6();
        if (Full)
            SelectConnection(*Part(QStringLiteral("cbRaccordement")));
        const bool Fix = FixKomp();
        Part(QStringLiteral("edPuissance"))->Visible = Fix;
        Part(QStringLiteral("edDebitCompresseur"))->Visible = Fix;
        if (Full) {
            Part(QStringLiteral("edPuissance"))->Value = Mes->PowerKw();
            Part(QStringLiteral("edDebitCompresseur"))->Value = Mes->CompressorAirFlow();
        }
    }
};

}  // namespace

std::unique_ptr<ICmpSection> MakeCmpSection(CompAirCalcCore& Core, TSectionMesure Section)
{
    switch (Section) {
    case TSectionMesure::Mes1:
        return std::make_unique<TCmpSection1>(Core);
    case TSectionMesure::Mes2:
        return std::make_unique<TCmpSection2>(Core);
    case TSectionMesure::Mes3:
        return std::make_unique<TCmpSection3>(Core);
    case TSectionMesure::Mes4:
        return std::make_unique<TCmpSection4>(Core);
    case TSectionMesure::Mes5:
        return std::make_unique<TCmpSection5>(Core);
    case TSectionMesure::Mes6:
        return std::make_unique<TCmpSection6>(Core);
    }
    return nullptr;
}
