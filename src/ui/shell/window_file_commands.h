#pragma once

#include "ui/shell/document_binding.h"
#include "ui/shell/file_commands.h"
#include "ui/shell/import_commands.h"
#include "ui/shell/main_window_port.h"

#include <memory>

class TDM;
class TfrmVokPME;

// The file commands' dialogs on screen: the data module's open dialogs,
// the keyboard's Shift key and the new refrigeration project dialog.
class TOrvQtFileCommandUi : public IOrvFileCommandUi
{
public:
    explicit TOrvQtFileCommandUi(TDM& DataModule) : FDataModule(DataModule) {}

    std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest& Request) override;
    bool ShiftHeld() const override;
    TDM& DataModule() const { return FDataModule; }
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject& MainPrj) override;

private:
    TDM& FDataModule;
};

// The file commands and the document binding of a created main window,
// wired to its commands, its page rules and its unit switch. Made after the
// window's creation and freed before the window.
class TOrvWindowFileCommands
{
public:
    TOrvWindowFileCommands(TfrmVokPME& Window, TOrvNuvApplication& App, IOrvFileCommandUi& Ui);
    ~TOrvWindowFileCommands();
    TOrvWindowFileCommands(const TOrvWindowFileCommands&) = delete;
    TOrvWindowFileCommands& operator=(const TOrvWindowFileCommands&) = delete;

    TOrvMainWindowPort& Port() { return FPort; }
    TOrvDocumentBinding& Binding() { return FBinding; }
    TOrvFileCommands& Commands() { return FCommands; }
    TOrvImportCommands& Imports() { return FImports; }

private:
    TfrmVokPME& FWindow;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    TOrvMainWindowPort FPort;
    TOrvDocumentBinding FBinding;
    TOrvFileCommands FCommands;
    std::unique_ptr<IOrvImportUi> FImportUi;
    TOrvImportCommands FImports;
};
