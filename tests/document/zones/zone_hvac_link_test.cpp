/*
 * Checks how a zone and the system it is linked to keep each other consistent: which terminal a
 * zone may have, the energy and efficiencies that go with it, and the counts and lists the system
 * keeps of its zones. Load writes two identical buildings from strings, 0 for the reference and 1
 * for the proposed one, and checks their systems once before the test acts. Fixed efficiencies
 * come from a stand-alone reference object and the identifier lists from a host object, both
 * registered globally by the fixture. Tests then change a zone or a system and read the effect on
 * the other side.
 */
#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"
#include "framework/base/orv_exception.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// Writes a number element; int arguments such as the type identifiers convert to double, so
// V("SystemType", 1217) holds 1217.
QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

// One system entry with an identifier and a type; whatever else a test needs is set after loading.
QString S(const char* id, int type)
{
    return QStringLiteral("<DataItem><Id>%1</Id>%2</DataItem>").arg(QLatin1String(id), V("SystemType", type));
}

// A zone of `cvc` with a terminal type and energy.
QString Z(const char* id, const char* cvc, int terminal, int energy = 1411, int indirect = 0)
{
    // Each arg call fills the lowest markers still open: the two strings take %1 and %2, then
    // indirect takes %3 and the last pair %4 and %5. The order of the calls therefore matters. An
    // empty cvc makes a zone without a system.
    return QStringLiteral(
               "<DataItem><Id>%1</Id><CVC>%2</CVC><IsIndirectCVC>%3</IsIndirectCVC>%4%5</DataItem>")
        .arg(QLatin1String(id), QLatin1String(cvc))
        .arg(indirect)
        .arg(V("ZonesCVCTerminalHeatingType", terminal), V("ZonesCVCTerminalHeatingEnergy", energy));
}

// Heat pumps: heating 0.8 (1.25), cooling 0.5; electricity 1 and hot
// water 1.25 as heating sources, direct expansion 0.4 in cooling.
class HeatPumpReference : public TOrvNullEngineServices
{
public:
    double GetHeatPumpHeatingEfficiency(TOrvProjectType, bool Geothermal) const override
    {
        // The geothermal figure differs so that a wrong flag shows: 1 / 0.4 is 2.5, not 1.25.
        return Geothermal ? 0.4 : 0.8;
    }
    double GetHeatPumpCoolingEfficiency(TOrvProjectType, bool) const override { return 0.5; }
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource Source) const override
    {
        // Any other source gives -1, the mark of a failed look-up, which the efficiency table
        // below follows through the conversion.
        return Source == TOrvHeatingSource::hsElectricity ? 1
               : Source == TOrvHeatingSource::hsHotWater  ? 1.25
                                                          : -1;
    }
    double GetCoolingSystemEfficiency(TOrvProjectType, int Source) const override
    {
        return Source == OrvReference::cstDx ? 0.4 : -1;
    }
};

class ZoneHvacLinkTest : public ::testing::Test
{
protected:
    // Classes, reference data and host must be in place before Load, which parses the document and
    // runs the checks of the systems.
    ZoneHvacLinkTest()
    {
        InstallZoneClasses();
        SetReferenceData(&reference);
        SetOrvDocumentHost(&host);
    }
    // This body runs before the members are destroyed, so the global pointers are cleared while
    // the objects they point to still exist.
    ~ZoneHvacLinkTest() override
    {
        SetOrvDocumentHost(nullptr);
        SetReferenceData(nullptr);
        ResetZoneClasses();
    }

