#pragma once

#include "framework/base/month_lookup.h"
#include "framework/base/sim_types.h"
#include "simulation/model/custom_report.h"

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

// Moves to the energies of the next month of a DOE-2.2 energy report,
// whose months come in six lines: the month's name (none for the year,
// which opens on its energies), energies, peaks, the peaks' days and
// hours, two more. False at the end.
inline bool NextMonthCycle(TOrvCustomReport& Report, int& Month)
{
    if (!Report.GetLine()) {
        return false;
    }
    Month = 12;
    if (Report.PnbValues() == 0) {
        Month = MonthIndexOfAbbrev(Report.GetString(0));
        Report.GetLine();
    }
    return true;
}
