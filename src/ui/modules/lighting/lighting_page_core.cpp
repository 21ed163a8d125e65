/*
 * Drives the lighting page without widgets: it holds the zone list, the edited values of the
 * selected zone, two summary table models and the texts and states the controls show. A static
 * table of fields ties each key to a reader, an optional writer and an optional hiding test;
 * ShowZone copies a zone into FFields through the readers and SaveZone copies FFields back through
 * the writers. Edits land in FFields first and raise FRefreshFlag, and the next IdleStep runs
 * RefreshPage, which saves, calculates and shows the zone again in that order. The displaying-data
 * counter stops saving and showing from nesting, and a frozen project is shown but neither written
 * nor calculated.
 */
#include "ui/modules/lighting/lighting_page_core.h"

#include "document/core/control_parameters.h"
#include "document/programme/module_project_records.h"
#include "framework/app/kesto_application.h"
#include "framework/app/kesto_options.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/main_project.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_measures.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_zone.h"

#include <typeinfo>

namespace
{

using TTab = TLightingZoneTab;
using TZone = TOrvEclZone;
using TMeasure = TOrveclOptimizationMeasureType;

// Serves both as the message of the exceptions thrown in the Fill methods and as the cell text
// that marks a row or footer that could not be read.
const QString kDisplayError = QStringLiteral("ERREUR d'affichage");

// Lowers the displaying-data counter however the scope is left.
class TDisplayingData
{
public:
    // While the counter is raised, ShowZone, SaveZone and ChooseListItem return at once, so a
    // control that reacts to being filled cannot write half-shown values back.
    TDisplayingData() { NuvControlParameters().SetDisplayingData(true); }
    ~TDisplayingData() { NuvControlParameters().SetDisplayingData(false); }
    // A copy would lower the counter a second time, so copying is ruled out.
    TDisplayingData(const TDisplayingData&) = delete;
    TDisplayingData& operator=(const TDisplayingData&) = delete;
};

// Used as a hiding test. It is true for whatever is not interior, so exit signs lose the schedule
// fields as well.
bool Exterior(const TZone& z)
{
    return !z.IsInterior();
}

// Drops the const so that readers, which get a const zone, and writers can share one accessor. The
// index counts from 0 and is not checked here.
TOrvPmeWorkingPeriod* Period(const TZone& z, int i)
{
    return const_cast<TZone&>(z).Periods().GetItem(i);
}

// The zone must hold a measure of this kind, because the search result is dereferenced directly.
TOrvEclOptimizationMeasure& Measure(const TZone& z, TMeasure Kind)
{
    return *z.Measures().FindByType(Kind);
}

// Keys count from 1 while the period index counts from 0: index 0 gives NbQtr1, NbMonth1 and
// NbHours1. PeriodOfField turns the key back into the index, so both must change together.
void AddPeriodFields(std::vector<TLightingZoneField>& f, int i)
{
    const QString n = QString::number(i + 1);
    f.push_back({QStringLiteral("NbQtr") + n, TTab::Identification,
                 [i](const TZone& z) { return QVariant(Period(z, i)->NumberOfShifts()); },
                 [i](TZone& z, const QVariant& v) { Period(z, i)->SetNumberOfShifts(v.toInt()); }, Exterior});
    f.push_back({QStringLiteral("NbMonth") + n, TTab::Identification,
                 [i](const TZone& z) { return QVariant(Period(z, i)->NumberOfMonths()); },
                 [i](TZone& z, const QVariant& v) { Period(z, i)->SetNumberOfMonths(v.toInt()); }, Exterior});
    // The hours have no writer, so SetFieldValue ignores them and FieldOption reports them as
    // computed while their period is enabled.
    f.push_back({QStringLiteral("NbHours") + n, TTab::Identification,
                 [i](const TZone& z) { return QVariant(Period(z, i)->Hours()); }, nullptr, Exterior});
}

// Builds the check box key as "Meas" plus the tag, with the number and list keys derived from it.
// Tags must stay two characters long: FieldOption takes the first six characters of "MeasCCPct" to
// find its check box "MeasCC".
void AddMeasureFields(std::vector<TLightingZoneField>& f, const QString& Tag, TMeasure Kind, bool Numbers,
                      bool Index)
{
    f.push_back({QStringLiteral("Meas%1").arg(Tag), TTab::Measures,
                 [Kind](const TZone& z) { return QVariant(Measure(z, Kind).StoredSelected()); },
                 [Kind](TZone& z, const QVariant& v) { Measure(z, Kind).SetSelected(v.toBool()); }, nullptr});
    if (Numbers) {
        f.push_back({QStringLiteral("Meas%1Pct").arg(Tag), TTab::Measures,
                     [Kind](const TZone& z) { return QVariant(Measure(z, Kind).Pourcentage()); },
                     [Kind](TZone& z, const QVariant& v) { Measure(z, Kind).SetPourcentage(v.toDouble()); },
                     nullptr});
        f.push_back({QStringLiteral("Meas%1Nb").arg(Tag), TTab::Measures,
                     [Kind](const TZone& z) { return QVariant(Measure(z, Kind).NumberOf()); },
                     // Counts are the edit's value truncated to an integer.
                     [Kind](TZone& z, const QVariant& v) { Measure(z, Kind).SetNumberOf(int(v.toDouble())); },
                     nullptr});
    }
    if (Index)
        f.push_back({QStringLiteral("Meas%1Idx").arg(Tag), TTab::Measures,
                     [Kind](const TZone& z) { return QVariant(Measure(z, Kind).IndexList()); },
                     [Kind](TZone& z, const QVariant& v) { Measure(z, Kind).SetIndexList(v.toInt()); },
                     nullptr});
}

// The order of the entries is the order in which ShowZone reads and SaveZone writes, so the zone's
// name and type are stored before the values that follow. A null writer makes a field read-only,
// and a null hiding test leaves it visible whenever a zone is selected.
std::vector<TLightingZoneField> MakeZoneFields()
{
    std::vector<TLightingZoneField> f;
    const auto exitSigns = [](const TZone& z) { return z.IsSecurity(); };
    f.push_back({QStringLiteral("ZoneName"), TTab::Identification,
                 [](const TZone& z) { return QVariant(z.Name()); },
                 [](TZone& z, const QVariant& v) { z.SetName(v.toString()); }, nullptr});
    f.push_back({QStringLiteral("ZoneType"), TTab::Identification,
                 [](const TZone& z) { return QVariant(int(z.TypeOf())); },
                 [](TZone& z, const QVariant& v) {
                     // SaveZone writes the whole table at each refresh, so the type is set only
                     // when it differs; an unchanged type does not reach the setter.
                     if (int(z.TypeOf()) != v.toInt())
                         z.SetTypeOf(TOrveclZoneType(v.toInt()));
                 },
                 nullptr});
    f.push_back({QStringLiteral("ZoneArea"), TTab::Identification,
                 [](const TZone& z) { return QVariant(z.Area()); },
                 [](TZone& z, const QVariant& v) { z.SetArea(v.toDouble()); }, exitSigns});
    f.push_back({QStringLiteral("ZoneIsNew"), TTab::Identification,
                 [](const TZone& z) { return QVariant(z.StoredIsNew()); },
                 [](TZone& z, const QVariant& v) {
                     // Compares with the stored flag, so a save of unrelated edits does not set it
                     // again.
                     if (z.StoredIsNew() != v.toBool())
                         z.SetIsNew(v.toBool());
                 },
                 Exterior});
    // Three periods, matching the range 0 to 2 that PeriodOfField accepts.
    for (int i = 0; i < 3; ++i)
        AddPeriodFields(f, i);
    // Unlike the hours of the single periods, the totals have no hiding test and stay visible for
    // exterior zones.
    f.push_back({QStringLiteral("NbHoursTotal"), TTab::Identification,
                 [](const TZone& z) { return QVariant(z.Periods().GetTotalHours()); }, nullptr, nullptr});
    f.push_back({QStringLiteral("NbMonthTotal"), TTab::Identification,
                 [](const TZone& z) { return QVariant(z.Periods().TotalMonths()); }, nullptr, nullptr});
    // The value passes through a double and is cut, not rounded: an edit value of 12.7 is stored
    // as 12.
    f.push_back({QStringLiteral("BefNbLamp"), TTab::Existing,
                 [](const TZone& z) { return QVariant(z.LumiBefore().NumberOfLamps()); },
                 [](TZone& z, const QVariant& v) { z.LumiBefore().SetNumberOfLamps(int(v.toDouble())); },
                 nullptr});
    f.push_back({QStringLiteral("BefNbLampPerLum"), TTab::Existing,
                 [](const TZone& z) { return QVariant(z.LumiBefore().NumberOfLampsPerLuminaire()); },
                 [](TZone& z, const QVariant& v) { z.LumiBefore().SetNumberOfLampsPerLuminaire(v.toInt()); },
                 exitSigns});
    f.push_back({QStringLiteral("BefNbOfLum"), TTab::Existing,
                 [](const TZone& z) { return QVariant(z.LumiBefore().NumberOfLuminaires()); }, nullptr,
                 exitSigns});
    f.push_back({QStringLiteral("BefInstallHeight"), TTab::Existing,
                 [](const TZone& z) { return QVariant(z.LumiBefore().InstallationHeight()); },
                 [](TZone& z, const QVariant& v) { z.LumiBefore().SetInstallationHeight(v.toDouble()); },
                 exitSigns});
    f.push_back({QStringLiteral("FinNbLampPerLum"), TTab::Final,
                 [](const TZone& z) { return QVariant(z.LumiAfter().NumberOfLampsPerLuminaire()); },
                 [](TZone& z, const QVariant& v) { z.LumiAfter().SetNumberOfLampsPerLuminaire(v.toInt()); },
                 exitSigns});
    f.push_back({QStringLiteral("FinNbLamp"), TTab::Final,
                 [](const TZone& z) { return QVariant(z.LumiAfter().NumberOfLamps()); },
                 [](TZone& z, const QVariant& v) { z.LumiAfter().SetNumberOfLamps(int(v.toDouble())); },
                 nullptr});
    f.push_back({QStringLiteral("FinNbOfLum"), TTab::Final,
                 [](const TZone& z) { return QVariant(z.LumiAfter().NumberOfLuminaires()); }, nullptr,
                 nullptr});
    f.push_back({QStringLiteral("FinInstallHeight"), TTab::Final,
                 [](const TZone& z) { return QVariant(z.LumiAfter().InstallationHeight()); },
                 [](TZone& z, const QVariant& v) { z.LumiAfter().SetInstallationHeight(v.toDouble()); },
                 exitSigns});
    // Always hidden; an unset index shows as 10 (0.68).
    f.push_back({QStringLiteral("FinCoef"), TTab::Final,
                 [](const TZone& z) {
                     const int index = z.LumiAfter().UtilisationFactorIndex();
                     return QVariant(index < 0 ? 10 : index);
                 },
                 [](TZone& z, const QVariant& v) {
                     // An unset index was shown as 10, so it differs from the field's value here
                     // and the first save stores 10 in the zone.
                     if (z.LumiAfter().UtilisationFactorIndex() != v.toInt())
                         z.LumiAfter().SetUtilisationFactorIndex(v.toInt());
                 },
                 [](const TZone&) { return true; }});
    // Hidden as long as the model number is empty, so the control appears once there is something
    // to show.
    f.push_back({QStringLiteral("ModelNumber"), TTab::Final,
                 [](const TZone& z) { return QVariant(z.LumiAfter().ModelNumber()); }, nullptr,
                 [](const TZone& z) { return z.LumiAfter().ModelNumber().isEmpty(); }});
    AddMeasureFields(f, QStringLiteral("AR"), TMeasure::ecomAR, false, false);
    AddMeasureFields(f, QStringLiteral("CC"), TMeasure::ecomCC, true, false);
    AddMeasureFields(f, QStringLiteral("FB"), TMeasure::ecomFB, false, true);
    AddMeasureFields(f, QStringLiteral("DP"), TMeasure::ecomDP, true, false);
    AddMeasureFields(f, QStringLiteral("2N"), TMeasure::ecom2N, true, false);
    AddMeasureFields(f, QStringLiteral("DH"), TMeasure::ecomDH, false, true);
    f.push_back({QStringLiteral("Justified"), TTab::Justification,
                 [](const TZone& z) { return QVariant(z.Justified()); },
                 [](TZone& z, const QVariant& v) {
                     // The flag shows only with an error; an unchanged box
                     // keeps what is stored.
                     if (z.Justified() != v.toBool())
                         z.SetJustified(v.toBool());
                 },
                 nullptr});
    return f;
}

// Returns nullptr for an unknown key. The pointer stays valid for the rest of the program because
// the table is static and is not changed after it is built.
const TLightingZoneField* FindField(const QString& Key)
{
    for (const TLightingZoneField& field : LightingZoneFields())
        if (field.Key == Key)
            return &field;
    return nullptr;
}

// The cast needs both enumerations to use the same values for the same pages; a tab inserted in
// one must be inserted in the other.
TOrveclInputpageType PageType(TTab Tab)
{
    return TOrveclInputpageType(int(Tab));
}

QString Thousands(double Value)
{
    return FormatFloat(QStringLiteral("#,##0"), Value, gUserFormatSettings);
}

struct TMeasureTag
{
    const char* Tag;
    TMeasure Kind;
};
// Pairs the tags used in the field keys with their measures. A tag added in MakeZoneFields needs a
// row here too, or MeasureGroupOption treats it as unknown and answers coNormal.
constexpr TMeasureTag MeasureTags[] = {
    {"AR", TMeasure::ecomAR}, {"CC", TMeasure::ecomCC}, {"FB", TMeasure::ecomFB},
    {"DP", TMeasure::ecomDP}, {"2N", TMeasure::ecom2N}, {"DH", TMeasure::ecomDH},
};

const TMeasureTag* FindMeasureTag(const QString& Tag)
{
    for (const TMeasureTag& row : MeasureTags)
        if (Tag == QLatin1String(row.Tag))
            return &row;
    return nullptr;
}

// The choice lists filled from the zone's scenario lists, by key.
struct TScenarioChoice
{
    const char* Key;
    TOrveclListType Kind;
};
// These keys are not in the zone field table: SetFieldValue ignores them and FieldOption gives
// coNormal. Their selection lives in the zone's scenario list and is changed through
// ChooseListItem.
constexpr TScenarioChoice ScenarioChoices[] = {
    {"BefType", TOrveclListType::ecliBeforeTyp}, {"BefCat", TOrveclListType::ecliBeforeCat},
    {"FinAction", TOrveclListType::ecliAction},  {"FinType", TOrveclListType::ecliAfterTyp},
    {"FinPuis", TOrveclListType::ecliAfterCat},
};

const TScenarioChoice* FindScenarioChoice(const QString& Key)
{
    for (const TScenarioChoice& row : ScenarioChoices)
        if (Key == QLatin1String(row.Key))
            return &row;
    return nullptr;
}

// A period field's period (0 to 2), -1 for another field.
int PeriodOfField(const QString& Key)
{
    // The length test demands exactly one character after the prefix, so "NbMonth2" gives period 1
    // while "NbMonthTotal" gives -1.
    for (const char* prefix : {"NbQtr", "NbMonth", "NbHours"})
        if (Key.startsWith(QLatin1String(prefix)) && Key.size() == int(qstrlen(prefix)) + 1) {
            // digitValue is -1 for a character that is not a digit, which ends as -2 here and
            // fails the range test, as do the digits 0 and 4 to 9.
            const int period = Key.back().digitValue() - 1;
            return period >= 0 && period < 3 ? period : -1;
        }
    return -1;
}

// Texts, IDs and Active are parallel lists. Adding through this one function keeps their lengths
// equal.
void AddChoice(TLightingChoice& Choice, const QString& Text, int ID, bool Active = true)
{
    Choice.Texts << Text;
    Choice.IDs.push_back(ID);
    Choice.Active.push_back(Active);
}

}  // namespace

