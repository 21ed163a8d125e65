/*
 * Checks the rules that work on one zone: default insulation, window conductance, quick setup, the
 * conversion of cooking loads, fresh air, occupancy and what a category forbids. A test writes its
 * zones as XML through Load, which builds a reference building (0) and a proposed one (1) and runs
 * the system checks on both, and then calls a rule and reads the zone's elements back. Load
 * replaces the document, so zones are looked up again by id after each load. The insulation and
 * cooking figures come from the fixture's formulas, so an expected number shows which arguments
 * the rule passed on.
 */
#include "document/zones/zone_rules_fixture.h"

namespace
{

// Province Québec (5) gives 5000; the roof type III (3302) 0.03; the main
// sources electricity 0.1, natural gas 0.2, heat pump 0.5, other 0.6.
TEST_F(ZoneRulesTest, InsulationDefaultsFollowTheStationTheRegionAndTheMainEnergy)
{
    // The expected values are the fixture's answers rounded to hundredths. In the first row 5000 +
    // 106 + 0.1 + 0.03 + 0.004 = 5106.134 becomes 5106.13 for the roof, and 5106.104 becomes
    // 5106.1 for the wall. An existing building takes its region from the station's city, a new
    // one from the region code in the study.
    const struct
    {
        const char* Name;
        bool New;
        int Station;
        // The energy reaches the lookup as a small number, not as this code: 1412 arrives as 2 and
        // adds 0.2, while 1499 arrives as 6 and adds 0.6.
        int Energy;
        double Roof;
        double Wall;
    } cases[] = {
        // Station 1 is Montréal (city 6), station 15 Schefferville (9).
        {"existing, Montréal, electricity", false, 1, 1411, 5106.13, 5106.1},
        {"existing, Schefferville, natural gas", false, 15, 1412, 5109.23, 5109.2},
        // The roof knows no city for station 16, the wall's converter makes
        // it Sainte-Agathe (15).
        {"existing, station 16, heat pump", false, 16, 1416, 5100.53, 5115.5},
        // Region A of Québec (4051): province 5, region 1.
        {"new, region code 4051, other energy", true, 1, 1499, 5001.63, 5001.6},
    };
    for (const auto& c : cases) {
        Load(Category(1, "", Zone("Z1", V("ZonesCVCMainEnergyType", c.Energy) + V("ZonesRoofType", 3302))),
             NewStudy(c.New, c.Station));
        TXMLZone* zone = Zone("Z1", 0);
        // The comparison allows only a few units in the last place, so the extra 0.004 of the
        // lookup must really have been rounded away.
        EXPECT_DOUBLE_EQ(zone->GetDefaultRoofInsulation(), c.Roof) << c.Name;
        EXPECT_DOUBLE_EQ(zone->GetDefaultWallInsulation(), c.Wall) << c.Name;
    }
}

// The changed mark decides whether a default may overwrite a value, and the force argument
// overrides that mark. Roof and wall each have their own mark.
TEST_F(ZoneRulesTest, ADefaultInsulationKeepsAChangedValueUnlessForced)
{
    Load(Category(1, "", Zone("Z1", V("ZonesCVCMainEnergyType", 1411) + V("ZonesRoofType", 3302))),
         NewStudy(false));
    TXMLZone* zone = Zone("Z1", 0);
    zone->Get_ZonesRoofIsolation()->Set_ValueDouble(40);
    // Marks the 40 as entered by hand. Without the mark the unforced call below would replace it.
    zone->Get_ZonesRoofIsolation()->Set_PropChanged(true);
    zone->ApplyDefaultRoofInsulation(false);
    EXPECT_EQ(Number(zone->Get_ZonesRoofIsolation()), 40);
    zone->ApplyDefaultRoofInsulation(true);
    EXPECT_DOUBLE_EQ(Number(zone->Get_ZonesRoofIsolation()), 5106.13);
    // The wall was never marked as changed, so even the unforced call writes its default.
    zone->ApplyDefaultWallInsulation(false);
    EXPECT_DOUBLE_EQ(Number(zone->Get_ZonesWallIsolation()), 5106.1);

    // A lookup that fails writes nothing.
    SetReferenceData(nullptr);
    // The call is forced, so the changed mark cannot be what protects the value. The 5106.1 has to
    // survive because the lookup gives no answer, and no failure value may take its place.
    zone->ApplyDefaultWallInsulation(true);
    EXPECT_DOUBLE_EQ(Number(zone->Get_ZonesWallIsolation()), 5106.1);
    SetReferenceData(&reference);
}

// An efficient window needs three things: a known conductance, an area, and a value below 0.9 ×
// 0.53829616 = 0.4845. Each side of the zone tests one way to pass or fail.
TEST_F(ZoneRulesTest, WindowsAreEfficientBelowNinetyPercentOfTheReferenceConductance)
{
    // North: type 1310; east: user glazing at 0.3; south: an unknown type;
    // west: type 1318 without area.
    Load(Category(1, "",
                  Zone("Z1", V("ZonesWindowTypeN", 1310) + V("ZonesWindowAreaN", 10) +
                                 V("ZonesWindowTypeE", 1399) + V("ZonesWindowUE", 0.3) +
                                 V("ZonesWindowAreaE", 10) + V("ZonesWindowTypeS", 1398) +
                                 V("ZonesWindowAreaS", 10) + V("ZonesWindowTypeW", 1318))),
         NewStudy(false, 3));
    TXMLZone* zone = Zone("Z1", 0);
    // A type from the list brings its own conductance; 0.5565 is above the limit of 0.4845, so the
    // north side fails on the value alone.
    EXPECT_DOUBLE_EQ(zone->GetWindowUN(), 0.556508180436128);
    EXPECT_DOUBLE_EQ(zone->GetWindowUE(), 0.3);
    // An unknown type answers -1. As a plain number that would lie below the limit, so it has to
    // be refused before the comparison.
    EXPECT_DOUBLE_EQ(zone->GetWindowUS(), -1);
    EXPECT_DOUBLE_EQ(zone->GetWindowUW(), 0.23246544246066106);
    // The zone names no mounting here; the result equals the row for station 1 with mounting 3402
    // in the next test.
    EXPECT_DOUBLE_EQ(zone->GetReferenceWindowU(), 0.53829616);
    EXPECT_FALSE(zone->IsEfficientWindowN());
    EXPECT_TRUE(zone->IsEfficientWindowE());
    // An unknown glazing is not an efficient one, whatever its area.
    EXPECT_FALSE(zone->IsEfficientWindowS());
    // 0.2325 is well below the limit, so only the missing area keeps the west side from counting.
    EXPECT_FALSE(zone->IsEfficientWindowW());
    EXPECT_EQ(zone->GetEfficientWindowCount(), 1);
}

// The reference value depends on both inputs: station 15 has lower values than station 1 for
// either mounting, and mounting 3402 has a higher value than 3401 at either station.
TEST_F(ZoneRulesTest, TheReferenceConductanceFollowsTheStationAndTheMounting)
{
    const struct
    {
        int Station;
        int Mounting;
        double U;
    } cases[] = {{15, 3401, 0.33507351}, {15, 3402, 0.3548139}, {1, 3401, 0.39467392}, {1, 3402, 0.53829616}};
    for (const auto& c : cases) {
        Load(Category(1, "", Zone("Z1", V("ZonesWindowsMountType", c.Mounting))), NewStudy(false, c.Station));
        EXPECT_DOUBLE_EQ(Zone("Z1", 0)->GetReferenceWindowU(), c.U) << c.Station << " " << c.Mounting;
    }
}

// The setup treats the floor as a square. Each wall gets 10 × √area, and the windows get the given
// percentage of that, both rounded to whole numbers. The last two arguments are the roof area and
// the slab area.
TEST_F(ZoneRulesTest, QuickSetupShapesTheZoneFromItsFloorArea)
{
    // The zone starts with a slab, so the first setup has to clear that flag and not merely leave
    // it unset.
    Load(Category(1, "", Zone("Z1", B("ZonesSoilContactSlab", true))));
    TXMLZone* zone = Zone("Z1", 0);
    zone->QuickSetup(25, false, 400, 0, 0);
    EXPECT_EQ(Number(zone->Get_ZonesArea()), 400);
    // 10 × √400 = 200 for each of the four sides, whatever the roof and slab areas are.
    for (TXMLElementVokelle* wall : {zone->Get_ZonesWallAreaN(), zone->Get_ZonesWallAreaE(),
                                     zone->Get_ZonesWallAreaS(), zone->Get_ZonesWallAreW()})
        EXPECT_EQ(Number(wall), 200);
    // 25 % of a wall of 200 is 50.
    for (TXMLElementVokelle* window : {zone->Get_ZonesWindowAreaN(), zone->Get_ZonesWindowAreaE(),
                                       zone->Get_ZonesWindowAreaS(), zone->Get_ZonesWindowAreaW()})
        EXPECT_EQ(Number(window), 50);
    // A slab area of 0 means no contact with the soil. The two flags have to move together, as
    // exactly one of them is expected to be set after each setup.
    EXPECT_TRUE(Flag(zone->Get_ZonesSoilContactNone()));
    EXPECT_FALSE(Flag(zone->Get_ZonesSoilContactSlab()));
    EXPECT_EQ(zone->Get_ZonesCVCTerminalPerimHeatingType()->Get_Value(), QString());

    // 10 × √30 = 54.77 → 55 walls; 10 % → 5.48 → 5 windows; a slab and
    // electric perimeter heating.
    zone->QuickSetup(10, true, 30, 12, 30);
    EXPECT_EQ(Number(zone->Get_ZonesWallAreaN()), 55);
    // The percentage is taken from the unrounded wall. Starting from the rounded 55 it would be
    // 5.5 and round to 6.
    EXPECT_EQ(Number(zone->Get_ZonesWindowAreaW()), 5);
    EXPECT_EQ(Number(zone->Get_ZonesRoofArea()), 12);
    EXPECT_EQ(Number(zone->Get_ZonesSlabOnGradeArea()), 30);
    EXPECT_FALSE(Flag(zone->Get_ZonesSoilContactNone()));
    EXPECT_TRUE(Flag(zone->Get_ZonesSoilContactSlab()));
    // The choice is stored twice, as a number and as the text E1471, and both have to agree.
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalPerimHeatingType()), 1471);
    EXPECT_EQ(zone->Get_ZonesCVCTerminalPerimHeatingType()->Get_Value(), "E1471");
}

