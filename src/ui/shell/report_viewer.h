#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QMenu;
class QPrinter;
class QPushButton;
class QTextBrowser;

// The report viewer: the page shown in a text browser under an "Imprimer"
// button, printed through Qt's print dialog or saved as an HTML file.
// Pages are the program's own reports: links do not navigate and nothing
// outside the page is loaded.
class Tfrm_HtmlReports : public QDialog
{
public:
    explicit Tfrm_HtmlReports(QWidget* Parent = nullptr);

    // The page made of the lines (the "<#Report>" tag of the page template
    // replaced by their text, once); shown modally when Show.
    void CreateReport(const QStringList& Lines, bool Show, const QString& FileName = {});
    const QString& PageText() const { return FPage; }
    // The page into the browser, its style sheet applied.
    void LoadPage();

    // The print notice, then the print dialog.
    void Btn_PrintClick();
    // Asks the file, then saves the page into it.
    void mi_SaveClick();
    // Writes the page into the printer (landscape).
    void PrintTo(QPrinter& Printer) const;
    // The page as UTF-8 with its byte-order mark, the old file replaced only
    // once the new one is whole; false (and the user told) on failure.
    bool SaveTo(const QString& FileName);

    QTextBrowser* WB_Preview() const { return FPreview; }
    QMenu* Pop_WebBrowser() const { return FMenu; }

private:
    QTextBrowser* FPreview = nullptr;
    QMenu* FMenu = nullptr;
    QString FPage;
};

// The page template: the report's text takes the place of its only tag.
QString ReportPageFromTemplate(const QString& Template, const QString& Report);
// The style sheet body of the page's style element (Qt's text browser drops a
// style body written inside an HTML comment).
QString ReportStyleSheet(const QString& Page);

// Prints a page as the viewer does into a PDF document; the document is
// replaced only by a whole new one. False when nothing could be printed.
bool PrintPageToPdf(const QString& Page, const QString& PdfFile);

// The program's one viewer, made by the first report.
Tfrm_HtmlReports& frm_HtmlReports();
void Freefrm_HtmlReports();