// The shift and month fields count as choices, but the hours are a calculated number and are left
// out although they belong to a period as well.
bool LightingFieldIsChoice(const QString& Key)
{
    static const QStringList fixed = {QStringLiteral("ZoneType"),        QStringLiteral("BefNbLampPerLum"),
                                      QStringLiteral("FinNbLampPerLum"), QStringLiteral("FinCoef"),
                                      QStringLiteral("MeasFBIdx"),       QStringLiteral("MeasDHIdx")};
    return fixed.contains(Key) || FindScenarioChoice(Key) ||
           (PeriodOfField(Key) >= 0 && !Key.startsWith(QLatin1String("NbHours")));
}

const std::vector<TLightingZoneField>& LightingZoneFields()
{
    // Built on the first call and then shared, so the pointers handed out by FindField remain
    // valid.
    static const std::vector<TLightingZoneField> fields = MakeZoneFields();
    return fields;
}

QString LightingZoneTabCaption(TLightingZoneTab Tab)
{
    // Indexed by the enumeration value, so the captions must stand in the order of
    // TLightingZoneTab.
    static const char* const captions[] = {"Identification", "Installation existante", "Installation finale",
                                           "Mesures d'optimisation", "Justification"};
    return QString::fromUtf8(captions[int(Tab)]);
}

