/*
 * Supplies the import commands with a file dialog and hooks them to the window's actions. The
 * dialog's answer pairs the chosen path with the filter the user picked. Installation guards the
 * handlers with the owner's shared flag, waits for the hidden pages before connecting the study
 * controls, and refreshes the two import actions immediately and again whenever their menu is
 * about to open.
 */
#include "ui/shell/window_import_ui.h"

#include "document/core/widgets/document_ui_forms.h"
#include "ui/shell/admin_pages.h"
#include "ui/shell/admin_pages_presenter.h"
#include "ui/shell/data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/window_file_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

std::optional<TOrvChosenFile> TOrvQtImportUi::ExecuteImportDialog(const TOrvOpenFileRequest& Request)
{
    const std::optional<QString> chosen = FUi.ExecuteOpenDialog(Request);
    if (!chosen)
        return std::nullopt;
    TOrvChosenFile file{*chosen, Request.FilterIndex};
    // The user may switch filters in the dialog, so the index is looked up again from the selected
    // one: picking the second of three gives 1. Another kind of UI keeps the requested index.
    if (auto* qt = dynamic_cast<TOrvQtFileCommandUi*>(&FUi))
        file.FilterIndex =
            FileDialogNameFilters(Request.Filter).indexOf(qt->DataModule().OpenDlgIEH().selectedNameFilter());
    return file;
}

void InstallImportCommands(TfrmVokPME& Window, TOrvImportCommands& Imports,
                           const std::shared_ptr<bool>& Alive)
{
    // Imports is captured by reference, so the flag must turn false before it is freed; the copies
    // held by the handlers keep the flag itself readable.
    const auto whileAlive = [Alive](std::function<void()> Handler) {
        return [Alive, Handler = std::move(Handler)] {
            if (*Alive)
                Handler();
        };
    };
    TOrvMainActions& actions = Window.Actions();
    actions.SetHandler("mnuImportExcel", whileAlive([&Imports] { Imports.mnuImportExcelExecute(); }));
    actions.SetHandler("mnuImportPrjRefrigeration",
                       whileAlive([&Imports] { Imports.mnuImportPrjRefrigerationExecute(); }));
    actions.SetHandler("actImportInfoNominative",
                       whileAlive([&Imports] { Imports.actImportInfoNominativeExecute(); }));
    QWidget* technical = Window.tsTechnicalData;
    Imports.SetOnShowTechnicalData([technical] { ShowPage(technical); });
    Window.WhenHiddenPagesBuilt([&Window, &Imports, Alive] {
        if (!*Alive)
            return;
        TOrvAdminPagesPresenter* presenter = &Window.AdminPages()->Presenter();
        Imports.SetOnBindStudyControls(
            [presenter](TXMLEtudeContainer& Study) { presenter->BindStudyControls(&Study); });
        // The workbook's values come in as if typed: the address copy and
        // the marks of the postal codes and e-mails follow them.
        Imports.SetOnStudyChecks([presenter] {
            presenter->edClientAdmChange();
            presenter->edProjectPostalCodeChange();
            presenter->edClientMailingAdressPostalCodeChange();
            for (const char* email :
                 {"edClientAdmRecipientEmail", "edClientTechnicalManagerEmail", "edPrescRespEMail"})
                presenter->ValidateEMailChange(QString::fromLatin1(email));
        });
    });
    QAction* workbook = actions["mnuImportExcel"];
    QAction* refrigeration = actions["mnuImportPrjRefrigeration"];
    const auto update = whileAlive([&Imports, workbook, refrigeration] {
        const bool enabled = Imports.CanImport();
        workbook->setEnabled(enabled);
        refrigeration->setEnabled(enabled);
    });
    update();
    // With no ribbon, button or menu, the actions stay as the call above set them. Passing the
    // menu as context ends the connection when it is destroyed, and aboutToShow fires before the
    // menu is displayed, so the user sees the fresh state.
    if (QToolButton* button = Window.dxRibbon1 ? Window.dxRibbon1->ButtonOf("mnuImportExcel") : nullptr)
        if (QMenu* menu = button->menu())
            QObject::connect(menu, &QMenu::aboutToShow, menu, update);
}
