// A form of bound yes/no, text, integer, masked and date controls shown in
// a real window, once normal and once frozen; the screenshot is kept.
//   orv_value_form <screenshot.png>

#include "../window_screenshot.h"
#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "document/core/item_list.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/container_widgets.h"
#include "ui/controls/widgets/value_widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>

namespace
{

// Builds one column of the form, with every control bound to a child element of Study. The labels
// and the element names are unrelated: the elements serve as places to store a value. Each call
// needs its own Group, so that the choice in one column stays apart from the other.
TOrvGroupBox* AddColumn(QWidget* Parent, const QString& Title, TXMLNode* Study, TOrvRadioGroup& Group)
{
    auto element = [Study](const char* Name) {
        return Study->ChildByName<TXMLElementVokelle>(QString::fromLatin1(Name));
    };
    auto* box = new TOrvGroupBox(Title, Parent);
    auto* form = new QFormLayout(box);
    auto* check = new TOrvCheckBox(QStringLiteral("Bâtiment existant"), box);
    check->SetXMLNode(element("ProjectTitle"));
    form->addRow(QString(), check);
    auto* radioRow = new QHBoxLayout;
    // The three buttons share one node and differ by their XML value. The value, the default and
    // the group are set before the node is bound, so the button is complete when it first meets
    // the node.
    for (const char* value : {"Gaz", "Mazout", "Électricité"}) {
        // The captions hold accented letters in UTF-8, which a Latin-1 conversion would garble.
        auto* radio = new TOrvRadioButton(QString::fromUtf8(value), box);
        radio->SetXMLValue(QString::fromUtf8(value));
        radio->SetDefault(QString::fromUtf8(value) == QStringLiteral("Gaz"));
        radio->SetGroup(&Group);
        radio->SetXMLNode(element("GenericElement1"));
        radioRow->addWidget(radio);
    }
    form->addRow(QStringLiteral("Énergie"), radioRow);
    auto* memo = new TOrvMemo(box);
    memo->setFixedHeight(60);
    memo->SetXMLNode(element("AdmProjectNo"));
    form->addRow(QStringLiteral("Commentaire"), memo);
    auto* spin = new TOrvSpinEdit(box);
    // The phase element is empty in both studies, so the default 5 is what the control has to
    // show.
    spin->SetDefaultValue(5);
    spin->SetXMLNode(element("AdmProjectPhase"));
    form->addRow(QStringLiteral("Étages"), spin);
    auto* mask = new TOrvMaskEdit(box);
    // Three parts split by semicolons: the pattern, a flag and the blank character. A backslash
    // marks the next character as a literal, so the pattern reads (000) 000-0000, the shape of the
    // number main stores.
    mask->SetFormMask(QStringLiteral("\\(000\\)\\ 000\\-0000;1;_"));
    mask->SetXMLNode(element("AdmSimToolUsed"));
    form->addRow(QStringLiteral("Téléphone"), mask);
    auto* picker = new TOrvDateTimePicker(box);
    picker->SetXMLNode(element("ProjectClass"));
    form->addRow(QStringLiteral("Début"), picker);
    return box;
}

// Two pages of a heating choice and its commands in a panel.
TOrvPageControl* AddPages(QWidget* Parent, TXMLElementVokelle* Heating, const TOrvItemList& Kinds)
{
    // Kinds fills the combo box before the node is bound, so the items are there when the node's
    // value is looked up.
    auto* pages = new TOrvPageControl(Parent);
    // Created without a parent, since addTab hands the page to the tab widget.
    auto* first = new QWidget;
    auto* row = new QHBoxLayout(first);
    auto* combo = new TOrvComboBox(first);
    combo->LoadItems(Kinds);
    combo->SetXMLNode(Heating);
    row->addWidget(combo);
    auto* panel = new TOrvPanel(first);
    auto* commands = new QHBoxLayout(panel);
    commands->addWidget(new TOrvButton(QStringLiteral("Calculer"), panel));
    // A QPixmap needs a running GUI application, so this function can be called only after main
    // has built its QApplication.
    QPixmap picture(12, 12);
    picture.fill(Qt::darkGreen);
    commands->addWidget(new TOrvBitBtn(QStringLiteral("Ajout"), picture, panel));
    row->addWidget(panel);
    pages->addTab(first, QStringLiteral("Chauffage"));
    auto* second = new QWidget;
    auto* column = new QVBoxLayout(second);
    column->addWidget(new TOrvBevel(second));
    pages->addTab(second, QStringLiteral("Notes"));
    return pages;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt takes the options it knows out of argc and argv, so the count below covers only what is
    // left.
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    // A fixed day in place of the real clock, so that a picker that asks for today gives the same
    // picture on each run.
    DatePickerClock() = [] { return EncodeDate(2012, 3, 7); };

    const QString study =
        QStringLiteral("<Etude><ProjectTitle/><GenericElement1/><AdmSoumissionCreationDate/><AdmProjectNo/"
                       "><AdmProjectPhase/><AdmSimToolUsed/><ProjectClass/></Etude>");
    TXMLDocument document;
    // arg replaces both %1 marks, so the two buildings start with identical, empty studies.
    document.LoadFromBytes(
        QStringLiteral("<Root><VocationItem>%1</VocationItem><VocationItem>%1</VocationItem></Root>")
            .arg(study)
            .toUtf8());
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    TOrvNuvControlParameters parameters;
    // The parameters are registered by address, so they must be withdrawn before this local object
    // goes; the end of main does that.
    SetNuvControlParameters(&parameters);
    parameters.SetXMLProjet(root);
    // Only the first study gets values. The second stays empty, so the frozen column shows how the
    // controls look without data.
    TXMLNode* normalStudy = root->VocationItem()[0]->Get_Etude();
    normalStudy->ChildByName<TXMLElementVokelle>(u"AdmProjectNo")
        ->Set_Value(QStringLiteral("Deux lignes\nde texte"));
    normalStudy->ChildByName<TXMLElementVokelle>(u"AdmSimToolUsed")
        ->Set_Value(QStringLiteral("(514) 555-1234"));
    normalStudy->ChildByName<TXMLElementVokelle>(u"ProjectTitle")->Set_Value(QStringLiteral("1"));

    TOrvItemList kinds(QStringLiteral("Heating"));
    kinds.AddItem(1, QStringLiteral("Gaz naturel"), QStringLiteral("Gas"), 0);
    kinds.AddItem(2, QStringLiteral("Mazout"), QStringLiteral("Oil"), 0);
    kinds.SetDefaultID(1);

    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* rows = new QVBoxLayout(central);
    auto* columns = new QHBoxLayout;
    rows->addLayout(columns);
    TOrvRadioGroup normalGroup, frozenGroup;
    columns->addWidget(AddColumn(central, QStringLiteral("Normal"), normalStudy, normalGroup));
    TOrvGroupBox* frozenBox =
        AddColumn(central, QStringLiteral("Figé"), root->VocationItem()[1]->Get_Etude(), frozenGroup);
    columns->addWidget(frozenBox);
    // Set on the box once its controls are inside. They take the frozen state from this ancestor
    // and need no call of their own.
    frozenBox->SetControlOptionFreezed(true);

    auto* pageRow = new QHBoxLayout;
    rows->addLayout(pageRow);
    // Building 0 is the normal study and 1 the frozen one. This element serves as the heating
    // choice and is left empty in both.
    auto heating = [root](int Building) {
        return root->VocationItem()[Building]->Get_Etude()->ChildByName<TXMLElementVokelle>(
            u"AdmSoumissionCreationDate");
    };
    pageRow->addWidget(AddPages(central, heating(0), kinds));
    TOrvPageControl* notUsed = AddPages(central, heating(1), kinds);
    pageRow->addWidget(notUsed);
    notUsed->SetControlOptionNotUsed(true);

    window.setCentralWidget(central);
    window.resize(760, 460);
    // Runs the event loop until the picture is taken. The result, 1 when the picture could not be
    // saved, becomes the exit status.
    const int status = ShowAndGrabWindow(window, screenshot);
    SetNuvControlParameters(nullptr);
    return status;
}