// The conversion adds up the three cooking powers, books them as one process load under the
// strongest energy and empties the cooking inputs, so that the same load is not counted twice.
TEST_F(ZoneRulesTest, CookingBecomesAProcessLoadOfItsDominantEnergy)
{
    // Btu/h in one kW. Electricity is entered in kW, but gas and propane in Btu/h, so the powers
    // must share a unit before they are compared.
    constexpr double Btu = 3412.14163312794;
    const struct
    {
        const char* Name;
        double Electric;
        double Gas;
        double Propane;
        // The expected energy: 1 is electricity, 2 natural gas, 3 propane. On a tie the lower
        // number wins, so a later energy has to be strictly greater to take over.
        int Energy;
    } cases[] = {
        {"electricity and gas alike keep electricity", 10, 10 * Btu, 0, 1},
        {"gas above electricity", 10, 20 * Btu, 0, 2},
        {"propane above gas", 0, 20 * Btu, 30 * Btu, 3},
        {"propane equal to gas", 0, 20 * Btu, 20 * Btu, 2},
    };
    for (const auto& c : cases) {
        Load(Category(
            1, "",
            Zone("Z1",
                 V("ZonesCookingElectricPower", c.Electric) + V("ZonesCookingNaturalGasPower", c.Gas) +
                     V("ZonesCookingPropanePower", c.Propane) + V("ZonesCookingExhaustDevicesFlow", 300) +
                     V("ZonesEshaustDevicesFlow", 200) + B("ZonesCookingExhaustDevicesType1", false) +
                     B("ZonesCookingExhaustDevicesType3", true) + B("ZonesCookingElectricInduction", true) +
                     V("ZonesCookingElectricInductionPct", 40))));
        TXMLZone* zone = Zone("Z1", 0);
        zone->ConvertCookingToProcess();
        EXPECT_EQ(Number(zone->Get_ZonesProcessEnergy()), c.Energy) << c.Name;
        // The power is the sum of all three energies in Btu/h, not just that of the dominant one:
        // 10 kW and 20 kW of gas give 30 × 3412.14 = 102364. The tolerance covers the rounding of
        // the unit conversions.
        EXPECT_NEAR(Number(zone->Get_ZonesProcessPower()), (c.Electric + (c.Gas + c.Propane) / Btu) * Btu,
                    1e-6)
            << c.Name;
        EXPECT_EQ(Number(zone->Get_ZonesProcessHeatGainSens()), 22) << c.Name;
        EXPECT_EQ(Number(zone->Get_ZonesProcessHeatGainLat()), 11) << c.Name;
        // The cooking exhaust of 300 is added to the 200 that the zone already had.
        EXPECT_EQ(Number(zone->Get_ZonesEshaustDevicesFlow()), 500) << c.Name;
        for (TXMLElementVokelle* cleared :
             {zone->Get_ZonesCookingElectricPower(), zone->Get_ZonesCookingNaturalGasPower(),
              zone->Get_ZonesCookingPropanePower(), zone->Get_ZonesCookingExhaustDevicesFlow(),
              zone->Get_ZonesCookingElectricInductionPct()})
            EXPECT_EQ(Number(cleared), 0) << c.Name;
        // The exhaust type goes back to type 1 instead of being left without a choice.
        EXPECT_TRUE(Flag(zone->Get_ZonesCookingExhaustDevicesType1())) << c.Name;
        EXPECT_FALSE(Flag(zone->Get_ZonesCookingExhaustDevicesType3())) << c.Name;
        EXPECT_FALSE(Flag(zone->Get_ZonesCookingElectricInduction())) << c.Name;
    }

    // Without cooking there is no process gain to give.
    Load(Category(1, "", Zone("Z1", V("ZonesProcessHeatGainSens", 5))));
    // With no cooking power the gains are not set to 22 and 11, so the 5 entered for the process
    // stays.
    Zone("Z1", 0)->ConvertCookingToProcess();
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesProcessPower()), 0);
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesProcessHeatGainSens()), 5);
}

