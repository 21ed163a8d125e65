/*
 * Checks what CheckValues does to the values of a zone: bringing them into range, filling in
 * defaults and repairing combinations that do not fit. Most tests load a small document, check one
 * zone of the reference building and read the result back. The outcome depends on two global
 * settings as well as on the XML: the reference data, which supplies defaults, and the document
 * host, which supplies the lists and the flavour. A test that swaps either one does so before the
 * check and restores it afterwards. The last test runs the check over whole buildings, reference
 * first, and then repeats it to show that the result is stable.
 */
#include "document/zones/zone_rules_fixture.h"

#include "framework/base/orv_exception.h"

namespace
{

// Electric heating at 100 %, direct-expansion cooling at 10.
class TCheckReference : public TZoneRulesReference
{
public:
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource Source) const override
    {
        // Efficiencies are fractions here and percentages in the zone, so 1 is read back as 100.
        // Electricity differs from the other sources so that a wrong source would show in the
        // result.
        return Source == TOrvHeatingSource::hsElectricity ? 1 : 0.8;
    }
    // The cases for terminal cooling expect 10 from this figure, so it is converted on its way
    // into the zone. The two numbers have to be changed together.
    double GetCoolingSystemEfficiency(TOrvProjectType, int) const override { return 0.341214163312794; }
};

// Differs from the normal host only in its flavour, so any difference in a result comes from the
// flavour and not from other lists.
class TTarvikHost : public THvacListsHost
{
public:
    TOrvFlavour Flavour() const override { return TOrvFlavour::flTarvik; }
};

class ZoneValueCheckTest : public ZoneRulesTest
{
protected:
    // The base fixture's constructor has already run at this point, so this reference is the one
    // in force for the test.
    ZoneValueCheckTest() { SetReferenceData(&checkReference); }

    // The number when the element holds one, else its text.
    static QString Reads(TXMLElementVokelle* Element)
    {
        // Some values keep a number in ValueDouble, while flags keep text in Value. A missing or
        // empty ValueDouble therefore falls back to the text, which lets one table of expected
        // strings serve both kinds.
        const TXMLNode* number = Element->FindChildNode(u"ValueDouble");
        // Fifteen digits are enough to show 5001.13 in full and few enough to hide the rounding
        // noise of a sum of doubles.
        return number && !number->Text().isEmpty() ? QString::number(Element->Get_ValueDouble(), 'g', 15)
                                                   : Element->Get_Value();
    }
    // One zone "Z1" of these values in a category of these options, checked.
    TXMLZone* Checked(const QString& Values, const char* Options = "", bool New = false)
    {
        // Zone has two uses here: given values it writes the XML of a zone, given a building
        // number it finds the loaded one. Every call loads a new document, so no case sees what an
        // earlier one left.
        Load(Category(1, Options, Zone("Z1", Values)), NewStudy(New));
        TXMLZone* zone = Zone("Z1", 0);
        zone->CheckValues();
        return zone;
    }

    TCheckReference checkReference;
};

