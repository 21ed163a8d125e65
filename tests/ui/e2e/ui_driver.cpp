/*
 * Works a running program from a text script. Load turns the script into steps and must come
 * before Start, which sets a timer on the main window. Each tick tries the current step: checks
 * compare what is shown, actions are posted to the event loop, and a step that is not yet possible
 * is tried again until its time is up. The program's own message dialogs arrive at Execute, which
 * answers them from the current step. The step index, its start time and the answered flag tie
 * these paths together, and a failure ends the process.
 */
#include "ui/e2e/ui_driver.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace
{

// Commands whose second word names an object; the others take the rest of
// the line as their argument.
const QStringList ObjectCommands = {QStringLiteral("dialog"),        QStringLiteral("click"),
                                    QStringLiteral("type"),          QStringLiteral("date"),
                                    QStringLiteral("pick"),          QStringLiteral("expect"),
                                    QStringLiteral("expect-prefix"), QStringLiteral("expect-state"),
                                    QStringLiteral("remember"),      QStringLiteral("expect-changed")};
// Load refuses a command found in neither list. The timeout command is in neither because Load
// handles it itself and makes no step of it.
const QStringList ArgumentCommands = {QStringLiteral("press"),       QStringLiteral("tab"),
                                      QStringLiteral("file"),        QStringLiteral("answer"),
                                      QStringLiteral("expect-file"), QStringLiteral("screenshot")};

// Time between two tries of a step, and also between a finished step and the next one.
constexpr int TickMs = 25;

// Takes out the mnemonic marks, so a script writes "Ouvrir" for a button whose text is "&Ouvrir".
QString Caption(QString Text)
{
    return Text.remove(u'&');
}

QString Quoted(const QString& Text)
{
    return QStringLiteral("«") + Text + QStringLiteral("»");
}

// Name for messages: the object name, or the class name for a widget without one.
QString NameOf(const QWidget* Widget)
{
    if (!Widget)
        return QStringLiteral("nothing");
    return Widget->objectName().isEmpty() ? QString::fromLatin1(Widget->metaObject()->className())
                                          : Widget->objectName();
}

// The window the user can work in now: a modal window when one is shown.
QWidget* FrontWindow(QWidget* MainWindow)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // There may be no active window, for example without a window manager; the main window then
    // stands in.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainWindow;
}

// The widget takes the keyboard as if the user had moved into it; without a
// window manager the window may not be active, and the focus events are sent
// by hand.
void Enter(QWidget* Widget)
{
    Widget->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != Widget) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Widget, &in);
    }
}

// Counterpart of Enter. A widget that never really had the focus still gets a FocusOut, so
// whatever it does when the user leaves the field takes place.
void Leave(QWidget* Widget)
{
    if (QApplication::focusWidget() == Widget) {
        Widget->clearFocus();
    } else {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Widget, &out);
    }
}

}  // namespace

// The keys of Variables are bare names: WORK stands for ${WORK} in the script.
TOrvUiDriver::TOrvUiDriver(QMap<QString, QString> Variables, QString Artefacts)
    : FVariables(std::move(Variables)), FArtefacts(std::move(Artefacts))
{
}

// Reads the whole script before anything runs, so a misspelt command is reported at once and not
// halfway through the run. Stops at the first bad line and returns false.
bool TOrvUiDriver::Load(const QString& ScriptFile)
{
    QFile file(ScriptFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "the script %s cannot be read\n", qPrintable(ScriptFile));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    int timeoutMs = 10000;
    // Blank lines and comments make no step but still count, so messages give the line number an
    // editor shows.
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Done before the line is split into words, so a variable can stand anywhere in it. A
        // value with a space in the place of an object name would be split there.
        for (auto it = FVariables.cbegin(); it != FVariables.cend(); ++it)
            line.replace(QStringLiteral("${") + it.key() + u'}', it.value());
        TStep step;
        step.Line = i + 1;
        step.Text = line;
        step.Command = line.section(u' ', 0, 0);
        if (ObjectCommands.contains(step.Command)) {
            // For "pick cbKind Gaz naturel" the object is cbKind and the argument "Gaz naturel":
            // the argument runs to the end of the line, spaces included.
            step.Object = line.section(u' ', 1, 1, QString::SectionSkipEmpty);
            step.Argument = line.section(u' ', 2, -1, QString::SectionSkipEmpty);
        } else {
            step.Argument = line.section(u' ', 1, -1, QString::SectionSkipEmpty);
        }
        // Holds for the steps after it until the next timeout line. "timeout 2.5" gives them 2500
        // ms; before any such line they have 10000.
        if (step.Command == u"timeout") {
            bool ok = false;
            const double seconds = step.Argument.toDouble(&ok);
            if (!ok || seconds <= 0) {
                std::fprintf(stderr, "line %d: a timeout in seconds is expected\n", step.Line);
                return false;
            }
            timeoutMs = static_cast<int>(seconds * 1000);
            continue;
        }
        if (!ObjectCommands.contains(step.Command) && !ArgumentCommands.contains(step.Command)) {
            std::fprintf(stderr, "line %d: unknown command %s\n", step.Line, qPrintable(step.Command));
            return false;
        }
        if (ObjectCommands.contains(step.Command) && step.Object.isEmpty()) {
            std::fprintf(stderr, "line %d: %s needs an object name\n", step.Line, qPrintable(step.Command));
            return false;
        }
        step.TimeoutMs = timeoutMs;
        FSteps.push_back(step);
    }
    return true;
}