// The reverse of LightingZoneTabCaption. An empty text means the first tab, and a text that
// matches no fixed caption throws.
TLightingZoneTab LightingZoneTabOfCaption(const QString& Caption)
{
    if (Caption.isEmpty())
        return TTab::Identification;
    QString plain = Caption;
    // ZoneTabCaption adds the star to a disabled tab, so "Justification*" must still lead to the
    // Justification tab.
    if (plain.endsWith(QLatin1Char('*')))
        plain.chop(1);
    for (int i = 0; i <= int(TTab::Justification); ++i)
        if (LightingZoneTabCaption(TTab(i)) == plain)
            return TTab(i);
    throw EOrvException(QStringLiteral("Page active inconnu"));
}

// ---------------------------------------------------------------- models

namespace
{
// Eight captions, the number of cells Fill takes for each zone. The column positions are also used
// by number: 3 for the area, and 1, 3, 5 and 7 in the footer.
const QStringList kKwhHeaders = {QStringLiteral("Zone"),
                                 QStringLiteral("Zone fonctionnelle"),
                                 QStringLiteral("Type"),
                                 QStringLiteral("Superficie"),
                                 QStringLiteral("Système d'éclairage efficace"),
                                 QStringLiteral("Nb de luminaires"),
                                 QStringLiteral("Mesures d'optimisation"),
                                 QStringLiteral("Économies (kWh)")};
const QStringList kLumHeaders = {QStringLiteral("Type de lampe"), QStringLiteral("Nombre de luminaires"),
                                 QStringLiteral("Lampes par luminaire"), QStringLiteral("Nombre de lampes")};
}  // namespace

int TLightingKwhModel::rowCount(const QModelIndex& Parent) const
{
    // A valid parent would be a cell, and a flat table has no rows below a cell.
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TLightingKwhModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(kKwhHeaders.size());
}

QVariant TLightingKwhModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= int(FRows.size()))
        return {};
    // value() gives an empty string for a column past the end of the row, where an index would
    // fail.
    if (Role == Qt::DisplayRole)
        return FRows[Index.row()].value(Index.column());
    // The status colour is offered in the first column only. It is an invalid variant for a valid
    // zone, which leaves the view's own colour in place.
    if (Role == StatusColorRole && Index.column() == 0)
        return FColors[Index.row()];
    return {};
}

QVariant TLightingKwhModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= kKwhHeaders.size())
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    // The area caption depends on the unit mode, which is why ApplyUnitMode announces a change of
    // header 3.
    if (Section == 3)
        return FPage.ModeSI() ? QStringLiteral("Superficie (m²)") : QStringLiteral("Superficie (pi²)");
    return kKwhHeaders[Section];
}