TEST_F(ZoneValueCheckTest, EveryValueComesIntoItsRangeWithItsDefault)
{
    // A zone can have only one kind of ground contact. With both flags set the basement wins, and
    // the slab and the flag for no contact are cleared.
    const QString bothContacts = B("ZonesSoilContactSlab", true) + B("ZonesSoilContactBasement", true);
    // A zone must have a hood type, so when all three flags are off the check turns type 1 on.
    const QString noHood = B("ZonesCookingExhaustDevicesType1", false) +
                           B("ZonesCookingExhaustDevicesType2", false) +
                           B("ZonesCookingExhaustDevicesType3", false);
    // The same text is used with and without NOCOOKING. Without it the power of 50 and the hood of
    // type 2 stand; with it the power goes to 0, induction is turned off and the hood returns to
    // type 1.
    const QString cooking = V("ZonesCookingElectricPower", 50) + B("ZonesCookingExhaustDevicesType1", false) +
                            B("ZonesCookingExhaustDevicesType2", true) +
                            B("ZonesCookingElectricInduction", true);
    // Carries no PropChanged mark, so in a new study the 10 counts as untouched and is replaced by
    // the default. In an existing study the same 10 is only raised to the minimum.
    const QString roof =
        V("ZonesRoofIsolation", 10) + V("ZonesRoofType", 3302) + V("ZonesCVCMainEnergyType", 1411);
    // A row states one expectation, so a zone with several results takes several rows with the
    // same values. Rows are independent and can be added or moved freely.
    const struct
    {
        const char* Name;
        bool New;
        const char* Options;
        // What the zone holds before the check. An empty text tests the default: a missing
        // ZonesWallInfiltration becomes 0.049. Given values may be combined: lighting shares of
        // 20, 30 and 10 make a total of 60.
        QString Values;
        const char* Tag;
        // Compared as text with what Reads returns, so a number must be written in its shortest
        // form, such as 0.6 and not 0.60.
        const char* Expected;
    } cases[] = {
        {"slab and basement", false, "", bothContacts, "ZonesSoilContactBasement", "1"},
        {"slab and basement", false, "", bothContacts, "ZonesSoilContactSlab", "0"},
        {"slab and basement", false, "", bothContacts, "ZonesSoilContactNone", "0"},
        {"no contact", false, "", QString(), "ZonesSoilContactNone", "1"},
        {"no hood type", false, "", noHood, "ZonesCookingExhaustDevicesType1", "1"},
        {"hood of type 2", false, "", cooking, "ZonesCookingExhaustDevicesType1", "0"},
        {"cooking allowed", false, "", cooking, "ZonesCookingElectricPower", "50"},
        {"no cooking", false, "NOCOOKING=1", cooking, "ZonesCookingElectricPower", "0"},
        {"no cooking", false, "NOCOOKING=1", cooking, "ZonesCookingExhaustDevicesType1", "1"},
        {"no cooking", false, "NOCOOKING=1", cooking, "ZonesCookingExhaustDevicesType2", "0"},
        {"no cooking", false, "NOCOOKING=1", cooking, "ZonesCookingElectricInduction", "0"},
        {"electric cooking", false, "", V("ZonesCookingElectricPower", 500), "ZonesCookingElectricPower",
         "300"},
        {"no exhaust", false, "NOEXHAUST=1", V("ZonesEshaustDevicesFlow", 100), "ZonesEshaustDevicesFlow",
         "0"},
        {"exhaust", false, "", V("ZonesEshaustDevicesFlow", 100), "ZonesEshaustDevicesFlow", "100"},
        // An existing roof is insulated at least to 15; a new one that the
        // user never changed takes the default (region 4051: 5001 + 0.1
        // electricity + 0.03 roof type III).
        {"existing roof", false, "", roof, "ZonesRoofIsolation", "15"},
        {"new roof", true, "", roof, "ZonesRoofIsolation", "5001.13"},
        {"wall insulation", false, "", V("ZonesWallIsolation", 2), "ZonesWallIsolation", "5"},
        {"empty infiltration", false, "", QString(), "ZonesWallInfiltration", "0.049"},
        {"conductance", false, "", V("ZonesWindowUN", 0.1), "ZonesWindowUN", "0.18"},
        {"solar gain", false, "", V("ZonesWindowSCS", 0.69), "ZonesWindowCARSS", "0.6"},
        {"solar gain floor", false, "", QString(), "ZonesWindowCARSE", "0.05"},
        {"window type", false, "", V("ZonesWindowTypeW", 1398), "ZonesWindowTypeW", "1310"},
        {"T8 by T5", false, "", V("ZonesReplacementT8ByT5", 50), "ZonesReplacementT8ByT5", "0"},
        {"incandescent by halogen", false, "", V("ZonesReplacementIncandescentByHalogenPARIR", 30),
         "ZonesReplacementIncandescentByHalogenPARIR", "0"},
        {"T12 by T8", false, "", V("ZonesReplacementT12ByT8", 130), "ZonesReplacementT12ByT8", "100"},
        {"existing families", false, "",
         V("ZonesLightingIncandescent", 20) + V("ZonesLightingHighPressure", 30) +
             V("ZonesLightingFluorescent", 10),
         "ZonesLightingTotal", "60"},
        {"new families", true, "", QString(), "ZonesLightingTotal", "100"},
        {"lighting density", true, "", V("ZonesLightingDensity", 12), "ZonesLightingDensity", "10"},
        {"present split", false, "", QString(), "ZonesPresentT12Repartition", "100"},
        {"pool elsewhere", false, "", V("ZonesPoolArea", 30), "ZonesPoolArea", "0"},
        {"pool", false, "POOL=1", V("ZonesPoolArea", 30), "ZonesPoolArea", "30"},
        {"pool dehumidification", false, "POOL=1", QString(), "ZonesPoolDeshumidificationType", "2201"},
        {"pool terminal", false, "POOL=1", V("ZonesCVCTerminalHeatingType", 1443),
         "ZonesCVCTerminalHeatingType", "0"},
        {"main energy", false, "", V("ZonesCVCMainEnergyType", 999), "ZonesCVCMainEnergyType", "1411"},
        {"lighting controls", false, "", QString(), "ZonesLightingCtrlsFraction", "100"},
        {"set-back", false, "", QString(), "ZonesHeatingSetPointSetBack", "0"},
        // Terminals: electricity fixes the efficiency at the reference's
        // 100 %; combustion lies within 50..100, a heat pump within 1..10.
        {"electric terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 1443) + V("ZonesCVCTerminalHeatingEnergy", 1411) +
             V("ZonesCVCTerminalHeatingEfficiency", 80),
         "ZonesCVCTerminalHeatingEfficiency", "100"},
        {"gas terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 1443) + V("ZonesCVCTerminalHeatingEnergy", 1412) +
             V("ZonesCVCTerminalHeatingEfficiency", 40),
         "ZonesCVCTerminalHeatingEfficiency", "50"},
        {"heat-pump terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 1442) + V("ZonesCVCTerminalHeatingEnergy", 1415) +
             V("ZonesCVCTerminalHeatingEfficiency", 12),
         "ZonesCVCTerminalHeatingEfficiency", "10"},
        {"terminal cooling", false, "",
         V("ZonesCVCTerminalHeatingType", 1445) + V("ZonesCVCTerminalHeatingEnergy", 1411),
         "ZonesCVCTerminalCoolingEfficiency", "10"},
        {"terminal cooling", false, "",
         V("ZonesCVCTerminalHeatingType", 1445) + V("ZonesCVCTerminalHeatingEnergy", 1411),
         "ZonesCVCTerminalCoolingEnabled", "1"},
        {"no terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 0) + V("ZonesCVCTerminalHeatingEnergy", 1411),
         "ZonesCVCTerminalHeatingEnabled", "0"},
        {"energy unfit for the terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 1442) + V("ZonesCVCTerminalHeatingEnergy", 1411),
         "ZonesCVCTerminalHeatingEnergy", "1415"},
        // The repaired energy's terminal is checked in the same pass.
        {"energy unfit for the terminal", false, "",
         V("ZonesCVCTerminalHeatingType", 1442) + V("ZonesCVCTerminalHeatingEnergy", 1411) +
             V("ZonesCVCTerminalHeatingEfficiency", 80),
         "ZonesCVCTerminalHeatingEfficiency", "10"},
    };
    for (const auto& c : cases) {
        TXMLZone* zone = Checked(c.Values, c.Options, c.New);
        // The name and the tag are printed because all rows fail at this same place; without them
        // the row could not be told.
        EXPECT_EQ(Reads(zone->Value(QString::fromLatin1(c.Tag))), QLatin1String(c.Expected))
            << c.Name << ": " << c.Tag;
    }
}

