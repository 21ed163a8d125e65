/*
 * Imports a workbook into the main project and carries its administrative values to and from a
 * text section. Import stores its choices and runs Execute, which opens the workbook, derives the
 * project type from IDFIC, builds projects if values are wanted and then fills FslAdmin if
 * administrative values are wanted. Cell reads share state: SetRange puts the areas of a named
 * range in FRange, and the Get functions without a name read from the range set last. FslAdmin is
 * positional, in the order of kAdminSources, so blank values must keep their place through
 * GetValues and SetValues.
 */
#include "models/modules/base/excel_translator.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "framework/template/module_text.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cmath>
#include <limits>

namespace
{

const QString kAdminSheet = QStringLiteral("Données administratives");

// Where each administrative value comes from: a named range (its name in
// the first layout, then in the second), an area and a cell.
struct TAdminSource
{
    const char* NameV1;
    // Null when the range has the same name in both layouts; ReadAdminValues then falls back to
    // NameV1.
    const char* NameV2;
    int Area;
    int Row;
    int Column;
};

// The order is part of the stored format, since values are kept by position and without a name;
// inserting or moving an entry shifts the meaning of texts already written. As an example,
// {"t7.adr0", "t7.addr0", 1, 5, 4} reads row 5, column 4 of the first area, counted from 1, of
// t7.adr0 in the first layout and of t7.addr0 in the second.
constexpr TAdminSource kAdminSources[TOrvPmeExcelTranslator::AdminCount] = {
    {"t7.client", nullptr, 1, 1, 1},  {"t7.data1", nullptr, 1, 1, 1},   {"t7.noZq", nullptr, 1, 1, 1},
    {"t7.neq", nullptr, 1, 1, 1},     {"t7.data1", nullptr, 2, 1, 1},   {"t7.data1", nullptr, 2, 2, 1},
    {"t7.data1", nullptr, 3, 1, 1},   {"t7.data1", nullptr, 4, 1, 1},   {"t7.tarif", nullptr, 1, 1, 1},
    {"t7.real", nullptr, 1, 1, 1},    {"t7.lettre", nullptr, 1, 1, 1},  {"t7.mesImp", nullptr, 1, 1, 1},
    {"t7.jejure", nullptr, 1, 1, 1},  {"t7.adr0", "t7.addr0", 1, 1, 1}, {"t7.adr0", "t7.addr0", 1, 2, 1},
    {"t7.adr0", "t7.addr0", 1, 3, 1}, {"t7.adr0", "t7.addr0", 1, 4, 1}, {"t7.adr0", "t7.addr0", 1, 5, 1},
    {"t7.adr0", "t7.addr0", 1, 5, 4}, {"t7.adr0", "t7.addr0", 1, 5, 7}, {"t7.pro0", "t7.proj0", 1, 1, 1},
    {"t7.pro0", "t7.proj0", 1, 2, 1}, {"t7.pro0", "t7.proj0", 1, 3, 1}, {"t7.pro0", "t7.proj0", 1, 4, 1},
    {"t7.scian", nullptr, 1, 1, 1},   {"t7.adr1", "t7.addr1", 1, 1, 1}, {"t7.adr1", "t7.addr1", 1, 2, 1},
    {"t7.adr1", "t7.addr1", 1, 3, 1}, {"t7.adr1", "t7.addr1", 1, 4, 1}, {"t7.adr1", "t7.addr1", 1, 5, 1},
    {"t7.adr1", "t7.addr1", 1, 5, 4}, {"t7.adr1", "t7.addr1", 1, 5, 7}, {"t7.pro1", "t7.proj1", 1, 1, 1},
    {"t7.pro1", "t7.proj1", 1, 2, 1}, {"t7.pro1", "t7.proj1", 1, 3, 1}, {"t7.pro1", "t7.proj1", 1, 4, 1},
    {"t7.data2", nullptr, 1, 1, 1},   {"t7.data2", nullptr, 1, 2, 1},   {"t7.data2", nullptr, 2, 1, 1},
    {"t7.data2", nullptr, 2, 2, 1},   {"t7.data2", nullptr, 2, 3, 1},   {"t7.data2", nullptr, 2, 4, 1},
    {"t7.data2", nullptr, 2, 5, 1},   {"t7.data2", nullptr, 2, 5, 4},   {"t7.data2", nullptr, 2, 5, 7},
    {"t7.data2", nullptr, 3, 1, 1},   {"t7.data2", nullptr, 3, 2, 1},   {"t7.data2", nullptr, 3, 3, 1},
    {"t7.data2", nullptr, 3, 4, 1},
};

// A blank value keeps its line as "=", which the ini reader keeps and reads
// as an empty key with an empty value: a bare blank line would be dropped
// and shift every value after it.
const QString kBlankAdminLine = QStringLiteral("=");

bool IsSectionHead(const QString& Trimmed)
{
    return Trimmed.size() >= 2 && Trimmed.startsWith(u'[') && Trimmed.endsWith(u']');
}

// The line of one value. Values are bare lines, as the programme's tools
// read them; only a value that the ini reader would drop or take for a
// section head, a comment or a blank is escaped as the module texts are.
QString AdminLine(const QString& Value)
{
    const QString trimmed = Value.trimmed();
    if (trimmed.isEmpty())
        return kBlankAdminLine;
    // A value that is itself "=" must be escaped too, or it would be read back as a blank.
    const bool breaks = trimmed.startsWith(u';') || IsSectionHead(trimmed) || trimmed == kBlankAdminLine ||
                        Value.contains(u'\n') || Value.contains(u'\r') ||
                        Value.startsWith(detail::EscapedModuleTextMarker);
    if (!breaks)
        return Value;
    QString escaped = Value;
    // Backslashes are doubled before the line breaks are replaced, otherwise those of the inserted
    // \n marks would be doubled as well. For the same reason of order, \r\n goes before the single
    // characters, so that it gives one mark and not two.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    escaped.replace(u'\r', QStringLiteral("\\n"));
    escaped.replace(u'\n', QStringLiteral("\\n"));
    return detail::EscapedModuleTextMarker + escaped;
}

QString AdminValueOfLine(const QString& Line)
{
    return Line == kBlankAdminLine ? QString() : detail::ModuleTextFromStored(Line);
}

bool InIntRange(double Value)
{
    // Guards the casts to int, as converting a double beyond the range of int is undefined in C++.
    // Both limits are whole numbers, so a value that passes still fits after rounding.
    return std::isfinite(Value) && Value >= std::numeric_limits<int>::min() &&
           Value <= std::numeric_limits<int>::max();
}

}  // namespace

