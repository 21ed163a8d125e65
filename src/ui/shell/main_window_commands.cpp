// The main window's commands, its ribbon and its page rules.
#include "models/modules/base/main_project.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/unit_switch.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

void TfrmVokPME::BuildCommands()
{
    FActions = std::make_unique<TOrvMainActions>(this);
    // The window runs F1 and the command keys whichever field has the focus.
    addActions(FActions->All());
    FActions->SetHandler("NewProjectAct", [this] {
        if (FSession)
            FSession->NewProject();
    });
    FActions->SetHandler("OpenProjectACT", [this] {
        if (FSession)
            FSession->OpenProject();
    });
    FActions->SetHandler("mnuQuit", [this] { close(); });

    FUnitSwitch = std::make_unique<TOrvUnitSwitch>(*FActions, FApp);
    // The field being typed in keeps its text: it is taken before the switch.
    FUnitSwitch->SetOnLeaveActiveControl([this] {
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    });
    FActions->SetHandler("ChangeUnitsACT", [this] { FUnitSwitch->SIUnitsACTExecute(); });
    FActions->SetHandler("actUniteSI", [this] { FUnitSwitch->SetUnitSystem(true); });
    FActions->SetHandler("actUniteIP", [this] { FUnitSwitch->SetUnitSystem(false); });
    FActions->Find(QStringLiteral("actUniteIP"))->setChecked(true);

    dxRibbon1 = new RibbonBar(*FActions, MainRibbonLayout(), this);
    setMenuWidget(dxRibbon1);

    tvVar = new QTreeWidget(tsDebug);
    tvVar->setObjectName(QStringLiteral("tvVar"));
    tvVar->setHeaderHidden(true);
    vleVar = new QTableWidget(tsDebug);
    vleVar->setObjectName(QStringLiteral("vleVar"));
    auto* split = new QSplitter(tsDebug);
    split->addWidget(tvVar);
    split->addWidget(vleVar);
    (new QVBoxLayout(tsDebug))->addWidget(split);

    FMainPageRules = new TOrvPageRules(pcMain);
    FAdminPageRules = new TOrvPageRules(pcAdmin);
    FMainPageRules->AddEnterRule(tsDebug, [this] {
        if (FMainPrj)
            FillDebugPage(*FMainPrj, tvVar, vleVar);
    });
}