TEST_F(ZoneValueCheckTest, ARoofInsulationTheUserChangedIsOnlyBounded)
{
    // PropChanged marks the 80 as entered by the user. Even in a new study it is then kept and
    // merely brought down to the upper bound of 70, instead of being replaced by the default.
    Load(Category(
             1, "",
             Zone("Z1", QStringLiteral("<ZonesRoofIsolation PropChanged=\"1\"><ValueDouble>80</ValueDouble>"
                                       "</ZonesRoofIsolation>"))),
         NewStudy(true));
    TXMLZone* zone = Zone("Z1", 0);
    zone->CheckValues();
    EXPECT_EQ(Number(zone->Get_ZonesRoofIsolation()), 70);

    // A study that insulates the roofs itself leaves the zone's alone.
    Load(Category(1, "", Zone("Z1", V("ZonesRoofIsolation", 10))),
         NewStudy(false) + B("cbxRoofsIsolation", true));
    Zone("Z1", 0)->CheckValues();
    // The 10 is below the minimum of 15 for an existing roof and would be raised, but the study's
    // own roof setting turns that step off.
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesRoofIsolation()), 10);
}

TEST_F(ZoneValueCheckTest, AZoneOfASystemThatIsGoneLeavesIt)
{
    // S1 is the only system in the document. Z1 names S9, which does not exist, and Z2 names S1 as
    // the control case.
    Load(
        Category(1, "",
                 Zone("Z1", V("ZonesCVCTerminalHeatingType", 1440) + V("ZonesCVCTerminalHeatingEnergy", 1411),
                      "S9") +
                     Zone("Z2", QString(), "S1")),
        NewStudy(false), System("S1", 2001));
    TXMLZone* gone = Zone("Z1", 0);
    gone->CheckValues();
    // A link to a missing system is emptied, and the terminal of type 1440 is set to 0 along with
    // it.
    EXPECT_EQ(gone->Get_CVC(), QString());
    EXPECT_EQ(Number(gone->Get_ZonesCVCTerminalHeatingType()), 0);
    TXMLZone* served = Zone("Z2", 0);
    served->CheckValues();
    // The check must not empty links in general: a zone whose system exists keeps it.
    EXPECT_EQ(served->Get_CVC(), "S1");
}

