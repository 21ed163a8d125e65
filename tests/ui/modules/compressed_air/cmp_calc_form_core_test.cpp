/*
 * Drives CompAirCalcCore without showing a window: Affiche opens a measure of a project, and the
 * tests then read the groups, the audit grid, the control table and the error list it has set up.
 * Captions and colours come from the data module shared through CompAirDM(), which a
 * TCompAirDMScope replaces with one fed by FixtureLine. Edits go through the core's setters or the
 * grid model into the project's audit. Tests that count edits install their callback before
 * Affiche, so that a signal sent while opening is counted too.
 */
#include "ui/modules/compressed_air/cmp_calc_core.h"

#include "framework/base/string_list.h"
#include "models/modules/compressed_air/cmp_test_support.h"
#include "ui/modules/compressed_air/cmp_data_module.h"

namespace
{

// Caption lines of the fixture: line n reads "Ligne n" with a unit on the
// audit's lines; line 99 is missing.
QString FixtureLine(int n)
{
    switch (n) {
    case 4:
        return QStringLiteral("Débit moyen=cfm");
    case 5:
        return QStringLiteral("Heures=h");
    case 6:
        return QStringLiteral("Taux de charge=%");
    case 7:
        return QStringLiteral("Pression de refoulement=psi");
    case 8:
        return QStringLiteral("Capacité nominale=cfm");
    case 99:
        return {};
    }
    return QStringLiteral("Ligne %1").arg(n);
}

class CmpCalcCoreTest : public TCmpProjectTest
{
protected:
    QModelIndex Cell(int Row, int Column) { return Core.AuditModel().index(Row, Column); }
    QString Shown(int Row, int Column) { return Cell(Row, Column).data(Qt::DisplayRole).toString(); }

