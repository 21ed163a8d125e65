/*
 * Exercises LightingPageCore, the lighting page without its widgets, against real lighting
 * projects. A test binds a project, acts on the page through zone selection, named fields, choice
 * lists or lock kinds, then checks both what the page answers and what the model holds. An edit
 * reaches the model at once, but the refresh it asks for waits for IdleStep, so tests run that
 * step before reading refreshed output. Where one test goes through several projects, the page
 * lets go of the current one before Main is cleared.
 */
#include "ui/modules/lighting/lighting_page_core.h"

#include "document/core/control_parameters.h"
#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

using TTab = TLightingZoneTab;

// Holds one page for the whole test and counts its data change notices. Tests compare the counter
// with a value noted just before the action, so notices sent while binding do not matter.
class LightingPage : public TLightingModelTest
{
protected:
    LightingPage()
    {
        Page.OnDataChange = [this] { ++DataChanges; };
    }

    // Names the zones Z1, Z2 and so on before binding, then displays the page and runs the first
    // idle step. The test thus starts with the first refresh done and, when there are zones, with
    // the one at index 0 selected.
    TOrvEclProject& BoundProject(int Zones)
    {
        TOrvEclProject& project = NewLightingProject();
        for (int i = 0; i < Zones; ++i)
            LightingInteriorZone(project)->SetName(QStringLiteral("Z%1").arg(i + 1));
        Page.SetPMEProjet(&project);
        Page.Display();
        Page.IdleStep();
        return project;
    }

    LightingPageCore Page;
    int DataChanges = 0;
};

const auto Yes = [](const QString&) { return true; };

}  // namespace

TEST_F(LightingPage, WithoutZonesNothingIsSelectedAndOneMessageShows)
{
    TOrvEclProject& project = BoundProject(0);
    EXPECT_TRUE(Page.ZoneItems().isEmpty());
    EXPECT_FALSE(Page.ZoneTabsUsed());
    EXPECT_FALSE(Page.ZoneDeleteUsed());
    EXPECT_EQ(Page.TotalArea(), 0);
    EXPECT_EQ(Page.TotalSavings(), 0);
    EXPECT_EQ(Page.KwhModel().rowCount(), 0);
    EXPECT_EQ(Page.LumModel().rowCount(), 0);
    EXPECT_EQ(Page.Aid(), 0);
    // The two messages exclude each other: exactly one is shown, and the next check ties the
    // choice to the validity of the project.
    EXPECT_NE(Page.MinimumAidMessageShown(), Page.InvalidZonesMessageShown());
    EXPECT_EQ(Page.MinimumAidMessageShown(), project.GetIsValid());
    EXPECT_FALSE(Page.GetIsValid());
}

// The new zone goes to the end of the list and becomes the current one. Indexes start at 0 but
// captions at 1, so the zone at index 1 reads "2. " and its name.
TEST_F(LightingPage, AddedZoneIsSelectedInteriorOnIdentification)
{
    TOrvEclProject& project = BoundProject(1);
    // Leaves the identification tab first, so that finding it active afterwards proves that
    // AddZone switched back to it.
    Page.SetActiveZoneTab(TTab::Measures);
    const int changes = DataChanges;
    TOrvEclZone* zone = Page.AddZone();
    ASSERT_NE(zone, nullptr);
    EXPECT_GT(DataChanges, changes);
    EXPECT_EQ(project.Zones().Count(), 2);
    EXPECT_EQ(Page.CurrentZone(), zone);
    EXPECT_EQ(Page.SelectedIndex(), 1);
    EXPECT_EQ(Page.ZoneItems().value(1), QStringLiteral("2. %1").arg(zone->Name()));
    EXPECT_TRUE(zone->Name().startsWith(QStringLiteral("Zone no ")));
    EXPECT_EQ(zone->TypeOf(), TOrveclZoneType::ecztInterior);
    EXPECT_EQ(Page.ActiveZoneTab(), TTab::Identification);
    // AddZone updates the list and the selection itself, yet the full refresh is still left for
    // the next idle step.
    EXPECT_TRUE(Page.RefreshPending());
}

