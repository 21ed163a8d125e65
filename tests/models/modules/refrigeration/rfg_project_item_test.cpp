/*
 * Tests the project item, the object that holds the type of project, the refrigerants before and
 * after, the costs and the operating periods. A test sets inputs on a fresh item, then reads what
 * the item derives from them: admissibility, error numbers, labels, yearly hours and stored lines.
 * In the paired fields, index 0 is the initial refrigerant and index 1 the final one.
 */
#include "rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using F = TOrvrfgTypeRefrigerant;
using R = TOrvrfgIDrefrigerant;
using P = TOrvProjectType;

class RfgProjectItem : public TRfgTest
{
protected:
    // Makes a new project at each call, so inputs set for one case cannot reach the next. The cast
    // holds because an rctProjet object is a TOrvrfgProjectItem.
    TOrvrfgProjectItem& Item(bool V3)
    {
        TOrvrfgProject& project = NewProject(V3);
        return *static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
    }
};

}  // namespace

TEST_F(RfgProjectItem, RefrigerantAdmissibility)
{
    // The same inputs can give opposite answers under the two rule sets. R-22 kept in an existing
    // building is refused when V3 is true, but accepted with limitations when it is false; going
    // from R-404A to R-22 is refused there too. New constructions leave the initial refrigerant
    // undefined, and their inputs still count as valid.
    const struct
    {
        bool V3;
        P Kind;
        F Family0;
        R Refrigerant0;
        F Family1;
        R Refrigerant1;
        bool NotAdmissible;
        bool Limitations;
    } cases[] = {
        {true, P::ptNewConstruction, F::rtrfIndefini, R::rrIndefini, F::rtrfAmmoniac, R::rr717, false, false},
        {true, P::ptNewConstruction, F::rtrfIndefini, R::rrIndefini, F::rtrfAmmoniac, R::rr22, true, false},
        {true, P::ptExistingBuilding, F::rtrfHalocarbone, R::rr22, F::rtrfHalocarbone, R::rr404A, false,
         false},
        {true, P::ptExistingBuilding, F::rtrfHalocarbone, R::rr22, F::rtrfHalocarbone, R::rr22, true, false},
        {false, P::ptExistingBuilding, F::rtrfHalocarbone, R::rr22, F::rtrfHalocarbone, R::rr22, false, true},
        {false, P::ptExistingBuilding, F::rtrfHalocarbone, R::rr404A, F::rtrfHalocarbone, R::rr22, true,
         false},
        {false, P::ptNewConstruction, F::rtrfIndefini, R::rrIndefini, F::rtrfHalocarbone, R::rr22, true,
         false},
    };
    for (const auto& c : cases) {
        TOrvrfgProjectItem& item = Item(c.V3);
        item.SetTypeOfProj(c.Kind);
        item.SetRefrigerant(0, c.Family0);
        item.SetIDrefrigerant(0, c.Refrigerant0);
        item.SetRefrigerant(1, c.Family1);
        item.SetIDrefrigerant(1, c.Refrigerant1);
        // Names the pair of refrigerants in a failure message, since the loop gives no row number.
        const QString label = RfgRefrigerantName(c.Refrigerant0) + u'>' + RfgRefrigerantName(c.Refrigerant1);
        EXPECT_TRUE(item.RefrigerantValidInputs()) << label.toStdString();
        EXPECT_EQ(item.RefrigerantIsNotAdmissible(), c.NotAdmissible) << label.toStdString();
        EXPECT_EQ(item.NewProjectIsOK(), !c.NotAdmissible) << label.toStdString();
        EXPECT_EQ(item.RefrigerantHaveLimitations(), c.Limitations) << label.toStdString();
    }
}

TEST_F(RfgProjectItem, ANewConstructionAnswersItsFinalRefrigerant)
{
    TOrvrfgProjectItem& item = Item(true);
    item.SetTypeOfProj(P::ptNewConstruction);
    item.SetIDrefrigerant(0, R::rr22);
    item.SetIDrefrigerant(1, R::rr717);
    // For a new construction the getter answers the final refrigerant in place of the initial one.
    // The stored R-22 is not overwritten: it shows again once the type changes to an existing
    // building.
    EXPECT_EQ(item.GetIDrefrigerant(0), R::rr717);
    item.SetTypeOfProj(P::ptExistingBuilding);
    EXPECT_EQ(item.GetIDrefrigerant(0), R::rr22);
}

