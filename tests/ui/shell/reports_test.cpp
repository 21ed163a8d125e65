/*
 * Checks report pages from their lines of HTML to the files made of them. The fixture holds one
 * small study; its tests change the values, turn them into lines through the report functions or
 * the report commands, and hand such lines to a viewer that prints or saves them. The format
 * settings and the installed programme classes are shared by the whole process, so the fixture
 * sets both before each test and puts them back after. Dialogs go to a scripted backend, where a
 * test reads the last one shown. One test opens a saved page in Chromium and is skipped where none
 * is found.
 */
#include "ui/shell/report_commands.h"
#include "ui/shell/report_viewer.h"
#include "ui/shell/reports.h"

#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/format_settings.h"
#include "ui/modules/widgets/recording_module_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

class ReportsTest : public testing::Test
{
protected:
    // The classes go in before the parse, since the study's elements are created from them. The
    // French settings give the decimal comma and the spaced thousands that the expected texts
    // contain.
    ReportsTest()
    {
        InstallProgrammeClasses();
        SetUserFormatSettings(FrenchUserFormatSettings());
        Document.LoadFromBytes("<Root><VocationItem/></Root>");
        Study = Document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
        Study->Get_ProjectTitle()->Set_Value(QStringLiteral("Usine"));
    }
    ~ReportsTest() override
    {
        SetUserFormatSettings(SavedFormats);
        ResetProgrammeClasses();
    }

    // Joined with line feeds, so a test can match across two rows, such as a label followed by its
    // empty cell.
    QString Admin()
    {
        QStringList lines;
        AddAdminTables(lines, *Study);
        return lines.join(u'\n');
    }
    // The other account and the contract number are filled in whatever the case, so their absence
    // from the page comes from the report's own choice and not from missing data.
    void Network(int Id, int Tariff, const QString& Account)
    {
        Study->Get_DistributionNetwork()->SetValues(QStringLiteral("Réseau %1").arg(Id), Id);
        Study->Get_ClientOrvAccountProjectTarif()->SetValues(QStringLiteral("Tarif %1").arg(Tariff), Tariff);
        Study->Get_ClientOrvAccountProject()->Set_Value(Account);
        Study->Get_ClientAccountProject()->Set_Value(QStringLiteral("autre compte"));
        Study->Get_ClientOrvContractNumber()->Set_Value(QStringLiteral("C-1"));
    }

    // A member initializer runs before the constructor's body, so this copy is taken before the
    // French settings replace the global ones.
    const TFormatSettings SavedFormats = gUserFormatSettings;
    TScriptedDialogBackend Dialogs;
    // Declared after the backend it refers to, and therefore destroyed before it.
    TKestoDialogBackendScope DialogScope{Dialogs};
    TXMLDocument Document;
    // Points into Document and is valid only as long as that document.
    TXMLEtudeContainer* Study = nullptr;
};

TEST_F(ReportsTest, TheSynthesisPageOpensWithItsTitleStylesAndHeading)
{
    const QStringList lines = SynthesisReportLines(*Study, 205, QStringLiteral("<p>rapport du projet</p>"), 0);
    // Stops the test here on a short page, as the lines below are read by index.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("<html>"));
    EXPECT_EQ(lines[1], QStringLiteral("<head>"));
    EXPECT_EQ(lines[2], QString::fromUtf8("<title>Rapport-synthèse : Usine</title>"));
    EXPECT_EQ(lines[3], QStringLiteral("<style id=\"PME_RAP_styles\">"));
    EXPECT_EQ(lines[4], QStringLiteral("<!--"));
    const qsizetype end = lines.indexOf(QStringLiteral("-->"));
    // The selectors start at index 5, just after the comment opener at 4. With 21 of them the
    // closing mark stands at 26, and 26 - 5 = 21.
    EXPECT_EQ(end - 5, 21);  // one line per selector
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("table.PME001 {")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("  <td>Rapport-synthèse</td>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<p>rapport du projet</p>")));
    EXPECT_EQ(lines.last(), QStringLiteral("</html>"));
}