// Call it once the main window exists. The driver also becomes the dialog backend here, so it must
// outlive its use by the program.
void TOrvUiDriver::Start(QWidget& MainWindow)
{
    FMainWindow = &MainWindow;
    FStarted = true;
    SetKestoDialogBackend(this);
    // A child of the main window, so the ticks end with that window at the latest.
    FTimer = new QTimer(&MainWindow);
    FTimer->setInterval(TickMs);
    QObject::connect(FTimer, &QTimer::timeout, FTimer, [this] { Tick(); });
    FTimer->start();
}

// Tries one step per call. Ticks go on inside the event loop of a modal window, which is how the
// script can work in a dialog that the program is still waiting for.
void TOrvUiDriver::Tick()
{
    if (FNext >= static_cast<int>(FSteps.size())) {
        FTimer->stop();
        // A window left open would keep its own event loop going, so the script has to close what
        // it opened.
        if (QWidget* modal = QApplication::activeModalWidget())
            Fail(QStringLiteral("the script ended with the modal window %1 still open").arg(NameOf(modal)));
        std::printf("every step done\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return;
    }
    const TStep& step = FSteps[static_cast<std::size_t>(FNext)];
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Zero means the step has not been tried yet. Time is counted from its first try, so a slow
    // step before it takes nothing from its allowance.
    if (FStepStart == 0)
        FStepStart = now;
    // Cleared before each try, so a timeout reports the reason of the last one.
    FWhy.clear();
    switch (Run(step)) {
    case TOutcome::Done:
        std::printf("step %d done: %s\n", FNext + 1, qPrintable(step.Text));
        std::fflush(stdout);
        ++FNext;
        FStepStart = 0;
        // The next answer step must wait for a message of its own.
        FMessageAnswered = false;
        break;
    case TOutcome::Wait:
        // With the default of 10000 ms, a step that still waits at the first tick past that limit
        // fails with "(after 10 s)" added to its reason.
        if (now - FStepStart > step.TimeoutMs)
            Fail(FWhy + QStringLiteral(" (after %1 s)").arg(step.TimeoutMs / 1000.0));
        break;
    case TOutcome::Fail:
        Fail(FWhy);
    }
}

// The prefix test catches all the expect commands, expect-file included. Checks leave the program
// alone; what remains goes to Act.
TOrvUiDriver::TOutcome TOrvUiDriver::Run(const TStep& Step)
{
    if (Step.Command.startsWith(u"expect") || Step.Command == u"remember" || Step.Command == u"dialog")
        return Check(Step);
    if (Step.Command == u"screenshot") {
        // Prints the path, or the reason in brackets when there is no picture; the step is done in
        // both cases.
        std::printf("screenshot kept: %s\n", qPrintable(Screenshot(Step.Argument)));
        return TOutcome::Done;
    }
    return Act(Step);
}

// Done means here that the action was found possible and posted, not that it has run. Its effect
// is for later steps to wait for. Wait is returned for what may still change, such as a disabled
// button, and Fail for what waiting cannot mend, such as a wrong kind of widget.
TOrvUiDriver::TOutcome TOrvUiDriver::Act(const TStep& Step)
{
    QWidget* front = FrontWindow(FMainWindow);
    // An action runs after the step returns: one that opens a modal window
    // must not hold the driver inside that window's event loop. It is
    // dropped if its object goes first.
    const auto later = [](QObject* Target, auto Action) { QTimer::singleShot(0, Target, Action); };

    if (Step.Command == u"answer") {
        // Execute has already answered a message for this step, so nothing is left to do but move
        // on.
        if (FMessageAnswered)
            return TOutcome::Done;
        // A Qt message box shown directly: its button by caption.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The caption is the part before the bar: "Oui | remplacer" gives "Oui".
            const QString caption = Step.Argument.section(QStringLiteral(" | "), 0, 0);
            for (QAbstractButton* button : box->buttons())
                if (Caption(button->text()) == caption) {
                    later(button, [button] { button->click(); });
                    return TOutcome::Done;
                }
            // The box is already open with all its buttons, so waiting would not bring the missing
            // one.
            FWhy =
                QStringLiteral("the message %1 has no button %2").arg(Quoted(box->text()), Quoted(caption));
            return TOutcome::Fail;
        }
        FWhy = QStringLiteral("no message came to answer");
        return TOutcome::Wait;
    }
    if (Step.Command == u"file") {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            FWhy = QStringLiteral("no file dialog is open (in front: %1)").arg(NameOf(front));
            return TOutcome::Wait;
        }
        // A relative path is taken from the current folder of the process, not from the folder the
        // dialog shows.
        const QString path = QFileInfo(Step.Argument).absoluteFilePath();
        later(dialog, [dialog, path] {
            // Typed into the name field, as a user would: selecting a file
            // leaves that field alone while it has the keyboard.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            else
                dialog->selectFile(path);
            // accept is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and being virtual it still reaches the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();  // the dialog's own checks run
        });
        return TOutcome::Done;
    }
    if (Step.Command == u"press" || Step.Command == u"tab") {
        if (Step.Command == u"press") {
            // Looks in the front window only and takes the first usable match. A disabled button
            // is passed over, so the step waits for it to be enabled.
            for (QAbstractButton* button : front->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() && Caption(button->text()) == Step.Argument) {
                    later(button, [button] { button->click(); });
                    return TOutcome::Done;
                }
            FWhy = QStringLiteral("no usable button %1 in %2").arg(Quoted(Step.Argument), NameOf(front));
            return TOutcome::Wait;
        }
        for (QTabWidget* tabs : front->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) &&
                    Caption(tabs->tabText(i)) == Step.Argument) {
                    later(tabs, [tabs, i] { tabs->setCurrentIndex(i); });
                    return TOutcome::Done;
                }
        }
        FWhy = QStringLiteral("no tab %1 shown in %2").arg(Quoted(Step.Argument), NameOf(front));
        return TOutcome::Wait;
    }

    // The commands left, click, type, date and pick, name their object.
    QObject* object = Find(Step.Object);
    if (!object) {
        FWhy = QStringLiteral("no object named %1").arg(Step.Object);
        return TOutcome::Wait;
    }
    // Actions come first because a QAction is not a widget and would fail the test below.
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (Step.Command != u"click") {
            FWhy = QStringLiteral("%1 is an action: it can only be clicked").arg(Step.Object);
            return TOutcome::Fail;
        }
        if (!action->isEnabled()) {
            FWhy = QStringLiteral("the action %1 is disabled").arg(Step.Object);
            return TOutcome::Wait;
        }
        // An action is reached through the window of its parent widget. With a modal window open,
        // it must belong to that window; one without a parent widget counts as behind it.
        auto* owner = qobject_cast<QWidget*>(action->parent());
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && (!owner || owner->window() != modal)) {
            FWhy =
                QStringLiteral("the action %1 is behind the modal window %2").arg(Step.Object, NameOf(modal));
            return TOutcome::Wait;
        }
        later(action, [action] { action->trigger(); });
        return TOutcome::Done;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        FWhy = QStringLiteral("%1 is neither a widget nor an action").arg(Step.Object);
        return TOutcome::Fail;
    }
    // Both states can pass as the program works, so the step waits.
    if (!widget->isVisible() || !widget->isEnabled()) {
        FWhy = QStringLiteral("%1 is %2").arg(Step.Object, widget->isVisible() ? u"disabled" : u"hidden");
        return TOutcome::Wait;
    }
    // A modal window blocks input to the others without disabling their widgets, so the test above
    // does not notice it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && widget->window() != modal) {
        FWhy = QStringLiteral("%1 is behind the modal window %2").arg(Step.Object, NameOf(modal));
        return TOutcome::Wait;
    }

    if (Step.Command == u"click") {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button) {
            FWhy = QStringLiteral("%1 is not a button").arg(Step.Object);
            return TOutcome::Fail;
        }
        later(button, [button] { button->click(); });
        return TOutcome::Done;
    }
    if (Step.Command == u"type") {
        // Read by property name because the three kinds of edit share no class that has it; on
        // other widgets it comes out false.
        const bool readOnly = widget->property("readOnly").toBool();
        auto* line = qobject_cast<QLineEdit*>(widget);
        auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
        auto* memo = qobject_cast<QPlainTextEdit*>(widget);
        if (!line && !spin && !memo) {
            FWhy = QStringLiteral("%1 is not an edit").arg(Step.Object);
            return TOutcome::Fail;
        }
        // The field may become editable after another change, so this waits.
        if (readOnly) {
            FWhy = QStringLiteral("%1 is read-only").arg(Step.Object);
            return TOutcome::Wait;
        }
        const QString text = Step.Argument;
        // Selecting everything makes the first key replace the old text. An empty argument types
        // no key and so leaves that text in place.
        later(widget, [widget, line, spin, memo, text] {
            Enter(widget);
            if (line)
                line->selectAll();
            else if (spin)
                spin->selectAll();
            else
                memo->selectAll();
            // Real key events, so input masks, validators and key handlers act as they do for a
            // user.
            QTest::keyClicks(widget, text);
            Leave(widget);
        });
        return TOutcome::Done;
    }
    if (Step.Command == u"date") {
        auto* picker = qobject_cast<QDateTimeEdit*>(widget);
        // The date is written as 2012-03-07, whatever format the picker shows.
        const QDate date = QDate::fromString(Step.Argument, Qt::ISODate);
        if (!picker || !date.isValid()) {
            FWhy = QStringLiteral("%1 is not a date picker or %2 not a date").arg(Step.Object, Step.Argument);
            return TOutcome::Fail;
        }
        later(picker, [picker, date] { picker->setDate(date); });
        return TOutcome::Done;
    }
    // pick
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // findText matches the whole text and its case by default, so "gaz" does not find "Gaz".
        const int index = combo->findText(Step.Argument);
        // The list may be filled later, so this waits; the items present are listed to make a
        // timeout easy to explain.
        if (index < 0) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << Quoted(combo->itemText(i));
            FWhy = QStringLiteral("%1 has no item %2 (it has %3)")
                       .arg(Step.Object, Quoted(Step.Argument), items.join(QStringLiteral(", ")));
            return TOutcome::Wait;
        }
        later(combo, [combo, index] {
            // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user.
            // Code listening to that signal would miss the change without the emit below.
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        });
        return TOutcome::Done;
    }
    // Here the step names the tab widget itself, where the tab command searches the front window
    // by caption.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (Caption(tabs->tabText(i)) == Step.Argument) {
                later(tabs, [tabs, i] { tabs->setCurrentIndex(i); });
                return TOutcome::Done;
            }
        FWhy = QStringLiteral("%1 has no tab %2").arg(Step.Object, Quoted(Step.Argument));
        return TOutcome::Wait;
    }
    FWhy = QStringLiteral("%1 is neither a combo box nor tabs").arg(Step.Object);
    return TOutcome::Fail;
}