// After a deletion the selection stays at the same index, which is now the following zone, or
// steps back when the last zone went. Of Z1, Z2, Z3, deleting index 1 selects Z3 and deleting
// index 2 selects Z2; deleting a lone zone leaves index -1.
TEST_F(LightingPage, DeletingSelectsTheFollowingZoneOrThePreviousOne)
{
    struct TCase
    {
        int Zones;
        int Deleted;
        QString Selected;  // empty: nothing selected
    };
    for (const TCase& c : {TCase{3, 1, "Z3"}, TCase{3, 2, "Z2"}, TCase{1, 0, ""}}) {
        // A page of its own for each case, since each case also has its own project.
        LightingPageCore page;
        TOrvEclProject& project = NewLightingProject();
        for (int i = 0; i < c.Zones; ++i)
            LightingInteriorZone(project)->SetName(QStringLiteral("Z%1").arg(i + 1));
        page.SetPMEProjet(&project);
        page.Display();
        page.SelectZone(c.Deleted);
        QString asked;
        // The callback stands for the confirmation box: it keeps the question asked and answers
        // yes, which lets the deletion go on.
        ASSERT_TRUE(page.DeleteZone([&](const QString& text) {
            asked = text;
            return true;
        }));
        // Both %1 marks take the same number, the index plus one: deleting index 1 asks about
        // "Zone no 2 : Z2".
        EXPECT_EQ(asked, QStringLiteral("Supprimer la Zone no %1 : Z%1").arg(c.Deleted + 1)) << c.Deleted;
        EXPECT_EQ(project.Zones().Count(), c.Zones - 1);
        EXPECT_EQ(page.CurrentZone() ? page.CurrentZone()->Name() : QString(), c.Selected);
        EXPECT_EQ(page.ZoneItems().size(), c.Zones - 1);
        if (c.Selected.isEmpty()) {
            EXPECT_EQ(page.SelectedIndex(), -1);
        }
        // Closed first, so the page no longer displays the project when Main is cleared for the
        // next case.
        page.Fermer();
        Main.Clear();
    }
}

TEST_F(LightingPage, DeletingAnsweredNoChangesNothing)
{
    TOrvEclProject& project = BoundProject(2);
    // The complete value text is compared, so a change in any stored field would show, not just a
    // missing zone.
    const TStringList before = project.GetValues();
    EXPECT_FALSE(Page.DeleteZone([](const QString&) { return false; }));
    EXPECT_EQ(project.Zones().Count(), 2);
    EXPECT_EQ(project.GetValues().Lines(), before.Lines());
    EXPECT_EQ(Page.SelectedIndex(), 0);
}

// The fields shown depend on the kind of zone: exterior zones lose the schedule and the new-zone
// mark, and exit signs lose the area and the heights as well. FinCoef stays hidden in all three
// cases.
TEST_F(LightingPage, ZoneKindHidesItsFields)
{
    TOrvEclProject& project = BoundProject(0);
    struct TCase
    {
        TOrveclZoneType Kind;
        int Scenario;
        bool AreaHidden, ScheduleHidden, IsNewHidden, HeightHidden;
    };
    for (const TCase& c : {TCase{TOrveclZoneType::ecztInterior, 100, false, false, false, false},
                           TCase{TOrveclZoneType::ecztExterior, 300, false, true, true, false},
                           TCase{TOrveclZoneType::ecztExitSigns, 400, true, true, true, true}}) {
        TOrvEclZone* zone = LightingZone(project, c.Scenario, c.Kind);
        // Shows the zone directly, without going through the list, which was filled while the
        // project was still empty.
        Page.ShowZone(zone);
        EXPECT_EQ(Page.FieldHidden("ZoneArea"), c.AreaHidden) << int(c.Kind);
        EXPECT_EQ(Page.FieldHidden("NbQtr1"), c.ScheduleHidden) << int(c.Kind);
        EXPECT_EQ(Page.FieldHidden("ZoneIsNew"), c.IsNewHidden) << int(c.Kind);
        EXPECT_EQ(Page.FieldHidden("BefInstallHeight"), c.HeightHidden) << int(c.Kind);
        EXPECT_EQ(Page.FieldHidden("FinInstallHeight"), c.HeightHidden) << int(c.Kind);
        EXPECT_TRUE(Page.FieldHidden("FinCoef"));
    }
}