// The power is computed from the reference building's zone and written to the zone with the same
// id in the proposed building, rounded to one decimal.
TEST_F(ZoneRulesTest, TheProposedTwinTakesTheCookingPowerAfterReplacement)
{
    // 10.5 / 2 + 1 = 6.25 goes away from zero to 6.3.
    const QString zone = Zone("Z1", V("ZonesCookingElectricPower", 10.5));
    // Only the proposed zone has induction. The extra 1 in the result therefore shows that this
    // flag is read from the proposed building, while the 10.5 comes from the reference.
    Load(Category(1, "", zone), NewStudy(false), QString(),
         Category(1, "",
                  Zone("Z1", V("ZonesCookingElectricPower", 99) + B("ZonesCookingElectricInduction", true))));
    // Either twin may be asked, and the direction of the copy stays the same.
    for (int building : {0, 1}) {
        // Puts a wrong value back before each pass, so the second pass cannot succeed on the
        // result of the first.
        Zone("Z1", 1)->Get_ZonesCookingElectricPower()->Set_ValueDouble(99);
        EXPECT_TRUE(Zone("Z1", building)->ComputeProposedCookingPower()) << building;
        EXPECT_DOUBLE_EQ(Number(Zone("Z1", 1)->Get_ZonesCookingElectricPower()), 6.3) << building;
        EXPECT_DOUBLE_EQ(Number(Zone("Z1", 0)->Get_ZonesCookingElectricPower()), 10.5) << building;
    }

    // A new construction, or a zone without its twin, proposes nothing.
    Load(Category(1, "", zone), NewStudy(true));
    EXPECT_FALSE(Zone("Z1", 0)->ComputeProposedCookingPower());
    EXPECT_DOUBLE_EQ(Number(Zone("Z1", 1)->Get_ZonesCookingElectricPower()), 10.5);
    // Category returns a text even without zones, so the proposed argument is not null and Load
    // does not fall back to the reference's categories. The proposed building then has the
    // category but no Z1.
    Load(Category(1, "", zone), NewStudy(false), QString(), Category(1, "", QString()));
    EXPECT_FALSE(Zone("Z1", 0)->ComputeProposedCookingPower());
}

