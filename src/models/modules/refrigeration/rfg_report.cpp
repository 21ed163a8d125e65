// The text and HTML reports of a refrigeration project.

#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "models/modules/base/html_report.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_var_list.h"

namespace
{

QString ProjectCaption(int n)
{
    return RfgCaptionLine(TOrvrfgComponentType::rctProjet, n);
}

// How a quantity computed in inch-pound units shows in metric.
enum class TQuantity
{
    qTemperature,
    qTemperatureDifference,
    qPower,
    qHeatCapacity,
    qArea,
};

// The offset is added before the factor is applied: 50 °F becomes (50 - 32) * 0.5556 = 10 °C.
// Values come in inch-pound units, so the factor serves the metric display.
struct TUnit
{
    double Mult;
    double Ofs;
    QString Metric;
    QString InchPound;
};

TUnit UnitOf(TQuantity q)
{
    switch (q) {
    case TQuantity::qTemperature:
        return {0.5555555555555556, -32, QStringLiteral("°C"), QStringLiteral("°F")};
    // A difference takes no offset: 9 °F apart is 5 °C apart, whereas the offset of a temperature
    // would turn it into about -12.8.
    case TQuantity::qTemperatureDifference:
        return {0.5555555555555556, 0, QStringLiteral("°C"), QStringLiteral("°F")};
    case TQuantity::qPower:
        return {0.74569986111, 0, QStringLiteral("kW"), QStringLiteral("hp")};
    // 12000 Btu/h, one ton of refrigeration, shows as about 3.52 kW.
    case TQuantity::qHeatCapacity:
        return {0.00029307107017222236, 0, QStringLiteral("kW"), QStringLiteral("Btu/h")};
    // The inch-pound name of the area is the one unit text here that depends on the caption
    // language.
    case TQuantity::qArea:
        return {0.09290304000000699, 0, QStringLiteral("m²"),
                gCaptionLanguage == TOrvLanguage::lgFrench ? QStringLiteral("pi²") : QStringLiteral("sqft")};
    }
    // Reached for a value outside the enumeration: the number stays as it is, without a unit.
    return {1, 0, QString(), QString()};
}

// Where the report's rows go: the coded text report or the HTML builder.
// The blocks are written once; the few places where the two reports differ
// ask IsHtml.
class TReportSink
{
public:
    explicit TReportSink(bool cMetric) : Metric(cMetric) {}
    virtual ~TReportSink() = default;
    virtual bool IsHtml() const = 0;
    // A coded line of the text report, a title of that level in HTML.
    virtual void Heading(int Code, int Level, const QString& Text) = 0;
    virtual void Text(const QString& Key, const QString& Value) = 0;
    virtual void Integer(const QString& Key, int Value) = 0;
    // The list's Boolean text (text report), the yes/no text (HTML).
    virtual void Boolean(const QString& Key, bool Value) = 0;
    virtual void Number(const QString& Key, double Value, int Decimals) = 0;
    virtual void Quantity(const QString& Key, double Value, TQuantity q, int Decimals) = 0;
    // Key=value lines as they come (text) or as value rows (HTML).
    virtual void Lines(const TStringList& Lines) = 0;