// Numbers in the gaps, such as 20 to 23 or 30 to 34, are undefined, and so is the 0 that GetInt
// gives for an absent or unreadable cell. Execute builds no project for an undefined type.
TOrvPmeProjectType PmeWorkbookTypeOf(int IdFic)
{
    if (IdFic >= 15 && IdFic <= 19)
        return TOrvPmeProjectType::pptOther;
    if (IdFic >= 24 && IdFic <= 29)
        return TOrvPmeProjectType::pptEclairage;
    if (IdFic >= 35 && IdFic <= 39)
        return TOrvPmeProjectType::pptCompression;
    return TOrvPmeProjectType::pptUndefined;
}

TOrvPmeExcelTranslator::TOrvPmeExcelTranslator(TOrvPmeMainProject* cMainProject)
    : TOrvObject(QStringLiteral("Import")), FMainProject(cMainProject),
      FOpener([](const QString& FileName) { return std::unique_ptr<IOrvWorkbook>(OpenWorkbook(FileName)); })
{
}

TOrvPmeExcelTranslator::~TOrvPmeExcelTranslator() = default;

// Depends on FTypeOf and FIdFic, so it only has meaning once Execute has set them. Among the
// compression workbooks, 35 has the first layout and 36 to 39 the second.
bool TOrvPmeExcelTranslator::IsAdminV1() const
{
    return FTypeOf == TOrvPmeProjectType::pptOther ||
           (FTypeOf == TOrvPmeProjectType::pptCompression && FIdFic == 35);
}

bool TOrvPmeExcelTranslator::Import(const QString& cFileName, bool cGoValue, bool cGoAdmin)
{
    FFileName = cFileName;
    FGoValue = cGoValue;
    FGoAdmin = cGoAdmin;
    Execute();
    // AdminValuesOk decides the result only when administrative values alone were asked for. A
    // failure raised through Fail passes on to the caller as an exception instead of a false
    // result.
    if (FGoValue || !FGoAdmin)
        return GetEnabled();
    return AdminValuesOk();
}

void TOrvPmeExcelTranslator::Clear()
{
    FslAdmin.clear();
    FNbItemsAdminFound = 0;
    // Only the pointer is dropped here; the project it referred to is not deleted.
    FNewPrj = nullptr;
}

