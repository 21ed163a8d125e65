#pragma once

#include "document/core/project_routines.h"
#include "document/core/xml_node.h"

#include <QString>

// What the boiler and the chiller groups share: both lists keep their
// template at item 0 and real groups after it.

// The document of the group list holds the fixed layout of groups: its
// version is 4.1 or later (compared as dotted numbers).
bool HasFixedPlantLayout(const TXMLNode& Groups);

// The name of a new group, asked from "Sans titre"; false when cancelled.
bool AskNewPlantGroupName(const QString& Caption, const QString& Prompt, QString& Name);

// The "MaxOccurs" of a group section: 2 when empty or not a number.
int GetPlantMaxOccurs(TXMLNode& Section);
void SetPlantMaxOccurs(TXMLNode& Section, int Value);

// Exact, case-sensitive; an empty Id finds nothing.
template <class List> auto* FindPlantGroupById(const List& Groups, const QString& Id)
{
    decltype(Groups.Get_Item(0)) found = nullptr;
    for (int i = 1; !Id.isEmpty() && !found && i < Groups.Count(); ++i)
        if (Groups.Get_Item(i)->PeekId() == Id)
            found = Groups.Get_Item(i);
    return found;
}

// "§ " removed from both names first; exact, case-sensitive.
template <class List> auto* FindPlantGroupByName(const List& Groups, const QString& Name)
{
    decltype(Groups.Get_Item(0)) found = nullptr;
    for (int i = 1; !found && i < Groups.Count(); ++i)
        if (SameTextWithoutSectionMark(Groups.Get_Item(i)->PeekText(u"DisplayName"), Name))
            found = Groups.Get_Item(i);
    return found;
}

// Takes the group out of its list, whose priorities then follow.
template <class List, class Group> void RemovePlantGroup(Group& Removed, void (List::*NormalizePriorities)())
{
    auto* groups = dynamic_cast<List*>(Removed.ParentNode());
    Removed.ParentNode()->DeleteChild(&Removed);
    if (groups)
        (groups->*NormalizePriorities)();
}
