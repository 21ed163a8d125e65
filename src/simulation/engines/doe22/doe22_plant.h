#pragma once

#include "simulation/model/central_plant.h"

// The central plant of a DOE-2.2 run: a plant whose cooling tower gives
// free cooling runs a free chiller beside its chillers, and a building
// without chilled water runs a dummy chiller on the chilled-dummy loop.
class TOrvDoe22Plant : public TOrvCustomPlant
{
public:
    using TOrvCustomPlant::TOrvCustomPlant;

    // The plant needs its cooling tower and the tower's free cooling is on.
    bool GetNeedFreeChiller() const override;
    // Four in cooling when the tower gives free cooling and the first two
    // equipments of the cooling list both run with variable-speed drives;
    // else the base's.
    int GetNbOfEquipmentsVSD(TOrvEnergyTransfertMode Mode) const override;
    // The plant assignment's logic, the exterior lighting when it is on,
    // the base's meters and head, then the dummy and free chillers the
    // plant needs.
    void Execute0() override;

    // The chillers' places in the chiller list.
    static constexpr int DummyChillerIndex = 2;
    static constexpr int FreeChillerIndex = 3;

private:
    bool FreeCoolingOn() const;
};
