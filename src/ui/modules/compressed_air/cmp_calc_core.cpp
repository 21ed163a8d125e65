/*
 * Turns a compressed-air project into the state a calculation form shows, and carries the user's
 * edits back into that project. Affiche selects a project and a section, applies the locking, then
 * fills the section and the air audit. An accepted edit takes the opposite path: the value is
 * stored in the project, NoteEdit marks it, and DisplayAirAudit recomputes and redisplays the
 * audit, then the current section. Displays nest, so they share a batch counter that merges their
 * refresh requests, and guard counters tell change handlers that a fill is in progress. The audit
 * grid model reads its figures straight from the core's current project and keeps only its row
 * names and units.
 */
#include "ui/modules/compressed_air/cmp_calc_core.h"

#include "framework/base/diagnostics.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_measure.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "ui/modules/compressed_air/cmp_data_module.h"
#include "ui/modules/compressed_air/cmp_sections.h"

#include <cmath>

// Two audit messages and one measure message give five lines, because each source adds its own
// heading, but Count is 3 and the caption reads "Erreurs ( 3 )". With no message at all the list
// is empty, the banner is hidden and the group is collapsed.
TCmpErrorList FillErrorList(const QString& AuditAbrev, const QStringList& AuditMessages,
                            const QString& MeasureTag, const QString& MeasureAbrev,
                            const QStringList& MeasureMessages)
{
    TCmpErrorList List;
    auto AddSource = [&List](const QString& Heading, const QStringList& Messages) {
        // A source without messages must not leave a lone heading in the list.
        if (Messages.isEmpty())
            return;
        List.Lines.append(Heading);
        for (const QString& Message : Messages)
            List.Lines.append(QStringLiteral("   ") + Message);
        List.Count += static_cast<int>(Messages.size());
    };
    AddSource(AuditAbrev, AuditMessages);
    AddSource(u'[' + MeasureTag + QStringLiteral("]  ") + MeasureAbrev, MeasureMessages);
    List.Caption = QStringLiteral("Erreurs ( %1 )").arg(List.Count);
    List.BannerVisible = List.Count > 0;
    List.Collapsed = List.Count == 0;
    return List;
}

void TEnEdition::EndUpdate()
{
    // Tested before the decrement, so an unmatched call raises and leaves the counter at zero
    // instead of driving it negative.
    if (FUpdateCount <= 0)
        throw EAssertionFailed(QStringLiteral("Assertion failure"));
    --FUpdateCount;
}

double ClampValue(double Value, const TCmpBound& Bound, bool ZeroAllowed)
{
    return ClampValue(Value, Bound.Min, Bound.Max, ZeroAllowed);
}

// Text is trimmed first, so a cell holding only blanks also reads 0. Number is reset or
// overwritten even when the answer is false, so callers must use it only after true.
bool ReadCmpNumber(const QVariant& Value, double& Number)
{
    Number = 0;
    if (Value.typeId() == QMetaType::QString) {
        const QString Text = Value.toString().trimmed();
        if (!Text.isEmpty() && !TryStrToFloat(Text, Number, gUserFormatSettings))
            return false;
    } else {
        bool Ok = false;
        Number = Value.toDouble(&Ok);
        if (!Ok)
            return false;
    }
    // Parsing can succeed and still give an infinity or a NaN; this keeps both out of the
    // project's figures.
    return std::isfinite(Number);
}

// ------------------------------------------------------------------ captions

namespace
{

// Line i of the caption list; false (the caption stays) when it is missing.
bool ReadCaptionLine(int i, QString& Line)
{
    // An empty line counts as missing. NoteMissingLine decides whether the warning is logged,
    // while the answer is false either way.
    TCompAirDM& Module = CompAirDM();
    Line = Module.CaptionLine(i);
    if (!Line.isEmpty())
        return true;
    if (Module.NoteMissingLine(i))
        qCWarning(lcOrvUi) << "compressed-air caption line" << i << "is missing: the form keeps its own text";
    return false;
}

QString PlainUnit(const QString& Line)
{
    // Cuts at the first equals sign: "Flow=cfm" gives "cfm", and a line without the sign gives an
    // empty unit. Any later equals sign stays in the unit.
    const qsizetype Eq = Line.indexOf(u'=');
    return Eq < 0 ? QString() : Line.mid(Eq + 1);
}

}  // namespace

