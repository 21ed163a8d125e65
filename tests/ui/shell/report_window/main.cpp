// The synthesis report of a small study in the report viewer, in a real
// window: the screenshot is kept as a test artefact (looked at, not compared
// by pixels).
//   orv_report_window <screenshot.png>

#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "framework/base/format_settings.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/shell/report_viewer.h"
#include "ui/shell/reports.h"

// Returns 2 when no path is given, otherwise the result of grabbing the window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    // Installed before the parse, so that the document is built with the programme classes; they
    // are reset only after the inner block has destroyed the viewer and the document.
    InstallProgrammeClasses();
    SetUserFormatSettings(FrenchUserFormatSettings());
    int status = 0;
    {
        TXMLDocument document;
        document.LoadFromBytes("<Root><VocationItem/></Root>");
        TXMLEtudeContainer* study = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
        // The angle brackets here and the ampersand in the client's name must come out as plain
        // characters in the picture, not as markup.
        study->Get_ProjectTitle()->Set_Value(QStringLiteral("Entrepôt frigorifique <Nord>"));
        study->Get_GenericElement1()->Set_Value(QStringLiteral("ZQ1234567"));
        study->Get_ProjectAdress1()->Set_Value(QStringLiteral("1200, rue des Forges"));
        study->Get_ProjectTown()->Set_Value(QStringLiteral("Trois-Rivières"));
        study->Get_ProjectPostalCode()->Set_Value(QStringLiteral("G9A 2H4"));
        study->Get_WorkStartDate()->Set_ValueDouble(46023);
        // The line feed prints as a line break inside one cell.
        study->Get_WorkStatement()->Set_Value(QStringLiteral("Remplacement des compresseurs\nCondenseur évaporatif"));
        // Network, tariff and account number together decide which account rows the page gets.
        study->Get_DistributionNetwork()->SetValues(QStringLiteral("VeltaPower"), 1);
        study->Get_ClientOrvAccountProjectTarif()->SetValues(QStringLiteral("M"), 2);
        study->Get_ClientOrvAccountProject()->Set_Value(QStringLiteral("299 123 456 789"));
        study->Get_ClientName()->Set_Value(QStringLiteral("Froid & Cie"));
        study->Get_ClientAdmRecipientName()->Set_Value(QStringLiteral("Julie Tremblay"));
        study->Get_PrescCompanyName()->Set_Value(QStringLiteral("Génie Conseil"));
        Tfrm_HtmlReports viewer;
        viewer.setWindowTitle(QString::fromUtf8("Rapport-synthèse"));
        // 203 is not the refrigeration kind 205, so the page carries the financial support summary
        // in place of a module report: 12345.5 prints with a no-break space and a comma, as 12
        // 345,50.
        viewer.CreateReport(SynthesisReportLines(*study, 203, {}, 12345.5), false);
        viewer.LoadPage();
        viewer.resize(1000, 700);
        status = ShowAndGrabWindow(viewer, screenshot);
    }
    ResetProgrammeClasses();
    return status;
}
