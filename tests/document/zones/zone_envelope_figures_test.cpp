#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

QString N(const char* tag, double number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>").arg(QLatin1String(tag)).arg(number);
}

QString Flag(const char* tag)
{
    return QStringLiteral("<%1><Value>1</Value></%1>").arg(QLatin1String(tag));
}

// Every figure of a zone, so that a template counted by mistake shows.
QString FullZone()
{
    return N("ZonesArea", 1000) + N("ZonesRoofArea", 1000) + Flag("ZonesSoilContactSlab") +
           N("ZonesSlabOnGradeArea", 1000) + N("ZonesWallAreaN", 1000) + N("ZonesWallAreaE", 1000) +
           N("ZonesWallAreaS", 1000) + N("ZonesWallAreW", 1000);
}

class ZoneEnvelopeFiguresTest : public ::testing::Test
{
protected:
    ZoneEnvelopeFiguresTest() { InstallZoneClasses(); }
    ~ZoneEnvelopeFiguresTest() override { ResetZoneClasses(); }

    // A template category and a real category, each starting with a template
    // zone full of figures; the real category's zones follow.
    IXMLZoneCategoryContainer* Zones(const QStringList& zones)
    {
        QString real = QStringLiteral("<Zone>%1</Zone>").arg(FullZone());
        for (const QString& zone : zones)
            real += QStringLiteral("<Zone>%1</Zone>").arg(zone);
        document.LoadFromBytes(QStringLiteral("<Root><VocationItem><Zones><ZoneCategoryData>"
                                              "<Category><Data><Zone/><Zone>%1</Zone></Data></Category>"
                                              "<Category><Data>%2</Data></Category>"
                                              "</ZoneCategoryData></Zones></VocationItem></Root>")
                                   .arg(FullZone(), real)
                                   .toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return root->VocationItem()[0]->Get_Zones();
    }

    TXMLDocument document;
};

TEST_F(ZoneEnvelopeFiguresTest, SumsLeaveTheTemplatesOut)
{
    IXMLZoneCategoryContainer* zones = Zones(
        {N("ZonesArea", 100) + N("ZonesRoofArea", 60) + Flag("ZonesSoilContactSlab") +
             N("ZonesSlabOnGradeArea", 40) + N("ZonesWallAreaN", 30) + N("ZonesWallAreaE", 10) +
             N("ZonesWallAreaS", 20) + N("ZonesWallAreW", 40),
         N("ZonesArea", 50) + N("ZonesRoofArea", 30) + Flag("ZonesSoilContactBasement") +
             N("ZonesSlabOnGradeArea", 999) + N("ZonesBasementFloorArea", 20) + N("ZonesWallAreaN", 10)});
    EXPECT_DOUBLE_EQ(zones->GetTotalZoneArea(), 150);
    // Roof 90 over ground 40 (slab) + 20 (basement).
    EXPECT_DOUBLE_EQ(zones->GetRoofToGroundRatio(), 1.5);
    EXPECT_DOUBLE_EQ(zones->GetNorthSouthWallRatio(), 2);
    EXPECT_DOUBLE_EQ(zones->GetEastWestWallRatio(), 0.25);
    double n = -1, e = -1, s = -1, w = -1;
    zones->GetWallAreas(n, e, s, w);
    EXPECT_EQ(QList<double>({n, e, s, w}), QList<double>({40, 10, 20, 40}));
}

TEST_F(ZoneEnvelopeFiguresTest, RatiosWithoutDenominatorAreZero)
{
    // No ground contact (neither flag set), no south or west wall.
    IXMLZoneCategoryContainer* zones = Zones({N("ZonesRoofArea", 60) + N("ZonesSlabOnGradeArea", 40) +
                                              N("ZonesWallAreaN", 30) + N("ZonesWallAreaE", 10)});
    EXPECT_EQ(zones->GetRoofToGroundRatio(), 0);
    EXPECT_EQ(zones->GetNorthSouthWallRatio(), 0);
    EXPECT_EQ(zones->GetEastWestWallRatio(), 0);
}

TEST_F(ZoneEnvelopeFiguresTest, ReadingAddsNothing)
{
    IXMLZoneCategoryContainer* zones = Zones({QString()});
    const QString before = zones->XmlText();
    EXPECT_EQ(zones->GetTotalZoneArea(), 0);
    EXPECT_EQ(zones->GetRoofToGroundRatio(), 0);
    EXPECT_EQ(zones->XmlText(), before);
}

}  // namespace
