// The "Client" identification tab filled in, shown in a real window: its
// screenshot is kept as a test artefact (looked at, not compared by pixels).
//   orv_admin_client_window <screenshot.png>

#include "document/building/study_record.h"
#include "document/core/control_parameters.h"
#include "document/core/item_list.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/shell/admin_pages.h"

#include "ui/controls/widgets/window_screenshot.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

// Fills a study in memory, binds it to the pages and grabs the window. Returns 2 when no
// screenshot path is given, otherwise the status of the grab.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);

    TOrvNuvControlParameters parameters;
    // The registered pointer refers to a local object, which is why it is cleared again before
    // main returns.
    SetNuvControlParameters(&parameters);
    TXMLDocument document;
    document.LoadFromBytes("<Etude/>");
    auto* study = document.DocumentElementAs<TXMLEtudeContainer>(u"Etude");
    // Written to the study before the binding, so the controls pick the values up when they are
    // bound.
    const std::pair<const char*, const char*> values[] = {
        {"ClientName", "Laiterie du Nord inc."},
        {"BldgManager", "Gestion Boréale"},
        {"ClientNEQNumber", "1234567891"},
        {"ClientNumber", "123 456 789"},
        {"ClientAdmRecipientNameGender", "2"},
        {"ClientAdmRecipientName", "Tremblay, Julie"},
        {"ClientAdmRecipientTtile", "Contrôleuse"},
        {"ClientAdmRecipientEmail", "paie@laiterie.ca"},
        {"ClientAdmRecipientTel", "(418) 555-0100"},
        {"ClientMailingAdress1", "100 rue du Port"},
        {"ClientMailingAdressTown", "Québec"},
        {"ClientMailingAdressProv", "Québec"},
        {"ClientMailingAdressPostalCode", "G1K 4A1"},
        {"ClientTechnicalManagerNameGender", "1"},
        {"ClientTechnicalManagerName", "Gagnon, Marc"},
        {"ClientTechnicalManagerTitle", "Directeur d'usine"},
        {"ClientTechnicalManagerTel", "(418) 555-0120"},
        {"ClientTechMailingAdressIsSite", "1"},
        {"ClientTechMailingAdress1", "100 rue du Port"},
        {"ClientTechMailingAdressTown", "Québec"},
        {"ClientTechMailingAdressProv", "Québec"},
        {"ClientTechMailingAdressPostalCode", "G1K 4A1"},
    };
    // The element names are plain ASCII, while the values carry accents and have to be read as
    // UTF-8.
    for (const auto& [element, value] : values)
        study->ChildByName<TXMLElementVokelle>(QString::fromLatin1(element))->Set_Value(QString::fromUtf8(value));

    // Set through the numeric setter, hence its absence from the table of texts.
    study->Get_CodeSCIAN()->Set_ValueDouble(311511);

    // The ids match the stored values: the recipient's "2" belongs to "Mme" and the technical
    // manager's "1" to "M.".
    TOrvItemList genders(QStringLiteral("NameGender"));
    genders.AddItem(1, QStringLiteral("M."), QStringLiteral("Mr."), 0);
    genders.AddItem(2, QStringLiteral("Mme"), QStringLiteral("Ms."), 0);
    genders.SetDefaultID(1);

    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    // Created without a parent; addTab later hands them to the tab widget, which the window owns.
    QWidget* sheets[4] = {new QWidget, new QWidget, new QWidget, new QWidget};
    TOrvAdminPagesHooks hooks;
    // The hooks refer to parameters, which is declared before pages and so outlives it.
    hooks.DisplayingData = [&parameters] { return parameters.DisplayingData(); };
    hooks.SetDisplayingData = [&parameters](bool Value) { parameters.SetDisplayingData(Value); };
    TOrvAdminPages pages(sheets[0], sheets[1], sheets[2], sheets[3], hooks);
    // The lists are loaded before the binding, so that a stored id has an entry to select.
    for (const char* combo : {"cboClientAdmRecipientNameGender", "cboClientTechnicalManagerNameGender"})
        pages.As<TOrvComboBox>(QString::fromLatin1(combo))->LoadItems(genders);
    const char* titles[4] = {"Projet", "Client", "Personne-ressource externe", "Préparation d'une soumission"};
    for (int i = 0; i < 4; ++i)
        tabs->addTab(sheets[i], QString::fromUtf8(titles[i]));
    pages.Presenter().BindStudyControls(study);
    // Run after the binding, once the box can hold the study's "1": the handler reads the box to
    // choose the options of the technical address fields.
    pages.Presenter().cbxClientTechMailingAdressIsClientAdmClick();
    // Tabs count from 0, so 1 is "Client".
    tabs->setCurrentIndex(1);
    window.setCentralWidget(tabs);
    window.resize(820, 760);
    const int status = ShowAndGrabWindow(window, screenshot);
    SetNuvControlParameters(nullptr);
    return status;
}
