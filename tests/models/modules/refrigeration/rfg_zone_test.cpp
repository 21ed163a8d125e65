/*
 * Checks how a zone derives its yearly hours, loads and ton-hours, and how it stores itself as
 * named text values. Every test starts from a fresh project whose week has a 50 h and a 30 h
 * period, plus one zone that begins as a warehouse. Switching that zone to a process changes which
 * inputs count: weeks start to matter, while traffic, wall conduction and door infiltration drop
 * out. Storage tests pass the saved strings to a second zone and read the values back through it.
 */
#include "rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgZone : public TRfgTest
{
protected:
    // The hours are set on the project item, not the zone; a zone merely flags which periods it
    // works in. Periods 0 and 1 have hours here and period 2 is left without, which a later test
    // relies on.
    RfgZone() : Project(NewProject())
    {
        Item = static_cast<TOrvrfgProjectItem*>(Project.NewObject(rctProjet));
        Item->RequisOperation().SetHrsSemPer(0, 50);
        Item->RequisOperation().SetHrsSemPer(1, 30);
        Zone = static_cast<TOrvrfgZone*>(Project.NewObject(rctZone));
    }

    TOrvrfgProject& Project;
    TOrvrfgProjectItem* Item = nullptr;
    TOrvrfgZone* Zone = nullptr;
};

}  // namespace

TEST_F(RfgZone, WarehousesRunAllYear)
{
    ASSERT_TRUE(Zone->IsEntrepot());
    Zone->SetPeriodeOperation(0, true);
    // The 10 weeks are ignored for a warehouse: it reports 365 / 7, about 52.14 weeks. Running
    // hours are then 365 x 24 = 8760, while operating hours follow the flagged period, 50 x 52.14,
    // about 2607.
    Zone->SetNbSemFonctProcede(10);
    EXPECT_DOUBLE_EQ(Zone->NbSemFonctProcede(), 365.0 / 7);
    EXPECT_DOUBLE_EQ(Zone->RatioFonctAnnuel(), 1);
    EXPECT_DOUBLE_EQ(Zone->HrsFonctAn(), 8760);
    EXPECT_DOUBLE_EQ(Zone->HrsOperAn(), 50 * 365.0 / 7);
    EXPECT_DOUBLE_EQ(Zone->JoursDegivrage(), 365);
    EXPECT_TRUE(Zone->HaveNonOP());
    EXPECT_EQ(Zone->TagName(), "Zone");
    EXPECT_EQ(Zone->Manufacturier(), "s/o");
}

TEST_F(RfgZone, ProcessesRunTheirWeeks)
{
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    Zone->SetTauxAchalandage(30);
    // The fraction of a week is dropped, not rounded: 40.7 counts as 40. The 30 % traffic set
    // above is likewise overridden and reads as 100 for a process.
    Zone->SetNbSemFonctProcede(40.7);
    Zone->SetPeriodeOperation(0, true);
    Zone->SetPeriodeOperation(1, true);
    EXPECT_DOUBLE_EQ(Zone->TauxAchalandage(), 100);
    EXPECT_DOUBLE_EQ(Zone->RatioFonctAnnuel(), 40.0 / 52);
    EXPECT_DOUBLE_EQ(Zone->HeuresSemaine(), 80);
    EXPECT_DOUBLE_EQ(Zone->RatioHrsPeriode(1), 30.0 / 80);
    EXPECT_DOUBLE_EQ(Zone->HrsFonctAn(), Zone->HrsOperAn());
    // 80 h a week over 365 / 7 weeks, scaled by 40 / 52, gives about 3209 h. The expression starts
    // in doubles, so 40 / 52 is never evaluated as an integer division. Defrost days below use the
    // weekly share 80 / 168 alone, about 173.8 days, without the 40 weeks.
    EXPECT_DOUBLE_EQ(Zone->HrsOperAn(), 80 * 365.0 / 7 * 40 / 52);
    EXPECT_DOUBLE_EQ(Zone->JoursDegivrage(), 80.0 / 168 * 365);
    EXPECT_EQ(Zone->TagName(), "Procédé");
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzIndefini);
    EXPECT_EQ(Zone->TagName(), "Zone/Procédé");
}

