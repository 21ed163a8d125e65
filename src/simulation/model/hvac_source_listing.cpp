/*
 * Lists an energy source in the variable list, reading most values through its accessors so that
 * the listing shows what the source answers at that moment.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/listing_items.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

void TOrvCustomSource::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("MnecbType"), MainSourceCaption(MnecbType()));
    // The source type is first mapped to a heating type, and the number of that type is listed.
    sl.addFmt(QStringLiteral("HeatType"), OrdinalText(static_cast<int>(HeatingSourceToHeatingType(FTypeOf))));
    sl.addFmt(QStringLiteral("NominalPower"), NominalPower(), kListed);
    sl.addFmt(QStringLiteral("FuelEfficiency"), FuelEfficiency(), kListed);
    sl.addFmt(QStringLiteral("IsFuel"), IsFuel(), false);
    sl.addFmt(QStringLiteral("IsHotWater"), IsHotWater(), false);
    sl.addFmt(QStringLiteral("MustHave100pcEfficiency"), MustHave100pcEfficiency(), false);
    sl.addFmt(QStringLiteral("LoopName"), LoopName());
    // Both keywords are asked of the building's calculation, so without a building there is
    // nothing to list for them.
    if (FBuilding) {
        sl.addFmt(QStringLiteral("Building"), FBuilding->Name());
        sl.addFmt(QStringLiteral("TypeOf"), HeatSourceKeyword());
        sl.addFmt(QStringLiteral("Source"), FuelKeyword());
    }
    // A source may stand without a heating item; the item code is then left out.
    if (FHeating)
        sl.addFmt(QStringLiteral("Heating"), HeatingItemCode(FHeating->TypeOf()));
    sl.SetGoSort(false);
    sl.DecLevel();
}
