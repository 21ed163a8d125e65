// Hints catalogues ("Hints.xml") as the program reads them: each hint with
// parameters filled in, the context help, documents and steps found for a
// project, the named texts and the embedded files extracted.
#include "fuzz_program.h"

#include "document/controller/hints_document.h"

#include <QBuffer>

// Writes the input out as a catalogue file, opens it and queries its sections in turn: hints,
// help, documents, steps, strings and embedded files. The ids and names to look up come from the
// catalogue itself, so the searches aim at entries it holds. Only the hint lookup has its result
// checked; the other calls are made just to run their code on the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InstallProgram();
    const QString path = fuzz::WriteFile(QStringLiteral("Hints.xml"), fuzz::Bytes(data, size));
    const QStringList parameters{QStringLiteral("zone=Bureau"), QStringLiteral("valeur")};
    fuzz::Refusable([&] {
        TXMLHintsDoc hints(path);
        hints.SetActive(true);
        if (TXMLHintList* list = hints.HintList())
            for (int i = 0; i < list->Count(); ++i) {
                // The id comes from the list being walked, so a lookup by it must find a hint
                // whatever the input.
                const int id = list->Get_Item(i)->Get_ID();
                FUZZ_PROMISE(hints.GetByID(id, parameters).has_value());
                hints.GetSolutionByID(id);
            }
        // One default filter serves the help, document and step searches, so all three ask with
        // the same criteria.
        const THelpFilter filter;
        if (TXMLHelpContainer* help = hints.Help()) {
            help->FindFileName(filter);
            help->FindBaseURL(filter);
            TXMLHelpItemList items = help->Items();
            for (int i = 0; i < items.Count(); ++i)
                help->FindTopic(items.Get_Item(i)->Get_Name(), filter);
        }
        if (TXMLHelpDocuments* documents = hints.Documents()) {
            std::vector<TXMLHelpDocument*> found;
            documents->Filter(found, filter.PK, filter.BK, filter.EEP, filter.SE, 0, 0, 0);
        }
        if (TXMLHelpSteps* steps = hints.Steps()) {
            std::vector<TXMLHelpStep*> found;
            steps->Filter(found, filter.PK, filter.BK, filter.EEP, filter.SE, 0, 0, 0);
        }
        if (TXMLRessourceStringContainer* texts = hints.RessourceStrings())
            for (int i = 0; i < texts->Count(); ++i)
                texts->GetString(texts->Get_Item(i)->Get_Name(), parameters);
        if (TXMLRessourceFileContainer* files = hints.RessourceFiles())
            for (int i = 0; i < files->Count(); ++i) {
                // A fresh memory buffer for each entry keeps the extracted bytes off the disk.
                QBuffer extracted;
                extracted.open(QIODevice::WriteOnly);
                files->ExtractToStream(&extracted, files->Get_Item(i)->Get_Name());
            }
    });
    return 0;
}
