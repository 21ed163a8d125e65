/*
 * Builds a building's boilers, chillers and heat rejections, fills them from default files and
 * from a key/value list, and checks them before a run. The constructor makes a fixed set of units
 * tied to the building's water loops; loading then switches them on or off and never adds any. The
 * equipment list owns the boiler and chiller lists, which the plant also reaches through plain
 * pointers. The checks compare the loops the building needs with the enabled units, and they also
 * change the model by switching off units on unneeded loops.
 */
#include "simulation/model/central_plant.h"

#include "framework/base/diagnostics.h"
#include "framework/base/string_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/heat_rejection_checks.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/plant_keywords.h"
#include "simulation/model/project_face.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/water_loops.h"

#include <algorithm>
#include <array>

namespace
{

// Codes from 200000 up go to the building's warnings and leave the plant valid; those from 100000
// up are errors.
constexpr int kUnusedBoilerWarning = 200000;
constexpr int kUnusedChillerWarning = 200001;
constexpr int kNoBoilerError = 100043;
constexpr int kNoChillerError = 100042;
constexpr int kNoCoolingTowerError = 100000;
constexpr int kNoGeothermalExchangeError = 100104;
// The base plant shares a variable-speed drive among that many units.
constexpr int kEquipmentsVSD = 5;

// Hands List over to Lists and returns it.
template <class T> T* KeepList(TOrvPlantEquipmentsList& Lists, std::unique_ptr<T> List)
{
    // The pointer is taken before the move, and Lists owns the object from then on. FBoilers and
    // FChillers are kept this way, so they last only as long as FEquipments and must not be
    // deleted.
    T* kept = List.get();
    Lists.Add(std::move(List));
    return kept;
}

// The position of a word in these three tables is cast straight to the enum value, so their order
// must follow that of the enums.
constexpr std::array<QStringView, 4> kChillerTypes{u"NONE", u"OPEN-CENT-CHLR", u"OPEN-REC-CHLR",
                                                   u"DBUN-CHLR"};
constexpr std::array<QStringView, 5> kCompressors{u"x", u"RECIP", u"SCROL", u"SCREW", u"CENT"};
constexpr std::array<QStringView, 4> kCondensers{u"x", u"AIR", u"TOWER", u"GEO"};

// The run error of a cooling tower put on both sides of the plant.
const QString kTowerDualUseText = QStringLiteral(
    "La tour d'eau ne peut pas être assignée en même temps \r\nà la boucle d'eau mitigée et aux "
    "refroidisseurs");

// The sizing keys boilers and chillers share.
void LoadEquipmentSizing(TOrvPlantEquipment& Item, const TStringList& List)
{
    const QString tag = Item.Tag();
    // Far beyond any list's length, and safe to convert.
    constexpr double maxPriority = 1e6;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    Item.SetPriority(static_cast<int>(
        std::clamp(GetVarNumber(List, tag + QStringLiteral("PRIO")), -maxPriority, maxPriority)));
    const double units = GetVarNumber(List, tag + QStringLiteral("NBRE"));
    // Only a count above the maximum is logged. A negative one becomes 0 without a message, and
    // the cast drops decimals, so 2.7 units read as 2.
    if (units > TOrvCustomPlant::MaxUnits)
        qCWarning(lcOrvSimulation) << "Plant equipment" << tag << ": NBRE =" << units << "read as"
                                   << TOrvCustomPlant::MaxUnits;
    Item.SetUnitCount(static_cast<int>(std::clamp(units, 0.0, double(TOrvCustomPlant::MaxUnits))));
    Item.SetAutosize(List.Values(tag + QStringLiteral("AS")) == u"1");
    Item.Source().SetNominalPower(EquipmentFigure(List, tag + QStringLiteral("DIM")));
    Item.SetElectricEfficiency(GetVarNumber(List, tag + QStringLiteral("EIR")));
}

template <class TEnum, size_t N> TEnum Keyword(const std::array<QStringView, N>& Table, const QString& Text)
{
    return static_cast<TEnum>(KeywordPosition(Table, Text));
}

}  // namespace

// Equipment lists --------------------------------------------------------------

