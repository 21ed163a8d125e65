/*
 * Changes one field of a ventilation system, zone, boiler or chiller and checks which neighbouring
 * fields follow, which keep the user's value and which yes/no answers change. The fixture installs
 * the zone classes, a reference table with round figures and a host with a single item list, then
 * turns small XML fragments into a document with one building. Tests reach the typed elements
 * through that building, write to them as an edit would, and read values, defaults and "Mod" flags
 * back. Reference data and host are shared global state, so the fixture sets them before a
 * document is loaded and clears them at the end.
 */
#include "document/zones/system_elements.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/value_checks.h"
#include "document/zones/boiler_groups.h"
#include "document/zones/chiller_groups.h"
#include "document/zones/zone_refrigeration.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// <Tag><ValueDouble>n</ValueDouble></Tag>, with "Mod" and "DefMod" when given.
QString V(const char* tag, double number)
{
    // The first arg call fills both %1, so opening and closing tags cannot differ. The number is
    // written with Qt's default six significant digits, enough for codes such as 1030 and figures
    // such as 1.3.
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}
// A flag: <Tag><Value>1</Value></Tag>.
QString B(const char* tag, bool value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(tag)).arg(value ? 1 : 0);
}
// Keeps the element's own value apart from its default: VD(tag, 85, 80, true) stores 85 as the
// value, 80 in "DefMod" and "Mod" as 1. Tests can then tell whether a change moved the value, the
// default, the flag or all three.
QString VD(const char* tag, double number, double byDefault, bool mod)
{
    return QStringLiteral("<%1 Mod=\"%4\"><ValueDouble DefMod=\"%3\">%2</ValueDouble></%1>")
        .arg(QLatin1String(tag))
        .arg(number)
        .arg(byDefault)
        .arg(mod ? 1 : 0);
}

// Efficiencies per source with round inverses: electricity 1 (100 %),
// natural gas 1.25 (80 %), propane 2 (50 %), a heat pump 0.25 (4); the
// ground-source heat pump 0.5 (2); recovery 0.6; floor factor 10 + index,
// conductance 2 + glass, characteristics 0.5.
class FakeReference : public TOrvNullEngineServices
{
public:
    // These are factors, not percentages, and the tests expect their inverses: 1.25 becomes 100 /
    // 1.25 = 80 and 2 becomes 50, while the heat pump's 0.25 becomes the plain ratio 1 / 0.25 = 4.
    // Sources outside the four cases get -1, which stands for a failed lookup.
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource Source) const override
    {
        switch (Source) {
        case TOrvHeatingSource::hsElectricity:
            return 1;
        case TOrvHeatingSource::hsNaturalGas:
            return 1.25;
        case TOrvHeatingSource::hsPropane:
            return 2;
        case TOrvHeatingSource::hsHeatPump:
            return 0.25;
        default:
            return -1;
        }
    }
    // Differs from the ordinary heat pump's 0.25 so that a test can tell which of the two was
    // asked: this one leads to 1 / 0.5 = 2, the other to 4.
    double GetGeothermicHeatPumpEfficiency(TOrvProjectType) const override { return 0.5; }
    double GetRecoverySystemEfficiency(int) const override { return 0.6; }
    // Depends on the glass type so that a wrong type shows up in the result; type 1 gives 3, the
    // figure the facade test expects.
    double GetGlassConductance(int GlassType, int) const override { return 2 + GlassType; }
    double GetGlassCars(int, int) const override { return 0.5; }
};

// A document host that knows a single item list, the humidifier energies; a request for another
// name gets a null pointer. The tests need the list to turn a humidifier energy code into its
// text.
class EnergyListsHost : public IOrvDocumentHost
{
public:
    EnergyListsHost() : humidifier(QStringLiteral("CVCCentralAirHumidifierEnergy"))
    {
        // The humidifier has its own energy codes: natural gas is 1092 here but 1031 on a heating
        // coil, and propane is 1093 against 1032. Matching a coil with the humidifier therefore
        // needs a translation, not a comparison of numbers.
        humidifier.AddItem(1092, QStringLiteral("Gaz naturel"), QString(), 0);
        humidifier.AddItem(1093, QStringLiteral("Propane"), QString(), 0);
    }
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        return Name.compare(humidifier.Name(), Qt::CaseInsensitive) == 0 ? &humidifier : nullptr;
    }
    // Mutable because GetListByName is const yet returns a pointer through which the list may be
    // changed.
    mutable TOrvItemList humidifier;
};

