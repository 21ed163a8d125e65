#include "models/modules/refrigeration/rfg_components.h"

#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

}  // namespace

TOrvrfgCompresseur::TOrvrfgCompresseur(TOrvrfgObjects* cObjects) : TOrvrfgObject(cObjects, nullptr)
{
    AddLinkObject(rctCondenseur, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctEvaporateur, rltFree, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    SetSecLinks(rctEvaporateur, rctZone);
    CreateMesures();
}

// ---------------------------------------------------------------------------

TOrvrfgProjectItems::TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctProjet)
{
    SetDrawOrder(0);
}

TOrvrfgZones::TOrvrfgZones(TOrvrfgObjectsList* cComponents) : TOrvrfgObjectsOf(cComponents, rctZone)
{
    SetDrawOrder(1);
}

TOrvrfgEvaporateurs::TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctEvaporateur)
{
    SetDrawOrder(2);
}

TOrvrfgCompresseurs::TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCompresseur)
{
    SetDrawOrder(3);
}

TOrvrfgCompresseur* TOrvrfgCompresseurs::Compresseur(int Index) const
{
    // Every object of this list was made as a compressor by AddObject.
    return static_cast<TOrvrfgCompresseur*>(GetItem(Index));
}

void TOrvrfgCompresseurs::UpdateAttributions()
{
    for (int i = 0; i < Count(); ++i)
        Compresseur(i)->UpdateAttributions();
}

TOrvrfgCondenseurs::TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCondenseur)
{
    SetDrawOrder(4);
}

TOrvrfgCondenseur* TOrvrfgCondenseurs::Condenseur(int Index) const
{
    // Every object of this list was made as a condenser by AddObject.
    return static_cast<TOrvrfgCondenseur*>(GetItem(Index));
}

double TOrvrfgCondenseurs::PumpKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->PumpKW();
    return total;
}

double TOrvrfgCondenseurs::VentilatorKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->VentilatorKW();
    return total;
}

double TOrvrfgCondenseurs::TotalCapacity() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->TotalCapacity();
    return total;
}

TOrvrfgZone* TOrvrfgZones::Zone(int Index) const
{
    // Every object of this list was made as a zone by AddObject.
    return static_cast<TOrvrfgZone*>(GetItem(Index));
}

bool TOrvrfgZones::EntrepotExists() const
{
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            return true;
    return false;
}

bool TOrvrfgZones::HaveEntrepotsOnly() const
{
    for (int i = 0; i < Count(); ++i)
        if (!Zone(i)->IsEntrepot())
            return false;
    return true;
}

bool TOrvrfgZones::HaveProcessOnly() const
{
    return !EntrepotExists();
}

double TOrvrfgZones::MinTemperature() const
{
    if (Count() == 0)
        return 0;
    double lowest = 99999;
    for (int i = 0; i < Count(); ++i)
        lowest = std::min(lowest, Zone(i)->Temperature());
    return lowest;
}

double TOrvrfgZones::SuperficiePlancher() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            total += Zone(i)->SuperficiePlancher();
    return total;
}

double TOrvrfgZones::ChargeTotaleNette() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleNette();
    return total;
}

double TOrvrfgZones::ChargeTotale() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleRefrigeration();
    return total;
}
