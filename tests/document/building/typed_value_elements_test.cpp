/*
 * Covers elements that write to other elements when they are set. An azimuth and an orientation
 * update each other, an insulation or window choice writes its thermal values, and a weather
 * station writes its region. Lists come from the document host and numbers from the reference
 * data, both installed globally by the test and removed before they go out of scope. Expectations
 * cover the element written, the one that follows, and cases where nothing may change.
 */
#include "document/building/typed_value_elements.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/nuv_exception.h"
#include "document/core/value_checks.h"

#include <gtest/gtest.h>

namespace
{

// The orientation list: 3701 "Nord" to 3708, "S3702".."S3708" after it.
class OrientationHost : public IOrvDocumentHost
{
public:
    OrientationHost() : list(QStringLiteral("BldgOrientation"))
    {
        list.AddItem(3701, QStringLiteral("Nord"), QStringLiteral("North"), 0);
        // The ids run without gaps, so the eight sectors can be numbered from 3701.
        for (int id = 3702; id <= 3708; ++id)
            list.AddItem(id, QStringLiteral("S%1").arg(id), QString(), 0);
    }
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        return Name == list.Name() ? &list : nullptr;
    }
    // Mutable because the const lookup hands out a pointer through which the list can be changed.
    mutable TOrvItemList list;
};

// Reference values with round numbers: the factor is 10 + index, the
// conductance 2 + index and the characteristics 0.5; surface kind 4 only.
class FakeReferenceData : public TOrvNullEngineServices
{
public:
    double GetOutsideSurfaceThermTransFactor(int SurfaceType, int IsolationType) const override
    {
        // Any other surface kind fails with -1, which the test uses for the basement wall.
        return SurfaceType == 4 ? 10 + IsolationType : -1;
    }
    double GetGlassConductance(int GlassType, int) const override { return 2 + GlassType; }
    double GetGlassCars(int, int) const override { return 0.5; }
};

class TypedValueElementsTest : public ::testing::Test
{
protected:
    // The host is installed before a test loads its document and removed before the member is
    // destroyed.
    TypedValueElementsTest() { SetOrvDocumentHost(&host); }
    ~TypedValueElementsTest() override { SetOrvDocumentHost(nullptr); }

    TXMLEtudeContainer* Study(const QString& body)
    {
        document.LoadFromBytes(
            QStringLiteral("<Root><VocationItem><Etude>%1</Etude></VocationItem></Root>").arg(body).toUtf8());
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0]->Get_Etude();
    }

    OrientationHost host;
    TXMLDocument document;
};

}  // namespace

// Each of the eight sectors is 45 degrees wide and centred on its direction, with North on both
// sides of 0. The limits tested lie at whole degrees: 22.9 is still North and 23 is the next
// sector, 337.9 is the last sector and 338 is North again.
TEST_F(TypedValueElementsTest, AzimuthAndOrientationKeepEachOtherInStep)
{
    TXMLEtudeContainer* study = Study(QString());
    const struct
    {
        double azimuth;
        // Numbers outside the circle give North and are not wrapped: 400 would otherwise be 40 and
        // fall in sector 3702.
        int orientation;
    } cases[] = {{22.9, 3701}, {23, 3702},    {67.5, 3702}, {68, 3703},  {180, 3705},
                 {293, 3708},  {337.9, 3708}, {338, 3701},  {-10, 3701}, {400, 3701}};
    for (const auto& c : cases) {
        study->Get_BldgAzimuth()->SetNumber(c.azimuth);
        EXPECT_EQ(study->Get_BldgOrientation()->Get_ValueDouble(), c.orientation) << c.azimuth;
        // Not called back: the azimuth keeps the number written, not its sector's.
        EXPECT_EQ(study->Get_BldgAzimuth()->Get_ValueDouble(), c.azimuth) << c.azimuth;
    }
    EXPECT_EQ(study->Get_BldgOrientation()->Get_Value(), "Nord");

    // The other direction writes the centre of the sector, (3705 - 3701) * 45 = 180. The
    // orientation set keeps its own code, so the update does not come back.
    study->Get_BldgOrientation()->SetNumber(3705);
    EXPECT_EQ(study->Get_BldgAzimuth()->Get_ValueDouble(), 180);
    EXPECT_EQ(study->Get_BldgOrientation()->Get_ValueDouble(), 3705);
    study->Get_BldgOrientation()->SetNumber(3701);
    EXPECT_EQ(study->Get_BldgAzimuth()->Get_ValueDouble(), 0);
    study->Get_BldgOrientation()->SetNumber(3708);
    EXPECT_EQ(study->Get_BldgAzimuth()->Get_ValueDouble(), 315);
}

