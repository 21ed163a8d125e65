/*
 * Checks the plant regulation, a number whose bits are separate options, together with two
 * building-level operations: resetting the regulations and checking the water loops. Each test
 * parses a small document, calls the operation on the building and reads the study or the loops
 * back. The tests install neither a host nor reference data.
 */
#include "document/building/vocation.h"

#include <gtest/gtest.h>

// The study's plant regulation is the bit set, read in the earlier layout
// for an old file.
TEST(StudyRegulationTest, PlantRegulationOfTheStudyReadsItsBits)
{
    // Both documents store 33, which is 0x20 + 0x1. Version 2.1 reads the bits as they are; for
    // "-1" the bit 0x20 is read as 0x80, giving 128 + 1 = 129.
    for (const auto& [version, bits] : {std::pair{"2.1", 33}, std::pair{"-1", 129}}) {
        TXMLDocument document;
        document.LoadFromBytes(
            QStringLiteral("<Root><Version>%1</Version><VocationItem><Etude>"
                           "<RegulationChaudiereAjustementTempExt><Value>33</Value>"
                           "</RegulationChaudiereAjustementTempExt></Etude></VocationItem></Root>")
                .arg(QLatin1String(version))
                .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TXMLEC_Plant_Regulation* regulation =
            root->VocationItem()[0]->Get_Etude()->Get_RegulationChaudiereAjustementTempExt();
        EXPECT_EQ(regulation->GetBits(), bits) << version;
    }
}

namespace
{

// A building with the study's plant regulation at `bits` and the given
// boiler, chiller and zone sections.
struct PlantBuilding
{
    // The sections go next to the study, inside the building, because the water loops belong to
    // the building.
    PlantBuilding(int bits, const QString& sections)
    {
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Etude>"
                                              "<RegulationChaudiereAjustementTempExt><Value>%1</Value>"
                                              "</RegulationChaudiereAjustementTempExt></Etude>%2"
                                              "</VocationItem></Root>")
                                   .arg(bits)
                                   .arg(sections)
                                   .toUtf8());
        building = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    }
    TXMLEtudeContainer* Study() { return building->Get_Etude(); }

    TXMLDocument document;
    // Points into the document above and is valid as long as this object lives.
    TXMLVocation* building = nullptr;
};

}  // namespace

TEST(StudyRegulationTest, ResettingRegulationsKeepsThePlantOptionsItDoesNotOwn)
{
    // The set mixes bits the reset clears with bits it must leave. 0x8, 0x80, 0x400 and 0x8000 go;
    // 0x4, 0x40, 0x100 and 0x4000 stay.
    const int stored = 0x4 | 0x8 | 0x40 | 0x80 | 0x100 | 0x400 | 0x4000 | 0x8000;
    PlantBuilding b(stored, QString());
    TXMLEtudeContainer* s = b.Study();
    // The central lighting control is switched on with a share of 75 first, so that the "0" and 0
    // expected below can come from nothing but the reset.
    s->Get_ExtLightingRegulationCentralized()->Set_ValueBoolean(true);
    s->Get_ExtLightingRegulationCentralizedPct()->Set_ValueDouble(75);
    b.building->ResetRegulations();
    EXPECT_EQ(s->Get_RegulationChaudiereAjustementTempExt()->GetBits(), 0x4 | 0x40 | 0x100 | 0x4000);
    EXPECT_EQ(s->Get_RegulationChaudiereAjustementTempExt()->GetHighChoice(), 2);
    EXPECT_EQ(s->Get_ExtLightingRegulationCentralized()->Get_Value(), "0");
    EXPECT_EQ(s->Get_ExtLightingRegulationCentralizedPct()->Get_ValueDouble(), 0);
}

TEST(StudyRegulationTest, WaterLoopSetPointsStayWithinTheirBounds)
{
    // Just the chilled loop is in the document. The hot one has no set point, so it shows the
    // default of 180 recorded as both value and default.
    PlantBuilding b(0, QStringLiteral("<ChilledWaterLoop><SetPoint><ValueDouble>300</ValueDouble>"
                                      "</SetPoint></ChilledWaterLoop>"));
    b.building->CheckWaterLoopValues();
    TXMLElementVokelle* hot = b.building->Get_HotWaterLoop()->Get_SetPoint();
    TXMLElementVokelle* chilled = b.building->Get_ChilledWaterLoop()->Get_SetPoint();
    EXPECT_EQ(hot->Get_ValueDouble(), 180);
    EXPECT_EQ(hot->Get_DefModValueDouble(), 180);
    // 300 is above the upper bound and is cut to 212.
    EXPECT_EQ(chilled->Get_ValueDouble(), 212);
    // The number found becomes the default, before the bounds.
    EXPECT_EQ(chilled->Get_DefModValueDouble(), 300);
}
