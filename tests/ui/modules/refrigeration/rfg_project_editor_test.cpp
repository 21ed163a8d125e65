/*
 * Tests the editor of the project item: its nature, its two refrigerants and its weekly hours.
 * Begin opens the logic on the fixture's item, Change takes an edit by control name and writes it
 * to the item, and End finishes the use. Nature and refrigerants can only be edited in analysis
 * mode, where a family narrows the list of identifiers and a refrigerant that is missing or not
 * admissible blocks closing. The hours can be edited in either case, within the length of a week.
 */
#include "ui/modules/refrigeration/rfg_project_editor.h"

#include "rfg_editor_test_support.h"

#include <gtest/gtest.h>

namespace
{

using Family = TOrvrfgTypeRefrigerant;
using Id = TOrvrfgIDrefrigerant;

class RfgProjectEditor : public TRfgEditorTest
{
protected:
    // Gives the identifiers a list control offers at the moment, so a test can see how a change of
    // family narrows it.
    QList<int> Offered(const char* Control) const
    {
        QList<int> ids;
        for (const TOrvRfgChoiceItem& item : Logic.Items(QString::fromLatin1(Control)))
            ids.append(item.ID);
        return ids;
    }

    void Change(const char* Control, const QVariant& Value)
    {
        Logic.Change(QString::fromLatin1(Control), Value);
    }

    TOrvRfgProjectLogic Logic;
};

// Both ends are included: Range(0, 20) holds 21 identifiers.
QList<int> Range(int First, int Last)
{
    QList<int> ids;
    for (int id = First; id <= Last; ++id)
        ids.append(id);
    return ids;
}

}  // namespace

TEST(RfgFamilyRefrigerants, EachFamilyOffersItsOwnAndNeverOther)
{
    const auto ids = [](Family f) {
        QList<int> list;
        for (Id id : RfgFamilyRefrigerants(f))
            list.append(static_cast<int>(id));
        return list;
    };
    // 0, the undefined identifier, is in both lists because a choice may still be open. 21 is
    // R-717, and 22 is in neither list.
    EXPECT_EQ(ids(Family::rtrfAmmoniac), (QList<int>{0, 21}));
    EXPECT_EQ(ids(Family::rtrfHalocarbone), Range(0, 20));
}

TEST_F(RfgProjectEditor, OutsideTheAnalysisModeTheNatureAndRefrigerantsChangeNothing)
{
    const QStringList before = Stored(*Item);
    Logic.Begin(*Item, 1);
    EXPECT_EQ(Logic.OpenGroup(), RfgGroupProperties);
    // Outside the analysis mode the list is not narrowed by family, so all 23 identifiers appear,
    // 21 and 22 included.
    EXPECT_EQ(Offered("cboNoRefriInitial"), Range(0, 22));
    for (const char* control : {"rbNew", "rbMaintenance", "cboRefriInitial", "cboNoRefriInitial",
                                "cboRefriFinal", "cboNoRefriFinal"})
        EXPECT_TRUE(Logic.IsLocked(QString::fromLatin1(control))) << control;
    EXPECT_FALSE(Logic.IsLocked(QStringLiteral("edPeriode1_NbHeure")));

    // Change is called directly, past any disabled widget, so the logic itself has to drop edits
    // to locked controls. It does so silently: the controls are known, so no error box appears.
    Change("rbNew", true);
    Change("cboRefriFinal", static_cast<int>(Family::rtrfAmmoniac));
    Change("cboNoRefriInitial", static_cast<int>(Id::rr22));
    EXPECT_EQ(Stored(*Item), before);
    EXPECT_EQ(Offered("cboNoRefriFinal"), Range(0, 22));
    EXPECT_TRUE(Boxes->Shown.isEmpty());
    Logic.End();
}

TEST_F(RfgProjectEditor, AFamilyChangeOffersItsRefrigerantsAndCloseFollowsTheChoice)
{
    // Set before Begin, since the locks are checked as soon as the editor is open.
    Main.SetAnalysisMode(true);
    Logic.Begin(*Item, 1);
    EXPECT_FALSE(Logic.IsLocked(QStringLiteral("cboRefriFinal")));
    EXPECT_TRUE(Logic.CloseEnabled());

    Change("cboRefriFinal", static_cast<int>(Family::rtrfAmmoniac));
    EXPECT_EQ(Offered("cboNoRefriFinal"), (QList<int>{0, 21}));
    // The fixture's rr404A is not an ammonia refrigerant, so the change of family puts the
    // identifier back to 0, in the control and in the item alike.
    EXPECT_EQ(Logic.Value(QStringLiteral("cboNoRefriFinal")).toInt(), 0);
    EXPECT_EQ(Item->GetRefrigerant(1), Family::rtrfAmmoniac);
    EXPECT_EQ(Item->GetIDrefrigerant(1), Id::rrIndefini);
    // No refrigerant chosen yet: the project cannot be closed.
    EXPECT_FALSE(Logic.CloseEnabled());
    Change("cboNoRefriFinal", static_cast<int>(Id::rr717));
    EXPECT_EQ(Item->GetIDrefrigerant(1), Id::rr717);
    EXPECT_TRUE(Logic.CloseEnabled());

    Change("cboRefriFinal", static_cast<int>(Family::rtrfHalocarbone));
    EXPECT_EQ(Offered("cboNoRefriFinal"), Range(0, 20));
    // An HFC refrigerant replaced by one that is not: refused.
    Change("cboNoRefriFinal", static_cast<int>(Id::rr22));
    // The initial side still holds the fixture's rr404A, so this is the pair being judged. The
    // identifier is stored even though closing is refused.
    EXPECT_TRUE(Item->RefrigerantIsNotAdmissible());
    EXPECT_FALSE(Logic.CloseEnabled());
    Logic.End();

    // A new use of the editor starts from every refrigerant and "Fermer".
    Logic.Begin(*Item, 1);
    EXPECT_EQ(Offered("cboNoRefriFinal"), Range(0, 22));
    EXPECT_TRUE(Logic.CloseEnabled());
    Logic.End();
}