// Compares the state now and returns Wait on a mismatch, so a check is repeated until it holds or
// its time is up. Nothing in the program is changed; remember only stores a text in the driver.
TOrvUiDriver::TOutcome TOrvUiDriver::Check(const TStep& Step)
{
    if (Step.Command == u"dialog") {
        QWidget* modal = QApplication::activeModalWidget();
        // Either name will do, so a window without an object name can be given by its class.
        if (modal && (modal->objectName() == Step.Object ||
                      QString::fromLatin1(modal->metaObject()->className()) == Step.Object))
            return TOutcome::Done;
        FWhy = QStringLiteral("the window %1 did not come (in front: %2)")
                   .arg(Step.Object, NameOf(FrontWindow(FMainWindow)));
        return TOutcome::Wait;
    }
    if (Step.Command == u"expect-file") {
        // The size is 0 for a missing file as well as an empty one, so both keep the step waiting.
        if (QFileInfo(Step.Argument).size() > 0)
            return TOutcome::Done;
        FWhy = QStringLiteral("the file %1 was not written").arg(Step.Argument);
        return TOutcome::Wait;
    }

    QObject* object = Find(Step.Object);
    if (!object) {
        FWhy = QStringLiteral("no object named %1").arg(Step.Object);
        return TOutcome::Wait;
    }
    const QString text = TextOf(object);
    if (Step.Command == u"remember") {
        // A second remember of the same object replaces the first text.
        FRemembered.insert(Step.Object, text);
        return TOutcome::Done;
    }
    if (Step.Command == u"expect-changed") {
        // No later tick can supply the missing remember step, so this fails at once.
        if (!FRemembered.contains(Step.Object)) {
            FWhy = QStringLiteral("%1 was not remembered before").arg(Step.Object);
            return TOutcome::Fail;
        }
        if (text != FRemembered.value(Step.Object))
            return TOutcome::Done;
        FWhy = QStringLiteral("%1 still shows %2").arg(Step.Object, Quoted(text));
        return TOutcome::Wait;
    }
    if (Step.Command == u"expect" || Step.Command == u"expect-prefix") {
        // The whole text must match for expect, its beginning for expect-prefix. An expect without
        // an argument holds when the object shows an empty text.
        if (Step.Command == u"expect" ? text == Step.Argument : text.startsWith(Step.Argument))
            return TOutcome::Done;
        FWhy = QStringLiteral("%1 shows %2, not %3").arg(Step.Object, Quoted(text), Quoted(Step.Argument));
        return TOutcome::Wait;
    }

    // expect-state
    auto* widget = qobject_cast<QWidget*>(object);
    auto* action = qobject_cast<QAction*>(object);
    // An object that is neither a widget nor an action counts as disabled and hidden.
    const bool enabled = widget ? widget->isEnabled() : action && action->isEnabled();
    const QVariant readOnlyProperty = object->property("readOnly");
    // A disabled control counts as read-only too, so "editable" asks for both: enabled and not
    // read-only.
    const bool readOnly = !enabled || (readOnlyProperty.isValid() && readOnlyProperty.toBool());
    // An object without this property gives an invalid value, which reads as false, so it counts
    // as unchecked.
    const QVariant checkedProperty = object->property("checked");
    const bool visible = widget ? widget->isVisible() : action && action->isVisible();
    const QMap<QString, bool> states = {
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("disabled"), !enabled},
        {QStringLiteral("readonly"), readOnly},
        {QStringLiteral("editable"), !readOnly},
        {QStringLiteral("checked"), checkedProperty.toBool()},
        {QStringLiteral("unchecked"), !checkedProperty.toBool()},
        {QStringLiteral("visible"), visible},
        {QStringLiteral("hidden"), !visible},
    };
    // A misspelt state would never come true, so it fails without waiting for the timeout.
    if (!states.contains(Step.Argument)) {
        FWhy = QStringLiteral("unknown state %1").arg(Step.Argument);
        return TOutcome::Fail;
    }
    if (states.value(Step.Argument))
        return TOutcome::Done;
    FWhy = QStringLiteral("%1 is not %2").arg(Step.Object, Step.Argument);
    return TOutcome::Wait;
}