QString TLightingKwhModel::Footer(int Column) const
{
    // Gives an empty string while the footer is empty, as it is without a project.
    return FFooter.value(Column);
}

// Rebuilds rows, colours and footer from the project inside one model reset, since the number of
// rows may change. Each zone is read in its own try block, so one failing zone spoils its own row
// and the others still appear.
void TLightingKwhModel::Fill()
{
    beginResetModel();
    FRows.clear();
    FColors.clear();
    FFooter.clear();
    if (TOrvEclProject* prj = FPage.Project()) {
        for (TOrvEclZone* zone : prj->Zones()) {
            QStringList row;
            QVariant color;
            try {
                row = zone->KwhList().mid(0, 8);
                // A short list is handled like a failed read, so the handler below brings the row
                // to its full width.
                if (row.size() < 8)
                    throw EOrvException(kDisplayError);
                // Valid zones keep an empty colour; the other states carry the zone's own status
                // colour.
                if (zone->Status() != TOrveclZoneStatusType::eczsValid) {
                    const TOrveclRgb rgb = zone->StatusColor();
                    // Packs an opaque colour as alpha, red, green, blue: red 255, green 128 and
                    // blue 0 give 0xFFFF8000.
                    color = QVariant::fromValue<quint32>(0xFF000000u | (quint32(rgb.Red) << 16) |
                                                         (quint32(rgb.Green) << 8) | quint32(rgb.Blue));
                }
            } catch (const std::exception&) {
                // Pads the row so that cell 1 exists before the error text goes in. If the colour
                // failed after a complete row was read, the other seven cells keep their values.
                while (row.size() < 8)
                    row << QString();
                row[1] = kDisplayError;
            }
            // Rows and colours are pushed together, also after an error, because data() uses one
            // row number for both.
            FRows.push_back(row);
            FColors.push_back(color);
        }
        // Sized to eight first, because the cells below are set by index.
        FFooter = QStringList(8, QString());
        FFooter[1] = QStringLiteral("TOTAL:");
        // Totals set before a failure stay; the error text replaces the "TOTAL:" label.
        try {
            const double area = prj->Zones().Area();
            // The total is converted to square metres here, by division. The row areas come as
            // finished texts from the zones and are not converted in this model.
            FFooter[3] = FormatFloat(QStringLiteral("#,##0.0"),
                                     FPage.ModeSI() ? area / LightingAreaFactor : area, gUserFormatSettings);
            FFooter[5] = Thousands(prj->Zones().GetNumberOfLuminaires(TOrveclLuminaireType::ecltAfter));
            FFooter[7] = Thousands(prj->Zones().kWhSavings());
        } catch (const std::exception&) {
            FFooter[1] = kDisplayError;
        }
    }
    endResetModel();
}

int TLightingLumModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TLightingLumModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(kLumHeaders.size());
}

QVariant TLightingLumModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= int(FRows.size()) || Role != Qt::DisplayRole)
        return {};
    return FRows[Index.row()].value(Index.column());
}

QVariant TLightingLumModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= kLumHeaders.size())
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    return kLumHeaders[Section];
}

QString TLightingLumModel::Footer(int Column) const
{
    return FFooter.value(Column);
}

// Works like the fill of the energy table, with one row for each line of the bill of material and
// failures confined to their row or to the footer.
void TLightingLumModel::Fill()
{
    beginResetModel();
    FRows.clear();
    FFooter.clear();
    if (TOrvEclProject* prj = FPage.Project()) {
        for (TOrvEclMaterial* line : prj->BillOfMaterial()) {
            QStringList row;
            try {
                const QStringList items = line->LuminaireList();
                // The first of the entries is skipped and the next four fill the columns, so at
                // least five are needed: a, b, c, d, e becomes b, c, d, e.
                if (items.size() < 5)
                    throw EOrvException(kDisplayError);
                row = items.mid(1, 4);
            } catch (const std::exception&) {
                row = QStringList{kDisplayError, QString(), QString(), QString()};
            }
            FRows.push_back(row);
        }
        // The lamps per luminaire in column 2 get no total, since a sum of them would mean
        // nothing.
        FFooter = QStringList{QStringLiteral("TOTAL:"), QString(), QString(), QString()};
        try {
            FFooter[1] = Thousands(prj->BillOfMaterial().NumberOfLuminaires());
            FFooter[3] = Thousands(prj->BillOfMaterial().NumberOfLamps());
        } catch (const std::exception&) {
            FFooter[0] = kDisplayError;
        }
    }
    endResetModel();
}

// ---------------------------------------------------------------- page

LightingPageCore::LightingPageCore() : FGUID(QUuid::createUuid()) {}

LightingPageCore::~LightingPageCore()
{
    // The registered handler captures this page, so it must be gone before the page is. This also
    // covers a page destroyed without a call to Fermer.
    NuvControlParameters().UnRegisterEventHandler(this);
}

// Accepts null to detach the project. A project of another type throws before a member changes, so
// the page keeps the project it had.
void LightingPageCore::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    TOrvEclProject* prj = nullptr;
    if (Value) {
        prj = dynamic_cast<TOrvEclProject*>(Value);
        if (!prj)
            throw std::bad_cast();
    }
    FPrj = prj;
    FCurZone = nullptr;
    FillZoneList(nullptr);
    RequestRefresh();
}

// Detaches the page from its project: the handler goes first so that no event reaches a
// half-cleared page, then the zone pointers and field values are dropped. Clearing FDisplayed also
// stops SetXMLRoot from filling the list again.
bool LightingPageCore::Fermer()
{
    NuvControlParameters().UnRegisterEventHandler(this);
    FDisplayed = false;
    FPrj = nullptr;
    FCurZone = nullptr;
    FZoneItems.clear();
    FZoneObjects.clear();
    FSelected = -1;
    ClearFields();
    return true;
}

// Needs the technical, administrative and financial locks together; with two of them the page can
// still be edited. Saving, calculating and list updates check this.
bool LightingPageCore::Frozen() const
{
    return FLockTypes.Contains(TOrvLockTypes::TType::ltTechnical) &&
           FLockTypes.Contains(TOrvLockTypes::TType::ltAdministrative) &&
           FLockTypes.Contains(TOrvLockTypes::TType::ltFinancial);
}

// Asks more than the project's own validity: there must also be financial aid with a gross amount
// above zero.
bool LightingPageCore::GetIsValid() const
{
    if (!FPrj)
        return false;
    TOrvPmeCustomFinancialAid* aid = FPrj->FinancialAid();
    return FPrj->GetIsValid() && aid && aid->GetDollarsBrut() > 0;
}

bool LightingPageCore::GetAnalysisMode() const
{
    return FPrj && FPrj->MainProject() && FPrj->MainProject()->AnalysisMode();
}