void SetCaptionAndUnit(int i, QString& Label, const QString& Prefix, bool Bracketed, QString& UnitLabel)
{
    QString Line;
    if (!ReadCaptionLine(i, Line))
        return;
    // Trimming removes the joining blank when Prefix is empty, as it is for the audit's two edits.
    Label = (Prefix + u' ' + CmpCaptionName(Line)).trimmed();
    UnitLabel = Bracketed ? CmpCaptionUnit(Line) : PlainUnit(Line);
}

void SetLabelCaption(int i, QString& Caption)
{
    QString Line;
    if (ReadCaptionLine(i, Line))
        Caption = CmpCaptionName(Line);
}

void SetRadioGroupCaption(int i, QString& Caption)
{
    SetLabelCaption(i, Caption);
}

void SetColumnCaption(int i, QString& Caption, bool Bracketed)
{
    QString Line;
    if (ReadCaptionLine(i, Line))
        Caption = Bracketed ? CmpColumnCaption(Line) : CmpCaptionName(Line);
}

void SetRowCaption(int i, ICmpCaptionGrid& Data, const QString& Prefix, int UnitCol, int NameCol, int Row)
{
    QString Line;
    if (!ReadCaptionLine(i, Line))
        return;
    // Prefix is joined to the name without a blank, unlike in SetCaptionAndUnit, so a caller
    // wanting a gap must include it in Prefix.
    Data.SetCellText(Row, NameCol == -1 ? 0 : NameCol, Prefix + CmpCaptionName(Line));
    Data.SetCellText(Row, UnitCol == -1 ? 1 : UnitCol, PlainUnit(Line));
}

// ------------------------------------------------------------ air-audit grid

namespace
{

// Background of the load-ratio row and the total column. It depends on the cell's position alone,
// so locking the form does not change the colours.
const QString NonEditableColor = QStringLiteral("#CCFFFF");

}  // namespace

TCmpAirAuditModel::TCmpAirAuditModel(CompAirCalcCore& Core) : FCore(Core) {}

int TCmpAirAuditModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : RowCount;
}

int TCmpAirAuditModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : TotalColumn + 1;
}

QVariant TCmpAirAuditModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid())
        return {};
    const int Row = Index.row();
    const int Column = Index.column();
    // Names and units are answered before the project is looked up, so these two columns show
    // their text even when no project is set.
    if (Column == 0 || Column == 1) {
        if (Role == Qt::DisplayRole)
            return Column == 0 ? FNames[Row] : FUnits[Row];
        if (Role == BackgroundColorRole && Column == 0)
            return CompAirDM().Look(QStringLiteral("cxStyleHeader")).Background;
        if (Role == TextColorRole)
            return QStringLiteral("#000000");
        return {};
    }
    if (Role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    TOrvCmpProject* Project = FCore.Project();
    if (!Project)
        return {};
    const TOrvcmpAirAudit& Audit = Project->AirAudit();
    // Only the flow and hours rows of the ten period columns get the content colour, matching the
    // cells that flags can make editable.
    if (Role == BackgroundColorRole)
        return Row < 2 && Column != TotalColumn ? CompAirDM().ContentColor() : NonEditableColor;
    if (Role == TextColorRole)
        return QStringLiteral("#000000");
    // The total column offers display text only. Its flow has one decimal, while the flows of the
    // periods are shown without decimals.
    if (Column == TotalColumn) {
        if (Role != Qt::DisplayRole)
            return {};
        switch (Row) {
        case 0:
            return FormatFloat(QStringLiteral("#,##0.0"), Audit.TotalFlow(), gUserFormatSettings);
        case 1:
            return FormatFloat(QStringLiteral("#,##0"), Audit.TotalHours(), gUserFormatSettings);
        default:
            return FormatFloat(QStringLiteral("#,##0.0"), Audit.LoadRatio(), gUserFormatSettings);
        }
    }
    // Column 2 maps to item 0 and column 11 to item 9. A period the project does not hold stays
    // blank.
    const TOrvCmpAirFlowItem* Item = Audit.FlowItems().GetItem(Column - PeriodColumn);
    if (!Item)
        return {};
    // The editor receives the unformatted number, so opening a cell does not start from the
    // rounded display text.
    if (Role == Qt::EditRole) {
        if (Row == 0)
            return Item->AverageFlow();
        if (Row == 1)
            return Item->RunningHours();
        return {};
    }
    if (Role != Qt::DisplayRole)
        return {};
    switch (Row) {
    case 0:
        return FormatFloat(QStringLiteral("#,##0"), Item->AverageFlow(), gUserFormatSettings);
    case 1:
        return FormatFloat(QStringLiteral("#,##0"), Item->RunningHours(), gUserFormatSettings);
    default:
        return FormatFloat(QStringLiteral("#,##0.0"), Item->LoadRatio(), gUserFormatSettings);
    }
}