void TOrvPmeExcelTranslator::Fail(const QString& Reason) const
{
    // Always throws, so callers need no return after it. Both arguments go in through one arg
    // call, which keeps a "%2" within a file name from being replaced.
    throw EOrvException(QStringLiteral("Le classeur « %1 » ne peut pas être importé : %2")
                            .arg(QFileInfo(FFileName).fileName(), Reason));
}

void TOrvPmeExcelTranslator::SetRange(const QString& Name)
{
    FRange = FWorkbook ? FWorkbook->NamedAreas(Name, FCurrentSheet) : QList<TOrvCellArea>();
}

TOrvCellValue TOrvPmeExcelTranslator::Cell(int Row, int Column, int Area) const
{
    // Areas count from 1, and 0 also stands for the first one.
    const int index = Area == 0 ? 0 : Area - 1;
    if (!FWorkbook || index < 0 || index >= FRange.size() || Row < 1 || Column < 1)
        return {};
    const TOrvCellArea& area = FRange[index];
    // Row and Column count from 1 relative to the area's first cell: with FirstRow 10, Row 3 gives
    // 12. The sums are 64-bit so that large arguments cannot overflow before the limit check. The
    // area's own extent is not tested, so a row past its end still reads the sheet.
    const qint64 row = qint64(area.FirstRow) + Row - 1;
    const qint64 column = qint64(area.FirstColumn) + Column - 1;
    if (row >= WorkbookMaxRows || column >= WorkbookMaxColumns)
        return {};
    return FWorkbook->Cell(area.Sheet, int(row), int(column));
}

QString TOrvPmeExcelTranslator::GetStr(int Row, int Column, int Area) const
{
    const TOrvCellValue cell = Cell(Row, Column, Area);
    switch (cell.Kind) {
    case TOrvCellValue::TKind::ckText:
        return cell.Text;
    case TOrvCellValue::TKind::ckNumber:
        // Written with the user's format settings, the same ones GetNum uses to read a number held
        // as text.
        return FloatToStr(cell.Number, gUserFormatSettings);
    case TOrvCellValue::TKind::ckBoolean:
        return cell.Boolean ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
    case TOrvCellValue::TKind::ckEmpty:
        break;
    }
    return {};
}

double TOrvPmeExcelTranslator::GetNum(int Row, int Column, int Area) const
{
    const TOrvCellValue cell = Cell(Row, Column, Area);
    // Blank, boolean, unreadable and non-finite cells all give 0, so a caller cannot tell them
    // from a real zero.
    if (cell.Kind == TOrvCellValue::TKind::ckNumber)
        return std::isfinite(cell.Number) ? cell.Number : 0;
    double value = 0;
    if (cell.Kind == TOrvCellValue::TKind::ckText &&
        TryStrToFloat(cell.Text.trimmed(), value, gUserFormatSettings) && std::isfinite(value))
        return value;
    return 0;
}

int TOrvPmeExcelTranslator::GetInt(int Row, int Column, int Area) const
{
    const TOrvCellValue cell = Cell(Row, Column, Area);
    // Fractions are not rounded: 12.0 gives 12, but 12.5 gives 0. The range test stands first
    // because the cast is only defined within it.
    if (cell.Kind == TOrvCellValue::TKind::ckNumber)
        return InIntRange(cell.Number) && cell.Number == std::floor(cell.Number) ? int(cell.Number) : 0;
    int value = 0;
    if (cell.Kind == TOrvCellValue::TKind::ckText && TryStrToInt(QStringView(cell.Text).trimmed(), value))
        return value;
    return 0;
}

bool TOrvPmeExcelTranslator::GetBool(int Row, int Column, int Area) const
{
    const TOrvCellValue cell = Cell(Row, Column, Area);
    switch (cell.Kind) {
    case TOrvCellValue::TKind::ckBoolean:
        return cell.Boolean;
    case TOrvCellValue::TKind::ckNumber:
        // Among numbers only -1 is true; a cell holding 1 reads as false. Texts must match
        // exactly, so "true" or a value with a blank around it is false too.
        return cell.Number == -1;
    case TOrvCellValue::TKind::ckText:
        return cell.Text == u"TRUE" || cell.Text == u"VRAI" || cell.Text == u"-1";
    case TOrvCellValue::TKind::ckEmpty:
        break;
    }
    return false;
}

// The overloads taking a name leave that range selected, so later reads without a name go on in
// it. Code that reads several cells of one range must select it again after such a call.
QString TOrvPmeExcelTranslator::GetStr(const QString& Name, int Row, int Column, int Area)
{
    SetRange(Name);
    return GetStr(Row, Column, Area);
}