    // Two buildings alike: the systems, one category of the zones, and the
    // study's "New" flag.
    void Load(const QString& systems, const QString& zones, bool newConstruction = false)
    {
        // The first DataItem of each list and the first Cat are empty templates; the given systems
        // and zones follow them. Markers are matched by number, so the study flag may stand first
        // in the text as %3.
        const QString building =
            QStringLiteral(
                "<VocationItem><Etude>%3</Etude><CVC><Data><DataItem/>%1</Data></CVC>"
                "<Zones><ZoneCategoryData><Cat/><Cat><Index>1</Index><Data><DataItem/>%2</Data></Cat>"
                "</ZoneCategoryData></Zones></VocationItem>")
                .arg(systems, zones,
                     QStringLiteral("<New><Value>%1</Value></New>").arg(newConstruction ? 1 : 0));
        document.LoadFromBytes(
            (QStringLiteral("<Root>") + building + building + QStringLiteral("</Root>")).toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // Both buildings are checked, so that a test starts from systems that have been through
        // the check rather than from the raw XML.
        for (int b = 0; b < 2; ++b)
            HvacSystemsOf(root->VocationItem()[b])->CheckAllCVCValues();
    }
    TXMLZoneCategoryDataContainer* Zones(int Building)
    {
        return ZoneCategoriesOf(root->VocationItem()[Building]);
    }
    TXMLZone* Zone(const char* Id, int Building = 0)
    {
        // Identifiers are the same in both buildings, so the building number alone decides which
        // twin is returned.
        return Zones(Building)->FindZoneById(QLatin1String(Id));
    }
    TXMLCVC* System(const char* Id)
    {
        // Looks in building 0 only; tests that read a system must change the zones of that
        // building.
        return HvacSystemsOf(root->VocationItem()[0])->FindCVCById(QLatin1String(Id));
    }
    static double Number(TXMLElementVokelle* Element) { return Element->Get_ValueDouble(); }

    HeatPumpReference reference;
    THvacListsHost host;
    TXMLDocument document;
    // Null until Load has run; the helpers above read through it without a test.
    TXMLVocationContainer* root = nullptr;
};

}  // namespace

TEST_F(ZoneHvacLinkTest, AHeatPumpTerminalTakesHotWaterBothModesAndItsDefaults)
{
    // The zone has no system and no terminal, so what follows comes from the setter alone.
    Load(QString(), Z("Z1", "", 0));
    TXMLZone* zone = Zone("Z1");
    zone->SetTerminalHeatingType(1442);
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingEnergy()), 1415);
    EXPECT_TRUE(zone->Get_ZonesCVCTerminalHeatingEnabled()->Get_ValueBoolean());
    EXPECT_TRUE(zone->Get_ZonesCVCTerminalCoolingEnabled()->Get_ValueBoolean());
    // 1 / 0.8 = 1.25 goes to the even 1.2; 1 / 0.5 × 3.412... to 6.82.
    EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalHeatingEfficiency()->Get_DefModValueDouble(), 1.2);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalHeatingEfficiency()->Get_PEBCValueDouble(), 1.2);
    EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalCoolingEfficiency()->Get_DefModValueDouble(), 6.82);

    // Type 0 undoes the choice: the energy returns to 1411 and both modes go off.
    zone->SetTerminalHeatingType(0);
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingEnergy()), 1411);
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalHeatingEnabled()->Get_ValueBoolean());
    EXPECT_FALSE(zone->Get_ZonesCVCTerminalCoolingEnabled()->Get_ValueBoolean());
}

TEST_F(ZoneHvacLinkTest, DefaultTerminalEfficienciesBySource)
{
    // Heating is 1 / efficiency × 100: 1 gives 100, 1.25 gives 80 and a failed -1 gives -100.
    // Cooling is 1 / 0.4 × 3.412, or 8.53. In the 1445 row both look-ups fail, and cooling becomes
    // 1 / -1 × 3.412, or -3.41.
    const struct
    {
        int Type, Energy;
        double Heating, Cooling;
    } cases[] = {
        {1443, 1411, 100, 8.53},   // electricity, as a percentage
        {1441, 1415, 80, 8.53},    // hot water too
        {1444, 1412, -100, 8.53},  // a failed look-up stays negative
        {1445, 1416, -1, -3.41},   // the heat pump keeps its coefficient
        {0, 1411, -1, -1},         // no terminal
    };
    Load(QString(), Z("Z1", "", 0));
    TXMLZone* zone = Zone("Z1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // The energy is written after the type, so the energy of the row stands whatever writing
        // the type does to it.
        zone->Get_ZonesCVCTerminalHeatingType()->Set_ValueDouble(c.Type);
        zone->Get_ZonesCVCTerminalHeatingEnergy()->Set_ValueDouble(c.Energy);
        double heating = 0, cooling = 0;
        // The result is true even for a failed look-up or no terminal, so a caller has to look at
        // the sign of the figures.
        EXPECT_TRUE(zone->GetDefaultTerminalEfficiencies(heating, cooling));
        EXPECT_DOUBLE_EQ(heating, c.Heating);
        EXPECT_DOUBLE_EQ(cooling, c.Cooling);
    }
}

