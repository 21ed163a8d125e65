#include "models/modules/refrigeration/rfg_components.h"

#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;
using TOwnership = TOrvrfgObjects::TOwnership;

}  // namespace

TOrvrfgZone::TOrvrfgZone(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctEvaporateur, rltUnique, true, LinkObjects(), this);
    AddLinkObject(rctProjet, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctCompresseur);
    CreateMesures();
    if (Project() && Project()->Info())
        Link(Project()->Info(), true);
}

TOrvrfgEvaporateur::TOrvrfgEvaporateur(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    FNumberOf = 0;
    AddLinkObject(rctCompresseur, rltFree, false, LinkObjects(), this);
    AddLinkObject(rctZone, rltUnique, false, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    CreateMesures();
}

TOrvrfgCompresseur::TOrvrfgCompresseur(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctCondenseur, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctEvaporateur, rltFree, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctZone);
    CreateMesures();
}

TOrvrfgCondenseur::TOrvrfgCondenseur(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    FNumberOf = 0;
    AddLinkObject(rctCompresseur, rltFree, false, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    CreateMesures();
}

// ---------------------------------------------------------------------------

TOrvrfgProjectItems::TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjects(cComponents, rctProjet, TOwnership::Owning)
{
    SetDrawOrder(0);
}

std::unique_ptr<TOrvrfgObject> TOrvrfgProjectItems::CreateObject()
{
    return std::make_unique<TOrvrfgProjectItem>(this);
}

TOrvrfgZones::TOrvrfgZones(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjects(cComponents, rctZone, TOwnership::Owning)
{
    SetDrawOrder(1);
}

std::unique_ptr<TOrvrfgObject> TOrvrfgZones::CreateObject()
{
    return std::make_unique<TOrvrfgZone>(this);
}

TOrvrfgEvaporateurs::TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjects(cComponents, rctEvaporateur, TOwnership::Owning)
{
    SetDrawOrder(2);
}

std::unique_ptr<TOrvrfgObject> TOrvrfgEvaporateurs::CreateObject()
{
    return std::make_unique<TOrvrfgEvaporateur>(this);
}

TOrvrfgCompresseurs::TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjects(cComponents, rctCompresseur, TOwnership::Owning)
{
    SetDrawOrder(3);
}

TOrvrfgCompresseur* TOrvrfgCompresseurs::GetItem(int Index) const
{
    return static_cast<TOrvrfgCompresseur*>(TOrvrfgObjects::GetItem(Index));
}

void TOrvrfgCompresseurs::UpdateAttributions()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->UpdateAttributions();
}

std::unique_ptr<TOrvrfgObject> TOrvrfgCompresseurs::CreateObject()
{
    return std::make_unique<TOrvrfgCompresseur>(this);
}

TOrvrfgCondenseurs::TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjects(cComponents, rctCondenseur, TOwnership::Owning)
{
    SetDrawOrder(4);
}

std::unique_ptr<TOrvrfgObject> TOrvrfgCondenseurs::CreateObject()
{
    return std::make_unique<TOrvrfgCondenseur>(this);
}
