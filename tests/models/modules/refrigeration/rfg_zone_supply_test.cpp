#include "rfg_test_support.h"

#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

// A warehouse of 10 TR net load (2 conduction, 2 infiltration, 2 internal,
// 4 product) operating in the project's one period of 50 h, served by a
// 100 TR compressor through one evaporator.
class RfgZoneSupply : public TRfgTest
{
protected:
    RfgZoneSupply()
    {
        TOrvrfgProject& project = NewProject(false);
        Info = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Info->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
        Info->RequisOperation().SetHrsSemPer(0, 50);
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Zone->SetPeriodeOperation(0, true);
        Zone->SetTauxAchalandage(5);
        Zone->SetSuperficiePlancher(100);
        Zone->SetSuperficieMurs(100);
        TOrvrfgRequisRefrig& loads = Zone->RequisRefrig();
        loads.SetConductionParois(2);
        loads.SetInfiltrationPortes(2);
        loads.ChargeInterne = 2;
        loads.Conditionnement = 4;
        Evaporator = project.NewObject(rctEvaporateur);
        Evaporator->Link(Zone, true);
        Komp = NewCompressor();
    }

    TOrvrfgCompresseur* NewCompressor()
    {
        auto* compressor = static_cast<TOrvrfgCompresseur*>(Zone->Project()->NewObject(rctCompresseur));
        compressor->Link(Evaporator, true);
        compressor->SetCapacityTR(100);
        return compressor;
    }

    QList<int> ZoneMessages(double GivenTR)
    {
        Komp->AttribList().Clear();
        Komp->SetAttribPoint(*Zone, 0, 0, 100, GivenTR);
        Komp->UpdateAttributions();
        Zone->IsValid();
        return Numbers(*Zone);
    }

    TOrvrfgProjectItem* Info = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgObject* Evaporator = nullptr;
    TOrvrfgCompresseur* Komp = nullptr;
};

}  // namespace

TEST_F(RfgZoneSupply, TRGivenAgainstTheNetLoad)
{
    struct Case
    {
        double Given;
        QList<int> Messages;
    };
    for (const Case& c : {Case{9.85, {11011}}, Case{9.95, {}}, Case{10.05, {}}, Case{10.2, {11012}}})
        EXPECT_EQ(ZoneMessages(c.Given), c.Messages) << c.Given;
    // A process given too little gets only the warning.
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    Zone->SetNbSemFonctProcede(52);
    Zone->RequisRefrig().Conditionnement = 8;  // 10 TR without the warehouse loads
    EXPECT_EQ(ZoneMessages(9.5), QList<int>{});
    EXPECT_TRUE(Zone->WarningTRfournis(0));
    Zone->Project()->Warnings().Clear();
    Zone->AddWarnings();
    ASSERT_EQ(Zone->Project()->Warnings().Count(), 1);
    EXPECT_EQ(Zone->Project()->Warnings().Numbers(0), 11202);
}

TEST_F(RfgZoneSupply, ZoneChecks)
{
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzIndefini);
    Zone->SetPeriodeOperation(0, false);
    Zone->SetSuperficiePlancher(0);
    Zone->IsValid();
    EXPECT_EQ(Numbers(*Zone), (QList<int>{11000, 11001}));
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Zone->SetTauxAchalandage(0);
    Zone->SetSuperficieMurs(0);
    Zone->IsValid();
    EXPECT_EQ(Numbers(*Zone), (QList<int>{11001, 11003, 11004, 11005}));
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    Zone->IsValid();
    EXPECT_EQ(Numbers(*Zone), (QList<int>{11001, 11010}));
}

