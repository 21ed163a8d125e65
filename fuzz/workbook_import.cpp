// Programme workbooks as the import runs them: the workbook's kind, the
// module projects made from its named ranges and their administrative
// values, then each project computed and its text read back into a project.
#include "fuzz_program.h"

#include "framework/base/format_settings.h"
#include "models/modules/base/excel_translator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InstallProgram();
    const QString path = fuzz::WriteFile(QStringLiteral("classeur.xlsx"), fuzz::Bytes(data, size));
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    fuzz::Refusable([&] {
        TOrvPmeMainProject main;
        TOrvPmeExcelTranslator& translator = main.ExcelTranslator();
        if (!translator.ImportWithAdmin(path))
            return;
        FUZZ_PROMISE(translator.slAdmin().size() <= TOrvPmeExcelTranslator::AdminCount);
        main.Execute();
        const int made = main.Projects().Count();
        for (int i = 0; i < made; ++i)
            FUZZ_PROMISE(main.AddProject(main.Projects().GetItem(i)->GetValues()) != nullptr);
    });
    return 0;
}
