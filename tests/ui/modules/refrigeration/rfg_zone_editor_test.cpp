/*
 * Drives the zone editor's logic without any widget and checks what reaches the refrigeration
 * model. The tests prepare the model, open the logic on the zone with Begin and a case number,
 * then change or read controls by name and close with End. Results are read both from the editor's
 * controls and from the model, so a value that is displayed but not stored, or stored but hidden,
 * shows up. The cases cover held ranges, fields that depend on the zone type, period boxes, load
 * totals, evaporator links and measure inputs.
 */
#include "ui/modules/refrigeration/rfg_zone_editor.h"

#include "rfg_editor_test_support.h"
#include "ui/modules/refrigeration/rfg_project_editor.h"

#include <gtest/gtest.h>

namespace
{

using K = TOrvrfgTypeMesure;
using Zt = TOrvrfgTypeZone;

// Wraps the logic in short helpers that take control names as plain literals. GoogleTest builds a
// new fixture object for each test, so a Logic left open by one test cannot reach the next.
class RfgZoneEditor : public TRfgEditorTest
{
protected:
    // Stands in for a user's edit: the value goes through the logic, which may hold it in range or
    // ignore it, so tests read the result back instead of assuming the value was taken.
    void Change(const char* Control, const QVariant& Value)
    {
        Logic.Change(QString::fromLatin1(Control), Value);
    }
    double Number(const char* Control) const { return Logic.Value(QString::fromLatin1(Control)).toDouble(); }
    bool Used(const char* Control) const { return Logic.IsUsed(QString::fromLatin1(Control)); }
    // Per line of the evaporator list: 1 linked, 2 not available, else 0.
    QVector<int> States() const
    {
        QVector<int> states;
        // Linked is tested first, so a linked item gives 1 whatever its availability. With two
        // evaporators and the first one linked the result is {1, 2}; with none linked it is {0,
        // 0}.
        for (const TOrvRfgLinkItem& item : Logic.LinkItems(QStringLiteral("lstchkEvaporateur")).Items)
            states.append(item.Linked ? 1 : item.Available ? 0 : 2);
        return states;
    }

    TOrvRfgZoneLogic Logic;
};

}  // namespace

TEST_F(RfgZoneEditor, OpeningTheProjectAndZoneEditorsWritesNothing)
{
    Zone->SetSuperficieMurs(400);
    Item->RequisOperation().SetHrsSemPer(0, 40);
    Zone->SetPeriodeOperation(0, true);
    // Both snapshots are taken after the setup above, so any difference at the end can come only
    // from opening and closing the two editors.
    const QStringList zoneBefore = Stored(*Zone);
    const QStringList itemBefore = Stored(*Item);
    Logic.Begin(*Zone, 3);
    // The case number passed to Begin picks the group to open: 3 gives the links for a zone, while
    // 2 gives the errors for the project item below.
    EXPECT_EQ(Logic.OpenGroup(), RfgGroupLinks);
    EXPECT_DOUBLE_EQ(Number("edSuperficieMurs"), 400);
    Logic.End();
    TOrvRfgProjectLogic project;
    project.Begin(*Item, 2);
    EXPECT_EQ(project.OpenGroup(), RfgGroupErrors);
    project.End();
    EXPECT_EQ(Stored(*Zone), zoneBefore);
    EXPECT_EQ(Stored(*Item), itemBefore);
}

TEST_F(RfgZoneEditor, TheTypeDecidesWhichFieldsAreUsed)
{
    // A library with caption lists: the temperature's caption is the model's.
    PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/rfg_report_library.txt"));
    Zone->SetTypeOfZone(Zt::rtzProcede);
    Zone->SetNbSemFonctProcede(30);
    Zone->RequisRefrig().SetConductionParois(5);
    Logic.Begin(*Zone, 1);
    // Kept for the comparison near the end, where the warehouse must show a different temperature
    // caption.
    const QString processCaption = Logic.CaptionOf(QStringLiteral("edTemperature"));
    EXPECT_EQ(processCaption, Zone->FmtTemperature());
    EXPECT_FALSE(processCaption.isEmpty());
    EXPECT_DOUBLE_EQ(Number("edNbSemAnnuel"), 30);
    // The wall load of 5 stored above reads as 0 while the zone is a process. It is masked, not
    // erased: the last check gets the 5 back.
    EXPECT_DOUBLE_EQ(Number("edRequisConduction"), 0);

    const struct
    {
        Zt Type;
        bool Enclosure;
    } cases[] = {{Zt::rtzEntrepot, true}, {Zt::rtzProcede, false}};
    // The process comes last on purpose: the checks after the loop rely on the zone having gone to
    // a warehouse and back.
    for (const auto& c : cases) {
        Change("cboType", static_cast<int>(c.Type));
        EXPECT_EQ(Zone->TypeOfZone(), c.Type);
        for (const char* control : {"chkAbattoir", "edSuperficiePlancher", "edSuperficieMurs",
                                    "edTauxAchalandage", "edRequisConduction", "edRequisInfiltration"})
            EXPECT_EQ(Used(control), c.Enclosure) << control;
        // Weeks per year go the opposite way from the enclosure fields: they can be edited for a
        // process and are fixed for a warehouse.
        EXPECT_EQ(Used("edNbSemAnnuel"), !c.Enclosure);
        EXPECT_TRUE(Used("edRequisConditionnement"));
        EXPECT_EQ(Logic.CaptionOf(QStringLiteral("edTemperature")), Zone->FmtTemperature());
    }
    // The enclosure ran every week, the process kept its own count and its
    // wall load, unused while it is a process.
    EXPECT_DOUBLE_EQ(Number("edNbSemAnnuel"), 30);
    Change("cboType", static_cast<int>(Zt::rtzEntrepot));
    // A warehouse runs all year, so the weeks read 365 / 7, about 52.14, in place of the 30 kept
    // for the process.
    EXPECT_DOUBLE_EQ(Number("edNbSemAnnuel"), 365.0 / 7.0);
    EXPECT_NE(Logic.CaptionOf(QStringLiteral("edTemperature")), processCaption);
    EXPECT_DOUBLE_EQ(Number("edRequisConduction"), 5);
    Logic.End();
}