QVariant TCmpAirAuditModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return {};
    // Periods are numbered from 1: section 2 is headed "1" and section 11 is headed "10".
    if (Section >= PeriodColumn && Section < TotalColumn)
        return QString::number(Section - PeriodColumn + 1);
    if (Section == TotalColumn)
        return QStringLiteral("Moy. / Total");
    return QString();
}

Qt::ItemFlags TCmpAirAuditModel::flags(const QModelIndex& Index) const
{
    // The name column and the computed load-ratio row cannot take the focus.
    if (!Index.isValid() || Index.column() == 0 || Index.row() == 2)
        return Qt::NoItemFlags;
    // Units are drawn as enabled but cannot be selected.
    if (Index.column() == 1)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Total cells stay selectable but never become editable. Period cells need both an unlocked
    // grid and a project.
    if (Index.column() != TotalColumn && Editing() && FCore.Project())
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

bool TCmpAirAuditModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    // Checking flags here also guarantees what the code below relies on: a project is set, the row
    // is 0 or 1, and the column is a period.
    if (Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable))
        return false;
    double Number = 0;
    if (!ReadCmpNumber(Value, Number))
        return false;
    TOrvCmpAirFlowItem* Item = FCore.Project()->AirAudit().FlowItems().GetItem(Index.column() - PeriodColumn);
    if (!Item)
        return false;
    if (Index.row() == 0) {
        Item->SetAverageFlow(Number);
    } else {
        // Hours are whole: halves go to the even hour.
        const double Hours = std::nearbyint(Number);
        // Limited before the cast, because converting a double outside the range of int is
        // undefined. With the default rounding mode 2.5 hours become 2 and 3.5 become 4.
        Item->SetRunningHours(Hours > 2147483647.0    ? 2147483647
                              : Hours < -2147483647.0 ? -2147483647
                                                      : int(Hours));
    }
    // Must come before the redisplay: the recalculation inside DisplayAirAudit consumes this mark
    // to raise the data change.
    FCore.NoteEdit();
    FCore.DisplayAirAudit(false);
    return true;
}

void TCmpAirAuditModel::SetCellText(int Row, int Column, const QString& Text)
{
    // Rows outside the grid and columns other than name and unit are ignored. No change signal is
    // sent, so texts set after a view is attached need a Reload to appear.
    if (Row < 0 || Row >= RowCount)
        return;
    if (Column == 0)
        FNames[Row] = Text;
    else if (Column == 1)
        FUnits[Row] = Text;
}

void TCmpAirAuditModel::Reload()
{
    emit dataChanged(index(0, 0), index(RowCount - 1, TotalColumn));
}

// --------------------------------------------------------------------- core

namespace
{

// A measure section with nothing of its own to show yet.
class TCmpPlainSection : public ICmpSection
{
public:
    // Together with the empty control table, this lets the display and locking code treat such a
    // section like any other.
    void Load(bool) override {}
    TCmpControlTable& Controls() override { return FControls; }

private:
    TCmpControlTable FControls;
};

// Indexed by the section's enum value, so the order must follow TSectionMesure. The accented text
// is read as UTF-8.
const char* const DesignCaptions[CmpSectionCount] = {
    "Compresseur EFV > 75 HP",
    "Compresseur EFV <= 75 HP",
    "Sécheur réfrigérant plus performant",
    "Sécheur dessiccatif plus performant",
    "Purgeurs sans perte d'air",
    "Augmentation du stockage de l'air",
};

bool ValidSection(TSectionMesure Section)
{
    // A TSectionMesure can be cast from any integer, so this check has to precede every use of the
    // value as an array index.
    return int(Section) >= 0 && int(Section) < CmpSectionCount;
}

}  // namespace

QString CompAirCalcCore::DesignCaption(TSectionMesure Section)
{
    if (!ValidSection(Section))
        throw EOrvException(QStringLiteral("Mesure non existante!"));
    return QString::fromUtf8(DesignCaptions[int(Section)]);
}

