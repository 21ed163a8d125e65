// Expand files: blocks found, read, changed and written back within their
// lines.
#include "fuzz_support.h"

#include "framework/template/expand_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TOrvCustomExpandFile file;
        file.LoadStrings(lines);
        const int blocks = file.NbBlocks();
        // At most 16 blocks are edited, so a file of 40 has its first 16 changed.
        for (int no = 0; no < blocks && no < 16; ++no) {
            // Each block has its own guard: a refused edit leaves the remaining blocks and the
            // search below still to run. ModifBlock comes last, after the edits made on the block
            // that GetBlock read.
            fuzz::Refusable([&] {
                file.GetBlock(no);
                file.SetValue(0, QStringLiteral("1"));
                file.InsertValue(0, QStringLiteral("X"), QStringLiteral("2"));
                file.DeleteValue(0, 1);
                file.ModifBlock(no);
            });
        }
        fuzz::Refusable([&] { file.FindBlocks(QStringLiteral("A"), QString()); });
    });
    return 0;
}
