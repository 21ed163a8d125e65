/*
 * Drives the log window through its public calls and checks the tree of nodes that results.
 * Entries, groups and progress steps go in under the innermost open group the filters let through,
 * and the matching end calls move the insertion point back out. Most checks compare the whole tree
 * as indented lines, so a node at the wrong depth shows up as well as a missing one. Column texts,
 * copying, expansion and the timer text are checked separately.
 */
#include "framework/logging/log_window.h"

#include "framework/logging/log_stop_watch.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace
{
using Col = TKestoLogTreeColumn;
using testing::ElementsAre;

// The whole part counts days and the fraction is the time of day, so .5 appears as 12:00:00 in the
// date column.
constexpr TDateTime Noon20130305 = 41338.5;

// The tree as lines: two spaces per level, then the message.
QStringList Outline(const TfrmAdvLogWindow& window)
{
    QStringList lines;
    // Parents are visited before their children, so the lines read from top to bottom like the
    // tree. A top-level node has level 0 and no indent; one at level 2 gets four spaces.
    ForEachLogNode(window.Root(), [&lines](const TKestoLogNode& node) {
        lines << QString(node.Level() * 2, u' ') + node.Text(Col::colMsg);
    });
    return lines;
}

// Each test gets its own empty window with the default filters. The two helpers use a type and
// level that those filters show, and a fixed time, so tests that only care about structure can
// leave both out.
class LogWindowTest : public ::testing::Test
{
protected:
    void Info(const QString& msg)
    {
        Window.AddToLog(msg, QString(), Noon20130305, TKestoMsgType::kmtInfo,
                        TKestoMsgLevel::kmlEndUserLevel);
    }
    void Group(const QString& msg)
    {
        Window.AddGroup(msg, Noon20130305, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    }

    TfrmAdvLogWindow Window;
};

TEST_F(LogWindowTest, EntryFillsItsColumns)
{
    Window.AddToLog(QStringLiteral("Début"), QStringLiteral("12"), Noon20130305,
                    TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);

    ASSERT_EQ(Window.Root().Children().size(), 1u);
    const TKestoLogNode& node = *Window.Root().Children()[0];
    EXPECT_EQ(node.Text(Col::colMsg), QStringLiteral("Début"));
    EXPECT_EQ(node.Text(Col::colValue), QStringLiteral("12"));
    EXPECT_EQ(node.Text(Col::colTyp), QStringLiteral("Information"));
    EXPECT_EQ(node.Text(Col::colDate), QStringLiteral("12:00:00"));
    // Only group nodes fill the group column; a plain entry leaves it empty.
    EXPECT_EQ(node.Text(Col::colGrp), QString());
    EXPECT_EQ(node.ImageIndex(), 0);
    // A GUID written in braces takes 38 characters: 32 hex digits, 4 hyphens and 2 braces.
    EXPECT_EQ(node.Data().FsGUID.size(), 38);
    EXPECT_EQ(Window.DernierNoeud(), &node);
}

TEST_F(LogWindowTest, FiltersByTypeAndLevel)
{
    struct Case
    {
        const char* name;
        TKestoMsgTypes types;
        TKestoMsgLevel display;
        TKestoMsgType type;
        TKestoMsgLevel level;
        bool shown;
    };
    using T = TKestoMsgType;
    using L = TKestoMsgLevel;
    // A node is shown when its type is in the displayed set and its level is not below the display
    // level. From low to high the levels run developer, tests, end user: with the tests level
    // displayed, a developer message is hidden and a tests message is shown.
    const Case cases[] = {
        {"defaults: warning hidden", {T::kmtInfo}, L::kmlEndUserLevel, T::kmtWarning, L::kmlEndUserLevel, false},
        {"defaults: tests level hidden", {T::kmtInfo}, L::kmlEndUserLevel, T::kmtInfo, L::kmlTestsLevel, false},
        {"defaults: end-user info shown", {T::kmtInfo}, L::kmlEndUserLevel, T::kmtInfo, L::kmlEndUserLevel, true},
        {"level at the display level", {T::kmtError}, L::kmlTestsLevel, T::kmtError, L::kmlTestsLevel, true},
        {"level above the display level", {T::kmtError}, L::kmlDevLevel, T::kmtError, L::kmlEndUserLevel, true},
        {"level below the display level", {T::kmtError}, L::kmlTestsLevel, T::kmtError, L::kmlDevLevel, false},
        {"no type displayed", {}, L::kmlDevLevel, T::kmtInfo, L::kmlEndUserLevel, false},
    };
    for (const Case& c : cases)
    {
        TfrmAdvLogWindow window;
        window.SetDisplayMsgTypes(c.types);
        window.SetDisplayMsgLevel(c.display);
        // The entry goes in before the group so that both land at the top level and the count is
        // 2; the other way round the entry would sit inside the group and the count would be 1.
        window.AddToLog(QStringLiteral("e"), QString(), Noon20130305, c.type, c.level);
        window.AddGroup(QStringLiteral("g"), Noon20130305, c.type, c.level);
        EXPECT_EQ(window.Root().Children().size(), c.shown ? 2u : 0u) << c.name;
    }
}

TEST_F(LogWindowTest, InactiveWindowAddsNoEntriesButProgressGroups)
{
    // The entry and the plain group are dropped, yet the progress group and its two steps still go
    // into the tree.
    Window.SetActive(false);
    Info(QStringLiteral("e"));
    Group(QStringLiteral("g"));
    Window.AddProgressGroup(QStringLiteral("p"), 2, true);
    Window.IncStepProgressGroup();
    Window.IncStepProgressGroup();

    EXPECT_THAT(Outline(Window), ElementsAre(QStringLiteral("p"), QStringLiteral("  Étape 1 de 2 "),
                                             QStringLiteral("  Étape 2 de 2 ")));
}

TEST_F(LogWindowTest, GroupsNestLaterEntries)
{
    Info(QStringLiteral("avant"));
    Group(QStringLiteral("G1"));
    Info(QStringLiteral("a"));
    Group(QStringLiteral("G2"));
    Info(QStringLiteral("b"));
    // Closes G2 only, so "c" goes back to level 1 under G1; the next call closes G1 and "après"
    // returns to the top level.
    Window.EndGroup(false);
    Info(QStringLiteral("c"));
    Window.EndGroup(false);
    Info(QStringLiteral("après"));
    Window.EndGroup(false);  // none open: stays at the top level
    Info(QStringLiteral("fin"));

    EXPECT_THAT(Outline(Window),
                ElementsAre(QStringLiteral("avant"), QStringLiteral("G1"), QStringLiteral("  a"),
                            QStringLiteral("  G2"), QStringLiteral("    b"), QStringLiteral("  c"),
                            QStringLiteral("après"), QStringLiteral("fin")));
    EXPECT_EQ(Window.DernierNoeudGroup(), nullptr);
    EXPECT_EQ(Window.Root().Children()[1]->Text(Col::colGrp), QStringLiteral("G1"));
}

TEST_F(LogWindowTest, AGroupTheFiltersHideEndsItselfNotTheOneAroundIt)
{
    // Default filters: warnings and developer-level groups stay out of the tree.
    Group(QStringLiteral("G"));
    Window.AddGroup(QStringLiteral("avertissement"), Noon20130305, TKestoMsgType::kmtWarning,
                    TKestoMsgLevel::kmlEndUserLevel);
    Window.AddGroup(QStringLiteral("développeur"), Noon20130305, TKestoMsgType::kmtInfo,
                    TKestoMsgLevel::kmlDevLevel);
    Info(QStringLiteral("a"));
    // Ends are matched with groups from the innermost outwards, hidden ones included. The first
    // two calls use up the developer and warning groups, so "b" is still under G, and only the
    // third call closes G.
    Window.EndGroup(false);
    Window.EndGroup(false);
    Info(QStringLiteral("b"));
    Window.EndGroup(false);
    Info(QStringLiteral("après"));

    EXPECT_THAT(Outline(Window), ElementsAre(QStringLiteral("G"), QStringLiteral("  a"),
                                             QStringLiteral("  b"), QStringLiteral("après")));
}

TEST_F(LogWindowTest, ClearLogForgetsHiddenGroupsToo)
{
    // This group never reaches the tree but still waits for its end. If ClearLog kept it, the
    // EndGroup below would be spent on it and "après" would land inside G.
    Window.AddGroup(QStringLiteral("caché"), Noon20130305, TKestoMsgType::kmtWarning,
                    TKestoMsgLevel::kmlEndUserLevel);
    Window.ClearLog();
    Group(QStringLiteral("G"));
    Window.EndGroup(false);
    Info(QStringLiteral("après"));

    EXPECT_THAT(Outline(Window), ElementsAre(QStringLiteral("G"), QStringLiteral("après")));
}

TEST_F(LogWindowTest, EndGroupCollapsesTheGroupOnRequest)
{
    Group(QStringLiteral("G"));
    Info(QStringLiteral("a"));
    TKestoLogNode& group = *Window.Root().Children()[0];
    EXPECT_TRUE(group.Expanded());

    Window.EndGroup(true);
    EXPECT_FALSE(group.Expanded());
}

TEST_F(LogWindowTest, ProgressGroupCountsItsSteps)
{
    // Starts without the progress column and with one-line groups, so the two checks below can
    // only pass if AddProgressGroup changes both settings itself.
    Window.SetColumns({TKestoLogColumn::klcDate});
    Window.SetShowGroupsOnOneLine(true);

    Window.AddProgressGroup(QStringLiteral("Calcul"), 3, true);
    EXPECT_TRUE(Window.Columns().Contains(TKestoLogColumn::klcProgress));
    EXPECT_FALSE(Window.ShowGroupsOnOneLine());
    const TKestoLogNode& progress = *Window.Root().Children()[0];
    EXPECT_EQ(progress.Text(Col::colProgress), QStringLiteral("0"));

    for (int step = 1; step <= 3; ++step)
    {
        // Each step closes the one before it and opens a new group beside it, which is why "entrée
        // 2" is under step 2 and not under step 1.
        Window.IncStepProgressGroup();
        Info(QStringLiteral("entrée %1").arg(step));
    }
    // Closes the open step as well as the progress group; otherwise "après" would be nested under
    // the last step.
    Window.EndProgressGroup(false);
    Info(QStringLiteral("après"));

    EXPECT_THAT(Outline(Window),
                ElementsAre(QStringLiteral("Calcul"), QStringLiteral("  Étape 1 de 3 "),
                            QStringLiteral("    entrée 1"), QStringLiteral("  Étape 2 de 3 "),
                            QStringLiteral("    entrée 2"), QStringLiteral("  Étape 3 de 3 "),
                            QStringLiteral("    entrée 3"), QStringLiteral("après")));
    EXPECT_EQ(progress.Text(Col::colProgress), QStringLiteral("3"));
    EXPECT_EQ(progress.Data().FProgressPosition, 3);
    EXPECT_TRUE(progress.Data().FHasProgress);
}

TEST_F(LogWindowTest, NestedProgressGroupLetsTheEnclosingOneContinue)
{
    Window.AddProgressGroup(QStringLiteral("Externe"), 2, true);
    Window.IncStepProgressGroup();
    Window.AddProgressGroup(QStringLiteral("Interne"), 1, true);
    Window.IncStepProgressGroup();
    // Ending the inner group has to bring back the outer one's own count: the next step is 2 of 2
    // at level 1, not another step of "Interne".
    Window.EndProgressGroup(false);
    Window.IncStepProgressGroup();
    Window.EndProgressGroup(false);

    EXPECT_THAT(Outline(Window),
                ElementsAre(QStringLiteral("Externe"), QStringLiteral("  Étape 1 de 2 "),
                            QStringLiteral("    Interne"), QStringLiteral("      Étape 1 de 1 "),
                            QStringLiteral("  Étape 2 de 2 ")));
    EXPECT_EQ(Window.DernierNoeudGroup(), nullptr);
}

TEST_F(LogWindowTest, ProgressGroupEndedWithoutStepsInsideAGroupReturnsToThatGroup)
{
    Group(QStringLiteral("G"));
    Window.AddProgressGroup(QStringLiteral("P"), 4, false);
    // No step is open here, so only P may be closed. Closing one level more, as after a step,
    // would also leave G and put "a" at the top level.
    Window.EndProgressGroup(true);
    Info(QStringLiteral("a"));

    EXPECT_THAT(Outline(Window), ElementsAre(QStringLiteral("G"), QStringLiteral("  P"),
                                             QStringLiteral("  a")));
}

TEST_F(LogWindowTest, StepWithoutProgressGroupIsIgnored)
{
    Window.IncStepProgressGroup();
    EXPECT_TRUE(Window.Root().Children().empty());
}

TEST_F(LogWindowTest, ClearLogForgetsEverything)
{
    Group(QStringLiteral("G"));
    Window.AddProgressGroup(QStringLiteral("P"), 2, true);
    Window.IncStepProgressGroup();

    // A group, a progress group and a step are all open at this point. Their pointers have to be
    // reset along with the nodes, or the next entry would be hung under a node that is gone.
    Window.ClearLog();
    EXPECT_TRUE(Window.Root().Children().empty());
    EXPECT_EQ(Window.DernierNoeud(), nullptr);
    EXPECT_EQ(Window.DernierNoeudGroup(), nullptr);
    EXPECT_EQ(Window.DernierNoeudGroupProgress(), nullptr);
    Info(QStringLiteral("a"));
    EXPECT_THAT(Outline(Window), ElementsAre(QStringLiteral("a")));
}

TEST_F(LogWindowTest, CopyGivesLevelAndEveryColumnPerNode)
{
    Group(QStringLiteral("G"));
    Window.AddToLog(QStringLiteral("a"), QStringLiteral("7"), Noon20130305,
                    TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Window.EndGroup(true);  // collapsed nodes are copied too

    // Each line has nine fields separated by tabs: level, an empty one, group, message, value,
    // type, time and two more that are empty here. CR LF stands between lines and not after the
    // last.
    EXPECT_EQ(Window.CopyText(),
              QStringLiteral("0\t\tG\tG\t\tInformation\t12:00:00\t\t\r\n"
                             "1\t\t\ta\t7\tInformation\t12:00:00\t\t"));
}

TEST_F(LogWindowTest, ShowLevelsExpandsTheUpperLevelsOnly)
{
    Group(QStringLiteral("A"));
    Group(QStringLiteral("B"));
    Group(QStringLiteral("C"));
    Info(QStringLiteral("d"));
    const TKestoLogNode& a = *Window.Root().Children()[0];
    const TKestoLogNode& b = *a.Children()[0];
    const TKestoLogNode& c = *b.Children()[0];

    // Two levels visible means A is open and B can be seen but is closed. C is closed as well, so
    // opening B later would not reveal "d".
    Window.ShowLevels(2);
    EXPECT_TRUE(a.Expanded());
    EXPECT_FALSE(b.Expanded());
    EXPECT_FALSE(c.Expanded());

    Window.ExpandAll();
    EXPECT_TRUE(c.Expanded());
    Window.CollapseAll();
    EXPECT_FALSE(a.Expanded());
}

TEST_F(LogWindowTest, TimerColumnShowsTheTimeSinceThePreviousNode)
{
    Window.SetColumns({TKestoLogColumn::klcTimer});
    Info(QStringLiteral("a"));
    Info(QStringLiteral("b"));

    const auto& nodes = Window.Root().Children();
    // The first node has no predecessor to measure from, so its cell stays blank. The second is
    // timed by the real clock, so only its form is checked, with less than a second expected
    // between the two.
    EXPECT_EQ(nodes[0]->Text(Col::colTimer), QString());
    EXPECT_THAT(nodes[1]->Text(Col::colTimer).toStdString(),
                testing::MatchesRegex("00:00:00:[0-9]{3}"));
}

TEST(LogTimerText, WholeThousandthsAsTimeOfDay)
{
    const qint64 second = TStopWatch::Frequency;
    EXPECT_EQ(KestoTimerText(0, 5 * second), QString());
    // 3723 seconds are 1 h 2 min 3 s, and half a second adds 500 thousandths. The start is 1
    // because a start of 0, as in the line above, means nothing was measured and gives an empty
    // text.
    EXPECT_EQ(KestoTimerText(1, 1 + second * 3723 + second / 2), QStringLiteral("01:02:03:500"));
    // One tick short of a full thousandth gives 000: the fraction is cut off, not rounded.
    EXPECT_EQ(KestoTimerText(10, 10 + second / 1000 - 1), QStringLiteral("00:00:00:000"));
}

TEST_F(LogWindowTest, CloseButtonOnlyRaisesItsEvent)
{
    int closes = 0;
    Window.OnCloseClick = [&] { ++closes; };
    Window.Show();
    // The window only calls the handler; hiding it is left to whoever set that handler, so it is
    // still visible afterwards.
    Window.CloseClick();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Window.Visible());
}
}  // namespace