// The reset brings back a stored default, looks up the insulation anew and switches the options to
// their starting state.
TEST_F(ZoneRulesTest, TheReferenceDefaultsComeBack)
{
    // The Def attribute carries the default of 1.5 beside the current value of 3, and the reset
    // copies it back.
    Load(Category(1, "",
                  Zone("Z1", QStringLiteral("<ZonesLightingDensity><ValueDouble Def=\"1.5\">3</ValueDouble>"
                                            "</ZonesLightingDensity>") +
                                 V("ZonesLightingCtrlsType", 1482) + V("ZonesCVCMainEnergyType", 1411) +
                                 V("ZonesRoofType", 3302) + B("ZonesCookingExhaustDevicesType1", false) +
                                 B("ZonesCookingExhaustDevicesType2", true) +
                                 B("ZonesHeatingSetPointSCR", true) +
                                 B("ZonesCookingElectricInduction", true))),
         NewStudy(false));
    TXMLZone* zone = Zone("Z1", 0);
    zone->Get_ZonesRoofIsolation()->Set_ValueDouble(40);
    // The reset has to overwrite even a value marked as changed, unlike the unforced default.
    zone->Get_ZonesRoofIsolation()->Set_PropChanged(true);
    zone->ResetToReferenceDefaults();
    EXPECT_EQ(Number(zone->Get_ZonesLightingDensity()), 1.5);
    EXPECT_EQ(Number(zone->Get_ZonesLightingCtrlsType()), 0);
    // Number and text are both reset; the text for no choice is E0, not an empty string.
    EXPECT_EQ(zone->Get_ZonesLightingCtrlsType()->Get_Value(), "E0");
    EXPECT_DOUBLE_EQ(Number(zone->Get_ZonesRoofIsolation()), 5106.13);
    EXPECT_DOUBLE_EQ(Number(zone->Get_ZonesWallIsolation()), 5106.1);
    EXPECT_TRUE(Flag(zone->Get_ZonesCookingExhaustDevicesType1()));
    EXPECT_FALSE(Flag(zone->Get_ZonesCookingExhaustDevicesType2()));
    EXPECT_FALSE(Flag(zone->Get_ZonesHeatingSetPointSCR()));
    EXPECT_FALSE(Flag(zone->Get_ZonesCookingElectricInduction()));
}

