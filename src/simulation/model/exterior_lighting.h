#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/model/orv_object.h"

class TOrvCustomBuilding;
class TOrvPlantAssignment;
class TStringList;

// The exterior lighting of a plant assignment: its nominal power, lamp
// kind, regulation and the share of its lamps replaced. Its keys start with
// "EX_"; it is in use with a nominal power.
class TOrvExteriorLighting : public TOrvObject
{
public:
    TOrvExteriorLighting(TOrvPlantAssignment* PlantAssign, TOrvCustomBuilding* Building);

    TOrvPlantAssignment* PlantAssign() const { return FPlantAssign; }
    double NominalPower() const { return FNominalPower; }
    void SetNominalPower(double Value) { FNominalPower = Value; }
    bool CentralizedControl() const { return FCentralizedControl; }
    void SetCentralizedControl(bool Value) { FCentralizedControl = Value; }
    TOrvExteriorLightingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvExteriorLightingType Value) { FTypeOf = Value; }
    double RegulationPourcentage() const { return FRegulationPourcentage; }
    void SetRegulationPourcentage(double Value) { FRegulationPourcentage = Value; }
    double ReplacementPourcentage() const { return FReplacementPourcentage; }
    void SetReplacementPourcentage(double Value) { FReplacementPourcentage = Value; }

    bool GetEnabled() const override { return FNominalPower > 0; }
    // The library schedule of its operation: "SY-02-EX" under centralized
    // control, else "SY-01-EX".
    QString OperationSchedule() const;
    // The power after the replacement of Other's lamps by these, as the
    // project computes it; 0 without an exterior lighting to compare with.
    double ComputedPower(const TOrvExteriorLighting* Other) const;

    // The model builder's power, regulation, replacement, lamp kind and
    // control.
    void LoadList(const TStringList& List);
    void Execute() override;
    // Listed against the other building's exterior lighting (none when
    // alone).
    void Vlist(TOrvvarList& sl, const TOrvExteriorLighting* Other);
    using TOrvObject::Vlist;

private:
    TOrvPlantAssignment* FPlantAssign;
    TOrvCustomBuilding* FBuilding;
    double FNominalPower = 0;
    bool FCentralizedControl = false;
    TOrvExteriorLightingType FTypeOf = TOrvExteriorLightingType::elUndefined;
    double FRegulationPourcentage = 0;
    double FReplacementPourcentage = 0;
};