TOrvCustomPlantEquipments::TOrvCustomPlantEquipments(TOrvPlantEquipmentType TypeOf, const QString& LogicTag,
                                                     TOrvCustomPlant* Plant)
    : FTypeOf(TypeOf), FPlant(Plant),
      FTypeOfETM(TypeOf == TOrvPlantEquipmentType::peChiller ? TOrvEnergyTransfertMode::etmCooling
                                                             : TOrvEnergyTransfertMode::etmHeating)
{
    InitTags(TypeOf == TOrvPlantEquipmentType::peChiller ? QStringLiteral("CHILLER")
                                                         : QStringLiteral("BOILER"));
    SetTagLogic(LogicTag);
}

// The enabled state is not tested in this sum or in the two quantity totals below; each item
// answers for itself. TotalCount alone leaves out disabled items.
double TOrvCustomPlantEquipments::TotalSizing() const
{
    double total = 0;
    for (const TOrvPlantEquipment* item : *this)
        total += item->TotalPower();
    return total;
}

int TOrvCustomPlantEquipments::TotalCount() const
{
    return static_cast<int>(
        std::count_if(begin(), end(), [](const TOrvPlantEquipment* item) { return item->GetEnabled(); }));
}

int TOrvCustomPlantEquipments::TotalQuantity() const
{
    int total = 0;
    for (const TOrvPlantEquipment* item : *this)
        total += item->Quantity();
    return total;
}

int TOrvCustomPlantEquipments::TotalQuantityVSD() const
{
    int total = 0;
    for (const TOrvPlantEquipment* item : *this)
        total += item->QuantityVSD();
    return total;
}

// The first unit's temperature stands for the whole list, with no average taken; an empty list
// gives 0.
double TOrvCustomPlantEquipments::MeanTemperature() const
{
    return Count() == 0 ? 0 : GetItem(0)->Temperature();
}

// Disabled units count here too, unlike in NeedAutoSizing, which asks for a unit both enabled and
// autosized.
bool TOrvCustomPlantEquipments::AutoSize() const
{
    return std::any_of(begin(), end(), [](const TOrvPlantEquipment* item) { return item->Autosize(); });
}

bool TOrvCustomPlantEquipments::IsValid() const
{
    bool valid = true;
    for (TOrvPlantEquipment* item : *this)
        if (item->GetEnabled())
            valid = item->IsValid() && valid;
    return valid;
}

// Only an enabled unit serves a loop. A unit may have no loop at all, hence the pointer test
// before its type is read.
bool TOrvCustomPlantEquipments::UsesLoop(TOrvWaterLoopType LoopType) const
{
    return std::any_of(begin(), end(), [LoopType](const TOrvPlantEquipment* item) {
        return item->GetEnabled() && item->WaterLoop() && item->WaterLoop()->TypeOf() == LoopType;
    });
}

// The search goes on to the end, so with a repeated identifier the last unit wins. Case is
// ignored, and no match gives null.
TOrvPlantEquipment* TOrvCustomPlantEquipments::ItemByXMLID(const QString& XMLID) const
{
    TOrvPlantEquipment* found = nullptr;
    for (TOrvPlantEquipment* item : *this)
        if (item->XMLID().compare(XMLID, Qt::CaseInsensitive) == 0)
            found = item;
    return found;
}

TOrvBoilers::TOrvBoilers(const QString& LogicSuffix, TOrvCustomPlant* Plant)
    : TOrvCustomPlantEquipments(TOrvPlantEquipmentType::peBoiler, QStringLiteral("boilers") + LogicSuffix,
                                Plant)
{
}

TOrvChillers::TOrvChillers(TOrvCustomPlant* Plant)
    : TOrvCustomPlantEquipments(TOrvPlantEquipmentType::peChiller, QStringLiteral("Chillers"), Plant)
{
}

// Plant ------------------------------------------------------------------------

