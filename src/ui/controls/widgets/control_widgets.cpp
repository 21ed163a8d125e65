#include "ui/controls/widgets/control_widgets.h"

#include "framework/base/orv_exception.h"
#include "ui/controls/control_rules.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace
{

// Where each role of the desktop's scheme lies in a palette.
struct TRoleRow
{
    TOrvSystemColor Role;
    QPalette::ColorGroup Group;
    QPalette::ColorRole PaletteRole;
};
constexpr TRoleRow RoleTable[] = {
    {TOrvSystemColor::clWindow, QPalette::Active, QPalette::Base},
    {TOrvSystemColor::clWindowText, QPalette::Active, QPalette::Text},
    {TOrvSystemColor::clBtnFace, QPalette::Active, QPalette::Button},
    {TOrvSystemColor::clInactiveCaption, QPalette::Disabled, QPalette::Text},
    {TOrvSystemColor::clHotLight, QPalette::Active, QPalette::Link},
    {TOrvSystemColor::clHighlightText, QPalette::Active, QPalette::HighlightedText},
};

// The page of a tab widget, with the tab widget; none for another widget.
QTabWidget* TabWidgetOf(QWidget* Sheet, int* Index = nullptr)
{
    QWidget* stack = Sheet ? Sheet->parentWidget() : nullptr;
    auto* tabs = stack && qobject_cast<QStackedWidget*>(stack)
                     ? qobject_cast<QTabWidget*>(stack->parentWidget())
                     : nullptr;
    const int index = tabs ? tabs->indexOf(Sheet) : -1;
    if (index < 0)
        return nullptr;
    if (Index)
        *Index = index;
    return tabs;
}

bool IsImage(QWidget* Widget)
{
    auto* label = qobject_cast<QLabel*>(Widget);
    return label && !label->pixmap().isNull();
}

// The widgets a container holds directly: a tab widget's pages, else its
// child widgets that are not windows of their own.
QList<QWidget*> DirectChildren(QWidget* Container)
{
    QList<QWidget*> children;
    if (auto* tabs = qobject_cast<QTabWidget*>(Container)) {
        for (int i = 0; i < tabs->count(); ++i)
            children << tabs->widget(i);
        return children;
    }
    for (QObject* object : Container->children())
        if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isWindow())
            children << widget;
    return children;
}

void SetFrozen(QWidget* Container, std::span<QWidget* const> Except, bool Frozen)
{
    static const char* const SavedTriggers = "orvEditTriggers";
    for (QWidget* child : DirectChildren(Container)) {
        if (std::find(Except.begin(), Except.end(), child) != Except.end())
            continue;
        if (auto* control = dynamic_cast<IOrvFormCtrl*>(child)) {
            control->SetControlOptionFreezed(Frozen);
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            button->setEnabled(!Frozen);
        } else if (auto* tool = qobject_cast<QToolButton*>(child)) {
            tool->setEnabled(!Frozen);
            if (QAction* action = tool->defaultAction())
                action->setEnabled(!Frozen);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(child)) {
            if (Frozen) {
                if (!view->property(SavedTriggers).isValid())
                    view->setProperty(SavedTriggers, int(view->editTriggers()));
                view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            } else if (view->property(SavedTriggers).isValid()) {
                view->setEditTriggers(QAbstractItemView::EditTriggers(view->property(SavedTriggers).toInt()));
                view->setProperty(SavedTriggers, QVariant());
            }
        }
        SetFrozen(child, Except, Frozen);
    }
}

}  // namespace

QColor ResolveColor(TOrvColor Color, const QPalette& Palette)
{
    if (!Color.IsSystem())
        return QColor(Color.Red(), Color.Green(), Color.Blue());
    for (const TRoleRow& row : RoleTable)
        if (row.Role == Color.Role())
            return Palette.color(row.Group, row.PaletteRole);
    return Palette.color(QPalette::Active, QPalette::Text);
}

// --- TOrvWidgetView

TOrvWidgetView::TOrvWidgetView(QWidget* Widget) : FWidget(Widget)
{
    if (Widget) {
        const QFont font = Widget->font();
        FFont.Style = {font.bold(), font.italic(), font.underline()};
    }
}

