/*
 * Describes the zone editor as a table of fields, each with the functions that read and write one
 * value of a TOrvrfgZone. The accessors get the object at every call, so the table holds no zone
 * of its own and can be built without an editor. Some fields look further: the period boxes read
 * the project's schedule, and the measure fields read the inputs of one measure kind. A field's
 * Part decides how it is written: WritePart handles the properties one control at a time and
 * leaves the other parts to the base class.
 */
#include "ui/modules/refrigeration/rfg_zone_editor.h"

#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_zone.h"

namespace
{

using enum TOrvRfgFieldKind;
using Kind = TOrvrfgTypeMesure;

// The cast is unchecked, so the object must be a zone. Nearly every accessor in the table goes
// through here and relies on that.
TOrvrfgZone& Zone(TOrvrfgObject& Object)
{
    return static_cast<TOrvrfgZone&>(Object);
}

bool Enclosure(TOrvrfgObject& Object)
{
    return Zone(Object).IsEntrepot();
}

// Null when the zone has no project or the project has no info item, so callers test it. The
// result points into the project item and is not owned by the caller.
const TOrvrfgRequisOperation* Schedule(TOrvrfgObject& Object)
{
    const TOrvrfgProjectItem* info = Object.Project() ? Object.Project()->Info() : nullptr;
    return info ? &info->RequisOperation() : nullptr;
}

TOrvRfgField ZoneNumber(const char* Control, const char* Caption, const char* Unit, double Max,
                        double (TOrvrfgZone::*Get)() const, void (TOrvrfgZone::*Set)(double))
{
    TOrvRfgField field = RfgNumberField(
        Control, Caption, fkNumber, Unit, 0, 0, Max, [Get](TOrvrfgObject& o) { return (Zone(o).*Get)(); },
        [Set](TOrvrfgObject& o, double v) { (Zone(o).*Set)(v); });
    return field;
}

// Get and Set both work on the requirements object inside the zone, so a write changes the zone
// directly. The field belongs to the requirements part for writing but is displayed in the
// properties group, which is why ShownIn is set apart from the part.
TOrvRfgField Requirement(const char* Control, const char* Caption,
                         std::function<double(TOrvrfgRequisRefrig&)> Get,
                         std::function<void(TOrvrfgRequisRefrig&, double)> Set)
{
    TOrvRfgField field = RfgNumberField(
        Control, Caption, fkNumber, "TR", 2, 0, 9999.99,
        [Get](TOrvrfgObject& o) { return Get(Zone(o).RequisRefrig()); },
        [Set](TOrvrfgObject& o, double v) { Set(Zone(o).RequisRefrig(), v); }, RfgZoneRequirementsPart);
    field.ShownIn = RfgGroupProperties;
    return field;
}

}  // namespace