TEST_F(ZoneHvacLinkTest, EnergiesValidForEachTerminalType)
{
    // The order here must match the letters of Valid: the fifth letter, for example, stands for
    // 1443.
    const int types[] = {0, 1440, 1441, 1442, 1443, 1444, 1445};
    const struct
    {
        int Energy;
        // Read down the columns, 1441 and 1442 accept 1415 alone; read along a row, 1416 fits 1444
        // alone. Energy 0 fits no type.
        const char* Valid;  // one letter per type above
    } cases[] = {
        {1411, "YYNNYYY"}, {1412, "NNNNYYN"}, {1413, "NNNNYYN"}, {1414, "NNNNYYN"},
        {1415, "NNYYYYY"}, {1416, "NNNNNYN"}, {0, "NNNNNNN"},
    };
    Load(QString(), Z("Z1", "", 0));
    TXMLZone* zone = Zone("Z1");
    for (const auto& c : cases)
        for (int i = 0; i < 7; ++i) {
            zone->Get_ZonesCVCTerminalHeatingType()->Set_RawValueDouble(types[i]);
            zone->Get_ZonesCVCTerminalHeatingEnergy()->Set_RawValueDouble(c.Energy);
            // The message names the energy and the type, since 49 pairs share this one line.
            EXPECT_EQ(zone->IsTerminalEnergyValidForType(), c.Valid[i] == 'Y') << c.Energy << " " << types[i];
        }
}

TEST_F(ZoneHvacLinkTest, JoiningAPZSystemTakesTheTerminalOfItsZone)
{
    // Z2 starts with a terminal of its own, 1443 with 1411, which must give way to the 1440 with
    // 1415 of Z1.
    Load(S("S1", 1217), Z("Z1", "S1", 1440, 1415) + Z("Z2", "", 1443));
    TXMLZone* zone = Zone("Z2");
    zone->AssignHVACSystem(QStringLiteral("S1"), false);
    EXPECT_EQ(zone->Get_CVC(), QStringLiteral("S1"));
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingType()), 1440);
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingEnergy()), 1415);
    // Both the count and the direct list of the system follow the link at once, without another
    // check of the system.
    EXPECT_EQ(System("S1")->Get_IsAssigned(), 2);
    EXPECT_EQ(System("S1")->DirectZoneListCount(), 2);
}

TEST_F(ZoneHvacLinkTest, TheFirstZoneOfASystemLosesTheTerminalItDoesNotAllow)
{
    // A multi-zone system takes no terminal on a zone served directly.
    Load(S("S1", 1213), Z("Z1", "", 1443));
    TXMLZone* zone = Zone("Z1");
    // There is no other zone to copy a terminal from, so the rules of the system type alone
    // decide.
    zone->AssignHVACSystem(QStringLiteral("S1"), false);
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingType()), 0);
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingEnergy()), 1411);
}