TEST_F(RfgZone, APeriodWithoutHoursClearsTheFlag)
{
    Zone->SetPeriodeOperation(1, true);
    Zone->SetPeriodeOperation(2, true);  // the project's period 3 has no hours
    EXPECT_EQ(Zone->NbPeriodes(), 1);
    Zone->SaveVar();
    // Stored names count periods from 1, so RQO2 holds index 1 and RQO3 holds index 2.
    EXPECT_EQ(Zone->SLvar().Values("RQO2"), "1");
    EXPECT_EQ(Zone->SLvar().Values("RQO3"), "0");
    Item->RequisOperation().SetHrsSemPer(2, 10);
    // The flag is really dropped, not just masked: giving the period hours afterwards does not
    // bring it back.
    EXPECT_FALSE(Zone->PeriodeOperation(2));
}

TEST_F(RfgZone, StoredFieldsRoundTrip)
{
    Zone->SetTemperature(-10.5);
    Zone->SetTauxAchalandage(80);
    Zone->SetEntrepotIsAbbatoir(true);
    Zone->SetSuperficiePlancher(1200);
    Zone->SetSuperficieMurs(3400);
    Zone->SetPeriodeOperation(0, true);
    Zone->SaveVar();
    EXPECT_EQ(Zone->SLvar().Values("TYPE"), "Enceinte réfrigérée");
    auto* copy = static_cast<TOrvrfgZone*>(Project.NewObject(rctZone));
    // New zones start as warehouses, so the copy is made a process first; otherwise IsEntrepot
    // below would pass even if loading ignored the type.
    copy->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    copy->SLvar().Clear();
    copy->SLvar().AddStrings(Zone->SLvar());
    copy->LoadVar();
    EXPECT_TRUE(copy->IsEntrepot());
    EXPECT_DOUBLE_EQ(copy->Temperature(), -10.5);
    EXPECT_DOUBLE_EQ(copy->TauxAchalandage(), 80);
    EXPECT_TRUE(copy->EntrepotIsAbbatoir());
    EXPECT_DOUBLE_EQ(copy->SuperficiePlancher(), 1200);
    EXPECT_DOUBLE_EQ(copy->SuperficieMurs(), 3400);
    EXPECT_TRUE(copy->PeriodeOperation(0));
    EXPECT_FALSE(copy->PeriodeOperation(1));
}

TEST_F(RfgZone, ListTotals)
{
    EXPECT_TRUE(Project.Zones().HaveEntrepotsOnly());
    auto* process = static_cast<TOrvrfgZone*>(Project.NewObject(rctZone));
    process->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    process->SetTemperature(-20);
    process->SetSuperficiePlancher(500);
    Zone->SetTemperature(5);
    Zone->SetSuperficiePlancher(20000);
    EXPECT_TRUE(Project.Zones().EntrepotExists());
    EXPECT_FALSE(Project.Zones().HaveEntrepotsOnly());
    EXPECT_FALSE(Project.Zones().HaveProcessOnly());
    EXPECT_DOUBLE_EQ(Project.Zones().MinTemperature(), -20);
    // Floor area counts warehouses alone: the process's 500 is left out of the 20000.
    EXPECT_DOUBLE_EQ(Project.Zones().SuperficiePlancher(), 20000);
    Zone->RequisRefrig().Conditionnement = 10;
    Zone->RequisRefrig().FacteurSecurite = 1;
    process->RequisRefrig().Conditionnement = 4;
    process->RequisRefrig().SetConductionParois(5);  // a process has none
    EXPECT_DOUBLE_EQ(Project.Zones().ChargeTotaleNette(), 14);
    // Net load is 10 + 4 = 14 TR; the total adds the safety margin as 1 TR more, not as a
    // multiplier.
    EXPECT_DOUBLE_EQ(Project.Zones().ChargeTotale(), 15);
    TOrvrfgProject& empty = NewProject();
    // With no zones, both "only" questions hold vacuously and the minimum temperature falls back
    // to 0.
    EXPECT_TRUE(empty.Zones().HaveEntrepotsOnly());
    EXPECT_TRUE(empty.Zones().HaveProcessOnly());
    EXPECT_DOUBLE_EQ(empty.Zones().MinTemperature(), 0);
}