TEST_F(RfgProjectEditor, ANewConstructionWritesOnlyItsFinalRefrigerant)
{
    Main.SetAnalysisMode(true);
    Logic.Begin(*Item, 1);
    // Setting one radio button must clear the other, as the check on rbMaintenance shows.
    Change("rbNew", true);
    EXPECT_EQ(Item->TypeOfProj(), TOrvProjectType::ptNewConstruction);
    EXPECT_FALSE(Logic.Value(QStringLiteral("rbMaintenance")).toBool());
    // No initial refrigerant: its lists are not used.
    EXPECT_FALSE(Logic.IsUsed(QStringLiteral("cboRefriInitial")));
    EXPECT_FALSE(Logic.IsUsed(QStringLiteral("cboNoRefriInitial")));
    EXPECT_TRUE(Logic.IsUsed(QStringLiteral("cboRefriFinal")));
    // This edit goes to a control that is not in use, so it must be dropped. The proof comes after
    // End, when the initial side is read back.
    Change("cboRefriInitial", static_cast<int>(Family::rtrfAmmoniac));
    Change("cboNoRefriFinal", static_cast<int>(Id::rr134A));
    EXPECT_EQ(Item->GetIDrefrigerant(1), Id::rr134A);
    Logic.End();
    // The replaced refrigerant is still the one stored before.
    Item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
    EXPECT_EQ(Item->GetRefrigerant(0), Family::rtrfHalocarbone);
    EXPECT_EQ(Item->GetIDrefrigerant(0), Id::rr404A);
}

TEST_F(RfgProjectEditor, TheRestrictionMessageShowsForAnAdmissibleProjectWithLimits)
{
    // The last two rows differ only in the final refrigerant: staying with R-22 shows the message,
    // going to R-507 does not.
    const struct
    {
        Id Initial;
        Id Final;
        bool Shown;
    } cases[] = {
        {Id::rr404A, Id::rr404A, false},
        {Id::rr22, Id::rr22, true},
        {Id::rr22, Id::rr507, false},
    };
    for (const auto& c : cases) {
        // Written straight to the item before Begin, so the message's visibility is worked out on
        // opening and not by a change.
        Item->SetIDrefrigerant(0, c.Initial);
        Item->SetIDrefrigerant(1, c.Final);
        Logic.Begin(*Item, 1);
        EXPECT_EQ(Logic.IsVisible(QStringLiteral("lbMessage")), c.Shown) << static_cast<int>(c.Initial);
        // The name and description are never shown.
        EXPECT_FALSE(Logic.IsVisible(QStringLiteral("edNom")));
        Logic.End();
    }
}

// The maximum of each period is what the other three leave of 168 hours. With three periods at 40,
// the fourth may have 168 - 120 = 48, so an input of 60 is stored as 48 and the total is exactly
// 168.
TEST_F(RfgProjectEditor, TheWeekHoldsAtMost168Hours)
{
    Logic.Begin(*Item, 1);
    Change("edPeriode1_NbHeure", 40);
    Change("edPeriode2_NbHeure", 40);
    Change("edPeriode3_NbHeure", 40);
    EXPECT_DOUBLE_EQ(Logic.MaxOf(QStringLiteral("edPeriode4_NbHeure")), 48);
    Change("edPeriode4_NbHeure", 60);
    const TOrvrfgRequisOperation& schedule = Item->RequisOperation();
    // Control names count the periods from 1, the schedule from 0, so edPeriode4 is period 3 here.
    EXPECT_DOUBLE_EQ(schedule.GetHrsSemPer(3), 48);
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edPeriode_NbHeure_total")).toDouble(), 168);
    // Lowering one period leaves room for the others again.
    Change("edPeriode1_NbHeure", 10);
    // 168 - (10 + 40 + 40) = 78. Only the maximum moves: the fourth period keeps its 48 hours.
    EXPECT_DOUBLE_EQ(Logic.MaxOf(QStringLiteral("edPeriode4_NbHeure")), 78);
    Change("edPeriode2_Nom", QStringLiteral("Soir"));
    EXPECT_EQ(schedule.GetPeriodName(1), QStringLiteral("Soir"));
    // 10 + 40 + 40 + 48; renaming a period leaves its hours alone.
    EXPECT_DOUBLE_EQ(schedule.TotHrsSemPer(), 138);
    Logic.End();
}
