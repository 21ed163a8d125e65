#include "document/programme/warnings.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

class WarningsTest : public ::testing::Test
{
protected:
    WarningsTest()
    {
        InstallProgrammeClasses();
        document.LoadFromBytes("<Root><VocationItem/><VocationItem/></Root>");
        root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    ~WarningsTest() override { ResetProgrammeClasses(); }

    TXMLWarningContainer* Warnings(int building)
    {
        return TXMLNode::As<TXMLWarningContainer>(root->VocationItem()[building]->Get_Warnings());
    }

    TXMLDocument document;
    TXMLVocationContainer* root = nullptr;
};

TEST_F(WarningsTest, CountsVisibleWarningsOfAType)
{
    Warnings(0)->AddWarning(1, QStringLiteral("a"), QString(), 2, 1, 1, false);
    Warnings(0)->AddWarning(2, QStringLiteral("b"), QString(), 2, 1, 1, true);
    Warnings(0)->AddWarning(3, QStringLiteral("c"), QString(), 1, 1, 1, false);
    Warnings(1)->AddWarning(4, QStringLiteral("d"), QString(), 2, 1, 1, false);
    EXPECT_EQ(Warnings(0)->CountByMessageType(2), 1);
    EXPECT_EQ(CountWarningsOfType2(root), 2);
    EXPECT_TRUE(Warnings(0)->FindWarning(3, QStringLiteral("c"), 1, 1, 1));
    EXPECT_FALSE(Warnings(0)->FindWarning(3, QStringLiteral("c"), 2, 1, 1));
}

TEST_F(WarningsTest, SimulationMessagesGoToTheirBuildingOnce)
{
    using K = TOrvProjectKind;
    const auto doe2 = TOrvCalculationType::ctDOE2;
    // Building type 0 of an existing building goes to the reference building.
    AddSimulationWarning(root, K::pkExistingBuilding, doe2, 0, 100, 2, QStringLiteral("m"),
                         QStringLiteral("s"), false);
    AddSimulationWarning(root, K::pkExistingBuilding, doe2, 0, 100, 2, QStringLiteral("m"),
                         QStringLiteral("s"), false);
    ASSERT_EQ(Warnings(0)->Get_Data()->Count(), 1);
    TXMLWarning* w = Warnings(0)->Get_Data()->Get_Item(0);
    EXPECT_EQ(w->Get_ID(), 100);
    EXPECT_EQ(w->Get_Solution(), QStringLiteral("s"));
    EXPECT_EQ(w->Get_SimBuilding(), 1);
    EXPECT_EQ(w->Get_SimCalcType(), 1);
    EXPECT_FALSE(w->Get_Hide());
    // A new construction ignores building type 4.
    AddSimulationWarning(root, K::pkNewConstruction, doe2, 4, 100, 2, QStringLiteral("m"), QString(), false);
    EXPECT_EQ(Warnings(1)->Get_Data()->Count(), 0);
    EXPECT_THROW(
        AddSimulationWarning(root, K::pkNewConstruction, doe2, 8, 100, 2, QString(), QString(), false),
        EOrvException);
}

}  // namespace
