#include "rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgZone : public TRfgTest
{
protected:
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
    Zone->SetNbSemFonctProcede(40.7);
    Zone->SetPeriodeOperation(0, true);
    Zone->SetPeriodeOperation(1, true);
    EXPECT_DOUBLE_EQ(Zone->TauxAchalandage(), 100);
    EXPECT_DOUBLE_EQ(Zone->RatioFonctAnnuel(), 40.0 / 52);
    EXPECT_DOUBLE_EQ(Zone->HeuresSemaine(), 80);
    EXPECT_DOUBLE_EQ(Zone->RatioHrsPeriode(1), 30.0 / 80);
    EXPECT_DOUBLE_EQ(Zone->HrsFonctAn(), Zone->HrsOperAn());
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
    EXPECT_EQ(Zone->SLvar().Values("RQO2"), "1");
    EXPECT_EQ(Zone->SLvar().Values("RQO3"), "0");
    Item->RequisOperation().SetHrsSemPer(2, 10);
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
    EXPECT_DOUBLE_EQ(Project.Zones().SuperficiePlancher(), 20000);
    TOrvrfgProject& empty = NewProject();
    EXPECT_TRUE(empty.Zones().HaveEntrepotsOnly());
    EXPECT_TRUE(empty.Zones().HaveProcessOnly());
    EXPECT_DOUBLE_EQ(empty.Zones().MinTemperature(), 0);
}