void TOrvWidgetView::ApplyLook(const TOrvControlLook& Look)
{
    if (!FWidget)
        return;
    QWidget* widget = FWidget;
    if (Look.Enabled)
        widget->setEnabled(*Look.Enabled);
    if (Look.ReadOnly) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setReadOnly(*Look.ReadOnly);
        else if (auto* text = qobject_cast<QTextEdit*>(widget))
            text->setReadOnly(*Look.ReadOnly);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            plain->setReadOnly(*Look.ReadOnly);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            spin->setReadOnly(*Look.ReadOnly);
    }
    if (Look.BackColor || Look.Font) {
        QPalette palette = widget->palette();
        const QPalette base = QApplication::palette(widget);
        if (Look.BackColor) {
            FBackColor = *Look.BackColor;
            const QColor back = ResolveColor(FBackColor, base);
            palette.setColor(QPalette::Base, back);
            palette.setColor(QPalette::Button, back);
            if (widget->autoFillBackground())
                palette.setColor(QPalette::Window, back);
        }
        if (Look.Font) {
            FFont = *Look.Font;
            const QColor text = ResolveColor(FFont.Color, base);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, QPalette::Text, text);
                palette.setColor(group, QPalette::WindowText, text);
                palette.setColor(group, QPalette::ButtonText, text);
            }
            QFont font = widget->font();
            font.setBold(FFont.Style.Bold);
            font.setItalic(FFont.Style.Italic);
            font.setUnderline(FFont.Style.Underline);
            widget->setFont(font);
        }
        widget->setPalette(palette);
    }
    if (Look.Border3D) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setFrame(*Look.Border3D);
    }
    widget->setVisible(Look.Visible);
}

// --- rule dependants

void ApplyOptionToAction(TOrvControlOption Option, QAction* Action)
{
    using enum TOrvControlOption;
    switch (Option) {
    case coInexistant:
    case coHidden:
        Action->setVisible(false);
        break;
    case coNormal:
        Action->setVisible(true);
        Action->setEnabled(true);
        break;
    case coFreezed:
    case coNotUsed:
    case coPrescribed:
    case coComputed:
        Action->setVisible(true);
        Action->setEnabled(false);
        break;
    default:
        throw EOrvException(QStringLiteral("ControlOption non supporté pour une action !!"));
    }
}

void ApplyOptionToImage(TOrvControlOption Option, QWidget* Image)
{
    using enum TOrvControlOption;
    switch (Option) {
    case coInexistant:
    case coHidden:
    case coFreezed:
        Image->setVisible(false);
        break;
    case coNormal:
    case coNotUsed:
    case coPrescribed:
    case coComputed:
        Image->setVisible(true);
        break;
    default:
        throw EOrvException(QStringLiteral("ControlOption non supporté pour une image !!"));
    }
}

void ApplyOptionToTabSheet(TOrvControlOption Option, QWidget* Sheet, bool Recurse)
{
    using enum TOrvControlOption;
    int index = -1;
    QTabWidget* tabs = TabWidgetOf(Sheet, &index);
    switch (Option) {
    case coInexistant:
    case coHidden:
        if (tabs)
            tabs->setTabVisible(index, false);
        Sheet->setEnabled(true);
        break;
    case coNotUsed:
    case coPrescribed:
    case coComputed:
        if (tabs)
            tabs->setTabVisible(index, true);
        Sheet->setEnabled(false);
        break;
    default:
        if (tabs)
            tabs->setTabVisible(index, true);
        Sheet->setEnabled(true);
        break;
    }
    if (Recurse)
        PropagateOptionToChildren(Option, Sheet, Recurse);
}

void PropagateOptionToChildren(TOrvControlOption Option, QWidget* Container, bool Recurse)
{
    for (QWidget* child : DirectChildren(Container)) {
        if (dynamic_cast<IOrvMeasureImage*>(child))
            continue;  // before the form controls: a measure image is one
        else if (auto* control = dynamic_cast<IOrvFormCtrl*>(child))
            control->SetControlOptionByAncestors(Option);
        else if (IsImage(child))
            ApplyOptionToImage(Option, child);
        else if (TabWidgetOf(child))
            ApplyOptionToTabSheet(Option, child, Recurse);
        else if (qobject_cast<TOrvFrame*>(child) || Recurse)
            PropagateOptionToChildren(Option, child, Recurse);
    }
}

void HandOptionToControls(TOrvControlOption Option, QWidget* Container, bool IntoFrames)
{
    for (QWidget* child : DirectChildren(Container)) {
        if (auto* control = dynamic_cast<IOrvFormCtrl*>(child))
            control->SetControlOptionByAncestors(Option);
        else if (IntoFrames && qobject_cast<TOrvFrame*>(child))
            HandOptionToControls(Option, child, false);
    }
}

