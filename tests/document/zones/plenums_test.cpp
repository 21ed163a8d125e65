/*
 * Checks how plenum nodes read their geometry index and how the container adds and inserts them.
 * Each test wraps its XML in a one-building document and works on the typed container found there.
 * Unlike the system and zone lists, this one has no template item, so index 0 is a real plenum.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <gtest/gtest.h>

namespace
{

class PlenumsTest : public ::testing::Test
{
protected:
    PlenumsTest() { InstallZoneClasses(); }
    ~PlenumsTest() override { ResetZoneClasses(); }

    // The container belongs to the fixture's document, so a second call in the same test would
    // replace the nodes returned by the first.
    TXMLPlenumContainer* Plenums(const char* xml)
    {
        document.LoadFromBytes(
            QStringLiteral("<Root><VocationItem><Plenums>%1</Plenums></VocationItem></Root>")
                .arg(QLatin1String(xml))
                .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return TXMLNode::As<TXMLPlenumContainer>(root->VocationItem()[0]->Get_Plenums());
    }

    TXMLDocument document;
};

TEST_F(PlenumsTest, GeometryIndexIsMinusOneUnlessWhole)
{
    TXMLPlenumContainer* plenums =
        Plenums("<Plenum><GeometryIndex/></Plenum><Plenum><GeometryIndex>x</GeometryIndex></Plenum>"
                "<Plenum><DisplayName>P</DisplayName><Id>{1}</Id><GeometryIndex>3</GeometryIndex></Plenum>");
    EXPECT_EQ(plenums->Count(), 3);
    // An empty element and the text "x" both read as -1, so -1 means that no usable index is
    // stored.
    EXPECT_EQ(plenums->Get_Plenum(0)->Get_GeometryIndex(), -1);
    EXPECT_EQ(plenums->Get_Plenum(1)->Get_GeometryIndex(), -1);
    EXPECT_EQ(plenums->Get_Plenum(2)->Get_GeometryIndex(), 3);
    EXPECT_EQ(plenums->Get_Plenum(2)->Get_DisplayName(), QStringLiteral("P"));
    EXPECT_EQ(plenums->Get_Plenum(2)->Get_Id(), QStringLiteral("{1}"));
    // An index past the end gives null and does not throw.
    EXPECT_EQ(plenums->Get_Plenum(3), nullptr);
}

TEST_F(PlenumsTest, NewPlenumsAreEmpty)
{
    TXMLPlenumContainer* plenums = Plenums("<Plenum><Id>A</Id></Plenum>");
    TXMLPlenum* added = plenums->Add();
    // Inserting at 0 moves A to index 1 and the added plenum to index 2.
    TXMLPlenum* inserted = plenums->Insert(0);
    EXPECT_EQ(plenums->Get_Plenum(0), inserted);
    EXPECT_EQ(plenums->Get_Plenum(2), added);
    EXPECT_EQ(added->LocalName(), QStringLiteral("Plenum"));
    EXPECT_TRUE(added->IsEmptyElement());
    EXPECT_EQ(added->Get_GeometryIndex(), -1);
    added->Set_GeometryIndex(5);
    added->Set_Id(QStringLiteral("B"));
    // The children appear in the order in which they were set, with GeometryIndex before Id.
    EXPECT_EQ(added->XmlText(),
              QStringLiteral("<Plenum><GeometryIndex>5</GeometryIndex><Id>B</Id></Plenum>"));
}

}  // namespace
