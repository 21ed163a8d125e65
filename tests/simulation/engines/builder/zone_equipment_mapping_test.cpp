/*
 * Checks how a zone's pool, walk-in coolers and chilled counters become equipment of a simulated
 * building, and which errors and warnings come with them. The string helpers write the zone's XML;
 * Map sets it in a document with one category and one system, finds the zone again and passes it
 * to MapZoneEquipment. The fixture makes one building and one space for each test, so equipment
 * and messages from several Map calls add up there. Messages are compared as ordered lists of
 * codes, and a few by their parameters.
 */
#include "builder_fixture.h"

#include "document/core/build_error_hook.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/zone_equipment_mapping.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

namespace
{

using namespace builder_test;

// A number as the document stores it.
QString N(const char* Tag, double Value)
{
    // Seventeen significant digits bring a double back unchanged when the text is parsed.
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(Tag))
        .arg(Value, 0, 'g', 17);
}

// One display counter of a level's list.
QString Counter(int ClassCode, double Length, double AirFlow = 0, double Lighting = 0, double AntiFogging = 0)
{
    return QStringLiteral("<DataItem>") + N("ChilledCounterClass", ClassCode) +
           N("ChilledCounterLength", Length) + N("ChilledCounterAirFlow", AirFlow) +
           N("ChilledCounterLightingDensity", Lighting) + N("ChilledCounterAntiCondensation", AntiFogging) +
           QStringLiteral("</DataItem>");
}

// A level's own fields come first: the defaults after them (a timer
// defrost control) are read only when the level has none.
QString CounterLevel(const char* Tag, const QString& Fields, const QString& Counters)
{
    return QStringLiteral("<%1>%2%3<ChilledCounter><Data>%4</Data></ChilledCounter></%1>")
        .arg(QLatin1String(Tag), Fields, N("DefrostingControlType", 2400), Counters);
}

// The counters' shared fields: the test's own, then an air-cooled
// condenser at a fixed pressure and DX dehumidification.
QString ChilledCounters(const QString& Shared, const QString& Levels)
{
    // Shared must come first, since the first element of a name is the one read. The desiccant
    // test passes 3201 this way and gets it although 3200 follows.
    return QStringLiteral("<ZonesChilledCounters>") + Shared + N("CompressorCondensingType", 2600) +
           N("PressureControl", 2700) + N("ChilledCountersDehumidification", 3200) + Levels +
           QStringLiteral("</ZonesChilledCounters>");
}

QString Coolers(double Low, double Medium, const QString& LowFields = {}, const QString& MediumFields = {},
                const QString& Shared = {})
{
    // The same order rule holds here, for Shared and for the fields of each level. Both levels are
    // written even when an area is 0, so a test without coolers still has the complete section.
    const QString control = N("DefrostingControlType", 2400);
    return QStringLiteral("<ZonesWalkInCoolers>") + Shared + N("CompressorCondensingType", 2600) +
           N("PressureControl", 2700) + QStringLiteral("<LowTempWalkInCooler>") + N("CoolerArea", Low) +
           LowFields + control + QStringLiteral("</LowTempWalkInCooler><MidTempWalkInCooler>") +
           N("CoolerArea", Medium) + MediumFields + control +
           QStringLiteral("</MidTempWalkInCooler></ZonesWalkInCoolers>");
}

// A pool dehumidified by outside air.
QString PoolOf(double Area)
{
    return N("ZonesPoolArea", Area) + N("ZonesPoolDeshumidificationType", 2201);
}

// Values for the SystemType element. Of these four only Unizone takes zone equipment; 2001,
// written out where it is used, does so or not depending on its own elements.
constexpr int Unizone = 1213;
constexpr int Induction = 1214;
constexpr int MakeUpAir = 1223;
constexpr int Multizone = 1217;

