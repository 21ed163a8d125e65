/*
 * Manages the chilled counters of a zone, kept per level, and carries changes from the reference
 * building over to the companion zone or case in the proposed building. A case reaches its zone by
 * walking up the tree; the building of that zone decides whether renaming and deleting are
 * allowed, since a proposed copy refuses both. Adding fills the new case before a deep copy of it
 * goes to the companion zone. Synchronising with a class list first adds the missing classes, then
 * checks or removes the cases present, so new cases are checked as well.
 */
#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/item_list.h"
#include "document/core/unique_id.h"
#include "document/zones/mirrored_item_questions.h"
#include "document/zones/zone_refrigeration.h"
#include "document/zones/zone_sections.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <utility>

namespace
{

// Length of a case, read without creating it.
double PeekLength(const TXMLNode& Case)
{
    // The cast also gives null for a child that is missing or of another class; the length is then
    // 0.
    auto* value = dynamic_cast<const TXMLElementVokelle*>(Case.FindChildNode(u"ChilledCounterLength"));
    return value ? value->ValueAsDouble(0) : 0;
}

// The companion of a reference zone, which receives the copies of its new
// cases; none for a zone of the proposed building.
TXMLZone* MirrorZone(TXMLZone* Zone)
{
    if (!Zone || !IsZoneInReferenceBuilding(Zone))
        return nullptr;
    return dynamic_cast<TXMLZone*>(Zone->FindCompanion(nullptr));
}

// The copy of a new case goes to the same level of that zone, with the
// same "Id".
void MirrorChilledCounter(const TXMLChilledCounter& Case, TXMLZone* Companion, int Level)
{
    if (Companion)
        Companion->Get_ZonesChilledCounters()->GetClass(Level)->Cases()->AppendDeepCopy(Case);
}

}  // namespace

int TXMLChilledCounterList::MaxOccurs()
{
    bool number = false;
    // toInt clears the flag for empty or non-numeric text, which then gives 99; a written "0" is a
    // number and stays 0.
    const int value = ChildText(u"MaxOccurs").toInt(&number);
    return number ? value : 99;
}

TXMLZone* TXMLChilledCounter::GetZone() const
{
    const TXMLNode* node = this;
    // Five steps lead from the case over its list, the list's parent and the level up to the zone.
    // A shorter chain ends as null and a different node fails the cast, so a detached case has no
    // zone.
    for (int i = 0; node && i < 5; ++i)
        node = node->ParentNode();
    return dynamic_cast<TXMLZone*>(const_cast<TXMLNode*>(node));
}

bool TXMLChilledCounter::IsProposedCopy()
{
    TXMLZone* zone = GetZone();
    // A case without a zone is not taken for a copy, so it can still be renamed and deleted.
    return zone && !IsZoneInReferenceBuilding(zone);
}

TXMLChilledCounter* TXMLChilledCounter::Companion()
{
    return dynamic_cast<TXMLChilledCounter*>(FindCompanion(nullptr));
}

bool TXMLChilledCounter::RenameChilledCounter(const QString& NewName)
{
    if (IsProposedCopy())
        return false;
    QString name;
    if (!AskItemName(NewName, Get_DisplayName(), QStringLiteral("Renommer le comptoir réfrigéré : "),
                     QStringLiteral("Entrez le nouveau nom du comptoir :"), name))
        return false;
    Set_DisplayName(name);
    if (TXMLChilledCounter* companion = Companion())
        companion->Set_DisplayName(name);
    return true;
}

bool TXMLChilledCounter::DeleteChilledCounter(bool MirrorDelete, bool Ask)
{
    if (IsProposedCopy())
        return false;
    TXMLChilledCounter* companion = Companion();
    bool withCompanion = false;
    if (!ConfirmMirroredDeletion(Get_DisplayName(), Ask, MirrorDelete,
                                 companion && companion->Get_ProposedChanged(),
                                 QStringLiteral("Voulez-vous supprimer le comptoir correspondant dans le "
                                                "bâtiment proposé?"),
                                 withCompanion))
        return false;
    if (withCompanion && companion)
        companion->ParentNode()->DeleteChild(companion);
    // This case goes last: it is the node being deleted, so no member may be used after this call.
    ParentNode()->DeleteChild(this);
    return true;
}