TOrvCustomPlant::TOrvCustomPlant(TOrvCustomBuilding* Building)
    : FBuilding(Building), FEquipments(std::make_unique<TOrvPlantEquipmentsList>(this)),
      FBoilers(KeepList(*FEquipments, std::make_unique<TOrvBoilers>(QString(), this))),
      FChillers(KeepList(*FEquipments, std::make_unique<TOrvChillers>(this))),
      FHeatRejections(std::make_unique<TOrvHeatRejections>(this, nullptr))
{
    // The units are added through FBoilers and FChillers, so this call must come after both are
    // set. It also asks the building for its hot and chilled water loops, which must therefore
    // exist before the plant is made.
    MakeEquipments();
    // The rejections are made by the building rather than here, each with its own loop, and go
    // into FHeatRejections.
    Building->NewHeatRejection(TOrvHeatRejectionType::hwltCoolingTower, Building->CooledWaterLoop(),
                               *FHeatRejections);
    Building->NewHeatRejection(TOrvHeatRejectionType::hwltGeothermic,
                               Building->WaterLoops().FindLoop(TOrvWaterLoopType::wltCooledGeo),
                               *FHeatRejections);
}

TOrvCoolingTower* TOrvCustomPlant::CoolingTower() const
{
    return FHeatRejections->CoolingTower();
}

TOrvGeothermalExchange* TOrvCustomPlant::GeoThermalExchange() const
{
    return FHeatRejections->GeoThermalExchange();
}

TOrvCustomPlant::~TOrvCustomPlant() = default;

void TOrvCustomPlant::MakeEquipments()
{
    for (int n = 1; n <= BoilerCount; ++n) {
        // Boilers 1 and 2 go on the hot water loop and the following ones on the HotLt loop. Odd
        // numbers are hot water boilers and even ones steam boilers, so boiler 3 is a hot water
        // boiler on the HotLt loop.
        TOrvCustomWaterLoop* loop = n <= 2 ? FBuilding->HotWaterLoop() : FBuilding->HotLtWaterLoop();
        auto boiler = std::make_unique<TOrvBoiler>(FBuilding, QString::number(n), QString(), n, loop);
        boiler->SetTypeOf(n % 2 == 1 ? TOrvBoilerType::btHotWater : TOrvBoilerType::btSteam);
        // Each unit is tied to its list before the list takes it over, as the move leaves the
        // local pointer empty.
        boiler->SetPlantEquipments(FBoilers);
        FBoilers->Add(std::move(boiler));
    }
    for (int n = 1; n <= ChillerCount; ++n) {
        auto chiller = std::make_unique<TOrvChiller>(FBuilding, n, FBuilding->ChilledWaterLoop());
        chiller->SetPlantEquipments(FChillers);
        FChillers->Add(std::move(chiller));
    }
}

// The base plant gives the same number for heating and cooling, whatever units are loaded.
int TOrvCustomPlant::GetNbOfEquipmentsVSD(TOrvEnergyTransfertMode) const
{
    return kEquipmentsVSD;
}

bool TOrvCustomPlant::GetNeedHeatRejection(TOrvHeatRejectionType Kind) const
{
    using C = TOrvCoolingSystemCondensationType;
    // A kind other than the tower and the geothermal exchange is taken as the air condenser. One
    // enabled chiller with the matching condenser is enough for a yes.
    const C condenser = Kind == TOrvHeatRejectionType::hwltCoolingTower ? C::csctCoolingTower
                        : Kind == TOrvHeatRejectionType::hwltGeothermic ? C::csctGeothermal
                                                                        : C::csctAirCondenser;
    for (int i = 0; i < FChillers->Count(); ++i) {
        const TOrvChiller* chiller = FChillers->Chiller(i);
        if (chiller->GetEnabled() && chiller->CondensationType() == condenser)
            return true;
    }
    return false;
}

// The dummy chiller depends on its loop only: the loop must exist and be enabled, and the chillers
// are not looked at.
bool TOrvCustomPlant::GetNeedDummyChiller() const
{
    const TOrvCustomWaterLoop* loop = FBuilding->WaterLoops().FindLoop(TOrvWaterLoopType::wltChilledDummy);
    return loop && loop->GetEnabled();
}