// Holds the document and the fakes it depends on. Members are built before the constructor body
// runs, so the addresses registered there belong to finished objects, and the destructor body
// withdraws them before those members are destroyed.
class SystemElementsTest : public ::testing::Test
{
protected:
    SystemElementsTest()
    {
        // Comes before any load, since the tests cast the nodes of the loaded document to the
        // zone, system, boiler and chiller classes.
        InstallZoneClasses();
        SetReferenceData(&reference);
        SetOrvDocumentHost(&host);
    }
    ~SystemElementsTest() override
    {
        // The globals hold plain addresses of this fixture's members; left in place, they would
        // dangle once the test object is gone and the next test starts.
        SetOrvDocumentHost(nullptr);
        SetReferenceData(nullptr);
        ResetZoneClasses();
    }

    // One building: the given system (after the template), zones of a
    // category with `options`, and the given boiler and chiller items.
    TXMLVocation* Building(const QString& system, const QStringList& zones = {}, const char* options = "",
                           const QString& sections = QString())
    {
        // The list starts with an empty template item, which does not count as a zone; Zone(0) is
        // thus the first entry of `zones`.
        QString zoneItems = QStringLiteral("<DataItem/>");
        for (const QString& zone : zones)
            zoneItems += QStringLiteral("<DataItem>%1</DataItem>").arg(zone);
        // The system gets the Id "S1", the name a zone must carry in its "CVC" element to be
        // served by it. All four fragments go in through one arg call, so a percent sign inside an
        // inserted fragment is not taken for a placeholder.
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude/>"
                                              "<CVC><Data><DataItem/><DataItem><Id>S1</Id>%1</DataItem></Data></CVC>"
                                              "<Zones><ZoneCategoryData><Cat/><Cat><Options>%2</Options>"
                                              "<Data>%3</Data></Cat></ZoneCategoryData></Zones>%4"
                                              "</VocationItem></Root>")
                                   .arg(system, QLatin1String(options), zoneItems, sections)
                                   .toUtf8());
        // Replaced on each load. Tests that call Building in a loop fetch System() and Zone()
        // again afterwards instead of keeping elements of the previous document.
        building = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
        return building;
    }
    // Index 0 is the item with Id "S1", because the template in front of it is not part of
    // SystemItems.
    TXMLCVC* System() { return TXMLNode::As<TXMLCVC>(building->SystemItems(u"CVC")[0]); }
    TXMLZone* Zone(int index) { return TXMLNode::As<TXMLZone>(building->ZoneItems()[static_cast<std::size_t>(index)]); }

    FakeReference reference;
    EnergyListsHost host;
    TXMLDocument document;
    TXMLVocation* building = nullptr;
};

}  // namespace

TEST_F(SystemElementsTest, ANewCoilEnergyTakesTheEfficiencyOfACoilOfTheSameEnergy)
{
    Building(V("CVCCentralHeatingEnergy", 1030) + VD("CVCCentralHeatingEfficiency", 100, 100, false) +
             V("CVCCentralPreheatingEnergy", 1031) + VD("CVCCentralPreheatingEfficiency", 85, 80, true));
    TXMLCVC* system = System();
    TXMLElementVokelle* heating = system->CoilEnergy(ckHeating);
    int events = 0;
    heating->SetOnChange({[&](TXMLNode*) { ++events; }, this});
    // Writing the energy that is already there must raise no change event, otherwise the
    // efficiency could be recalculated without cause.
    heating->Set_ValueDouble(1030);
    EXPECT_EQ(events, 0);

    // Preheating already runs on 1031, so its figures are copied whole: value 85, default 80 and
    // the "Mod" flag. The reference table would have given 80 for the value too, which is why the
    // twin's 85 proves the copy.
    heating->Set_ValueDouble(1031);
    TXMLElementVokelle* efficiency = system->CoilEfficiency(ckHeating);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 80);
    EXPECT_EQ(efficiency->Get_ValueDouble(), 85);
    EXPECT_TRUE(efficiency->Get_Mod());
    // The callback refers to the local `events`, while the document belongs to the fixture and
    // outlives this function. It is removed under the same owner key it was registered with.
    heating->ClearOnChange(this);
}

