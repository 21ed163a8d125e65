// Curve texts of the engine libraries: the input read by the DOE-2 and the
// EnergyPlus readers; what the DOE-2.2 writer makes of it, read back, is
// written again the same, and the drawing grid stays within its bounds.
#include "fuzz_support.h"

#include "simulation/model/curve_description.h"

namespace
{

TStringList Lines(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    return lines;
}

void CheckGrid(TOrvCurveDescription& curve)
{
    curve.Execute();
    if (curve.HaveData())
        return;
    FUZZ_PROMISE(curve.Xg().size() >= 2 && curve.Xg().size() <= TOrvCurveDescription::MaxGridPoints);
    FUZZ_PROMISE(curve.Yg().size() >= 2 && curve.Yg().size() <= TOrvCurveDescription::MaxGridPoints);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TOrvCurveDescription doe2(TOrvCalculationType::ctDOE2);
        doe2.Load(lines);
        CheckGrid(doe2);
        // Once written and read back, a curve writes the same text again
        // (what the first writing cannot hold, such as a name "..", is lost
        // by then).
        TOrvCurveDescription doe22(TOrvCalculationType::ctDOE22);
        doe22.Load(Lines(doe2.Save(TOrvCalculationType::ctDOE22)));
        const QString written = doe22.Save();
        TOrvCurveDescription again(TOrvCalculationType::ctDOE22);
        again.Load(Lines(written));
        FUZZ_PROMISE(again.Save() == written);

        TOrvCurveDescription eplus(TOrvCalculationType::ctEPlus);
        eplus.Load(lines);
        CheckGrid(eplus);
    });
    return 0;
}
