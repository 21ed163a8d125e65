// Validation templates ("validation.xml", plain or enciphered) as the
// program reads them: every template and its nested ones with their fields,
// and the statistics of each group of building types.
#include "fuzz_program.h"

#include "document/controller/validation_document.h"

namespace
{

// The input is written to a file, loaded as a document and walked from its root: first the tree of
// templates, depth first, then the statistics by vocation number. Most values are read and
// dropped, as the point is that each can be reached whatever the document holds. The walk goes
// down until a template has an empty nested list.
void ReadTemplates(TXMLValidationTemplateList Templates)
{
    for (int i = 0; i < Templates.Count(); ++i) {
        TXMLValidationTemplate* entry = Templates.Get_Item(i);
        entry->Get_ID();
        entry->Get_Name();
        entry->Get_Description();
        entry->Get_CanBeValidated();
        entry->Get_MinClass();
        for (TXMLValidationField* field :
             {entry->Get_Field1(), entry->Get_Field2(), entry->Get_Field3(), entry->Get_Field4()})
            if (field) {
                // Any of the four fields may be null, so each is tested before it is read.
                field->Get_Caption();
                field->Get_ReadOnly();
            }
        ReadTemplates(entry->Get_ValidationTemplate());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InstallProgram();
    const QString path = fuzz::WriteFile(QStringLiteral("validation.xml"), fuzz::Bytes(data, size));
    fuzz::Refusable([&] {
        // The document is held until the lambda ends, because every pointer below is reached
        // through it.
        const std::unique_ptr<TXMLValidationDocument> document = LoadValidationDocument(path);
        TXMLValidationFile* file = document ? document->GetValidationFile() : nullptr;
        if (!file)
            return;
        // A file without templates still has its statistics read.
        if (TXMLValidationTemplateContainer* templates = file->Get_ValidationTemplateContainer())
            ReadTemplates(templates->Get_ValidationTemplate());
        TXMLStatsContainer* stats = file->Get_StatsContainer();
        TXMLStatsPerVoc* groups = stats ? stats->Get_StatsPerVoc() : nullptr;
        if (!groups)
            return;
        // A number without a group gives null and is passed over; a group that is found must
        // itself hold the number asked for.
        for (int voc : {0, 1, 888, -1})
            if (TXMLStatsList* list = groups->FindByVocation(voc)) {
                FUZZ_PROMISE(list->HasVocation(voc));
                list->Get_AllElectricStat();
                list->Get_TopMargin();
                for (int i = 0; i < list->Count(); ++i)
                    list->Get_Item(i)->Get_MinArea();
            }
    });
    return 0;
}
