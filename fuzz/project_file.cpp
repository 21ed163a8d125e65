// Project files as the program opens them: read whole (plain, or deciphered
// with the edition's key), parsed, bound to the document classes, brought
// up to date and checked against the template's lists; then the module
// records read into module projects as the window reads them, and every
// attachment decoded. A plain document is also opened enciphered, so that
// what the decipher gives reaches the parser.
#include "fuzz_controller.h"

#include "document/controller/gui_root_container.h"
#include "document/programme/attachments.h"
#include "document/programme/module_project_records.h"
#include "document/programme/utility_record.h"

#include <QBuffer>

namespace
{

void ReadOpenDocument(TOrvNuvApplication& App)
{
    TXMLVocationContainer& root = *App.Project()->XMLRoot();
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root.Get_Project()->Get_Velta());
    if (velta) {
        TOrvPmeMainProject main;
        TStringList lines;
        lines.SetText(velta->Get_PMEMainProjectData());
        main.SetValues(lines);
        TXMLPMEProjets& records = velta->Get_PMEProjects();
        for (int i = 0; i < records.Count(); ++i) {
            TStringList text;
            text.SetText(records.Get_Item(i)->ProjectData());
            main.AddProject(text);
        }
        main.Execute();
    }
    if (auto* files = dynamic_cast<TXMLFileContainer*>(root.Get_Files()))
        for (int i = 0; i < files->Get_Files()->Count(); ++i) {
            TXMLFile* file = files->Get_Files()->Get_Item(i);
            const QString name = file->SafeFileName();
            FUZZ_PROMISE(!name.contains(u'/') && !name.contains(u'\\') && name != u".." && name != u".");
            QBuffer decoded;
            decoded.open(QIODevice::WriteOnly);
            fuzz::Refusable([&] { file->DecodeToStream(&decoded); });
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOrvNuvApplication& app = fuzz::Controller();
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (const QByteArray& stored :
         {bytes, IsPlainProjectText(bytes) ? EncipherProjectText(bytes) : QByteArray()}) {
        if (stored.isEmpty())
            continue;
        const QString path = fuzz::WriteFile(QStringLiteral("projet.orvipr"), stored);
        fuzz::Refusable([&] {
            if (app.OpenProject(path, true, DefaultProjectFileKey()))
                ReadOpenDocument(app);
        });
        app.CloseProject();
    }
    return 0;
}