// The density chooses the rate: below 10 000 the rate per occupant.
TEST_F(ZoneRulesTest, FreshAirIsChangedAgainstTheRateThatTheDensityChooses)
{
    // The zone's fresh air is 10 in each row, and the rate that must not count differs from it
    // wherever no change is expected. A density of exactly 10000 already selects the rate per
    // surface. The last row would be a change, but its category is not in EXPLOITATION.
    const struct
    {
        const char* Options;
        double Density;
        double PerOccupant;
        double PerSurface;
        bool Changed;
    } cases[] = {
        {"EXPLOITATION=1", 5, 10, 3, false},     {"EXPLOITATION=1", 5, 12, 10, true},
        {"EXPLOITATION=1", 10000, 3, 10, false}, {"EXPLOITATION=1", 10000, 10, 12, true},
        {"EXPLOITATION=0", 5, 12, 10, false},
    };
    for (const auto& c : cases) {
        Load(Category(1, c.Options,
                      Zone("Z1", V("ZonesOccupationDensity", c.Density) + V("ZonesNewAir", 10) +
                                     V("ZonesNewAirPerOccupant", c.PerOccupant) +
                                     V("ZonesNewAirPerSurface", c.PerSurface))));
        TXMLZone* zone = Zone("Z1", 0);
        EXPECT_EQ(zone->IsNewAirChanged(), c.Changed) << c.Options << " " << c.Density;
        // The section asked about the same zone has to give the same answer as the zone itself.
        EXPECT_EQ(root->VocationItem()[0]->Get_Zones()->IsNewAirChanged(zone), c.Changed);
    }
}

