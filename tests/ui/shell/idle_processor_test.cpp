/*
 * Checks the work done when the application is idle: evaluate the project rules, run the added
 * hooks, and bring forward a control asked for earlier. The fixture wires one counting condition,
 * one hook, an activity flag and a page callback, and logs the steps so that their order can be
 * compared. Most passes are started by calling AppIdle directly; the last test lets the event loop
 * start them.
 */
#include "ui/shell/idle_processor.h"

#include "framework/base/orv_exception.h"
#include "ui/controls/control_rules.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

class IdleProcessorTest : public testing::Test
{
protected:
    IdleProcessorTest()
    {
        // Counts and logs each real evaluation; a value served from the cache would leave both
        // untouched.
        component.Conditions().New(QStringLiteral("Counted"), [this](TOrvCondition*, bool& Value) {
            ++evaluations;
            Value = true;
            steps << QStringLiteral("rules");
        });
        idle.SetRules(&component);
        idle.SetIsActive([this] { return active; });
        idle.AddHook([this] { steps << QStringLiteral("hook"); });
        idle.SetShowPage([this](QWidget* Control) { shown << Control; });
    }
    // The conditions are read through a rule that always evaluates.
    void AddRule()
    {
        TOrvProjectKindRule* rule = component.Rules().New(QStringLiteral("R"), TOrvControlOption::coNotUsed);
        rule->SetAlwaysEvaluate(true);
        TOrvCondition* const conditions[] = {component.Conditions().ByName(QStringLiteral("Counted"))};
        const bool inverts[] = {false};
        rule->Expressions().New(TOrvControlOption::coNormal)->SetConditions(conditions, inverts);
    }

    TOrvProjectKindRules component;
    TOrvIdleProcessor idle;
    bool active = true;
    int evaluations = 0;
    QStringList steps;
    QList<QWidget*> shown;
};

TEST_F(IdleProcessorTest, EachPassEvaluatesEverythingAgainThenTheChecksWhileActive)
{
    AddRule();
    idle.AppIdle();
    idle.AppIdle();
    EXPECT_EQ(evaluations, 2);  // the cached value is dropped every pass
    EXPECT_EQ(steps, QStringList({"rules", "hook", "rules", "hook"}));

    active = false;
    idle.AppIdle();
    // While inactive neither the rules nor the hook run, so the counter and the log keep their
    // earlier values.
    EXPECT_EQ(evaluations, 2);
    EXPECT_EQ(steps.size(), 4);
}

TEST_F(IdleProcessorTest, TheControlAskedForIsShownOnceEvenWhileInactive)
{
    active = false;
    QLineEdit field;
    idle.SetCtrlToActivate(&field);
    idle.AppIdle();
    idle.AppIdle();
    EXPECT_EQ(shown, QList<QWidget*>({&field}));
    // The request is cleared once served, which is why the second pass shows nothing more.
    EXPECT_EQ(idle.CtrlToActivate(), nullptr);

    // A control gone before the pass is forgotten.
    auto* gone = new QLineEdit;
    idle.SetCtrlToActivate(gone);
    delete gone;
    idle.AppIdle();
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(IdleProcessorTest, APassInsideAPassDoesNothingAndAnErrorEndsOnlyItsPass)
{
    AddRule();
    // Trace of the hook: pass one sets it to 1 and the nested call returns at once; pass two sets
    // it to 2 and throws; pass three sets it to 3, so the error did not stop later passes.
    int inner = 0;
    idle.AddHook([&] {
        ++inner;
        if (inner == 1)
            idle.AppIdle();  // a message box's loop inside a check
        if (inner == 2)
            throw EOrvException(QStringLiteral("échec"));
    });
    QStringList errors;
    idle.SetOnException([&](const std::exception& Error) { errors << QString::fromUtf8(Error.what()); });
    idle.AppIdle();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(evaluations, 1);
    idle.AppIdle();
    EXPECT_EQ(errors.size(), 1);
    idle.AppIdle();
    EXPECT_EQ(inner, 3);
    // The rules run before the hooks, so the pass that threw still counts: three outer passes,
    // three evaluations.
    EXPECT_EQ(evaluations, 3);
}

TEST_F(IdleProcessorTest, InstalledItRunsWhenTheEventLoopWaits)
{
    AddRule();
    idle.Install();
    QEventLoop loop;
    // Keeps the loop running for 30 ms, long enough for it to run out of events and wait at least
    // once.
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(idle.Evaluations(), 1);
}

}  // namespace
