#pragma once

#include "ui/shell/file_commands.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IOrvMainWindowPort;
class TOrvDocumentBinding;
class TOrvNuvApplication;
class TXMLEtudeContainer;

// The file an import dialog returned, with the filter the user left chosen.
struct TOrvChosenFile
{
    QString FileName;
    int FilterIndex = 0;
};

// The open dialog of the imports: Qt's on screen, a script in tests.
class IOrvImportUi
{
public:
    virtual ~IOrvImportUi() = default;
    // None when the user cancels.
    virtual std::optional<TOrvChosenFile> ExecuteImportDialog(const TOrvOpenFileRequest& Request) = 0;
};

// The filters of the three import dialogs.
QString WorkbookImportFilter();
QString Rfg1xImportFilter();
QString AdminImportFilter();

// The three imports into the open working file: a programme workbook as a
// new module project, a refrigeration 1.x project as a new refrigeration
// module project (each optionally with its administrative values), and the
// administrative values alone from an earlier tool's file or a workbook.
// An import makes no module page: its module project joins the main project
// and its record is written at once, so that it is saved with the file.
class TOrvImportCommands
{
public:
    TOrvImportCommands(TOrvNuvApplication& App, IOrvMainWindowPort& Window, IOrvImportUi& Ui,
                       TOrvDocumentBinding& Binding);
    ~TOrvImportCommands();
    TOrvImportCommands(const TOrvImportCommands&) = delete;
    TOrvImportCommands& operator=(const TOrvImportCommands&) = delete;

    // The refrigeration 1.x reader; not owned, none restores the program's own.
    void SetRfg1xReader(IOrvRfg1xReader* Reader) { FReader = Reader; }
    // Binds the administrative controls to the study again (default: every
    // data-bound control of the window).
    void SetOnBindStudyControls(std::function<void(TXMLEtudeContainer&)> Handler)
    {
        FOnBindStudyControls = std::move(Handler);
    }
    // The address-copy, postal-code and e-mail checks after a workbook's
    // administrative values came in.
    void SetOnStudyChecks(std::function<void()> Handler) { FOnStudyChecks = std::move(Handler); }
    // Brings the technical-data tab to the front.
    void SetOnShowTechnicalData(std::function<void()> Handler) { FOnShowTechnicalData = std::move(Handler); }

    // A working file is open: imports write into it (never into a submission file).
    bool CanImport() const;
    void mnuImportExcelExecute();
    void mnuImportPrjRefrigerationExecute();
    void actImportInfoNominativeExecute();

private:
    std::optional<TOrvChosenFile> Choose(const QString& Filter);
    void BindStudyControls();
    void Recalculate();

    TOrvNuvApplication& FApp;
    IOrvMainWindowPort& FWindow;
    IOrvImportUi& FUi;
    TOrvDocumentBinding& FBinding;
    IOrvRfg1xReader* FReader = nullptr;
    std::unique_ptr<IOrvRfg1xReader> FOwnReader;
    std::function<void(TXMLEtudeContainer&)> FOnBindStudyControls;
    std::function<void()> FOnStudyChecks;
    std::function<void()> FOnShowTechnicalData;
};
