/*
 * Shows an HTML report in a modal dialog, prints it, saves it, or turns a page into a PDF without
 * showing a window. CreateReport fills FPage and LoadPage passes it to the text browser; saving
 * writes FPage itself, while printing uses the browser's document. CreateReport must therefore
 * come before either, and LoadPage before printing. PrintPageToPdf follows the same path on a
 * viewer of its own, whereas frm_HtmlReports hands out one shared dialog.
 */
#include "ui/shell/report_viewer.h"

#include "document/core/document_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

namespace
{

// The template is nothing but the marker, so the finished page is exactly the report's text.
const QString PageTemplate = QStringLiteral("<#Report>");

const QString PrintNotice =
    QStringLiteral("Pour imprimer le rapport, il est recommandé de choisir l'orientation paysage ou l'ajustement "
                   "automatique.  Si l'orientation paysage ou l'ajustement automatique n'est pas sélectionnée, le "
                   "rapport ne sera peut-être pas imprimé en entier. ");

std::unique_ptr<Tfrm_HtmlReports>& Instance()
{
    static std::unique_ptr<Tfrm_HtmlReports> instance;
    return instance;
}

}  // namespace

// Replaces the first marker only, 9 being its length: "<p><#Report></p>" with "A" gives
// "<p>A</p>". A template without the marker comes back unchanged.
QString ReportPageFromTemplate(const QString& Template, const QString& Report)
{
    QString page = Template;
    const qsizetype at = page.indexOf(QStringLiteral("<#Report>"));
    if (at >= 0)
        page.replace(at, 9, Report);
    return page;
}

// Returns the text inside the HTML comment of the first style block written that way:
// "<style><!--p{margin:0}--></style>" gives "p{margin:0}". The lazy group stops at the first
// closing pair, even across lines. A style block without the comment does not match, and without a
// match the result is empty.
QString ReportStyleSheet(const QString& Page)
{
    static const QRegularExpression style(QStringLiteral("<style[^>]*>\\s*<!--(.*?)-->\\s*</style>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = style.match(Page);
    return match.hasMatch() ? match.captured(1) : QString();
}

Tfrm_HtmlReports::Tfrm_HtmlReports(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frm_HtmlReports"));
    setWindowTitle(QStringLiteral("Rapport différentiel"));
    setMinimumSize(600, 450);
    resize(960, 700);
    auto* print = new QPushButton(QStringLiteral("Imprimer"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(print);
    top->addStretch();
    FPreview = new QTextBrowser(this);
    FPreview->setObjectName(QStringLiteral("WB_Preview"));
    // A click on a link must not replace the report in the browser.
    FPreview->setOpenLinks(false);
    FPreview->setOpenExternalLinks(false);
    FPreview->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FPreview, 1);

    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("Pop_WebBrowser"));
    FMenu->addAction(QStringLiteral("&Imprimer"), this, &Tfrm_HtmlReports::Btn_PrintClick);
    FMenu->addAction(QStringLiteral("&Enregistrer sous"), this, &Tfrm_HtmlReports::mi_SaveClick);
    connect(print, &QPushButton::clicked, this, &Tfrm_HtmlReports::Btn_PrintClick);
    // The browser's own menu is never shown: ours takes its place.
    connect(FPreview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FMenu->popup(FPreview->viewport()->mapToGlobal(At)); });
}

// With Show false only FPage is filled; the browser keeps its old content until LoadPage is
// called. With Show true the call returns once the dialog is closed.
void Tfrm_HtmlReports::CreateReport(const QStringList& Lines, bool Show, const QString&)
{
    FPage = ReportPageFromTemplate(PageTemplate, Lines.join(u'\n'));
    if (!Show)
        return;
    LoadPage();
    exec();
}

void Tfrm_HtmlReports::LoadPage()
{
    // A default style sheet affects only HTML set after it, so it must come before setHtml.
    FPreview->document()->setDefaultStyleSheet(ReportStyleSheet(FPage));
    FPreview->setHtml(FPage);
}

void Tfrm_HtmlReports::Btn_PrintClick()
{
    ShowMessageDlg(PrintNotice + QStringLiteral("\n\n Note : l'orientation se choisit dans la boîte de dialogue "
                                                "d'impression."),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

// Prints what LoadPage last put in the browser, not FPage.
void Tfrm_HtmlReports::PrintTo(QPrinter& Printer) const
{
    Printer.setPageOrientation(QPageLayout::Landscape);
    FPreview->document()->print(&Printer);
}

void Tfrm_HtmlReports::mi_SaveClick()
{
    QFileDialog dialog(this, QStringLiteral("Enregistrement du rapport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Fichier HTML (*.html)"));
    dialog.setDefaultSuffix(QStringLiteral("html"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveTo(dialog.selectedFiles().constFirst());
}

bool Tfrm_HtmlReports::SaveTo(const QString& FileName)
{
    if (FPage.isEmpty()) {
        ShowMessageDlg(QStringLiteral("Aucun document de chargé!"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit. The chain below
    // stops at the first failure, so commit is then not reached and an existing file keeps its
    // content.
    QSaveFile file(FileName);
    // The three bytes are the UTF-8 byte order mark, which tells readers of the file its encoding.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write("\xEF\xBB\xBF") == 3 &&
                       file.write(FPage.toUtf8()) >= 0 && file.commit();
    if (!saved)
        ShowMessageDlg(QStringLiteral("Impossible d'enregistrer le fichier!"), TMsgDlgType::mtError,
                       {TMsgDlgBtn::mbOK});
    return saved;
}

bool PrintPageToPdf(const QString& Page, const QString& PdfFile)
{
    // Printed beside the document, then moved over it: a failed run never
    // leaves a truncated document behind.
    const QString part = PdfFile + QStringLiteral(".part");
    // A part file left by an earlier run could otherwise pass the check below as this run's
    // output.
    QFile::remove(part);
    {
        // Printer and viewer are destroyed at the end of this block, before the part file is read
        // back.
        Tfrm_HtmlReports viewer;
        viewer.CreateReport({Page}, false);
        viewer.LoadPage();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        viewer.PrintTo(printer);
    }
    QFile printed(part);
    // A file that is missing, empty or does not begin with the PDF signature counts as a failed
    // run.
    const bool whole = printed.open(QIODevice::ReadOnly) && printed.read(5) == "%PDF-";
    // Windows does not remove or rename a file that is still open.
    printed.close();
    if (!whole) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename refuses an existing target, so the old document goes first. If it cannot be
    // removed, the rename fails and the caller gets false.
    QFile::remove(PdfFile);
    return QFile::rename(part, PdfFile);
}

// Builds the dialog at the first call. The reference holds until Freefrm_HtmlReports; a later call
// builds a new dialog.
Tfrm_HtmlReports& frm_HtmlReports()
{
    if (!Instance())
        Instance() = std::make_unique<Tfrm_HtmlReports>();
    return *Instance();
}

// Lets the dialog be destroyed while QApplication still exists; the static pointer would otherwise
// keep it until the program's exit.
void Freefrm_HtmlReports()
{
    Instance().reset();
}