// Called by the program in place of showing a task dialog, and returns the answer straight to it.
// With "click" followed by "answer", the click is posted and its step finished first, so the
// answer step is current when the message arrives. FNext is left alone here: the next tick sees
// the flag and moves on.
TKestoTaskDialogAnswer TOrvUiDriver::Execute(const TKestoTaskDialog& Dialog)
{
    const QString shown = Dialog.Instruction + (Dialog.Content.isEmpty() ? QString() : u' ' + Dialog.Content);
    std::printf("message: %s\n", qPrintable(shown));
    std::fflush(stdout);
    // Once all steps are done there is none to take an answer from, and a default one is returned.
    if (FNext >= static_cast<int>(FSteps.size()))
        return {};
    const TStep& step = FSteps[static_cast<std::size_t>(FNext)];
    // Each message needs its own answer step: one that comes during another command, or a second
    // one before the next tick, ends the run.
    if (step.Command != u"answer" || FMessageAnswered)
        Fail(QStringLiteral("a message came that the script does not answer: %1").arg(Quoted(shown)));
    const QString caption = step.Argument.section(QStringLiteral(" | "), 0, 0);
    // What follows the bar is optional and must occur in the title or the message: "Oui |
    // remplacer" answers "Oui" only if "remplacer" is there.
    const QString says = step.Argument.section(QStringLiteral(" | "), 1);
    if (!says.isEmpty() && !(Dialog.Title + u' ' + shown).contains(says))
        Fail(QStringLiteral("the message %1 does not say %2").arg(Quoted(shown), Quoted(says)));
    // A new backend per message holds just this one answer. It does the matching of caption and
    // button, and its exception becomes a failed step.
    TScriptedDialogBackend scripted;
    scripted.Answer(caption);
    try {
        const TKestoTaskDialogAnswer answer = scripted.Execute(Dialog);
        FMessageAnswered = true;
        return answer;
    } catch (const EOrvException& error) {
        // Fail does not come back, so no answer has to be returned on this path.
        Fail(error.Message());
    }
}

