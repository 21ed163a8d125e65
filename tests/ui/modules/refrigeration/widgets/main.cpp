// The new refrigeration project dialog in its refused state beside a panel
// of collapsible groups, in a real window: its screenshot is kept as a test
// artefact (looked at, not compared by pixels).
//   orv_rfg_new_project_window <screenshot.png>

#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/shipped_data.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"
#include "ui/modules/refrigeration/widgets/rfg_new_project_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Selects by the id stored with the entry, not by its position or text. If no entry has the id,
// findData gives -1 and the combo box is left with no selection.
void Choose(QComboBox* Combo, int Id)
{
    Combo->setCurrentIndex(Combo->findData(Id));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Leaves before the model is registered, so there is nothing to undo on this path.
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    RegisterRfgModel();
    test_support::TShippedModuleData shipped;
    int status = 0;
    {
        // Declared before the window so that it is destroyed after it: the dialog, a child of the
        // window, was prepared with this project.
        TOrvPmeMainProject main;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Nouveau projet de réfrigération"));
        auto* row = new QHBoxLayout(&window);

        // The navigation panel of an editor: any group may be closed.
        auto* panel = new QWidget;
        auto* groups = new QVBoxLayout(panel);
        // A local data module is enough here, since it serves to expand one group; the shared one
        // is not created in this program.
        TDMPME module;
        auto* properties = new TOrvCollapsibleGroup(QStringLiteral("Propriétés"));
        properties->SetPictureIndex(18);
        properties->SetBody(new QLabel(QStringLiteral("Entrepôt nord\nRemplacement d'équipement(s)")));
        // Closed first, so that it is ExpandGroup that opens the group in the picture.
        properties->SetExpanded(false);
        module.ExpandGroup(*properties);
        auto* errors = new TOrvCollapsibleGroup(QString());
        auto* errorMemo = new TOrvRfgMemo;
        errorMemo->SetLines(
            {QStringLiteral("Zone 1 : charge nulle"), QStringLiteral("Compresseur 2 : débit nul")});
        errors->SetBody(errorMemo);
        // The count is passed by hand and has to match the two lines given to the memo above.
        errors->SetCaption(TDMPME::ErrorCaption(2));
        errors->SetPictureIndex(10);
        auto* availability = new TOrvCollapsibleGroup(QStringLiteral("Disponibilité"));
        auto* reasons = new TOrvRfgMemo;
        // The reasons are passed as codes, and AvailabilityLines turns them into the lines the
        // memo shows.
        reasons->SetLines(TDMPME::AvailabilityLines({QStringLiteral("r1"), QStringLiteral("r2")}));
        availability->SetBody(reasons);
        availability->SetPictureIndex(25);
        availability->SetExpanded(false);
        auto* help = new TOrvCollapsibleGroup(QStringLiteral("Aide"));
        help->SetPictureIndex(9);
        help->SetBody(new QLabel(QStringLiteral("F1 : aide du contrôle actif")));
        help->SetExpanded(false);
        for (TOrvCollapsibleGroup* group : {properties, errors, availability, help})
            groups->addWidget(group);
        // Takes up the free height below the groups, so they stay packed at the top instead of
        // spreading out.
        groups->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setWidget(panel);
        // Lets the panel follow the width of the scroll area; otherwise it would keep its own size
        // inside it.
        scroll->setWidgetResizable(true);
        scroll->setMinimumWidth(280);
        row->addWidget(scroll);

        // The dialog as a child, to be seen in the same picture.
        auto* dialog = new TdlgRfgNewProject(&window);
        dialog->setWindowFlags(Qt::Widget);
        // The dialog is filled first, and the choices below are then made in it as a user would
        // after opening it.
        dialog->Prepare(main);
        dialog->rbNew->setChecked(true);
        Choose(dialog->cboRefriFinal, static_cast<int>(TOrvrfgTypeRefrigerant::rtrfHalocarbone));
        Choose(dialog->cboNoRefriFinal, static_cast<int>(TOrvrfgIDrefrigerant::rr22));
        // With a stretch of 1 against none for the panel, the dialog takes the spare width, while
        // the panel keeps at least 280 pixels.
        row->addWidget(dialog, 1);
        window.resize(900, 520);

        status = ShowAndGrabWindow(window, screenshot);
        // Closes the dialog as refused, while the main project it was prepared with still exists.
        dialog->Finish(QDialog::Rejected);
    }
    UnregisterRfgModel();
    return status;
}
