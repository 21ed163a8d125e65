/*
 * Supplies the evaporator's field table, measure kinds and stray message to the shared editor
 * logic, which does the reading, bounding and writing. The lambdas work on whatever object Begin
 * received, so it must be an evaporator.
 */
#include "ui/modules/refrigeration/rfg_evaporator_editor.h"

#include "models/modules/refrigeration/rfg_cond_evap.h"

namespace
{

using enum TOrvRfgFieldKind;
using Kind = TOrvrfgTypeMesure;

// The cast is not checked at run time; another component type here would be undefined behaviour.
TOrvrfgEvaporateur& Evap(TOrvrfgObject& Object)
{
    return static_cast<TOrvrfgEvaporateur&>(Object);
}

}  // namespace

// Runs while the base class is still being constructed, so it must not rely on any member of the
// editor.
QVector<TOrvRfgField> TOrvRfgEvaporatorLogic::FieldTable()
{
    QVector<TOrvRfgField> fields = RfgIdentityFields();
    fields << RfgNumberField(
                  "edNbEvap", "Nombre d'évaporateurs", fkInteger, "", 0, 1, 99,
                  [](TOrvrfgObject& o) { return double(o.NumberOf()); },
                  [](TOrvrfgObject& o, double v) { o.SetNumberOf(int(v)); })
           << RfgNumberField(
                  "edNbVentilParEvap", "Nombre de ventilateurs par évaporateur", fkInteger, "", 0, 1, 99,
                  [](TOrvrfgObject& o) { return double(Evap(o).NbOfVentilators()); },
                  [](TOrvrfgObject& o, double v) { Evap(o).SetNbOfVentilators(int(v)); })
           << RfgNumberField(
                  "edPuissanceVentil", "Puissance par ventilateur", fkNumber, "HP", 2, 0, 99.9,
                  [](TOrvrfgObject& o) { return Evap(o).VentilatorPower(); },
                  [](TOrvrfgObject& o, double v) { Evap(o).SetVentilatorPower(v); })
           << RfgNumberField(
                  "edRendementMoteur", "Rendement du moteur des ventilateurs", fkComputed, "%", 1, 0, 0,
                  [](TOrvrfgObject& o) { return Evap(o).PolyVentEfficiency() * 100; }, nullptr);
    // Each box lies in its own measure group, so ticking one does not rewrite the properties
    // above.
    fields << RfgChosenField("chkMesure10Active", Kind::rmVanExpElecSysDX)
           << RfgChosenField("chkMesure11Active", Kind::rmDegivSonde)
           << RfgChosenField("chkMesure14Active", Kind::rmCtrlEvapCharg);
    return fields;
}

// Without links, case code 3 opens no group.
TOrvRfgEvaporatorLogic::TOrvRfgEvaporatorLogic()
    : TOrvRfgEditorLogic(FieldTable(), {Kind::rmVanExpElecSysDX, Kind::rmDegivSonde, Kind::rmCtrlEvapCharg}, false)
{
}

QString TOrvRfgEvaporatorLogic::StrayText(const QString& Control) const
{
    return QStringLiteral("erreur : ") + Control;
}