TEST_F(RfgZoneEditor, APropertyIsWrittenAloneAndWeeksOnlyForAProcess)
{
    Zone->SetTypeOfZone(Zt::rtzEntrepot);
    Logic.Begin(*Zone, 1);
    // Changed behind the editor: writing the name leaves it alone.
    Zone->SetSuperficiePlancher(750);
    Change("edNom", QStringLiteral("Chambre froide"));
    EXPECT_EQ(Zone->Name(), QStringLiteral("Chambre froide"));
    EXPECT_DOUBLE_EQ(Zone->SuperficiePlancher(), 750);
    // A temperature below the range is held at its lower bound instead of being refused: -60
    // becomes -45.
    Change("edTemperature", -60);
    EXPECT_DOUBLE_EQ(Zone->Temperature(), -45);
    // The zone is still a warehouse here, so the 20 is dropped and the model goes on answering 365
    // / 7.
    Change("edNbSemAnnuel", 20);
    EXPECT_DOUBLE_EQ(Zone->NbSemFonctProcede(), 365.0 / 7.0);
    Change("cboType", static_cast<int>(Zt::rtzProcede));
    // Now that the zone is a process the weeks are written, but held at 52; the 60 does not get
    // through as typed.
    Change("edNbSemAnnuel", 60);
    EXPECT_DOUBLE_EQ(Zone->NbSemFonctProcede(), 52);
    Logic.End();
}

TEST_F(RfgZoneEditor, PeriodBoxesFollowTheProjectsHours)
{
    // The hours belong to the project item, not to the zone. They are set before Begin, and the
    // zone's boxes take their captions and their use from them.
    TOrvrfgRequisOperation& schedule = Item->RequisOperation();
    schedule.SetPeriodName(0, QStringLiteral("Jour"));
    schedule.SetHrsSemPer(0, 40);
    schedule.SetPeriodName(2, QStringLiteral("Fin de semaine"));
    schedule.SetHrsSemPer(2, 20);
    Logic.Begin(*Zone, 1);
    EXPECT_EQ(Logic.CaptionOf(QStringLiteral("chkPeriode1")), QStringLiteral("Jour (40h)"));
    // Control names count periods from 1 and the model from 0, so chkPeriode3 is period 2. The
    // period name is cut to its first eight characters before the hours are added.
    EXPECT_EQ(Logic.CaptionOf(QStringLiteral("chkPeriode3")), QStringLiteral("Fin de s (20h)"));
    EXPECT_TRUE(Used("chkPeriode1"));
    // Boxes 2 and 4 stand for periods 1 and 3, to which this test gives no hours, so they are not
    // in use.
    EXPECT_FALSE(Used("chkPeriode2"));
    EXPECT_TRUE(Used("chkPeriode3"));
    EXPECT_FALSE(Used("chkPeriode4"));
    Change("chkPeriode1", true);
    Change("chkPeriode3", true);
    EXPECT_TRUE(Zone->PeriodeOperation(0));
    EXPECT_TRUE(Zone->PeriodeOperation(2));
    // The total adds the hours of the ticked periods: 40 + 20 = 60, then 20 once the first box is
    // unticked.
    EXPECT_DOUBLE_EQ(Number("edPeriode_NbHeure_total"), 60);
    Change("chkPeriode1", false);
    EXPECT_FALSE(Zone->PeriodeOperation(0));
    EXPECT_DOUBLE_EQ(Number("edPeriode_NbHeure_total"), 20);
    Logic.End();
}

