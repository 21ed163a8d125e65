/*
 * Writes a space's electrical loads to the model input file, lighting before outlets, with the
 * lighting's own keys following the common process keys.
 */
#include "simulation/model/electrical_load.h"
#include "simulation/model/global_input_files.h"

#include <array>

namespace
{

// The engine's lamp kinds, by lighting type.
constexpr std::array<const char*, 6> kLampKinds{"NONE",         "SUS-FLUOR",    "INCAND",
                                                "REC-FLUOR-NV", "REC-FLUOR-SV", "REC-FLUOR-RSV"};

QString LampKind(TOrvInteriorLightingType Type)
{
    // A negative value would become a huge index, so the single upper bound covers both ends;
    // anything outside gives "NONE", while 2 gives "INCAND".
    const auto index = static_cast<size_t>(Type);
    return QString::fromLatin1(index < kLampKinds.size() ? kLampKinds.at(index) : kLampKinds.front());
}

}  // namespace

void TOrvLightingSpec::Execute()
{
    TOrvProcessEquipment::Execute();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("FRAC") + Tag(), FPowerFraction);
    input.addText(QStringLiteral("TYPE") + Tag(), LampKind(FTypeOf));
}

void TOrvElectricalLoad::Execute()
{
    FLightingSpec.Execute();
    FOutletsSpec.Execute();
}
