// An HVAC system's checks before and after a run. Every message names the
// system and its record; the building's lists decide whether the run goes on.
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"

#include "framework/base/number_format.h"

namespace
{

// Codes that start with 1000 go to the building's error list and make the system invalid; those
// that start with 2000 go to its warning list and never do.
constexpr int IndirectWithoutSpacesError = 100048;
constexpr int UnusedSystemWarning = 200006;
constexpr int FuelMixError = 100061;
constexpr int NoFlowError = 100007;
constexpr int UnderFlowError = 100077;
constexpr int NoHeatingCapacityError = 100106;
constexpr int NoCoolingCapacityError = 100107;
constexpr int CoolingLimitWarning = 200021;
constexpr int SupplyPressureWarning = 200079;
constexpr int ReturnPressureWarning = 200080;

// Sized by the engine or given a capacity.
bool HasCapacity(const TOrvHvacCustomSpec& Spec)
{
    // Automatic sizing passes whatever the capacity says; without it a capacity of 0 fails.
    return Spec.AutoSize() || Spec.CoilCapacity() > 0;
}

}  // namespace

// Params is taken by value, so the two prepends change only this copy. The second prepend lands in
// front of the first: a caller's {Value, MinValue} goes out as {system name, XMLID, Value,
// MinValue}.
void TOrvHvacCustomSystem::AddMessage(TOrvMsgValidationList& To, int Code, QStringList Params) const
{
    Params.prepend(OrvMessageKey::XMLID + FXMLID);
    Params.prepend(OrvMessageKey::HvacSystemName + FName);
    To.AddError(Code, Params, FXMLID);
}

// Answers in three ways and, as a side effect, adds its findings to the building's lists. A caller
// that wants only the answer has to wrap the call, as Vlist does with AnswerLeavingNoMessage.
TOrvHvacValidity TOrvHvacCustomSystem::GetIsValid()
{
    SetKindFlags();
    TOrvErrorList& errors = FBuilding->Errors();
    TOrvWarningList& warnings = FBuilding->Warnings();
    // Has to stand before the plain test for no spaces, which an indirect supplier without spaces
    // would also meet: it would then get a warning and Delete instead of an error.
    if (IsIndirectSupplier() && HasNoBuildingSpaces()) {
        AddMessage(errors, IndirectWithoutSpacesError);
        return TOrvHvacValidity::Invalid;
    }
    // This return and the one above skip all later checks, so a system without spaces gets a
    // single message.
    if (HasNoBuildingSpaces()) {
        AddMessage(warnings, UnusedSystemWarning);
        return TOrvHvacValidity::Delete;
    }
    // From here on a failure only clears this flag and the checks go on, so one call can report
    // several errors.
    bool valid = true;

    // The preheat, the supply heating and the humidifier burn one fuel.
    TOrvHeatingSource fuel = TOrvHeatingSource::hsNone;
    // The first fuel met becomes the reference and sources that burn no fuel are passed over. With
    // no fuel, fuel A, fuel B the third one differs from A; the loop then stops, so the mix is
    // reported once.
    for (const TOrvCustomSource* source :
         {&FHeatingSystem->PreHeat().Source(), &FHeatingSystem->Ventilation().Source(),
          &FHeatingSystem->Humidifier().Source()}) {
        if (!source->IsFuel())
            continue;
        if (fuel == TOrvHeatingSource::hsNone) {
            fuel = source->TypeOf();
        } else if (source->TypeOf() != fuel) {
            AddMessage(errors, FuelMixError);
            valid = false;
            break;
        }
    }

    // A system without any flow gets only the first message, not the one for too little flow as
    // well.
    if (HasNoFlow()) {
        AddMessage(errors, NoFlowError);
        valid = false;
    } else if (IsUnderFlow()) {
        AddMessage(errors, UnderFlowError);
        valid = false;
    }

    // Heating capacity is required of every system that passes this test, cooling capacity only
    // where there is cooling.
    if (IsTrueHVAC()) {
        if (!HasCapacity(*FHeatingSystem)) {
            AddMessage(errors, NoHeatingCapacityError);
            valid = false;
        }
        if (HasCooling() && !HasCapacity(*FCoolingSystem)) {
            AddMessage(errors, NoCoolingCapacityError);
            valid = false;
        }
    }

    // Only a warning, so valid stays as it is. Equal temperatures pass: a minimum of 13 against a
    // limit of 12 warns, 13 against 13 does not.
    if (FsysBuiltUp && HasCooling()) {
        const double minimum = MinCoolingLimitTemp();
        const double limit = FCoolingSystem->LimitTemp();
        if (minimum > limit)
            AddMessage(
                warnings, CoolingLimitWarning,
                {OrvMessageKey::Value + FloatToStr(limit), OrvMessageKey::MinValue + FloatToStr(minimum)});
    }

    // The cooling's mixing is looked at only once the heating's is sound.
    if (!FHeatingSystem->AirMixing().IsValid() || !FCoolingSystem->AirMixing().IsValid())
        valid = false;
    return valid ? TOrvHvacValidity::Valid : TOrvHvacValidity::Invalid;
}

bool TOrvHvacCustomSystem::CheckStaticPressures()
{
    TOrvWarningList& warnings = FBuilding->Warnings();
    // Supply and return fans share this test. A pressure equal to its maximum passes, and the
    // message carries both numbers.
    const auto check = [this, &warnings](int Code, double Pressure, double Maximum) {
        if (Pressure > Maximum)
            AddMessage(
                warnings, Code,
                {OrvMessageKey::Value + FloatToStr(Pressure), OrvMessageKey::MaxValue + FloatToStr(Maximum)});
    };
    check(SupplyPressureWarning, FVentilationSystem.GetCorrectedStaticPressure(),
          FVentilationSystem.MaxStaticPressure());
    const TOrvHvacVentilationReturnAirSystem& returnAir = FVentilationSystem.ReturnAirSystem();
    check(ReturnPressureWarning, returnAir.GetCorrectedStaticPressure(), returnAir.MaxStaticPressure());
    // Pressures over their maximum only warn, so the answer is true in either case.
    return true;
}