double TOrvPmeExcelTranslator::GetNum(const QString& Name, int Row, int Column, int Area)
{
    SetRange(Name);
    return GetNum(Row, Column, Area);
}

int TOrvPmeExcelTranslator::GetInt(const QString& Name, int Row, int Column, int Area)
{
    SetRange(Name);
    return GetInt(Row, Column, Area);
}

bool TOrvPmeExcelTranslator::GetBool(const QString& Name, int Row, int Column, int Area)
{
    SetRange(Name);
    return GetBool(Row, Column, Area);
}

void TOrvPmeExcelTranslator::Open(const QString& cFileName)
{
    // Lets go of an earlier workbook and its areas first, so nothing read from now on can mix the
    // two.
    Close();
    FFileName = cFileName;
    FWorkbook = FOpener(FFileName);
    FCurrentSheet = FWorkbook ? FWorkbook->ActiveSheet() : 0;
}

void TOrvPmeExcelTranslator::Close()
{
    FWorkbook.reset();
    // The areas hold sheet numbers of the workbook just released and would point into the wrong
    // one after the next Open.
    FRange.clear();
}

void TOrvPmeExcelTranslator::Execute()
{
    FNewPrj = nullptr;
    // Set up before Open, so the workbook is released on every way out, including the exceptions
    // of Fail and of the model's import.
    const auto release = qScopeGuard([this] { Close(); });
    Open(FFileName);
    if (!FWorkbook)
        Fail(QStringLiteral("il ne s'ouvre pas."));
    FIdFic = GetInt(QStringLiteral("IDFIC"), 1, 1);
    FTypeOf = PmeWorkbookTypeOf(FIdFic);
    if (FGoValue && FMainProject) {
        const bool autonomous =
            FTypeOf == TOrvPmeProjectType::pptEclairage || FTypeOf == TOrvPmeProjectType::pptCompression;
        if (autonomous) {
            FNewPrj = FMainProject->NewProject(FTypeOf);
            FNewPrj->SetName(FWorkbook->Name());
            // The project is named and its variables set up before the model fills it; Initialize,
            // SaveVar and Execute follow below, once the values are in.
            FNewPrj->InitVar();
            // The kind's model reads its own ranges; without an installed
            // model the project stays as made.
            const TOrvPmeModelClasses* classes = PmeModelClasses(FTypeOf);
            if (classes && classes->ImportWorkbook)
                classes->ImportWorkbook(*this, *FNewPrj);
        } else if (FTypeOf == TOrvPmeProjectType::pptOther)
            ReadOtherMeasures();
        if (FNewPrj) {
            FNewPrj->Initialize();
            FNewPrj->SaveVar();
            FNewPrj->Execute();
        }
    }
    if (FGoAdmin) {
        // Values of an earlier workbook never pass for this one's.
        FslAdmin.clear();
        FNbItemsAdminFound = 0;
        // Without that sheet the list stays empty and the count 0. FCurrentSheet moves to it
        // because SetRange looks names up relative to the current sheet, which is why the project
        // values are read before this point.
        const int sheet = FWorkbook->SheetIndex(kAdminSheet);
        if (sheet >= 0) {
            FCurrentSheet = sheet;
            ReadAdminValues();
        }
    }
}

void TOrvPmeExcelTranslator::ReadOtherMeasures()
{
    const int n = GetInt(QStringLiteral("t00.nbmes"), 1, 1);
    // Tested before the first project is made, so an excessive count leaves the main project
    // untouched. A count of 0 or less simply makes none.
    if (n > WorkbookMaxImportRows)
        Fail(
            QStringLiteral("il annonce %1 mesures, au plus %2 sont lues.").arg(n).arg(WorkbookMaxImportRows));
    // Selected once for the whole loop, whose reads all rely on it; a Get call with a name inside
    // the loop would redirect the columns that follow.
    SetRange(QStringLiteral("app.debmes"));
    for (int i = 1; i <= n; ++i) {
        const QString name = GetStr(i, 6);
        const double kwh = GetNum(i, 8);
        const double reference = GetNum(i, 7);
        if (!InIntRange(kwh) || !InIntRange(reference))
            Fail(QStringLiteral("la mesure « %1 » a une consommation hors limites.").arg(name));
        // A name without a type mark is of the "other" kind, which has no
        // list of its own to hold a project: it becomes a general project.
        TOrvPmeProjectType type = PmeProjectTypeOfMeasureName(name);
        if (!PmeIsCreatable(type))
            type = TOrvPmeProjectType::pptGeneral;
        TOrvPmeCustomProject* project = FMainProject->NewProject(type);
        project->ExecuteMeasures();
        // Each row gets a project of its own with one record. The two -1 let AddMeasure derive the
        // rest: for savings of 1000 on a reference of 5000, the second reference becomes 5000 and
        // the optimized consumption 4000.
        TOrvPmeEEEmeasure* record = project->EEEmeasures().AddMeasure(
            name, QStringLiteral("SEC????"), int(Round(kwh)), int(Round(reference)), -1, -1);
        record->Info().SetSystem(GetStr(i, 1));
        record->Info().SetEquipmentMeter(GetStr(i, 2));
        record->Info().SetEquipment(GetStr(i, 3));
        record->Info().SetEquipmentNumber(GetStr(i, 4));
        record->Info().SetEquipmentHP(GetStr(i, 5));
        record->SetCosts(GetNum(i, 9));
        record->Info().SetDateString(GetStr(i, 10));
        // Ends up as the project of the last row, which Execute then initializes, saves and runs;
        // without rows it stays null and those steps are skipped.
        FNewPrj = project;
    }
}

