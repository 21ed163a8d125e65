#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "simulation/model/refrigeration_enums.h"

class TOrvCustomBuilding;
class TOrvCustomBuildingSpace;
class TOrvCustomThermalSpace;
class TOrvHvacCustomSystem;
class TOrvvarList;

// Equipment of a building space that its HVAC system serves: it writes its
// part of the space's loads and sets up the system that serves it.
class TOrvCustomEquipment : public TOrvObjectOfList
{
public:
    explicit TOrvCustomEquipment(TOrvCustomBuildingSpace* Space);

    QString Tag2() const { return Ftag2; }
    void SetTag2(const QString& Value) { Ftag2 = Value; }
    TOrvCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    // The space's first thermal space; none without one.
    TOrvCustomThermalSpace* ThermalSpace() const;
    TOrvHvacCustomSystem* HvacSystem() const;
    TOrvCustomBuilding* Building() const;
    TOrvDehumificatorType TypeOfDehum() const { return FTypeOfDehum; }
    void SetTypeOfDehum(TOrvDehumificatorType Value) { FTypeOfDehum = Value; }
    QString ThermalSpaceTag() const;
    QString HvacSystemTag() const;
    // The thermal space's loads tag, "-" and Tag0.
    QString Name() const;
    // The engine of the building's calculation; undefined without one.
    TOrvCalculationType Engine() const;

    // The space and its system are present.
    bool GetEnabled() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // Its part of the space's loads, and of the serving system.
    virtual void ExecuteLoad();
    virtual void ExecuteSystem();

protected:
    // The lines every equipment lists after its header.
    void VlistEquipment(TOrvvarList& sl);

private:
    QString Ftag2;
    TOrvCustomBuildingSpace* FBuildingSpace;
    TOrvDehumificatorType FTypeOfDehum = TOrvDehumificatorType::dhtUndefined;
};

// A list of equipment read by space and by serving system; the typed lists
// of each kind derive from it.
class TOrvCustomEquipments : public TOrvObjectItemsOf<TOrvCustomEquipment>
{
public:
    // The first enabled item of that space, or of a space that system serves.
    TOrvCustomEquipment* ItemBySpace(const TOrvCustomBuildingSpace* Space) const;
    TOrvCustomEquipment* ItemBySystem(const TOrvHvacCustomSystem* System) const;
    void ExecuteLoad(const TOrvCustomBuildingSpace* Space) const;
    void ExecuteSystem(const TOrvHvacCustomSystem* System) const;
    // Frees every item of that space, which is leaving the building.
    void DeleteOfSpace(const TOrvCustomBuildingSpace* Space);

protected:
    using TOrvObjectItemsOf::TOrvObjectItemsOf;
};

// A pool of a space, dehumidified by the system that serves it.
class TOrvPool : public TOrvCustomEquipment
{
public:
    explicit TOrvPool(TOrvCustomBuildingSpace* Space);

    double Area() const { return FArea; }
    void SetArea(double Value) { FArea = Value; }
    double MultFactor() const { return FmultFactor; }
    void SetMultFactor(double Value) { FmultFactor = Value; }
    double DeltaT() const { return FdeltaT; }
    void SetDeltaT(double Value) { FdeltaT = Value; }
    double Efficiency() const { return FEfficiency; }
    void SetEfficiency(double Value) { FEfficiency = Value; }
    double DesignValue() const { return FDesignValue; }
    void SetDesignValue(double Value) { FDesignValue = Value; }
    double GetDesignLevel() const { return FArea * FDesignValue; }
    // The space's outside air over the system's ventilation supply, at most 1.
    double GetRatioOA() const;

    // Also a system of type sys4, a dehumidifier type and an area.
    bool GetEnabled() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomEquipment::Vlist;
    // The space's process becomes the pool's evaporation.
    void ExecuteLoad() override;
    // The system's terminal heating, dehumidification and pool values.
    void ExecuteSystem() override;

private:
    double FArea = 0;
    double FmultFactor = 0;
    double FdeltaT = 0;
    double FEfficiency = 0;
    double FDesignValue = 0;
};

class TOrvPools : public TOrvObjectListOf<TOrvPool, TOrvObjectItemsOf<TOrvPool, TOrvCustomEquipments>>
{
public:
    TOrvPools();
    TOrvPool* ItemBySystem(const TOrvHvacCustomSystem* System) const
    {
        return static_cast<TOrvPool*>(TOrvCustomEquipments::ItemBySystem(System));
    }
};
