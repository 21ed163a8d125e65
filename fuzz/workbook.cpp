// Workbook files (.xlsx and .xls) as the workbook import opens them.
#include "fuzz_support.h"

#include "models/modules/base/workbook.h"

#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The readers take a file: libzip and libgsf open it by name.
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(fuzz::Bytes(data, size));
    file.flush();
    fuzz::Refusable([&] {
        const auto book = OpenWorkbook(file.fileName());
        for (int sheet = 0; sheet < book->SheetCount(); ++sheet)
            if (book->SheetIndex(book->SheetName(sheet)) < 0)
                fuzz::Broken("every sheet is found by its name", __FILE__, __LINE__);
    });
    return 0;
}
