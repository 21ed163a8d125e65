/*
 * Builds small XML projects in memory and checks how heating, cooling and tower objects correct
 * their own values: figures outside a range move to its edge, missing ones get defaults, and some
 * choices force others. A fixture installs the zone classes, a host and made-up reference figures,
 * then its helpers load XML into one shared document. The tests change or check the loaded objects
 * and read the elements back. The first child of a filled list in this XML is a template, so the
 * real items start at the second child, which SystemItems returns at index 0.
 */
#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/regulation_bits.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{

// Both %1 marks take the tag, so the opening and closing names match. The %2 form ignores the
// locale, so 0.5 keeps its decimal point whatever the machine's settings.
QString V(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

// Heating sources: electricity 1 (100 %), a heat pump 0.25 (4); chillers
// 0.341214163312794 (10); cooling 0.170607081656397 (20).
class FakeReference : public TOrvNullEngineServices
{
public:
    double GetDefaultHeatingSystemEfficiency(TOrvProjectType, TOrvHeatingSource Source) const override
    {
        // A source that is neither of the two ends at -1.
        return Source == TOrvHeatingSource::hsElectricity ? 1 : Source == TOrvHeatingSource::hsHeatPump ? 0.25 : -1;
    }
    // This figure is twice the cooling one below, so a default of 10 or 20 in a result tells which
    // of the two calls supplied it.
    double GetChillerEfficiency(int, int) const override { return 0.341214163312794; }
    double GetCoolingSystemEfficiency(TOrvProjectType, int) const override { return 0.170607081656397; }
};

class ZoneValueChecksTest : public ::testing::Test
{
protected:
    ZoneValueChecksTest()
    {
        // The classes go in before a document is loaded, because the helpers cast its nodes to
        // types such as TXMLCVC.
        InstallZoneClasses();
        SetOrvDocumentHost(&host);
        SetReferenceData(&reference);
    }
    ~ZoneValueChecksTest() override
    {
        // Both setters were given pointers to members of this fixture. Members die after this body
        // ends, so the pointers are cleared here, while host and reference still exist.
        SetReferenceData(nullptr);
        SetOrvDocumentHost(nullptr);
        ResetZoneClasses();
    }

    // Loads the one document member again on each call and returns its first building. Take nodes
    // afresh from the result instead of keeping those of an earlier call.
    TXMLVocation* Building(const QString& body)
    {
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude/>%1</VocationItem></Root>").arg(body).toUtf8());
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    }
    TXMLCVC* System(const QString& values, const QStringList& zones = {}, const char* options = "")
    {
        // The empty zone fills the template place, so the zones passed in count as real ones.
        QString zoneItems = QStringLiteral("<Z/>");
        for (const QString& zone : zones)
            zoneItems += QStringLiteral("<Z>%1</Z>").arg(zone);
        // The three texts go in with a single arg call, which does not search inserted text for
        // further marks. Chained calls would replace a percent mark that came in with a value.
        TXMLVocation* building =
            Building(QStringLiteral("<CVC><Data><S/><S><Id>S1</Id>%1</S></Data></CVC><Zones><ZoneCategoryData><C/>"
                                    "<C><Options>%2</Options><Data>%3</Data></C></ZoneCategoryData></Zones>")
                         .arg(values, QLatin1String(options), zoneItems));
        return TXMLNode::As<TXMLCVC>(building->SystemItems(u"CVC")[0]);
    }

    THvacListsHost host;
    FakeReference reference;
    TXMLDocument document;
};

}  // namespace

TEST_F(ZoneValueChecksTest, ASystemsEfficienciesFollowTheirEnergies)
{
    // Each row gives three energies, three efficiencies to load and the three expected afterwards.
    // With 1034 the heating figure stays within 1 to 10: 12 becomes 10 and 0.5 becomes 1. With
    // 1031 a preheating 30 rises to 50. With energy 0 a 30 stays as it is, yet 101 still comes
    // down to 100. A humidifier 30 stays with 1091 but rises to 50 with 1092.
    const struct
    {
        int heating, preheating, humidifier;
        double heatingIn, preheatingIn, humidifierIn;
        double heatingOut, preheatingOut, humidifierOut;
    } cases[] = {
        {1030, 1031, 0, 80, 30, 30, 100, 50, 30},
        {1034, 0, 1091, 12, 30, 30, 10, 30, 30},
        {1034, 0, 1092, 0.5, 101, 30, 1, 100, 50},
    };
    for (const auto& c : cases) {
        TXMLCVC* system = System(V("SystemType", 2001) + V("CVCCentralHeatingEnergy", c.heating) +
                                 V("CVCCentralPreheatingEnergy", c.preheating) +
                                 V("CVCCentralAirHumidifierEnergy", c.humidifier) +
                                 V("CVCCentralHeatingEfficiency", c.heatingIn) +
                                 V("CVCCentralPreheatingEfficiency", c.preheatingIn) +
                                 V("CVCCentralAirHumidifierEfficiency", c.humidifierIn));
        system->CheckValues();
        EXPECT_DOUBLE_EQ(system->CoilEfficiency(ckHeating)->Get_ValueDouble(), c.heatingOut) << c.heating;
        EXPECT_DOUBLE_EQ(system->CoilEfficiency(ckPreheating)->Get_ValueDouble(), c.preheatingOut) << c.heating;
        EXPECT_DOUBLE_EQ(system->CoilEfficiency(ckHumidifier)->Get_ValueDouble(), c.humidifierOut) << c.heating;
    }
}