TEST_F(SystemElementsTest, NaturalGasFindsAPropaneHumidifierAndBringsItOver)
{
    Building(V("CVCCentralHeatingEnergy", 1030) + V("CVCCentralHeatingEfficiency", 100) +
             V("CVCCentralAirHumidifierEnergy", 1093) + VD("CVCCentralAirHumidifierEfficiency", 70, 60, true));
    TXMLCVC* system = System();
    // 1031 is natural gas and the humidifier is on propane, yet the two count as a match: heating
    // takes the humidifier's 70, and the humidifier moves to its own natural gas code, 1092.
    system->CoilEnergy(ckHeating)->Set_ValueDouble(1031);
    EXPECT_EQ(system->CoilEfficiency(ckHeating)->Get_ValueDouble(), 70);
    // The humidifier left propane for natural gas with the heating coil.
    EXPECT_EQ(system->CoilEnergy(ckHumidifier)->Get_ValueDouble(), 1092);
    // The text is the name stored under 1092 in the host's list, so the change wrote the label
    // along with the number.
    EXPECT_EQ(system->CoilEnergy(ckHumidifier)->Get_Value(), QStringLiteral("Gaz naturel"));
    EXPECT_EQ(system->CoilEfficiency(ckHumidifier)->Get_ValueDouble(), 70);
    EXPECT_TRUE(system->AreEnergiesConsistent());
}

TEST_F(SystemElementsTest, ACoilEnergyNoCoilUsesTakesItsDefault)
{
    Building(V("CVCCentralHeatingEnergy", 1031) + VD("CVCCentralHeatingEfficiency", 90, 80, true));
    TXMLCVC* system = System();
    TXMLElementVokelle* efficiency = system->CoilEfficiency(ckHeating);
    // Natural gas to propane finds the coil's own natural gas: it keeps its
    // efficiency.
    system->CoilEnergy(ckHeating)->Set_ValueDouble(1032);
    EXPECT_EQ(efficiency->Get_ValueDouble(), 90);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 80);

    // The row order matters. The coil stands at 1032 when the loop starts and goes to 1030, 1032
    // and 1034, so each step is a real change; a row repeating the current energy would set off
    // nothing. Expected defaults are 100 / 1, 100 / 2 and 1 / 0.25.
    const struct
    {
        int energy;
        double byDefault;
    } cases[] = {{1030, 100}, {1032, 50}, {1034, 4}};
    for (const auto& c : cases) {
        // Set again on each pass so that the check for a cleared flag below cannot succeed just
        // because an earlier pass had cleared it.
        efficiency->Set_Mod(true);
        system->CoilEnergy(ckHeating)->Set_ValueDouble(c.energy);
        EXPECT_EQ(efficiency->Get_DefModValueDouble(), c.byDefault) << c.energy;
        // A coil without a twin follows its new default.
        EXPECT_EQ(efficiency->Get_ValueDouble(), c.byDefault) << c.energy;
        EXPECT_FALSE(efficiency->Get_Mod()) << c.energy;
    }
    // A failed lookup (hot water here, anything without reference data)
    // records nothing.
    efficiency->Set_RawValueDouble(77);
    system->CoilEnergy(ckHeating)->Set_ValueDouble(1033);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 4);
    // From here on there is no reference table at all; the energy still changes to 1031, but no
    // new default can be worked out.
    SetReferenceData(nullptr);
    system->CoilEnergy(ckHeating)->Set_ValueDouble(1031);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 4);
    EXPECT_EQ(efficiency->Get_ValueDouble(), 77);
    // 1e12 does not fit in a 32-bit integer, so the write throws, and it does so before storing
    // anything: the energy still reads 1031 afterwards.
    EXPECT_THROW(system->CoilEnergy(ckHeating)->Set_ValueDouble(1e12), ERangeError);
    EXPECT_EQ(system->CoilEnergy(ckHeating)->Get_ValueDouble(), 1031);
}

