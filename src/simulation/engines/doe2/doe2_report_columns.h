#pragma once

#include "framework/base/sim_types.h"

#include <array>

// The fuels of a DOE-2.2 listing's reports: electricity, natural gas,
// propane and fuel oil.
inline constexpr std::array<int, 4> Doe22Fuels{1, 2, 3, 4};

// The end-use columns of the DOE-2.2 energy reports, in their order.
inline constexpr std::array<TOrvUsageID, 13> Doe22EndUseColumns{
    TOrvUsageID::ueAreaLights,  TOrvUsageID::ueTaskLights,  TOrvUsageID::ueMiscEquipmt,
    TOrvUsageID::ueSpaceHeat,   TOrvUsageID::ueSpaceCool,   TOrvUsageID::ueHeatReject,
    TOrvUsageID::uePumpsMisc,   TOrvUsageID::ueVentFans,    TOrvUsageID::ueRefrigeration,
    TOrvUsageID::ueSupplmtHeat, TOrvUsageID::ueDomHotWater, TOrvUsageID::ueExtLights,
    TOrvUsageID::ueTotal};
