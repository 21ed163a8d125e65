#include "ui/shell/about_box.h"
#include "ui/shell/analysis_permission.h"
#include "ui/shell/help_commands.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/ini_file.h"
#include "framework/base/kesto_desktop.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

TEST(HelpCommandsTest, TheGuideIsTheFirstDocumentInstalled)
{
    using enum THelpRoute;
    // Three flags for the documents present and the route expected. The first one present wins:
    // with false, true, true the methodology is chosen although the PDF guide is there too.
    struct TCase
    {
        bool Help, Meth, Pdf;
        THelpRoute Route;
    };
    for (const TCase& c : {TCase{true, true, true, hrCompiledHelp}, TCase{false, true, true, hrMethodology},
                           TCase{false, false, true, hrPdfGuide}, TCase{false, false, false, hrHelpWindow}})
        EXPECT_EQ(HelpRouteOf(c.Help, c.Meth, c.Pdf), c.Route);
}

TEST(HelpCommandsTest, TechnicalTopicsByModuleKind)
{
    EXPECT_EQ(TechnicalDataHelpTopic(201), QStringLiteral("7683.htm"));
    EXPECT_EQ(TechnicalDataHelpTopic(202), QStringLiteral("7654.htm"));
    EXPECT_EQ(TechnicalDataHelpTopic(203), QStringLiteral("7686.htm"));
    EXPECT_EQ(TechnicalDataHelpTopic(204), QStringLiteral("7727.htm"));
    EXPECT_EQ(TechnicalDataHelpTopic(205), QStringLiteral("7631.htm"));
    // A kind outside the list falls back to the same topic as 205.
    EXPECT_EQ(TechnicalDataHelpTopic(0), QStringLiteral("7631.htm"));
}

// Records the address through the base class, then reports success, so that OpenProgrammeWebsite
// can return true without starting a browser.
class TAnsweringDesktop : public THeadlessDesktop
{
public:
    bool OpenUrl(const QUrl& url) override
    {
        THeadlessDesktop::OpenUrl(url);
        return true;
    }
};

TEST(HelpCommandsTest, OnlyAWebAddressOpens)
{
    TAnsweringDesktop desktop;
    SetKestoDesktop(&desktop);
    TScriptedDialogBackend dialogs;
    TKestoDialogBackendScope scope(dialogs);
    EXPECT_TRUE(OpenProgrammeWebsite(QStringLiteral("https://www.example.org/programme")));
    // A local file, a program name, an empty text, a script scheme and a web scheme with no host
    // must all be turned down, each with its message.
    for (const char* refused : {"file:///etc/passwd", "calc.exe", "", "javascript:alert(1)", "http://"}) {
        EXPECT_FALSE(OpenProgrammeWebsite(QString::fromLatin1(refused))) << refused;
        EXPECT_TRUE(dialogs.Shown().back().Instruction.startsWith(QStringLiteral("Message EXC-001"))) << refused;
    }
    // A single address, the accepted one: the refused texts never reached the desktop.
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);
    // The desktop is held by address and the local one ends with this test, so it is taken out of
    // use here.
    SetKestoDesktop(nullptr);
}

TEST(HelpCommandsTest, TheCalculatorMustBeAnExistingProgram)
{
    QTemporaryDir folder;
    EXPECT_TRUE(CalculatorProgram(QString()).isEmpty());
    EXPECT_TRUE(CalculatorProgram(folder.filePath("absent")).isEmpty());
    // A bare name without a folder that matches no program also gives an empty result.
    EXPECT_TRUE(CalculatorProgram(QStringLiteral("no-such-calculator-program")).isEmpty());
    const QString script = folder.filePath("calc.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script creates its mark in the current folder, so finding it beside the script proves
    // which working folder was used.
    file.write("#!/bin/sh\ntouch \"$PWD/started\"\n");
    file.close();
    EXPECT_TRUE(CalculatorProgram(script).isEmpty());  // not executable
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(CalculatorProgram(script), script);
    EXPECT_FALSE(StartCalculator(folder.filePath("absent")));
    // A true result means only that the program was launched. Its mark appears later, so the loop
    // below looks up to 100 times, 20 ms apart, about two seconds at most.
    ASSERT_TRUE(StartCalculator(script));
    // Started in its own folder, without argument.
    for (int i = 0; i < 100 && !QFile::exists(folder.filePath("started")); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(folder.filePath("started")));
}

TEST(AboutBoxTest, VersionLineAndAnalysisCode)
{
    EXPECT_EQ(AboutVersionText(QStringLiteral("2.1.3.819")), QStringLiteral("Version 2.1.3.819"));
    // An empty version leaves no trailing space after the word.
    EXPECT_EQ(AboutVersionText(QString()), QStringLiteral("Version"));

    QTemporaryDir folder;
    const QString blocked = folder.filePath("fichier");
    QFile(blocked).open(QIODevice::WriteOnly);  // a file where a folder should be: cannot be written
    // This folder does not exist yet, so writing the code has to create it.
    const QString writable = folder.filePath("config");
    // Folders are tried in order: the first cannot be used, so the code goes to the second, and
    // the path returned tells where it landed.
    const QString written = WriteAnalysisAccessCode({blocked, writable}, QStringLiteral("POSTE-7"));
    EXPECT_EQ(QFileInfo(written).absolutePath(), writable);
    EXPECT_TRUE(AnalysisModeAllowed({writable}, QStringLiteral("POSTE-7")));
    // The code is tied to the name it was written for: the same folder does not allow another
    // name.
    EXPECT_FALSE(AnalysisModeAllowed({writable}, QStringLiteral("AUTRE")));

    TAboutBoxDLG box;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("À propos"));
    EXPECT_TRUE(box.lbVersion()->text().startsWith(QStringLiteral("Version")));
}

// Without any help document the user must still be told where the guide is,
// and the box must go away by any of the keys that close a message.
TEST(HelpFormTest, SaysWhereTheGuideIsAndClosesAsOk)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        THelpForm form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Aide"));
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        const auto text = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text().startsWith(
                QString::fromUtf8("L'aide n'est pas disponible dans cette version"));
        });
        ASSERT_NE(text, labels.end());
        EXPECT_TRUE(
            (*text)->text().contains(QStringLiteral("le <I>Guide du participant</I> disponible sur le "
                                                    "site Web du programme, au <a ")));
        form.show();
        QTest::keyClick(&form, key);
        // Escape normally rejects a Qt dialog; this form must report acceptance for it as well as
        // for the two Enter keys.
        EXPECT_EQ(form.result(), QDialog::Accepted) << key;
        EXPECT_FALSE(form.isVisible());
    }
}

}  // namespace