    // Fixed when the sink is built and public, because some blocks choose their number of decimals
    // by the unit system.
    const bool Metric;
};

// Writes straight into the caller's list, which is held by reference and must outlive the sink.
// Headings keep their code and drop their level; the HTML sink does the reverse, so callers must
// give both.
class TTextSink final : public TReportSink
{
public:
    TTextSink(TOrvrfgVarList& cSl, bool cMetric) : TReportSink(cMetric), sl(cSl) {}
    bool IsHtml() const override { return false; }
    void Heading(int Code, int, const QString& Text) override { sl.addFmt(Code, Text); }
    void Text(const QString& Key, const QString& Value) override { sl.addFmt(Key, Value); }
    void Integer(const QString& Key, int Value) override { sl.addFmt(Key, Value); }
    void Boolean(const QString& Key, bool Value) override { sl.addFmt(Key, Value, false); }
    void Number(const QString& Key, double Value, int Decimals) override
    {
        // No conversion takes place in Number, in either sink; a value that has to follow the unit
        // system must go through Quantity.
        sl.addFmt(Key, Value, TOrvNumFmt{.Decimals = Decimals});
    }
    void Quantity(const QString& Key, double Value, TQuantity q, int Decimals) override
    {
        const TUnit u = UnitOf(q);
        // The value is passed unconverted with both unit names, the offset and the factor; Metric
        // selects which form is shown.
        sl.addFmt(Key, Value, Metric, u.InchPound, u.Metric, u.Ofs, u.Mult, Decimals, 15);
    }
    void Lines(const TStringList& Lines) override { sl.AddStrings(Lines); }

private:
    TOrvrfgVarList& sl;
};

// Every value row is an input-value row: a name cell and a value cell.
class THtmlSink final : public TReportSink
{
public:
    THtmlSink(TOrvPmeHtmlReport& cHtml, bool cMetric) : TReportSink(cMetric), h(cHtml) {}
    bool IsHtml() const override { return true; }
    void Heading(int, int Level, const QString& Text) override { h.DispTitle(Text, Level); }
    void Text(const QString& Key, const QString& Value) override { h.DispDualLine(Key, Value, true); }
    void Integer(const QString& Key, int Value) override { Text(Key, QString::number(Value)); }
    void Boolean(const QString& Key, bool Value) override
    {
        // The texts are indexed by 0 for false and 1 for true.
        Text(Key, CaptionOf(BooleanTexts, Value ? 1 : 0));
    }
    void Number(const QString& Key, double Value, int Decimals) override
    {
        Text(Key, FormatNum({.Decimals = Decimals}, true, Value));
    }
    void Quantity(const QString& Key, double Value, TQuantity q, int Decimals) override
    {
        const TUnit u = UnitOf(q);
        Text(Key,
             FormatValueWithUnit(Metric, u.InchPound, u.Metric, 15, Decimals, false, u.Mult, u.Ofs, Value));
    }
    void Lines(const TStringList& Lines) override
    {
        // Each key=value line is split into its name and value to fill the two cells of a row.
        for (int i = 0; i < Lines.Count(); ++i)
            Text(Lines.Names(i), Lines.ValueFromIndex(i));
    }

private:
    TOrvPmeHtmlReport& h;
};

// Writes the project kind, refrigerants and operating periods for both reports, and the costs for
// HTML. Period names and hours come from the same object that WriteZone() consults for its own
// rows.
void WriteProjectItem(TReportSink& out, const TOrvrfgProject& project, const TOrvrfgProjectItem& item)
{
    out.Text(ProjectCaption(2), CaptionOf(RfgProjectKindCaptions, static_cast<int>(item.TypeOfProj())));
    // A new installation has no refrigerant before the project.
    for (int i = item.TypeOfProj() == TOrvProjectType::ptExistingBuilding ? 0 : 1; i < 2; ++i) {
        // HTML uses caption 67 for the family before and 68 for the one after. The text report
        // gives both the same caption 8, so there the order of the rows tells them apart.
        const int familyKey = out.IsHtml() ? 67 + i : 8;
        out.Text(ProjectCaption(familyKey),
                 CaptionOf(RfgRefrigerantFamilyCaptions, static_cast<int>(item.GetRefrigerant(i))));
        out.Text(ProjectCaption(14), TOrvrfgProject::GetIDrefrigerant(item.GetIDrefrigerant(i)));
    }
    const TOrvrfgRequisOperation& periods = item.RequisOperation();
    out.Heading(4, 3, ProjectCaption(21));
    out.Integer(ProjectCaption(22), periods.NbPeriods());
    for (int j = 0; j < TOrvrfgRequisOperation::PeriodCount; ++j) {
        // Inactive periods get no row, so the rows can skip an index: with periods 0 and 2 active,
        // two rows follow under their own names.
        if (periods.GetPeriodActive(j))
            out.Number(periods.GetPeriodName(j) + u' ' + ProjectCaption(26), periods.GetHrsSemPer(j), 0);
    }
    // Costs appear in HTML alone, for a version-3 project where IsKR() is false.
    if (out.IsHtml() && project.IsV3() && !project.IsKR()) {
        out.Heading(3, 3, PmeLibString(40));
        // The costs are integers but go through Number, so that they get the number formatting of
        // FormatNum instead of the plain digits Integer writes.
        out.Number(ProjectCaption(63), item.CostsEquipments(), 0);
        out.Number(ProjectCaption(64), item.CostsInstallation(), 0);
        out.Number(ProjectCaption(65), item.CostsEngineering(), 0);
        out.Number(ProjectCaption(66), item.CostsOthers(), 0);
    }
}

QString Caption(TOrvrfgComponentType TypeOf, int n)
{
    return RfgCaptionLine(TypeOf, n);
}

QString CondenserCaption(int n)
{
    return Caption(TOrvrfgComponentType::rctCondenseur, n);
}

void WriteModel(TReportSink& out, const TOrvrfgObject& object)
{
    out.Text(ProjectCaption(38), object.NoModele());
    out.Text(ProjectCaption(39), object.Manufacturier());
}

// Fan power (2 decimals in HTML) and, outside version 3, the motor efficiency.
void WriteFans(TReportSink& out, const TOrvrfgCondEvap& unit, int PowerCaption, bool V3)
{
    // The caption is a parameter because evaporators and condensers name their fan power
    // differently (8 and 18), while both share the efficiency caption 9.
    out.Quantity(CondenserCaption(PowerCaption), unit.VentilatorPower(), TQuantity::qPower,
                 out.IsHtml() ? 2 : 1);
    if (!V3)
        out.Number(CondenserCaption(9), unit.VentilatorEfficiency(), 1);
}

void WriteEvaporator(TReportSink& out, const TOrvrfgProject& project, const TOrvrfgEvaporateur& evaporator)
{
    WriteModel(out, evaporator);
    out.Integer(Caption(TOrvrfgComponentType::rctEvaporateur, 1), evaporator.NumberOf());
    // The row name is made of the condenser's fan caption and the evaporator's tag in lower case,
    // as the condenser captions serve both kinds of unit.
    out.Text(CondenserCaption(7) + u' ' + evaporator.TagName().toLower(),
             QString::number(evaporator.NbOfVentilators()));
    WriteFans(out, evaporator, 8, project.IsV3());
}

void WriteCondenser(TReportSink& out, const TOrvrfgProject& project, const TOrvrfgCondenseur& condenser)
{
    const bool v3 = project.IsV3();
    WriteModel(out, condenser);
    out.Integer(CondenserCaption(17), condenser.NumberOf());
    out.Text(ProjectCaption(3),
             CaptionOf(RfgCondenserTypeCaptions, static_cast<int>(condenser.CondenserType())));
    // A kW is worth about 3400 Btu/h, so metric needs a decimal where Btu/h does not: 120000 Btu/h
    // shows as 35.2 kW.
    out.Quantity(CondenserCaption(1), condenser.Capacity(), TQuantity::qHeatCapacity, out.Metric ? 1 : 0);
    WriteFans(out, condenser, 18, v3);
    // Pump rows make sense for an evaporative condenser alone; other types skip them instead of
    // showing zeros.
    if (condenser.IsEvaporative()) {
        out.Text(CondenserCaption(2), QString::number(condenser.NbOfPumps()));
        out.Quantity(CondenserCaption(3), condenser.PumpPower(), TQuantity::qPower, out.IsHtml() ? 2 : 1);
        if (!v3)
            out.Number(CondenserCaption(4), condenser.PumpEfficiency(), 1);
    }
    if (out.IsHtml() && v3)
        out.Boolean(CondenserCaption(15), condenser.Recuperation());
}

QString ZoneCaption(int n)
{
    return Caption(TOrvrfgComponentType::rctZone, n);
}

// Writes a zone in one of two shapes. A warehouse shows traffic, areas, wall conduction and door
// infiltration; a process shows its weeks of operation instead. Temperature, periods and the
// remaining loads are common to both.
void WriteZone(TReportSink& out, const TOrvrfgProject& project, const TOrvrfgZone& zone)
{
    const int areaDecimals = out.IsHtml() ? 1 : 0;
    out.Text(ProjectCaption(3), CaptionOf(RfgZoneKindCaptions, static_cast<int>(zone.TypeOfZone())));
    if (zone.IsEntrepot()) {
        out.Boolean(ZoneCaption(4), zone.EntrepotIsAbbatoir());
        out.Number(ZoneCaption(2), zone.TauxAchalandage(), 0);
        out.Quantity(ZoneCaption(36), zone.SuperficiePlancher(), TQuantity::qArea, areaDecimals);
        out.Quantity(ZoneCaption(37), zone.SuperficieMurs(), TQuantity::qArea, areaDecimals);
    } else {
        out.Number(ZoneCaption(3), zone.NbSemFonctProcede(), 0);
    }
    // Named as a warehouse's or a process's temperature.
    out.Quantity(ZoneCaption(zone.IsEntrepot() ? 45 : 46), zone.Temperature(), TQuantity::qTemperature,
                 out.IsHtml() ? 1 : 0);
    out.Heading(4, 3, ZoneCaption(5));
    // The project item may be absent; the period rows are then still written, with an empty name
    // before the hours caption.
    const TOrvrfgProjectItem* item = project.Info();
    for (int j = 0; j < TOrvrfgZone::PeriodCount; ++j) {
        if (!zone.PeriodeOperation(j))
            continue;
        // Zone and project share the period index: the hours are the zone's own, the name comes
        // from the project. An index beyond the project's periods would give an empty name.
        const QString name = item ? item->RequisOperation().GetPeriodName(j) : QString();
        out.Number(name + u' ' + ProjectCaption(26), zone.HrsSemPeriode(j), 0);
    }
    out.Heading(4, 3, ZoneCaption(9));
    const TOrvrfgRequisRefrig& requisites = zone.RequisRefrig();
    // The loads are written with Number, so they stay in the unit they were computed in even when
    // the report is metric.
    const int loadDecimals = out.IsHtml() ? 2 : 0;
    // Conduction through walls and infiltration through doors belong to a building, so a process
    // leaves these two rows out.
    if (zone.IsEntrepot()) {
        out.Number(ZoneCaption(10), requisites.ConductionParois(), loadDecimals);
        out.Number(ZoneCaption(11), requisites.InfiltrationPortes(), loadDecimals);
    }
    out.Number(ZoneCaption(12), requisites.Conditionnement, loadDecimals);
    out.Number(ZoneCaption(15), requisites.ChargeInterne, loadDecimals);
    out.Number(ZoneCaption(17), requisites.FacteurSecurite, loadDecimals);
}

QString KompCaption(int n)
{
    return Caption(TOrvrfgComponentType::rctCompresseur, n);
}

// Shaft power, efficiency (outside version 3) and capacity of one unit.
void WriteKompPower(TReportSink& out, const TOrvrfgCustomCompresseur& unit, bool V3)
{
    out.Quantity(KompCaption(10), unit.PuissanceBHP(), TQuantity::qPower, out.IsHtml() ? 2 : 1);
    if (!V3)
        out.Number(KompCaption(11), unit.Efficiency(), 1);
    out.Number(KompCaption(12), unit.CapacityTR(), 1);
}

void WriteCompressor(TReportSink& out, const TOrvrfgProject& project, const TOrvrfgCompresseur& compressor)
{
    const bool v3 = project.IsV3();
    const int temperatureDecimals = out.IsHtml() ? 1 : 0;
    WriteModel(out, compressor);
    out.Integer(KompCaption(30), compressor.NumberOf());
    // Any state above 0 counts as new here; the report does not separate state 1 from state 2.
    out.Text(KompCaption(2), KompCaption(compressor.IsNew() > 0 ? 58 : 57));
    out.Text(KompCaption(31),
             CaptionOf(RfgCompressorTypeCaptions, static_cast<int>(compressor.CompressorType())));
    out.Text(KompCaption(3),
             CaptionOf(RfgCompressorOperationCaptions, static_cast<int>(compressor.TypeFonct())));
    // The oil cooling concerns screw compressors, the same condition under which the reference
    // lists it in its requirements.
    if (compressor.IsTypeVis())
        out.Text(KompCaption(7),
                 CaptionOf(RfgCompressorCoolingCaptions, static_cast<int>(compressor.TypeRefroi())));
    out.Quantity(KompCaption(8), compressor.TempSatSuccion(), TQuantity::qTemperature, temperatureDecimals);
    // Unlike the temperatures around it, the difference keeps a decimal in metric text too: 5 °F
    // is 2.8 °C, and rounding to 3 would be a large error on so small a value.
    out.Quantity(KompCaption(4), compressor.DeltaTssT(), TQuantity::qTemperatureDifference,
                 out.IsHtml() || out.Metric ? 1 : 0);
    out.Quantity(KompCaption(9), compressor.TempCondensation(), TQuantity::qTemperature, temperatureDecimals);
    WriteKompPower(out, compressor, v3);

    // The reference: always in the text report; in HTML only where it counts.
    const TOrvrfgReferenceKomp& reference = compressor.Reference();
    if (out.IsHtml()) {
        // This leaves the whole function, so a row meant for every compressor has to be written
        // above this point.
        if (v3 && !compressor.NeedExistingCompressor())
            return;
        out.Heading(3, 3, KompCaption(compressor.NeedExistingCompressor() ? 56 : 54));
    } else {
        out.Heading(3, 2, KompCaption(42));
    }
    if (!out.IsHtml() || !v3) {
        out.Text(ProjectCaption(13), reference.Desc());
        WriteModel(out, compressor);
    }
    WriteKompPower(out, reference, v3);
}

// Per zone served, the enabled periods with their load profile.
void WriteAttributions(TReportSink& out, const TOrvrfgCompresseur& compressor)
{
    // Written before the zones are looked at, so the title appears even when the compressor serves
    // none. In the same way a zone's heading stays when all its periods are disabled.
    out.Heading(3, 2, KompCaption(27));
    const TOrvrfgAttribKompsList& attributions = compressor.Attribution();
    for (const TOrvrfgAttribKomps* zone : attributions) {
        out.Heading(4, 3, zone->Zone()->LongName());
        for (const TOrvrfgAttribKomp* period : *zone) {
            if (!period->Enabled())
                continue;
            out.Heading(5, 5,
                        ZoneCaption(0) + (out.IsHtml() ? QStringLiteral(" : ") : QStringLiteral(": ")) +
                            period->Info());
            // The profile arrives as key=value lines: the text report takes them unchanged, HTML
            // turns them into rows.
            out.Lines(period->GetProfils());
        }
    }
}

// The partners of the object's primary links (other equipment only).
void WriteLinks(TReportSink& out, const TOrvrfgObject& object)
{
    // The two passes are the two sides an object can be linked on. A side without primary links is
    // skipped before its list is fetched, and gets no heading.
    for (int i = 0; i < 2; ++i) {
        if (!object.HasPrimaryLinks(i))
            continue;
        const TOrvrfgObjects& partners = *object.LinkObjects().GetItem(i);
        out.Heading(3, 2, ProjectCaption(16) + u' ' + RfgPluralCaption(partners.TypeOf()));
        // Partners are numbered from 1 for the reader, while the list counts from 0.
        for (int n = 0; n < partners.Count(); ++n)
            out.Text(ProjectCaption(4) + u' ' + RfgNumberWord() + QString::number(n + 1),
                     partners.GetItem(n)->Name());
    }
}

void WriteMeasures(TReportSink& out, TOrvrfgVarList* text, const TOrvrfgObject& object)
{
    const TOrvrfgMesuresView& measures = object.Mesures();
    // A first pass looks for one active measure and stops there, so that an object with none gets
    // no measures title. The second pass below writes the active ones.
    bool any = false;
    for (int i = 0; i < measures.Count() && !any; ++i)
        any = measures.GetItem(i)->IsActive();
    if (!any)
        return;
    out.Heading(3, 2, measures.TagName());
    for (int i = 0; i < measures.Count(); ++i) {
        TOrvrfgMesure& measure = *measures.GetItem(i);
        if (!measure.IsActive())
            continue;
        out.Heading(5, 4, measure.LongNameTypeMes());
        // The pointer selects the path: the text report lets the inputs write themselves into its
        // list, while HTML, which passes null, collects them in a temporary list and sends them on
        // as rows. It must be the same list the text sink writes to, or the inputs would end up
        // apart from their headings.
        if (text) {
            measure.InputVar().Vlist(*text);
        } else {
            TOrvvarList inputs(false, false);
            measure.InputVar().Varlist(inputs, 0);
            out.Lines(inputs);
        }
    }
}

// The block of one active object, after its heading.
void WriteObject(TReportSink& out, TOrvrfgVarList* text, const TOrvrfgProject& project,
                 const TOrvrfgObject& object)
{
    const auto* item = dynamic_cast<const TOrvrfgProjectItem*>(&object);
    out.Heading(3, 2, ProjectCaption(30));
    // In HTML the project item's name is already the title above and its description the subtitle
    // of the report, so both rows are left out.
    if (!out.IsHtml() || !item) {
        out.Text(ProjectCaption(12), object.Name());
        out.Text(ProjectCaption(13), object.Desc());
    }
    if (item)
        WriteProjectItem(out, project, *item);
    else if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(&object))
        WriteZone(out, project, *zone);
    else if (const auto* evaporator = dynamic_cast<const TOrvrfgEvaporateur*>(&object))
        WriteEvaporator(out, project, *evaporator);
    else if (const auto* condenser = dynamic_cast<const TOrvrfgCondenseur*>(&object))
        WriteCondenser(out, project, *condenser);
    // Cast apart from the chain above because the compressor is needed twice: its attributions
    // come after the links, not with its own data.
    const auto* compressor = dynamic_cast<const TOrvrfgCompresseur*>(&object);
    if (compressor)
        WriteCompressor(out, project, *compressor);
    WriteLinks(out, object);
    if (compressor)
        WriteAttributions(out, *compressor);
    WriteMeasures(out, text, object);
}

