/*
 * Derives the engine-facing words, ratios, efficiencies and curve names of boilers and chillers
 * from the few settings their setters store. Enum values serve directly as positions, both in the
 * word tables below and in the plant variables read through PlantVar, so the order of the enums
 * matters. Engine() picks the vocabulary where DOE-2, DOE-2.2 and EnergyPlus differ. Results are
 * worked out on each call, so a change of source, kind, compressor or condenser shows in the next
 * answer. The heat-pump loop's boiler reuses the common boiler and overrides what depends on its
 * loop.
 */
#include "simulation/model/boilers_chillers.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

constexpr int kBoilerWithoutSizeError = 100014;
constexpr int kChillerWithoutSizeError = 100010;

using TEngine = TOrvCalculationType;

// Words by compressor type (undefined, piston, rotary, screw, centrifugal).
constexpr std::array<QStringView, 5> kCompressorCodes{u"x", u"RECIP", u"SCROL", u"SCREW", u"CENT"};
// Rotary and screw share one word here, so the compressor type can't be recovered from the text.
constexpr std::array<QStringView, 5> kCompressorCodes22{u"WATER-ECONOMIZER", u"ELEC-OPEN-REC", u"ELEC-SCREW",
                                                        u"ELEC-SCREW", u"ELEC-OPEN-CENT"};
constexpr std::array<QStringView, 5> kCompressorCodesEplus{
    u"x", u"ElectricReciprocatingChiller", u"ElectricReciprocatingChiller", u"ElectricReciprocatingChiller",
    u"ElectricCentrifugalChiller"};
// Words by condenser type (undefined, air, tower, geothermal).
constexpr std::array<QStringView, 4> kCondensationCodes{u"x", u"AIR", u"TOWER", u"GEO"};
// Tower and geothermal condensers both reject to water and get the same word; code that must tell
// them apart has to test the condenser type.
constexpr std::array<QStringView, 4> kCondensationCodes22{u"x", u"AIR-COOLED", u"WATER-COOLED",
                                                          u"WATER-COOLED"};
constexpr std::array<QStringView, 4> kCondensationCodesEplus{u"x", u"AirCooled", u"WaterCooled",
                                                             u"WaterCooled"};
// Indexed by TOrvChillerType: ctDbun is 3 and gives "DBUN-CHLR". A new chiller type needs its word
// at the same position.
constexpr std::array<QStringView, 4> kChillerTypeCodes{u"NONE", u"OPEN-CENT-CHLR", u"OPEN-REC-CHLR",
                                                       u"DBUN-CHLR"};

template <size_t N, class TEnum> QString Word(const std::array<QStringView, N>& Table, TEnum Value)
{
    // at() throws std::out_of_range for a value past the table, so an enum that grows without its
    // tables fails here instead of reading beyond them.
    return Table.at(static_cast<size_t>(Value)).toString();
}

}  // namespace

// Boiler ---------------------------------------------------------------------

TOrvBoiler::TOrvBoiler(TOrvCustomBuilding* Building, const QString& SufTag, const QString& PreTag, int RefNo,
                       TOrvCustomWaterLoop* Loop)
    : TOrvPlantEquipment(Building, SufTag, PreTag, RefNo, Loop, TOrvPlantEquipmentType::peBoiler)
{
}

bool TOrvBoiler::IsElectric() const
{
    // Only the source counts, not the boiler kind; callers that treat a ground-source heat pump as
    // electric test FKindOf themselves.
    return HeatingSourceToHeatingType(Source().TypeOf()) == TOrvHeatingType::htElectric;
}

double TOrvBoiler::GetElectricEfficiency() const
{
    // Tested before the source: a heat pump fed by electricity would otherwise get the 1 of an
    // electric boiler.
    if (FKindOf == TOrvBoilerKind::bkGroundSourceHeatPump)
        return TOrvPlantEquipment::GetElectricEfficiency();
    if (IsElectric())
        return 1;
    return PlantVar(QStringLiteral("BOILER_EIR"), static_cast<int>(FKindOf));
}

int TOrvBoiler::RatioIndex() const
{
    // Both ratios go through this index, so the minimum and the maximum come from the same entry
    // of their two variables.
    if (Source().MustHave100pcEfficiency())
        return 1;
    return static_cast<int>(HeatingSourceToHeatingType(Source().TypeOf()));
}

double TOrvBoiler::GetMinRatio() const
{
    return PlantVar(QStringLiteral("BOILER_MIN_RAT"), RatioIndex());
}

double TOrvBoiler::GetMaxRatio() const
{
    return PlantVar(QStringLiteral("BOILER_MAX_RAT"), RatioIndex());
}