// The equipment of one zone added to a space of 100 (70 above ground and
// 30 below) of a building the builder made.
class ZoneEquipmentMapping : public BuilderTest
{
protected:
    ZoneEquipmentMapping()
    {
        InstallZoneClasses();
        Project = Build(Document({}, V("CustomWeatherData", 5)), {TOrvRuleType::rtDovra});
        Building = TOrvRules(*Project->Calculations().Find(Environment.CalculationType)).Dovra()->Bproposed();
        Space = Building->NewSpace();
        // The name and identifier come back in the parameters of the space's messages, and {Z1} is
        // also the identifier under which Map looks up its zone.
        Space->SetName(QStringLiteral("Épicerie"));
        Space->SetXMLID(QStringLiteral("{Z1}"));
        Space->SetZoneArea(70);
        Space->UnderGround().SetArea(30);
        // The hook passes only a code, so errors raised through it enter the building's list
        // without parameters, in one sequence with those that carry some. The tests can then
        // compare a single ordered list.
        SetBuildErrorHook([this](int Code) { Building->Errors().AddError(Code, {}, {}); });
        // Each message reads as its parameters.
        Project->SetOnBuildingError([](TOrvMsgValidationList*, int, const QString& Params, const QString&,
                                       QString& Text) { Text = Params; });
    }
    ~ZoneEquipmentMapping() override
    {
        // The hook's function holds this fixture's address, so it must be removed before the
        // fixture is gone.
        SetBuildErrorHook(nullptr);
        ResetZoneClasses();
    }

    // The zone of a category with Options, served by a system of that type
    // (none for 0), with its own elements.
    void Map(const QString& Options, const QString& Zone, int SystemType = Unizone,
             const QString& System = {})
    {
        // For type 0 the zone names no system at all; {S1} is still in the document, but the zone
        // does not lead to it.
        const QString cvc = SystemType == 0 ? QString() : QStringLiteral("{S1}");
        // Each list opens with an extra entry, category 0, {T1} or {S0}, and the zone and system
        // under test come second.
        const QString xml =
            QStringLiteral(
                "<Root><VocationItem><Index>1</Index><Zones><ZoneCategoryData>"
                "<ZoneCategoryDataItem><Index>0</Index><Data/></ZoneCategoryDataItem>"
                "<ZoneCategoryDataItem><Index>1</Index><Options>%1</Options><Data>"
                "<DataItem><Id>{T1}</Id></DataItem>"
                "<DataItem><Id>{Z1}</Id><DisplayName>Épicerie</DisplayName><CVC>%2</CVC>%3</DataItem>"
                "</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>"
                "<CVC><Data><DataItem><Id>{S0}</Id></DataItem>"
                "<DataItem><Id>{S1}</Id><DisplayName>Unité du marché</DisplayName>%4%5</DataItem>"
                "</Data></CVC></VocationItem></Root>")
                .arg(Options, cvc, Zone, N("SystemType", SystemType), System);
        // Each call replaces the zone document, while Space and Building keep what earlier calls
        // added. A test that calls Map more than once must count from a stored number, index the
        // later item or clear the message lists.
        ZoneDoc.LoadFromBytes(xml.toUtf8());
        auto* root = ZoneDoc.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TXMLZone* zone = ZoneCategoriesOf(root->VocationItem()[0])->FindZoneById(QStringLiteral("{Z1}"));
        // A failed assertion here leaves only Map; the calling test goes on.
        ASSERT_NE(zone, nullptr);
        MapZoneEquipment(*zone, *Space, *Building);
    }

    static std::vector<int> Codes(const TOrvMsgValidationList& List)
    {
        // Keeps the list's order, so comparing with an expected vector checks the number of
        // messages, their codes and their sequence in one step.
        std::vector<int> codes;
        for (int i = 0; i < List.Count(); ++i)
            codes.push_back(List.Code(i));
        return codes;
    }
    std::vector<int> Warnings() const { return Codes(Building->Warnings()); }
    std::vector<int> Errors() const { return Codes(Building->Errors()); }

    // Gives the oldest room, or null when there is none. After several Map calls it is still the
    // first one built.
    TOrvColdRoom* Room() const
    {
        return Building->ColdRooms().Count() > 0 ? Building->ColdRooms().GetItem(0) : nullptr;
    }
    TOrvRefrigeratedCounter* Counters() const
    {
        return Building->RefrigeratedCounters().Count() > 0 ? Building->RefrigeratedCounters().GetItem(0)
                                                            : nullptr;
    }

    // Building and Space are reached through Project and not deleted here, so they are valid only
    // as long as it is.
    std::unique_ptr<TOrvProject> Project;
    TOrvCustomBuilding* Building = nullptr;
    TOrvCustomBuildingSpace* Space = nullptr;
    TXMLDocument ZoneDoc;
};