// Does not return. Callers count on it: Tick would otherwise go on to report every step done, and
// Execute to answer with the wrong step.
void TOrvUiDriver::Fail(const QString& Why)
{
    const TStep* step =
        FNext < static_cast<int>(FSteps.size()) ? &FSteps[static_cast<std::size_t>(FNext)] : nullptr;
    if (step)
        std::fprintf(stderr, "step %d (line %d) %s failed: %s\n", FNext + 1, step->Line,
                     qPrintable(step->Text), qPrintable(Why));
    else
        std::fprintf(stderr, "after the last step: %s\n", qPrintable(Why));
    // Kept as failure.png in the artefacts folder, taken before the process ends.
    std::fprintf(stderr, "what was shown: %s\n", qPrintable(Screenshot(QStringLiteral("failure"))));
    // _Exit need not flush the C streams, so the step log could lose its last lines without these
    // calls.
    std::fflush(stdout);
    std::fflush(stderr);
    // Ends at once: a modal window's event loop cannot be trusted to unwind.
    std::_Exit(1);
}

// Returns the path of the picture, or a text in brackets when there is none. The front window
// draws itself into the picture, so other windows on the screen do not appear in it.
QString TOrvUiDriver::Screenshot(const QString& Name) const
{
    QWidget* window = FrontWindow(FMainWindow);
    if (!window)
        return QStringLiteral("(no window)");
    // The folder may not exist yet, and save does not create it.
    QDir().mkpath(FArtefacts);
    const QString path = QDir(FArtefacts).filePath(Name + QStringLiteral(".png"));
    if (!window->grab().save(path, "PNG"))
        return QStringLiteral("(not written: %1)").arg(path);
    return path;
}

