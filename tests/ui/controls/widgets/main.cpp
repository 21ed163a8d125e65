// A small form of data-bound controls, tab sheets and actions, frozen and
// driven by a rule, shown in a real window: its screenshot is kept as a
// test artefact (looked at, not compared by pixels).
//   orv_frozen_form <screenshot.png>

#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/value_control.h"
#include "ui/controls/widgets/control_widgets.h"

#include "window_screenshot.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// A line edit of the layer bound to nothing: it shows its options.
class TDemoEdit : public QLineEdit, public TOrvValueControl
{
public:
    // Text is both the content shown and the control's name. The view is handed over before Loaded
    // is called, and that order should be kept.
    TDemoEdit(const QString& Text, QWidget* Parent)
        : QLineEdit(Text, Parent), TOrvValueControl(Text), FView(this)
    {
        SetView(&FView);
        Loaded();
    }

protected:
    void ReadValueElement(TXMLElementVokelle& Element) override { setText(Element.Get_Value()); }
    void ReadPlainNode(TXMLNode&) override {}
    // The number is zero and flagged false, the text is flagged true: this edit saves text only.
    TOrvCtrlValue ValueToSave() const override { return {0, false, text(), true}; }

private:
    TOrvWidgetView FView;
};

// Builds one tab page with a labelled edit per entry. Edits is appended to, not reset, so its
// indexes run on across calls: the first page in main fills 0 to 2 and the second 3 and 4. The
// page has no parent until addTab takes it over.
QWidget* Page(const QStringList& Labels, QList<TDemoEdit*>& Edits)
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    for (const QString& label : Labels) {
        auto* edit = new TDemoEdit(label, page);
        Edits << edit;
        layout->addRow(label, edit);
    }
    return page;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Contrôles figés"));
    auto* toolbar = window.addToolBar(QStringLiteral("Actions"));
    QAction* save = toolbar->addAction(QStringLiteral("Enregistrer"));
    QAction* compute = toolbar->addAction(QStringLiteral("Calculer"));
    QAction* hidden = toolbar->addAction(QStringLiteral("Caché par la règle"));

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    QList<TDemoEdit*> edits;
    auto* tabs = new QTabWidget;
    QWidget* general =
        Page({QStringLiteral("Normal"), QStringLiteral("Prescrit"), QStringLiteral("Non utilisé")}, edits);
    QWidget* details = Page({QStringLiteral("Surface"), QStringLiteral("Hauteur")}, edits);
    tabs->addTab(general, QStringLiteral("Général"));
    tabs->addTab(details, QStringLiteral("Détails (non utilisé)"));
    column->addWidget(tabs);
    auto* grid = new QTableView;
    // Parented to the grid because setModel does not take ownership.
    auto* model = new QStandardItemModel(2, 2, grid);
    grid->setModel(model);
    column->addWidget(grid);
    auto* kept = new QWidget;
    auto* keptRow = new QVBoxLayout(kept);
    // Not added to edits: it is reached only through the panel that is left out of the freeze.
    auto* keptEdit = new TDemoEdit(QStringLiteral("Panneau excepté : modifiable"), kept);
    keptRow->addWidget(keptEdit);
    keptRow->addWidget(new QPushButton(QStringLiteral("Bouton excepté")));
    column->addWidget(kept);
    column->addWidget(new QPushButton(QStringLiteral("Bouton figé")));
    window.setCentralWidget(central);
    window.resize(640, 480);

    // The looks: one control per option, a rule on a sheet and an action,
    // then everything frozen but the excepted panel.
    edits[1]->SetControlOptionPrescribed(true);
    // Index 2 is the third label of the first page, the one captioned as not used.
    edits[2]->SetControlOptionNotUsed(true);
    TOrvNuvControlParameters parameters;
    // Installed before the rules are created and cleared at the end, because it points to a local
    // object.
    SetNuvControlParameters(&parameters);
    TOrvProjectKindRules rules;
    TOrvProjectKindRule* sheetRule =
        rules.Rules().New(QStringLiteral("details"), TOrvControlOption::coNotUsed);
    sheetRule->SetAlwaysEvaluate(true);
    QObject* sheetObjects[] = {details};
    // The page is already in the tab widget at this point, so the rule meets it as a tab sheet
    // rather than a plain widget.
    AssignWidgets(sheetRule, sheetObjects);
    TOrvProjectKindRule* actionRule =
        rules.Rules().New(QStringLiteral("action"), TOrvControlOption::coHidden);
    actionRule->SetAlwaysEvaluate(true);
    QObject* actionObjects[] = {hidden};
    AssignWidgets(actionRule, actionObjects);
    // Rules go first, so the freeze below falls on controls that already carry their own options,
    // and the screenshot shows both together.
    rules.Evaluate(true);
    QWidget* except[] = {kept};
    // The walk starts at central and skips what lies inside kept, so its edit and button stay
    // usable while the button next to the panel is frozen.
    FreezeControls(central, except);
    // The toolbar belongs to the window, not to central, so the freeze does not reach its actions.
    // This one is disabled by hand, next to one left enabled and one hidden by the rule.
    save->setEnabled(false);
    (void)compute;

    // The result of showing and grabbing the window becomes the exit code, held back until the
    // global pointer has been cleared.
    const int status = ShowAndGrabWindow(window, screenshot);
    SetNuvControlParameters(nullptr);
    return status;
}