TEST_F(RfgZoneSupply, CoefficientsOfPerformanceAddTheSpecificPowers)
{
    TOrvrfgCompresseur* second = NewCompressor();
    for (TOrvrfgCompresseur* compressor : {Komp, second}) {
        // 1 kW/TR: the unit's kW equals its TR.
        compressor->SetEfficiency(100);
        compressor->SetPuissanceBHP(100 * 1.3410221084277331896);
    }
    EXPECT_NEAR(Komp->kWTR(), 1.0, 1e-12);
    EXPECT_NEAR(Zone->COPkomp(), 3.5168528420666686457 / 2, 1e-12);
    Komp->Reference().SetEfficiency(100);
    Komp->Reference().SetPuissanceBHP(50 * 1.3410221084277331896);
    Komp->Reference().SetCapacityTR(100);
    EXPECT_NEAR(Zone->COPkompRef(), 3.5168528420666686457 / (0.5 + 0), 1e-9);
}

TEST_F(RfgZoneSupply, CondenserCapacityWarningOnlyForASingleChain)
{
    // 10 TR rejected at 12000 Btu/h each plus the compressor's shaft power
    // against a small condenser serving this compressor alone.
    auto* condenser = static_cast<TOrvrfgCondenseur*>(Zone->Project()->NewObject(rctCondenseur));
    condenser->SetCapacity(1000);
    Komp->Link(condenser, true);
    Komp->SetPuissanceBHP(10);
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 10);
    Komp->UpdateAttributions();
    EXPECT_DOUBLE_EQ(Zone->BHPCompresseurs(), 10);
    EXPECT_DOUBLE_EQ(Zone->RejetChaleur(), 10 * 12000 + 10 * 2546);
    EXPECT_TRUE(Zone->WarningCapacityCondenseurs());

    // The condenser also serves a second compressor (of another zone).
    auto* other = static_cast<TOrvrfgCompresseur*>(Zone->Project()->NewObject(rctCompresseur));
    other->Link(condenser, true);
    EXPECT_FALSE(Zone->WarningCapacityCondenseurs());
}

TEST_F(RfgZoneSupply, TooColdForTheCompressors)
{
    // Library DTZ = 10 °F: a compressor at -20 °F suction serves zones down
    // to -10 °F.
    Komp->SetTempSatSuccion(-20);
    EXPECT_DOUBLE_EQ(Komp->TminZones(), -10);
    QString message;
    EXPECT_FALSE(Zone->GetPrimaryLinksInvalid(rctEvaporateur, -5, 0, message));
    EXPECT_TRUE(Zone->GetPrimaryLinksInvalid(rctEvaporateur, -15, 0, message));
    EXPECT_EQ(message, "Liens invalides le compresseur\r\n" + Komp->LongName() + "\r\n" +
                           RfgCaptionLine(rctProjet, 58));
    EXPECT_FALSE(Zone->GetPrimaryLinksInvalid(rctCondenseur, -15, 0, message));

    // The compressor's side: a zone at 0 °F against a suction of -20 °F
    // (zones down to -10 °F), then with a suction difference of -15 °F
    // (zones down to 5 °F).
    Zone->SetTemperature(0);
    EXPECT_FALSE(Komp->GetPrimaryLinksInvalid(rctEvaporateur, -20, 0, message));
    EXPECT_TRUE(Komp->GetPrimaryLinksInvalid(rctEvaporateur, -20, -15, message));
    EXPECT_EQ(message, "Liens invalides la zone/procédé\r\n" + Zone->LongName() + "\r\n" +
                           RfgCaptionLine(rctProjet, 58));
}

TEST_F(RfgZoneSupply, TrafficAtTheLibraryCriterionWarns)
{
    // Library WACHA = 10 %.
    TOrvrfgProject& project = *Zone->Project();
    Zone->SetTauxAchalandage(10);
    project.Warnings().Clear();
    Zone->AddWarnings();
    ASSERT_EQ(project.Warnings().Count(), 1);
    EXPECT_EQ(project.Warnings().Numbers(0), 11200);
    Zone->SetTauxAchalandage(9.9);
    project.Warnings().Clear();
    Zone->AddWarnings();
    EXPECT_EQ(project.Warnings().Count(), 0);
}
