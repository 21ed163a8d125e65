#include "rfg_test_support.h"

#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

// A 100 TR compressor serving one zone through one evaporator; the project
// has one period of 50 h a week ("Jour").
class RfgAttributions : public TRfgTest
{
protected:
    RfgAttributions()
    {
        TOrvrfgProject& project = NewProject(false);
        Info = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Info->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        Info->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
        Info->RequisOperation().SetHrsSemPer(0, 50);
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        Zone->SetNbSemFonctProcede(52);
        Zone->SetPeriodeOperation(0, true);
        Zone->RequisRefrig().Conditionnement = 100;
        TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
        evaporator->Link(Zone, true);
        Komp = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
        Komp->Link(evaporator, true);
        Komp->SetCapacityTR(100);
    }

    TOrvrfgAttribKomp* Period0()
    {
        Komp->UpdateAttributions();
        TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
        return zone ? zone->GetItem(0) : nullptr;
    }

    TOrvrfgProjectItem* Info = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgCompresseur* Komp = nullptr;
};

}  // namespace

TEST_F(RfgAttributions, ProfileOfOnePeriod)
{
    Komp->SetAttribPoint(*Zone, 0, 0, 50, 80);
    Komp->SetAttribPoint(*Zone, 0, 1, 50, 40);
    TOrvrfgAttribKomp* period = Period0();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->NbOfItems(), 2);
    EXPECT_DOUBLE_EQ(period->TempsTRTotal(), 60);
    EXPECT_DOUBLE_EQ(period->TauxChargeMoyen(), 0.6);
    EXPECT_DOUBLE_EQ(period->RequisTRmoyen(), 60);
    EXPECT_DOUBLE_EQ(period->RequisTR(), 80);
    EXPECT_DOUBLE_EQ(period->RequisTRpc(), 80);
    // 60 TR of the zone's 100 TR net load.
    EXPECT_DOUBLE_EQ(period->TauxUtilisation(), 0.6);
    EXPECT_TRUE(period->Enabled());
    EXPECT_NEAR(period->HrsFonctAn(), 50 * 365.0 / 7.0, 1e-9);
    EXPECT_NEAR(Komp->HrsFonctAn(), 50 * 365.0 / 7.0, 1e-9);
    EXPECT_EQ(period->GetProfils().Lines(), (QStringList{" n° 1=50% @ 80,0 TR", " n° 2=50% @ 40,0 TR"}));
    EXPECT_DOUBLE_EQ(period->GetItemValue(1, 1), 40);
    EXPECT_DOUBLE_EQ(period->GetItemValue(2, 0), -1);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetRequisTR(0), 60);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetRatioTRmoyen(Zone), 1);
    EXPECT_DOUBLE_EQ(Zone->TRfournis(0), 60);

    // Point editing: out-of-range indexes are ignored.
    period->updateItem(5, 1, 1);
    period->DeleteItem(-1);
    period->updateItem(0, 100, 10);
    period->DeleteItem(1);
    EXPECT_EQ(period->NbOfItems(), 1);
    EXPECT_DOUBLE_EQ(period->TempsTRTotal(), 10);
}

TEST_F(RfgAttributions, PointsThatDoNotCountAndOlderSeparators)
{
    const QString id = Zone->XmlID();
    Komp->AttribList().SetText(id + "0=25,5\n" + id + "1=10.5\n" +  // "," from another locale
                               id + "2=0\n" + id + "3=10\n" +       // no time share
                               id + "4=abc\n" + id + "5=10\n" +     // not a number
                               id + "6=10\n");                      // no TR
    TOrvrfgAttribKomp* period = Period0();
    ASSERT_NE(period, nullptr);
    ASSERT_EQ(period->NbOfItems(), 1);
    EXPECT_DOUBLE_EQ(period->GetItemValue(0, 0), 25.5);
    EXPECT_DOUBLE_EQ(period->GetItemValue(0, 1), 10.5);
}

TEST_F(RfgAttributions, CleaningKeepsServedZonesOperatingPeriodsAndAWarehousesFirstPoint)
{
    const QString id = Zone->XmlID();
    Komp->AttribList().SetText(id + "0=50\n" + id + "1=10\n" + id + "2=50\n" + id + "3=10\n" +  // period 0
                               id + "10=50\n" + id + "11=10\n" +  // period 1 has no hours
                               id + "x=1\n" +                     // no number
                               "OTHER0=50\n");                    // a zone not served
    Komp->CleanAttribList();
    EXPECT_EQ(Komp->AttribList().Count(), 4);
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Komp->CleanAttribList();
    EXPECT_EQ(Komp->AttribList().Lines(), (QStringList{id + "0=50", id + "1=10"}));
}

