#pragma once

#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_zone.h"

// The equipment of a refrigeration project: each class sets up its link
// lists and its measures; the project's typed lists create them.

// A compressor: condensers shared by every compressor of a group, the
// evaporators it serves and, through them, the zones.
class TOrvrfgCompresseur : public TOrvrfgObject
{
public:
    explicit TOrvrfgCompresseur(TOrvrfgObjects* cObjects);

    // The zone attribution lines as the stored text holds them.
    TStringList& Attributions() { return FAttributions; }
    const TStringList& Attributions() const { return FAttributions; }
    // Reconciles the attributions with the zones served.
    virtual void UpdateAttributions() {}

private:
    TStringList FAttributions;
};

// ---------------------------------------------------------------------------
// The project's typed lists.

class TOrvrfgProjectItem;

class TOrvrfgProjectItems : public TOrvrfgObjectsOf<TOrvrfgProjectItem>
{
public:
    explicit TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents);
    QString GetTagName() const override { return TagNameSingle(); }
};

class TOrvrfgZones : public TOrvrfgObjectsOf<TOrvrfgZone>
{
public:
    explicit TOrvrfgZones(TOrvrfgObjectsList* cComponents);

    TOrvrfgZone* Zone(int Index) const;
    bool EntrepotExists() const;
    // Both true for an empty list.
    bool HaveEntrepotsOnly() const;
    bool HaveProcessOnly() const;
    // Lowest zone temperature, °F; 0 for an empty list.
    double MinTemperature() const;
    // Floor area of the warehouses, ft².
    double SuperficiePlancher() const;
    // Sums of the zones' net loads and of their total refrigeration loads
    // (net load and safety margin), TR.
    double ChargeTotaleNette() const;
    double ChargeTotale() const;
    void Vlist(TOrvvarList& sl) override;
};

class TOrvrfgEvaporateurs : public TOrvrfgObjectsOf<TOrvrfgEvaporateur>
{
public:
    explicit TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents);
};

class TOrvrfgCompresseurs : public TOrvrfgObjectsOf<TOrvrfgCompresseur>
{
public:
    explicit TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents);

    TOrvrfgCompresseur* Compresseur(int Index) const;
    // Every compressor reconciles its attributions with the zones it serves.
    void UpdateAttributions();
    // The choices of the summary grid: every compressor's long name, active
    // or not, then the entry of the totals (compressor caption 47).
    TStringList GetListeSommaire() const;
};

class TOrvrfgCondenseurs : public TOrvrfgObjectsOf<TOrvrfgCondenseur>
{
public:
    explicit TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents);

    TOrvrfgCondenseur* Condenseur(int Index) const;
    // Sums over every condenser.
    double PumpKW() const;
    double VentilatorKW() const;
    double TotalCapacity() const;
    void Vlist(TOrvvarList& sl) override;
};
