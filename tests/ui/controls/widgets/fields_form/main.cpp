// A form of bound fields shown in a real window: text edits, numeric
// edits in inch-pound and SI units with their captions and unit labels,
// the states that replace a number, and the three measure pictures. Its
// screenshot is kept as a test artefact (looked at, not compared by
// pixels).
//   orv_fields_form <screenshot.png>

#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/base/format_settings.h"
#include "ui/controls/widgets/field_widgets.h"

#include "../window_screenshot.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>

namespace
{

// The widgets of one line in the grid. The pointers do not own anything: the grid's parent widget
// does, and callers use them to set states after the line is built.
struct TRow
{
    TOrvLabel* Caption;
    TOrvEditNumber* Number;
    TOrvLabel* Unit;
    TOrvMeasureImage* Image;
};

// Appends one line to Grid and binds its number to Element. Grid must already be installed on a
// widget, because that widget becomes the parent of all four new ones.
TRow AddNumber(QGridLayout* Grid, const QString& Caption, TXMLElementVokelle* Element, bool SI)
{
    // Read before anything is added, so it gives the next free row: after the two text edits in
    // rows 0 and 1, the first number goes to row 2.
    const int row = Grid->rowCount();
    QWidget* parent = Grid->parentWidget();
    TRow line{new TOrvLabel(Caption, parent), new TOrvEditNumber(parent, Caption),
              new TOrvLabel(QString(), parent), new TOrvMeasureImage(parent, Caption)};
    // Once associated, the caption and the unit label follow the field's options and the unit
    // label takes its text from the field, so nothing else fills it in.
    line.Number->SetAssociate(line.Caption);
    line.Number->SetAssociateUnit(line.Unit);
    line.Number->SetAlignment(TOrvEditAlign::eaRight);
    line.Number->SetUnitIP(QStringLiteral("°F"));
    line.Number->SetUnitSI(QStringLiteral("°C"));
    // Factor and offset link the two scales: 100 °C times 1.8 plus 32 gives 212 °F, the number
    // main stores for the hot water line.
    line.Number->SetUnitSIConversion(1.8);
    line.Number->SetUnitOffsetSIConversion(32);
    // SI gets one more decimal because converted numbers are seldom round: 1234.5 °F is about
    // 668.06 °C.
    line.Number->SetDecimalsIP(1);
    line.Number->SetDecimalsSI(2);
    line.Number->SetXMLNode(Element);
    line.Number->SetDisplaySIUnit(SI);
    Grid->addWidget(line.Caption, row, 0);
    Grid->addWidget(line.Number, row, 1);
    Grid->addWidget(line.Unit, row, 2);
    Grid->addWidget(line.Image, row, 3);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is created.
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    // Set before any field exists, so all of them format their numbers the same way from the
    // start.
    SetUserFormatSettings(FrenchUserFormatSettings());

    // Eight value elements of a study, whatever their names.
    const QStringList names{QStringLiteral("ProjectTitle"),   QStringLiteral("GenericElement1"),
                            QStringLiteral("AdmProjectNo"),   QStringLiteral("AdmProjectPhase"),
                            QStringLiteral("AdmSimToolUsed"), QStringLiteral("ProjectClass"),
                            QStringLiteral("Vocation"),       QStringLiteral("RealVocation")};
    // The list of names serves twice: here it makes one empty element per name, and below field(i)
    // finds an element again through the same index.
    QString study;
    for (const QString& name : names)
        study += QStringLiteral("<%1/>").arg(name);
    TXMLDocument document;
    document.LoadFromBytes(
        QStringLiteral("<Root><VocationItem><Etude>%1</Etude></VocationItem></Root>").arg(study).toUtf8());
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    TOrvNuvControlParameters parameters;
    // Installed globally before any control is created, and given the project whose elements the
    // controls will be bound to.
    SetNuvControlParameters(&parameters);
    parameters.SetXMLProjet(root);
    TXMLNode* etude = root->VocationItem()[0]->Get_Etude();
    // Valid for 0 to 7, the positions in names. Each call searches by name and returns the
    // existing element, so several controls can be bound to the same one.
    auto field = [&](int i) { return etude->ChildByName<TXMLElementVokelle>(names[i]); };
    field(0)->Set_Value(QStringLiteral("École du Parc"));
    field(1)->Set_ValueDouble(212);
    field(2)->Set_ValueDouble(1234.5);
    // Both defaults 68: the first still holds it, the second was changed.
    field(3)->Set_DefModValueDouble(68);
    // Clears the modified mark, so this element counts as still holding its default.
    field(3)->Set_Mod(false);
    field(4)->Set_DefModValueDouble(68);
    field(4)->Set_ValueDouble(75);

    // Declared after document and parameters, so it is destroyed before them and its fields never
    // outlive the elements they are bound to.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Champs liés"));
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    auto* left = new QGroupBox(QStringLiteral("Unités impériales"));
    auto* right = new QGroupBox(QStringLiteral("Unités SI"));
    columns->addWidget(left);
    columns->addWidget(right);
    auto* grid = new QGridLayout(left);
    auto* gridSI = new QGridLayout(right);

    auto* nameCaption = new TOrvLabel(QStringLiteral("Nom du projet"), left);
    auto* name = new TOrvEdit(left, QStringLiteral("name"));
    name->SetAssociate(nameCaption);
    name->SetXMLNode(field(0));
    grid->addWidget(nameCaption, 0, 0);
    // Spans columns 1 to 3, the width that the number, unit and picture take up in the lines
    // below.
    grid->addWidget(name, 0, 1, 1, 3);
    auto* missingCaption = new TOrvLabel(QStringLiteral("Responsable (requis)"), left);
    auto* missing = new TOrvEdit(left, QStringLiteral("missing"));
    missing->SetAssociate(missingCaption);
    // Element 7 never receives a value, so this required field is shown empty.
    missing->SetXMLNode(field(7));
    missing->SetRequired(true);
    grid->addWidget(missingCaption, 1, 0);
    grid->addWidget(missing, 1, 1, 1, 3);

    const TRow boiling = AddNumber(grid, QStringLiteral("Eau chaude"), field(1), false);
    boiling.Image->SetState(TOrvMeasureState::msWontGenerated);
    const TRow large = AddNumber(grid, QStringLiteral("Grand nombre"), field(2), false);
    large.Image->SetState(TOrvMeasureState::msWillBeGenerated);
    const TRow auto_ = AddNumber(grid, QStringLiteral("Calculé plus tard"), field(5), false);
    // The option is given as if a parent had handed it down, with no container involved. Element 5
    // has no number either, so the line shows the state of a value still to be computed.
    auto_.Number->SetControlOptionByAncestors(TOrvControlOption::coToBeCompute);
    auto_.Image->SetState(TOrvMeasureState::msGenerated);
    const TRow unused = AddNumber(grid, QStringLiteral("Non utilisé"), field(6), false);
    unused.Number->SetControlOptionNotUsed(true);
    // This state has no picture, so the last column of the line stays empty.
    unused.Image->SetState(TOrvMeasureState::msNotUsed);

    // Bound to the same element as the inch-pound line, so one stored number is seen in both units
    // side by side.
    const TRow boilingSI = AddNumber(gridSI, QStringLiteral("Eau chaude"), field(1), true);
    boilingSI.Image->SetState(TOrvMeasureState::msGenerated);
    const TRow largeSI = AddNumber(gridSI, QStringLiteral("Grand nombre"), field(2), true);
    largeSI.Image->SetState(TOrvMeasureState::msWillBeGenerated);
    for (int i : {3, 4}) {
        auto* caption =
            new TOrvLabel(i == 3 ? QStringLiteral("Par défaut") : QStringLiteral("Modifié"), right);
        auto* number = new TOrvEditNumber(right, caption->text());
        // These are the two elements with a default of 68, one keeping it and one changed to 75.
        // Showing the mark is switched on for both, so the screenshot lets them be compared.
        number->SetShowModified(true);
        number->SetAssociate(caption);
        number->SetXMLNode(field(i));
        const int row = gridSI->rowCount();
        gridSI->addWidget(caption, row, 0);
        gridSI->addWidget(number, row, 1);
    }
    auto* frozenCaption = new TOrvLabel(QStringLiteral("Figé"), right);
    auto* frozen = new TOrvEditNumber(right, QStringLiteral("frozen"));
    frozen->SetAssociate(frozenCaption);
    // A third field on element 1, without units or conversion, so only the frozen look sets it
    // apart.
    frozen->SetXMLNode(field(1));
    frozen->SetControlOptionFreezed(true);
    const int frozenRow = gridSI->rowCount();
    gridSI->addWidget(frozenCaption, frozenRow, 0);
    gridSI->addWidget(frozen, frozenRow, 1);

    window.setCentralWidget(central);
    window.resize(760, 300);
    const int status = ShowAndGrabWindow(window, screenshot);
    // Cleared while parameters still exists. The window and its fields are destroyed after this
    // point, when main returns.
    SetNuvControlParameters(nullptr);
    return status;
}
