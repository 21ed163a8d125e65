/*
 * Holds the non-template helpers shared by the plant group lists: a layout test on the document
 * version, the name prompt, and the MaxOccurs text read and written as a number.
 */
#include "document/zones/plant_groups.h"

#include "document/core/document_dialogs.h"
#include "document/core/document_versions.h"
#include "framework/base/number_format.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

bool HasFixedPlantLayout(const TXMLNode& Groups)
{
    // The list lies in its section, in a building, in the root.
    const TXMLNode* root = &Groups;
    // Stops early at a missing parent. A list that is not three levels deep is then compared with
    // an empty version text.
    for (int i = 0; root && i < 3; ++i)
        root = root->ParentNode();
    const TXMLNode* version = root ? root->FindChildNode(u"Version") : nullptr;
    return CompareDottedVersions(version ? version->Text() : QString(), QStringLiteral("4.1")) >= 0;
}

bool AskNewPlantGroupName(const QString& Caption, const QString& Prompt, QString& Name)
{
    // Replaces whatever the caller had in Name, even if the dialog is then cancelled.
    Name = VeltaLocalizer().GetRessString(STRSansTitre1);
    return ShowInputQuery(Caption, Prompt, Name);
}

int GetPlantMaxOccurs(TXMLNode& Section)
{
    return StrToIntDef(Section.ChildText(u"MaxOccurs"), 2);
}

void SetPlantMaxOccurs(TXMLNode& Section, int Value)
{
    Section.SetChildText(u"MaxOccurs", QString::number(Value));
}
