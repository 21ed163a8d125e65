#pragma once

#include "ui/shell/import_commands.h"

class IOrvFileCommandUi;
class TfrmVokPME;

// The imports' open dialog on screen: the file commands' own dialog, which
// also tells which filter the user left chosen.
class TOrvQtImportUi : public IOrvImportUi
{
public:
    explicit TOrvQtImportUi(IOrvFileCommandUi& Ui) : FUi(Ui) {}
    std::optional<TOrvChosenFile> ExecuteImportDialog(const TOrvOpenFileRequest& Request) override;

private:
    IOrvFileCommandUi& FUi;
};

// The three import commands on the window: their handlers, the technical
// tab shown after a workbook, and the two module imports enabled each time
// the ribbon's "Importer" list opens (the administrative import follows the
// window's rules).
void InstallImportCommands(TfrmVokPME& Window, TOrvImportCommands& Imports,
                           const std::shared_ptr<bool>& Alive);