QString TOrvBoiler::GetCurvePrefix() const
{
    // Stays empty for the kinds not named below, which leaves the last digit to
    // GetSourceCurveCode. A condensing boiler asks for "BOIL2" and a modulating common one for
    // "BOIL3", but a source that must be 100 % efficient gets "BOIL1" whatever the code.
    QString code;
    if (FKindOf == TOrvBoilerKind::bkCondensation)
        code = QStringLiteral("2");
    else if (FKindOf == TOrvBoilerKind::bkCommon && FModulation)
        code = QStringLiteral("3");
    return Building() ? Building()->GetSourceCurveCode(Source().TypeOf(), QStringLiteral("BOIL"), code)
                      : QString();
}

QString TOrvBoiler::GetTagCode() const
{
    switch (Engine()) {
    case TEngine::ctEPlus:
        return QStringLiteral("HotWaterBoiler");
    case TEngine::ctDOE22: {
        // A heat pump counts as electric whatever its source, a condensing boiler does not. An
        // electric common boiler gives "ELEC-HW-BOILER", a condensing one "HW-CONDENSING".
        const bool electric = FKindOf == TOrvBoilerKind::bkGroundSourceHeatPump ||
                              (FKindOf == TOrvBoilerKind::bkCommon && IsElectric());
        return (electric ? QStringLiteral("ELEC-HW-") : QStringLiteral("HW-")) +
               (FKindOf == TOrvBoilerKind::bkCondensation ? QStringLiteral("CONDENSING")
                                                          : QStringLiteral("BOILER"));
    }
    default:
        // Without a heating type there is no word to build, so the tag is empty. Otherwise the
        // parts are joined: an electric steam boiler gives "ELEC-STM-BOILER".
        if (HeatingSourceToHeatingType(Source().TypeOf()) == TOrvHeatingType::htNone)
            return QString();
        return (IsElectric() ? QStringLiteral("ELEC-") : QString()) +
               (FTypeOf == TOrvBoilerType::btHotWater ? QStringLiteral("HW-") : QStringLiteral("STM-")) +
               QStringLiteral("BOILER");
    }
}

int TOrvBoiler::GetIdTag() const
{
    // GetEnabled is virtual, so the heat-pump loop's boiler gets 0 here as soon as its loop stops
    // or rejects its heat elsewhere than to a tower.
    return GetEnabled() ? static_cast<int>(FKindOf) : 0;
}

bool TOrvBoiler::GetIsGeothermal() const
{
    return GetEnabled() && FKindOf == TOrvBoilerKind::bkGroundSourceHeatPump;
}

bool TOrvBoiler::GetIsValid()
{
    return CheckSized(kBoilerWithoutSizeError, OrvMessageKey::BoilerName);
}

// Heat-pump loop's boiler ------------------------------------------------------

TOrvBoilerHPloop::TOrvBoilerHPloop(TOrvCustomBuilding* Building, TOrvCustomWaterLoop* Loop)
    : TOrvBoiler(Building, QString(), Loop ? Loop->TypeTag() : QString(), 0, Loop)
{
    Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
}

bool TOrvBoilerHPloop::GetEnabled() const
{
    // The cast gives null for a missing loop as well as for a loop of another class, and both
    // leave the boiler disabled.
    const auto* loop = dynamic_cast<const TOrvHpWaterLoop*>(WaterLoop());
    return loop && loop->GetEnabled() && loop->CoolingLoopType() == TOrvHeatRejectionType::hwltCoolingTower;
}

QString TOrvBoilerHPloop::GetTagCode() const
{
    if (Engine() == TEngine::ctDOE2)
        return IsElectric() ? QStringLiteral("ELECTRIC-BOILER") : QStringLiteral("FUEL-BOILER");
    return TOrvBoiler::GetTagCode();
}

QString TOrvBoilerHPloop::GetName() const
{
    return TypeCaption() + u'-' + (WaterLoop() ? WaterLoop()->TypeTag() : QString());
}

double TOrvBoilerHPloop::GetElectricEfficiency() const
{
    // Zero when electric, where the common boiler answers 1; a fuel-fired one keeps the common
    // boiler's value.
    return IsElectric() ? 0 : TOrvBoiler::GetElectricEfficiency();
}

// Chiller --------------------------------------------------------------------

TOrvChiller::TOrvChiller(TOrvCustomBuilding* Building, int RefNo, TOrvCustomWaterLoop* Loop)
    : TOrvPlantEquipment(Building, QString::number(RefNo), QString(), RefNo, Loop,
                         TOrvPlantEquipmentType::peChiller)
{
    Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
}