QObject* TOrvUiDriver::Find(const QString& Name) const
{
    // The window in front first: a dialog's control hides a namesake behind it.
    QList<QWidget*> windows;
    if (QWidget* front = FrontWindow(FMainWindow))
        windows << front;
    // The other visible windows follow, so an object outside the front window is still found. Act
    // then decides whether a modal window blocks it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !windows.contains(top))
            windows << top;
    // The first hidden match is kept as a last resort. It lets "expect-state edName hidden" hold
    // and lets Act report a hidden widget rather than a missing one.
    QObject* hidden = nullptr;
    for (QWidget* window : windows) {
        if (window->objectName() == Name)
            return window;
        for (QObject* object : window->findChildren<QObject*>(Name)) {
            auto* widget = qobject_cast<QWidget*>(object);
            // Objects that are not widgets, such as actions, are taken at once. A hidden widget
            // gives way to a visible one of the same name further on.
            if (!widget || widget->isVisible())
                return object;
            if (!hidden)
                hidden = object;
        }
    }
    return hidden;
}

// The text a user would read on the object, used by the checks. Button and action texts lose their
// mnemonic marks, as they do when a script looks for a caption.
QString TOrvUiDriver::TextOf(QObject* Object)
{
    if (auto* label = qobject_cast<QLabel*>(Object))
        return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(Object))
        return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(Object))
        return Caption(button->text());
    if (auto* combo = qobject_cast<QComboBox*>(Object))
        return combo->currentText();
    // Includes any prefix and suffix, and for a date picker it is the date in its display format,
    // not the ISO form the date command takes.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(Object))
        return spin->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Object))
        return memo->toPlainText();
    if (auto* action = qobject_cast<QAction*>(Object))
        return Caption(action->text());
    // Top-level windows only: a plain widget inside a window goes on to the property below.
    if (auto* widget = qobject_cast<QWidget*>(Object); widget && widget->isWindow())
        return widget->windowTitle();
    // For other kinds of object that have a text property; without one the result is empty.
    return Object->property("text").toString();
}