// 1001 is electric, 1002 and 1004 are fuels, and 1005 is neither. The combined oil test needs
// energy 1004 and a network code that passes the network test, so it reads a second element of the
// same study.
TEST_F(TypedValueElementsTest, EnergyAndNetworkTests)
{
    const struct
    {
        int energy;
        int network;
        bool electric;
        bool fuel;
        bool oilWithNetwork;
    } cases[] = {
        {1001, 17, true, false, false}, {1002, 17, false, true, false}, {1004, 17, false, true, true},
        {1004, 21, false, true, false}, {1004, 23, false, true, false}, {1005, 17, false, false, false},
    };
    for (const auto& c : cases) {
        TXMLEtudeContainer* study =
            Study(QStringLiteral("<DHWEnergy><ValueDouble>%1</ValueDouble></DHWEnergy>"
                                 "<DistributionNetwork><ValueDouble>%2</ValueDouble></DistributionNetwork>")
                      .arg(c.energy)
                      .arg(c.network));
        const TXMLEC_DHW_Energy* energy = study->Get_DHWEnergy();
        EXPECT_EQ(energy->IsElectric(), c.electric) << c.energy;
        EXPECT_EQ(energy->IsFuel(), c.fuel) << c.energy;
        EXPECT_EQ(energy->IsOilWithNetwork(), c.oilWithNetwork) << c.energy << " " << c.network;
        // Despite its name the method also refuses codes above 22: 17 passes, 21 and 23 do not.
        EXPECT_EQ(study->Get_DistributionNetwork()->IsNetworkCodeNot21(), c.network != 21 && c.network <= 22);
    }
}

// Setting a choice looks up its reference value and writes it to the matching element. The stored
// 7 differs from each number the fake returns here, so an unwanted write would show.
TEST_F(TypedValueElementsTest, InsulationAndWindowChoicesWriteTheirReferenceValues)
{
    FakeReferenceData reference;
    SetReferenceData(&reference);
    TXMLEtudeContainer* study =
        Study(QStringLiteral("<SlabOnGradeThermalFactor><ValueDouble>7</ValueDouble>"
                             "</SlabOnGradeThermalFactor><WindowUN><ValueDouble>7</ValueDouble>"
                             "</WindowUN>"));
    // This choice has no reference value: the 7 stays, although the fake answers for the slab's
    // surface kind whatever the index.
    study->Get_SlabOnGrade()->Set_ValueDouble(1699);
    EXPECT_EQ(study->Get_SlabOnGradeThermalFactor()->Get_ValueDouble(), 7);
    // 1682 is index 2, so the factor is 10 + 2 = 12 and replaces the 7.
    study->Get_SlabOnGrade()->Set_ValueDouble(1682);
    EXPECT_EQ(study->Get_SlabOnGradeThermalFactor()->Get_ValueDouble(), 12);
    // The same choice again does not overwrite a factor the user changed.
    study->Get_SlabOnGradeThermalFactor()->Set_ValueDouble(3);
    study->Get_SlabOnGrade()->Set_ValueDouble(1682);
    EXPECT_EQ(study->Get_SlabOnGradeThermalFactor()->Get_ValueDouble(), 3);
    // A failed lookup writes nothing.
    study->Get_BasementWallIsolation()->Set_ValueDouble(1571);
    EXPECT_TRUE(study->Get_BasementThermalFactor()->IsEmpty());
    EXPECT_EQ(study->Get_BasementThermalFactor()->Get_ValueDouble(), 0);

    // Window type 1310 is index 1: conductance 2 + 1 = 3, with the characteristic 0.5. The values
    // go to the east window alone, and the north one keeps its 7.
    study->Get_WindowTypeE()->Set_ValueDouble(1310);
    EXPECT_EQ(study->Get_WindowUE()->Get_ValueDouble(), 3);
    EXPECT_EQ(study->Get_WindowCARSE()->Get_ValueDouble(), 0.5);
    EXPECT_EQ(study->Get_WindowUN()->Get_ValueDouble(), 7);
    // Like 1699 for the slab, this choice has no reference value and leaves the window as it is.
    study->Get_WindowTypeN()->Set_ValueDouble(1399);
    EXPECT_EQ(study->Get_WindowUN()->Get_ValueDouble(), 7);
    // The fake is local to the test, so the global pointer must not outlive it.
    SetReferenceData(nullptr);
}

