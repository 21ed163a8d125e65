// Variable files of the simulation: a library text, then look-ups with
// names from it, indexes and types from the input's bytes, over single and
// merged sections.
#include "fuzz_support.h"

#include "framework/template/input_file.h"
#include "simulation/model/sim_var_file.h"

#include <array>
#include <climits>

namespace
{

// The text is loaded as a library, and its own header lines supply the section names to open. Each
// of the first three sections is looked up alone, then all of them as one file. Every look-up
// compares the text it gets with the line it was taken from, while the numeric getters only have
// to return.
constexpr std::array<int, 8> Picks{0, 1, 2, 3, -1, 7, INT_MAX, INT_MIN};

// An alternative is a part of its value and holds no separator of the
// alternatives below the project type.
void CheckAlternative(const QString& value, const QString& alternative)
{
    // An empty alternative passes, since every string contains the empty one.
    FUZZ_PROMISE(value.contains(alternative));
    FUZZ_PROMISE(!alternative.contains(u'!') && !alternative.contains(u'\u00A6') && !alternative.contains(u'|'));
}

void LookUp(const TOrvvarFile& file, const std::uint8_t* data, std::size_t size)
{
    const TOrvvarList& lines = file.Variables();
    for (int i = 0; i < lines.Count() && i < 32; ++i) {
        const auto pick = [&](int k) { return Picks[data[(std::size_t(i) * 4 + k) % size] % Picks.size()]; };
        const int index = pick(0), project = pick(1), calculation = pick(2), rule = pick(3);
        const QString name = lines.Names(i);
        // Where a name occurs twice, the line found by name need not be line i, so look-ups by
        // name are checked against this one.
        const QString line = file.GetLine(name);
        CheckAlternative(line, file.GetVarS(name, index, project, calculation, rule));
        CheckAlternative(lines[i], TOrvvarFile::GetVar(lines[i], index, project, calculation, rule));
        file.GetVarF(name, index, project, calculation, rule);
        file.GetVarI(name, index, project, calculation, rule);
        std::array<int, 4> integers{};
        file.GetVarIA(name, integers, project, calculation, rule);
        std::array<QString, 4> texts;
        file.GetVarSA(name, texts, project, calculation, rule);
        for (const QString& text : texts)
            CheckAlternative(line, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // LookUp takes its byte positions modulo the size, which must therefore not be zero.
    if (size == 0)
        return 0;
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TOrvCustomInputFile library;
        library.loadLib(lines);
        QStringList sections;
        for (int i = 0; i < lines.Count() && sections.size() < 3; ++i) {
            const QString& line = lines[i];
            // For "[==ABC==]", 9 characters long, mid(3, 3) leaves ABC.
            if (line.startsWith(QLatin1String("[==")) && line.endsWith(QLatin1String("==]")))
                sections.append(line.mid(3, line.size() - 6));
        }
        for (const QString& section : sections)
            LookUp(TOrvvarFile(&library, section), data, size);
        LookUp(TOrvvarFile(&library, sections), data, size);
    });
    return 0;
}
