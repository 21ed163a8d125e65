/*
 * Checks that a plant regulation option counts as active only when its bit is set and the building
 * has equipment that uses it. Each case builds a fresh document from the bits and some XML
 * sections, then asks the study node, which looks at the boilers, chillers and zones beside it.
 * Comparing the cases shows which equipment each option depends on.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <gtest/gtest.h>

namespace
{

// A building with the study's plant regulation at `bits` and the given
// boiler, chiller and zone sections.
struct PlantBuilding
{
    // The bits are filled in before the sections, so no later arg call reads the inserted XML for
    // marks. The classes are installed before the load, ahead of the typed access to the root.
    PlantBuilding(int bits, const QString& sections)
    {
        InstallZoneClasses();
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude>"
                                              "<RegulationChaudiereAjustementTempExt><Value>%1</Value>"
                                              "</RegulationChaudiereAjustementTempExt></Etude>%2"
                                              "</VocationItem></Root>")
                                   .arg(bits)
                                   .arg(sections)
                                   .toUtf8());
        building = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    }
    // Resetting the classes here means that only one PlantBuilding should be alive at a time, as
    // in the loop below, where each ends with its pass.
    ~PlantBuilding() { ResetZoneClasses(); }
    TXMLEtudeContainer* Study() { return building->Get_Etude(); }

    TXMLDocument document;
    TXMLVocation* building = nullptr;
};

QString Item(const QString& values)
{
    return QStringLiteral("<DataItem>%1</DataItem>").arg(values);
}

QString Value(const char* tag, int number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

}  // namespace

TEST(PlantRegulationQueriesTest, ActivePlantOptionsNeedTheEquipmentThatUsesThem)
{
    // The masks set bits 2, 3, 6, 7, 8, 10, 14 and 15, so a false answer in the table comes from
    // missing equipment and not from a clear bit.
    const int all = 0x4 | 0x8 | 0x40 | 0x80 | 0x100 | 0x400 | 0x8000 | 0x4000;
    // One empty item at the template place is already enough for the boiler options.
    const QString boiler = QStringLiteral("<Chaudiere><Data>%1</Data></Chaudiere>").arg(Item(QString()));
    // A group with chillers at the template place counts for bits 6 to 8,
    // but a water tower needs a real group cooled by a tower.
    const QString templateChillers =
        QStringLiteral("<Refroidisseur><Data>%1</Data></Refroidisseur>").arg(Item(Value("ChillersNumber", 2)));
    // The template item is left empty and the group of one chiller with condenser type 1621
    // follows it, so the tower is found on a real group.
    const QString towerChillers =
        QStringLiteral("<Refroidisseur><Data>%1%2</Data></Refroidisseur>")
            .arg(Item(QString()), Item(Value("ChillersNumber", 1) + Value("ChillersCondenserType", 1621)));
    // The zone with terminal heating type 1442 follows the template zone of a real category.
    const QString heatPumpZone =
        QStringLiteral("<Zones><ZoneCategoryData><Cat/><Cat><Data><Zone/>%1</Data></Cat></ZoneCategoryData>"
                       "</Zones>")
            .arg(Item(Value("ZonesCVCTerminalHeatingType", 1442)));
    const struct
    {
        const char* name;
        QString sections;
        bool boilers, chillers, tower, heatPump;
    } cases[] = {
        {"nothing", QString(), false, false, false, false},
        {"boiler data", boiler, true, false, false, false},
        {"template chillers", templateChillers, false, true, false, false},
        {"tower chillers", towerChillers, false, true, true, false},
        {"heat-pump zone", heatPumpZone, false, false, false, true},
    };
    for (const auto& c : cases) {
        PlantBuilding b(all, c.sections);
        TXMLEtudeContainer* s = b.Study();
        EXPECT_EQ(s->GetActivePlantRegulationBit2(), c.boilers) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit3(), c.boilers) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit6(), c.chillers) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit7(), c.chillers) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit8(), c.chillers) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit15(), c.tower) << c.name;
        // The tower mode is a number, not a flag: 2 with these bits, and 0 when no tower is
        // present.
        EXPECT_EQ(s->GetActivePlantRegulationTowerMode(), c.tower ? 2 : 0) << c.name;
        EXPECT_EQ(s->GetActivePlantRegulationBit10(), c.heatPump) << c.name;
    }
    // With the equipment but without the bit: false.
    PlantBuilding without(0, boiler);
    EXPECT_FALSE(without.Study()->GetActivePlantRegulationBit3());
}

