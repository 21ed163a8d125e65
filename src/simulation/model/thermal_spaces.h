#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/model/thermal_space.h"

class TOrvHvacCustomSystem;

// Thermal spaces, owned (the building's list) or viewed (the lists of a
// building space, a zone or an HVAC system); at most one owner of the view
// is set.
class TOrvThermalSpaceItems : public TOrvObjectItemsOf<TOrvCustomThermalSpace>
{
public:
    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TOrvCustomThermalZone* ThermalZone() const { return FThermalZone; }
    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }

    // The first space whose loads tag, else whose systems tag, is the text.
    TOrvCustomThermalSpace* FindSpaceFromTag(const QString& Tag) const;
    TOrvCustomThermalSpace* FindSpaceFromAltNAme(const QString& Name) const;
    // The loads tags between blanks, four to a line: the fifth, ninth...
    // tag starts a new line indented by 14 blanks.
    QString ListTags() const;
    // Every space's rating: the value when it is 0 or more, else the
    // space's own simulated heating peak.
    void SetBaseBoardHeating(double Value);
    double SimulatedPeakLoad(int Mode) const;
    // Every space's loads pass, in list order.
    void ExecuteLoad() const;
    // Every space's systems pass, in list order.
    void ExecuteSystem() const;

protected:
    TOrvThermalSpaceItems(TOwnership Ownership, TOrvCustomBuilding* Building, TOrvCustomThermalZone* Zone,
                          TOrvCustomBuildingSpace* Space, TOrvHvacCustomSystem* System);

private:
    TOrvHvacCustomSystem* FHvacSystem;
    TOrvCustomBuilding* FBuilding;
    TOrvCustomBuildingSpace* FBuildingSpace;
    TOrvCustomThermalZone* FThermalZone;
};

// The building's own thermal spaces.
class TOrvThermalSpaces : public TOrvObjectListOf<TOrvCustomThermalSpace, TOrvThermalSpaceItems>
{
public:
    explicit TOrvThermalSpaces(TOrvCustomBuilding* Building);
};

// The thermal spaces of a building space, a zone or an HVAC system.
class TOrvThermalSpacesView : public TOrvObjectViewOf<TOrvCustomThermalSpace, TOrvThermalSpaceItems>
{
public:
    explicit TOrvThermalSpacesView(TOrvCustomBuildingSpace* Space);
    explicit TOrvThermalSpacesView(TOrvCustomThermalZone* Zone);
    explicit TOrvThermalSpacesView(TOrvHvacCustomSystem* System);
};
