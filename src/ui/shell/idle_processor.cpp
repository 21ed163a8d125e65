#include "ui/shell/idle_processor.h"

#include "ui/controls/control_rules.h"

#include <QAbstractEventDispatcher>
#include <QWidget>

TOrvIdleProcessor::TOrvIdleProcessor(QObject* Parent) : QObject(Parent) {}

void TOrvIdleProcessor::Install()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AppIdle(); });
}

void TOrvIdleProcessor::AppIdle()
{
    // A wait window or a message box shown by a check runs an event loop of
    // its own: its passes leave the rules alone.
    if (FRunning)
        return;
    FRunning = true;
    try {
        Pass();
    } catch (const std::exception& error) {
        FRunning = false;
        if (FOnException)
            FOnException(error);
        return;
    }
    FRunning = false;
}

void TOrvIdleProcessor::Pass()
{
    if (FIsActive && FIsActive()) {
        if (FRules) {
            FRules->Evaluate(true);
            ++FEvaluations;
        }
        for (const std::function<void()>& hook : FHooks)
            hook();
    }
    if (QWidget* control = m_CtrlToActivate) {
        m_CtrlToActivate = nullptr;
        if (FShowPage)
            FShowPage(control);
    }
}