void LightingPageCore::SetAnalysisMode(bool Value)
{
    if (FPrj && FPrj->MainProject())
        FPrj->MainProject()->SetAnalysisMode(Value);
}

TOrvUnitsDisplayModes::TMode LightingPageCore::GetUnitMode() const
{
    return FModeSI ? TOrvUnitsDisplayModes::TMode::udmMetric : TOrvUnitsDisplayModes::TMode::udmImperial;
}

void LightingPageCore::SetUnitMode(TOrvUnitsDisplayModes::TMode Value)
{
    switch (Value) {
    case TOrvUnitsDisplayModes::TMode::udmImperial:
        ApplyUnitMode(false);
        break;
    case TOrvUnitsDisplayModes::TMode::udmMetric:
    // An unavailable unit mode falls back to metric.
    case TOrvUnitsDisplayModes::TMode::udmNotAvailable:
        ApplyUnitMode(true);
        break;
    }
}

void LightingPageCore::ApplyUnitMode(bool SI)
{
    FModeSI = SI;
    // The rows' areas follow the main project's units, which the window sets
    // after the page: the next idle refresh brings rows, caption and footer
    // together. No data change: the document is not modified by a switch.
    FKwh.headerDataChanged(Qt::Horizontal, 3, 3);
    ++FRefreshFlag;
}

void LightingPageCore::SetXMLRoot(IXMLZqProject* Value)
{
    FXMLRoot = Value;
    // Before Display the list is not needed yet, because Display fills it itself.
    if (Value && FDisplayed)
        FillZoneList(nullptr);
}

// Returns false when the project or the XML root is not set. It writes the project's values as
// they stand, so edits held in FFields must have gone through SaveZone first to be part of the
// text.
bool LightingPageCore::CommitToXML()
{
    if (!FPrj || !FXMLRoot)
        return false;
    FXMLRoot->SetProjectData(FPrj->GetValues().Text());
    return true;
}

QString LightingPageCore::PrintToHTML()
{
    return FPrj ? FPrj->GetHtmlReportString() : QString();
}

void LightingPageCore::Display()
{
    FCurZone = nullptr;
    TOnApplicationEvents handler;
    // The owner is the key by which the destructor and Fermer remove the handler again.
    handler.Owner = this;
    // Whatever the event is, the answer is a request; the work itself waits for the next IdleStep.
    handler.Code = [this](IOrvObject*, TOrvApplicationEvents) { RequestRefresh(); };
    NuvControlParameters().RegisterEventHandler(handler);
    FDisplayed = true;
    FillZoneList(nullptr);
    FActiveTab = TTab::Identification;
}

// ---------------------------------------------------------------- zone list

void LightingPageCore::FillZoneList(TOrvEclZone* Zone)
{
    // Without an argument the current selection is kept. It is looked up before the lists are
    // cleared, because FSelected is an index into the old list.
    if (!Zone && FSelected >= 0 && FSelected < int(FZoneObjects.size()))
        Zone = FZoneObjects[FSelected];
    FZoneItems.clear();
    FZoneObjects.clear();
    FSelected = -1;
    if (FPrj) {
        for (TOrvEclZone* zone : FPrj->Zones()) {
            FZoneObjects.push_back(zone);
            // The size is taken after the push, so numbering starts at 1. The name is inserted
            // last, so a "%1" typed into a name is not taken for a placeholder.
            FZoneItems << QStringLiteral("%1. %2").arg(FZoneObjects.size()).arg(zone->Name());
        }
    }
    // The first zone is taken only when none was asked for and none was selected.
    if (!Zone && !FZoneObjects.empty())
        Zone = FZoneObjects.front();
    // The pointer is merely compared here. If the zone is not in the project, FSelected stays -1
    // and the editor is cleared.
    for (int i = 0; i < int(FZoneObjects.size()); ++i)
        if (FZoneObjects[i] == Zone)
            FSelected = i;
    UpdateZoneFromSelection();
    ShowTotals();
}

// Rewrites the texts in place after a rename, leaving selection and zone pointers alone. The
// double bound keeps the index inside both the item list and the project's zones.
void LightingPageCore::RenumberZones()
{
    if (!FPrj)
        return;
    for (int i = 0; i < FZoneItems.size() && i < FPrj->Zones().Count(); ++i)
        FZoneItems[i] = QStringLiteral("%1. %2").arg(i + 1).arg(FPrj->Zones().GetItem(i)->Name());
}

void LightingPageCore::SelectZone(int Index)
{
    // An index out of range means no selection, which empties the editor.
    FSelected = Index >= 0 && Index < int(FZoneObjects.size()) ? Index : -1;
    UpdateZoneFromSelection();
}

void LightingPageCore::UpdateZoneFromSelection()
{
    if (FSelected < 0) {
        FCurZone = nullptr;
        ClearFields();
        return;
    }
    TOrvEclZone* zone = FZoneObjects[FSelected];
    // The choice lists are brought up to date before the zone is shown; a frozen project keeps
    // them as they are.
    if (!Frozen())
        zone->UpdateList();
    ShowZone(zone);
}

TOrvEclZone* LightingPageCore::AddZone()
{
    if (!ZoneAddUsed())
        return nullptr;
    FCurZone = FPrj->NewZone();
    DoDataChange();
    // The type is set explicitly, and the lists are updated after it, since they are refreshed in
    // the same order when the user changes the type.
    FCurZone->SetTypeOf(TOrveclZoneType::ecztInterior);
    FCurZone->UpdateList();
    // Passing the new zone makes it the selected one instead of the zone selected before.
    FillZoneList(FCurZone);
    SetActiveZoneTab(TTab::Identification);
    ++FRefreshFlag;
    return FCurZone;
}

bool LightingPageCore::DeleteZone(const TQuestion& Ask)
{
    if (!ZoneDeleteUsed() || !FCurZone || FSelected < 0)
        return false;
    // An empty question counts as a refusal, so nothing is deleted without a confirmation.
    if (!Ask || !Ask(QStringLiteral("Supprimer la %1").arg(FCurZone->LongName())))
        return false;
    // Picks the position to select afterwards. Of three zones, deleting the last gives min(2, 1) =
    // 1, the new last one, and deleting the first gives 0, its successor; with a single zone the
    // result is -1 and none is selected.
    const int p = std::min(FSelected, int(FZoneItems.size()) - 2);
    const int index = FPrj->Zones().IndexOf(FCurZone);
    // The pointers are dropped before the deletion. Otherwise FillZoneList could take the deleted
    // zone from the old list as the selection to keep.
    FCurZone = nullptr;
    FSelected = -1;
    FZoneObjects.clear();
    if (index >= 0)
        FPrj->Zones().Delete(index);
    DoDataChange();
    if (p >= 0 && FPrj->Zones().Count() > 0)
        FillZoneList(FPrj->Zones().GetItem(p));
    else
        FillZoneList(nullptr);
    ++FRefreshFlag;
    return true;
}