double TOrvChiller::CompressorVar(const QString& Name, int GeoIndex) const
{
    // "CHILLER_GEO" packs four ratios in one variable: 0 minimum, 1 maximum, 2 operating, 3 hot
    // gas. The compressor type plays no part for a geothermal chiller.
    if (Geothermal())
        return PlantVar(QStringLiteral("CHILLER_GEO"), GeoIndex);
    return PlantVar(Name, static_cast<int>(FCompressorType));
}

double TOrvChiller::GetMinRatio() const
{
    return CompressorVar(QStringLiteral("CHILLER_MIN_RAT"), 0);
}

double TOrvChiller::GetMaxRatio() const
{
    return CompressorVar(QStringLiteral("CHILLER_MAX_RAT"), 1);
}

double TOrvChiller::GetOpeRatio() const
{
    return CompressorVar(QStringLiteral("CHILLER_OPE_RAT"), 2);
}

double TOrvChiller::HotGasRatio() const
{
    return CompressorVar(QStringLiteral("CHILLER_HOTGAS"), 3);
}

double TOrvChiller::DbunHotGasRatio() const
{
    // Read by compressor even for a geothermal chiller, unlike HotGasRatio.
    return PlantVar(QStringLiteral("CHILLER_DB_HOTGAS"), static_cast<int>(FCompressorType));
}

double TOrvChiller::PowerRatio() const
{
    return PlantVar(QStringLiteral("CHILLER_PWR_COND"), static_cast<int>(FCondensationType));
}

double TOrvChiller::CompressorEfficiency() const
{
    return PlantVar(QStringLiteral("CHILLER_EFF_MOT"), static_cast<int>(FCondensationType));
}

QString TOrvChiller::GetCurvePrefix() const
{
    // The curves of a geothermal chiller are named "GEO" whatever its compressor, except under
    // DOE-2.2, where it goes on to the compressor names below.
    if (Geothermal() && Engine() != TEngine::ctDOE22)
        return Word(kCondensationCodes, FCondensationType);
    const bool air = FCondensationType == TOrvCoolingSystemCondensationType::csctAirCondenser;
    // The digit is 1 for air and 2 for the other condensers: a centrifugal chiller on a tower
    // gives "CENT2". The short words are used under every engine, not those of CompressorTypeTag.
    return Word(kCompressorCodes, FCompressorType) + (air ? u'1' : u'2');
}

QString TOrvChiller::CompressorTypeTag() const
{
    switch (Engine()) {
    case TEngine::ctDOE22:
        return Word(kCompressorCodes22, FCompressorType);
    case TEngine::ctEPlus:
        return Word(kCompressorCodesEplus, FCompressorType);
    default:
        return Word(kCompressorCodes, FCompressorType);
    }
}

QString TOrvChiller::CondensationTypeTag() const
{
    switch (Engine()) {
    case TEngine::ctDOE22:
        return Word(kCondensationCodes22, FCondensationType);
    case TEngine::ctEPlus:
        return Word(kCondensationCodesEplus, FCondensationType);
    default:
        return Word(kCondensationCodes, FCondensationType);
    }
}

QString TOrvChiller::CondensationTypeTag2() const
{
    // DOE-2 models the geothermal condenser as an air-cooled one.
    if (Geothermal() && Engine() == TEngine::ctDOE2)
        return Word(kCondensationCodes, TOrvCoolingSystemCondensationType::csctAirCondenser);
    return CondensationTypeTag();
}

TOrvCustomWaterLoop* TOrvChiller::HeatRecoveryLoop() const
{
    if (!Building())
        return nullptr;
    // Recovered heat can only go to a heating loop, so a recovery type that is neither of these
    // two falls back to the hot-water loop.
    const bool heating =
        FHotWaterLoopType == TOrvWaterLoopType::wltHot || FHotWaterLoopType == TOrvWaterLoopType::wltHotLT;
    return Building()->WaterLoops().FindLoop(heating ? FHotWaterLoopType : TOrvWaterLoopType::wltHot);
}

QString TOrvChiller::GetTagCode() const
{
    return Word(kChillerTypeCodes, FTypeOf);
}

int TOrvChiller::GetIdTag() const
{
    return GetEnabled() ? static_cast<int>(FTypeOf) : 0;
}

bool TOrvChiller::GetIsGeothermal() const
{
    // Holds for a disabled chiller too, whereas a boiler must be enabled to count as geothermal.
    return Geothermal();
}

bool TOrvChiller::GetIsValid()
{
    return CheckSized(kChillerWithoutSizeError, OrvMessageKey::ChillerName);
}
