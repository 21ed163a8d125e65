#include "ui/shell/ribbon_bar.h"

#include "ui/shell/main_window_actions.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int RibbonRowsPerColumn = 3;

TOrvRibbonItem One(const char* Name)
{
    return {{QString::fromLatin1(Name)}, {}};
}

}  // namespace

const QList<TOrvRibbonTab>& MainRibbonLayout()
{
    static const QList<TOrvRibbonTab> layout = {
        {QStringLiteral("rtGeneral"),
         QStringLiteral("Général"),
         {
             {QStringLiteral("Fichier"),
              {One("NewProjectAct"),
               One("OpenProjectACT"),
               One("VEHOpenACT"),
               One("mnuFermer1"),
               One("SaveProjectACT"),
               One("SaveAsProjectACT"),
               {{QStringLiteral("mnuImportExcel"), QStringLiteral("mnuImportPrjRefrigeration"),
                 QStringLiteral("actImportInfoNominative")},
                QStringLiteral("Importer")}}},
             {QStringLiteral("Rapport"),
              {One("PrescReportAct"), One("ActRappSaisie"), One("SubmitProjectACT")}},
             {QStringLiteral("Outils"), {One("actShowCalculator"), One("actModeAnalyse")}},
             {QStringLiteral("Préférences"),
              {{{QStringLiteral("actUniteSI"), QStringLiteral("actUniteIP")},
                QStringLiteral("Unités de mesure")}}},
             {QStringLiteral("Aide"), {One("mnuAide1"), One("mnuWebsite"), One("mnuAbout")}},
         }},
    };
    return layout;
}

RibbonBar::RibbonBar(const TOrvMainActions& Actions, const QList<TOrvRibbonTab>& Layout, QWidget* Parent)
    : QWidget(Parent), FLayout(Layout)
{
    setObjectName(QStringLiteral("dxRibbon1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTabs = new QTabBar(this);
    FTabs->setDrawBase(false);
    FPages = new QStackedWidget(this);
    layout->addWidget(FTabs);
    layout->addWidget(FPages);
    for (const TOrvRibbonTab& tab : Layout) {
        FTabs->addTab(tab.Caption);
        auto* page = new QWidget(FPages);
        page->setObjectName(tab.Name);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(2, 2, 2, 2);
        for (const TOrvRibbonGroup& group : tab.Groups) {
            auto* frame = new QFrame(page);
            frame->setFrameShape(QFrame::StyledPanel);
            auto* column = new QVBoxLayout(frame);
            column->setContentsMargins(3, 3, 3, 1);
            // Commands without pictures are small buttons, three to a column:
            // the whole tab then fits the window's design width instead of
            // squeezing its captions over each other.
            auto* buttons = new QGridLayout;
            buttons->setSpacing(0);
            int placed = 0;
            for (const TOrvRibbonItem& item : group.Items) {
                auto* button = new QToolButton(frame);
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                button->setAutoRaise(true);
                QList<QAction*> actions;
                for (const QString& name : item.Actions)
                    actions << Actions.Find(name);
                if (item.Caption.isEmpty()) {
                    button->setDefaultAction(actions.first());
                } else {
                    auto* menu = new QMenu(button);
                    for (QAction* action : actions)
                        menu->addAction(action);
                    button->setText(item.Caption);
                    button->setMenu(menu);
                    button->setPopupMode(QToolButton::InstantPopup);
                }
                for (QAction* action : actions)
                    connect(action, &QAction::changed, this, [this] { UpdateButtons(); });
                buttons->addWidget(button, placed % RibbonRowsPerColumn, placed / RibbonRowsPerColumn);
                ++placed;
                FButtons.push_back({button, actions, frame});
            }
            column->addLayout(buttons);
            auto* caption = new QLabel(group.Caption, frame);
            caption->setAlignment(Qt::AlignHCenter);
            column->addWidget(caption);
            row->addWidget(frame);
        }
        row->addStretch();
        FPages->addWidget(page);
    }
    connect(FTabs, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);
    UpdateButtons();
}

QToolButton* RibbonBar::ButtonOf(const QString& ActionName) const
{
    for (const TButton& entry : FButtons)
        for (QAction* action : entry.Actions)
            if (action->objectName() == ActionName)
                return entry.Button;
    return nullptr;
}

QStringList RibbonBar::GroupsOf(int Tab) const
{
    QStringList result;
    for (const TOrvRibbonGroup& group : FLayout.at(Tab).Groups)
        result << group.Caption;
    return result;
}

QStringList RibbonBar::ActionsOf(int Tab, const QString& Group) const
{
    QStringList result;
    for (const TOrvRibbonGroup& group : FLayout.at(Tab).Groups)
        if (group.Caption == Group)
            for (const TOrvRibbonItem& item : group.Items)
                result << item.Actions;
    return result;
}

void RibbonBar::UpdateButtons()
{
    for (const TButton& entry : FButtons) {
        bool shown = false;
        for (QAction* action : entry.Actions) {
            const bool usable = TOrvMainActions::IsHandled(action) && action->isVisible();
            shown = shown || usable;
        }
        entry.Button->setVisible(shown);
    }
    // A group with nothing to offer leaves the ribbon with its caption.
    QHash<QWidget*, bool> groups;
    for (const TButton& entry : FButtons)
        groups[entry.Group] = groups.value(entry.Group) || !entry.Button->isHidden();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        it.key()->setVisible(it.value());
}
