/*
 * Lists the cooling part in sequence: the common values, a node for the source, then the
 * dehumidification.
 */
#include "framework/model/var_list.h"
#include "simulation/model/hvac_cooling.h"
#include "simulation/model/listing_items.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

void TOrvHvacDehumidificationSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("SetPoint"), SetPoint(), kListed);
    sl.addFmt(QStringLiteral("TypeOf"), OrdinalText(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("TypeOfDehumTag"), TypeOfDehumTag());
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHvacCustomCoolingSystem::Vlist(TOrvvarList& sl)
{
    TOrvHvacCustomSpec::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    // Asking for the type also refreshes the stored one.
    sl.addFmt(QStringLiteral("TypeOfSource"), OrdinalText(static_cast<int>(TypeOfSource())));
    sl.SetGoSort(false);
    // The source's level is left first, so that the dehumidification is not listed beneath it.
    sl.DecLevel();
    FDehumidificationSystem.Vlist(sl);
}
