/*
 * Drives a log component against three output settings: none, a log window inside the program, and
 * a receiver reached through a pipe. The fixture owns one component with a fixed clock; derived
 * fixtures add a receiver, or an application object with scripted dialogs. A test picks the
 * target, activates the component, makes log calls, then reads the window's node tree or the bytes
 * the receiver collected. Pipe tests run the event loop before they look at the receiver.
 * Activation itself sends nine setting records, so later counts start from nine.
 */
#include "framework/logging/adv_log_window_comp.h"

#include "framework/app/kesto_application.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/format_settings.h"
#include "framework/logging/log_pipe_record.h"
#include "framework/logging/log_routines.h"
#include "framework/logging/log_window.h"
#include "framework/logging/pipe_client.h"
#include "framework/logging/test_receiver.h"
#include "support/process_state.h"

#include <gmock/gmock.h>

namespace
{
namespace Record = KestoLogPipeRecord;
using Code = TKestoLogPipeCode;
using Col = TKestoLogTreeColumn;
using testing::ElementsAre;

// Day count for 2013-03-05, with .5 for noon. The half is exact in binary, so times can be
// compared byte for byte.
constexpr TDateTime Noon20130305 = 41338.5;
// The component connects to this name without being given one, so it has to stay equal to the
// component's default name.
const QString PipeName = QStringLiteral("KESTOPipeServer");

class LogComponentTest : public ::testing::Test
{
protected:
    // Freezing the clock makes the date column and the time bytes of the records predictable.
    LogComponentTest() { Log.SetClock([] { return Noon20130305; }); }