void FreezeControls(QWidget* Container, std::span<QWidget* const> Except)
{
    SetFrozen(Container, Except, true);
}

void UnfreezeControls(QWidget* Container, std::span<QWidget* const> Except)
{
    SetFrozen(Container, Except, false);
}

int ShowModalCentered(QDialog* Form)
{
    QWidget* main = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top != Form) {
            main = top;
            break;
        }
    if (!main)
        main = QApplication::activeWindow();
    const QRect area = main && main != Form
                           ? main->frameGeometry()
                           : (Form->screen() ? Form->screen()->availableGeometry() : QRect());
    Form->adjustSize();
    if (area.isValid())
        Form->move(area.center() - QPoint(Form->width() / 2, Form->height() / 2));
    return Form->exec();
}

// --- TOrvWidgetDependant

TOrvWidgetDependant::TOrvWidgetDependant(QObject* Target, TOrvDependantKind Kind)
    : QObject(Target), FTarget(Target), FKind(Kind)
{
}

TOrvWidgetDependant::~TOrvWidgetDependant()
{
    for (TOrvProjectKindRule* rule : FRules) {
        try {
            rule->RemoveDependant(this);
        } catch (...) {
            // Already taken off by hand.
        }
    }
}

QString TOrvWidgetDependant::ObjectName() const
{
    return FTarget ? FTarget->objectName() : QString();
}

void TOrvWidgetDependant::ApplyRuleOption(TOrvProjectKindRule*, TOrvControlOption Option)
{
    switch (FKind) {
    case TOrvDependantKind::dkAction:
        ApplyOptionToAction(Option, static_cast<QAction*>(FTarget));
        break;
    case TOrvDependantKind::dkImage:
        ApplyOptionToImage(Option, static_cast<QWidget*>(FTarget));
        break;
    case TOrvDependantKind::dkTabSheet:
        ApplyOptionToTabSheet(Option, static_cast<QWidget*>(FTarget), false);
        break;
    default:
        PropagateOptionToChildren(Option, static_cast<QWidget*>(FTarget), false);
        break;
    }
}

void TOrvWidgetDependant::RuleGone(TOrvProjectKindRule* Rule)
{
    FRules.erase(std::remove(FRules.begin(), FRules.end(), Rule), FRules.end());
}

void TOrvWidgetDependant::Follow(TOrvProjectKindRule* Rule)
{
    FRules.push_back(Rule);
}

TOrvWidgetDependant* TOrvWidgetDependant::ForAction(QAction* Action)
{
    return new TOrvWidgetDependant(Action, TOrvDependantKind::dkAction);
}

TOrvWidgetDependant* TOrvWidgetDependant::ForImage(QWidget* Image)
{
    return new TOrvWidgetDependant(Image, TOrvDependantKind::dkImage);
}

TOrvWidgetDependant* TOrvWidgetDependant::ForTabSheet(QWidget* Sheet)
{
    return new TOrvWidgetDependant(Sheet, TOrvDependantKind::dkTabSheet);
}

TOrvWidgetDependant* TOrvWidgetDependant::ForContainer(QWidget* Container)
{
    return new TOrvWidgetDependant(Container, TOrvDependantKind::dkWindowed);
}

void AssignWidgets(TOrvProjectKindRule* Rule, std::span<QObject* const> Objects)
{
    for (QObject* object : Objects) {
        if (auto* control = dynamic_cast<IOrvFormCtrl*>(object)) {
            IOrvObject* one[] = {control};
            Rule->AssignControls(one);
            continue;
        }
        TOrvWidgetDependant* dependant = nullptr;
        auto* widget = qobject_cast<QWidget*>(object);
        if (auto* action = qobject_cast<QAction*>(object))
            dependant = TOrvWidgetDependant::ForAction(action);
        else if (widget && TabWidgetOf(widget))
            dependant = TOrvWidgetDependant::ForTabSheet(widget);
        else if (widget && IsImage(widget))
            dependant = TOrvWidgetDependant::ForImage(widget);
        if (!dependant)
            throw EOrvException(QStringLiteral("Les règles ne supporte pas Le controle :") +
                                (object ? object->objectName() : QString()));
        IOrvObject* one[] = {dependant};
        Rule->AssignControls(one);
        dependant->Follow(Rule);
    }
}