bool TOrvCustomPlant::NeedAutoSizing() const
{
    const auto autosized = [](const TOrvCustomPlantEquipments& List) {
        return std::any_of(List.begin(), List.end(), [](const TOrvPlantEquipment* item) {
            return item->GetEnabled() && item->Autosize();
        });
    };
    return autosized(*FBoilers) || autosized(*FChillers);
}

// For a pNCref building, sizing of the systems excludes sizing of the plant: with both sections on
// automatic the answer is false. For other buildings, or without a rule, the plant section alone
// decides.
bool TOrvCustomPlant::IsAutoSize() const
{
    const bool plant = FBuilding->AutoSize(TOrvDoe2SectionType::dstPLANT);
    if (FBuilding->Rule() && FBuilding->Rule()->GetMode() == TOrvProjectBuildingType::pNCref)
        return plant && !FBuilding->AutoSize(TOrvDoe2SectionType::dstSYSTEMS);
    return plant;
}

double TOrvCustomPlant::SimulatedBoilersCapacity(TOrvElectricalOrFuel Kind) const
{
    using K = TOrvElectricalOrFuel;
    // Both kinds are the sum of two single-kind calls, so each source counts once and the total
    // agrees with its two parts.
    if (Kind == K::uBoth)
        return SimulatedBoilersCapacity(K::uElectrical) + SimulatedBoilersCapacity(K::uFuel);
    constexpr int heating = 0;
    double total = 0;
    for (const TOrvPlantEquipment* boiler : *FBoilers)
        if (HeatingSourceToElectricalOrFuel(boiler->Source().TypeOf()) == Kind)
            total += boiler->SimulatedCapacity(heating);
    // The boiler of the heat pump loop is not in FBoilers, so its load is added apart, under the
    // kind of its own source.
    const TOrvBoilerHPloop& loopBoiler = FBuilding->PlantAssignment().BoilerHP();
    if (HeatingSourceToElectricalOrFuel(loopBoiler.Source().TypeOf()) == Kind)
        total += FBuilding->GetSimulatedBoilerLoad();
    // Heat from the chillers and the heat pumps counts as electrical, so a fuel total never holds
    // it.
    if (Kind == K::uElectrical) {
        for (const TOrvPlantEquipment* chiller : *FChillers)
            total += chiller->SimulatedCapacity(heating);
        total += FBuilding->SimulatedHPLoad();
    }
    return total;
}

double TOrvCustomPlant::SimulatedBoilersCapacityRatio(TOrvElectricalOrFuel Kind) const
{
    // The share of both kinds is 1 by definition, even when the plant has no capacity. With 300 of
    // fuel and 100 electrical, fuel gives 300 / 400 = 0.75.
    if (Kind == TOrvElectricalOrFuel::uBoth)
        return 1;
    const double both = SimulatedBoilersCapacity(TOrvElectricalOrFuel::uBoth);
    // The zero test avoids dividing by zero for a plant that gave no heat: each single kind then
    // has a share of 0.
    return both == 0 ? 0 : SimulatedBoilersCapacity(Kind) / both;
}

// Defaults and the model builder's list ------------------------------------------

void TOrvCustomPlant::InitVar()
{
    const TOrvvarFile* file = VarPlant();
    // Without the variable file the numbers become -1 and the texts empty, and the setters below
    // still run with them.
    const auto number = [file](const QString& Name) { return file ? file->GetVarF(Name, 0) : -1; };
    const auto text = [file](const QString& Name) { return file ? file->GetVarS(Name, 0) : QString(); };
    for (TOrvCustomPlantEquipments* list : *FEquipments) {
        // The pump control belongs to a whole list, so one keyword serves all the boilers and
        // another all the chillers. The units' own defaults are read below under each unit's Tag2.
        const QString prefix = list->TypeOf() == TOrvPlantEquipmentType::peChiller
                                   ? QStringLiteral("CHILLER_")
                                   : QStringLiteral("BOILER_");
        list->SetWaterPumpControl(PumpControlOfKeyword(text(prefix + QStringLiteral("CTRL"))));
    }
    FChillers->SetThrottlingRange(number(QStringLiteral("CHILLER_BANDE_T")));
    FChillers->SetAirCondenserTemp(number(QStringLiteral("CHILLER_T_AIR")));
    for (TOrvPlantEquipment* boiler : *FBoilers)
        boiler->SetOpeRatio(number(boiler->Tag2() + QStringLiteral("OPE_RAT")));
    for (int i = 0; i < FChillers->Count(); ++i) {
        TOrvChiller& chiller = *FChillers->Chiller(i);
        const QString tag2 = chiller.Tag2();
        chiller.SetDbunWaterFlow(number(tag2 + QStringLiteral("DB_COND_GPM_TON")));
        chiller.SetDbunInTemp(number(tag2 + QStringLiteral("T_ENTREE_COND")));
        chiller.SetDbunOutTemp(number(tag2 + QStringLiteral("T_SORTIE_COND")));
        chiller.SetDbunRecoveryRatio(number(tag2 + QStringLiteral("RATIO_RECUP_COND")));
        chiller.SetRecupTmax(number(tag2 + QStringLiteral("T_MAX_REC")));
    }
    FHeatRejections->InitVarAll();
}