TEST_F(SystemElementsTest, AnEfficiencyGoesToTheCoilsOfTheSameEnergyOnly)
{
    Building(V("CVCCentralHeatingEnergy", 1031) + V("CVCCentralHeatingEfficiency", 80) +
             V("CVCCentralPreheatingEnergy", 1031) + V("CVCCentralPreheatingEfficiency", 80) +
             V("CVCCentralAirHumidifierEnergy", 1090) + V("CVCCentralAirHumidifierEfficiency", 100));
    TXMLCVC* system = System();
    // Heating and preheating share 1031, so 92 reaches both, while the humidifier on 1090 keeps
    // its 100.
    system->CoilEfficiency(ckHeating)->Set_ValueDouble(92);
    EXPECT_EQ(system->CoilEfficiency(ckPreheating)->Get_ValueDouble(), 92);
    EXPECT_EQ(system->CoilEfficiency(ckHumidifier)->Get_ValueDouble(), 100);
    // The sharing also works from preheating to heating, and the PEBC value is passed on as the
    // ordinary one is.
    system->CoilEfficiency(ckPreheating)->Set_PEBCValueDouble(75);
    EXPECT_EQ(system->CoilEfficiency(ckHeating)->Get_PEBCValueDouble(), 75);
    EXPECT_FALSE(dynamic_cast<TXMLEC_CVC_HEATING_EFFICIENCY*>(system->CoilEfficiency(ckHeating))->IsHeatPump());
}

TEST_F(SystemElementsTest, ASystemTypeSetsItsPressureDefaults)
{
    // Each row gives a system type, extra XML loaded beforehand, and the defaults expected once
    // the type is written. Type 2003 is loaded with cooling system 2, as its expected 4, 1 and 110
    // are checked for that combination. Type 1211 gets zero pressures but still an intake of 110.
    const struct
    {
        int type;
        const char* extra;
        double pressure, returnPressure, intake;
    } cases[] = {
        {2005, "", 4, 1, 110},
        {2006, "", 1.3, 0.6, 65},
        {2003, "<CVCCentralCoolingSystem><ValueDouble>2</ValueDouble></CVCCentralCoolingSystem>", 4, 1, 110},
        {1211, "", 0, 0, 110},
    };
    for (const auto& c : cases) {
        Building(QLatin1String(c.extra));
        TXMLCVC* system = System();
        // The type is written after loading, not placed in the XML, because it is the write that
        // fills in the three defaults.
        system->Value(u"SystemType")->Set_ValueDouble(c.type);
        EXPECT_DOUBLE_EQ(system->Value(u"CVCCentralStaticPressure")->Get_DefModValueDouble(), c.pressure)
            << c.type;
        EXPECT_DOUBLE_EQ(system->Value(u"CVCCentralReturnStaticPressure")->Get_DefModValueDouble(),
                         c.returnPressure)
            << c.type;
        EXPECT_DOUBLE_EQ(system->Value(u"CVCCentralHeatingIntakeTemperature")->Get_DefModValueDouble(), c.intake)
            << c.type;
    }
}

TEST_F(SystemElementsTest, AStaticPressureAboveItsDefaultInExploitationZonesIsAVentilationChange)
{
    // Type 2006 has a default static pressure of 1.3, as the previous test shows, so the stored 2
    // lies above it in each row. What varies is the zone side.
    const QString system = V("SystemType", 2006) + V("CVCCentralStaticPressure", 2);
    const QString servedZone = QStringLiteral("<Id>Z1</Id><CVC>S1</CVC>");
    // Two conditions must hold together: the category has EXPLOITATION=1 and one of its zones
    // names S1. The last row has the option but a zone without a system, so the raised pressure
    // does not count.
    const struct
    {
        const char* options;
        QStringList zones;
        bool overridden;
    } cases[] = {
        {"EXPLOITATION=1", {servedZone}, true},
        {"POOL=1", {servedZone}, false},
        {"POOL=1|EXPLOITATION=0", {servedZone}, false},
        {"EXPLOITATION=1", {QStringLiteral("<Id>Z1</Id>")}, false},
    };
    for (const auto& c : cases) {
        Building(system, c.zones, c.options);
        EXPECT_EQ(System()->IsStaticPressureOverridden(), c.overridden) << c.options;
        // The question is asked again at the container above the building, which must reach the
        // same answer from its systems.
        EXPECT_EQ(TXMLNode::As<TXMLVocationContainer>(building->ParentNode())->IsVentilationModified(),
                  c.overridden)
            << c.options;
    }
}