TEST_F(ZoneValueChecksTest, ASystemsFiguresComeIntoTheirBounds)
{
    // The first zone uses S1 directly and the second indirectly, so the one system must end with
    // both assignment flags set. The third names S2, which does not exist here.
    TXMLCVC* system = System(V("SystemType", 2006) + V("CVCCentralAirMinimumRelativeHumidity", 90) +
                                 V("CVCCentralHeatingEnergy", 1031) + V("CVCCentralAirHumidifierEnergy", 1093) +
                                 V("CVCCentralHeatingEfficiency", 82),
                             {QStringLiteral("<CVC>S1</CVC>"), QStringLiteral("<CVC>S1</CVC><IsIndirectCVC>1</IsIndirectCVC>"),
                              QStringLiteral("<CVC>S2</CVC>")});
    system->CheckValues();
    EXPECT_EQ(system->Value(u"CVCCentralAirMinimumRelativeHumidity")->Get_ValueDouble(), 80);
    // The input has no static pressure, cooling efficiency or recovery type, so this and the next
    // two results are defaults. The 20 comes from the fake cooling figure.
    EXPECT_EQ(system->Value(u"CVCCentralStaticPressure")->Get_ValueDouble(), 1.3);
    EXPECT_EQ(system->Value(u"CVCCentralCoolingEfficiency")->Get_ValueDouble(), 20);
    EXPECT_EQ(system->Value(u"CVCCentralAirHeatRecoveryType")->Get_ValueDouble(), 1166);
    EXPECT_EQ(system->ChildInteger(u"IsAssigned"), 1);
    EXPECT_EQ(system->ChildInteger(u"IsIndirectAssigned"), 1);
    // Natural gas heating brings the propane humidifier over, with its efficiency.
    EXPECT_EQ(system->CoilEnergy(ckHumidifier)->Get_ValueDouble(), 1092);
    EXPECT_EQ(system->CoilEfficiency(ckHumidifier)->Get_ValueDouble(), 82);
    // The parameter hides the lambda's own name, so inside the body duct is the tag of the duct
    // element.
    auto duct = [&](const char16_t* duct, const char16_t* tag) {
        return TXMLNode::As<TXMLCVCDuct>(system->ChildNode(duct))->Value(tag)->Get_ValueDouble();
    };
    // No duct is in the input, so these temperatures are defaults too. The same tag gets 55 in the
    // first duct and 32 in the second, so a default depends on the duct it belongs to.
    EXPECT_EQ(duct(u"CVCCentralDuct1", u"LowExteriorTemperature"), 55);
    EXPECT_EQ(duct(u"CVCCentralDuct2", u"LowExteriorTemperature"), 32);
    EXPECT_EQ(duct(u"CVCCentralDuct2", u"HighIntakeTemperature"), 110);
}

TEST_F(ZoneValueChecksTest, ResettingASystemsRegulation)
{
    // The last column is the expected bit 12. The option POOL=1 turns it off for type 2001 but not
    // for 2004, and type 1212 goes without it even with no option.
    const struct
    {
        int type;
        const char* options;
        bool setPointReset;
    } cases[] = {{2001, "", true}, {2001, "POOL=1", false}, {2004, "POOL=1", true},
                 {1214, "", true}, {2005, "", true},        {1212, "", false}};
    for (const auto& c : cases) {
        // The arg call binds to the second literal alone, not to the text from V. The start value
        // has bits 3, 5, 11 and 16 set, which is 67624, so the reset has to clear bits 5 and 11
        // and cannot pass by leaving them alone.
        TXMLCVC* system = System(V("SystemType", c.type) + QStringLiteral("<CVCCentralRegulation><Value>%1</Value>"
                                                                          "</CVCCentralRegulation>")
                                                             .arg((1 << 11) | (1 << 5) | (1 << 3) | (1 << 16)),
                                 {QStringLiteral("<CVC>S1</CVC>")}, c.options);
        // The reset is asked of the whole building and reaches the system from there.
        system->GetVocation()->ResetRegulations();
        auto* regulation = TXMLNode::As<TXMLEC_CVC_Regulation>(system->ChildNode(u"CVCCentralRegulation"));
        EXPECT_EQ(regulation->GetHighChoice(), 5) << c.type;
        EXPECT_FALSE(regulation->GetBit11()) << c.type;
        EXPECT_FALSE(regulation->GetBit5()) << c.type;
        EXPECT_EQ(regulation->GetLowChoice(), 1) << c.type;
        EXPECT_EQ(regulation->GetBit12(), c.setPointReset) << c.type << " " << c.options;
        // The stored text carries an E before the number, while Get_ValueDouble gives plain 1166
        // for the same choice in the test above.
        EXPECT_EQ(system->Value(u"CVCCentralAirHeatRecoveryType")->Get_Value(), QStringLiteral("E1166"));
    }
}

