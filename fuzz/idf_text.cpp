// EnergyPlus input texts: any text is indexed within its lines, every
// object is read, changed and written back in place or refused with the
// framework's error, the text is saved, and its engine is recognised.
#include "expand_file_index.h"

#include "simulation/project/calculation_type_detection.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/sim_calculation.h"

#include <QTemporaryDir>

using TIdfFile = TIndexChecked<TOrvEplusExpandFile>;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TOrvCustomCalculation calculation;
    static QTemporaryDir folder;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    DetectCalculationType(lines);
    fuzz::Refusable([&] {
        TIdfFile file(&calculation, lines);
        file.CheckIndex();
        const int blocks = file.NbBlocks();
        for (int no = 0; no < blocks && no < 64; ++no) {
            file.GetBlock(no);
            file.GetInfoBlok();
            file.FindBlock(file.TitleBlok(), QString());
            fuzz::Refusable([&] {
                file.SetValue(0, QStringLiteral("1"));
                file.ModifBlock(no);
            });
            file.SetBlockTitle(no, QStringLiteral("N"));
        }
        file.SetFileName(folder.filePath(QStringLiteral("in.idf")));
        file.Save();
    });
    return 0;
}