TEST_F(RfgZoneEditor, RequirementsAreWrittenTogetherWithTheirTotal)
{
    Zone->SetTypeOfZone(Zt::rtzEntrepot);
    Logic.Begin(*Zone, 1);
    Change("edRequisConduction", 5);
    Change("edRequisInfiltration", 2);
    Change("edRequisConditionnement", 10);
    Change("edRequisChargeInterne", 1);
    Change("edRequisFacteurSecurite", 20000);
    // A reference into the zone, not a copy, so it also shows the changes made after this line.
    const TOrvrfgRequisRefrig& loads = Zone->RequisRefrig();
    EXPECT_DOUBLE_EQ(loads.FacteurSecurite, 9999.99);
    Change("edRequisFacteurSecurite", 2);
    // The safety figure is added like the other loads, not multiplied: 5 + 2 + 10 + 1 + 2 = 20.
    EXPECT_DOUBLE_EQ(Number("edTotalRequisRefri"), 20);
    EXPECT_DOUBLE_EQ(loads.ConductionParois(), 5);
    // A process counts neither wall conduction nor door infiltration.
    Change("cboType", static_cast<int>(Zt::rtzProcede));
    // Without the 5 of conduction and the 2 of infiltration the sum is 10 + 1 + 2 = 13.
    EXPECT_DOUBLE_EQ(Number("edTotalRequisRefri"), 13);
    Logic.End();
}

TEST_F(RfgZoneEditor, TheEvaporatorListLinksThroughTheModel)
{
    auto* second = Zone->Project()->NewObject(TOrvrfgComponentType::rctEvaporateur);
    second->SetName(QStringLiteral("E2"));
    Logic.Begin(*Zone, 3);
    const QString list = QStringLiteral("lstchkEvaporateur");
    const TOrvRfgLinkList items = Logic.LinkItems(list);
    ASSERT_EQ(items.Items.size(), 2);
    EXPECT_TRUE(items.Items[1].Caption.startsWith(QStringLiteral("E2")));
    // A zone has one evaporator: the other one cannot be ticked.
    EXPECT_EQ(States(), (QVector<int>{1, 2}));
    EXPECT_EQ(items.Hint, Zone->GetLinkCaption(0));
    TOrvrfgLinks* evaporators = Zone->LinkList(TOrvrfgComponentType::rctEvaporateur);
    // The first evaporator still holds the zone's one place, so ticking the second changes
    // nothing, neither the count nor the states.
    Logic.ChangeLink(list, 1, true);
    EXPECT_EQ(evaporators->Count(), 1);
    EXPECT_EQ(States(), (QVector<int>{1, 2}));

    // Unlinking frees the place, and both evaporators become available. The second can then be
    // linked, which makes the first unavailable in its turn.
    Logic.ChangeLink(list, 0, false);
    EXPECT_FALSE(Zone->HasLinkOfType(TOrvrfgComponentType::rctEvaporateur));
    EXPECT_EQ(States(), (QVector<int>{0, 0}));
    Logic.ChangeLink(list, 1, true);
    EXPECT_EQ(evaporators->First(), second);
    EXPECT_EQ(States(), (QVector<int>{2, 1}));
    // Out of range, or while data is displayed: nothing.
    Logic.ChangeLink(list, 5, true);
    NuvControlParameters().SetDisplayingData(true);
    // Outside display this call would unlink the second evaporator and give {0, 0}. The unchanged
    // {2, 1} shows that it was ignored, as was index 5 in a list of two.
    Logic.ChangeLink(list, 1, false);
    NuvControlParameters().SetDisplayingData(false);
    EXPECT_EQ(States(), (QVector<int>{2, 1}));
    Logic.End();
}

TEST_F(RfgZoneEditor, ThePumpMeasureWritesItsInputs)
{
    Logic.Begin(*Zone, 22001);
    // A case number can also lead straight to the group of one measure, here the pumps.
    EXPECT_EQ(Logic.OpenGroup(), RfgMeasureGroup(K::rmEfvPompSec));
    Change("chkMesure23Active", true);
    Change("meMesure23Description", QStringLiteral("Glycol"));
    // The number of pumps is cut to a whole number, not rounded: 2.6 gives 2. The hours are held
    // at 8760, which is 365 days of 24 hours.
    Change("edMesure23NbPompe", 2.6);
    Change("edMesure23Puissance", 5);
    Change("edMesure23NbHeureAnnee", 9000);
    const TOrvrfgMesure* pumps = Zone->GetMesure(K::rmEfvPompSec, 0);
    const TOrvrfgMesInputVar& inputs = pumps->InputVar();
    EXPECT_TRUE(pumps->IsChecked());
    EXPECT_EQ(inputs.Desc, QStringLiteral("Glycol"));
    EXPECT_EQ(inputs.NumberOf, 2);
    EXPECT_DOUBLE_EQ(inputs.Puissance, 5);
    EXPECT_EQ(inputs.NbHeures, 8760);
    // The model holds the efficiency as a fraction and the control shows it as a percentage.
    EXPECT_DOUBLE_EQ(Number("edMesure23RendementMot"), inputs.PolyEfficiency() * 100);
    // A measure from another group can be written while the pumps' group is the one that was
    // opened.
    Change("edMesure21ReducPuissance", 3.5);
    EXPECT_DOUBLE_EQ(Zone->GetMesure(K::rmReducGainInt, 0)->InputVar().Puissance, 3.5);
    Logic.End();
}
