#pragma once

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <vector>

class QWidget;
class TOrvProjectKindRules;

// The main window's idle processing: once per pass of the event loop, just
// before it waits, the rules are evaluated again (while the window is
// active) with the added checks after them, then a control asked for is
// brought into view. A pass started from inside a pass (a nested event
// loop) does nothing.
class TOrvIdleProcessor : public QObject
{
public:
    explicit TOrvIdleProcessor(QObject* Parent = nullptr);

    // Runs AppIdle whenever this thread's event loop is about to wait.
    void Install();

    void SetRules(TOrvProjectKindRules* Rules) { FRules = Rules; }
    void SetIsActive(std::function<bool()> Value) { FIsActive = std::move(Value); }
    // Checks run after the rules, while the window is active.
    void AddHook(std::function<void()> Hook) { FHooks.push_back(std::move(Hook)); }
    // Brings a control into view and gives it the focus when it takes it.
    void SetShowPage(std::function<void(QWidget*)> Value) { FShowPage = std::move(Value); }
    // Where an error of a pass goes; without one it is dropped.
    void SetOnException(std::function<void(const std::exception&)> Value) { FOnException = std::move(Value); }

    // The control to show at the next pass.
    void SetCtrlToActivate(QWidget* Control) { m_CtrlToActivate = Control; }
    QWidget* CtrlToActivate() const { return m_CtrlToActivate; }

    void AppIdle();
    // The passes that ran the rules.
    int Evaluations() const { return FEvaluations; }

private:
    void Pass();

    TOrvProjectKindRules* FRules = nullptr;
    std::function<bool()> FIsActive;
    std::vector<std::function<void()>> FHooks;
    std::function<void(QWidget*)> FShowPage;
    std::function<void(const std::exception&)> FOnException;
    QPointer<QWidget> m_CtrlToActivate;
    bool FRunning = false;
    int FEvaluations = 0;
};
