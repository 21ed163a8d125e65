/*
 * Lists the systems and then, under a totals node, figures worked out over the whole list at each
 * call, ending with the need for each water loop type and the area it serves.
 */
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

// The first letters of the loop uses' captions (peripheral, central,
// total), the same in both languages.
constexpr std::array<QChar, 3> kLoopUseLetters{u'P', u'C', u't'};

}  // namespace

void TOrvHvacSystems::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("HeatPumpCapacity"), HeatPumpCapacity(), kListed);
    sl.addFmt(QStringLiteral("OfsNo"), FofsNo);
    sl.addFmt(QStringLiteral("Supply"), Supply(), kListed);
    sl.addFmt(QStringLiteral("NeedCoolingFunction"), NeedCoolingFunction(), false);
    sl.addFmt(QStringLiteral("NeedAutoSizing"), NeedAutoSizing(), false);
    sl.addFmt(QStringLiteral("HasHotWaterHeating"), HasHotWaterHeating(), false);
    // Starts at 1, so the type numbered 0 gets no lines.
    for (int l = 1; l < WaterLoopTypeCount; ++l) {
        const auto loop = static_cast<TOrvWaterLoopType>(l);
        const QString code = WaterLoopTag(loop);
        sl.addFmt(QStringLiteral("NeedWaterLoop[") + code + u']', NeedWaterLoop(loop), false);
        // The use is both the mode given to AreaWaterLoop and the index of its letter, so the
        // letters must stay in the order of the modes. Use 2 gives the key ending in ".t";
        // NeedWaterLoop is true exactly when that area is above 0.
        for (int use = 0; use < static_cast<int>(kLoopUseLetters.size()); ++use)
            sl.addFmt(QStringLiteral("AreaWaterLoop[") + code + u'.' +
                          kLoopUseLetters.at(static_cast<size_t>(use)) + u']',
                      AreaWaterLoop(loop, use), kListed);
    }
    sl.SetGoSort(false);
    sl.DecLevel();
}
