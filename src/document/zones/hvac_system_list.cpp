/*
 * Finds, counts and adds the HVAC systems of a building, and holds the prompt through which a new
 * system gets its name. Item 0 is the template that new systems are cloned from; searches and
 * counts begin at 1. Adding creates and checks the system first, then asks for a missing name, and
 * mirrors the system to the companion building only once the name is settled.
 */
#include "document/building/vocation.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_navigation.h"
#include "document/zones/hvac_system_name_prompt.h"
#include "document/zones/zone_sections.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

namespace
{

IOrvHvacSystemNamePrompt* gNamePrompt = nullptr;

// A display name without the read-only mark "§ ".
QString WithoutMark(QString Name)
{
    return Name.remove(QStringLiteral("§ "));
}

}  // namespace

void SetHvacSystemNamePrompt(IOrvHvacSystemNamePrompt* Prompt)
{
    // Only the pointer is kept, so the prompt must stay alive until another one or nullptr is
    // installed.
    gNamePrompt = Prompt;
}

IOrvHvacSystemNamePrompt* InstalledHvacSystemNamePrompt()
{
    return gNamePrompt;
}

bool AskHvacSystemName(TXMLCVC& System, const QString& InitialName)
{
    return gNamePrompt && gNamePrompt->AskName(System, InitialName);
}

TXMLZoneCategoryDataContainer* ZoneCategoriesOf(TXMLNode* Building)
{
    TXMLNode* zones = Building ? Building->FindChildNode(u"Zones") : nullptr;
    return dynamic_cast<TXMLZoneCategoryDataContainer*>(zones ? zones->FindChildNode(u"ZoneCategoryData")
                                                              : nullptr);
}

TXMLCVCDataContainer* HvacSystemsOf(TXMLNode* Building)
{
    TXMLNode* systems = Building ? Building->FindChildNode(u"CVC") : nullptr;
    return dynamic_cast<TXMLCVCDataContainer*>(systems ? systems->FindChildNode(u"Data") : nullptr);
}

bool TXMLCVCDataContainer::AreAllCVCElectricOrHotWater() const
{
    // A list holding nothing but its template answers true.
    for (int i = 1; i < Count(); ++i)
        if (!Get_Item(i)->UsesElectricityOrHotWaterOnly())
            return false;
    return true;
}

int TXMLCVCDataContainer::CountCVCOfType(int TypeId) const
{
    int count = 0;
    for (int i = 1; i < Count(); ++i)
        count += Get_Item(i)->SystemTypeId() == TypeId ? 1 : 0;
    return count;
}

TXMLCVC* TXMLCVCDataContainer::FindCVCById(const QString& Id) const
{
    if (Id.isEmpty())
        return nullptr;
    // One pass: reaching an item by its position walks the list again.
    const std::vector<TXMLNode*> items = ChildElements();
    for (std::size_t i = 1; i < items.size(); ++i)
        if (auto* system = As<TXMLCVC>(items[i]); system->PeekId() == Id)
            return system;
    return nullptr;
}

TXMLCVC* TXMLCVCDataContainer::FindCVCByName(const QString& Name) const
{
    // The mark is removed on both sides, so "§ A" and "A" find the same system. Among equal names
    // the first one wins.
    const QString name = WithoutMark(Name);
    for (int i = 1; i < Count(); ++i)
        if (TXMLCVC* system = Get_Item(i); WithoutMark(system->PeekText(u"DisplayName")) == name)
            return system;
    return nullptr;
}

bool TXMLCVCDataContainer::CanAddCVC() const
{
    const TXMLNode* building = ParentNode() ? ParentNode()->ParentNode() : nullptr;
    // Buildings after the first may hold twice as many systems. The template is not counted: with
    // 9999 real systems Count() is 10000, and the first building refuses another.
    const int limit = BuildingPosition(building) == 0 ? 9999 : 19998;
    return Count() - 1 < limit;
}

TXMLCVC* TXMLCVCDataContainer::AddCVC(const QString& Name, bool Mirror)
{
    // Without Mirror this stays null, and only this list's limit applies.
    auto* other = Mirror ? dynamic_cast<TXMLCVCDataContainer*>(FindCompanionCVCData(this)) : nullptr;
    if (!CanAddCVC() || (other && !other->CanAddCVC())) {
        ShowMessageDlg(QStringLiteral("Vous ne pouvez pas ajouter de système CVCA car vous avez dépassé le "
                                      "nombre maximum."),
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return nullptr;
    }
    if (Count() == 0)
        Add();
    TXMLCVC* system = GetCVC(0)->CloneCVC();
    system->Set_DisplayName(Name);
    // Raw: a new system has no type whose defaults it could take.
    system->Get_SystemType()->Set_RawValueDouble(0);
    // The type was written raw just before, so the check runs on a system whose type is 0 and not
    // on the template's type.
    system->CheckValues();
    // The prompt works on an existing system, so the name is asked after cloning. Cancelling must
    // take the clone out again, without a further question.
    if (Name.isEmpty() && !AskHvacSystemName(*system, VeltaLocalizer().GetRessString(STRSansTitre1))) {
        system->DeleteCVC(true, false);
        return nullptr;
    }
    // The copy comes last, so it carries the final name and the checked values. A system added in
    // the proposed building is not copied back.
    if (other && IsCVCInReferenceBuilding(system))
        other->AppendDeepCopy(*system);
    return system;
}

bool TXMLCVCDataContainer::DeleteCVCById(const QString& Id, bool MirrorDelete, bool Ask)
{
    TXMLCVC* system = FindCVCById(Id);
    return system && system->DeleteCVC(MirrorDelete, Ask);
}

void TXMLCVCDataContainer::RebuildAllZoneLists()
{
    for (int i = 1; i < Count(); ++i)
        Get_Item(i)->RebuildZoneLists();
}