// Ignores case and skips the current zone itself. Two zones with empty names count as duplicates
// too. The result is a message and does not block the name.
QString LightingPageCore::DuplicateNameMessage() const
{
    if (!FPrj || !FCurZone)
        return {};
    for (TOrvEclZone* zone : FPrj->Zones())
        if (zone != FCurZone && zone->Name().compare(FCurZone->Name(), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Une autre zone avec le même nom existe déjà !");
    return {};
}

// ---------------------------------------------------------------- zone editor

void LightingPageCore::ClearFields()
{
    FFields.clear();
}

void LightingPageCore::ShowSelectedZone()
{
    if (FSelected >= 0 && FSelected < int(FZoneObjects.size()))
        ShowZone(FZoneObjects[FSelected]);
}

// Makes a zone current and reloads FFields from it, replacing edits that were not saved. Does
// nothing while data is already being displayed.
void LightingPageCore::ShowZone(TOrvEclZone* Zone)
{
    if (!Zone || NuvControlParameters().DisplayingData())
        return;
    TDisplayingData displaying;
    FCurZone = Zone;
    // Showing a validated file never changes it.
    if (Zone->TypeOf() == TOrveclZoneType::ecztUndefined && !Frozen()) {
        // An undefined zone becomes interior, and its lists are updated to suit before the fields
        // are read.
        Zone->SetTypeOf(TOrveclZoneType::ecztInterior);
        Zone->UpdateList();
    }
    FFields.clear();
    // Hidden and computed fields are read as well, so FFields holds a value for each key of the
    // table.
    for (const TLightingZoneField& field : LightingZoneFields())
        FFields.insert(field.Key, field.Read(*Zone));
    // RefreshPage also comes through here, but it sets the flag back to 0 at its end, so showing a
    // zone does not cause an endless chain of refreshes.
    ++FRefreshFlag;
}

void LightingPageCore::SaveZone()
{
    if (!FCurZone || Frozen() || NuvControlParameters().DisplayingData())
        return;
    // Hidden fields are written too; they carry back the value that ShowZone read. Keys absent
    // from FFields are skipped, so cleared fields cannot overwrite the zone with empty values.
    for (const TLightingZoneField& field : LightingZoneFields())
        if (field.Write && FFields.contains(field.Key))
            field.Write(*FCurZone, FFields.value(field.Key));
}

// Takes an edit into FFields; most keys reach the zone at the next refresh through SaveZone.
// Unknown or computed keys, a missing zone and a frozen project are ignored silently.
void LightingPageCore::SetFieldValue(const QString& Key, const QVariant& Value)
{
    const TLightingZoneField* field = FindField(Key);
    if (!field || !field->Write || !FCurZone || Frozen())
        return;
    FFields.insert(Key, Value);
    if (Key == QStringLiteral("ZoneName")) {
        // The name is saved at once because RenumberZones builds its texts from the zones and not
        // from FFields.
        SaveZone();
        RenumberZones();
    } else if (Key == QStringLiteral("ZoneType") || Key == QStringLiteral("ZoneIsNew")) {
        // The choice lists are updated from the zone, so the new type or flag must be stored there
        // before UpdateList runs.
        SaveZone();
        FCurZone->UpdateList();
    }
    RequestRefresh();
}

bool LightingPageCore::FieldHidden(const QString& Key) const
{
    const TLightingZoneField* field = FindField(Key);
    // Unknown keys and a missing zone count as hidden here, whereas FieldOption answers coNormal
    // for both.
    return !field || !FCurZone || (field->Hidden && field->Hidden(*FCurZone));
}

void LightingPageCore::ChooseListItem(int ListKind, int Index)
{
    if (!FCurZone || Frozen() || NuvControlParameters().DisplayingData())
        return;
    const auto kind = TOrveclListType(ListKind);
    // Pending edits are stored first, so that this list update works on the values the user sees.
    if (kind == TOrveclListType::ecliBeforeCat)
        SaveZone();
    FCurZone->UpdateList(kind, Index);
    if (kind == TOrveclListType::ecliAfterTyp) {
        // A new final type returns the utilisation factor to index 10. The zone must be shown
        // again at once: otherwise FFields still holds the old FinCoef and the next SaveZone would
        // put it back.
        FCurZone->LumiAfter().SetUtilisationFactorIndex(10);
        ShowSelectedZone();
    }
    RequestRefresh();
}

// The tests run from strongest to weakest, and the first that applies decides: hidden, then not
// used, then prescribed, then computed or normal.
TOrvControlOption LightingPageCore::FieldOption(const QString& Key) const
{
    using enum TOrvControlOption;
    const TLightingZoneField* field = FindField(Key);
    if (!FCurZone || !field)
        return coNormal;
    if (FieldHidden(Key))
        return coHidden;
    // Comes before the writer test, so the hours of a disabled period show as not used rather than
    // computed.
    if (const int period = PeriodOfField(Key); period >= 0 && !Period(*FCurZone, period)->GetEnabled())
        return coNotUsed;
    // The length test leaves out the check boxes themselves: "MeasCC" has six characters and stays
    // usable, while "MeasCCPct" and "MeasCCNb" depend on it.
    if (Key.startsWith(QLatin1String("Meas")) && Key.size() > 6) {
        // Reads the edited value from FFields, so the dependent controls follow the check box
        // before the zone has been saved.
        const bool selected = FFields.value(Key.left(6)).toBool();
        // Tested before the selection, so a disabled measure hides this list whether or not its
        // box is checked.
        if (Key == QLatin1String("MeasFBIdx") && !FCurZone->GetOpMeasureEnabled(TMeasure::ecomFB))
            return coHidden;
        if (!selected)
            return coNotUsed;
    }
    if (Key == QLatin1String("FinInstallHeight") && !FCurZone->LumiAfter().InstallationHeightEnabled())
        return coPrescribed;
    return field->Write ? coNormal : coComputed;
}

// Builds texts, IDs and the selected position for one list. For most keys the ID is the value
// stored in FFields, so the selection is found by ID and not by position.
TLightingChoice LightingPageCore::Choice(const QString& Key) const
{
    TLightingChoice choice;
    // A value without a matching ID leaves the default selection unchanged.
    const auto selectID = [&choice](int ID) {
        for (std::size_t i = 0; i < choice.IDs.size(); ++i)
            if (choice.IDs[i] == ID)
                choice.Selected = int(i);
    };
    // For scenario lists the ID is just the position, and the selection comes from the list itself
    // because FFields has no entry for these keys.
    if (const TScenarioChoice* scenario = FindScenarioChoice(Key)) {
        choice.ListKind = int(scenario->Kind);
        if (!FCurZone)
            return choice;
        const TOrvEclScenIDlist& lists = FCurZone->ScenarioList();
        int position = 0;
        for (const TOrveclListItem& item : lists.GetList(scenario->Kind))
            AddChoice(choice, item.Text, position++);
        choice.Selected = lists.GetListIndex(scenario->Kind);
        return choice;
    }
    const QVariant value = FFields.value(Key);
    if (Key == QLatin1String("ZoneType")) {
        // Starts at the interior type, so an undefined type is not offered to the user.
        for (int type = int(TOrveclZoneType::ecztInterior); type <= int(TOrveclZoneType::ecztExitSigns);
             ++type)
            AddChoice(choice, EclZoneTypeName(TOrveclZoneType(type)), type);
    } else if (const int period = PeriodOfField(Key); period >= 0) {
        const bool months = Key.startsWith(QLatin1String("NbMonth"));
        // The months are listed from 0 to 12 in each case, and those above the period's maximum
        // are marked inactive: with a maximum of 8, the entries 9 to 12 cannot be chosen. Shifts
        // have no such limit and stay active.
        const int maximum = months && FCurZone ? Period(*FCurZone, period)->MaxNumberOfMonths() : 12;
        for (int i = 0; i <= (months ? 12 : EclMaxShifts); ++i)
            AddChoice(choice, QString::number(i), i, !months || i <= maximum);
    } else if (Key == QLatin1String("BefNbLampPerLum") || Key == QLatin1String("FinNbLampPerLum")) {
        if (FCurZone) {
            const TOrvEclLuminaire& line =
                Key.startsWith(QLatin1String("Bef")) ? FCurZone->LumiBefore() : FCurZone->LumiAfter();
            for (int lamps : line.NbOfLPLlist())
                AddChoice(choice, QString::number(lamps), lamps);
        }
    } else if (Key == QLatin1String("FinCoef")) {
        for (int i = 0; i < EclUtilisationFactorCount; ++i)
            AddChoice(choice,
                      FormatFloat(QStringLiteral("0.00"), EclUtilisationFactors[i], gUserFormatSettings), i);
    } else if (Key == QLatin1String("MeasFBIdx")) {
        for (int i = 0; i < EclBallastFactorCount; ++i)
            AddChoice(choice, EclBallastFactorCaption(i), i);
    } else if (Key == QLatin1String("MeasDHIdx")) {
        // The list always shows the feet texts.
        for (int i = 0; i < EclHeightReductionCount; ++i)
            AddChoice(choice, EclHeightReductionName(i, false), i);
    }
    // An invalid variant converts to 0 and would select the entry with ID 0, so it must be kept
    // out.
    if (value.isValid())
        selectID(value.toInt());
    return choice;
}

TOrvFont LightingPageCore::FinNbLampFont() const
{
    // Tested before the error icon, so a justified error shows green even if the icon is still
    // enabled.
    if (FCurZone && FCurZone->ErrorIsJustified())
        return TOrvFont{clGreen, {true, false, false}};
    if (FCurZone && FCurZone->ErrorIconEnabled())
        return TOrvFont{clRed, {true, false, false}};
    return TOrvFont{clWindowText, {}};
}

// Exit signs hide the group altogether; for other zones the after-luminaire decides whether it can
// be edited.
TOrvControlOption LightingPageCore::FinalGroupOption() const
{
    using enum TOrvControlOption;
    if (!FCurZone)
        return coNormal;
    if (FCurZone->IsSecurity())
        return coHidden;
    return FCurZone->LumiAfter().IsEditable() ? coNormal : coPrescribed;
}

TOrvControlOption LightingPageCore::ScheduleGroupOption() const
{
    return FCurZone && !FCurZone->IsInterior() ? TOrvControlOption::coHidden : TOrvControlOption::coNormal;
}

TOrvControlOption LightingPageCore::MeasureGroupOption(const QString& Tag) const
{
    const TMeasureTag* row = FindMeasureTag(Tag);
    // An unknown tag or a missing zone gives coNormal, so a group is marked unused only when its
    // measure is really disabled.
    return FCurZone && row && !FCurZone->GetOpMeasureEnabled(row->Kind) ? TOrvControlOption::coNotUsed
                                                                        : TOrvControlOption::coNormal;
}

bool LightingPageCore::DifferentReferenceShown() const
{
    return FCurZone && FCurZone->HaveDifferentReference();
}

QString LightingPageCore::DifferentReference() const
{
    return FCurZone ? FCurZone->DifferentReference() : QString();
}

QString LightingPageCore::ExistingInstallation() const
{
    return FCurZone ? FCurZone->ExistingInstallation() : QString();
}

bool LightingPageCore::ErrorPictureShown() const
{
    return FCurZone && FCurZone->ErrorIconEnabled();
}

QString LightingPageCore::ZoneStatusText() const
{
    return FCurZone ? QStringLiteral(" %1 ").arg(FCurZone->StatusValue()) : QString();
}

// ---------------------------------------------------------------- tabs

void LightingPageCore::SetActiveZoneTab(TLightingZoneTab Tab)
{
    FActiveTab = Tab;
}

bool LightingPageCore::ZoneTabVisible(TLightingZoneTab Tab) const
{
    if (!FCurZone)
        return true;
    const TOrvEclInputPage* page = FCurZone->InputPages().FindByType(PageType(Tab));
    // A page the zone does not have counts as visible, and as enabled below. PreviousUsed and
    // NextUsed take the opposite view: without a page there is no step.
    return !page || page->Visible();
}

bool LightingPageCore::ZoneTabEnabled(TLightingZoneTab Tab) const
{
    if (!FCurZone)
        return true;
    const TOrvEclInputPage* page = FCurZone->InputPages().FindByType(PageType(Tab));
    return !page || page->GetEnabled();
}

QString LightingPageCore::ZoneTabCaption(TLightingZoneTab Tab) const
{
    QString caption = LightingZoneTabCaption(Tab);
    // The zone may bring its own caption for the final page, which then replaces the fixed one.
    if (Tab == TTab::Final && FCurZone && !FCurZone->LumiAfter().PageLabel().isEmpty())
        caption = FCurZone->LumiAfter().PageLabel();
    return ZoneTabEnabled(Tab) ? caption : caption + QLatin1Char('*');
}

bool LightingPageCore::PreviousUsed() const
{
    if (!FCurZone)
        return false;
    const TOrvEclInputPage* page = FCurZone->InputPages().FindByType(PageType(FActiveTab));
    return page && page->BeforeEnabled();
}

bool LightingPageCore::NextUsed() const
{
    if (!FCurZone)
        return false;
    const TOrvEclInputPage* page = FCurZone->InputPages().FindByType(PageType(FActiveTab));
    return page && page->NextEnabled();
}

// Skips hidden tabs: from Identification with Existing hidden it goes to Final. The refresh runs
// at once and even when the tab stays the same, so pending edits are saved on the way.
void LightingPageCore::NextTab()
{
    // Stops at the last visible tab.
    for (int i = int(FActiveTab) + 1; i <= int(TTab::Justification); ++i)
        if (ZoneTabVisible(TTab(i))) {
            FActiveTab = TTab(i);
            break;
        }
    RefreshPage();
}

// Mirrors NextTab and stays where it is when no lower tab is visible.
void LightingPageCore::PreviousTab()
{
    for (int i = int(FActiveTab) - 1; i >= 0; --i)
        if (ZoneTabVisible(TTab(i))) {
            FActiveTab = TTab(i);
            break;
        }
    RefreshPage();
}

namespace
{
// The upper limit is tested first and wins if both limits report an error. With no error the word
// is empty, and the messages below are built with a gap in its place.
QString JustificationWord(const TOrvEclZone* Zone)
{
    if (!Zone)
        return {};
    const TOrvEclLumensLimit* max = Zone->Lumens().FindByType(TOrveclLimitType::eclmMax);
    const TOrvEclLumensLimit* min = Zone->Lumens().FindByType(TOrveclLimitType::eclmMin);
    if (max && max->IsError())
        return QStringLiteral("Augmentation");
    if (min && min->IsError())
        return QStringLiteral("Diminution");
    return {};
}
}  // namespace

QString LightingPageCore::JustificationMessage() const
{
    return QStringLiteral(
               "%1 significative du niveau d'éclairement. Corriger les entrées, sélectionner une mesure "
               "d'optimisation appropriée ou justifier.")
        .arg(JustificationWord(FCurZone));
}

QString LightingPageCore::JustificationCaption() const
{
    return QStringLiteral(
               "Dans le cas d'une %1 du niveau d'éclairement lors d'un réagencement, le logiciel est en "
               "mesure de calculer les économies admissibles. Veuillez cocher la case pour utiliser cette "
               "option.")
        .arg(JustificationWord(FCurZone).toLower());
}

// ---------------------------------------------------------------- refresh

void LightingPageCore::RequestRefresh()
{
    // Set to 1 and not counted up, so several requests before the next idle lead to one refresh.
    // Unlike a bare increment of the flag, a request also reports a data change.
    FRefreshFlag = 1;
    DoDataChange();
}

void LightingPageCore::DoDataChange()
{
    if (OnDataChange)
        OnDataChange();
}

// Returns true when a refresh ran, even if it failed; the error text is then in FLastRefreshError.
bool LightingPageCore::IdleStep()
{
    if (FRefreshFlag <= 0)
        return false;
    RefreshPage();
    return true;
}

void LightingPageCore::RefreshPage()
{
    ++FRefreshCount;
    try {
        if (FCurZone) {
            // Must come first: the calculation needs the edited values, and ShowSelectedZone would
            // otherwise replace them in FFields with the old ones.
            SaveZone();
            if (!Frozen())
                FCurZone->Execute();
            ShowSelectedZone();
            // The calculation may have hidden the active tab. The search goes down to the nearest
            // visible one, from Justification to Measures for instance, and stops at the first tab
            // in any case.
            if (!ZoneTabVisible(FActiveTab)) {
                int i = int(FActiveTab);
                while (i > 0 && !ZoneTabVisible(TTab(i)))
                    --i;
                FActiveTab = TTab(i);
            }
        }
        ShowTotals();
        ShowSummary();
        // Reached only when each step above succeeded, so an old error stays readable until a
        // refresh passes.
        FLastRefreshError.clear();
    } catch (const EOrvException& e) {
        // This handler must stand before the general one, which would otherwise catch these
        // exceptions too.
        FLastRefreshError = e.Message();
    } catch (const std::exception& e) {
        FLastRefreshError = QString::fromUtf8(e.what());
    }
    // Reported once: a failing step does not come back at every idle.
    FRefreshFlag = 0;
}

// ---------------------------------------------------------------- totals

void LightingPageCore::ShowTotals()
{
    TDisplayingData displaying;
    // Cleared before the project is checked, so a page without a project shows zeros and not the
    // totals of the last one.
    FTotalArea = 0;
    FTotalSavings = 0;
    if (!FPrj)
        return;
    FTotalArea = FPrj->Zones().Area();
    FTotalSavings = FPrj->Zones().kWhSavings();
}

void LightingPageCore::ShowSummary()
{
    TDisplayingData displaying;
    FKwh.Fill();
    FLum.Fill();
    FAid = 0;
    if (FPrj && FPrj->FinancialAid())
        FAid = FPrj->FinancialAid()->GetDollarsBrut();
    const bool valid = FPrj && FPrj->GetIsValid();
    // The two flags exclude each other: without aid, the first stands for a valid project and the
    // second for an invalid or absent one. With aid above zero both are off.
    FMsg1 = FAid <= 0 && valid;
    FMsg2 = FAid <= 0 && !valid;
}

void LightingPageCore::EnterSummary()
{
    // Calculates the whole project, whereas RefreshPage calculates just the current zone. A frozen
    // project is shown with the results it holds.
    if (FPrj && !Frozen())
        FPrj->Execute();
    ShowSummary();
}

bool LightingPageCore::DebugTabVisible() const
{
    TKestoOptions* config = gKestoApplication ? gKestoApplication->ConfigOptions() : nullptr;
    return config && config->GetSwitchState(QStringLiteral("SHOW TAB DEBUG"));
}

std::vector<QStringList> LightingPageCore::DebugTable() const
{
    std::vector<QStringList> rows;
    if (!FPrj)
        return rows;
    TStringList out;
    FPrj->Zones().Zlist(EclLibrary().ZoneTableTitles(), out);
    const QStringList lines = out.Lines();
    // Two empty headings precede the zones, so a project with two zones gets "", "", "Zone 1",
    // "Zone 2".
    QStringList headings{QString(), QString()};
    for (int i = 0; i < FPrj->Zones().Count(); ++i)
        headings << QStringLiteral("Zone %1").arg(i + 1);
    rows.push_back(headings);
    for (const QString& line : lines)
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

QString LightingPageCore::MinimumAidMessage()
{
    return QStringLiteral("La demande d’appui financier doit être égale ou supérieure à 2 000 $");
}

QString LightingPageCore::InvalidZonesMessage()
{
    return QStringLiteral(
        "Il existe des zones non-valides. SVP complétez, corrigez ou effacez ces zones afin de "
        "permettre le bon calcul de l'appui financier.");
}
