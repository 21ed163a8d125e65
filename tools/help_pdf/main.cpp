// Prints the program's help page into the PDF document installed beside the
// executable, through the report viewer's own printing, without a display.
//   orv_help_pdf <page.html> <document.pdf>

#include "framework/base/diagnostics.h"
#include "ui/shell/report_viewer.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        qCCritical(lcOrvUi) << "usage: orv_help_pdf <page.html> <document.pdf>";
        return 2;
    }
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        qCCritical(lcOrvUi) << "help page not read:" << source.fileName() << source.errorString();
        return 1;
    }
    QString page = QString::fromUtf8(source.readAll());
    if (page.startsWith(QChar(0xFEFF)))
        page.remove(0, 1);
    if (page.trimmed().isEmpty() || !PrintPageToPdf(page, arguments.at(2))) {
        qCCritical(lcOrvUi) << "help document not printed:" << arguments.at(2);
        return 1;
    }
    return 0;
}
