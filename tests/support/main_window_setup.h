#pragma once

// What the real-window tests of the main window share: a temporary program
// folder holding the messages and the module library that come with the
// program (so the screenshots show what a user reads), a small template
// whose review items the tests know, and the test's own fixtures, the
// document's classes and the refrigeration model, a made-up project-file
// key, messages kept instead of shown (the window must not wait for a
// click), and a controller on that folder.

#include "document/controller/nuv_application.h"
#include "document/core/project_file_codec.h"
#include "document/programme/measure_conditions.h"
#include "framework/app/scripted_dialog_backend.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/every_list_controller.h"
#include "support/made_up_edition.h"
#include "support/shipped_data.h"
#include "ui/shell/startup.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace test_support
{

// The error output gets Why; the test's status is 1.
inline int Fail(const QString& Why)
{
    std::fprintf(stderr, "%s\n", qPrintable(Why));
    return 1;
}

class TMainWindowSetup
{
public:
    // The program folder holds the small template, the shipped hints and
    // module library, and each of Files (paths below the fixture folder)
    // under its own name.
    explicit TMainWindowSetup(const QStringList& Files = {})
    {
        const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES) + u'/';
        FReady = FFolder.isValid() && Copy(fixtures + "controller/project/Vocation.xml", "Vocation.xml") &&
                 Copy(ShippedFile("Hints.xml"), "Hints.xml") && Copy(ShippedFile("PMELib.txt"), "PMELib.txt");
        for (const QString& file : Files)
            FReady = FReady && Copy(fixtures + file, QFileInfo(file).fileName());
        InstallDocumentClasses();
        RegisterRfgModel();
        SetProjectFileEdition(&FEdition);
        SetKestoDialogBackend(&FDialogs);
    }
    ~TMainWindowSetup()
    {
        FreeNuvApplication();
        SetMeasureServices(nullptr);
        SetKestoDialogBackend(nullptr);
        SetProjectFileEdition(nullptr);
        UnregisterRfgModel();
    }
    TMainWindowSetup(const TMainWindowSetup&) = delete;
    TMainWindowSetup& operator=(const TMainWindowSetup&) = delete;

    // Every fixture was copied.
    bool Ready() const { return FReady; }
    // The program folder, ending with "/".
    QString Path() const { return FFolder.path() + u'/'; }
    TScriptedDialogBackend& Dialogs() { return FDialogs; }

    // The controller on the program folder; every list of the template is known.
    TOrvNuvApplication& Controller()
    {
        SetNuvApplication(
            std::make_unique<TEveryListController>(TOrvNuvEnvironment{Path(), {}, "orvipr.INI"}));
        return *NuvApplication();
    }

    // Writes every message shown so far to the error output.
    void EchoMessages() const
    {
        for (const TKestoTaskDialog& shown : FDialogs.Shown())
            std::fprintf(stderr, "message: %s\n", qPrintable(shown.Instruction + shown.Content));
    }

private:
    bool Copy(const QString& From, const QString& Name) const
    {
        QFile::remove(Path() + Name);
        return QFile::copy(From, Path() + Name);
    }

    QTemporaryDir FFolder;
    bool FReady = false;
    TMadeUpEdition FEdition;
    TScriptedDialogBackend FDialogs;
};

}  // namespace test_support