// Normalizing keeps the plugs load between 1 and 99999, picks the fresh air basis from the density
// and fills in the missing rate for that basis.
TEST_F(ZoneRulesTest, OccupancyIsBoundedOnTheSideThatTheZoneGives)
{
    // Per area: the rate per area defaults to the fresh air over the
    // density; per occupant, to the fresh air itself.
    Load(Category(
        1, "",
        Zone("Z1", V("ZonesOccupationDensity", 20000) + V("ZonesNewAir", 40) + V("ZonesPlugsLoad", 200000)) +
            Zone("Z2", V("ZonesOccupationDensity", 20) + V("ZonesNewAir", 15))));
    TXMLZone* dense = Zone("Z1", 0);
    dense->NormalizeOccupancy();
    EXPECT_EQ(Number(dense->Get_ZonesPlugsLoad()), 99999);
    // The value before the cut is kept beside the new one, so what was entered is not lost.
    EXPECT_EQ(dense->Get_ZonesPlugsLoad()->Get_DefModValueDouble(), 200000);
    EXPECT_FALSE(Flag(dense->Get_ZonesNewAirIsPerOccupant()));
    EXPECT_TRUE(Flag(dense->Get_ZonesNewAirIsPerSurface()));
    // 40 / 20000 = 0.002, with no rounding to fewer decimals.
    EXPECT_DOUBLE_EQ(Number(dense->Get_ZonesNewAirPerSurface()), 0.002);

    TXMLZone* sparse = Zone("Z2", 0);
    sparse->NormalizeOccupancy();
    // This zone gives no plugs load, so it is raised to the lower bound of 1.
    EXPECT_EQ(Number(sparse->Get_ZonesPlugsLoad()), 1);
    EXPECT_TRUE(Flag(sparse->Get_ZonesNewAirIsPerOccupant()));
    EXPECT_EQ(Number(sparse->Get_ZonesNewAirPerOccupant()), 15);
    EXPECT_EQ(sparse->Get_ZonesNewAirPerOccupant()->Get_DefModValueDouble(), 15);

    // No density: no rate per area to derive.
    Load(Category(1, "",
                  Zone("Z1", V("ZonesOccupationDensity", 0) + V("ZonesNewAir", 40) +
                                 B("ZonesNewAirIsPerOccupant", false))));
    // The rate per area is a division by the density; with a density of 0 it has to stay 0 instead
    // of becoming infinite.
    Zone("Z1", 0)->NormalizeOccupancy();
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesNewAirPerSurface()), 0);
}