// Showing a zone can write to the model: an undefined zone becomes interior as soon as it is
// shown, unless all lock kinds are set.
TEST_F(LightingPage, UndefinedZoneIsShownInteriorUnlessTheFileIsValidated)
{
    TOrvEclProject& project = BoundProject(0);
    TOrvEclZone* zone = project.NewZone();
    // The locked case has to come first. Once shown unlocked, the zone is interior for good and
    // there would be no undefined type left to protect.
    Page.SetLockTypes(TOrvLockTypes::TTypes::All());
    Page.ShowZone(zone);
    EXPECT_EQ(zone->TypeOf(), TOrveclZoneType::ecztUndefined);
    Page.SetLockTypes({});
    Page.ShowZone(zone);
    EXPECT_EQ(zone->TypeOf(), TOrveclZoneType::ecztInterior);
    EXPECT_EQ(Page.FieldValue("ZoneType").toInt(), int(TOrveclZoneType::ecztInterior));
}

// The notice goes out during the edit, while the refresh is put off and done once. IdleStep tells
// whether it had work: true the first time, false when nothing is pending.
TEST_F(LightingPage, OneEditGivesOneDataChangeAndOneRefreshAtTheNextIdle)
{
    TOrvEclProject& project = BoundProject(2);
    const int refreshes = Page.RefreshCount();
    const int changes = DataChanges;
    Page.SetFieldValue("FinNbLamp", 10.7);
    EXPECT_EQ(DataChanges, changes + 1);
    EXPECT_EQ(Page.RefreshCount(), refreshes);
    EXPECT_TRUE(Page.IdleStep());
    EXPECT_FALSE(Page.IdleStep());
    EXPECT_EQ(Page.RefreshCount(), refreshes + 1);
    // The lamp count is a whole number and the fraction is cut off, not rounded: 10.7 is stored as
    // 10, not 11.
    EXPECT_EQ(project.Zones().GetItem(0)->LumiAfter().NumberOfLamps(), 10);
}

// A displayed page listens to the application's events, even an empty set without a sender, and
// stops listening once Fermer has closed it.
TEST_F(LightingPage, ApplicationEventsRequestARefreshWhileDisplayed)
{
    BoundProject(1);
    Page.IdleStep();
    NuvControlParameters().HandleEvents(nullptr, {});
    EXPECT_TRUE(Page.RefreshPending());
    // Uses up the pending refresh, so that the last check can tell an ignored event from a
    // leftover request.
    Page.IdleStep();
    Page.Fermer();
    NuvControlParameters().HandleEvents(nullptr, {});
    EXPECT_FALSE(Page.RefreshPending());
}

// Names are compared without regard to case, so "z2" clashes with the second zone "Z2". The
// duplicate is reported but still accepted, and the list caption follows at once, with no idle
// step.
TEST_F(LightingPage, RenamingRenumbersTheListAndFindsDuplicates)
{
    BoundProject(2);
    Page.SetFieldValue("ZoneName", QStringLiteral("z2"));
    EXPECT_EQ(Page.ZoneItems().value(0), QStringLiteral("1. z2"));
    EXPECT_EQ(Page.DuplicateNameMessage(), QStringLiteral("Une autre zone avec le même nom existe déjà !"));
    Page.SetFieldValue("ZoneName", QStringLiteral("Bureaux"));
    EXPECT_TRUE(Page.DuplicateNameMessage().isEmpty());
}

// Displaying must not write back: selecting zones, refreshing and switching units there and back
// leave the value text identical, locked or not. Rounding to the displayed decimals, or correcting
// the index of -1 below, would show up as a difference.
TEST_F(LightingPage, ShowingAndRefreshingEveryZoneLeavesTheValuesAlone)
{
    for (bool locked : {false, true}) {
        LightingPageCore page;
        TOrvEclProject& project = NewLightingProject();
        LightingInteriorZone(project);
        LightingZone(project, 400, TOrveclZoneType::ecztExitSigns)->LumiAfter().SetUtilisationFactorIndex(-1);
        project.Zones().Execute();
        if (locked)
            page.SetLockTypes(TOrvLockTypes::TTypes::All());
        page.SetPMEProjet(&project);
        page.Display();
        page.IdleStep();
        // Taken after the first display and idle step, so the comparison covers what later showing
        // does to the values.
        const TStringList before = project.GetValues();
        for (int i = 0; i < 2; ++i) {
            page.SelectZone(i);
            page.RefreshPage();
            page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmMetric);
            page.IdleStep();
            page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmImperial);
            page.IdleStep();
        }
        EXPECT_EQ(project.GetValues().Lines(), before.Lines()) << locked;
        page.Fermer();
        Main.Clear();
    }
}