// Measures are reported under the object they apply to by WriteMeasures(), so both reports skip
// their lists to avoid showing them twice.
bool IsMeasureList(const TOrvrfgObjects& list)
{
    return list.TypeOf() == TOrvrfgComponentType::rctMesure;
}

}  // namespace

// Walks the component lists and writes coded lines: 0 for the project list, 1 for another list, 2
// for an object, and 3 to 5 for the headings inside its block. Inactive objects are left out.
void TOrvrfgProject::GetReport(TOrvrfgVarList& sl)
{
    TTextSink out(sl, UnitesSI());
    for (int l = 0; l < FComponents->Count(); ++l) {
        const TOrvrfgObjects& list = *FComponents->GetItem(l);
        if (IsMeasureList(list))
            continue;
        const bool items = list.TypeOf() == TOrvrfgComponentType::rctProjet;
        sl.addFmt(items ? 0 : 1, list.TagName());
        for (int i = 0; i < list.Count(); ++i) {
            const TOrvrfgObject& object = *list.GetItem(i);
            if (!object.IsActive())
                continue;
            // The project item gets no object line: its block follows the list's line directly.
            if (!items)
                sl.addFmt(2, object.LongName());
            WriteObject(out, &sl, *this, object);
        }
    }
}

// Starts from the lines of the base class and appends those of the HTML builder at the end. Tables
// are opened and closed by hand here, so each path through the loops must close the one it opened
// before starting another.
TStringList TOrvrfgProject::GetHtmlReport()
{
    TStringList result = TOrvPmeCustomProject::GetHtmlReport();
    TOrvPmeHtmlReport& h = Html();
    THtmlSink out(h, UnitesSI());
    // Shared so that all tables of the report have the same layout.
    const auto standardTable = [&h] { h.InitTable(1, true, false, false, 288, 0, 256, 1, 1); };

    standardTable();
    if (!Description().isEmpty())
        h.DispSubTitle(Description());
    h.EndTable();
    h.DispSpace();
    h.addTitle(QString());

    for (int l = 0; l < FComponents->Count(); ++l) {
        const TOrvrfgObjects& list = *FComponents->GetItem(l);
        if (IsMeasureList(list))
            continue;
        const bool items = list.TypeOf() == TOrvrfgComponentType::rctProjet;
        standardTable();
        h.DispTitle(list.TagName(), 0);
        // The project item continues the table of its list's title; the
        // other lists close theirs.
        bool titleOpen = items;
        if (!items) {
            h.EndTable();
            h.DispSpace();
        }
        for (int i = 0; i < list.Count(); ++i) {
            const TOrvrfgObject& object = *list.GetItem(i);
            if (!object.IsActive())
                continue;
            if (!titleOpen)
                standardTable();
            // Cleared once the first active object has taken over the table, so that the check
            // after the loop does not close it a second time.
            titleOpen = false;
            h.DispTitle(items ? object.Name() : object.LongName(), 1);
            if (object.NbErrors() > 0) {
                h.DispErrors(object.NbErrors());
                // The cast is needed because ListErrors() is called on an object held as const;
                // the list is merely read here.
                const TStringList& errors = const_cast<TOrvrfgObject&>(object).ListErrors();
                for (int e = 0; e < errors.Count(); ++e)
                    h.DispTitle(QString::number(e + 1) + QStringLiteral(" : ") + errors[e], 5);
            }
            // The null pointer tells WriteMeasures() that there is no text list, so measure inputs
            // go through the sink.
            WriteObject(out, nullptr, *this, object);
            h.EndTable();
            h.DispSpace();
        }
        // A title table with no item after it is closed all the same.
        if (titleOpen) {
            h.EndTable();
            h.DispSpace();
        }
    }
    // Appended after the loops, since the builder gathers the tables as they are written.
    result.AddStrings(h.GetLines());
    return result;
}