TEST_F(RfgZone, LoadsAndTonHours)
{
    TOrvrfgRequisRefrig& requis = Zone->RequisRefrig();
    requis.Conditionnement = 10;
    requis.SetConductionParois(10);
    requis.SetInfiltrationPortes(2);
    requis.ChargeInterne = 1;
    requis.FacteurSecurite = 3;
    Zone->SetTauxAchalandage(80);
    Zone->SetPeriodeOperation(0, true);  // 50 h a week
    const double hours = 50 * 365.0 / 7;
    EXPECT_DOUBLE_EQ(Zone->HrsOperAn(), hours);
    EXPECT_DOUBLE_EQ(requis.ChargeTotaleNette(), 23);
    EXPECT_DOUBLE_EQ(requis.ChargeTotaleRefrigeration(), 26);
    const TOrvrfgCalculCharge& after = Zone->GetCharge(0);
    // Conduction runs the whole year and ignores traffic: 10 TR x 8760 h x 0.493561644 =
    // 43236.0000144. Products, infiltration and internal gains below use the 2607 operating hours
    // times the 0.8 traffic instead, so products give about 20857 TRh.
    EXPECT_NEAR(after.TrhConduction(), 43236.0000144, 1e-7);
    EXPECT_NEAR(after.TrhProduits(), hours * 10 * 0.8, 1e-9);
    EXPECT_NEAR(after.TrhInfiltration(), 2 * hours * 0.493561644 * 0.8, 1e-9);
    EXPECT_NEAR(after.TrhInterne(), hours * 0.8, 1e-9);
    EXPECT_NEAR(after.Consommation(), after.TrhTotal(), 1e-6);
    // The divisor is the net 23 TR over 8760 h; the 3 TR safety margin stays out of it.
    EXPECT_NEAR(after.FUannuel(), after.TrhTotal() / (23 * 8760), 1e-12);
    EXPECT_DOUBLE_EQ(after.ReductionTotale(), 0);

    // Before the reductions: a lighting measure of the attached list that
    // takes 2 TR off the internal gains adds them back.
    TOrvrfgMesure* lighting = Zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
    ASSERT_NE(lighting, nullptr);
    lighting->SetDeltaTR(2);
    TOrvrfgCalculCharge& before = Zone->GetCharge(1);
    EXPECT_DOUBLE_EQ(before.ChargeInterne(), 1);  // no list attached yet
    before.SetMesures(&Project.Mesures());
    EXPECT_DOUBLE_EQ(before.ChargeInterne(), 3);
    EXPECT_DOUBLE_EQ(before.ChargeTotale(), 25);
    EXPECT_DOUBLE_EQ(Zone->GetCharge(0).ChargeInterne(), 1);

    // A process has no wall conduction nor door infiltration.
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    // What remains is 10 product + 1 internal = 11 TR. The reference taken before the type change
    // is read again below and must follow the zone's current type.
    EXPECT_DOUBLE_EQ(requis.ChargeTotaleNette(), 11);
    EXPECT_DOUBLE_EQ(after.TrhConduction(), 0);
    EXPECT_DOUBLE_EQ(after.RatioOPnonOP(), 0);
}

TEST_F(RfgZone, RequisiteChecksAndStorage)
{
    TOrvrfgRequisRefrig& requis = Zone->RequisRefrig();
    EXPECT_FALSE(requis.CheckValues());
    QList<int> numbers;
    for (int i = 0; i < requis.ErrorsList().Count(); ++i)
        numbers.append(requis.ErrorsList().Numbers(i));
    // The list comparison is ordered, so this also fixes the sequence of the checks, in which
    // 11009 comes before 11008.
    EXPECT_EQ(numbers, (QList<int>{11006, 11007, 11009, 11008}));
    EXPECT_EQ(Zone->NbErrorsOfObject(), 4);

    requis.Conditionnement = 10.5;
    requis.SetConductionParois(1.25);
    requis.SetInfiltrationPortes(2);
    requis.ChargeInterne = 0.5;
    requis.FacteurSecurite = 3;
    EXPECT_TRUE(requis.CheckValues());
    Zone->SetName("Chambre");
    Zone->SetTemperature(-4);
    // The label shows the net load, 10.5 + 1.25 + 2 + 0.5 = 14.25, without the safety margin. It
    // has one decimal, the tie rounded up, and a decimal comma, whereas the stored value below
    // uses a point.
    EXPECT_EQ(Zone->InfoName(), "Chambre: 14,3 TR @ -4 °F");
    Zone->SaveVar();
    EXPECT_EQ(Zone->SLvar().Values("RQR1"), "1.2500");
    EXPECT_EQ(Zone->SLvar().IndexOfName("RQR4"), -1);
    auto* copy = static_cast<TOrvrfgZone*>(Project.NewObject(rctZone));
    copy->SLvar().Clear();
    copy->SLvar().AddStrings(Zone->SLvar());
    copy->LoadVar();
    // 14.25 net plus the 3 TR margin gives 17.25, so the margin has to survive storage too.
    EXPECT_DOUBLE_EQ(copy->RequisRefrig().ChargeTotaleRefrigeration(), 17.25);
    EXPECT_DOUBLE_EQ(copy->RequisRefrig().ConductionParois(), 1.25);
}
