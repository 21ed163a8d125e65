/*
 * Builds the table of fields the condenser editor works from and hands it to the base logic at
 * construction. A field joins a control name, a caption and limits with small functions that read
 * and write whatever object they are given, so the table holds no condenser of its own. Condenser
 * values go through the object's own getters and setters, while measure values go through the
 * inputs RfgMeasureInputs finds for a measure kind. The order of the list counts: a measure's
 * check box stands before the values that depend on it.
 */
#include "ui/modules/refrigeration/rfg_condenser_editor.h"

#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_measure.h"

namespace
{

using enum TOrvRfgFieldKind;
using Kind = TOrvrfgTypeMesure;

// The cast is not checked at run time: the field functions below may only be given an object that
// really is a TOrvrfgCondenseur.
TOrvrfgCondenseur& Cond(TOrvrfgObject& Object)
{
    return static_cast<TOrvrfgCondenseur&>(Object);
}

bool Evaporative(TOrvrfgObject& Object)
{
    return Cond(Object).IsEvaporative();
}

// One button of the control mode; the first carries the set's caption.
TOrvRfgField ControlMode(const char* Control, const char* Caption, int Selection, const char* SetCaption = "")
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Section = QString::fromUtf8(SetCaption);
    field.Kind = fkRadio;
    field.Part = RfgMeasureGroup(Kind::rmEfvVentCond);
    // Selection is captured by value because the function outlives this call. A button reads as on
    // when the stored number equals its own: with 1 stored, "EFV" (0) gives false and "2 vitesses"
    // (1) gives true. Without inputs both give false.
    field.Get = [Selection](TOrvrfgObject& o) {
        TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmEfvVentCond);
        return QVariant(inputs && inputs->Selection == Selection);
    };
    // The value passed in is ignored and the button's own number is stored, so this is to be
    // called for the button that was picked; called for both, the later one would win.
    field.Set = [Selection](TOrvrfgObject& o, const QVariant&) {
        if (TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmEfvVentCond))
            inputs->Selection = Selection;
    };
    return field;
}

}  // namespace