TEST_F(RfgProjectItem, ChecksNameTheMissingInputs)
{
    TOrvrfgProjectItem& item = Item(true);
    EXPECT_FALSE(item.IsValid());
    QList<int> numbers;
    for (int i = 0; i < item.ErrorsList().Count(); ++i)
        numbers.append(item.ErrorsList().Numbers(i));
    EXPECT_EQ(numbers, (QList<int>{10000, 10003}));
    EXPECT_EQ(item.RequisOperation().NbErrors(), 1);  // no operating hours: 10001
    // The total adds the two errors of the item itself and the one of its operating periods: 2 + 1
    // = 3.
    EXPECT_EQ(item.NbErrorsOfObject(), 3);
}

TEST_F(RfgProjectItem, OperatingPeriods)
{
    TOrvrfgRequisOperation& periods = Item(true).RequisOperation();
    EXPECT_EQ(periods.GetPeriodName(0), "Période n° 1");
    // Index 4 starts with a full week, 7 x 24 = 168 hours, before anything is set.
    EXPECT_DOUBLE_EQ(periods.GetHrsSemPer(4), 168);
    periods.SetHrsSemPer(4, 10);
    EXPECT_EQ(periods.GetPeriodName(4), "");
    periods.SetPeriodName(1, "Production de nuit");
    periods.SetHrsSemPer(1, 40);
    // The label keeps the first eight characters of the name and adds the weekly hours.
    EXPECT_EQ(periods.GetPeriodLabel(1), "Producti (40h)");
    EXPECT_TRUE(periods.GetPeriodActive(1));
    EXPECT_FALSE(periods.GetPeriodActive(0));
    // Weekly hours become yearly ones through 365 / 7 weeks: 40 hours a week give about 2085.7 a
    // year.
    EXPECT_DOUBLE_EQ(periods.GetHrsAnPer(1), 40 * 365.0 / 7);
    // Index 4 was given 10 hours above, yet the count is 1: it is not one of the periods counted,
    // and period 0 is inactive.
    EXPECT_EQ(periods.NbPeriods(), 1);
    EXPECT_EQ(TOrvrfgRequisOperation::GetDefaultPeriodName(-1), "Annuel");
}

TEST_F(RfgProjectItem, StoredUnderItsKeys)
{
    TOrvrfgProject& project = NewProject();
    auto& item = *static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
    item.SetTypeOfProj(P::ptExistingBuilding);
    item.SetRefrigerant(0, F::rtrfHalocarbone);
    item.SetIDrefrigerant(0, R::rrAutre);
    item.SetRefrigerant(1, F::rtrfAmmoniac);
    item.SetIDrefrigerant(1, R::rr717);
    item.SetCostsEquipments(1000);
    item.SetCostsInstallation(200);
    item.SetCostsEngineering(30);
    item.SetCostsOthers(4);
    item.RequisOperation().SetPeriodName(0, "Jour");
    item.RequisOperation().SetHrsSemPer(0, 37.5);
    item.SaveVar();
    const TOrvvarList& lines = item.SLvar();
    EXPECT_EQ(lines.Values("TYPP"), "Modernisation");
    // In the REF keys the first digit is the index of the refrigerant, and the second tells the
    // family (0) from the refrigerant itself (1). REF01 is thus the initial refrigerant and REF11
    // the final one.
    EXPECT_EQ(lines.Values("REF00"), "Halocarbones");
    EXPECT_EQ(lines.Values("REF01"), "O");
    EXPECT_EQ(lines.Values("REF11"), "R-717");
    EXPECT_EQ(lines.Values("CST3"), "30");
    // Period 0 is stored with its name in RQO10 and its hours in RQO11, the hours with a point and
    // four decimals.
    EXPECT_EQ(lines.Values("RQO10"), "Jour");
    EXPECT_EQ(lines.Values("RQO11"), "37.5000");

    TOrvrfgProject& other = NewProject();
    auto& copy = *static_cast<TOrvrfgProjectItem*>(other.NewObject(rctProjet));
    copy.SLvar().Clear();
    copy.SLvar().AddStrings(lines);
    copy.LoadVar();
    EXPECT_EQ(copy.TypeOfProj(), P::ptExistingBuilding);
    EXPECT_EQ(copy.GetIDrefrigerant(0), R::rrAutre);
    EXPECT_EQ(copy.GetRefrigerant(1), F::rtrfAmmoniac);
    // 1000 + 200 + 30 + 4 = 1234: each cost fills its own digit, so the total shows which one was
    // lost.
    EXPECT_EQ(copy.TotalCosts(), 1234);
    EXPECT_EQ(copy.CostsEngineering(), 30);
    EXPECT_DOUBLE_EQ(copy.RequisOperation().GetHrsSemPer(0), 37.5);
    // No name was given to this period, so it reads back with its default name, numbered from 1.
    EXPECT_EQ(copy.RequisOperation().GetPeriodName(1), "Période n° 2");
    EXPECT_EQ(copy.Name(), project.Name());
}