TEST_F(SystemElementsTest, FreshAirFiguresFollowTheSideTheUserGives)
{
    Building(QString(), {B("ZonesNewAirIsPerOccupant", true) + V("ZonesOccupationDensity", 0) +
                             V("ZonesNewAirPerSurface", 7)});
    TXMLZone* zone = Zone(0);
    auto* perOccupant = TXMLNode::As<TXMLEC_NewAirPerOccupant>(zone->ChildNode(u"ZonesNewAirPerOccupant"));
    // With a density of 0 the per-surface figure becomes 0, replacing the stored 7, instead of the
    // result of a division by zero.
    perOccupant->SetNumber(20);
    EXPECT_EQ(zone->Value(u"ZonesNewAirPerSurface")->Get_ValueDouble(), 0);
    // The density divides: 20 per occupant at 3 gives 20 / 3, stored as 6.667. The comparison
    // tolerates only a few units in the last place, so the rounding to three decimals is part of
    // what is checked.
    TXMLNode::As<TXMLEC_OccupationDensity>(zone->ChildNode(u"ZonesOccupationDensity"))->SetNumber(3);
    EXPECT_DOUBLE_EQ(zone->Value(u"ZonesNewAirPerSurface")->Get_ValueDouble(), 6.667);
    // Not called back: the per-occupant figure stays as written.
    EXPECT_EQ(perOccupant->Get_ValueDouble(), 20);

    // Both flags are changed, as they are separate elements. The calculation then runs the other
    // way: 0.5 per surface times the density of 3 gives 1.5 per occupant.
    zone->Value(u"ZonesNewAirIsPerOccupant")->Set_ValueBoolean(false);
    zone->Value(u"ZonesNewAirIsPerSurface")->Set_ValueBoolean(true);
    TXMLNode::As<TXMLEC_NewAirPerSurface>(zone->ChildNode(u"ZonesNewAirPerSurface"))->SetNumber(0.5);
    EXPECT_DOUBLE_EQ(perOccupant->Get_ValueDouble(), 1.5);
}

TEST_F(SystemElementsTest, TerminalTestsReadTheZoneAndItsSystem)
{
    // A terminal is refused for types 2005 and 1214 when the zone is served directly. It is
    // allowed for 1214 once the zone is indirect, for 2001, for a zone without a system, and for a
    // zone naming S9, which matches no system in the document.
    const struct
    {
        int systemType;
        const char* zoneSystem;
        int indirect;
        bool allowed;
    } cases[] = {
        {2001, "", 0, true},  {2005, "S1", 0, false}, {1214, "S1", 0, false},
        {1214, "S1", 1, true}, {2001, "S1", 0, true},  {2005, "S9", 0, true},
    };
    for (const auto& c : cases) {
        Building(V("SystemType", c.systemType),
                 {QStringLiteral("<CVC>%1</CVC><IsIndirectCVC>%2</IsIndirectCVC>")
                      .arg(QLatin1String(c.zoneSystem))
                      .arg(c.indirect)});
        auto* terminal = TXMLNode::As<TXMLEC_CVCA_TERMINAL>(Zone(0)->ChildNode(u"ZonesCVCTerminalHeatingType"));
        EXPECT_EQ(terminal->IsTerminalAllowed(), c.allowed) << c.systemType << " " << c.zoneSystem;
    }

    // The terminal type predicates overlap: 1444 belongs to both C and E but not to B, so they
    // cannot be treated as exclusive cases.
    Building(QString(), {V("ZonesCVCTerminalHeatingType", 1444) + VD("ZonesCVCTerminalHeatingEfficiency", 90, 80, true) +
                         V("ZonesCVCTerminalHeatingEnergy", 1416)});
    TXMLZone* zone = Zone(0);
    auto* terminal = TXMLNode::As<TXMLEC_CVCA_TERMINAL>(zone->ChildNode(u"ZonesCVCTerminalHeatingType"));
    EXPECT_TRUE(terminal->IsTypeC());
    EXPECT_TRUE(terminal->IsTypeE());
    EXPECT_FALSE(terminal->IsTypeB());
    auto* energy = TXMLNode::As<TXMLEC_CVCA_TERMINAL_ENERGY>(zone->ChildNode(u"ZonesCVCTerminalHeatingEnergy"));
    energy->Set_ValueDouble(1415);  // not a fuel either way: the efficiency keeps its own value
    EXPECT_TRUE(zone->Value(u"ZonesCVCTerminalHeatingEfficiency")->Get_Mod());
    // Moving from 1415 to the fuel 1414 drops the "Mod" flag that the step from 1416 to 1415 had
    // left alone.
    energy->Set_ValueDouble(1414);
    EXPECT_FALSE(zone->Value(u"ZonesCVCTerminalHeatingEfficiency")->Get_Mod());
    EXPECT_TRUE(energy->IsFuel());
    EXPECT_FALSE(energy->IsElectric());
    EXPECT_FALSE(energy->IsOilWithNetwork());  // no distribution network
}