TEST_F(ZoneValueChecksTest, BoilerAndChillerGroupsComeIntoTheirBounds)
{
    TXMLVocation* building = Building(
        QStringLiteral("<Chaudiere><Data/></Chaudiere><Refroidisseur><Data><R/><R>%1</R><R>%2</R></Data></Refroidisseur>")
            .arg(QStringLiteral("<ChillersNumber><Value>3</Value></ChillersNumber>") +
                     QStringLiteral("<ChillersVariableSpeedCompressor><Value>1</Value>"
                                                         "</ChillersVariableSpeedCompressor>") +
                     V("ChillerEficiency", 35),
                 QStringLiteral("<ChillersNumber><Value>3</Value></ChillersNumber>")));
    building->Get_Chaudiere()->CheckValues();
    // An empty list gets its template.
    EXPECT_EQ(building->Get_Chaudiere()->ChildNode(u"Data")->ChildElements().size(), 1u);
    building->Get_Refroidisseur()->CheckValues();
    // The empty first R is left out, so index 0 is the group with the variable speed compressor.
    const std::vector<TXMLNode*> chillers = building->SystemItems(u"Refroidisseur");
    auto value = [](TXMLNode* item, const char16_t* tag) {
        return TXMLNode::As<TXMLElementVokelle>(item->ChildNode(tag));
    };
    // Both groups ask for 3 chillers. The one with the variable speed compressor is cut to 1, the
    // other keeps its 3.
    EXPECT_EQ(value(chillers[0], u"ChillersNumber")->Get_Value(), "1");
    // The tag has a single f in the input and in the lookup, and the two must stay the same for
    // the value to be found.
    EXPECT_EQ(value(chillers[0], u"ChillerEficiency")->Get_ValueDouble(), 30);
    EXPECT_EQ(value(chillers[1], u"ChillersNumber")->Get_Value(), "3");
    EXPECT_EQ(value(chillers[1], u"ChillerEficiency")->Get_ValueDouble(), 10);  // empty: the project's default
    EXPECT_EQ(value(chillers[1], u"ChillersPriority")->Get_Value(), "1");

    // This loads the document again, so building and chillers from above are not used past this
    // point.
    TXMLVocation* boilers = Building(QStringLiteral("<Chaudiere><Data><B/><B>%1</B></Data></Chaudiere>")
                                         .arg(V("BoilersType", 3803) + V("BoilersEfficiency", 95) +
                                              QStringLiteral("<BoilersNumber><Value>9</Value></BoilersNumber>")));
    boilers->Get_Chaudiere()->CheckValues();
    TXMLNode* boiler = boilers->SystemItems(u"Chaudiere")[0];
    // Type 3803 brings 95 down to 10, and the energy source becomes 1530 although the input names
    // none.
    EXPECT_EQ(value(boiler, u"BoilersEfficiency")->Get_ValueDouble(), 10);
    EXPECT_EQ(value(boiler, u"BoilersNumber")->Get_Value(), "5");
    EXPECT_EQ(value(boiler, u"BoilersEnergySource")->Get_ValueDouble(), 1530);
}

TEST_F(ZoneValueChecksTest, CoolingTowersCheckTheirValuesAndKnowWhenTheyAreNeeded)
{
    TXMLVocation* building = Building(
        QStringLiteral("<Refroidisseur><Data><R/><R>%1</R></Data></Refroidisseur>")
            .arg(V("ChillersNumber", 1) + V("ChillersCondenserType", 1620)));
    TXMLEtudeContainer* study = building->Get_Etude();
    TXMLChillerWaterTower* tower = study->Get_ChillerWaterTower();
    // The study element is empty in the input, so the getter has to supply the height element
    // before 150 can be stored in it.
    tower->Get_CoolingTowerHeight()->Set_ValueDouble(150);
    tower->CheckValues();
    EXPECT_EQ(tower->Get_CoolingTowerHeight()->Get_ValueDouble(), 100);
    EXPECT_EQ(tower->Get_CoolingTowerType()->Get_ValueDouble(), 1);
    EXPECT_FALSE(tower->IsCoolingTowerNeeded());  // air-cooled chillers
    TXMLNode::As<TXMLElementVokelle>(building->SystemItems(u"Refroidisseur")[0]->ChildNode(u"ChillersCondenserType"))
        ->Set_ValueDouble(1622);
    // Changing the condenser type is enough: the answer follows the current value with no new
    // CheckValues call.
    EXPECT_TRUE(tower->IsCoolingTowerNeeded());
    // The heat pump tower of the same study stays unneeded, so a chiller's condenser type counts
    // for the chiller tower alone.
    EXPECT_FALSE(study->Get_HeatPumpWaterTower()->IsCoolingTowerNeeded());
}