// Options of the zone's category, each as NAME=1; a category with several joins them by a bar. The
// option decides together with the zone's own elements: a pool area in a CHILLED_COUNTER category
// builds nothing.
const QString Pool = QStringLiteral("POOL=1");
const QString WalkIn = QStringLiteral("WALK_IN_COOLER=1");
const QString Chilled = QStringLiteral("CHILLED_COUNTER=1");

// The pool shows the test: a single-zone packaged system takes it, any
// other system or none gives the warning instead.
TEST_F(ZoneEquipmentMapping, OnlyASingleZonePackagedSystemTakesEquipment)
{
    struct Case
    {
        const char* Name;
        int Type;
        QString System;
        bool Suitable;
    };
    // Type 2001 appears twice because its code alone does not decide: one central preheating
    // element turns it from suitable to unsuitable.
    const Case cases[] = {
        {"single-zone packaged", Unizone, {}, true},
        {"no system", 0, {}, false},
        {"multizone", Multizone, {}, false},
        {"induction", Induction, {}, false},
        {"make-up air", MakeUpAir, {}, false},
        {"2001", 2001, {}, true},
        // A 2001 with preheating is no packaged unit.
        {"2001 with preheating", 2001, N("CVCCentralPreheatingEnergy", 1031), false},
    };
    for (const Case& c : cases) {
        // Pools pile up over the loop, so each case counts only its own; the warnings are cleared
        // for the same reason.
        const int pools = Building->Pools().Count();
        Building->Warnings().Clear();
        Map(Pool, PoolOf(10), c.Type, c.System);
        EXPECT_EQ(Building->Pools().Count() - pools, c.Suitable ? 1 : 0) << c.Name;
        EXPECT_EQ(Warnings(), c.Suitable ? std::vector<int>{} : std::vector<int>{200019}) << c.Name;
    }
}

TEST_F(ZoneEquipmentMapping, APoolOfNoAreaOrOutsideAPoolCategoryIsNothing)
{
    // Both calls use the default single-zone system, so only the zero area in the first and the
    // missing pool option in the second keep a pool from being built.
    Map(Pool, N("ZonesPoolArea", 0));
    Map(Chilled, N("ZonesPoolArea", 50));
    EXPECT_EQ(Building->Pools().Count(), 0);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ZoneEquipmentMapping, APoolTakesItsAreaAndDehumidification)
{
    Map(Pool, N("ZonesPoolArea", 80) + N("ZonesPoolDeshumidificationType", 2203));
    ASSERT_EQ(Building->Pools().Count(), 1);
    const TOrvPool* pool = Building->Pools().GetItem(0);
    EXPECT_EQ(pool->BuildingSpace(), Space);
    EXPECT_DOUBLE_EQ(pool->Area(), 80);
    EXPECT_EQ(pool->TypeOfDehum(), TOrvDehumificatorType::dhtDryotron);
}

// The space counts its underground area: 120 on 70 + 30 is too large, 100
// is not.
TEST_F(ZoneEquipmentMapping, APoolLargerThanItsSpaceIsBuiltAndReported)
{
    // Exactly 100 passes, so the limit itself is allowed; measured against the 70 above ground
    // alone, it would already be an error. The first pool stays in the list, which is why the
    // second is read at index 1.
    Map(Pool, PoolOf(100));
    EXPECT_TRUE(Errors().empty());
    Map(Pool, PoolOf(120));
    EXPECT_EQ(Building->Pools().Count(), 2);
    EXPECT_DOUBLE_EQ(Building->Pools().GetItem(1)->Area(), 120);
    EXPECT_EQ(Errors(), std::vector<int>{100072});
    EXPECT_EQ(Building->Errors()[0], QStringLiteral("SpaceName=Épicerie\nXMLID={Z1}"));
}