TEST_F(SystemElementsTest, ABoilerEnergyOrTypeResetsTheEfficiencyDefault)
{
    const QString boiler = QStringLiteral("<Chaudiere><Data><DataItem/><DataItem>%1</DataItem></Data></Chaudiere>")
                               .arg(V("BoilersEnergySource", 1531) + VD("BoilersEfficiency", 90, 80, true) +
                                    V("BoilersType", 3801));
    Building(QString(), {}, "", boiler);
    auto* group = TXMLNode::As<TXMLChaudiere>(building->SystemItems(u"Chaudiere")[0]);
    auto* energy = TXMLNode::As<TXMLEC_Boiler_Energy>(group->ChildNode(u"BoilersEnergySource"));
    TXMLElementVokelle* efficiency = group->Value(u"BoilersEfficiency");
    energy->SetNumber(1531);  // unchanged: nothing recorded
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 80);
    // Propane has the factor 2, so the default becomes 100 / 2 = 50. Unlike a coil without a twin,
    // the boiler keeps the user's 90 here and gives it up only at the change to electricity.
    energy->SetNumber(1532);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 50);
    EXPECT_EQ(efficiency->Get_ValueDouble(), 90);  // the user's own value stays
    energy->SetNumber(1530);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 100);
    EXPECT_EQ(efficiency->Get_ValueDouble(), 100);  // electricity follows its default again
    EXPECT_TRUE(energy->IsElectric());

    // The type alone can replace the default: 3803 takes the ground-source factor 0.5, giving the
    // ratio 1 / 0.5 = 2 although the energy is still electricity.
    TXMLNode::As<TXMLEC_Boiler_Type>(group->ChildNode(u"BoilersType"))->SetNumber(3803);
    EXPECT_EQ(efficiency->Get_DefModValueDouble(), 2);
}

TEST_F(SystemElementsTest, BoilerAndChillerCountsMoveTheHotWaterSetPoint)
{
    const QString item = QStringLiteral("<DataItem/>");
    // Both lists begin with a template. The boiler of type 3803 is therefore the second real one,
    // index 1, and the chiller with condenser 1620 is index 0.
    const QString sections =
        QStringLiteral("<Chaudiere><Data>%1%1%2%1</Data></Chaudiere><Refroidisseur><Data>%1%3%1</Data>"
                       "</Refroidisseur>")
            .arg(item, QStringLiteral("<DataItem>%1</DataItem>").arg(V("BoilersType", 3803)),
                 QStringLiteral("<DataItem>%1%2</DataItem>")
                     .arg(V("ChillersCondenserType", 1620), VD("ChillerEficiency", 12, 10, true)));
    Building(QString(), {}, "", sections);
    TXMLElementVokelle* setPoint = building->Get_HotWaterLoop()->Get_SetPoint();
    auto* boiler = TXMLNode::As<TXMLChaudiere>(building->SystemItems(u"Chaudiere")[1]);
    TXMLNode::As<TXMLEC_Boiler_Number>(boiler->ChildNode(u"BoilersNumber"))->SetText(QStringLiteral("2"));
    EXPECT_EQ(setPoint->Get_DefModValueDouble(), 180);  // the text alone is no number
    // Writing the number, unlike writing the text, updates the hot water loop: with two boilers of
    // type 3803 the default set point drops from 180 to 105.
    TXMLNode::As<TXMLEC_Boiler_Number>(boiler->ChildNode(u"BoilersNumber"))->SetNumber(2);
    EXPECT_EQ(setPoint->Get_DefModValueDouble(), 105);

    auto* chiller = TXMLNode::As<TXMLRefroidisseur>(building->SystemItems(u"Refroidisseur")[0]);
    auto* condenser = TXMLNode::As<TXMLEC_Chiller_CondenserType>(chiller->ChildNode(u"ChillersCondenserType"));
    // Going from 1620 to 1622 keeps the user's efficiency flag; going on to 1623 clears it. The
    // order of the two writes is what shows the difference.
    condenser->SetNumber(1622);
    EXPECT_TRUE(chiller->Value(u"ChillerEficiency")->Get_Mod());
    condenser->SetNumber(1623);
    EXPECT_FALSE(chiller->Value(u"ChillerEficiency")->Get_Mod());
}

