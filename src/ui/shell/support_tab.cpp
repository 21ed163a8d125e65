/*
 * Builds the support estimate page and its test page, and keeps them in step with the main
 * project. Figures reach the screen by two paths: the grids and labels are filled directly by
 * RefreshFinancialAid, while the amount fields are bound by BindAidFields to the same study nodes
 * that the refresh writes. In the other direction, leaving a test field stores the rates in the
 * first module project and then asks for a recalculation. The main project and the callbacks may
 * be unset, so they are checked before use.
 */
#include "ui/shell/support_tab.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/field_widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QTableView* Grid(QWidget* Parent, const QString& Name, QAbstractItemModel* Model)
{
    auto* grid = new QTableView(Parent);
    grid->setObjectName(Name);
    // The view does not take ownership of the model, so whoever passes it in must keep it alive.
    grid->setModel(Model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

TOrvEditNumber* Amount(QWidget* Parent, const QString& Name, int Decimals)
{
    auto* edit = new TOrvEditNumber(Parent, Name);
    edit->SetDecimals(Decimals);
    // These amounts are calculated results, so the user can read and copy them but not type over
    // them.
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

// The page becomes the QObject parent of the tab and deletes it together with its other children,
// so the tab must be created on the heap.
TOrvSupportTab::TOrvSupportTab(QWidget& Page, QWidget& TestPage, TOrvNuvApplication& App)
    : QObject(&Page), FApp(App)
{
    auto* layout = new QVBoxLayout(&Page);
    gbAutoModules = new QGroupBox(QStringLiteral("Modules automatisés"), &Page);
    gbAutoModules->setObjectName(QStringLiteral("gbAutoModules"));
    cxGrid1 = Grid(gbAutoModules, QStringLiteral("cxGrid1"), &FAuto);
    (new QVBoxLayout(gbAutoModules))->addWidget(cxGrid1);
    layout->addWidget(gbAutoModules);
    gbOtherModules = new QGroupBox(QStringLiteral("Autres modules"), &Page);
    gbOtherModules->setObjectName(QStringLiteral("gbOtherModules"));
    cxGrid2 = Grid(gbOtherModules, QStringLiteral("cxGrid2"), &FOthers);
    (new QVBoxLayout(gbOtherModules))->addWidget(cxGrid2);
    layout->addWidget(gbOtherModules);

    // This layout starts without a parent and belongs to the page only once addLayout takes it
    // below.
    auto* amounts = new QFormLayout;
    lbAppuiSelonEco = new QLabel(&Page);
    lbAppuiSelonEco->setObjectName(QStringLiteral("lbAppuiSelonEco"));
    lbAppuiSelonCout = new QLabel(&Page);
    lbAppuiSelonCout->setObjectName(QStringLiteral("lbAppuiSelonCout"));
    edAppuiSelonEco = Amount(&Page, QStringLiteral("edAppuiSelonEco"), 2);
    edAppuiSelonCout = Amount(&Page, QStringLiteral("edAppuiSelonCout"), 2);
    edAppuiTotal = Amount(&Page, QStringLiteral("edAppuiTotal"), 2);
    amounts->addRow(QStringLiteral("Selon les économies d'électricité"), edAppuiSelonEco);
    // The empty caption puts the label in the field column, directly under the amount it explains.
    amounts->addRow(QString(), lbAppuiSelonEco);
    amounts->addRow(QStringLiteral("Selon les coûts admissibles"), edAppuiSelonCout);
    amounts->addRow(QString(), lbAppuiSelonCout);
    amounts->addRow(QStringLiteral("Le moindre des deux montants"), edAppuiTotal);
    layout->addLayout(amounts);

    auto* summary = new QGroupBox(QStringLiteral("Sommaire de la demande d'appui"), &Page);
    auto* summaryLayout = new QFormLayout(summary);
    edAppuiSommEcoTotal = Amount(summary, QStringLiteral("edAppuiSommEcoTotal"), 0);
    edAppuiSommAppFin = Amount(summary, QStringLiteral("edAppuiSommAppFin"), 2);
    summaryLayout->addRow(QStringLiteral("Économies totales (kWh)"), edAppuiSommEcoTotal);
    summaryLayout->addRow(QStringLiteral("Appui financier ($)"), edAppuiSommAppFin);
    layout->addWidget(summary);
    lbMsgAppuiInsuffisant =
        new QLabel(QStringLiteral("Un minimum de 25 000 kWh d'économie est requis."), &Page);
    lbMsgAppuiInsuffisant->setObjectName(QStringLiteral("lbMsgAppuiInsuffisant"));
    lbMsgAppuiInsuffisant->setStyleSheet(QStringLiteral("color: red;"));
    // Stays hidden until EnterTab has figures to decide on.
    lbMsgAppuiInsuffisant->hide();
    layout->addWidget(lbMsgAppuiInsuffisant);
    layout->addStretch();

    auto* test = new QFormLayout(&TestPage);
    edPctRemplacement = new TOrvEditNumber(&TestPage, QStringLiteral("edPctRemplacement"));
    edPctNouvelleInstallation = new TOrvEditNumber(&TestPage, QStringLiteral("edPctNouvelleInstallation"));
    edAppui = new TOrvEditNumber(&TestPage, QStringLiteral("edAppui"));
    edPctRemplacement->SetDecimals(1);
    edPctNouvelleInstallation->SetDecimals(1);
    edAppui->SetDecimals(4);
    test->addRow(QStringLiteral("Remplacement (%)"), edPctRemplacement);
    test->addRow(QStringLiteral("Nouvelle installation (%)"), edPctNouvelleInstallation);
    test->addRow(QStringLiteral("Appui ($ / kWh)"), edAppui);
    // Leaving any one of the three fields writes all three. Passing this as context ends the
    // connections when the tab is destroyed.
    for (TOrvEditNumber* edit : {edPctRemplacement, edPctNouvelleInstallation, edAppui})
        connect(edit, &QLineEdit::editingFinished, this, [this] { edAppuiExit(); });
}

void TOrvSupportTab::RefreshFinancialAid()
{
    // Without a main project the grids, labels and footers keep what they last showed.
    if (!FMainPrj)
        return;
    TGUIRootContainer* project = FApp.Project();
    TXMLVocationContainer* root = project ? project->XMLRoot() : nullptr;
    // A submission file keeps the figures it was written with.
    TXMLEtudeContainer* study =
        root && FApp.FileType() == TOrvFileType::ftProject ? root->ReferenceStudy() : nullptr;
    // The leading colons select the free function; without them the name would find this method.
    // With no study it still fills the grids and returns the labels, but writes no figures.
    const TOrvSupportLabels labels = ::RefreshFinancialAid(*FMainPrj, FormMode(), FAuto, FOthers, study);
    lbAppuiSelonEco->setText(labels.SelonEco);
    lbAppuiSelonCout->setText(labels.SelonCout);
    // Fill does not touch the footers, so they are recomputed here or old totals would stand under
    // new rows.
    UpdateFooters();
}

void TOrvSupportTab::UpdateFooters()
{
    // An unset callback counts as inactive, which removes both footer rows.
    const bool active = FTabActive && FTabActive();
    FAuto.SetFooter(SupportGridFooter(FMainPrj, false, active));
    FOthers.SetFooter(SupportGridFooter(FMainPrj, true, active));
}

void TOrvSupportTab::EnterTab()
{
    // When a commit callback is set it runs in place of the direct refresh, so this method does
    // not refill the grids itself in that case.
    if (FCommitModulePage)
        FCommitModulePage();
    else
        RefreshFinancialAid();
    // Repeated on both paths, because an update made while the tab was inactive has left the
    // footers empty.
    UpdateFooters();
    // Comes last so that it judges the figures after the commit or refresh. With no support and 12
    // 000 kWh saved the notice appears; without a main project it is hidden before any figure is
    // read.
    lbMsgAppuiInsuffisant->setVisible(
        FMainPrj && LowSavingsNoticeShown(FormMode(), FMainPrj->TotFinancialAid().Dollars(),
                                          FMainPrj->TotFinancialAid().GetTotalKwhSavings()));
}

// Binds the five fields to the nodes the refresh writes, so each field and its node must stay
// paired. Passing no study hands every field a null node.
void TOrvSupportTab::BindAidFields(TXMLEtudeContainer* Study)
{
    edAppuiSelonEco->SetXMLNode(Study ? Study->Get_AidekWh() : nullptr);
    edAppuiSelonCout->SetXMLNode(Study ? Study->Get_TotalCosts() : nullptr);
    edAppuiTotal->SetXMLNode(Study ? Study->Get_AideFinanciere2() : nullptr);
    edAppuiSommEcoTotal->SetXMLNode(Study ? Study->Get_NetEnergySavings() : nullptr);
    edAppuiSommAppFin->SetXMLNode(Study ? Study->Get_AideFinanciere() : nullptr);
}

void TOrvSupportTab::LoadTestFields()
{
    TOrvTestAid values;
    // When there is no main project or no module project, the fields keep their present contents.
    // The two ratios arrive already in percent.
    if (FMainPrj && ReadTestAid(*FMainPrj, values)) {
        edAppui->SetValue(values.Appui);
        edPctRemplacement->SetValue(values.PctRemplacement);
        edPctNouvelleInstallation->SetValue(values.PctNouvelleInstallation);
    }
}

// Disabling a group box also disables the grid inside it. The rows themselves are emptied by
// RefreshFinancialAid, which asks for the form mode separately, so this call alone does not clear
// them.
void TOrvSupportTab::SetFormModeOptions(bool FormMode)
{
    gbAutoModules->setEnabled(!FormMode);
    gbOtherModules->setEnabled(!FormMode);
    edAppuiSommEcoTotal->SetControlOptionNotUsed(FormMode);
}

void TOrvSupportTab::edAppuiExit()
{
    // An exit that happens while data is being displayed is ignored, so filling the fields neither
    // writes the rates back nor starts a recalculation.
    if (FApp.DisplayingData() || !FMainPrj)
        return;
    // The values follow the member order of TOrvTestAid: the aid per kWh, then replacement, then
    // new installation. Recalculation runs only after a successful write, so a main project
    // without modules triggers nothing.
    if (WriteTestAid(*FMainPrj,
                     {edAppui->Value(), edPctRemplacement->Value(), edPctNouvelleInstallation->Value()}) &&
        FRecalculate)
        FRecalculate();
}
