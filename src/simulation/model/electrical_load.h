#pragma once

#include "document/core/interior_lighting.h"
#include "document/core/simulation_enumerations.h"
#include "simulation/model/process_equipment.h"

// The lighting of a space: the process load with its power fraction, kind,
// regulation and the share of it under control, and the lamp replacements
// the project reads and fills.
class TOrvLightingSpec : public TOrvProcessEquipment
{
public:
    explicit TOrvLightingSpec(TOrvCustomBuildingSpace* Space);

    double PctControled() const { return FPctControled; }
    void SetPctControled(double Value) { FPctControled = Value; }
    double PowerFraction() const { return FPowerFraction; }
    void SetPowerFraction(double Value) { FPowerFraction = Value; }
    TOrvInteriorLightingRegulationType RegulationType() const { return FRegulationType; }
    void SetRegulationType(TOrvInteriorLightingRegulationType Value) { FRegulationType = Value; }
    TOrvInteriorLightingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvInteriorLightingType Value) { FTypeOf = Value; }
    bool GoRepartition() const { return FGoRepartition; }
    void SetGoRepartition(bool Value) { FGoRepartition = Value; }
    TOrvInteriorLighting& Repartition() { return FRepartition; }

    // The density after the replacements and controls, as the project
    // computes it (the density itself without replacements); the density as
    // read is kept as the original one.
    double ComputedDensity();
    // Hands the replacements to the project to start again.
    void ResetRemplacement(bool ResetRepartition);
    // The process keys, then the power fraction and the lamp kind.
    void Execute() override;

private:
    double FPctControled = 0;
    double FPowerFraction = 0;
    TOrvInteriorLightingRegulationType FRegulationType = TOrvInteriorLightingRegulationType::ilrNone;
    TOrvInteriorLightingType FTypeOf = TOrvInteriorLightingType::ilUnknown;
    bool FGoRepartition = true;
    TOrvInteriorLighting FRepartition{};
};

// The lighting and the outlets of a space.
class TOrvElectricalLoad : public TOrvObject
{
public:
    explicit TOrvElectricalLoad(TOrvCustomBuildingSpace* Space);

    TOrvLightingSpec& LightingSpec() { return FLightingSpec; }
    const TOrvLightingSpec& LightingSpec() const { return FLightingSpec; }
    TOrvProcessEquipment& OutletsSpec() { return FOutletsSpec; }
    const TOrvProcessEquipment& OutletsSpec() const { return FOutletsSpec; }
    // The lighting, then the outlets.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    TOrvLightingSpec FLightingSpec;
    TOrvProcessEquipment FOutletsSpec;
};

// The air a space exhausts (cfm) and the schedule it follows.
class TOrvExhaustSpec : public TOrvObject
{
public:
    double Flow() const { return FFlow; }
    void SetFlow(double Value) { FFlow = Value; }
    QString Schedule() const { return FSchedule; }
    void SetSchedule(const QString& Value) { FSchedule = Value; }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    double FFlow = 0;
    QString FSchedule;
};
