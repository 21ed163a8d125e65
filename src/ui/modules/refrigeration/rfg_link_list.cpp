/*
 * Pairs the project's components of one type with the captions and link states the object reports
 * for its own link list of that type, giving an editor one ready line per partner.
 */
#include "ui/modules/refrigeration/rfg_link_list.h"

#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <algorithm>

TOrvRfgLinkList RfgLinkList(const TOrvrfgObject& Object, TOrvrfgComponentType PartnerType)
{
    TOrvRfgLinkList list;
    const TOrvrfgProject* project = Object.Project();
    const TOrvrfgLinkLists& links = Object.LinkObjects();
    int index = -1;
    for (int i = 0; i < links.Count(); ++i)
        if (index < 0 && links.GetItem(i)->TypeOf() == PartnerType)
            index = i;
    if (!project || index < 0)
        return list;
    aTOrvrfgLinkState states;
    const TStringList lines = Object.GetListeLinks(index, states);
    const TOrvrfgObjects* partners = project->Components().GetListByType(PartnerType);
    // Partners, captions and states are matched by position, so the shortest bounds the loop: 5
    // captions against 3 partners give 3 lines, and a null partner list gives none.
    const int count =
        std::min({lines.Count(), static_cast<int>(states.size()), partners ? partners->Count() : 0});
    for (int i = 0; i < count; ++i)
        list.Items.append({partners->GetItem(i), lines.Strings(i), states[i] == 1, states[i] != 2});
    list.Hint = Object.GetLinkCaption(index);
    return list;
}
