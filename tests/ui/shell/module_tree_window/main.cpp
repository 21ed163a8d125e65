// The module tree with two modules of two kinds beside the rich-text dialog
// showing its first message, in a real window: the screenshot is kept as a
// test artefact (looked at, not compared by pixels).
//   orv_module_tree_window <screenshot.png>

#include "document/building/vocation.h"
#include "document/core/xml_node.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"
#include "document/programme/warnings.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/module_tree.h"
#include "ui/shell/module_tree_view.h"
#include "ui/shell/text_dialog.h"
#include "ui/shell/text_dialog_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace
{

// The pixmap starts with undefined content, so it is made transparent first. The 14-pixel circle
// at 1,1 leaves a one-pixel border.
QIcon Picture(Qt::GlobalColor Color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(Color);
    painter.drawEllipse(1, 1, 14, 14);
    return QIcon(pixmap);
}

// One icon serves both module and kind, and the label makes the docked page recognisable in the
// screenshot.
class TPicturePage : public TOrvRecordingModulePage
{
public:
    TPicturePage(const QString& Text, QIcon Icon) : FIcon(std::move(Icon))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(Text, this));
    }
    QIcon GetProjectIcon() const override { return FIcon; }
    QIcon GetModuleIcon() const override { return FIcon; }

private:
    QIcon FIcon;
};

}  // namespace

// Returns 2 when no screenshot path is given, otherwise the status of ShowAndGrabWindow.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    InstallProgrammeClasses();
    // Kept outside the block so that document, tree and window are destroyed before
    // ResetProgrammeClasses runs.
    int status = 0;
    {
        TXMLDocument document;
        document.LoadFromBytes("<Root><Project><Velta/></Project></Root>");
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TXMLVeltaProject* velta = TXMLNode::As<TXMLProject>(root->Get_Project())->Get_Velta();
        TOrvPmeMainProject main;
        TEditProjets projets(&main);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Modules"));
        auto* layout = new QHBoxLayout(&window);
        auto* tree = new TEditProjetsForm(projets, &window);
        // Stretch 3 here and 2 for the dialog split the 1000-pixel width into about 600 and 400,
        // before margins and minimum sizes.
        layout->addWidget(tree, 3);
        struct TModule
        {
            const char* Name;
            TOrvZqProjectTypes::TType Kind;
            Qt::GlobalColor Color;
        };
        for (const TModule& module :
             {TModule{"Salle de compresseurs", TOrvZqProjectTypes::TType::zqptAirCompression, Qt::darkCyan},
              TModule{"Atelier", TOrvZqProjectTypes::TType::zqptLighting, Qt::darkYellow}}) {
            TXMLZqProject* record = velta->Get_PMEProjects().Add();
            record->Set_TypeOf(module.Kind);
            record->Set_ShortName(QString::fromUtf8(module.Name));
            auto page = std::make_unique<TPicturePage>(
                QStringLiteral("Page du module « %1 »").arg(QString::fromUtf8(module.Name)),
                Picture(module.Color));
            page->SetXMLRoot(record);
            // No model is passed, as only the display matters here. The last module added,
            // "Atelier", becomes current, so its page is the one docked.
            projets.AddProject(std::move(page), nullptr);
        }

        // The first message, from a program-folder file, in the dialog laid
        // into the same window.
        const QString folder = QDir::tempPath() + "/orv_module_tree_window/";
        // The folder may remain from an earlier run; mkpath accepts that, and opening with
        // WriteOnly empties the old file.
        QDir().mkpath(folder);
        QFile message(folder + "NEWPROJECT_PEBC.rtf");
        message.open(QIODevice::WriteOnly);
        // The accented letter is written as an RTF escape, \'e9, so the file holds plain ASCII.
        message.write(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\b Nouveau projet}\par )"
                      R"(Les champs marqu\'e9s en {\i rouge} sont requis.\par Exemple de message.})");
        // Closing flushes the text to disk before the dialog reads it below.
        message.close();
        // Kept outside the dialog, so it is set before the dialog is prepared and emptied again
        // after the grab.
        SetTextDlgMoreDetails([] {});
        auto* dialog = new TTextDlgWindow(&window);
        // Makes the dialog an ordinary child widget that the layout can place, instead of a window
        // of its own.
        dialog->setWindowFlags(Qt::Widget);
        dialog->Prepare(TTextDlg(folder, nullptr).Prepare(false, 0));
        layout->addWidget(dialog, 2);

        window.resize(1000, 360);
        status = ShowAndGrabWindow(window, screenshot);
        SetTextDlgMoreDetails({});
        // Frees the pages while the window that docks them and the records they point to still
        // exist.
        projets.ClearProjects();
    }
    ResetProgrammeClasses();
    return status;
}