TEST_F(ZoneHvacLinkTest, UnassigningKeepsOnlyTheTerminalsAZoneMayHaveAlone)
{
    // Z1 and Z2 are served directly, Z3 indirectly. Type 1440 exists only together with such a
    // system, while 1442 can stand alone.
    Load(S("S1", 1217), Z("Z1", "S1", 1440) + Z("Z2", "S1", 1442, 1415) + Z("Z3", "S1", 1440, 1411, 1));
    System("S1")->CheckValues();
    Zone("Z1")->AssignHVACSystem(QString(), false);
    EXPECT_EQ(Number(Zone("Z1")->Get_ZonesCVCTerminalHeatingType()), 0);
    // The second argument is true here, yet a zone without a system must end with its indirect
    // flag at 0.
    Zone("Z2")->AssignHVACSystem(QString(), true);
    EXPECT_EQ(Number(Zone("Z2")->Get_ZonesCVCTerminalHeatingType()), 1442);
    EXPECT_EQ(Zone("Z2")->Get_IsIndirectCVC(), 0);
    // Both direct zones have left, and Z3 alone keeps the indirect count at 1.
    EXPECT_EQ(System("S1")->Get_IsAssigned(), 0);
    EXPECT_EQ(System("S1")->Get_IsIndirectAssigned(), 1);

    // Works from the system's side: it frees each zone still linked to S1, here Z3, and the
    // system's count and list must follow.
    Zones(0)->UnassignCVC(QStringLiteral("S1"));
    EXPECT_EQ(Zone("Z3")->Get_CVC(), QString());
    EXPECT_EQ(System("S1")->Get_IsIndirectAssigned(), 0);
    EXPECT_EQ(System("S1")->IndirectZoneListCount(), 0);
}

TEST_F(ZoneHvacLinkTest, ANewSystemTypeRefreshesItsZones)
{
    // Only the type of the system is written below; no check is called, so the write itself has to
    // reach the zone.
    Load(S("S1", 1211), Z("Z1", "S1", 1443));
    // Make-up air takes the terminal; a multi-zone system does not.
    System("S1")->Get_SystemType()->Set_ValueDouble(1213);
    EXPECT_EQ(Number(Zone("Z1")->Get_ZonesCVCTerminalHeatingType()), 0);
}

TEST_F(ZoneHvacLinkTest, TerminalsOfAPZSystemStayAlike)
{
    Load(S("S1", 1217) + S("S2", 1213),
         Z("Z1", "S1", 1440) + Z("Z2", "S1", 0) + Z("Z3", "S2", 0) + Z("Z4", "", 0));
    TXMLZone* source = Zone("Z1");
    // Only the energy of Z1 is set, but Z2 had no terminal at all, so type, energy and efficiency
    // must all be copied for the two to be alike.
    source->SetTerminalHeatingEnergy(1415);
    EXPECT_EQ(Number(Zone("Z2")->Get_ZonesCVCTerminalHeatingType()), 1440);
    EXPECT_EQ(Number(Zone("Z2")->Get_ZonesCVCTerminalHeatingEnergy()), 1415);
    EXPECT_EQ(Number(Zone("Z2")->Get_ZonesCVCTerminalHeatingEfficiency()),
              Number(source->Get_ZonesCVCTerminalHeatingEfficiency()));
    // Z3 belongs to another system and Z4 to none, so neither may receive the terminal of Z1.
    EXPECT_EQ(Number(Zone("Z3")->Get_ZonesCVCTerminalHeatingType()), 0);
    EXPECT_EQ(Number(Zone("Z4")->Get_ZonesCVCTerminalHeatingType()), 0);
    // Not on a system of another kind.
    Zone("Z3")->SetPerimeterHeatingType(1471);
    EXPECT_EQ(Number(Zone("Z3")->Get_ZonesCVCTerminalPerimHeatingType()), 1471);
    EXPECT_EQ(Number(Zone("Z1")->Get_ZonesCVCTerminalPerimHeatingType()), 0);
}

TEST_F(ZoneHvacLinkTest, SettersWriteTheDescriptionOfTheInterfaceLanguage)
{
    Load(QString(), Z("Z1", "", 0));
    TXMLZone* zone = Zone("Z1");
    zone->SetTerminalHeatingType(1442);
    // The description is the letter E and the identifier, so the text proves which list entry was
    // looked up, for the type and for the energy it brings along.
    EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingType()->Get_Value(), QStringLiteral("E1442"));
    EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingEnergy()->Get_Value(), QStringLiteral("E1415"));
    // An identifier the list lacks raises once the number is written.
    EXPECT_THROW(zone->SetTerminalHeatingType(1446), EOrvException);
    // Nothing is rolled back: a caller that catches the exception finds the new number in the
    // zone.
    EXPECT_EQ(Number(zone->Get_ZonesCVCTerminalHeatingType()), 1446);
}