void TOrvPmeExcelTranslator::ReadAdminValues()
{
    const bool v1 = IsAdminV1();
    for (const TAdminSource& source : kAdminSources) {
        const char* name = v1 || source.NameV2 == nullptr ? source.NameV1 : source.NameV2;
        // Appends even when the cell is blank or the range absent, which keeps each value at its
        // source's position. The list must be empty on entry, as Execute sees to.
        FslAdmin.append(GetStr(QString::fromLatin1(name), source.Row, source.Column, source.Area));
    }
    CountAdminValues();
}

void TOrvPmeExcelTranslator::CountAdminValues()
{
    FNbItemsAdminFound = 0;
    for (const QString& value : FslAdmin)
        if (!value.trimmed().isEmpty())
            ++FNbItemsAdminFound;
}

TStringList TOrvPmeExcelTranslator::GetValues() const
{
    TStringList lines;
    lines.Add(QString());
    lines.Add(u'[' + Tag() + u']');
    // When the values are not complete enough for AdminValuesOk, the section is still written, but
    // with its head alone.
    if (AdminValuesOk())
        for (const QString& value : FslAdmin)
            lines.Add(AdminLine(value));
    lines.Add(QString());
    return lines;
}

void TOrvPmeExcelTranslator::SetValues(const TStringList& sl)
{
    // The section's lines as the ini reader keeps them: trimmed, blank and
    // comment lines dropped, up to the next section head.
    FslAdmin.clear();
    bool inSection = false;
    for (int i = 0; i < sl.Count(); ++i) {
        const QString line = sl[i].trimmed();
        if (IsSectionHead(line)) {
            // The first section with the tag ends at the next head of whatever name, so a later
            // section with the same tag is not read.
            if (inSection)
                break;
            // The name is compared without regard to letter case or to blanks inside the brackets.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(Tag(), Qt::CaseInsensitive) == 0;
            continue;
        }
        // A "=" line passes this test and becomes an empty value, so the values after it keep
        // their positions.
        if (inSection && !line.isEmpty() && !line.startsWith(u';'))
            FslAdmin.append(AdminValueOfLine(line));
    }
    CountAdminValues();
}

void TOrvPmeExcelTranslator::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("Import"));
    sl.addFmt(QStringLiteral("Enabled"), GetEnabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("NbOfItemsAdmin"), NbOfItemsAdmin());
    sl.addFmt(QStringLiteral("IdFic"), FIdFic);
    sl.addFmt(QStringLiteral("FileName"), FFileName);
    sl.addFmt(QStringLiteral("TypeOf"), PmeProjectTypeCaption(FTypeOf));
    sl.addFmt(QStringLiteral("NbItemsAdminFound"), FNbItemsAdminFound);
    sl.addFmt(QStringLiteral("AdminValuesOk"), AdminValuesOk(), false);
    sl.addFmt(QStringLiteral("IsAdminV1"), IsAdminV1(), false);
    sl.addFmt(QStringLiteral("slAdmin.count"), int(FslAdmin.size()));
    sl.addFmt(QStringLiteral("Tag"), Tag());
    sl.addFmt(QStringLiteral("GoAdmin"), FGoAdmin, false);
    sl.addFmt(QStringLiteral("GoValue"), FGoValue, false);
    // Switched off again so that sorting does not carry over to what the caller adds to the same
    // list next.
    sl.SetGoSort(false);
}
