/*
 * Lists the loads of a building space: heat gains, process and cooking equipment, electrical
 * loads, exhaust, and two sets of resistances. Each method opens a node, adds its values, lets
 * nested objects list themselves and closes the node. Cooking equipment builds on the process
 * listing and reopens the node that it closed. Links to a process, a building space or a
 * calculation may be absent and then give blank text, so a listing works before a model is
 * complete.
 */
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/cooking_spec.h"
#include "simulation/model/electrical_load.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/process_equipment.h"

#include <array>

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

// French and English, by process kind.
constexpr std::array<QStringView, 20> kProcessKindTexts{
    u"Indéfini",    u"Undefined",  u"Chauffage",   u"Heating",       u"Climatisation", u"Cooling",
    u"Réfrigération", u"Refrigeration", u"Cuisson", u"Cooking",      u"Eclairage",     u"Lighting",
    u"Equipements", u"Equipments", u"Occupation",  u"People",        u"Infiltration",  u"Infiltration",
    u"Procédé",     u"Process"};

// Indexed by the enumeration's ordinal: 1 is Electric, 2 is Gas. A new heating type needs an entry
// here, since the lookup below uses at(), which throws std::out_of_range for an ordinal past the
// end.
constexpr std::array<QStringView, 3> kHeatingTypeNames{u"x", u"Electric", u"Gas"};

QString HeatingTypeName(TOrvHeatingType Type)
{
    return kHeatingTypeNames.at(static_cast<size_t>(Type)).toString();
}

}  // namespace

void TOrvHeatGain::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Process"), FProcess ? FProcess->Tag0() : QString());
    sl.addFmt(QStringLiteral("Latent"), Flatent, kListed);
    sl.addFmt(QStringLiteral("Sensible"), Fsensible, kListed);
    sl.addFmt(QStringLiteral("SensibleHeatFraction"), SensibleHeatFraction(), kListed);
    sl.addFmt(QStringLiteral("Total"), Total(), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvProcessEquipment::Vlist(TOrvvarList& sl)
{
    // The captions lie in pairs, French then English, so kind n has entries 2n and 2n+1: kind 4
    // has entries 8 and 9, "Cuisson" and "Cooking". A new kind must add both texts, at the place
    // of its ordinal.
    TOrvObject::Vlist(sl, CaptionOf(kProcessKindTexts, static_cast<int>(FProcessID)));
    // Null when the shared input file serves no calculation. Fuel keywords belong to the
    // calculation, so EnergySource is then listed blank.
    const IOrvCalculation* calculation = EngineInputFile().Calculation();
    sl.addFmt(QStringLiteral("OriginalDensity"), FOriginalDensity, kListed);
    sl.addFmt(FBuildingSpace, QStringLiteral("BuildingSpace"), FBuildingSpace ? FBuildingSpace->Name() : QString());
    sl.addFmt(QStringLiteral("SchType"), ScheduleTypeCode(FSchType));
    sl.addFmt(QStringLiteral("EnergySource"), calculation ? calculation->GetFuelKeyword(EnergySource()) : QString());
    sl.addFmt(QStringLiteral("Density"), FDensity, kListed);
    sl.addFmt(QStringLiteral("ProcessID"), ProcessTagOf(FProcessID));
    sl.addFmt(QStringLiteral("NominalPower"), NominalPower(), kListed);
    sl.addFmt(QStringLiteral("HeatingType"), HeatingTypeName(HeatingType()));
    sl.addFmt(QStringLiteral("PowerBTUH"), PowerBTUH(), kListed);
    sl.SetGoSort(false);
    // The heat gain follows the equipment's own values as a nested object, after sorting is off.
    FHeatGain.Vlist(sl);
    sl.DecLevel();
}

void TOrvCookingSpec::Vlist(TOrvvarList& sl)
{
    TOrvProcessEquipment::Vlist(sl);
    // The process listing has already ended with DecLevel and switched sorting off. Going down one
    // level again puts the cooking values under the same node, and sorting is turned back on for
    // them. The DecLevel at the end of this method balances this IncLevel.
    sl.IncLevel();
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("FudgeFactor"), FFudgeFactor, kListed);
    sl.addFmt(QStringLiteral("CookingSource"), u'[' + QString::number(CookingSource()) + u']');
    sl.addFmt(QStringLiteral("ElectricForcedConvectionRange"), FElectricForcedConvectionRange, false);
    sl.addFmt(QStringLiteral("ElectricInductionPlate"), FElectricInductionPlate, false);
    sl.addFmt(QStringLiteral("ComputedElectricalPower"), ComputedElectricalPower(), kListed);
    sl.addFmt(QStringLiteral("PlatesRepartition"), FPlatesRepartition, kListed);
    sl.addFmt(QStringLiteral("RangesRepartition"), FRangesRepartition, kListed);
    for (int i = 0; i < EnergyCount; ++i) {
        // The suffix keeps the values of each energy apart: index 1 gives Repartition.1, Power.1,
        // PowerW.1 and so on. The loop runs from 0 to EnergyCount - 1.
        const QString n = u'.' + QString::number(i);
        sl.addFmt(QStringLiteral("Repartition") + n, Repartition(i), kListed);
        sl.addFmt(QStringLiteral("Power") + n, Power(i), kListed);
        sl.addFmt(QStringLiteral("PowerW") + n, PowerW(i), kListed);
        sl.addFmt(QStringLiteral("HeatingSource") + n, ProcessEnergyCodeOf(HeatingSource(i)));
        sl.addFmt(QStringLiteral("HeatingTypeSource") + n, HeatingTypeName(HeatingTypeSource(i)));
    }
    // Written out by hand because these values are listed for indexes 1 and 2 only, not for each
    // energy in the loop.
    sl.addFmt(QStringLiteral("PowerWef.1"), PowerWef(1), kListed);
    sl.addFmt(QStringLiteral("PowerWef.2"), PowerWef(2), kListed);
    sl.SetGoSort(false);
    FRangeHoods.Vlist(sl);
    sl.DecLevel();
}

void TOrvElectricalLoad::Vlist(TOrvvarList& sl)
{
    // The load has no values of its own here, so it opens a titled node directly instead of
    // calling TOrvObject::Vlist, and serves as a heading for the lighting and outlets.
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(false);
    FLightingSpec.Vlist(sl);
    FOutletsSpec.Vlist(sl);
    sl.DecLevel();
}

void TOrvExhaustSpec::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Flow"), FFlow, kListed);
    // The schedule is held as a plain value here, so it appears as one line and has no nested
    // listing.
    sl.addFmt(QStringLiteral("Schedule"), FSchedule);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvRMaterial::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Floor4inCon"), FFloor4inCon, kListed);
    sl.addFmt(QStringLiteral("Soil12in"), FSoil12in, kListed);
    sl.addFmt(QStringLiteral("Wall12inCon"), FWall12inCon, kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvRair::Vlist(TOrvvarList& sl)
{
    // Opens its node itself, without the common part from TOrvObject::Vlist, and leaves the sort
    // setting alone; the DecLevel below closes that node.
    sl.AddNode(ClassName());
    sl.addFmt(QStringLiteral("Horizontal"), FHorizontal, kListed);
    sl.addFmt(QStringLiteral("Vertical"), FVertical, kListed);
    sl.DecLevel();
}
