/*
 * Writes the common keys of the cooling part, then its water loop, then the dehumidification,
 * whose keys are written even when it is disabled.
 */
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_cooling.h"
#include "simulation/model/hvac_engine_words.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

// By TOrvDehumificatorType; the DOE engines name no dehumidifier.
constexpr std::array<QStringView, 6> kEplusDehumidifier{
    u"None", u"CoolReheatHeatingCoil", u"CoolReheatDesuperheater", u"None", u"?", u"?"};
// The tables stand in the order Doe2, Eplus, Doe22; an empty one yields an empty word for any
// type.
constexpr TOrvEngineWords kDehumidifierWords{{}, kEplusDehumidifier, {}};

}  // namespace

QString TOrvHvacDehumidificationSystem::TypeOfDehumTag() const
{
    return WordOf(kDehumidifierWords, CalculationTypeOf(*FCoolingSystem->HvacSystem()),
                  static_cast<int>(FTypeOf));
}

void TOrvHvacDehumidificationSystem::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("MAX"), SetPoint());
    input.addText(Tag() + QStringLiteral("TYPE"), TypeOfDehumTag());
}

void TOrvHvacCustomCoolingSystem::Execute()
{
    TOrvHvacCustomSpec::Execute();
    // Without a building there is no loop, and both loop keys are left out instead of being
    // written empty.
    if (const TOrvCustomWaterLoop* loop = GetWaterLoop()) {
        TOrvInputFile& input = EngineInputFile();
        input.addText(Tag() + QStringLiteral("TAGLP"), loop->Tag());
        input.addText(Tag() + QStringLiteral("LOOP"), loop->Name());
    }
    FDehumidificationSystem.Execute();
}