// The rules depend on the category's options, the type of the system that serves the zone, whether
// the building is new, and which other zones share the system.
TEST_F(ZoneRulesTest, CategoryRulesDropWhatTheCategoryForbids)
{
    // PZ 1217, induction 1214, make-up air and PZ 1211, multi-zone 1213.
    const QString systems =
        System("PZ", 1217) + System("IND", 1214) + System("AIR", 1211) + System("MZ", 1213);
    // The area and the terminal heating are given together, so each pool row shows which of the
    // two is cleared.
    const QString pool = V("ZonesPoolArea", 80) + V("ZonesCVCTerminalHeatingType", 1440);
    const struct
    {
        const char* Name;
        bool New;
        QString Categories;
        const char* Zone;
        // The system expected after the rules; the one given beforehand is inside Categories. An
        // empty id means that the zone was taken off its system.
        const char* System;
        // In a pool category terminal heating is cleared for a zone that came with a system. The
        // PZ row loses its system and still ends at 0, while the pool without a system keeps 1440,
        // so the rule must judge the system the zone had before it was dropped.
        double Terminal;
        double PoolArea;
    } cases[] = {
        {"pool on a PZ system", false, Category(1, "POOL=1", Zone("Z1", pool, "PZ")), "Z1", "", 0, 80},
        {"pool on a multi-zone system", false, Category(1, "POOL=1", Zone("Z1", pool, "MZ")), "Z1", "MZ", 0,
         80},
        {"pool without system", false, Category(1, "POOL=1", Zone("Z1", pool)), "Z1", "", 1440, 80},
        {"no pool outside a pool category", false, Category(1, "", Zone("Z1", pool, "MZ")), "Z1", "MZ", 1440,
         0},
        {"induction served directly", false, Category(1, "", Zone("Z1", {}, "IND")), "Z1", "", 0, 0},
        {"induction in a corridor", false, Category(1, "CORRIDOR=1", Zone("Z1", {}, "IND")), "Z1", "IND", 0,
         0},
        {"room of a new building", true, Category(1, "CHAMBRE=1", Zone("Z1", {}, "AIR")), "Z1", "", 0, 0},
        {"room of an existing building", false, Category(1, "CHAMBRE=1", Zone("Z1", {}, "AIR")), "Z1", "AIR",
         0, 0},
        {"shared across categories, one forbids it", false,
         Category(1, "NO_HVAC_SHARING=1", Zone("Z1", {}, "MZ")) + Category(2, "", Zone("Z2", {}, "MZ")), "Z2",
         "", 0, 0},
        {"shared across categories that allow it", false,
         Category(1, "", Zone("Z1", {}, "MZ")) + Category(2, "", Zone("Z2", {}, "MZ")), "Z2", "MZ", 0, 0},
        {"shared inside a forbidding category", false,
         Category(1, "NO_HVAC_SHARING=1", Zone("Z1", {}, "MZ") + Zone("Z2", {}, "MZ")), "Z2", "MZ", 0, 0},
    };
    for (const auto& c : cases) {
        Load(c.Categories, NewStudy(c.New), systems);
        TXMLZone* zone = Zone(c.Zone, 0);
        // Only the named zone is processed. In the sharing rows that is Z2, whose own category may
        // allow sharing, so the rule also has to look at the categories of the other zones on the
        // system.
        zone->ApplyCategoryRules();
        EXPECT_EQ(zone->Get_CVC(), QLatin1String(c.System)) << c.Name;
        EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingType()), c.Terminal) << c.Name;
        EXPECT_EQ(zone->Get_ZonesPoolArea()->ValueAsDouble(0), c.PoolArea) << c.Name;
    }
}

// The two options are separate: NOCOOKING empties the cooking powers and the cooking exhaust,
// NOEXHAUST the general exhaust flow.
TEST_F(ZoneRulesTest, CategoriesWithoutCookingOrExhaustClearThem)
{
    // Five different numbers, so a value that is cleared or kept by mistake can be told from its
    // neighbours.
    const QString loads = V("ZonesCookingElectricPower", 5) + V("ZonesCookingNaturalGasPower", 6) +
                          V("ZonesCookingPropanePower", 7) + V("ZonesCookingExhaustDevicesFlow", 8) +
                          V("ZonesEshaustDevicesFlow", 9);
    Load(Category(1, "NOCOOKING=1", Zone("Z1", loads)) + Category(2, "NOEXHAUST=1", Zone("Z2", loads)));
    TXMLZone* kitchenless = Zone("Z1", 0);
    kitchenless->ApplyCategoryRules();
    EXPECT_EQ(Number(kitchenless->Get_ZonesCookingElectricPower()), 0);
    EXPECT_EQ(Number(kitchenless->Get_ZonesCookingPropanePower()), 0);
    EXPECT_EQ(Number(kitchenless->Get_ZonesCookingExhaustDevicesFlow()), 0);
    // The general exhaust does not belong to cooking and stays.
    EXPECT_EQ(Number(kitchenless->Get_ZonesEshaustDevicesFlow()), 9);
    TXMLZone* exhaustless = Zone("Z2", 0);
    exhaustless->ApplyCategoryRules();
    EXPECT_EQ(Number(exhaustless->Get_ZonesCookingNaturalGasPower()), 6);
    EXPECT_EQ(Number(exhaustless->Get_ZonesEshaustDevicesFlow()), 0);
}

}  // namespace
