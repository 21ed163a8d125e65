/*
 * Builds the water loops of a building and gives each its names, type and mode. A table indexed by
 * loop type supplies the tags and captions, and the base constructor derives the loop, pump and
 * title texts from them. CreateLoops walks through the type numbers, picks the class that fits
 * each one and hands the new loop to the list, which can then be searched by type. The building
 * pointer is kept by each loop and later decides whether the loop is in use.
 */
#include "simulation/model/water_loops.h"

#include "simulation/model/custom_building.h"

#include "framework/base/orv_types.h"

namespace
{

struct TLoopTypeRow
{
    QStringView Tag;
    QStringView TypeTag;
    QStringView French;
    QStringView English;
};

// The rows must follow the numeric order of TOrvWaterLoopType, because Row indexes by it. A new
// type needs a row here, a higher WaterLoopTypeCount and a case in CreateLoops. Type tags may
// repeat, as "HW" does for "EC" and "EB", but the loop tags differ.
constexpr std::array<TLoopTypeRow, WaterLoopTypeCount> kLoopTypes{{
    {u"x", u"x", u"Indéfini", u"Undefined"},
    {u"EC", u"HW", u"Eau chaude", u"Hot Water"},
    {u"EF", u"CHW", u"Eau glacée", u"Chilled Water"},
    {u"EM", u"WLHP", u"Eau mitigée", u"Mitiged Water"},
    {u"EB", u"HW", u"Eau chaude BT", u"Hot Water LT"},
    {u"ES", u"DHW", u"Eau sanitaire", u"Domestic Hot Water"},
    {u"ER", u"CW", u"Eau refroidie", u"Cooled Water"},
    {u"EFY", u"CHW", u"Eau glacée-Dummy", u"Chilled Water - Dummy"},
    {u"ERG", u"CW", u"Eau refroidie Géo", u"Cooled Water Geo"},
}};

const TLoopTypeRow& Row(TOrvWaterLoopType Type)
{
    // A type number outside the table makes at() throw instead of reading past the end.
    return kLoopTypes.at(static_cast<size_t>(Type));
}

}  // namespace

QString WaterLoopTag(TOrvWaterLoopType Type)
{
    return Row(Type).Tag.toString();
}

QString WaterLoopTypeTag(TOrvWaterLoopType Type)
{
    return Row(Type).TypeTag.toString();
}

QString WaterLoopCaption(TOrvWaterLoopType Type)
{
    const TLoopTypeRow& row = Row(Type);
    // Any language other than English gets the French caption.
    return (gCaptionLanguage == TOrvLanguage::lgEnglish ? row.English : row.French).toString();
}

TOrvCustomWaterLoop::TOrvCustomWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building,
                                         TOrvEnergyTransfertMode Mode)
    : FTypeOf(Type), FBuilding(Building), Fmode(Mode)
{
    const QString tag = WaterLoopTag(Type);
    // InitTags has to run before FPumpTag is built, since that text starts with Tag(). For the
    // type tagged "EC" the names become "EC-LOOP" and "EC-PUMP", and FTag1 is the last letter,
    // "C".
    InitTags(tag, true);
    FTag1 = tag.right(1);
    FPumpTag = Tag() + QStringLiteral("POMPE_");
    FName = tag + QStringLiteral("-LOOP");
    FPumpName = tag + QStringLiteral("-PUMP");
    SetObjectTitle(tag + QStringLiteral(" - ") + WaterLoopCaption(Type));
}

bool TOrvCustomWaterLoop::GetEnabled() const
{
    // A loop without a building is never in use.
    return FBuilding && FBuilding->GetNeedWaterLoop(FTypeOf);
}

TOrvHotWaterLoop::TOrvHotWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building)
    : TOrvCustomWaterLoop(Type, Building, TOrvEnergyTransfertMode::etmHeating)
{
}

TOrvChilledWaterLoop::TOrvChilledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building)
    : TOrvCustomWaterLoop(Type, Building, TOrvEnergyTransfertMode::etmCooling)
{
}

TOrvHpWaterLoop::TOrvHpWaterLoop(TOrvCustomBuilding* Building)
    : TOrvCustomWaterLoop(TOrvWaterLoopType::wltHeatPump, Building, TOrvEnergyTransfertMode::etmHeating)
{
}

TOrvDHWaterLoop::TOrvDHWaterLoop(TOrvCustomBuilding* Building)
    : TOrvCustomWaterLoop(TOrvWaterLoopType::wltDHW, Building, TOrvEnergyTransfertMode::etmHeating)
{
    // The base starts with a pump, so it is switched off here; Execute then leaves out the "PUMP"
    // section and HasPumps passes over this loop.
    SetHavePump(false);
}

TOrvCooledWaterLoop::TOrvCooledWaterLoop(TOrvWaterLoopType Type, TOrvCustomBuilding* Building)
    : TOrvCustomWaterLoop(Type, Building, TOrvEnergyTransfertMode::etmCooling)
{
}

TOrvWaterLoopItems::TOrvWaterLoopItems(TOwnership Ownership, TOrvCustomBuilding* Building)
    : TOrvObjectItemsOf<TOrvCustomWaterLoop>(Ownership), FBuilding(Building)
{
}

TOrvCustomWaterLoop* TOrvWaterLoopItems::FindLoop(TOrvWaterLoopType Type) const
{
    for (TOrvCustomWaterLoop* loop : *this)
        if (loop->TypeOf() == Type)
            return loop;
    // Callers must expect null, for instance from a list made without GoLoops.
    return nullptr;
}

TOrvWaterLoops::TOrvWaterLoops(TOrvCustomBuilding* Building, bool GoLoops) : TOrvObjectListOf(Building)
{
    if (GoLoops)
        CreateLoops();
}

void TOrvWaterLoops::CreateLoops()
{
    using T = TOrvWaterLoopType;
    TOrvCustomBuilding* building = Building();
    // Counting through the type numbers makes one loop of each type, added in the order of the
    // table.
    for (int i = 0; i < WaterLoopTypeCount; ++i) {
        const auto type = static_cast<T>(i);
        std::unique_ptr<TOrvCustomWaterLoop> loop;
        // A type without a case would leave the pointer empty and pass it to Add.
        switch (type) {
        case T::wltHot:
        case T::wltHotLT:
            loop = std::make_unique<TOrvHotWaterLoop>(type, building);
            break;
        case T::wltChilled:
        case T::wltChilledDummy:
            loop = std::make_unique<TOrvChilledWaterLoop>(type, building);
            break;
        case T::wltHeatPump:
            // This class and the domestic hot water one set their own type, so they take only the
            // building.
            loop = std::make_unique<TOrvHpWaterLoop>(building);
            break;
        case T::wltDHW:
            loop = std::make_unique<TOrvDHWaterLoop>(building);
            break;
        case T::wltCooled:
        case T::wltCooledGeo:
            loop = std::make_unique<TOrvCooledWaterLoop>(type, building);
            break;
        case T::wltUndefined:
            // The undefined type has no class of its own; it uses the base, with heating as its
            // mode.
            loop = std::make_unique<TOrvCustomWaterLoop>(type, building, TOrvEnergyTransfertMode::etmHeating);
            break;
        }
        // Ownership passes to the list here, and the local pointer is empty afterwards.
        Add(std::move(loop));
    }
}

TOrvWaterLoopsView::TOrvWaterLoopsView(TOrvCustomBuilding* Building, const QString& Title)
    : TOrvObjectViewOf(Building)
{
    // Only the title is set here; no loops are created.
    SetObjectTitle(Title);
}