TEST_F(ZoneEquipmentMapping, EquipmentOnAnUnfitSystemIsAWarningForEach)
{
    const QString counters = ChilledCounters({}, CounterLevel("LowTempChilledCounter", {}, Counter(3100, 5)));
    for (int type : {Induction, 0}) {
        Building->Warnings().Clear();
        // All three kinds are asked for at once, so the expected list also fixes the order of
        // their warnings: pool, walk-in coolers, counters.
        Map(Pool + u'|' + WalkIn + u'|' + Chilled, N("ZonesPoolArea", 50) + Coolers(10, 0) + counters, type);
        EXPECT_EQ(Warnings(), (std::vector<int>{200019, 200012, 200011})) << type;
        EXPECT_EQ(Building->Warnings()[0], QStringLiteral("SpaceName=Épicerie\nXMLID={Z1}"));
    }
    EXPECT_EQ(Building->Pools().Count(), 0);
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(Counters(), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ZoneEquipmentMapping, WalkInCoolersLargerThanTheSpaceAreReported)
{
    // The two areas are summed against the space's 100: 40 + 70 = 110 is reported, 40 + 60 is not.
    // The 110 still builds its room; only the sum of 0 builds none.
    const std::tuple<double, double, std::vector<int>> cases[] = {
        {40, 70, {100074}}, {40, 60, {}}, {0, 0, {}}};
    for (const auto& [low, medium, errors] : cases) {
        Building->Errors().Clear();
        const int before = Building->ColdRooms().Count();
        Map(WalkIn, Coolers(low, medium));
        EXPECT_EQ(Errors(), errors) << low << " + " << medium;
        EXPECT_EQ(Building->ColdRooms().Count() - before, low + medium > 0 ? 1 : 0);
    }
}

TEST_F(ZoneEquipmentMapping, AColdRoomTakesTheSharedValuesAndItsTwoLevels)
{
    // These precede the 2600 and 2700 that Coolers adds, so water cooling and the 60F control win.
    // The recovery value of 12.5 also makes the recovery type custom, though the document names no
    // type.
    const QString shared =
        N("CompressorCondensingType", 2601) + N("PressureControl", 2702) + N("CoolingRecoveryValue", 12.5);
    const QString low = N("CoolerLighting", 4) + N("CoolerAirFlow", 3) + N("Efficiency", 2.5) +
                        V("MechanicUnderCooling", 1) + N("DefrostingType", 2301) +
                        N("DefrostingControlType", 2401) + V("CoolerLightingRegulation", 1);
    // The medium level leaves out most fields the low one sets, so the checks below also fix what
    // applies without them: no subcooling, no lighting regulation, and the timer control that
    // Coolers adds.
    const QString medium = N("Efficiency", 3.5) + N("DefrostingType", 2303);
    Map(WalkIn, Coolers(20, 30, low, medium, shared));
    TOrvColdRoom* room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->BuildingSpace(), Space);
    EXPECT_EQ(room->TypeOfCondenser(), TOrvCondenserType::rctWaterCooled);
    EXPECT_EQ(room->DischargePressureControl(), TOrvDischargePressureControl::rdpcVariable60F);
    EXPECT_EQ(room->HeatRecovery(), TOrvHeatRecoveryType::rhrCustom);
    EXPECT_DOUBLE_EQ(room->HeatRecoveryPower(), 12.5);
    // Levels are numbered from 1, low then medium. The casts give access to the cold room's own
    // level type, through which the area, lighting and ventilation are read.
    auto* first = dynamic_cast<TOrvTemperatureLevelColdRoom*>(room->TemperatureLevels().GetLevel(1));
    auto* second = dynamic_cast<TOrvTemperatureLevelColdRoom*>(room->TemperatureLevels().GetLevel(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(first->Area(), 20);
    EXPECT_DOUBLE_EQ(first->AreaLighting(), 4);
    EXPECT_DOUBLE_EQ(first->AreaVentilation(), 3);
    EXPECT_DOUBLE_EQ(first->Efficiency(), 2.5);
    EXPECT_TRUE(first->SubCooling());
    EXPECT_EQ(first->Defrosting(), TOrvDefrostingType::rdftElectrical);
    EXPECT_EQ(first->DefrostControl(), TOrvDefrostingControlType::rdfcThermostatic);
    EXPECT_TRUE(first->LightingRegulation());
    EXPECT_DOUBLE_EQ(second->Area(), 30);
    EXPECT_DOUBLE_EQ(second->Efficiency(), 3.5);
    EXPECT_FALSE(second->SubCooling());
    EXPECT_EQ(second->Defrosting(), TOrvDefrostingType::rdftHotGas);
    EXPECT_EQ(second->DefrostControl(), TOrvDefrostingControlType::rdfcTimer);
    EXPECT_FALSE(second->LightingRegulation());
    EXPECT_TRUE(Errors().empty());
}

// A stored value carrying bits above its list identifier: the low and
// high levels read the identifier, the medium ones the whole value, which
// no converter table holds.
TEST_F(ZoneEquipmentMapping, MediumLevelsConvertTheirDefrostingFromTheWholeValue)
{
    // 65536 is bit 16, so the stored number is 67837 while its low 16 bits still read 2301,
    // electrical. Looking up 67837 itself finds nothing: the level gets no defrosting type and
    // error 100067 is added.
    const QString tagged = N("DefrostingType", 2301 + 65536);
    Map(WalkIn, Coolers(10, 10, tagged, tagged));
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->TemperatureLevels().GetLevel(1)->Defrosting(), TOrvDefrostingType::rdftElectrical);
    EXPECT_EQ(Room()->TemperatureLevels().GetLevel(2)->Defrosting(), TOrvDefrostingType::rdftNone);
    EXPECT_EQ(Errors(), std::vector<int>{100067});

    Building->Errors().Clear();
    // Only the low level holds a counter, yet all three have their defrosting converted. One error
    // is expected, from the medium level.
    Map(Chilled, ChilledCounters({}, CounterLevel("LowTempChilledCounter", tagged, Counter(3100, 1)) +
                                         CounterLevel("MidTempChilledCounter", tagged, {}) +
                                         CounterLevel("HighTempChilledCounter", tagged, {})));
    ASSERT_NE(Counters(), nullptr);
    const TOrvTemperatureLevels& levels = Counters()->TemperatureLevels();
    EXPECT_EQ(levels.GetLevel(1)->Defrosting(), TOrvDefrostingType::rdftElectrical);
    EXPECT_EQ(levels.GetLevel(2)->Defrosting(), TOrvDefrostingType::rdftNone);
    EXPECT_EQ(levels.GetLevel(3)->Defrosting(), TOrvDefrostingType::rdftElectrical);
    EXPECT_EQ(Errors(), std::vector<int>{100067});
}

TEST_F(ZoneEquipmentMapping, CountersBecomeCabinetsFromTheFirstOfTheirList)
{
    const QString shared = N("CompressorCondensingType", 2602) + N("PressureControl", 2701) +
                           N("CoolingRecoveryValue", 7) + N("AntiCondensationControlType", 2801);
    const QString lowFields = N("Efficiency", 1.5) + V("MechanicUnderCooling", 1) +
                              N("DefrostingType", 2302) + N("DefrostingControlType", 2401) +
                              V("CoolingLightingRegulation", 1);
    // Unlike the zone and system lists, a counter list has no extra first entry: three counters
    // give three cabinets. The class codes are not in step with the class numbers, 3105 being
    // class 5 but 3112 class 7c.
    const QString levels = CounterLevel("LowTempChilledCounter", lowFields,
                                        Counter(3100, 2, 10, 20, 30) + Counter(3105, 3) + Counter(3112, 4)) +
                           CounterLevel("MidTempChilledCounter", N("Efficiency", 2.5), {}) +
                           CounterLevel("HighTempChilledCounter", N("Efficiency", 3.5), Counter(3101, 6));
    Map(Chilled, ChilledCounters(shared, levels));
    TOrvRefrigeratedCounter* counter = Counters();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->BuildingSpace(), Space);
    EXPECT_EQ(counter->TypeOfCondenser(), TOrvCondenserType::rctEvaporative);
    EXPECT_EQ(counter->DischargePressureControl(), TOrvDischargePressureControl::rdpcVariable90F);
    EXPECT_EQ(counter->TypeOfDehum(), TOrvDehumificatorType::dhtDx);
    EXPECT_EQ(counter->HeatRecovery(), TOrvHeatRecoveryType::rhrCustom);
    EXPECT_DOUBLE_EQ(counter->HeatRecoveryPower(), 7);
    EXPECT_EQ(counter->AntiFogging(), TOrvAntiFoggingControlType::raft50pc);

    TOrvCustomTemperatureLevel* low = counter->TemperatureLevels().GetLevel(1);
    const TOrvDisplayCabinets& cabinets = low->DisplayCabinets();
    ASSERT_EQ(cabinets.Count(), 3);
    const TOrvDisplayCabinet* first = cabinets.GetItem(0);
    EXPECT_EQ(first->TypeOf(), TOrvDisplayCabinetType::rdtClass1);
    EXPECT_DOUBLE_EQ(first->Length(), 2);
    EXPECT_DOUBLE_EQ(first->Ventilation(), 10);
    EXPECT_DOUBLE_EQ(first->Lighting(), 20);
    EXPECT_DOUBLE_EQ(first->AntiFogging(), 30);
    EXPECT_EQ(cabinets.GetItem(1)->TypeOf(), TOrvDisplayCabinetType::rdtClass5);
    EXPECT_EQ(cabinets.GetItem(2)->TypeOf(), TOrvDisplayCabinetType::rdtClass7c);
    EXPECT_DOUBLE_EQ(low->Efficiency(), 1.5);
    EXPECT_TRUE(low->SubCooling());
    EXPECT_EQ(low->Defrosting(), TOrvDefrostingType::rdftAirCooled);
    EXPECT_EQ(low->DefrostControl(), TOrvDefrostingControlType::rdfcThermostatic);
    EXPECT_TRUE(low->LightingRegulation());

    // An empty counter list leaves the level without cabinets, but its own fields are read all the
    // same.
    TOrvCustomTemperatureLevel* medium = counter->TemperatureLevels().GetLevel(2);
    EXPECT_EQ(medium->DisplayCabinets().Count(), 0);
    EXPECT_DOUBLE_EQ(medium->Efficiency(), 2.5);
    TOrvCustomTemperatureLevel* high = counter->TemperatureLevels().GetLevel(3);
    ASSERT_EQ(high->DisplayCabinets().Count(), 1);
    EXPECT_DOUBLE_EQ(high->DisplayCabinets().GetItem(0)->Length(), 6);
    EXPECT_DOUBLE_EQ(high->Efficiency(), 3.5);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

// The high level converts its defrost control before its defrosting, the
// other levels the other way round.
TEST_F(ZoneEquipmentMapping, ConverterErrorsFollowTheConversionOrder)
{
    // Neither 9 nor 1 is a known code here, so each conversion adds one error: two for the shared
    // fields, one for the counter's class and two for each of the three levels, nine in all.
    // 100067 stands for the defrosting type and 100068 for its control, which is why the last pair
    // is swapped.
    const QString unknown = N("DefrostingType", 9) + N("DefrostingControlType", 9);
    Map(Chilled, ChilledCounters(N("CompressorCondensingType", 1) + N("AntiCondensationControlType", 1),
                                 CounterLevel("LowTempChilledCounter", unknown, Counter(1, 1)) +
                                     CounterLevel("MidTempChilledCounter", unknown, {}) +
                                     CounterLevel("HighTempChilledCounter", unknown, {})));
    EXPECT_EQ(Errors(),
              (std::vector<int>{100062, 100069, 100065, 100067, 100068, 100067, 100068, 100068, 100067}));
}

TEST_F(ZoneEquipmentMapping, DesiccantCountersUnderCo2ControlAreAWarningNamingTheSystem)
{
    const QString counters = ChilledCounters(N("ChilledCountersDehumidification", 3201),
                                             CounterLevel("LowTempChilledCounter", {}, Counter(3100, 5)));
    // A 2001 reads its CO2 sensor element, a 1213 its regulation bit 32.
    const std::tuple<int, QString, bool> cases[] = {{2001, V("CVCCentralOutSideAirCO2Sensor", 1), true},
                                                    {2001, V("CVCCentralOutSideAirCO2Sensor", 0), false},
                                                    {Unizone, N("CVCCentralRegulation", 32), true},
                                                    {Unizone, {}, false}};
    for (const auto& [type, system, warned] : cases) {
        Building->Warnings().Clear();
        const int before = Building->RefrigeratedCounters().Count();
        Map(Chilled, counters, type, system);
        // The counters are built with desiccant in all four cases; the CO2 control only decides on
        // the warning.
        ASSERT_EQ(Building->RefrigeratedCounters().Count(), before + 1) << type;
        EXPECT_EQ(Building->RefrigeratedCounters().GetItem(before)->TypeOfDehum(),
                  TOrvDehumificatorType::dhtDesiccant);
        EXPECT_EQ(Warnings(), warned ? std::vector<int>{200010} : std::vector<int>{}) << type;
        if (warned) {
            // This message names the system and its {S1}, where the warnings about unfit systems
            // name the space.
            EXPECT_EQ(Building->Warnings()[0], QStringLiteral("HvacSystemName=Unité du marché\nXMLID={S1}"));
        }
    }
}

}  // namespace