namespace
{

// Regions by reference city: Montréal (6) in region 2, Québec (7) in region
// 4, everything else in region 1.
class RegionReferenceData : public TOrvNullEngineServices
{
public:
    int GetQuebecRegion(int ReferenceCity) const override
    {
        // Region 4 has no entry in the host's list, which makes city 7 the refused case.
        return ReferenceCity == 6 ? 2 : ReferenceCity == 7 ? 4 : 1;
    }
};

class WeatherHost : public IOrvDocumentHost
{
public:
    WeatherHost() : list(QStringLiteral("WeatherRegions"))
    {
        // Region n has the code 4050 + n, so the list covers regions 1 to 3.
        list.AddItem(4051, QStringLiteral("Région A"), QString(), 0);
        list.AddItem(4052, QStringLiteral("Région B"), QString(), 0);
        list.AddItem(4053, QStringLiteral("Région C"), QString(), 0);
    }
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        return Name == list.Name() ? &list : nullptr;
    }
    mutable TOrvItemList list;
};

}  // namespace

// Setting a station goes from station to reference city, from city to region, and from region to
// an entry of the list whose code and name are stored beside the station. The region is checked
// before anything is written, so a refused station leaves both values as they were.
TEST(WeatherDataTest, TheStationCarriesTheRegionOfItsCity)
{
    WeatherHost host;
    SetOrvDocumentHost(&host);
    TXMLDocument document;
    document.LoadFromBytes("<Root><VocationItem><Etude/></VocationItem></Root>");
    TXMLEC_WeatherData* weather = document.DocumentElementAs<TXMLVocationContainer>(u"Root")
                                      ->VocationItem()[0]
                                      ->Get_Etude()
                                      ->Get_WeatherData();

    // Without reference data only the station is written.
    weather->Set_ValueDouble(9);
    EXPECT_EQ(weather->Get_ValueDouble(), 9);
    EXPECT_TRUE(weather->Get_PEBCValue().isEmpty());

    RegionReferenceData reference;
    SetReferenceData(&reference);
    weather->Set_ValueDouble(1);  // not a reference city: Montréal
    EXPECT_EQ(weather->Get_ValueDouble(), 1);
    // Montréal is in region 2, hence 4052 and the name of that entry.
    EXPECT_EQ(weather->Get_PEBCValueDouble(), 4052);
    EXPECT_EQ(weather->Get_PEBCValue(), QStringLiteral("Région B"));
    weather->Set_ValueDouble(3);  // Sherbrooke
    EXPECT_EQ(weather->Get_PEBCValueDouble(), 4051);

    // Québec (code 4) lies in no region of the list: refused, nothing written.
    try {
        // City 7 answers region 4, and 4054 is not in the list.
        weather->Set_ValueDouble(4);
        ADD_FAILURE() << "a city outside the regions was accepted";
    } catch (const eNuvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Région invalide pour le Québec"));
    }
    // Station 3 and its region are both still there, so the two never disagree after a refusal.
    EXPECT_EQ(weather->Get_ValueDouble(), 3);
    EXPECT_EQ(weather->Get_PEBCValueDouble(), 4051);
    // The number does not fit an integer station code and is refused before the write as well.
    EXPECT_THROW(weather->Set_ValueDouble(3e10), ERangeError);
    EXPECT_EQ(weather->Get_ValueDouble(), 3);
    // Both objects are locals, so the globals are cleared before they are destroyed.
    SetReferenceData(nullptr);
    SetOrvDocumentHost(nullptr);
}
