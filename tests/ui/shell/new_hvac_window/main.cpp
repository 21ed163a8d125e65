// A new HVAC system added without a name: the shell's name window opens,
// a name is typed and confirmed, and the system bears it in both buildings.
// The window's screenshot is kept as a test artefact (looked at, not
// compared by pixels).
//   orv_new_hvac_window <screenshot.png>

#include "document/building/vocation.h"
#include "document/core/xml_node.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"
#include "framework/localization/velta_localizer.h"
#include "ui/shell/new_hvac_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace
{

const QString Typed = QStringLiteral("Centrale nord");

// Once the name window is up: types the name, keeps what the screen shows
// of the window, and confirms.
void AnswerTheWindow(const QString& Screenshot, bool& Shot)
{
    auto* dialog = dynamic_cast<TFrm_NewHVACDlg*>(QApplication::activeModalWidget());
    if (!dialog) {
        std::fprintf(stderr, "the name window did not open\n");
        QApplication::exit(1);
        return;
    }
    dialog->edAnswer()->selectAll();
    dialog->edAnswer()->insert(Typed);
    QTimer::singleShot(300, dialog, [dialog, Screenshot, &Shot] {
        QScreen* screen = dialog->screen();
        const QPixmap picture = screen ? screen->grabWindow(dialog->winId()) : dialog->grab();
        Shot = picture.save(Screenshot, "PNG");
        dialog->OkButton()->click();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    InstallZoneClasses();
    RegisterNewHvacCaptions(VeltaLocalizer());
    THvacListsHost lists;
    SetOrvDocumentHost(&lists);
    int status = 1;
    {
        TXMLDocument document;
        document.LoadFromBytes(
            "<Root><VocationItem><Etude/><CVC><Data><DataItem><Id>T</Id></DataItem></Data></CVC>"
            "</VocationItem><VocationItem><Etude/><CVC><Data><DataItem><Id>T</Id></DataItem>"
            "</Data></CVC></VocationItem></Root>");
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TNewHvacDlgOnFirstUse window;
        SetNewHvacDlgView(&window);
        TNewHvacSystemNamePrompt prompt;
        SetHvacSystemNamePrompt(&prompt);

        bool shot = false;
        QTimer::singleShot(1000, [&] { AnswerTheWindow(screenshot, shot); });
        TXMLCVC* added = HvacSystemsOf(root->VocationItem()[0])->AddCVC(QString(), true);
        TXMLCVC* copy =
            added ? HvacSystemsOf(root->VocationItem()[1])->FindCVCById(added->Get_Id()) : nullptr;
        const bool named =
            added && copy && added->Get_DisplayName() == Typed && copy->Get_DisplayName() == Typed;
        if (!named)
            std::fprintf(stderr, "the new system does not bear the typed name in both buildings\n");
        if (!shot)
            std::fprintf(stderr, "the screenshot was not written\n");
        status = named && shot ? 0 : 1;

        SetHvacSystemNamePrompt(nullptr);
        SetNewHvacDlgView(nullptr);
    }
    SetOrvDocumentHost(nullptr);
    ResetZoneClasses();
    return status;
}