// Technical and financial locks together still leave adding and deleting available; the page
// freezes when the full set is given. It then refuses changes quietly: AddZone returns null and a
// field edit leaves the name as it was.
TEST_F(LightingPage, FrozenOnlyWithAllThreeLockKinds)
{
    BoundProject(1);
    Page.SetLockTypes({TOrvLockTypes::TType::ltTechnical, TOrvLockTypes::TType::ltFinancial});
    EXPECT_FALSE(Page.Frozen());
    EXPECT_TRUE(Page.ZoneDeleteUsed());
    EXPECT_TRUE(Page.ZoneAddUsed());
    Page.SetLockTypes(TOrvLockTypes::TTypes::All());
    EXPECT_TRUE(Page.Frozen());
    EXPECT_FALSE(Page.ZoneDeleteUsed());
    EXPECT_EQ(Page.AddZone(), nullptr);
    Page.SetFieldValue("ZoneName", QStringLiteral("autre"));
    EXPECT_EQ(Page.CurrentZone()->Name(), QStringLiteral("Z1"));
}

TEST_F(LightingPage, MetricDisplayTurnsTheAreaFooterAndCaption)
{
    TOrvEclProject& project = BoundProject(0);
    // 1076.391 square feet divided by 10.76391 square feet per square metre gives 100, hence the
    // metric footer "100,0".
    LightingInteriorZone(project)->SetArea(1076.3910416708914);
    // The zone was added after binding, so the list has to be filled again to take it in.
    Page.FillZoneList(nullptr);
    // The "not available" mode is taken as metric, as the next check shows.
    Page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmNotAvailable);
    EXPECT_EQ(Page.GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmMetric);
    EXPECT_TRUE(Page.RefreshPending());
    Page.IdleStep();
    EXPECT_EQ(Page.KwhModel().Footer(3), QStringLiteral("100,0"));
    EXPECT_EQ(Page.KwhModel().headerData(3, Qt::Horizontal).toString(), QStringLiteral("Superficie (m²)"));
    EXPECT_EQ(Page.KwhModel().Footer(1), QStringLiteral("TOTAL:"));
    Page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmImperial);
    Page.IdleStep();
    // The same area in square feet, rounded to one decimal, with a no-break space between
    // thousands and a decimal comma.
    EXPECT_EQ(Page.KwhModel().Footer(3), QStringLiteral("1\u00A0076,4"));
}

TEST_F(LightingPage, SummaryRowsFollowTheZones)
{
    BoundProject(2);
    // Entering the summary brings its grids up to date, so no idle step is needed before reading
    // them.
    Page.EnterSummary();
    ASSERT_EQ(Page.KwhModel().rowCount(), 2);
    EXPECT_EQ(Page.KwhModel().data(Page.KwhModel().index(1, 1)).toString(), QStringLiteral("Z2"));
    EXPECT_EQ(Page.KwhModel().columnCount(), 8);
    EXPECT_EQ(Page.LumModel().Footer(0), QStringLiteral("TOTAL:"));
    EXPECT_GE(Page.LumModel().rowCount(), 1);
}

// Committing is repeatable: a second commit adds nothing and alters nothing, and the record holds
// exactly the value text of the project.
TEST_F(LightingPage, CommitWritesTheSameTextTwice)
{
    TOrvEclProject& project = BoundProject(2);
    TXMLDocument document;
    document.LoadFromBytes("<PMEProject/>");
    TXMLZqProject* record = document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
    ASSERT_NE(record, nullptr);
    // The page writes into this record, so it has to be set before the first commit.
    Page.SetXMLRoot(record);
    ASSERT_TRUE(Page.CommitToXML());
    const QString first = record->ProjectData();
    ASSERT_TRUE(Page.CommitToXML());
    EXPECT_EQ(record->ProjectData(), first);
    EXPECT_EQ(first, project.GetValues().Text());
}

TEST_F(LightingPage, TabCaptionsAndJustificationTexts)
{
    // A caption may carry a trailing star and still be recognised. An empty one falls back to
    // identification, and an unknown one throws.
    EXPECT_EQ(LightingZoneTabOfCaption(QStringLiteral("Justification*")), TTab::Justification);
    EXPECT_EQ(LightingZoneTabOfCaption(QString()), TTab::Identification);
    EXPECT_THROW(LightingZoneTabOfCaption(QStringLiteral("Sommaire")), EOrvException);
    BoundProject(1);
    // With neither light limit in error, the place of the word stays empty, which explains the
    // leading space here and the double space in the caption below.
    EXPECT_TRUE(Page.JustificationMessage().startsWith(QStringLiteral(" significative")));
    EXPECT_TRUE(Page.JustificationCaption().startsWith(QStringLiteral("Dans le cas d'une  du")));
    EXPECT_FALSE(Page.DebugTabVisible());
}