TXMLChilledCounter* TXMLChilledCounterData::GetChilledCounter(int Index) const
{
    const std::vector<TXMLNode*> items = ChildElements();
    return Index >= 0 && Index < static_cast<int>(items.size())
               ? As<TXMLChilledCounter>(items[static_cast<std::size_t>(Index)])
               : nullptr;
}

TXMLChilledCounter* TXMLChilledCounterData::AddChilledCounter(const QString& Name, bool Mirror)
{
    QString name = Name;
    if (name.isEmpty()) {
        // The caption only prefills the question. Cancelling returns before Add, so no unnamed
        // case stays in the list.
        name = VeltaLocalizer().GetRessString(STRSansTitre1);
        if (!ShowInputQuery(QStringLiteral("Création d'un nouveau comptoir réfrigéré"),
                            QStringLiteral("Entrez le nom du comptoir :"), name))
            return nullptr;
    }
    TXMLChilledCounter* item = Add();
    // The copy is made from the case as it stands, so "Id" and name must be in place before
    // mirroring.
    item->Set_Id(GenerateUniqueID());
    item->Set_DisplayName(name);
    if (Mirror)
        MirrorChilledCounter(*item, MirrorZone(item->GetZone()),
                             As<TXMLChilledCounterType>(ParentNode()->ParentNode())->GetLevel());
    return item;
}

double TXMLChilledCounterData::GetTotalCounterLength() const
{
    double length = 0;
    for (const TXMLNode* item : ChildElements())
        length += PeekLength(*item);
    return length;
}

TXMLChilledCounter* TXMLChilledCounterData::FindCounterByClass(int ClassId) const
{
    for (int i = 0; i < Count(); ++i)
        if (TXMLChilledCounter* item = GetChilledCounter(i); item->GetClassId() == ClassId)
            return item;
    return nullptr;
}

TXMLChilledCounter* TXMLChilledCounterData::GetActiveCounter(int N) const
{
    // N counts down only on cases with a length, because the length is tested first. With lengths
    // 0, 3, 0, 2 and N = 1, the case of 3 lowers N to 0 and the case of 2 is returned. A negative
    // N finds nothing.
    for (TXMLNode* item : ChildElements())
        if (PeekLength(*item) > 0 && N-- == 0)
            return As<TXMLChilledCounter>(item);
    return nullptr;
}

int TXMLChilledCounterData::CountActiveCounters() const
{
    int count = 0;
    for (const TXMLNode* item : ChildElements())
        if (PeekLength(*item) > 0)
            ++count;
    return count;
}

void TXMLChilledCounterData::SyncCountersWithClassList(const QString& ListName)
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    if (const TOrvItemList* list = host ? host->GetListByName(ListName) : nullptr) {
        const int level = As<TXMLChilledCounterType>(ParentNode()->ParentNode())->GetLevel();
        // The companion is found once, when the first case is added.
        bool companionFound = false;
        TXMLZone* companion = nullptr;
        for (int i = 0; i < list->Count(); ++i) {
            const TOrvItemOfList entry = list->GetItem(i);
            // A class that already has a case keeps it, so repeating the synchronisation adds
            // nothing for it.
            if (FindCounterByClass(entry.ID))
                continue;
            // The class is written before the case is mirrored: a copy
            // without it would be removed by the proposed building's check.
            TXMLChilledCounter* item = AddChilledCounter(entry.Description, false);
            item->Value(u"ChilledCounterClass")->SetValues(entry.Description, entry.ID);
            // exchange returns the old flag, so the search runs once even when it finds no
            // companion; testing the pointer for null would repeat it for each new case.
            if (!std::exchange(companionFound, true))
                companion = MirrorZone(item->GetZone());
            MirrorChilledCounter(*item, companion, level);
        }
    }
    // This pass also runs when there is no host or no list of that name. The vector is a snapshot,
    // so deleting children does not disturb the loop.
    const std::vector<TXMLNode*> items = ChildElements();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TXMLChilledCounter* item = As<TXMLChilledCounter>(*it);
        if (item->GetClassId() != 0)
            item->CheckValues();
        else
            DeleteChild(item);
    }
}