QVector<TOrvRfgField> TOrvRfgZoneLogic::FieldTable()
{
    // Fields are appended in the order built here; the later blocks only prepare a field before
    // adding it.
    QVector<TOrvRfgField> fields;
    TOrvRfgField type;
    type.Control = QStringLiteral("cboType");
    type.Caption = QStringLiteral("Type");
    type.Kind = fkChoice;
    // Each item carries the enum value as its id, which lets Set cast the chosen id back to a zone
    // type.
    for (TOrvrfgTypeZone kind : {TOrvrfgTypeZone::rtzProcede, TOrvrfgTypeZone::rtzEntrepot})
        type.Items.append({static_cast<int>(kind), ::CaptionOf(RfgZoneKindCaptions, static_cast<int>(kind))});
    type.Get = [](TOrvrfgObject& o) { return QVariant(static_cast<int>(Zone(o).TypeOfZone())); };
    type.Set = [](TOrvrfgObject& o, const QVariant& v) {
        const int id = v.toInt();
        // An id outside the enum's two offered ends, such as -1, leaves the type as it is instead
        // of being cast to a value the enum does not have.
        if (id >= 0 && id <= static_cast<int>(TOrvrfgTypeZone::rtzEntrepot))
            Zone(o).SetTypeOfZone(static_cast<TOrvrfgTypeZone>(id));
    };
    fields << type;
    fields << RfgTextField("edNom", "Nom", &TOrvrfgObject::Name,
                           [](TOrvrfgObject& o, const QString& v) { o.SetName(v); })
           << RfgTextField("edDescription", "Description", &TOrvrfgObject::Desc,
                           [](TOrvrfgObject& o, const QString& v) { o.SetDesc(v); });

    // What only a refrigerated enclosure has.
    TOrvRfgField slaughterhouse;
    slaughterhouse.Control = QStringLiteral("chkAbattoir");
    slaughterhouse.Caption = QStringLiteral("Abattoir");
    slaughterhouse.Kind = fkCheck;
    slaughterhouse.Get = [](TOrvrfgObject& o) { return QVariant(Zone(o).EntrepotIsAbbatoir()); };
    slaughterhouse.Set = [](TOrvrfgObject& o, const QVariant& v) {
        Zone(o).SetEntrepotIsAbbatoir(v.toBool());
    };
    // Gathered in a list of their own so that one loop can give all four the same Used test: they
    // apply to an enclosure and not to a process.
    QVector<TOrvRfgField> enclosure{
        slaughterhouse,
        ZoneNumber("edSuperficiePlancher", "Superficie du plancher", "pi²", 999999,
                   &TOrvrfgZone::SuperficiePlancher, &TOrvrfgZone::SetSuperficiePlancher),
        ZoneNumber("edSuperficieMurs", "Superficie des murs", "pi²", 99999, &TOrvrfgZone::SuperficieMurs,
                   &TOrvrfgZone::SetSuperficieMurs),
        ZoneNumber("edTauxAchalandage", "Taux de sollicitation", "%", 100, &TOrvrfgZone::TauxAchalandage,
                   &TOrvrfgZone::SetTauxAchalandage)};
    for (TOrvRfgField& field : enclosure)
        field.Used = Enclosure;
    fields << enclosure;

    TOrvRfgField temperature = ZoneNumber("edTemperature", "Température", "°F", 55, &TOrvrfgZone::Temperature,
                                          &TOrvrfgZone::SetTemperature);
    // ZoneNumber sets the lower bound to 0, which would shut out freezing temperatures; the range
    // becomes -45 to 55.
    temperature.Min = -45;
    temperature.CaptionOf = [](TOrvrfgObject& o) { return Zone(o).FmtTemperature(); };
    fields << temperature;

    // An enclosure runs every week (365/7 read back); only a process
    // keeps its own count.
    TOrvRfgField weeks = ZoneNumber("edNbSemAnnuel", "Nombre de semaines de fonctionnement annuel - Procédé",
                                    "semaines", 52, &TOrvrfgZone::NbSemFonctProcede, nullptr);
    // Takes the place of the null setter passed above, which must not be called. The type is
    // tested here as well as in Used: an enclosure reads back 365/7, about 52.14 weeks, and
    // writing that back could overwrite the count kept for the process.
    weeks.Set = [](TOrvrfgObject& o, const QVariant& v) {
        if (Zone(o).TypeOfZone() == TOrvrfgTypeZone::rtzProcede)
            Zone(o).SetNbSemFonctProcede(v.toDouble());
    };
    weeks.Used = [](TOrvrfgObject& o) { return !Enclosure(o); };
    fields << weeks;

    for (int period = 0; period < TOrvrfgZone::PeriodCount; ++period) {
        TOrvRfgField box;
        // Control names count from 1 and the model's periods from 0: chkPeriode1 is period 0.
        box.Control = QStringLiteral("chkPeriode%1").arg(period + 1);
        // The fixed caption is the default name; CaptionOf below prefers the project's own label
        // and falls back to the same default when there is no schedule.
        box.Caption = TOrvrfgRequisOperation::GetDefaultPeriodName(period);
        box.Kind = fkCheck;
        box.Part = RfgZonePeriodsPart;
        box.ShownIn = RfgGroupProperties;
        // The period is captured by value because the lambdas outlive the loop.
        box.CaptionOf = [period](TOrvrfgObject& o) {
            const TOrvrfgRequisOperation* schedule = Schedule(o);
            return schedule ? schedule->GetPeriodLabel(period)
                            : TOrvrfgRequisOperation::GetDefaultPeriodName(period);
        };
        // A period of the project without hours cannot be chosen.
        box.Used = [period](TOrvrfgObject& o) {
            const TOrvrfgRequisOperation* schedule = Schedule(o);
            // Without a schedule no period can be chosen either. With one, a period of 0 hours a
            // week is unavailable and a period of 40 is available.
            return schedule && schedule->GetHrsSemPer(period) > 0;
        };
        box.Get = [period](TOrvrfgObject& o) { return QVariant(Zone(o).PeriodeOperation(period)); };
        box.Set = [period](TOrvrfgObject& o, const QVariant& v) {
            Zone(o).SetPeriodeOperation(period, v.toBool());
        };
        fields << box;
    }
    // Computed by the zone and never written, hence the null setter. It shares the part of the
    // period boxes but is shown with the properties.
    TOrvRfgField hours = RfgNumberField(
        "edPeriode_NbHeure_total", "Total", fkComputed, "h/sem", 0, 0, 0,
        [](TOrvrfgObject& o) { return Zone(o).HeuresSemaine(); }, nullptr, RfgZonePeriodsPart);
    hours.ShownIn = RfgGroupProperties;
    fields << hours;

    TOrvRfgField conduction = Requirement(
        "edRequisConduction", "Conduction par les parois",
        [](TOrvrfgRequisRefrig& r) { return r.ConductionParois(); },
        [](TOrvrfgRequisRefrig& r, double v) { r.SetConductionParois(v); });
    TOrvRfgField infiltration = Requirement(
        "edRequisInfiltration", "Infiltration par les portes",
        [](TOrvrfgRequisRefrig& r) { return r.InfiltrationPortes(); },
        [](TOrvrfgRequisRefrig& r, double v) { r.SetInfiltrationPortes(v); });
    // A process keeps its wall and door loads, unused, for a switch back.
    conduction.Used = infiltration.Used = Enclosure;
    // The three requirements built in place have no Used test, so they apply to both zone types.
    // They are plain data members of the requirements object, so their lambdas assign them
    // directly where the two loads above go through setters.
    fields << conduction << infiltration
           << Requirement(
                  "edRequisConditionnement", "Conditionnement des produits",
                  [](TOrvrfgRequisRefrig& r) { return r.Conditionnement; },
                  [](TOrvrfgRequisRefrig& r, double v) { r.Conditionnement = v; })
           << Requirement(
                  "edRequisChargeInterne", "Charges internes",
                  [](TOrvrfgRequisRefrig& r) { return r.ChargeInterne; },
                  [](TOrvrfgRequisRefrig& r, double v) { r.ChargeInterne = v; })
           << Requirement(
                  "edRequisFacteurSecurite", "Marge de sécurité",
                  [](TOrvrfgRequisRefrig& r) { return r.FacteurSecurite; },
                  [](TOrvrfgRequisRefrig& r, double v) { r.FacteurSecurite = v; });
    // The total comes from the model, not from adding up the displayed fields, so the rounding of
    // those to two decimals does not enter into it.
    TOrvRfgField total = RfgNumberField(
        "edTotalRequisRefri", "Total", fkComputed, "TR", 2, 0, 0,
        [](TOrvrfgObject& o) { return Zone(o).RequisRefrig().ChargeTotaleRefrigeration(); }, nullptr,
        RfgZoneRequirementsPart);
    total.ShownIn = RfgGroupProperties;
    fields << total;

    // The numbers in the control names match the captions in GroupCaption and are one above the
    // kinds listed in the header: "Mesure #21" goes with kind 20. Measures 21 and 22 both use the
    // Puissance member, but each in the inputs of its own kind.
    fields << RfgChosenField("chkMesure21Active", Kind::rmReducGainInt)
           << RfgMeasureNumberField("edMesure21ReducPuissance", "Réduction de la puissance d'éclairage",
                                    Kind::rmReducGainInt, fkNumber, "kW", 1, 0, 99.9,
                                    &TOrvrfgMesInputVar::Puissance)
           << RfgChosenField("chkMesure22Active", Kind::rmAutreImpakChargRefr)
           << RfgMeasureNumberField("edMesure22ReducPuissance", "Réduction de puissance  - autres charges",
                                    Kind::rmAutreImpakChargRefr, fkNumber, "kW", 1, 0, 99.9,
                                    &TOrvrfgMesInputVar::Puissance)
           << RfgChosenField("chkMesure23Active", Kind::rmEfvPompSec);
    TOrvRfgField pumpsText;
    pumpsText.Control = QStringLiteral("meMesure23Description");
    pumpsText.Caption = QStringLiteral("Description");
    pumpsText.Kind = fkMemo;
    // The part is the measure's own group, the same one used by the efficiency field below, so the
    // memo is treated with its measure and not as a zone property.
    pumpsText.Part = RfgMeasureGroup(Kind::rmEfvPompSec);
    pumpsText.Get = [](TOrvrfgObject& o) {
        // The inputs can be null. Reading then gives an empty text, and the setter below does
        // nothing.
        TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmEfvPompSec);
        return QVariant(inputs ? inputs->Desc : QString());
    };
    pumpsText.Set = [](TOrvrfgObject& o, const QVariant& v) {
        if (TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmEfvPompSec))
            inputs->Desc = v.toString();
    };
    fields << pumpsText
           << RfgMeasureNumberField("edMesure23NbPompe", "Nombre de pompes", Kind::rmEfvPompSec, fkInteger,
                                    "", 0, 0, 99, &TOrvrfgMesInputVar::NumberOf)
           << RfgMeasureNumberField("edMesure23Puissance", "Puissance par pompe", Kind::rmEfvPompSec,
                                    fkNumber, "HP", 1, 0, 199.9, &TOrvrfgMesInputVar::Puissance)
           << RfgNumberField(
                  "edMesure23RendementMot", "Rendement du moteur des pompes", fkComputed, "%", 1, 0, 0,
                  [](TOrvrfgObject& o) {
                      TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmEfvPompSec);
                      // The model gives a fraction and the field shows a percentage: 0.9 reads as
                      // 90. Without inputs it shows 0.
                      return inputs ? inputs->PolyEfficiency() * 100 : 0.0;
                  },
                  nullptr, RfgMeasureGroup(Kind::rmEfvPompSec))
           << RfgMeasureNumberField("edMesure23NbHeureAnnee", "Nombre d'heures de fonctionnement annuel",
                                    Kind::rmEfvPompSec, fkInteger, "heures", 0, 0, 8760,
                                    &TOrvrfgMesInputVar::NbHeures);
    // The last field's limit of 8760 hours is 365 days of 24 hours.
    return fields;
}