namespace
{

// A rearrangement (scenario 200) of 20 lamps of 2000 lm into 20 lamps of
// 5000 lm gives far more light than allowed (the maximum limit in error);
// of 2000 such lamps into 20, far less (the minimum one); scenario 100, one
// for one, stays within both.
struct TLumensCase
{
    const char* Name;
    int Scenario;
    int ExistingLamps;
    // The word expected in the texts, capitalised in the message and in lower case in the caption;
    // empty when no limit is in error.
    const char* Word;
};
// In lumens, the first case goes from 20 x 2000 = 40,000 to 20 x 5000 = 100,000, or 2.5 times the
// light; the second goes from 4,000,000 down to 100,000, a fortieth.
const TLumensCase LumensCases[] = {
    {"too much light", 200, 20, "Augmentation"},
    {"too little light", 200, 2000, "Diminution"},
    {"within the limits", 100, 20, ""},
};

TEST_F(LightingPage, JustificationTextsNameTheLimitInError)
{
    for (const TLumensCase& c : LumensCases) {
        SCOPED_TRACE(c.Name);
        TOrvEclProject& project = NewLightingProject();
        TOrvEclZone* zone = LightingZone(project, c.Scenario);
        zone->LumiBefore().SetNumberOfLamps(c.ExistingLamps);
        // The lamp count was changed after the zone was made, so the zone is calculated again
        // before the page reads which limit is in error.
        zone->Execute();
        Page.SetPMEProjet(&project);
        Page.SelectZone(0);
        const QString word = QString::fromLatin1(c.Word);
        EXPECT_TRUE(Page.JustificationMessage().startsWith(word + QStringLiteral(" significative")))
            << Page.JustificationMessage().toStdString();
        EXPECT_TRUE(Page.JustificationCaption().startsWith(
            QStringLiteral("Dans le cas d'une %1 du").arg(word.toLower())));
        // The fixture's page outlives this project, so it is unbound before Main is cleared.
        Page.SetPMEProjet(nullptr);
        Main.Clear();
    }
}

TEST_F(LightingPage, TheNewLampsAreColouredByTheZonesError)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* inError = LightingZone(project, 200, TOrveclZoneType::ecztInterior, 20);
    LightingInteriorZone(project);
    Page.SetPMEProjet(&project);
    Page.SelectZone(1);
    EXPECT_EQ(Page.FinNbLampFont(), (TOrvFont{clWindowText, {}}));
    EXPECT_FALSE(Page.ErrorPictureShown());
    Page.SelectZone(0);
    EXPECT_EQ(Page.FinNbLampFont(), (TOrvFont{clRed, {true, false, false}}));
    EXPECT_TRUE(Page.ErrorPictureShown());
    // Set on the model behind the page's back: the font and the picture are worked out when asked
    // for, so they turn without a refresh.
    inError->SetJustified(true);
    EXPECT_EQ(Page.FinNbLampFont(), (TOrvFont{clGreen, {true, false, false}}));
    EXPECT_FALSE(Page.ErrorPictureShown());
}

// The model number belongs to a luminaire of the database. With an ID of 0 the field is emptied
// and hidden rather than shown blank.
TEST_F(LightingPage, ALuminaireWithoutModelNumberHidesIt)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    LightingInteriorZone(project)->LumiAfter().SetDBlumID(0);  // no database luminaire
    Page.SetPMEProjet(&project);
    Page.SelectZone(0);
    EXPECT_EQ(Page.FieldValue("ModelNumber").toString(), "L20");
    EXPECT_EQ(Page.FieldOption("ModelNumber"), TOrvControlOption::coComputed);
    Page.SelectZone(1);
    EXPECT_TRUE(Page.FieldValue("ModelNumber").toString().isEmpty());
    EXPECT_EQ(Page.FieldOption("ModelNumber"), TOrvControlOption::coHidden);
}

