/*
 * Lists the values of a system's heating or cooling part, and of that part's air mixing, as named
 * entries for reading or comparing. The part writes its own entries first, then passes the same
 * list on to its air mixing, curves, water loop if it has one, and schedule. Both methods start
 * with the base class's listing and end with DecLevel, so the nested entries are added before the
 * part's own DecLevel.
 */
#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_spec.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/listing_items.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/water_loops.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

// Any mode other than etmHeating reads as COOLING.
QString ModeText(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("HEATING")
                                                       : QStringLiteral("COOLING");
}

}  // namespace

void TOrvHvacAirMixing::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    // This entry holds the mode of the owning part, not a name. FHvacSpec must be set, and so must
    // its system, which is asked for its building further down.
    sl.addFmt(QStringLiteral("HvacSpec"), ModeText(FHvacSpec->TypeOf()));
    sl.addFmt(QStringLiteral("SupplyHiTemp"), FSupplyHiTemp, kListed);
    sl.addFmt(QStringLiteral("SupplyLoTemp"), FSupplyLoTemp, kListed);
    sl.addFmt(QStringLiteral("OutsideHiTemp"), FOutsideHiTemp, kListed);
    sl.addFmt(QStringLiteral("OutsideLoTemp"), FOutsideLoTemp, kListed);
    // A listing must not leave the check's message on the building's list.
    TOrvCustomBuilding* building = FHvacSpec->HvacSystem()->Building();
    // Without a building there are no message lists to guard, so the check runs directly.
    const bool valid = building ? AnswerLeavingNoMessage(building->Errors(), building->Warnings(),
                                                         [this] { return IsValid(); })
                                : IsValid();
    sl.addFmt(QStringLiteral("IsValid"), valid, false);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHvacCustomSpec::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("TypeOf"), ModeText(FTypeOf));
    // The control is listed twice: here as its ordinal, and next as the word the engine uses for
    // it, which can change with the calculation type.
    sl.addFmt(QStringLiteral("TemperatureControl"), OrdinalText(GetTemperatureControl()));
    sl.addFmt(QStringLiteral("TemperatureControlTag"), TemperatureControlTag());
    sl.addFmt(QStringLiteral("SetTemp"), GetSetTemp(), kListed);
    sl.addFmt(QStringLiteral("LimitTemp"), FLimitTemp, kListed);
    sl.addFmt(QStringLiteral("SupplyTemp"), FSupplyTemp, kListed);
    sl.addFmt(QStringLiteral("DefaultLimitTemp"), FDefaultLimitTemp, kListed);
    // Reads the same field as CoilCapacity below, so the two entries always agree.
    sl.addFmt(QStringLiteral("NominalPower"), FCoilCapacity, kListed);
    sl.addFmt(QStringLiteral("Efficiency"), GetEfficiency(), kListed);
    sl.addFmt(QStringLiteral("HvacSystem"), FHvacSystem->Name());
    sl.addFmt(QStringLiteral("ControlMinTemp"), FControlMinTemp, kListed);
    sl.addFmt(QStringLiteral("ControlMaxTemp"), FControlMaxTemp, kListed);
    sl.addFmt(QStringLiteral("CoilCapacity"), FCoilCapacity, kListed);
    sl.addFmt(QStringLiteral("AutoSize"), FAutoSize, false);
    sl.addFmt(QStringLiteral("AutoSizedCoilCapacity"), FAutoSizedCoilCapacity, kListed);
    sl.addFmt(QStringLiteral("SimulatedCoilCapacity"), SimulatedCoilCapacity(), kListed);
    sl.addFmt(QStringLiteral("Capacity"), FCapacity, kListed);
    sl.addFmt(QStringLiteral("SizingRatio"), FSizingRatio, kListed);
    sl.addFmt(QStringLiteral("CoilPower"), CoilPowerText());
    sl.addFmt(QStringLiteral("COP"), COP(), kListed);
    sl.addFmt(QStringLiteral("LimitMode"), GetLimitMode());
    sl.SetGoSort(false);
    FAirMixing.Vlist(sl);
    FCurves.Vlist(sl);
    if (TOrvCustomWaterLoop* loop = GetWaterLoop()) {
        // The qualified name switches off virtual dispatch, so only the base loop's values are
        // listed, even when the loop is of a derived class.
        loop->TOrvCustomWaterLoop::Vlist(sl);
        sl.SetGoSort(false);
    }
    // Listed whether or not the part is enabled, whereas Execute chooses between a running and an
    // off schedule.
    Fschedule.Vlist(sl);
    sl.DecLevel();
}
