/*
 * Derives from the type of an energy source what the rest of the model asks of it: the power and
 * efficiency that count, the water loop and the compliance class. The stored power and efficiency
 * stay untouched when the type changes; the getters mask them, so they count again once the type
 * allows it. The building and the heating item are optional, and most answers that need them have
 * a fallback.
 */
#include "simulation/model/heating_source.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"
#include "simulation/model/rule_face.h"

TOrvCustomSource::TOrvCustomSource(const QString& Tag, TOrvCustomBuilding* Building)
    : TOrvObject(Tag), FBuilding(Building)
{
    // The owner's tag as it stands: the keys are the owner's.
    SetTag(Tag);
}

TOrvCustomSource::TOrvCustomSource(const QString& Tag, TOrvCustomHeating* Heating,
                                   TOrvCustomBuilding* Building)
    : TOrvCustomSource(Tag, Building)
{
    // Set only here, so a null FHeating marks the source of another owner; MnecbType relies on
    // that.
    FHeating = Heating;
}

double TOrvCustomSource::NominalPower() const
{
    // A stored 0.5 reads as 0 while the type is hsNone and as 0.5 again once a type is set.
    return GetEnabled() ? FNominalPower : 0;
}

bool TOrvCustomSource::IsFuel() const
{
    return FTypeOf == TOrvHeatingSource::hsNaturalGas || FTypeOf == TOrvHeatingSource::hsPropane ||
           FTypeOf == TOrvHeatingSource::hsMazoutOil;
}

bool TOrvCustomSource::IsHotWater() const
{
    return FTypeOf == TOrvHeatingSource::hsHotWater || FTypeOf == TOrvHeatingSource::hsHotLtWater;
}

// Only fuels are put to the project. A fuel without a building answers false, and a building must
// have its project by the time this is called.
bool TOrvCustomSource::MustHave100pcEfficiency() const
{
    if (!IsFuel())
        return true;
    return FBuilding && FBuilding->Project()->GetMustHave100pcEfficiency(FTypeOf);
}

double TOrvCustomSource::FuelEfficiency() const
{
    const TOrvHeatingType type = HeatingSourceToHeatingType(FTypeOf);
    // Must come before the next test: MustHave100pcEfficiency is true for everything that is not a
    // fuel, so a heat pump would otherwise get 1 instead of 0.
    if (type == TOrvHeatingType::htNone)
        return 0;
    if (type == TOrvHeatingType::htElectric || MustHave100pcEfficiency())
        return 1;
    // Natural gas stored at 0.8 gives 0.8 here, but 1 when the project rates it as 100 %
    // efficient.
    return FFuelEfficiency;
}

TOrvCustomWaterLoop* TOrvCustomSource::Loop() const
{
    if (!FBuilding)
        return nullptr;
    if (FTypeOf == TOrvHeatingSource::hsHotWater)
        return FBuilding->HotWaterLoop();
    if (FTypeOf == TOrvHeatingSource::hsHotLtWater)
        return FBuilding->HotLtWaterLoop();
    return nullptr;
}

QString TOrvCustomSource::LoopName() const
{
    const TOrvCustomWaterLoop* loop = Loop();
    return loop ? loop->Name() : QString();
}

TOrvMnecbHeatingSource TOrvCustomSource::MnecbType() const
{
    switch (FTypeOf) {
    case TOrvHeatingSource::hsElectricity:
        return TOrvMnecbHeatingSource::chsElectricity;
    case TOrvHeatingSource::hsNaturalGas:
        return TOrvMnecbHeatingSource::chsNaturalGas;
    case TOrvHeatingSource::hsPropane:
        return TOrvMnecbHeatingSource::chsPropane;
    case TOrvHeatingSource::hsMazoutOil:
        return TOrvMnecbHeatingSource::chsMazoutOil;
    case TOrvHeatingSource::hsHeatPump:
        return TOrvMnecbHeatingSource::chsHeatPump;
    case TOrvHeatingSource::hsHotWater: {
        // Only a heating item looks up the rule. If its boiler burns natural gas, the item's hot
        // water is classed as natural gas; the boiler itself has no heating item, so the nested
        // call goes no deeper.
        const IOrvRule* rule = FHeating && FBuilding ? FBuilding->Rule() : nullptr;
        const TOrvCustomSource* boiler = rule ? rule->GetBoilerSourceRules() : nullptr;
        // A boiler's source is no item's: its hot water is "other".
        return boiler && !boiler->FHeating ? boiler->MnecbType() : TOrvMnecbHeatingSource::chsOther;
    }
    default:
        return TOrvMnecbHeatingSource::chsOther;
    }
}

// The tag, the building and the heating item stay those of Dest, since they tell who owns it.
void TOrvCustomSource::AssignTo(TOrvCustomSource& Dest) const
{
    Dest.FTypeOf = FTypeOf;
    Dest.FNominalPower = FNominalPower;
    Dest.FFuelEfficiency = FFuelEfficiency;
}