    // Declared before Core, so the replacement module is in place when Core is built and is still
    // there when Core is destroyed.
    TCompAirDMScope Module{std::make_unique<TCompAirDM>(FixtureLine)};
    CompAirCalcCore Core;
    int Changes = 0;
};

TEST_F(CmpCalcCoreTest, OpensTheMeasureGroupAloneWithTheAuditWhenTheMeasureUsesIt)
{
    Project->Mes1()->SetSelected(true);
    Core.Affiche(Project, TSectionMesure::Mes1, false);
    EXPECT_EQ(Core.FormCaption(), Project->Mes1()->LongName());
    EXPECT_EQ(Core.VersionText(), QStringLiteral("110"));
    // Sections count from 0, so only index 0, the measure just opened, may be visible.
    for (int s = 0; s < CmpSectionCount; ++s)
        EXPECT_EQ(Core.MeasureGroup(TSectionMesure(s)).Visible, s == 0) << s;
    EXPECT_EQ(Core.MeasureGroup(TSectionMesure::Mes1).Caption, Project->Mes1()->Abrev());
    EXPECT_EQ(Core.MeasureGroup(TSectionMesure::Mes1).SubTitle, Project->Mes1()->Name());
    // The design caption stays on the groups not shown.
    EXPECT_EQ(Core.MeasureGroup(TSectionMesure::Mes5).Caption, QStringLiteral("Purgeurs sans perte d'air"));
    EXPECT_TRUE(Core.AuditGroup().Visible);
    EXPECT_EQ(Core.AuditGroup().Caption, Project->AirAudit().Abrev());
    EXPECT_EQ(Core.AuditGroup().SubTitle, Project->AirAudit().Name());

    // A measure that does not use the audit: no audit group.
    CompAirCalcCore Other;
    // Measure 1 is still selected in the project here, so the audit group goes by the measure that
    // is opened and not by those selected.
    Other.Affiche(Project, TSectionMesure::Mes5, false);
    EXPECT_FALSE(Other.AuditGroup().Visible);
    EXPECT_TRUE(Other.MeasureGroup(TSectionMesure::Mes5).Visible);
}

TEST_F(CmpCalcCoreTest, CaptionsComeFromTheCaptionList)
{
    EXPECT_EQ(Shown(0, 0), QStringLiteral("Débit moyen"));
    EXPECT_EQ(Shown(0, 1), QStringLiteral("cfm"));
    EXPECT_EQ(Shown(2, 0), QStringLiteral("Taux de charge"));
    EXPECT_EQ(Core.PressureCaption(), QStringLiteral("Pression de refoulement"));
    // Label units are set without brackets.
    EXPECT_EQ(Core.PressureUnit(), QStringLiteral("psi"));
    EXPECT_EQ(Core.AuditModel().headerData(TCmpAirAuditModel::PeriodColumn, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("1"));
    EXPECT_EQ(Core.AuditModel().headerData(TCmpAirAuditModel::TotalColumn, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Moy. / Total"));

    struct Case
    {
        int Line;
        bool Bracketed;
        QString Column;
    };
    const Case Cases[] = {
        {4, true, QStringLiteral("Débit moyen\n[cfm]")},
        {4, false, QStringLiteral("Débit moyen")},
        {3, true, QStringLiteral("Ligne 3")},
        {99, true, QStringLiteral("design")},
    };
    for (const Case& c : Cases) {
        QString Caption = QStringLiteral("design");
        SetColumnCaption(c.Line, Caption, c.Bracketed);
        EXPECT_EQ(Caption, c.Column) << c.Line;
    }
    QString Label = QStringLiteral("design"), Unit = QStringLiteral("[psi]");
    // The extra word goes in front of the caption with one space between them, and the unit comes
    // back in brackets.
    SetCaptionAndUnit(7, Label, QStringLiteral("Nouvelle"), true, Unit);
    EXPECT_EQ(Label, QStringLiteral("Nouvelle Pression de refoulement"));
    EXPECT_EQ(Unit, QStringLiteral("[psi]"));
    // Unit still holds [psi] from the call before, so this shows that a line without a unit
    // empties it instead of leaving the old one beside the new caption.
    SetCaptionAndUnit(3, Label, QString(), true, Unit);
    EXPECT_EQ(Label, QStringLiteral("Ligne 3"));
    EXPECT_EQ(Unit, QString());
    // A missing line is told once.
    EXPECT_FALSE(CompAirDM().NoteMissingLine(99));
}

TEST_F(CmpCalcCoreTest, LockedFormIsReadOnlyInTheLockedColour)
{
    Project->Mes1()->SetSelected(true);
    Core.Affiche(Project, TSectionMesure::Mes1, true);
    // The colour belongs to the shared module and not to this core, so opening any form sets it
    // for all that read it.
    EXPECT_EQ(CompAirDM().ContentColor(), QStringLiteral("#BFCDDB"));
    EXPECT_EQ(Cell(0, 2).data(TCmpGridModel::BackgroundColorRole), QStringLiteral("#BFCDDB"));
    EXPECT_FALSE(Cell(0, 2).flags() & Qt::ItemIsEditable);
    // The model must refuse the write itself, since setData can be called without asking flags()
    // first.
    EXPECT_FALSE(Core.AuditModel().setData(Cell(0, 2), QStringLiteral("50"), Qt::EditRole));
    const TCmpControl& Panel = Core.AuditControls().at(2);
    // Stops the test here if the panel is built otherwise, because the next lines index both
    // children.
    ASSERT_EQ(Panel.Children.size(), 2u);
    EXPECT_TRUE(Panel.Children[0].ReadOnly);
    EXPECT_TRUE(Panel.Children[1].ReadOnly);

    // Opening this second form unlocked turns the shared colour back, so the checks of the locked
    // colour have to come before it.
    CompAirCalcCore Open;
    Open.Affiche(Project, TSectionMesure::Mes1, false);
    EXPECT_EQ(CompAirDM().ContentColor(), QStringLiteral("#FFFFCC"));
    EXPECT_TRUE(Open.AuditModel().index(0, 2).flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Open.AuditControls().at(2).Children[0].ReadOnly);
}

TEST_F(CmpCalcCoreTest, PressureIsHeldWithinItsBoundsInTheEditAndTheModel)
{
    Project->Mes1()->SetSelected(true);
    Core.SetOnDataChange([this] { ++Changes; });
    Core.Affiche(Project, TSectionMesure::Mes1, false);
    EXPECT_EQ(Changes, 0);
    // The bounds are 75 and 125: 60 is raised to 75, 130 is lowered to 125 and 110.5 is kept. Zero
    // gets no exception here and becomes 75 as well.
    const std::pair<double, double> Cases[] = {{60, 75}, {130, 125}, {0, 75}, {110.5, 110.5}};
    for (const auto& [Typed, Kept] : Cases) {
        // The setter returns the value it kept, so an edit can show 75 after 60 was typed. The
        // project and the getter must agree with it.
        EXPECT_DOUBLE_EQ(Core.SetAuditDischargePressure(Typed), Kept) << Typed;
        EXPECT_DOUBLE_EQ(Project->AirAudit().DischargePressure(), Kept) << Typed;
        EXPECT_DOUBLE_EQ(Core.AuditDischargePressure(), Kept) << Typed;
    }
    // One signal for each of the four entries, corrected or not. It is read before the nominal
    // flow is set, so that it covers the pressure alone.
    EXPECT_EQ(Changes, 4);
    EXPECT_DOUBLE_EQ(Core.SetAuditNominalFlow(250), 250);
    EXPECT_DOUBLE_EQ(Project->AirAudit().NominalFlow(), 250);

    // While the audit is being filled, an edit writes nothing.
    TEnEditionScope Filling(Core.AirAuditEnEdition());
    // The answer is the stored 110.5, left by the last case above, and not the 80 that was typed.
    EXPECT_DOUBLE_EQ(Core.SetAuditDischargePressure(80), 110.5);
    EXPECT_DOUBLE_EQ(Project->AirAudit().DischargePressure(), 110.5);
}

TEST_F(CmpCalcCoreTest, AuditCellsWriteThePeriodsAndShowTheTotals)
{
    Project->Mes1()->SetSelected(true);
    // Gives the audit five periods of 1000 hours at 100 cfm, the figures behind the totals
    // expected below.
    FillAudit();
    Core.SetOnDataChange([this] { ++Changes; });
    Core.Affiche(Project, TSectionMesure::Mes1, false);
    TCmpAirAuditModel& Model = Core.AuditModel();
    // Periods count from 0 in the project, so this column writes the flow item with index 5, which
    // is read back below.
    const int Sixth = TCmpAirAuditModel::PeriodColumn + 5;
    ASSERT_TRUE(Model.setData(Cell(0, Sixth), QStringLiteral("160"), Qt::EditRole));
    // Hours are whole.
    ASSERT_TRUE(Model.setData(Cell(1, Sixth), QStringLiteral("3000,6"), Qt::EditRole));
    // Points at the project's own period, so the later check through it also sees whether a
    // refused edit has reached the project.
    const TOrvCmpAirFlowItem* Period = Project->AirAudit().FlowItems().GetItem(5);
    EXPECT_DOUBLE_EQ(Period->AverageFlow(), 160);
    // The comma is read as the decimal sign, and 3000.6 is rounded to 3001, not cut to 3000. With
    // the five filled periods that makes 5000 + 3001 = 8001 hours.
    EXPECT_EQ(Period->RunningHours(), 3001);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Shown(1, Sixth), QStringLiteral("3\u00A0001"));
    EXPECT_EQ(Shown(1, TCmpAirAuditModel::TotalColumn), QStringLiteral("8\u00A0001"));
    // (5 x 1000 x 100 + 3001 x 160) / 8001 = 122.506 cfm, 61.25 % of 200 cfm.
    EXPECT_EQ(Shown(0, TCmpAirAuditModel::TotalColumn), QStringLiteral("122,5"));
    // The load is the flow over the nominal flow: 160 / 200 = 80 %. The total column uses the
    // average weighted by hours, not the mean of the periods' percentages.
    EXPECT_EQ(Shown(2, Sixth), QStringLiteral("80,0"));
    EXPECT_EQ(Shown(2, TCmpAirAuditModel::TotalColumn), QStringLiteral("61,3"));

    // The computed row and the name column take no focus; a text that is not
    // a number changes nothing.
    EXPECT_EQ(Cell(2, Sixth).flags(), Qt::NoItemFlags);
    EXPECT_EQ(Cell(0, 0).flags(), Qt::NoItemFlags);
    EXPECT_FALSE(Model.setData(Cell(2, Sixth), QStringLiteral("5"), Qt::EditRole));
    EXPECT_FALSE(Model.setData(Cell(0, Sixth), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_FALSE(Model.setData(Cell(0, TCmpAirAuditModel::TotalColumn), QStringLiteral("5"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(Period->AverageFlow(), 160);
    // Still the two accepted edits: none of the three refused ones may signal.
    EXPECT_EQ(Changes, 2);
}

TEST_F(CmpCalcCoreTest, ErrorListHoldsTheAuditsAndTheMeasuresMessages)
{
    Project->Mes1()->SetSelected(true);
    Core.Affiche(Project, TSectionMesure::Mes1, false);
    // An empty audit fails its checks; so does the measure without equipment.
    const QStringList Audit = Project->AirAudit().ErrorsList().Texts();
    const QStringList Measure = Project->Mes1()->ErrorsList().Texts();
    // Needed before Audit.first() is read below, which has no meaning on an empty list.
    ASSERT_FALSE(Audit.isEmpty());
    const TCmpErrorList& Errors = Core.Errors();
    // The two headings are in Lines but not in Count. The audit's heading comes first, so its
    // first message is at index 1, indented by three spaces.
    EXPECT_EQ(Errors.Count, Audit.size() + Measure.size());
    EXPECT_EQ(Errors.Caption, QStringLiteral("Erreurs ( %1 )").arg(Errors.Count));
    EXPECT_EQ(Errors.Lines.first(), Project->AirAudit().Abrev());
    EXPECT_EQ(Errors.Lines.at(1), QStringLiteral("   ") + Audit.first());
    EXPECT_TRUE(Errors.BannerVisible);

    // The audit's messages show in every measure's form while it is needed.
    CompAirCalcCore Other;
    Other.Affiche(Project, TSectionMesure::Mes5, false);
    // Measure 5 is not selected, so it adds no messages of its own. Measure 1 is, and that keeps
    // the audit's messages in the list even though this form has no audit group.
    EXPECT_EQ(Other.Errors().Count, Audit.size());

    // No measure needs the audit and measure 5 is not selected: nothing listed.
    Project->Mes1()->SetSelected(false);
    CompAirCalcCore Quiet;
    Quiet.Affiche(Project, TSectionMesure::Mes5, false);
    EXPECT_EQ(Quiet.Errors().Caption, QStringLiteral("Erreurs ( 0 )"));
    EXPECT_TRUE(Quiet.Errors().Lines.isEmpty());
    EXPECT_TRUE(Quiet.Errors().Collapsed);
    EXPECT_FALSE(Quiet.Errors().BannerVisible);
}

TEST_F(CmpCalcCoreTest, OpeningWithoutAnEditChangesNothing)
{
    Project->Mes1()->SetSelected(true);
    FillAudit();
    // Run comes before the snapshot, so that whatever it writes to the project is not taken for a
    // change made by opening.
    Run();
    const QStringList Before = Project->GetValues().Lines();
    Core.SetOnDataChange([this] { ++Changes; });
    // Even sections open unlocked and odd ones locked, all on the same core, so switching between
    // the two modes is covered as well.
    for (int s = 0; s < CmpSectionCount; ++s)
        Core.Affiche(Project, TSectionMesure(s), s % 2 == 1);
    EXPECT_EQ(Project->GetValues().Lines(), Before);
    EXPECT_EQ(Changes, 0);
}

TEST_F(CmpCalcCoreTest, UnknownSectionsAndGuardsAreRefused)
{
    try {
        // The valid sections are 0 to 5, so 6 is the first value past the end.
        Core.Affiche(Project, TSectionMesure(6), false);
        FAIL();
    } catch (const EOrvException& Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("Mesure non existante!"));
    }
    TEnEdition Guard;
    EXPECT_FALSE(Guard.IsUpdating());
    {
        // Two scopes on one guard, as when one filling step calls another. The guard has to read
        // as updating while both are open and be free again once both have ended.
        TEnEditionScope Scope(Guard);
        TEnEditionScope Nested(Guard);
        EXPECT_TRUE(Guard.IsUpdating());
    }
    EXPECT_FALSE(Guard.IsUpdating());
    try {
        // Nothing is open any more, so an end without its begin must raise an assertion and not
        // pass unnoticed.
        Guard.EndUpdate();
        FAIL();
    } catch (const EAssertionFailed& Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("Assertion failure"));
    }
}

// Locking goes down through a panel to its children and through a grid to the models of its views,
// and unlocking takes the same way back. Control kinds it does not know are refused with a
// message.
TEST(CmpCalcLocking, WalksTheControlTable)
{
    TCompAirDMScope Module{std::make_unique<TCompAirDM>(FixtureLine)};
    CompAirCalcCore Core;
    TCmpAirAuditModel Grid(Core);
    TCmpControl Panel =
        CmpControl(QStringLiteral("pnl"), TCmpControlKind::ckPanel, QStringLiteral("QWidget"));
    TCmpControl Edit = CmpControl(QStringLiteral("ed"), TCmpControlKind::ckEdit, QStringLiteral("QLineEdit"));
    // A format can be shared by several controls, so locking also records its name in the core's
    // ReadOnlyFormats, and unlocking takes it out again. It must be set before the edit is copied
    // into the panel.
    Edit.SharedFormat = QStringLiteral("erSpinItemFloatD0");
    Panel.Children.push_back(Edit);
    TCmpControl Table =
        CmpControl(QStringLiteral("grd"), TCmpControlKind::ckGrid, QStringLiteral("QTableView"));
    Table.Views.push_back(
        {QStringLiteral("tv"), TCmpGridViewKind::gvkBanded, QStringLiteral("QTableView"), &Grid});
    // The table holds copies, so the checks look at Controls and not at Panel or Edit. The grid's
    // view holds a pointer, so the lock reaches the Grid object itself.
    TCmpControlTable Controls = {
        CmpControl(QStringLiteral("lb"), TCmpControlKind::ckLabel, QStringLiteral("QLabel")), Panel, Table};

    Core.UpdateLockControl(Controls[1], true);
    Core.UpdateLockControl(Controls[2], true);
    EXPECT_TRUE(Controls[1].Children[0].ReadOnly);
    EXPECT_EQ(Core.ReadOnlyFormats(), std::set<QString>{QStringLiteral("erSpinItemFloatD0")});
    EXPECT_FALSE(Grid.Editing());
    Core.UpdateLockControl(Controls[1], false);
    Core.UpdateLockControl(Controls[2], false);
    EXPECT_FALSE(Controls[1].Children[0].ReadOnly);
    EXPECT_TRUE(Core.ReadOnlyFormats().empty());
    EXPECT_TRUE(Grid.Editing());

    TCmpControl Odd =
        CmpControl(QStringLiteral("cal"), TCmpControlKind::ckOther, QStringLiteral("QCalendarWidget"));
    TCmpControl OddGrid =
        CmpControl(QStringLiteral("grd"), TCmpControlKind::ckGrid, QStringLiteral("QTableView"));
    OddGrid.Views.push_back(
        {QStringLiteral("cv"), TCmpGridViewKind::gvkOther, QStringLiteral("QListView"), nullptr});
    // The first message names the control, the second names the view «cv» and not the grid «grd»
    // that holds it. The texts are compared word for word.
    const std::pair<TCmpControl*, QString> Cases[] = {
        {&Odd,
         QStringLiteral("La composante nommé «cal» de type «QCalendarWidget» n'est pas encore implémenté "
                        "dans la procedure TfrmCompAirCalc.UpdateLockControl")},
        {&OddGrid,
         QStringLiteral("Le TcxGrid nommé «cv» de type «QListView» n'est pas encore implémenté dans "
                        "la procedure TfrmCompAirCalc.UpdateLockControl")},
    };
    for (const auto& [Control, Message] : Cases) {
        try {
            Core.UpdateLockControl(*Control, true);
            // Records the failure without leaving the test, so the other case still runs.
            ADD_FAILURE() << Message.toStdString();
        } catch (const EAssertionFailed& Error) {
            EXPECT_EQ(Error.Message(), Message);
        }
    }
}

}  // namespace