// Without the reference's figures nothing is recorded as a default, and
// an electric terminal keeps the combustion bounds.
TEST_F(ZoneValueCheckTest, AFailedLookupRecordsNoDefault)
{
    // Without reference data, no efficiency can be looked up for the terminal and no default for
    // the wall.
    SetReferenceData(nullptr);
    TXMLZone* zone =
        Checked(V("ZonesCVCTerminalHeatingType", 1443) + V("ZonesCVCTerminalHeatingEnergy", 1411) +
                V("ZonesCVCTerminalHeatingEfficiency", 80) + V("ZonesWallIsolation", 20));
    // With the reference in place the same 80 would become 100. Here it lies within the combustion
    // bounds of 50 to 100 and is left alone.
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingEfficiency()), 80);
    EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingEfficiency()->Get_PEBCValueDouble(), 50);
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalHeatingEfficiency()->HasDefModValueDouble());
    // A value within its bounds survives a failed look-up; only the record of a default is
    // missing.
    EXPECT_EQ(Number(zone->Get_ZonesWallIsolation()), 20);
    EXPECT_FALSE(zone->Get_ZonesWallIsolation()->HasDefModValueDouble());
    SetReferenceData(&checkReference);
}

TEST_F(ZoneValueCheckTest, OnlyTheTarvikFlavourBoundsOccupancyAndFillsSchedules)
{
    // Every number lies outside a bound that only the Tarvik flavour applies, except the lighting
    // schedule of 7, which is there to show that a present schedule is not overwritten.
    const QString values = V("ZonesPlugsLoad", 200000) + V("ZonesPeopleHeatGainSens", 3000) +
                           V("ZonesPeopleHeatGainLat", -5) + V("ZonesOccupationDensity", -1) +
                           V("ZonesBasementWallThermalFactor", 3) +
                           QStringLiteral("<ZonesScheduleIdx><Value>a1</Value></ZonesScheduleIdx>") +
                           V("ZonesScheduleLighting", 7);
    const struct
    {
        const char* Tag;
        // The expected numbers without and with the flavour. In the first column the values stay
        // as loaded, and a schedule that was never created counts as 0.
        double Nuv, Tarvik;
    } cases[] = {
        {"ZonesPlugsLoad", 200000, 99999},
        {"ZonesPeopleHeatGainSens", 3000, 2000},
        {"ZonesPeopleHeatGainLat", -5, 0},
        {"ZonesOccupationDensity", -1, 0},
        {"ZonesBasementWallThermalFactor", 3, 1.94},
        // A missing schedule follows the zone's schedule code ("A1" = 361);
        // a present one stays.
        {"ZonesScheduleOccupation", 0, 361},
        {"ZonesScheduleProcess", 0, 361},
        {"ZonesScheduleLighting", 7, 7},
    };
    TTarvikHost tarvik;
    for (bool isTarvik : {false, true}) {
        // The host is set before the zone is checked, because the check itself asks for the
        // flavour.
        SetOrvDocumentHost(isTarvik ? &tarvik : &host);
        TXMLZone* zone = Checked(values);
        for (const auto& c : cases) {
            // FindChild is used because a missing schedule is an expected result and gives null.
            // The code "a1" is read in base 36 without regard to case: 10 * 36 + 1 = 361.
            TXMLElementVokelle* element = zone->FindChild<TXMLElementVokelle>(QString::fromLatin1(c.Tag));
            EXPECT_DOUBLE_EQ(element ? element->Get_ValueDouble() : 0, isTarvik ? c.Tarvik : c.Nuv)
                << c.Tag << (isTarvik ? " Tarvik" : " Nuv");
        }
    }
    // The Tarvik host is local to this test, so the fixture's host is put back before it goes out
    // of scope.
    SetOrvDocumentHost(&host);
}

