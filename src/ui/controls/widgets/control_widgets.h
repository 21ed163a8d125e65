#pragma once

#include "ui/controls/control_interfaces.h"
#include "ui/controls/control_options.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <span>

class QAction;
class QDialog;
class QTabWidget;

// A colour of the control layer as a display shows it: a role of the
// desktop's scheme is read from Palette, a fixed colour stays as it is.
QColor ResolveColor(TOrvColor Color, const QPalette& Palette);

// Shows looks on any widget: visibility, enabled state, read-only state
// (edits, text areas, spin boxes), background and text colours, font
// style and the edit frame.
class TOrvWidgetView : public IOrvControlView
{
public:
    explicit TOrvWidgetView(QWidget* Widget);

    void ApplyLook(const TOrvControlLook& Look) override;
    TOrvColor CurrentBackColor() const override { return FBackColor; }
    TOrvFont CurrentFont() const override { return FFont; }

private:
    QPointer<QWidget> FWidget;
    TOrvColor FBackColor = clWindow;
    TOrvFont FFont;
};

// An embedded sub-form: the options handed down reach its controls
// whether the walk goes deep or not.
class TOrvFrame : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A measure image: the options handed down leave it alone.
class IOrvMeasureImage
{
public:
    virtual ~IOrvMeasureImage() = default;
};

// Hidden for inexistant and hidden; shown and enabled for normal; shown and
// disabled for frozen, not used, prescribed and computed. Another option
// raises "ControlOption non supporté pour une action !!".
void ApplyOptionToAction(TOrvControlOption Option, QAction* Action);
// Hidden for inexistant, hidden and frozen; shown for normal, not used,
// prescribed and computed. Another option raises "ControlOption non
// supporté pour une image !!".
void ApplyOptionToImage(TOrvControlOption Option, QWidget* Image);
// Sheet: a page of a tab widget. Inexistant and hidden hide its tab (the
// page stays enabled); not used, prescribed and computed show it and
// disable the page; any other shows it and enables the page. With Recurse
// the page's children take the option too.
void ApplyOptionToTabSheet(TOrvControlOption Option, QWidget* Sheet, bool Recurse);
// The option handed down to the direct children of Container: controls of
// the layer take it as their ancestors' option, images show it, tab pages
// take it, sub-forms are walked; other containers only with Recurse.
void PropagateOptionToChildren(TOrvControlOption Option, QWidget* Container, bool Recurse);
// Gives Option, as their ancestors' option, to the controls of the layer
// that Container holds directly and, IntoFrames, to those directly in its
// sub-forms; everything else is left alone.
void HandOptionToControls(TOrvControlOption Option, QWidget* Container, bool IntoFrames);

// Freezes (or unfreezes) everything Container holds but Except and what
// they hold: controls of the layer, push buttons, tool buttons with their
// actions, and the editing of item views.
void FreezeControls(QWidget* Container, std::span<QWidget* const> Except = {});
void UnfreezeControls(QWidget* Container, std::span<QWidget* const> Except = {});

// Places Form at the centre of the main window (the first top-level main
// window, else the active window) and shows it modally; the modal result.
int ShowModalCentered(QDialog* Form);

// Rule dependants for widgets. Each is a child of what it drives, so it
// goes with it, and leaves its rule when it goes.
class TOrvWidgetDependant : public QObject, public IOrvRuleDependant
{
    Q_OBJECT

public:
    TOrvWidgetDependant(QObject* Target, TOrvDependantKind Kind);
    ~TOrvWidgetDependant() override;

    QString ObjectName() const override;
    TOrvDependantKind DependantKind() const override { return FKind; }
    void ApplyRuleOption(TOrvProjectKindRule* Rule, TOrvControlOption Option) override;
    void RuleGone(TOrvProjectKindRule* Rule) override;
    // The rules this dependant was added to, left when it goes.
    void Follow(TOrvProjectKindRule* Rule);

    // An action, an image, a tab page or another container.
    static TOrvWidgetDependant* ForAction(QAction* Action);
    static TOrvWidgetDependant* ForImage(QWidget* Image);
    static TOrvWidgetDependant* ForTabSheet(QWidget* Sheet);
    static TOrvWidgetDependant* ForContainer(QWidget* Container);

private:
    QObject* FTarget;
    TOrvDependantKind FKind;
    std::vector<TOrvProjectKindRule*> FRules;
};

// Attaches widgets to Rule: each control of the layer takes the rule, an
// action, image or tab page gets its dependant; raises as
// TOrvProjectKindRule::AssignControls does.
void AssignWidgets(TOrvProjectKindRule* Rule, std::span<QObject* const> Objects);
