/*
 * Tests how refrigeration nodes of one building find their counterparts in the other, and how case
 * lengths are summed. The fixture loads two buildings that share zone Z1 but differ in their
 * cases. Blocks and levels are matched by their place under the zone, cases by class, and a value
 * element through the node that holds it. The comparisons are between pointers into one document,
 * so equality means the very same node.
 */
#include "document/zones/zone_refrigeration.h"

#include "document/building/vocation.h"
#include "document/core/document_navigation.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// A zone "Z1" with display cases of classes 7 and 9 (low temperature) and a
// low-temperature walk-in cooler; the proposed zone lacks the case of class 9.
QString Case(int cls, double length)
{
    // No identifier is written, so the class is what a case can be matched by.
    return QStringLiteral("<DataItem><ChilledCounterClass><ValueDouble>%1</ValueDouble></ChilledCounterClass>"
                          "<ChilledCounterLength><ValueDouble>%2</ValueDouble></ChilledCounterLength></DataItem>")
        .arg(cls)
        .arg(length);
}

QString Building(const QString& cases)
{
    return QStringLiteral(
               "<VocationItem><Zones><ZoneCategoryData><Cat/><Cat><Data><Zone/><Zone><Id>Z1</Id>"
               "<ZonesChilledCounters><LowTempChilledCounter><ChilledCounter><Data>%1</Data></ChilledCounter>"
               "</LowTempChilledCounter><MidTempChilledCounter/></ZonesChilledCounters>"
               "<ZonesWalkInCoolers><LowTempWalkInCooler><CoolerArea><ValueDouble>4</ValueDouble></CoolerArea>"
               "</LowTempWalkInCooler></ZonesWalkInCoolers></Zone></Data></Cat></ZoneCategoryData></Zones>"
               "</VocationItem>")
        .arg(cases);
}

class ZoneRefrigerationTest : public ::testing::Test
{
protected:
    ZoneRefrigerationTest()
    {
        InstallZoneClasses();
        // The reference has classes 0, 7 and 9 with lengths 1, 2 and 3; the proposed building has
        // classes 0 and 7 with lengths 0 and 5. Class 7 differs in length, so its match cannot
        // rest on equal content.
        document.LoadFromBytes(QStringLiteral("<Root>%1%2</Root>")
                                   .arg(Building(Case(0, 1) + Case(7, 2) + Case(9, 3)), Building(Case(0, 0) + Case(7, 5)))
                                   .toUtf8());
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    ~ZoneRefrigerationTest() override { ResetZoneClasses(); }

    TXMLZone* ZoneOf(int building)
    {
        // Item 0 is zone Z1: ZoneItems leaves out the empty placeholder that opens the list.
        return TXMLNode::As<TXMLZone>(root->VocationItem()[building]->ZoneItems()[0]);
    }

    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

}  // namespace

TEST_F(ZoneRefrigerationTest, BlocksClassesAndCasesFindTheirTwins)
{
    TXMLZonesChilledCounters* reference = ZoneOf(0)->Get_ZonesChilledCounters();
    TXMLZonesChilledCounters* proposed = ZoneOf(1)->Get_ZonesChilledCounters();
    EXPECT_EQ(reference->FindCompanion(nullptr), proposed);
    TXMLChilledCounterType* low = reference->GetClass(0);
    EXPECT_EQ(low->FindCompanion(nullptr), proposed->GetClass(0));
    EXPECT_EQ(reference->GetClass(1)->FindCompanion(nullptr), proposed->GetClass(1));
    // There are three levels, 0 to 2; the index just past them gives null.
    EXPECT_EQ(reference->GetClass(3), nullptr);

    TXMLNode* cases = low->Get_ChilledCounter()->Get_Data();
    TXMLNode* proposedCases = proposed->GetClass(0)->Get_ChilledCounter()->Get_Data();
    // Position 1 is class 7, after the class 0 item.
    TXMLNode* seven = cases->ChildElements()[1];
    EXPECT_EQ(seven->FindCompanion(nullptr), proposedCases->ChildElements()[1]);
    EXPECT_EQ(cases->ChildElements()[2]->FindCompanion(nullptr), nullptr);  // class 9 has no twin
    // A value element of a case finds its twin through the case.
    EXPECT_EQ(FindCompanion(seven->ChildNode(u"ChilledCounterLength")),
              proposedCases->ChildElements()[1]->ChildNode(u"ChilledCounterLength"));
    // With the reference building given, the case itself.
    EXPECT_EQ(seven->FindCompanion(root->VocationItem()[0]), seven);

    auto* walkIns = ZoneOf(0)->ChildNode(u"ZonesWalkInCoolers");
    auto* proposedWalkIns = ZoneOf(1)->ChildNode(u"ZonesWalkInCoolers");
    EXPECT_EQ(walkIns->FindCompanion(nullptr), proposedWalkIns);
    TXMLNode* lowWalkIn = TXMLNode::As<TXMLZonesWalkInCoolers>(walkIns)->GetClass(0);
    EXPECT_EQ(FindCompanion(lowWalkIn->ChildNode(u"CoolerArea")), proposedWalkIns->ChildNode(u"LowTempWalkInCooler")
                                                                      ->ChildNode(u"CoolerArea"));
}

TEST_F(ZoneRefrigerationTest, TotalLengthCountsEveryCaseAndCreatesNothing)
{
    TXMLZonesChilledCounters* reference = ZoneOf(0)->Get_ZonesChilledCounters();
    // 1 + 2 + 3 = 6, with the class 0 item included.
    EXPECT_EQ(reference->GetTotalDisplayCaseLength(), 6);
    // The high level is absent from the loaded text, and summing must not add it as a side effect
    // of reading.
    EXPECT_EQ(reference->FindChildNode(u"HighTempChilledCounter"), nullptr);
}