TEST_F(SystemElementsTest, AZoneWindowTypeWritesItsFacadeOnly)
{
    Building(QString(), {V("ZonesWindowUN", 7)});
    TXMLZone* zone = Zone(0);
    // Only the east fields may change: 1310 leads to the conductance 2 + 1 = 3 and the
    // characteristic 0.5, while the 7 stored for the north side stays.
    zone->Value(u"ZonesWindowTypeE")->Set_ValueDouble(1310);
    EXPECT_EQ(zone->Value(u"ZonesWindowUE")->Get_ValueDouble(), 3);
    EXPECT_EQ(zone->Value(u"ZonesWindowCARSE")->Get_ValueDouble(), 0.5);
    EXPECT_EQ(zone->Value(u"ZonesWindowUN")->Get_ValueDouble(), 7);
}

TEST_F(SystemElementsTest, AllElectricSystemsAndZones)
{
    // In the first row the coil uses hot water, 1033, and passes in a building without boilers. In
    // the second, an enabled humidifier on natural gas spoils an electric coil, and the zone has
    // the same terminal energy as the first row but no terminal type. The third has a gas coil,
    // and a zone with terminal energy 1415 and propane cooking.
    const struct
    {
        QString system;
        QString zone;
        bool systems, zones;
    } cases[] = {
        {V("CVCCentralHeatingEnergy", 1033), V("ZonesCVCTerminalHeatingType", 1443) +
                                                 V("ZonesCVCTerminalHeatingEnergy", 1411),
         true, true},
        {V("CVCCentralHeatingEnergy", 1030) + B("CVCCentralAirHumidifierEnabled", true) +
             V("CVCCentralAirHumidifierEnergy", 1092),
         V("ZonesCVCTerminalHeatingEnergy", 1411), false, false},
        {V("CVCCentralHeatingEnergy", 1031), V("ZonesCVCTerminalHeatingType", 1443) +
                                                 V("ZonesCVCTerminalHeatingEnergy", 1415) +
                                                 V("ZonesCookingPropanePower", 5),
         false, false},
    };
    for (const auto& c : cases) {
        Building(c.system, {c.zone});
        EXPECT_EQ(building->Get_CVC()->IsAllElectric(), c.systems);
        EXPECT_EQ(building->Get_Zones()->IsAllElectric(), c.zones);
    }
}

TEST_F(SystemElementsTest, ChilledWaterCoolingNeedsASystemWithoutItsOwnCooling)
{
    // Both values count: cooling 2 gives chilled water with type 2001 but not with 2006, and type
    // 2001 does not give it with cooling 0 or 1.
    const struct
    {
        int type, cooling;
        bool chilledWater;
    } cases[] = {{2001, 2, true}, {2001, 1, false}, {2006, 2, false}, {2001, 0, false}};
    for (const auto& c : cases) {
        Building(V("SystemType", c.type) + V("CVCCentralCoolingSystem", c.cooling));
        EXPECT_EQ(building->HasChilledWaterCooling(), c.chilledWater) << c.type << " " << c.cooling;
    }
}