TEST_F(LightingPage, ChoosingAnotherNewTypeResetsTheCoefficientToTen)
{
    TOrvEclProject& project = BoundProject(1);
    TOrvEclZone* zone = project.Zones().GetItem(0);
    // Any index other than 10 would do; it makes the reset visible when another type is chosen.
    Page.SetFieldValue(QStringLiteral("FinCoef"), 3);
    Page.IdleStep();
    ASSERT_EQ(zone->LumiAfter().UtilisationFactorIndex(), 3);
    Page.ChooseListItem(int(TOrveclListType::ecliAfterTyp), 0);
    EXPECT_EQ(zone->LumiAfter().UtilisationFactorIndex(), 10);
    EXPECT_EQ(Page.FieldValue("FinCoef").toInt(), 10);
    EXPECT_EQ(Page.Choice(QStringLiteral("FinCoef")).Texts.value(10), "0,68");
    EXPECT_EQ(Page.Choice(QStringLiteral("FinCoef")).Selected, 10);
}

TEST_F(LightingPage, ChoiceListsFollowTheZone)
{
    TOrvEclProject& project = BoundProject(1);
    TOrvEclZone* zone = project.Zones().GetItem(0);

    // The list has 13 entries, for 0 to 12 months, so an entry's index is its number of months.
    // Entries above the period's maximum stay in the list but are inactive.
    const TLightingChoice months = Page.Choice(QStringLiteral("NbMonth1"));
    ASSERT_EQ(months.Texts.size(), 13);
    const int maximum = zone->Periods().GetItem(0)->MaxNumberOfMonths();
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(months.Active[i], i <= maximum) << i;
    EXPECT_EQ(months.Selected, 12);

    const TLightingChoice types = Page.Choice(QStringLiteral("ZoneType"));
    EXPECT_EQ(types.Texts, (QStringList{"Intérieure", "Extérieure", "Indicateurs de sortie"}));
    EXPECT_EQ(types.Selected, 0);

    const TLightingChoice actions = Page.Choice(QStringLiteral("FinAction"));
    EXPECT_EQ(actions.ListKind, int(TOrveclListType::ecliAction));
    EXPECT_EQ(actions.Texts.size(), zone->ScenarioList().GetListCount(TOrveclListType::ecliAction));
    EXPECT_EQ(actions.Selected, zone->ScenarioList().GetListIndex(TOrveclListType::ecliAction));

    const TLightingChoice lamps = Page.Choice(QStringLiteral("FinNbLampPerLum"));
    // The text is checked instead of the index, since here the position in the list need not equal
    // the number of lamps.
    EXPECT_EQ(lamps.Texts.value(lamps.Selected), "2");

    EXPECT_TRUE(LightingFieldIsChoice(QStringLiteral("NbQtr3")));
    EXPECT_FALSE(LightingFieldIsChoice(QStringLiteral("NbHours3")));
    EXPECT_FALSE(LightingFieldIsChoice(QStringLiteral("ZoneArea")));
}

// The total adds the months of the periods, 7 + 5 = 12; the NbQtr values take no part in it.
TEST_F(LightingPage, TheWorkingHoursTotalTheirMonths)
{
    BoundProject(1);
    for (const auto& [key, value] :
         {std::pair{"NbQtr1", 2}, {"NbMonth1", 7}, {"NbQtr2", 1}, {"NbMonth2", 5}}) {
        Page.SetFieldValue(QString::fromLatin1(key), value);
        Page.IdleStep();
    }
    EXPECT_EQ(Page.FieldValue("NbMonthTotal").toInt(), 12);
    EXPECT_EQ(Page.FieldOption(QStringLiteral("NbMonthTotal")), TOrvControlOption::coComputed);
}

// The option follows the measure's check box at once, without an idle step, while a total stays
// computed whatever is chosen.
TEST_F(LightingPage, MeasureFieldsAreNotUsedUntilTheirMeasureIsChosen)
{
    BoundProject(1);
    Page.SetFieldValue(QStringLiteral("MeasCC"), false);
    EXPECT_EQ(Page.FieldOption(QStringLiteral("MeasCCPct")), TOrvControlOption::coNotUsed);
    Page.SetFieldValue(QStringLiteral("MeasCC"), true);
    EXPECT_EQ(Page.FieldOption(QStringLiteral("MeasCCPct")), TOrvControlOption::coNormal);
    EXPECT_EQ(Page.FieldOption(QStringLiteral("NbHoursTotal")), TOrvControlOption::coComputed);
}

}  // namespace