TEST_F(ZoneHvacLinkTest, HeatingAndCoolingOfAZone)
{
    Load(S("S1", 1211) + S("S2", 1213) + S("S3", 1214),
         Z("Z1", "S1", 0) + Z("Z2", "S2", 0) + Z("Z3", "S3", 1443, 1411, 1) + Z("Z4", "", 0));
    // Each system gets central cooling, so a zone reported without cooling is so because of its
    // system type or its link, not because the system lacks it.
    for (const char* system : {"S1", "S2", "S3"})
        System(system)->Get_CVCCentralCoolingSystem()->Set_RawValueDouble(2);
    EXPECT_FALSE(Zone("Z1")->HasHeating());  // make-up air heats nothing
    EXPECT_FALSE(Zone("Z1")->HasCooling());
    EXPECT_TRUE(Zone("Z2")->HasHeating());
    EXPECT_TRUE(Zone("Z2")->HasCooling());
    EXPECT_TRUE(Zone("Z3")->HasHeating());  // by its terminal
    EXPECT_FALSE(Zone("Z3")->HasCooling());
    // Neither a system nor a terminal.
    EXPECT_FALSE(Zone("Z4")->HasHeating());
}

TEST_F(ZoneHvacLinkTest, HeatPumpEfficienciesResetAsNumbersOnlyInAnExistingReference)
{
    for (const bool newConstruction : {false, true}) {
        SCOPED_TRACE(newConstruction);
        // Z1 has a heat pump, Z2 a terminal of another type that the reset must leave without a
        // default.
        Load(QString(), Z("Z1", "", 1442, 1415) + Z("Z2", "", 1443), newConstruction);
        for (int b = 0; b < 2; ++b)
            Zones(b)->ResetTerminalEfficiencies();
        TXMLElementVokelle* reference = Zone("Z1", 0)->Get_ZonesCVCTerminalHeatingEfficiency();
        EXPECT_DOUBLE_EQ(Number(reference), 1.2);
        // In a study of an existing building the reference gets 1.2 as a plain number without a
        // default; in new construction it gets a default as well.
        EXPECT_EQ(reference->HasDefModValueDouble(), newConstruction);
        TXMLElementVokelle* proposed = Zone("Z1", 1)->Get_ZonesCVCTerminalCoolingEfficiency();
        // The proposed building takes a default in both kinds of study.
        EXPECT_TRUE(proposed->HasDefModValueDouble());
        EXPECT_DOUBLE_EQ(proposed->Get_DefModValueDouble(), 6.82);
        EXPECT_FALSE(Zone("Z2", 1)->Get_ZonesCVCTerminalHeatingEfficiency()->HasDefModValueDouble());
    }
}

TEST_F(ZoneHvacLinkTest, ADuctResetTakesItsDefaultsAsUserValues)
{
    Load(S("S1", 1211), QString());
    TXMLCVCDuct* duct = System("S1")->Get_CVCCentralDuct2();
    // A value other than the default, marked as changed, stands for an edit that the reset has to
    // undo.
    duct->Get_LowExteriorTemperature()->Set_ValueDouble(40);
    duct->Get_LowExteriorTemperature()->Set_PropChanged(true);
    duct->ResetDuctValues();
    EXPECT_EQ(Number(duct->Get_LowExteriorTemperature()), 32);
    EXPECT_EQ(Number(duct->Get_HighIntakeTemperature()), 110);
    EXPECT_FALSE(duct->Get_LowExteriorTemperature()->Get_PropChanged());
    // The two ducts have different defaults for the same field, 65 and 110, so a reset must use
    // those of its own duct.
    EXPECT_EQ(Number(System("S1")->Get_CVCCentralDuct1()->Get_HighIntakeTemperature()), 65);
}