// Reads the units in place: those made by the constructor look up their own keys, and keys of
// units that do not exist are never read. The heat rejections come last, after the check for
// double use of the tower.
void TOrvCustomPlant::LoadList(const TStringList& List)
{
    for (int i = 0; i < FBoilers->Count(); ++i)
        LoadBoiler(*FBoilers->Boiler(i), List);
    for (int i = 0; i < FChillers->Count(); ++i)
        LoadChiller(*FChillers->Chiller(i), List);
    // A tower used on both sides records a run error and leaves the heat rejections unread. The
    // boilers and chillers keep what was just loaded.
    if (FBuilding->GetCoolingTowerDualUse()) {
        FBuilding->AddRunError(kTowerDualUseText);
        return;
    }
    FHeatRejections->LoadListAll(List);
}

void TOrvCustomPlant::LoadBoiler(TOrvBoiler& Boiler, const TStringList& List) const
{
    const QString tag = Boiler.Tag();
    // The identifier is read before the enabled test, so a boiler that is switched off has it too.
    // The rest is skipped for such a boiler and keeps its earlier values.
    Boiler.SetXMLID(List.Values(tag + QStringLiteral("XMLID")));
    // The switch has a key of its own, built from the reference number and not from the tag:
    // "Boiler1" for the first one. Any value other than "1", or none, switches the unit off.
    Boiler.SetEnabled(List.Values(QStringLiteral("Boiler") + QString::number(Boiler.RefNo())) == u"1");
    if (!Boiler.GetEnabled())
        return;
    Boiler.SetKindOf(BoilerKindOfPick(GetVarPickIndex(List, tag + QStringLiteral("KIND"), 0)));
    LoadEquipmentSizing(Boiler, List);
    Boiler.Source().SetFuelEfficiency(GetVarNumber(List, tag + QStringLiteral("HIR")));
    // The source needs two words, the type and the fuel meter, because the type alone does not
    // tell the fuels apart.
    Boiler.Source().SetTypeOf(BoilerSourceOfKeyword(List.Values(tag + QStringLiteral("TYPE")),
                                                    List.Values(tag + QStringLiteral("COMB_METER"))));
    Boiler.SetModulation(List.Values(tag + QStringLiteral("MOD")) == u"1");
}

void TOrvCustomPlant::LoadChiller(TOrvChiller& Chiller, const TStringList& List) const
{
    const QString tag = Chiller.Tag();
    Chiller.SetXMLID(List.Values(tag + QStringLiteral("XMLID")));
    // The type is set even for a chiller that is switched off, unlike its sizing, compressor and
    // condenser, which are read only once it is enabled.
    Chiller.SetTypeOf(Keyword<TOrvChillerType>(kChillerTypes, List.Values(tag + QStringLiteral("TYPE"))));
    Chiller.SetEnabled(List.Values(QStringLiteral("Chiller") + QString::number(Chiller.RefNo())) == u"1");
    if (!Chiller.GetEnabled())
        return;
    LoadEquipmentSizing(Chiller, List);
    Chiller.SetCompressorType(Keyword<TOrvCoolingSystemCompressorType>(
        kCompressors, List.Values(tag + QStringLiteral("TYPE_COMP"))));
    Chiller.SetCondensationType(Keyword<TOrvCoolingSystemCondensationType>(
        kCondensers, List.Values(tag + QStringLiteral("TYPE_COND"))));
    // Only pick 1 turns the drive on; each other pick leaves the chiller without it.
    Chiller.SetVariableSpeedDrive(GetVarPickIndex(List, tag + QStringLiteral("CTRL"), 0) == 1);
    Chiller.SetHotWaterLoopType(WaterLoopTypeOfTag(List.Values(tag + QStringLiteral("HW_TYPE"))));
}

