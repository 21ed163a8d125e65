// DOE-2 input texts: any text is indexed within its lines, every command is
// read, changed and written back in place or refused with the framework's
// error, references are counted, the text is saved, and its engine is
// recognised.
#include "expand_file_index.h"

#include "simulation/project/calculation_type_detection.h"
#include "simulation/project/doe2_expand_file.h"
#include "simulation/project/sim_calculation.h"

#include <QTemporaryDir>

#include <array>

using TInputFile = TIndexChecked<TOrvDoe2ExpandFile>;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TOrvCustomCalculation calculation;
    static QTemporaryDir folder;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    DetectCalculationType(lines);
    fuzz::Refusable([&] {
        TInputFile file(&calculation, lines);
        file.CheckIndex();
        const int blocks = file.NbBlocks();
        std::array<int, 4> items{};
        for (int no = 0; no < blocks && no < 64; ++no) {
            file.GetBlock(no);
            FUZZ_PROMISE(file.FindReferences(file.GetValue(0), items) >= 0);
            fuzz::Refusable([&] {
                file.SetValue(0, QStringLiteral("1"));
                file.ModifBlock(no);
            });
            file.BlockLines(false);
        }
        file.SetFileName(folder.filePath(QStringLiteral("in.inp")));
        file.Save();
    });
    return 0;
}