TEST_F(ZoneValueCheckTest, AnErrorOfAListOrOfTheScheduleCodeEndsTheCheck)
{
    TTarvikHost tarvik;
    SetOrvDocumentHost(&tarvik);
    Load(Category(1, "",
                  Zone("Z1", QStringLiteral("<ZonesScheduleIdx><Value>A-1</Value></ZonesScheduleIdx>"))));
    try {
        // The zone has no schedules, so the check has to read the code, and the hyphen in "A-1" is
        // not a digit in base 36. The exception must leave CheckValues and not be swallowed.
        Zone("Z1", 0)->CheckValues();
        // Reached only if the check returns normally; without this line a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Caractère invalide pour nombre en base 36");
    }
    // With every schedule there, the code is never read.
    Load(Category(1, "",
                  Zone("Z1", QStringLiteral("<ZonesScheduleIdx><Value>A-1</Value></ZonesScheduleIdx>") +
                                 V("ZonesScheduleOccupation", 1) + V("ZonesScheduleLighting", 1) +
                                 V("ZonesSchedulePlugsLoad", 1) + V("ZonesScheduleHeatingSetPoint", 1) +
                                 V("ZonesScheduleCoolingSetPoint", 1) + V("ZonesScheduleVentilation", 1) +
                                 V("ZonesScheduleNewAir", 1) + V("ZonesScheduleProcess", 1))));
    // The code is just as unreadable as before, but all eight schedules are present. The check
    // reads the code only to fill a missing one.
    EXPECT_NO_THROW(Zone("Z1", 0)->CheckValues());
    // With no host there are no lists, and the check must report the one it cannot find instead of
    // accepting the value unchecked.
    SetOrvDocumentHost(nullptr);
    Load(Category(1, "", Zone("Z1")));
    try {
        Zone("Z1", 0)->CheckValues();
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Liste ZonesWindowType non existante");
    }
    SetOrvDocumentHost(&host);
}

// The building's check visits every real zone of every real category, the
// templates aside, and a second check finds nothing left to change.
TEST_F(ZoneValueCheckTest, TheBuildingChecksItsRealZonesOnceForAll)
{
    // Each of these values needs work, so a zone that the building's check passes over would keep
    // a visible trace, such as a roof at 10.
    const QString zone = V("ZonesRoofIsolation", 10) + B("ZonesSoilContactSlab", true) +
                         B("ZonesSoilContactBasement", true) + V("ZonesCookingNaturalGasPower", 2000000) +
                         V("ZonesCVCTerminalHeatingType", 1442) + V("ZonesCVCTerminalHeatingEnergy", 1411) +
                         V("ZonesLightingIncandescent", 40) + V("ZonesLightingDensity", 8) +
                         V("ZonesCookingElectricPower", 20);
    // The first category is written out by hand so that its template holds the same faulty values
    // as its zone. That makes it possible to see whether the template was touched.
    const QString categories = QStringLiteral("<C><Index>1</Index><Data><DataItem>%1</DataItem>%2</Data></C>")
                                   .arg(zone, Zone("Z1", zone)) +
                               Category(2, "NOCOOKING=1", Zone("Z2", zone) + Zone("Z3", zone));
    Load(categories, NewStudy(false));
    TXMLVocation* reference = root->VocationItem()[0];
    TXMLVocation* proposed = root->VocationItem()[1];
    IXMLZoneCategoryContainer* zones = reference->Get_Zones();
    // The reference building goes first: the proposed zones take cooking and lighting from their
    // twins, which must already have been checked.
    zones->CheckValues();
    proposed->Get_Zones()->CheckValues();
    TXMLZoneCategoryDataContainer* categoryList = ZoneCategoriesOf(reference);
    // Item 0 is the template. Its roof stays at 10, while the real zones below are raised to 15.
    EXPECT_EQ(Number(categoryList->GetZoneCategory(1)->Get_Data()->Get_Zone(0)->Get_ZonesRoofIsolation()),
              10);
    for (const char* id : {"Z1", "Z2", "Z3"})
        EXPECT_EQ(Number(Zone(id, 0)->Get_ZonesRoofIsolation()), 15) << id;
    // The same 2,000,000 ends differently in the two categories: Z1 is brought down to the upper
    // bound, while Z3 is under NOCOOKING and goes to 0.
    EXPECT_EQ(Number(Zone("Z1", 0)->Get_ZonesCookingNaturalGasPower()), 1023600);
    EXPECT_EQ(Number(Zone("Z3", 0)->Get_ZonesCookingNaturalGasPower()), 0);
    // The proposed twins got their cooking and lighting from the reference
    // zones.
    EXPECT_FALSE(checkReference.records.empty());
    // The XML gave 20, so the 10 was set during the check and is not a value left as loaded.
    EXPECT_EQ(Number(Zone("Z1", 1)->Get_ZonesCookingElectricPower()), 10);
    // The whole document is kept as text, so the comparison below covers both buildings and every
    // value, not just those read above. A repair that moved a value a little further on each run
    // would show here.
    const QString once = root->XmlText();
    zones->CheckValues();
    proposed->Get_Zones()->CheckValues();
    EXPECT_TRUE(root->XmlText() == once) << "the second check changed the document";
}

}  // namespace