TEST_F(ReportsTest, OtherModuleKindsGetTheSupportSummary)
{
    // The module's own report is passed in but must be left out for this kind, hence the word
    // looked for at the end.
    const QString page = SynthesisReportLines(*Study, 203, QStringLiteral("<p>jamais</p>"), 1234.5).join(u'\n');
    EXPECT_TRUE(page.contains(QStringLiteral("  <td class=PME009 colspan=1 >Appui Financier</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("  <td class=PME008 colspan=1 >1") + QChar(0x00A0) +
                              QStringLiteral("234,50</td>")));
    EXPECT_FALSE(page.contains(QStringLiteral("jamais")));
}

TEST_F(ReportsTest, TheAccountRowsFollowTheNetworkAndTariff)
{
    // Tarif and Contract tell whether the tariff row and the contract number are expected.
    struct TCase
    {
        int Network;
        int Tariff;
        const char* Account;
        bool Tarif;
        bool Contract;
    };
    // The second and third cases differ only in the account number: with network 18 and tariff 3,
    // 2991 brings the contract number and 1231 does not. The last case shows that 1231 can still
    // have one under network 22 and tariff 2.
    for (const TCase& c : {TCase{5, 3, "2991", false, false}, TCase{18, 3, "2991", true, true},
                           TCase{18, 3, "1231", true, false}, TCase{1, 4, "2991", true, false},
                           TCase{22, 2, "1231", true, true}}) {
        Network(c.Network, c.Tariff, QString::fromLatin1(c.Account));
        const QString admin = Admin();
        EXPECT_EQ(admin.contains(QStringLiteral(">Tarif</td>")), c.Tarif) << c.Network;
        EXPECT_EQ(admin.contains(QStringLiteral(">C-1</td>")), c.Contract) << c.Network << " " << c.Tariff;
        EXPECT_EQ(admin.count(QString::fromUtf8(">Numéro de compte</td>")), 1) << c.Network;
        // The two accounts exclude each other: the other account prints exactly when there is no
        // tariff row.
        EXPECT_EQ(admin.contains(QStringLiteral(">autre compte</td>")), !c.Tarif) << c.Network;
    }
}

TEST_F(ReportsTest, TheExternalPersonTableOnlyWithACompanyAndValuesAreText)
{
    // Three tables without a company for the external person; naming one below adds the fourth.
    EXPECT_EQ(Admin().count(QStringLiteral("<table ")), 3);
    Study->Get_PrescCompanyName()->Set_Value(QStringLiteral("Firme"));
    Study->Get_ProjectTitle()->Set_Value(QStringLiteral("A<b>&"));
    // The value holds the template's own tag, which must come out escaped like any other text.
    Study->Get_WorkStatement()->Set_Value(QStringLiteral("ligne 1\nligne 2 <#Report>"));
    const QString admin = Admin();
    EXPECT_EQ(admin.count(QStringLiteral("<table ")), 4);
    EXPECT_TRUE(admin.contains(QStringLiteral(">A&lt;b&gt;&amp;</td>")));
    EXPECT_TRUE(admin.contains(QStringLiteral(">ligne 1<br />ligne 2 &lt;#Report&gt;</td>")));
    // A date never set prints nothing.
    EXPECT_TRUE(admin.contains(QString::fromUtf8("Date de début des travaux</td>\n  <td class=\"PME017\" "
                                                 "colspan=\"1\"></td>")));
}

TEST(ReportPageTest, TheTagIsReplacedOnceAndTheStylesFound)
{
    // The template is nothing but the tag, and the inserted text contains the tag again. A second
    // pass would expand it once more; the expected result keeps it as it was.
    EXPECT_EQ(ReportPageFromTemplate(QStringLiteral("<#Report>"), QStringLiteral("a <#Report> b")),
              QStringLiteral("a <#Report> b"));
    EXPECT_EQ(ReportStyleSheet(QStringLiteral("<style id=\"x\">\n<!--\n.A {color:red;}\n-->\n</style>")).trimmed(),
              QStringLiteral(".A {color:red;}"));
}

TEST_F(ReportsTest, CommandsCommitExecuteAndShowInTheirOrder)
{
    QStringList calls;
    QStringList pageLog;
    // The page writes the names of the calls it receives into pageLog, which must outlive it.
    TOrvRecordingModulePage page(&pageLog);
    TOrvReportSources sources;
    sources.LeaveActiveControl = [&] { calls << QStringLiteral("leave"); };
    sources.CommitModulePage = [&] { calls << QStringLiteral("commit"); };
    sources.Study = [&] { return Study; };
    sources.FormCode = [] { return 203; };
    sources.FinancialSupport = [] { return 10.0; };
    sources.CurrentPage = [&]() -> IZqProject* { return &page; };
    QString caption;
    QStringList shown;
    TOrvReportCommands commands(sources, [&](const QString& Caption, const QStringList& Lines) {
        caption = Caption;
        shown = Lines;
    });
    commands.PrescReportActExecute();
    // The whole list is compared, so a swapped, missing or repeated call fails: the active control
    // is left first, then the module page is committed.
    EXPECT_EQ(calls, QStringList({QStringLiteral("leave"), QStringLiteral("commit")}));
    EXPECT_EQ(caption, QString::fromUtf8("Rapport-synthèse"));
    calls.clear();
    commands.ActRappSaisieExecute();
    EXPECT_EQ(caption, QStringLiteral("Rapport de saisie"));
    // The entry report takes its body from the current page, unlike the synthesis report above.
    EXPECT_TRUE(pageLog.contains(QStringLiteral("PrintToHTML")));
    EXPECT_EQ(shown[2], QStringLiteral("<title>Rapport de saisie : Usine</title>"));
    EXPECT_FALSE(shown.contains(QString::fromUtf8("  <td>Rapport-synthèse</td>")));
}

TEST_F(ReportsTest, TheViewerShowsPrintsAndSaves)
{
    Tfrm_HtmlReports viewer;
    EXPECT_EQ(viewer.windowTitle(), QString::fromUtf8("Rapport différentiel"));
    EXPECT_GE(viewer.minimumWidth(), 600);
    QTemporaryDir folder;
    // With no report created yet, saving is refused with a message.
    EXPECT_FALSE(viewer.SaveTo(folder.filePath("vide.html")));
    EXPECT_EQ(Dialogs.Shown().back().Instruction, QString::fromUtf8("Aucun document de chargé!"));

    viewer.CreateReport(SynthesisReportLines(*Study, 203, {}, 0), false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("rapport.pdf"));
    viewer.PrintTo(printer);
    QFile pdf(folder.filePath("rapport.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first four bytes show that a PDF was written; its content is not compared.
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    const QString saved = folder.filePath("rapport.html");
    ASSERT_TRUE(viewer.SaveTo(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file opens with the three-byte UTF-8 mark, which a browser takes as the encoding. The
    // next check skips those bytes before comparing the rest with the page.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<html>"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), viewer.PageText());

    // The missing folder makes the write fail, which must return false and tell the user.
    EXPECT_FALSE(viewer.SaveTo(folder.filePath("absent/rapport.html")));
    EXPECT_EQ(Dialogs.Shown().back().Instruction, QStringLiteral("Impossible d'enregistrer le fichier!"));
}

// A browser reading the saved report: the page's declared encoding and its
// escaping hold outside our own viewer.
TEST_F(ReportsTest, ASavedReportReadsInABrowserWithItsAccentsAndValuesAsText)
{
    QString browser;
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        browser = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!browser.isEmpty())
            break;
    }
    if (browser.isEmpty())
        GTEST_SKIP() << "no headless Chromium installed";
    Study->Get_ProjectTitle()->Set_Value(QStringLiteral("Usine <b>Nord</b> & fils"));
    Tfrm_HtmlReports viewer;
    viewer.CreateReport(SynthesisReportLines(*Study, 203, {}, 0), false);
    QTemporaryDir folder;
    const QString saved = folder.filePath("rapport.html");
    ASSERT_TRUE(viewer.SaveTo(saved));

    QProcess process;
    // Standard output must hold the DOM alone; the browser's own messages stay on the error
    // channel and are printed only on failure.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The profile lies in the temporary folder, so the run neither uses nor alters the user's own.
    // The browser prints the tree it has parsed, written out again as HTML.
    process.start(browser, {"--headless", "--no-sandbox", "--disable-gpu",
                            "--user-data-dir=" + folder.filePath("profil"), "--dump-dom",
                            QUrl::fromLocalFile(saved).toString()});
    ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    const QString dom = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    EXPECT_TRUE(dom.contains(
        QString::fromUtf8("<title>Rapport-synthèse : Usine &lt;b&gt;Nord&lt;/b&gt; &amp; fils</title>")))
        << dom.left(600).toStdString();
    // The value is text wherever the page shows it: never an element.
    EXPECT_FALSE(dom.contains(QStringLiteral("<b>Nord")));
    // Once in the title and at least once in the body.
    EXPECT_GE(dom.count(QStringLiteral("Usine &lt;b&gt;Nord&lt;/b&gt; &amp; fils")), 2);
}

TEST(ReportPdfTest, APagePrintsIntoAWholeDocumentThatReplacesTheOldOne)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("aide.pdf");
    {
        // The block closes the file, so the old content is on disk before the print replaces it.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(
        PrintPageToPdf(QString::fromUtf8("<html><body><h1>Aide</h1><p>Démarrer</p></body></html>"), pdf));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    // The finished PDF is the only file in the folder: no working file stays beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"aide.pdf"});

    // A folder that does not exist: nothing printed, nothing left.
    EXPECT_FALSE(PrintPageToPdf(QStringLiteral("<p>Aide</p>"), folder.filePath("absent/aide.pdf")));
    // The missing folder must not be created either.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("absent")));
}

}  // namespace