// Checks -----------------------------------------------------------------------

bool TOrvCustomPlant::CheckHeatingLoop(TOrvWaterLoopType LoopType)
{
    if (!FBuilding->GetNeedWaterLoop(LoopType)) {
        // A loop nobody needs is no error: its boilers are switched off with a warning each and
        // the check passes. This changes the model, so the boilers stay off after the check.
        SwitchOffOnLoop(*FBoilers, LoopType, kUnusedBoilerWarning, OrvMessageKey::BoilerName);
        return true;
    }
    // One enabled boiler on the loop is enough; its capacity is not compared with the load here.
    if (FBoilers->UsesLoop(LoopType))
        return true;
    FBuilding->Errors().AddError(kNoBoilerError, {}, QString());
    return false;
}

bool TOrvCustomPlant::CheckChilledLoop()
{
    constexpr TOrvWaterLoopType chilled = TOrvWaterLoopType::wltChilled;
    if (!FBuilding->GetNeedWaterLoop(chilled)) {
        SwitchOffOnLoop(*FChillers, chilled, kUnusedChillerWarning, OrvMessageKey::ChillerName);
        return true;
    }
    // Unlike the heating loops, a needed chilled loop may stay without a chiller when the building
    // says it needs none, so the error takes both conditions.
    if (FChillers->UsesLoop(chilled) || !FBuilding->NeedChiller())
        return true;
    FBuilding->Errors().AddError(kNoChillerError, {}, QString());
    return false;
}

void TOrvCustomPlant::SwitchOffOnLoop(TOrvCustomPlantEquipments& List, TOrvWaterLoopType LoopType, int Code,
                                      const QString& NameKey)
{
    // Units already off are passed over, so a second check does not repeat the warnings for the
    // same units.
    for (TOrvPlantEquipment* item : List)
        if (item->GetEnabled() && item->WaterLoop() && item->WaterLoop()->TypeOf() == LoopType) {
            item->SetEnabled(false);
            // The name and the identifier fill the message, and the identifier is passed once more
            // by itself as the last argument.
            FBuilding->Warnings().AddError(
                Code, {NameKey + item->Name(), OrvMessageKey::XMLID + item->XMLID()}, item->XMLID());
        }
}

bool TOrvCustomPlant::GetIsValid()
{
    // The loop checks go first because they may switch units off, and the checks that follow must
    // see the plant as it will run.
    bool valid = CheckHeatingLoop(TOrvWaterLoopType::wltHot);
    valid = CheckHeatingLoop(TOrvWaterLoopType::wltHotLT) && valid;
    valid = CheckChilledLoop() && valid;
    // The need and the equipment are handed over together, once for the tower and once for the
    // geothermal exchange, each with its own error code.
    valid = CheckRejectionRuns(NeedCoolingTower(), CoolingTower(), kNoCoolingTowerError, *FBuilding) && valid;
    valid = CheckRejectionRuns(NeedGeoThermalExchange(), GeoThermalExchange(), kNoGeothermalExchangeError,
                               *FBuilding) &&
            valid;
    // The units are checked last, so one just switched off for want of a loop is no longer tested.
    // The call stands on the left of "&&" and runs even if the checks above failed.
    return FEquipments->IsValid() && valid;
}

// The calculation type is not used: this version gives the base plant for each engine.
std::unique_ptr<TOrvCustomPlant> IOrvModelProject::NewPlant(TOrvCalculationType /*Type*/,
                                                            TOrvCustomBuilding* Building) const
{
    return std::make_unique<TOrvCustomPlant>(Building);
}