TEST_F(RfgAttributions, PartLoadFactor)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    struct Case
    {
        double Tr;
        double Factor;
    };
    for (const Case& c : {Case{100, 1.0}, Case{80, 1.111111}, Case{60, 1.222222}, Case{30, 1.222222}}) {
        Komp->AttribList().Clear();
        Komp->SetAttribPoint(*Zone, 0, 0, 100, c.Tr);
        Komp->UpdateAttributions();
        EXPECT_NEAR(Komp->Attribution().GetFacteurChargePer(0), c.Factor, 1e-6) << c.Tr;
    }
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfContinu);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetFacteurChargePer(0), 1);
}

TEST_F(RfgAttributions, ChecksOfTheZoneAttributions)
{
    // No point: the zone gets no hours.
    Komp->UpdateAttributions();
    TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->GetIsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 13006);

    // A point needing more than the compressor gives.
    Komp->SetAttribPoint(*Zone, 0, 0, 10, 120);
    Komp->UpdateAttributions();
    zone = Komp->Attribution().FindByZone(Zone);
    EXPECT_FALSE(zone->GetIsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 13009);
    EXPECT_EQ(Komp->Attribution().NbErrors(), 1);
    EXPECT_FALSE(Komp->IsValid());
    Komp->ExecuteErrors();
    EXPECT_EQ(Komp->ListErrors().Lines().filter(Zone->LongName()).size(), 1);
}

TEST_F(RfgAttributions, CompressorTooSmallForAPeriod)
{
    Komp->SetName("K");
    Komp->SetManufacturier("M");
    Komp->SetNoModele("X");
    Komp->SetPuissanceBHP(100);
    Komp->SetEfficiency(90);
    Komp->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrInjectionLiquide);
    // A second zone on the same evaporator: each zone's need fits the
    // compressor, their sum may not (0.1 TR of margin).
    auto* second = static_cast<TOrvrfgZone*>(Komp->Project()->NewObject(rctZone));
    second->SetPeriodeOperation(0, true);
    Komp->LinkList(rctEvaporateur)->First()->Link(second, true);
    struct Case
    {
        double Tr;
        bool Error;
    };
    for (const Case& c : {Case{50.05, false}, Case{50.2, true}}) {
        Komp->AttribList().Clear();
        Komp->SetAttribPoint(*Zone, 0, 0, 100, 50);
        Komp->SetAttribPoint(*second, 0, 0, 100, c.Tr);
        Komp->UpdateAttributions();
        Komp->IsValid();
        EXPECT_EQ(Numbers(*Komp).contains(13008), c.Error) << c.Tr;
    }
}

TEST_F(RfgAttributions, Warnings)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 95);  // 95 % of the zone's net load
    Komp->UpdateAttributions();
    EXPECT_FALSE(Komp->WarningFonctChargPart());
    Komp->Project()->Warnings().Clear();
    Komp->Attribution().AddWarnings();
    ASSERT_EQ(Komp->Project()->Warnings().Count(), 1);
    EXPECT_EQ(Komp->Project()->Warnings().Numbers(0), 13201);

    Komp->AttribList().Clear();
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 50);  // half load
    Komp->UpdateAttributions();
    EXPECT_TRUE(Komp->WarningFonctChargPart());
    Komp->Project()->Warnings().Clear();
    Komp->AddWarnings();
    ASSERT_GE(Komp->Project()->Warnings().Count(), 1);
    EXPECT_EQ(Komp->Project()->Warnings().Numbers(0), 13200);
}

TEST_F(RfgAttributions, AWarehouseIsKeptColdOutsideItsHours)
{
    // 2 TR of the warehouse's 10 TR net load come through its walls.
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Zone->RequisRefrig().Conditionnement = 6;
    Zone->RequisRefrig().SetConductionParois(2);
    Zone->RequisRefrig().SetInfiltrationPortes(1);
    Zone->RequisRefrig().ChargeInterne = 1;
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 10);
    Komp->UpdateAttributions();
    const TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
    ASSERT_NE(zone, nullptr);
    const double weeks = 365.0 / 7.0;
    const double operating = 50 * weeks;
    EXPECT_NEAR(zone->HrsFonctAn(), 8760, 1e-9);
    // Outside the operating hours: the wall load at the share this
    // compressor gives during them (all of it).
    EXPECT_DOUBLE_EQ(Zone->RatioTRfournisOP(Komp), 1);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(RfgNonOperatingLoad), 2);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(RfgOperatingMean), 10);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(1), 2);  // a period it does not operate in
    EXPECT_NEAR(zone->RequisTRmoyen(), (operating * 10 + (8760 - operating) * 2) / 8760, 1e-9);
    EXPECT_NEAR(zone->GetRequisTRratio(RfgAnnualMean), zone->RequisTRmoyen() / 10, 1e-12);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(-4), 0);

    // No period served: no hours at all, not even outside them.
    Komp->AttribList().Clear();
    Komp->UpdateAttributions();
    EXPECT_DOUBLE_EQ(Komp->Attribution().FindByZone(Zone)->HrsFonctAn(), 0);
}