QVector<TOrvRfgField> TOrvRfgCondenserLogic::FieldTable()
{
    QVector<TOrvRfgField> fields = RfgIdentityFields();

    TOrvRfgField type;
    type.Control = QStringLiteral("cboType");
    type.Caption = QStringLiteral("Type");
    type.Kind = fkChoice;
    // A water-cooled condenser is no longer offered; a stored one is shown
    // as it is and written back unchanged until another type is picked.
    type.Items = {
        {static_cast<int>(TOrvCondenserType::rctAirCooled), QStringLiteral("Refroidissement - air")},
        {static_cast<int>(TOrvCondenserType::rctEvaporative), QStringLiteral("Évaporatif")}};
    type.Get = [](TOrvrfgObject& o) { return QVariant(static_cast<int>(Cond(o).CondenserType())); };
    // The range starts at rctNone, wider than the two items offered, so that a stored type missing
    // from the list can be written back. A number outside it is dropped and the type stays as it
    // was.
    type.Set = [](TOrvrfgObject& o, const QVariant& v) {
        const int id = v.toInt();
        if (id >= static_cast<int>(TOrvCondenserType::rctNone) &&
            id <= static_cast<int>(TOrvCondenserType::rctEvaporative))
            Cond(o).SetCondenserType(static_cast<TOrvCondenserType>(id));
    };
    fields << type;

    // The last two numbers of an entry are its lowest and highest value. The helper's functions
    // work in double, so counts are converted both ways; int(v) cuts off a fraction, 3.9 becoming
    // 3.
    fields << RfgNumberField(
                  "edCapaciteNominale", "Capacité nominale par condenseur", fkNumber, "Btu/h", 0, 0, 9999999,
                  [](TOrvrfgObject& o) { return Cond(o).Capacity(); },
                  [](TOrvrfgObject& o, double v) { Cond(o).SetCapacity(v); })
           << RfgNumberField(
                  "edNbCondenseur", "Nombre de condenseurs", fkInteger, "", 0, 0, 99,
                  [](TOrvrfgObject& o) { return double(o.NumberOf()); },
                  [](TOrvrfgObject& o, double v) { o.SetNumberOf(int(v)); })
           << RfgNumberField(
                  "edVentPuissance", "Puissance totale des ventilateurs", fkNumber, "HP", 2, 0, 999.9,
                  [](TOrvrfgObject& o) { return Cond(o).VentilatorPower(); },
                  [](TOrvrfgObject& o, double v) { Cond(o).SetVentilatorPower(v); })
           << RfgNumberField(
                  "edVentRendementMoteur", "Rendement des moteurs des ventilateurs", fkComputed, "%", 1, 0, 0,
                  [](TOrvrfgObject& o) { return Cond(o).PolyVentEfficiency() * 100; }, nullptr);

    TOrvRfgField pumps = RfgNumberField(
        "edPompeNbParCondenseur", "Nombre de pompes par condenseur", fkInteger, "", 0, 0, 9,
        [](TOrvrfgObject& o) { return double(Cond(o).NbOfPumps()); },
        [](TOrvrfgObject& o, double v) { Cond(o).SetNbOfPumps(int(v)); });
    TOrvRfgField pumpPower = RfgNumberField(
        "edPompePuissance", "Puissance par pompe", fkNumber, "HP", 2, 0, 99.9,
        [](TOrvrfgObject& o) { return Cond(o).PumpPower(); },
        [](TOrvrfgObject& o, double v) { Cond(o).SetPumpPower(v); });
    // The model keeps the efficiency as a fraction and the field shows a percentage: 0.875 is
    // shown as 87.5. There is no setter, since the value is computed and not entered.
    TOrvRfgField pumpEfficiency = RfgNumberField(
        "edPompeRendementMoteur", "Rendement des moteurs des pompes", fkComputed, "%", 1, 0, 0,
        [](TOrvrfgObject& o) { return Cond(o).PolyPumpEfficiency() * 100; }, nullptr);
    // The pump values of an air-cooled condenser are kept but not used, so
    // they are not written over either.
    pumps.Used = pumpPower.Used = pumpEfficiency.Used = Evaporative;
    // Appended only after Used is set: the list takes copies, and a later change to these
    // variables would not reach it.
    fields << pumps << pumpPower << pumpEfficiency;

    TOrvRfgField recovery;
    recovery.Control = QStringLiteral("chkRecupChaleur");
    recovery.Caption = QStringLiteral("Récupération de chaleur");
    recovery.Kind = fkCheck;
    recovery.Get = [](TOrvrfgObject& o) { return QVariant(Cond(o).Recuperation()); };
    recovery.Set = [](TOrvrfgObject& o, const QVariant& v) { Cond(o).SetRecuperation(v.toBool()); };
    fields << recovery;

    // The selection first: checking applies the measure's defaults, which
    // the entered values then replace.
    fields << RfgChosenField("chkMesure8Active", Kind::rmDechFlott);
    TOrvRfgField sct =
        RfgMeasureNumberField("edMesure8TempCondSCT", "Température de condensation SCT minimale",
                              Kind::rmDechFlott, fkNumber, "°F", 0, 40, 90, &TOrvrfgMesInputVar::Temperature);
    // The lower limit is read from the measure's inputs at each call, so it can differ between
    // condensers. Without inputs it falls back to 40, the same as the fixed limit above.
    sct.MinOf = [](TOrvrfgObject& o) {
        TOrvrfgMesInputVar* inputs = RfgMeasureInputs(o, Kind::rmDechFlott);
        return inputs ? inputs->MinTemperature : 40.0;
    };
    fields << sct;

    // The numbers 0 and 1 given to the two buttons are what Selection stores, so changing them
    // would change the meaning of existing data. Only the first button passes the set's caption.
    fields << RfgChosenField("chkMesure13Active", Kind::rmEfvVentCond)
           << RfgMeasureNumberField(
                  "edMesure13PctPuissance", "Pourcentage de la puissance des ventilateurs régulés",
                  Kind::rmEfvVentCond, fkNumber, "%", 0, 0, 100, &TOrvrfgMesInputVar::Pourcentage)
           << ControlMode("rbMesure13CtrlEFV", "EFV", 0, "Mode de commande ")
           << ControlMode("rbMesure13Ctrl2Vit", "2 vitesses", 1);
    return fields;
}

// FieldTable has to be static, as it runs here before the base part of the object exists. The
// kinds listed are the two whose fields the table holds.
TOrvRfgCondenserLogic::TOrvRfgCondenserLogic()
    : TOrvRfgEditorLogic(FieldTable(), {Kind::rmDechFlott, Kind::rmEfvVentCond}, false)
{
}