CompAirCalcCore::CompAirCalcCore(TCmpSectionMaker SectionMaker)
{
    for (int s = 0; s < CmpSectionCount; ++s) {
        const auto Section = TSectionMesure(s);
        // The maker receives the core while it is still being built: the audit model does not
        // exist yet, so a maker must not call AuditModel.
        FSections[s] = SectionMaker ? SectionMaker(*this, Section) : MakeCmpSection(*this, Section);
        if (!FSections[s])
            FSections[s] = std::make_unique<TCmpPlainSection>();
        FMeasureGroups[s].Caption = DesignCaption(Section);
    }
    FAuditGroup.Caption = QStringLiteral("Audit d'air");
    FErrors.Caption = QStringLiteral("Erreurs ( 0 )");

    FAuditModel = std::make_unique<TCmpAirAuditModel>(*this);
    for (int Row = 0; Row < TCmpAirAuditModel::RowCount; ++Row)
        SetRowCaption(4 + Row, *FAuditModel, QString(), -1, -1, Row);
    SetCaptionAndUnit(7, FPressureCaption, QString(), false, FPressureUnit);
    SetCaptionAndUnit(8, FCapacityCaption, QString(), false, FCapacityUnit);

    TCmpControl Grid =
        CmpControl(QStringLiteral("grdAuditAir"), TCmpControlKind::ckGrid, QStringLiteral("QTableView"));
    // The view holds a plain pointer to the model, which the core owns. Locking reaches the grid
    // through it, so replacing FAuditModel would require updating this entry.
    Grid.Views.push_back({QStringLiteral("tvAuditAir"), TCmpGridViewKind::gvkTable,
                          QStringLiteral("QTableView"), FAuditModel.get()});
    TCmpControl Panel =
        CmpControl(QStringLiteral("pnlAuditAir"), TCmpControlKind::ckPanel, QStringLiteral("QWidget"));
    Panel.Children.push_back(CmpControl(QStringLiteral("edAuditPressionRefoulement"), TCmpControlKind::ckEdit,
                                        QStringLiteral("QLineEdit")));
    Panel.Children.push_back(CmpControl(QStringLiteral("edAuditCapaciteNominale"), TCmpControlKind::ckEdit,
                                        QStringLiteral("QLineEdit")));
    FAuditControls.push_back(CmpControl(QStringLiteral("lbSousTitreAuditAir"), TCmpControlKind::ckLabel,
                                        QStringLiteral("QLabel")));
    FAuditControls.push_back(std::move(Grid));
    FAuditControls.push_back(std::move(Panel));
}

CompAirCalcCore::~CompAirCalcCore() = default;

TOrvcmpCustomMeasure* CompAirCalcCore::CurrentMeasure() const
{
    if (!FLeCmpProjet || !ValidSection(FCurrentDisplayedSection))
        return nullptr;
    // The enum value doubles as the index into the project's measures, so both must keep the same
    // order.
    return FLeCmpProjet->Measures().GetItem(int(FCurrentDisplayedSection));
}

CompAirCalcCore::TViewBatch::~TViewBatch()
{
    // In Affiche with an enabled audit the nesting reaches four: Affiche, ShowAirAudit,
    // DisplayAirAudit, DisplaySection. Only the step from 1 to 0 notifies the form, and only if
    // some display asked for it.
    if (--FCore.FViewBatch == 0 && FCore.FViewPending)
        FCore.ViewChanged();
}

void CompAirCalcCore::ViewChanged()
{
    if (FViewBatch > 0) {
        FViewPending = true;
        return;
    }
    // Cleared before the handler runs, so a display started from inside the handler begins with no
    // refresh owed.
    FViewPending = false;
    if (FOnViewChanged)
        FOnViewChanged();
}

