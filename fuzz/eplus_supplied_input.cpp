// EnergyPlus input texts supplied whole: any text keeps every line, its
// second "Version" object commented out.
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_calculation_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOrvEplusCalculation calculation;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        const TStringList edited = CommentRepeatedVersion(&calculation, lines);
        // Lines are commented out, never dropped.
        FUZZ_PROMISE(edited.Count() >= lines.Count());
    });
    return 0;
}