// FieldTable is static, so it can be called here before the base class is constructed. The measure
// kinds listed must cover those used in the table and in GroupCaption. The single link list ties
// the zone to evaporators.
TOrvRfgZoneLogic::TOrvRfgZoneLogic()
    : TOrvRfgEditorLogic(
          FieldTable(), {Kind::rmReducGainInt, Kind::rmAutreImpakChargRefr, Kind::rmEfvPompSec}, true,
          {{QStringLiteral("lstchkEvaporateur"), RfgGroupLinks, TOrvrfgComponentType::rctEvaporateur}})
{
}

// RfgMeasureGroup has to stay constexpr and give a different group for each kind, or these case
// labels no longer compile. Groups not named here get the base class's caption.
QString TOrvRfgZoneLogic::GroupCaption(int Group) const
{
    switch (Group) {
    case RfgGroupLinks:
        return QStringLiteral("Liens - Évaporateurs");
    case RfgMeasureGroup(Kind::rmReducGainInt):
        return QStringLiteral("Mesure #21 ");
    case RfgMeasureGroup(Kind::rmAutreImpakChargRefr):
        return QStringLiteral("Mesure #22 ");
    case RfgMeasureGroup(Kind::rmEfvPompSec):
        return QStringLiteral("Mesure #23");
    default:
        return TOrvRfgEditorLogic::GroupCaption(Group);
    }
}

void TOrvRfgZoneLogic::WritePart(int Part, const QString& Control)
{
    // A property is written alone: the others keep what the model holds.
    if (Part == RfgGroupProperties) {
        // Control names the field that changed; a name that is not in the table writes nothing.
        if (const TOrvRfgField* field = Field(Control))
            WriteField(*field);
        return;
    }
    // Period boxes, requirements and measures carry parts of their own, so they come here although
    // the first two are displayed among the properties. Ticking chkPeriode2, for instance, arrives
    // with part 11 and is handled by the base class.
    TOrvRfgEditorLogic::WritePart(Part, Control);
}