    // As a member of the base fixture, Log is destroyed after the receivers and dialogs of the
    // derived fixtures.
    TKestoAdvLogWindowComp Log;
};

// --- kotNull -----------------------------------------------------------------

TEST_F(LogComponentTest, NullTargetDoesNothingAndMakesNothing)
{
    // No target has been set, so the component is active with nowhere to write. The calls must
    // return quietly instead of using a null window or client.
    Log.SetActive(true);
    Log.AddToLog(QStringLiteral("a"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Log.AddGroup(QStringLiteral("g"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Log.EndGroup(true);
    Log.ClearLog();
    Log.AddProgressGroup(QStringLiteral("p"), 2, true);
    Log.Show();
    Log.SetColumns({TKestoLogColumn::klcTimer});
    Log.SetLanguage(TKestoLangue::klEN);

    EXPECT_EQ(Log.LogWindow(), nullptr);
    EXPECT_EQ(Log.PipeClient(), nullptr);
    // With no window to ask, the getter answers from the value the component stored.
    EXPECT_EQ(Log.Columns(), TKestoLogColumns{TKestoLogColumn::klcTimer});
}

// --- kotInterne --------------------------------------------------------------

TEST_F(LogComponentTest, WindowIsMadeOnlyWhenTheTargetIsApplied)
{
    // Choosing the target while inactive makes no window yet, so this first message is lost: the
    // root has one child further down, not two.
    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.AddToLog(QStringLiteral("perdu"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    EXPECT_EQ(Log.LogWindow(), nullptr);

    // Settings made before the window exists are kept by the component and applied when activation
    // creates it.
    Log.SetColumns({TKestoLogColumn::klcDate, TKestoLogColumn::klcValeur});
    Log.SetDateFormat(QStringLiteral("yyyy-mm-dd hh:nn"));
    Log.SetActive(true);
    ASSERT_NE(Log.LogWindow(), nullptr);
    TfrmAdvLogWindow& window = *Log.LogWindow();
    EXPECT_TRUE(window.Active());
    EXPECT_EQ(window.Columns(),
              (TKestoLogColumns{TKestoLogColumn::klcDate, TKestoLogColumn::klcValeur}));

    // The integer is shown as text in the value column. In the date format mm is the month and nn
    // the minutes, hence 12:00 at the end.
    Log.AddToLogEx(QStringLiteral("Débit"), 42, TKestoMsgType::kmtInfo,
                   TKestoMsgLevel::kmlEndUserLevel);
    ASSERT_EQ(window.Root().Children().size(), 1u);
    const TKestoLogNode& node = *window.Root().Children()[0];
    EXPECT_EQ(node.Text(Col::colDate), QStringLiteral("2013-03-05 12:00"));
    EXPECT_EQ(node.Text(Col::colValue), QStringLiteral("42"));

    // Deactivation leaves the window in place, so the reference taken above can still be used.
    Log.SetActive(false);
    EXPECT_FALSE(window.Active());
}

// Show creates the window although the component was never activated, and Hide changes its
// visibility without freeing it.
TEST_F(LogComponentTest, ShowMakesTheWindowAndHideKeepsIt)
{
    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.Show();
    ASSERT_NE(Log.LogWindow(), nullptr);
    EXPECT_TRUE(Log.LogWindow()->Visible());
    Log.Hide();
    ASSERT_NE(Log.LogWindow(), nullptr);
    EXPECT_FALSE(Log.LogWindow()->Visible());
}

// AddProgressGroup changes the window without passing through the component's setters, so the
// getters must read the window: a stored copy would still have groups on one line.
TEST_F(LogComponentTest, GettersAnswerTheWindowsState)
{
    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.SetActive(true);
    Log.AddProgressGroup(QStringLiteral("p"), 3, true);

    EXPECT_TRUE(Log.Columns().Contains(TKestoLogColumn::klcProgress));
    EXPECT_FALSE(Log.ShowGroupsOnOneLine());
}

TEST_F(LogComponentTest, SettersCompareWithWhatTheWindowShows)
{
    // A progress group turns the progress column on and groups on one line
    // off in the window; setting them back must reach the window.
    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.SetActive(true);
    Log.AddProgressGroup(QStringLiteral("p"), 3, true);

    // True is also the component's starting value, so a setter that compared with its own stored
    // copy would see no change and leave the window at false.
    Log.SetShowGroupsOnOneLine(true);
    Log.SetColumns({TKestoLogColumn::klcDate});

    EXPECT_TRUE(Log.LogWindow()->ShowGroupsOnOneLine());
    EXPECT_EQ(Log.LogWindow()->Columns(), TKestoLogColumns{TKestoLogColumn::klcDate});
}

// On an active component a new target takes effect at once, in both directions: the old output is
// freed and the new one made inside SetOutputTarget.
TEST_F(LogComponentTest, SwitchingToTheExternalTargetFreesTheWindow)
{
    TTestPipeFolder folder;
    // Has to listen before the switch, since the connection is checked right after it.
    TTestReceiver receiver(PipeName);
    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.SetActive(true);
    ASSERT_NE(Log.LogWindow(), nullptr);

    Log.SetOutputTarget(TKestoOutputTarget::kotExterne);
    EXPECT_EQ(Log.LogWindow(), nullptr);
    ASSERT_NE(Log.PipeClient(), nullptr);
    EXPECT_TRUE(Log.PipeClient()->Connected());

    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    EXPECT_EQ(Log.PipeClient(), nullptr);
    EXPECT_NE(Log.LogWindow(), nullptr);
}

TEST(LogValueText, VariantsAsTheUserReadsThem)
{
    // Makes the decimal separator a comma, so 12.5 reads "12,5", while a boolean keeps its English
    // word. An invalid variant gives an empty text.
    TUserFormatSettingsScope french(FrenchUserFormatSettings());
    EXPECT_EQ(KestoLogValueText(QVariant()), QString());
    EXPECT_EQ(KestoLogValueText(true), QStringLiteral("True"));
    EXPECT_EQ(KestoLogValueText(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(KestoLogValueText(-3), QStringLiteral("-3"));
    EXPECT_EQ(KestoLogValueText(QStringLiteral("kWh")), QStringLiteral("kWh"));
}

// --- kotExterne --------------------------------------------------------------

class ExternalLogTest : public LogComponentTest
{
protected:
    // Folder and Receiver are already built when this body runs, so the receiver exists before a
    // test activates the component.
    ExternalLogTest() { Log.SetOutputTarget(TKestoOutputTarget::kotExterne); }

    // Runs the event loop until the receiver holds at least count messages, then returns all
    // messages since the test began, not just the new ones. Count is therefore a running total:
    // ten operations after the nine settings make 19. A wait that gives up yields a shorter list.
    std::vector<QByteArray> ReceivedAfter(size_t count)
    {
        ProcessEventsUntil([&] { return Receiver.Messages().size() >= count; });
        return Receiver.Bytes();
    }

    TTestPipeFolder Folder;
    TTestReceiver Receiver{PipeName};
};

// Pins the number, order and starting values of the settings. Level 2 is kmlEndUserLevel, type
// mask 0x01 holds just kmtInfo, button mask 0x0E sets bits 1 to 3, and language 0 is klFR. A
// further setting record would change the nine that other tests wait for.
TEST_F(ExternalLogTest, ActivationConnectsAndSendsEverySetting)
{
    Log.SetActive(true);

    EXPECT_THAT(ReceivedAfter(9),
                ElementsAre(Record::Byte(Code::lpcColumns, 0x01), Record::Byte(Code::lpcButtons, 0x0E),
                            Record::Byte(Code::lpcDisplayMsgLevel, 2),
                            Record::Byte(Code::lpcDisplayMsgType, 0x01),
                            Record::Flag(Code::lpcShowGroupsOnOneLine, true),
                            Record::Flag(Code::lpcAutoScroll, true),
                            Record::Text(Code::lpcDateFormat, QStringLiteral("hh:nn:ss")),
                            Record::Flag(Code::lpcShowPopupMenu, false),
                            Record::Byte(Code::lpcLanguage, 0)));
}

TEST_F(ExternalLogTest, EachOperationSendsItsRecord)
{
    Log.SetActive(true);
    ReceivedAfter(9);

    Log.AddToLog(QStringLiteral("abc"), TKestoMsgType::kmtWarning, TKestoMsgLevel::kmlTestsLevel);
    // The boolean is turned into the text "True" before it is sent.
    Log.AddToLogEx(QStringLiteral("v"), true, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlDevLevel);
    Log.AddGroup(QStringLiteral("g"), TKestoMsgType::kmtError, TKestoMsgLevel::kmlEndUserLevel);
    Log.EndGroup(true);
    Log.ClearLog();
    Log.AddProgressGroup(QStringLiteral("p"), 12, false);
    Log.IncStepProgressGroup();
    Log.EndProgressGroup(false);
    Log.Show();
    Log.Hide();

    const std::vector<QByteArray> received = ReceivedAfter(19);
    // Skips the nine settings, which leaves 19 - 9 = 10 records, one for each call above and in
    // the same order.
    const std::vector<QByteArray> operations(received.begin() + 9, received.end());
    EXPECT_THAT(operations,
                ElementsAre(Record::Entry(Code::lpcAddToLog, Noon20130305, QStringLiteral("abc"),
                                          TKestoMsgType::kmtWarning, TKestoMsgLevel::kmlTestsLevel),
                            Record::EntryEx(Noon20130305, QStringLiteral("v"), QStringLiteral("True"),
                                            TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlDevLevel),
                            Record::Entry(Code::lpcAddGroup, Noon20130305, QStringLiteral("g"),
                                          TKestoMsgType::kmtError, TKestoMsgLevel::kmlEndUserLevel),
                            Record::Flag(Code::lpcEndGroup, true), Record::Bare(Code::lpcClearLog),
                            Record::ProgressGroup(QStringLiteral("p"), 12, false),
                            Record::Bare(Code::lpcIncStepProgressGroup),
                            Record::Flag(Code::lpcEndProgressGroup, false),
                            Record::Bare(Code::lpcShow), Record::Bare(Code::lpcHide)));
}

// Three setters repeat the current value and the pipe name has no record, so the total is 9 + 1 =
// 10. The language change comes after the repeats, so a record sent by one of them would upset
// either the count or the last record.
TEST_F(ExternalLogTest, OnlyChangedPropertiesAreSent)
{
    Log.SetActive(true);
    ReceivedAfter(9);

    Log.SetAutoScroll(true);  // unchanged
    Log.SetLanguage(TKestoLangue::klFR);
    Log.SetDisplayMsgType({TKestoMsgType::kmtInfo});
    Log.SetLanguage(TKestoLangue::klEN);  // changed
    Log.SetPipeName(QStringLiteral("Autre"));  // stored for the next connection only

    const std::vector<QByteArray> received = ReceivedAfter(10);
    ASSERT_EQ(received.size(), 10u);
    EXPECT_EQ(received.back(), Record::Byte(Code::lpcLanguage, 1));
}

TEST_F(ExternalLogTest, NothingIsSentWhileInactive)
{
    Log.AddToLog(QStringLiteral("a"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Log.SetColumns({TKestoLogColumn::klcType});
    Log.Show();
    // A predicate that stays false makes the wait run its full time.
    ProcessEventsUntil([] { return false; }, 200);  // give a stray record time to arrive

    EXPECT_TRUE(Receiver.Messages().empty());
    // The external target alone makes no client; that waits for activation.
    EXPECT_EQ(Log.PipeClient(), nullptr);
}

// Deactivation keeps the client object but closes its connection. Activating again opens
// connection 2 and repeats the nine settings, so ClearLog is record 9 + 9 + 1 = 19.
TEST_F(ExternalLogTest, DeactivationDisconnectsAndTheNextRecordReconnects)
{
    Log.SetActive(true);
    ReceivedAfter(9);
    Log.SetActive(false);
    EXPECT_FALSE(Log.PipeClient()->Connected());

    Log.SetActive(true);
    Log.ClearLog();
    const std::vector<QByteArray> received = ReceivedAfter(19);
    EXPECT_EQ(received.back(), Record::Bare(Code::lpcClearLog));
    EXPECT_EQ(Receiver.Messages().back().Connection, 2);
}

// The component stays active here, so AddToLog itself reconnects and the settings are not
// repeated: the entry is record 9 + 1 = 10, on connection 2.
TEST_F(ExternalLogTest, ALostReceiverIsReachedAgainByTheNextRecord)
{
    Log.SetActive(true);
    ReceivedAfter(9);
    Receiver.DropClient();
    // The client learns of the loss through the event loop; until then it still counts as
    // connected and would not reconnect.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Log.PipeClient()->Connected(); }));

    Log.AddToLog(QStringLiteral("après"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);

    EXPECT_EQ(ReceivedAfter(10).back(),
              Record::Entry(Code::lpcAddToLog, Noon20130305, QStringLiteral("après"),
                            TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel));
    EXPECT_EQ(Receiver.Messages().back().Connection, 2);
}

// --- lost connection ------------------------------------------------------------

// The warning goes through the application object's dialogs.
class LostConnectionTest : public LogComponentTest
{
protected:
    // The members below are built before this body runs, so ProgramFolder already has a path to
    // give.
    LostConnectionTest()
    {
        TKestoApplicationEnvironment environment;
        environment.ModuleFileName = ProgramFolder.filePath(QStringLiteral("orvipr"));
        environment.TempFolder = ProgramFolder.path() + u'/';
        environment.DownloadFolder = ProgramFolder.path();
        CreateKestoApplication(
            [&] { return std::make_unique<TKestoApplication>(environment); });
        Log.SetOutputTarget(TKestoOutputTarget::kotExterne);
    }
    // Runs before the members are destroyed, so process state is reset while the dialog backend
    // and the folders still exist.
    ~LostConnectionTest() override { test_support::ResetProcessState(); }

    QTemporaryDir ProgramFolder;
    // No receiver goes with it, so connections fail until a test creates one.
    TTestPipeFolder Folder;
    TScriptedDialogBackend Dialogs;
    TKestoDialogBackendScope DialogScope{Dialogs};
};

// The first failure warns, and further ones stay quiet until a connection has succeeded.
// Activation and "a" fail several times for one dialog; "reçu" gets through, which re-arms the
// warning, so "b" warns again and "c" does not: two in all.
TEST_F(LostConnectionTest, OneWarningPerLostConnection)
{
    Dialogs.Answer(QStringLiteral("OK"));
    Log.SetActive(true);  // the connection fails, then each setting record tries again
    Log.AddToLog(QStringLiteral("a"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    ASSERT_EQ(Dialogs.Shown().size(), 1u);
    const TKestoTaskDialog& warning = Dialogs.Shown()[0];
    EXPECT_EQ(warning.Title, QStringLiteral("Erreur de communication"));
    EXPECT_EQ(warning.Instruction,
              QStringLiteral("Connection impossible avec l'application de réception des log!"));
    EXPECT_EQ(warning.Content,
              QStringLiteral("Assurez vous que l'application «KESTOReceiver.exe» est en fonction"));
    EXPECT_EQ(warning.VerificationText, QStringLiteral("Ignorer cet avertissement"));
    EXPECT_EQ(warning.Icon, TKestoDlgIcon::kdiError);
    EXPECT_FALSE(Log.IgnoreLostConnection());

    {
        // Lives for this block alone; its destruction is what breaks the connection.
        TTestReceiver receiver(PipeName);
        Log.AddToLog(QStringLiteral("reçu"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
        // The connection is made inside AddToLog, before events are processed.
        ASSERT_TRUE(Log.PipeClient()->Connected());
        ProcessEventsUntil([&] { return !receiver.Messages().empty(); });
    }
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Log.PipeClient()->Connected(); }));

    // A connection that worked was lost: told once more.
    Dialogs.Answer(QStringLiteral("OK"));
    Log.AddToLog(QStringLiteral("b"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    Log.AddToLog(QStringLiteral("c"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    EXPECT_EQ(Dialogs.Shown().size(), 2u);
}

// The ticked box sets IgnoreLostConnection, so the later loss adds nothing to the one dialog shown
// at activation.
TEST_F(LostConnectionTest, TickingTheBoxSilencesEveryLaterLoss)
{
    Dialogs.Answer(QStringLiteral("OK"), {}, true);  // ticks "Ignorer cet avertissement"
    Log.SetActive(true);
    EXPECT_TRUE(Log.IgnoreLostConnection());

    {
        TTestReceiver receiver(PipeName);
        Log.AddToLog(QStringLiteral("reçu"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
        ProcessEventsUntil([&] { return !receiver.Messages().empty(); });
    }
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Log.PipeClient()->Connected(); }));
    Log.AddToLog(QStringLiteral("b"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);

    EXPECT_EQ(Dialogs.Shown().size(), 1u);
}

// The warning needs the application object. Without it the failure is silent, and the client
// exists but stays unconnected.
TEST_F(LostConnectionTest, NoWarningWithoutAnApplicationObject)
{
    FreeKestoApplication();
    Log.SetActive(true);
    Log.AddToLog(QStringLiteral("a"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    EXPECT_TRUE(Dialogs.Shown().empty());
    EXPECT_FALSE(Log.PipeClient()->Connected());
}

// Records that cannot be sent are not queued: "perdu" is gone and the later receiver gets "reçu"
// alone. The settings are not repeated either, since the component was already active.
TEST_F(LostConnectionTest, RecordsAreDroppedUntilAReceiverListens)
{
    Dialogs.Answer(QStringLiteral("OK"), {}, true);
    Log.SetActive(true);
    Log.AddToLog(QStringLiteral("perdu"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);

    TTestReceiver receiver(PipeName);
    Log.AddToLog(QStringLiteral("reçu"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);

    ProcessEventsUntil([&] { return !receiver.Messages().empty(); });
    EXPECT_THAT(receiver.Bytes(),
                ElementsAre(Record::Entry(Code::lpcAddToLog, Noon20130305, QStringLiteral("reçu"),
                                          TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel)));
}

TEST_F(LostConnectionTest, AnInvalidPipeNameIsRefusedWhenConnecting)
{
    // Accepts the name as it is; the check comes when connecting. Standing outside the try block,
    // a throw here would fail the test.
    Log.SetPipeName(QStringLiteral("../ailleurs"));
    try
    {
        Log.SetActive(true);
        FAIL();
    }
    catch (const EPipeException& error)
    {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid pipe name specified!"));
    }
}

// --- global routines -----------------------------------------------------------

TEST_F(LogComponentTest, GlobalRoutinesForwardToTheDefaultComponent)
{
    // The default component is set as a pointer to a fixture member, so it must not stay set once
    // the test is over, even when the test ends early.
    const test_support::TResetAtExit reset{"default log component"};
    // No default component is set yet, so these two calls have no effect.
    LogAddToLog(QStringLiteral("nulle part"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    LogEndGroup(false);

    Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
    Log.SetActive(true);
    SetDefaultLogComponent(&Log);
    LogAddGroup(QStringLiteral("G"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    LogAddToLog(QStringLiteral("a"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    // Closes G, so "b" becomes the root's second child instead of a child of G.
    LogEndGroup(false);
    LogAddToLogEx(QStringLiteral("b"), 3, TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
    SetDefaultLogComponent(nullptr);  // what follows reads the component, not the routines

    const TKestoLogNode& root = Log.LogWindow()->Root();
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Children()[0]->Children()[0]->Text(Col::colMsg), QStringLiteral("a"));
    EXPECT_EQ(root.Children()[1]->Text(Col::colValue), QStringLiteral("3"));
}
}  // namespace
