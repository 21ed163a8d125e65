// The submission tab's two panels in a real window, with two attachments and
// three simulation messages (one hidden); the screenshot is kept as a test
// artefact (looked at, not compared by pixels).
//   orv_submission_panels <screenshot.png>

#include "ui/controls/widgets/window_screenshot.h"
#include "ui/shell/submission_panels.h"

#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

// Both panels are filled from XML held in memory, so the picture needs no project file. Without a
// path the program stops with 2; otherwise its exit code is what ShowAndGrabWindow returns.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: orv_submission_panels <screenshot.png>\n", stderr);
        return 2;
    }
    // Both documents are declared before the window, so they outlive the panels bound to their
    // lists.
    TXMLDocument files;
    // The second file has empty data and no description or user name, so the table is also drawn
    // with missing values.
    files.LoadFromBytes(
        "<Files><File><FileName>Lettre d'appui.pdf</FileName><FileData>UERG</FileData>"
        "<TimeStamp>45000.5</TimeStamp><Logonname>agent</Logonname><Description><Value>Lettre "
        "du client</Value></Description><Username><Value>Jeanne</Value></Username></File>"
        "<File><FileName>Plans.xlsx</FileName><FileData/><TimeStamp>45001.25</TimeStamp>"
        "<Logonname>agent</Logonname></File></Files>");
    TXMLDocument warnings;
    warnings.LoadFromBytes("<Warnings><Warning><ID>100060</ID><Message>Zone sans fenêtre</Message>"
                           "<Solution>Vérifier la zone</Solution><MessageType>1</MessageType></Warning>"
                           "<Warning><ID>100061</ID><Message>Caché</Message><Hide>1</Hide></Warning>"
                           "<Warning><ID>200010</ID><Message>Débit d'air nul</Message><MessageType>2"
                           "</MessageType></Warning></Warnings>");

    QWidget window;
    window.setWindowTitle(QStringLiteral("Préparation d'une soumission"));
    auto* layout = new QVBoxLayout(&window);
    auto* attachments = new TOrvAttachmentsPanel(&window);
    // False means not frozen, which keeps the attach and remove buttons in the picture.
    attachments->Bind(files.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files(), false);
    auto* messages = new TOrvWarningsPanel(&window);
    // Bind takes one list per building; here there is a single one.
    messages->Bind({warnings.DocumentElementAs<TXMLWarningContainer>(u"Warnings")->Get_Warnings()});
    layout->addWidget(attachments);
    layout->addWidget(messages);
    window.resize(760, 480);
    // A row can be selected only once Bind has filled the table.
    attachments->View()->selectRow(0);
    return ShowAndGrabWindow(window, QString::fromLocal8Bit(argv[1]));
}
