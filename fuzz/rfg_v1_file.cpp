// Refrigeration 1.x files as the import opens them: the document (plain or
// deciphered), the refrigeration text its programme record keeps, that text
// read into a refrigeration project, then the document's root bound as a
// project document's for its administrative values.
#include "fuzz_program.h"

#include "document/building/vocation.h"
#include "document/core/xml_document_io.h"
#include "ui/shell/rfg1x_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InstallProgram();
    const QString path = fuzz::WriteFile(QStringLiteral("projet.ipr"), fuzz::Bytes(data, size));
    fuzz::Refusable([&] {
        const std::unique_ptr<TXMLDocument> document = LoadXMLDocumentFromFile(path, DefaultProjectFileKey());
        const std::optional<QString> text = document ? Rfg1xTextOf(*document) : std::nullopt;
        if (!text)
            return;
        TOrvPmeMainProject main;
        auto* project = dynamic_cast<TOrvrfgProject*>(main.NewProject(TOrvPmeProjectType::pptRefrigeration));
        FUZZ_PROMISE(project != nullptr);
        TOrvRfg1xTextReader reader;
        reader.Fill(*project, *text);
        FUZZ_PROMISE(main.AddProject(project->GetValues()) != nullptr);
        // The administrative values are copied from the root as the document's own.
        document->DocumentElementAs<TXMLVocationContainer>(u"Root");
    });
    return 0;
}