void CompAirCalcCore::Affiche(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked)
{
    const TViewBatch Batch(*this);
    // Checked before any member changes, so a rejected section leaves the previous display state
    // intact.
    if (!ValidSection(SectionToDisplay))
        throw EOrvException(QStringLiteral("Mesure non existante!"));
    // Project, section and lock flag are stored first because CurrentMeasure, UpdateLockGroup and
    // DisplaySection read them from the members.
    FLeCmpProjet = LeCmpProjet;
    FCurrentDisplayedSection = SectionToDisplay;
    FLockControls = Locked;
    FVersionText = LeCmpProjet ? LeCmpProjet->GetVersionNumber() : QString();
    FAuditGroup.Visible = false;
    for (TCmpGroupState& Group : FMeasureGroups)
        Group.Visible = false;
    CompAirDM().SetLocked(Locked);

    TOrvcmpCustomMeasure* Measure = CurrentMeasure();
    const auto s = size_t(SectionToDisplay);
    ICmpSection& Section = *FSections[s];
    TCmpGroupState& Group = FMeasureGroups[s];
    // Without a measure the form caption keeps its earlier text, and so do the group's caption and
    // subtitle below.
    if (Measure)
        FFormCaption = Measure->LongName();
    UpdateLockGroup(Section.Controls());
    Group.Expanded = true;
    Group.Visible = true;
    if (SectionToDisplay == TSectionMesure::Mes3 || SectionToDisplay == TSectionMesure::Mes4 ||
        SectionToDisplay == TSectionMesure::Mes6)
        Section.FillConnections();
    {
        // Scoped to the fill alone, so the section accepts edits again as soon as its values are
        // loaded.
        TEnEditionScope Guard(FMesEnEdition[s]);
        DisplaySection(SectionToDisplay, true);
    }
    if (Measure) {
        Group.Caption = Measure->Abrev();
        Group.SubTitle = Measure->Name();
    }
    if (int(SectionToDisplay) >= int(TSectionMesure::Mes3))
        Section.SetScenarioTitles();
    // When the audit is enabled this recomputes the project and loads the section a second time,
    // with Full false, because DisplayAirAudit ends by redisplaying the current section.
    if (Measure)
        ShowAirAudit(Measure);
    ViewChanged();
}

void CompAirCalcCore::Recalculate(bool ClearErrors)
{
    // Only the lines are emptied here; the count, caption and banner change when FillErrorList
    // replaces the whole list.
    if (ClearErrors)
        FErrors.Lines.clear();
    if (FLeCmpProjet)
        FLeCmpProjet->Execute();
    // Lowered before the handler is called, so a recalculation started by the handler does not
    // raise the change again. An audit edit recalculates twice, for the audit and for the section,
    // yet only the first pass finds the mark.
    if (FEditPending) {
        FEditPending = false;
        if (FOnDataChange)
            FOnDataChange();
    }
}

void CompAirCalcCore::ShowAirAudit(TOrvcmpCustomMeasure* Measure)
{
    const TViewBatch Batch(*this);
    if (!Measure || !FLeCmpProjet || !Measure->AirAuditEnabled()) {
        FAuditGroup.Visible = false;
        ViewChanged();
        return;
    }
    FAuditGroup.Expanded = true;
    FAuditGroup.Visible = true;
    UpdateLockGroup(FAuditControls);
    {
        // While this is raised the two audit setters answer the kept value and write nothing, so
        // filling the edits cannot count as a user's edit.
        TEnEditionScope Guard(FAirAuditEnEdition);
        DisplayAirAudit(true);
    }
    const TOrvcmpAirAudit& Audit = FLeCmpProjet->AirAudit();
    FAuditGroup.Caption = Audit.Abrev();
    FAuditGroup.SubTitle = Audit.Name();
    ViewChanged();
}

void CompAirCalcCore::DisplayAirAudit(bool Full)
{
    const TViewBatch Batch(*this);
    if (!FLeCmpProjet)
        return;
    Recalculate(false);
    const TOrvcmpAirAudit& Audit = FLeCmpProjet->AirAudit();
    // The two entered values are read back only on a full display. After an edit they already hold
    // what the setter kept.
    if (Full) {
        FAuditPressure = Audit.DischargePressure();
        FAuditNominalFlow = Audit.NominalFlow();
    }
    FAuditModel->Reload();
    ViewChanged();
    // The measure is shown again after every audit display, which also renews the error list.
    DisplayCurrentSection(false);
}

void CompAirCalcCore::DisplayCurrentSection(bool Full)
{
    DisplaySection(FCurrentDisplayedSection, Full);
}

void CompAirCalcCore::DisplaySection(TSectionMesure Section, bool Full)
{
    const TViewBatch Batch(*this);
    if (!ValidSection(Section))
        throw EOrvException(QStringLiteral("Mesure non existante!"));
    if (!FLeCmpProjet)
        return;
    // Recomputed before Load so that the section reads fresh figures; the error list is then
    // collected from the same run.
    Recalculate(true);
    FSections[size_t(Section)]->Load(Full);
    FillErrorList(FLeCmpProjet->Measures().GetItem(int(Section)));
    ViewChanged();
}

