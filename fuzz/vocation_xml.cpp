// Template documents ("Vocation.xml") as the program reads them at start:
// read (plain or deciphered), bound to the document classes, their named
// value lists and engine settings loaded; then a new project made from the
// template as the new-document command makes it.
#include "fuzz_program.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InstallProgram();
    fuzz::WriteFile(QStringLiteral("Vocation.xml"), fuzz::Bytes(data, size));
    SetNuvApplication(std::make_unique<TOrvNuvApplication>(
        TOrvNuvEnvironment{fuzz::ProgramFolder(), {}, QStringLiteral("orvipr.INI")}));
    TOrvNuvApplication& app = *NuvApplication();
    fuzz::Refusable([&] {
        if (!app.Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {}))
            return;
        FUZZ_PROMISE(app.TemplateRoot() != nullptr);
        if (app.CreateProject(888, TOrvProjectKind::pkExistingBuilding))
            FUZZ_PROMISE(app.Project()->XMLRoot() != nullptr);
    });
    SetNuvApplication(nullptr);
    return 0;
}