void CompAirCalcCore::FillErrorList(TOrvcmpCustomMeasure* Measure)
{
    if (!FLeCmpProjet || !Measure)
        return;
    TOrvcmpAirAudit& Audit = FLeCmpProjet->AirAudit();
    QStringList AuditMessages;
    // An audit that is disabled or valid contributes nothing, even if its error list still holds
    // texts.
    if (Audit.Enabled() && !Audit.GetIsValid())
        AuditMessages = Audit.ErrorsList().Texts();
    // The global qualifier is needed because the member function of the same name hides the free
    // one.
    FErrors = ::FillErrorList(Audit.Abrev(), AuditMessages, Measure->GetTag(), Measure->Abrev(),
                              Measure->ErrorsList().Texts());
}

void CompAirCalcCore::UpdateLockGroup(TCmpControlTable& Controls)
{
    for (TCmpControl& Control : Controls)
        UpdateLockControl(Control, FLockControls);
}

void CompAirCalcCore::UpdateLockControl(TCmpControl& Control, bool Locked)
{
    switch (Control.Kind) {
    case TCmpControlKind::ckEdit:
    case TCmpControlKind::ckChoice:
    case TCmpControlKind::ckMemo:
        Control.ReadOnly = Locked;
        // A shared format applies to every edit using it, so the set records the format, not the
        // control. If controls sharing one were locked differently, the last one walked would
        // decide.
        if (!Control.SharedFormat.isEmpty()) {
            if (Locked)
                FReadOnlyFormats.insert(Control.SharedFormat);
            else
                FReadOnlyFormats.erase(Control.SharedFormat);
        }
        return;
    case TCmpControlKind::ckLabel:
        return;
    case TCmpControlKind::ckPanel:
        // Panels have no state of their own to lock; the flag is passed down to any depth.
        for (TCmpControl& Child : Control.Children)
            UpdateLockControl(Child, Locked);
        return;
    case TCmpControlKind::ckGrid:
        for (TCmpGridView& View : Control.Views) {
            if (View.Kind == TCmpGridViewKind::gvkOther)
                throw EAssertionFailed(QStringLiteral("Le TcxGrid nommé «%1» de type «%2» n'est pas encore "
                                                      "implémenté dans la procedure "
                                                      "TfrmCompAirCalc.UpdateLockControl")
                                           .arg(View.Name, View.ClassName));
            // Locking a grid switches the whole model, and the model's flags then stop offering
            // editable cells. A view without a model is skipped.
            if (View.Model)
                View.Model->SetEditing(!Locked);
        }
        return;
    case TCmpControlKind::ckOther:
        break;
    }
    // Reached for ckOther, which is also the default kind, so a control entered in a table without
    // a kind raises here as soon as it is locked.
    throw EAssertionFailed(QStringLiteral("La composante nommé «%1» de type «%2» n'est pas encore implémenté "
                                          "dans la procedure TfrmCompAirCalc.UpdateLockControl")
                               .arg(Control.Name, Control.ClassName));
}

double CompAirCalcCore::SetAuditDischargePressure(double Value)
{
    if (!FLeCmpProjet || FAirAuditEnEdition.IsUpdating())
        return FAuditPressure;
    // The value goes through ClampValue with the 75 to 125 bound. The project and the caller both
    // receive the result, not the typed number, so the edit can show what was kept.
    FAuditPressure = ClampValue(Value, CmpPressureBound, false);
    FLeCmpProjet->AirAudit().SetDischargePressure(FAuditPressure);
    NoteEdit();
    DisplayAirAudit(false);
    return FAuditPressure;
}

double CompAirCalcCore::SetAuditNominalFlow(double Value)
{
    if (!FLeCmpProjet || FAirAuditEnEdition.IsUpdating())
        return FAuditNominalFlow;
    // No range applies here: a finite value is kept as typed, while an infinity or a NaN becomes
    // 0.
    FAuditNominalFlow = std::isfinite(Value) ? Value : 0;
    FLeCmpProjet->AirAudit().SetNominalFlow(FAuditNominalFlow);
    NoteEdit();
    DisplayAirAudit(false);
    return FAuditNominalFlow;
}
