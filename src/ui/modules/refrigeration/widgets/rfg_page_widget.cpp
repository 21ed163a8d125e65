/*
 * Shows the refrigeration module as a page of five tabs over a core that holds the project and its
 * display state. User actions are passed to the core, which reports a change through its
 * callbacks; UpdateView then copies the state into the widgets. FUpdating and the signal blockers
 * keep that copy from being taken for user input. The tabs are built before the callbacks are set,
 * and the callbacks are removed before the core is closed and the tabs are deleted. The last
 * function registers the maker of this page.
 */
#include "ui/modules/refrigeration/widgets/rfg_page_widget.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "ui/modules/refrigeration/widgets/rfg_diagram_widget.h"
#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

QLineEdit* ReadOnlyNumber(QWidget* Parent)
{
    auto* edit = new QLineEdit(Parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(140);
    return edit;
}

// Formats an amount without decimals, in the user's number format.
QString Whole(double Value)
{
    return FloatToStrF(Value, TFloatFormat::ffNumber, 18, 0, gUserFormatSettings);
}

// The look of a measures-tree level: groups, measure kinds, components.
void StyleOf(QStandardItem& Item, int Level)
{
    QFont font = Item.font();
    font.setBold(Level == 0);
    font.setItalic(Level == 2);
    Item.setFont(font);
    // The other levels keep the colour of the view.
    if (Level == 2)
        Item.setForeground(QColor(0, 0, 128));
}

}  // namespace

TProjetRefrigeration::TProjetRefrigeration(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ProjetRefrigeration"));
    setWindowTitle(QStringLiteral("Réfrigération"));
    // The module's icon: the compressor of the diagram.
    setWindowIcon(QIcon(QPixmap::fromImage(RfgDiagramPicture(QStringLiteral("components/3.png")))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcPages = new QTabWidget(this);
    layout->addWidget(pcPages);

    // The diagram works directly on the core's frame and so depends on the core staying alive.
    fmPME = new TfmRefriGraph(FCore.Frame(), pcPages);
    pcPages->addTab(fmPME, QStringLiteral("Données techniques"));
    BuildMeasuresTab();
    BuildResultsTab();
    BuildCostsTab();
    BuildEstimateTab();

    // Lets the core measure text in the font of the results grid, without knowing the widget. It
    // reads StringGrid1, so the results tab must exist before it is called.
    FCore.TextWidth = [this](const QString& Text) {
        return StringGrid1->fontMetrics().horizontalAdvance(Text);
    };
    FCore.OnStateChanged = [this] { UpdateView(); };
    // FOnDataChange is tested at each call, so a listener may be set later or not at all.
    FCore.OnDataChange = [this] {
        if (FOnDataChange)
            FOnDataChange(this, {TOrvApplicationEvent::aeProjectChanged});
    };
    // The first display is made by hand, because no change was reported to this page while it was
    // being built.
    UpdateView();
}

TProjetRefrigeration::~TProjetRefrigeration()
{
    // Cleared first, so that closing the project can neither refresh the page nor announce a data
    // change during destruction.
    FCore.OnStateChanged = nullptr;
    FCore.OnDataChange = nullptr;
    FCore.Fermer();
    // The diagram widget speaks to the core's frame: it goes first.
    delete pcPages;
}

void TProjetRefrigeration::BuildMeasuresTab()
{
    auto* tab = new QWidget(pcPages);
    auto* layout = new QVBoxLayout(tab);
    lbTotalMesure = new QLabel(tab);
    layout->addWidget(lbTotalMesure);
    tlMesures = new QTreeView(tab);
    tlMesures->setObjectName(QStringLiteral("tlMesures"));
    tlMesures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTreeModel = new QStandardItemModel(tlMesures);
    FTreeModel->setHorizontalHeaderLabels({QStringLiteral("Mesures")});
    tlMesures->setModel(FTreeModel);
    layout->addWidget(tlMesures);
    connect(tlMesures, &QTreeView::doubleClicked, this, [this](const QModelIndex& Index) {
        // The node number was stored by ShowTree and is the index in the state's tree, whatever
        // the depth of the row.
        const int node = Index.data(Qt::UserRole).toInt();
        RfgGuarded([&] { FCore.OpenTreeNode(node); });
    });
    pcPages->addTab(tab, QStringLiteral("Mesures d'efficacité"));
}

void TProjetRefrigeration::BuildResultsTab()
{
    tsResultats = new QWidget(pcPages);
    auto* layout = new QVBoxLayout(tsResultats);
    cboResultatItem = new QComboBox(tsResultats);
    cboResultatItem->setObjectName(QStringLiteral("cboResultatItem"));
    layout->addWidget(cboResultatItem);
    StringGrid1 = new QTableView(tsResultats);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    FGridModel = new QStandardItemModel(StringGrid1);
    StringGrid1->setModel(FGridModel);
    layout->addWidget(StringGrid1);
    // The activated signal comes only from a choice by the user, not from the refill in
    // UpdateView.
    connect(cboResultatItem, &QComboBox::activated, this,
            [this](int Index) { RfgGuarded([&] { FCore.SelectResult(Index); }); });
    pcPages->addTab(tsResultats, QStringLiteral("Résultats"));
}

void TProjetRefrigeration::BuildCostsTab()
{
    auto* tab = new QWidget(pcPages);
    auto* outer = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    // The order of this table is that of FCosts, of the state's costs and of the values given to
    // SetCosts. It needs an entry for each element of FCosts. The captions hold accents and are
    // read as UTF-8.
    const struct
    {
        const char* Name;
        const char* Caption;
    } costs[] = {
        {"edCostsEquipments", "Coût de l'équipement et des accessoires"},
        {"edCostsInstallation", "Coût d'installation"},
        {"edCostsEngineering", "Frais d'ingénierie"},
        {"edCostsOthers", "Autres frais"},
    };
    for (std::size_t i = 0; i < FCosts.size(); ++i) {
        auto* input = new QSpinBox(tab);
        input->setObjectName(QString::fromLatin1(costs[i].Name));
        // Whole dollars only; a value outside the range is clamped by the spin box.
        input->setRange(0, 99999999);
        input->setSuffix(QStringLiteral(" $"));
        input->setAlignment(Qt::AlignRight);
        connect(input, &QSpinBox::valueChanged, this, [this] { CostsChanged(); });
        form->addRow(QString::fromUtf8(costs[i].Caption), input);
        FCosts[i] = input;
    }
    edCostsTotal = ReadOnlyNumber(tab);
    edCostsTotal->setObjectName(QStringLiteral("edCostsTotal"));
    form->addRow(QStringLiteral("TOTAL"), edCostsTotal);
    auto* note =
        new QLabel(QStringLiteral("s.v.p. inscrire ici vos montants totaux par volet et remplir la fiche "
                                  "détaillée des coûts (Excel) pour faciliter l'analyse du projet."),
                   tab);
    note->setWordWrap(true);
    outer->addWidget(note);
    outer->addStretch();
    pcPages->addTab(tab, QStringLiteral("Coûts"));
}

void TProjetRefrigeration::BuildEstimateTab()
{
    auto* tab = new QWidget(pcPages);
    auto* outer = new QVBoxLayout(tab);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    for (int i = 0; i < TOrvRfgPageState::EstimateLines; ++i) {
        auto* caption = new QLabel(tab);
        // Object names count from 1 while the arrays count from 0: index 7 is lbPMEAppui8, the
        // last line in kWh, and index 8 is lbPMEAppui9, the first in dollars.
        caption->setObjectName(QStringLiteral("lbPMEAppui%1").arg(i + 1));
        QLineEdit* value = ReadOnlyNumber(tab);
        value->setObjectName(QStringLiteral("edPMEAppui%1").arg(i + 1));
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        grid->addWidget(new QLabel(i < 8 ? QStringLiteral("kWh") : QStringLiteral("$"), tab), i, 2);
        FEstimateCaptions[static_cast<std::size_t>(i)] = caption;
        FEstimateValues[static_cast<std::size_t>(i)] = value;
    }
    pnWarning = new QFrame(tab);
    pnWarning->setObjectName(QStringLiteral("pnWarning"));
    pnWarning->setFrameShape(QFrame::StyledPanel);
    auto* warning = new QHBoxLayout(pnWarning);
    const QPixmap picture = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    auto* left = new QLabel(pnWarning);
    left->setPixmap(picture);
    lbWarning = new QLabel(pnWarning);
    lbWarning->setWordWrap(true);
    auto* right = new QLabel(pnWarning);
    right->setPixmap(picture);
    warning->addWidget(left);
    warning->addWidget(lbWarning, 1);
    warning->addWidget(right);
    pnWarning->hide();
    outer->addWidget(pnWarning);
    lbNoVersion = new QLabel(tab);
    lbNoVersion->setObjectName(QStringLiteral("lbNoVersion"));
    outer->addWidget(lbNoVersion);
    outer->addStretch();
    pcPages->addTab(tab, QStringLiteral("Estimation"));
}

bool TProjetRefrigeration::ResultsTabVisible() const
{
    // A hidden tab keeps its index, so the lookup works in both states.
    return pcPages->isTabVisible(pcPages->indexOf(tsResultats));
}

void TProjetRefrigeration::UpdateView()
{
    // A call that arrives while the widgets are being filled returns at once, which prevents
    // recursion.
    if (FUpdating)
        return;
    FUpdating = true;
    const TOrvRfgPageState& state = FCore.State();
    pcPages->setTabVisible(pcPages->indexOf(tsResultats), state.ResultsVisible);

    {
        // Refilling changes the current index several times; the signals stay blocked until the
        // end of this block.
        const QSignalBlocker blocker(cboResultatItem);
        cboResultatItem->clear();
        cboResultatItem->addItems(state.ResultItems);
        cboResultatItem->setCurrentIndex(state.ResultIndex);
    }
    ShowGrid();
    // The tree is rebuilt only for a new generation, so that other updates keep the branches the
    // user opened and the selection.
    if (FShownTree != state.TreeGeneration)
        ShowTree();
    lbTotalMesure->setText(state.TotalMesures);

    for (std::size_t i = 0; i < FCosts.size(); ++i) {
        // Typing goes on undisturbed: a value already shown is left alone.
        const QSignalBlocker blocker(FCosts[i]);
        if (FCosts[i]->value() != state.Costs[i])
            FCosts[i]->setValue(state.Costs[i]);
    }
    edCostsTotal->setText(Whole(state.CostsTotal) + QStringLiteral(" $"));
    for (std::size_t i = 0; i < FEstimateValues.size(); ++i) {
        FEstimateCaptions[i]->setText(state.EstimateCaptions[i]);
        // An empty caption marks an unused line, whose value is left blank rather than shown as 0.
        FEstimateValues[i]->setText(state.EstimateCaptions[i].isEmpty() ? QString()
                                                                        : Whole(state.EstimateValues[i]));
    }
    pnWarning->setVisible(state.WarningVisible);
    lbWarning->setText(state.WarningText);
    lbNoVersion->setText(state.Version);
    FUpdating = false;
}

void TProjetRefrigeration::ShowGrid()
{
    const TOrvRfgPageState& state = FCore.State();
    const TOrvStringGrid& grid = state.Grid;
    FGridModel->clear();
    FGridModel->setRowCount(grid.RowCount());
    FGridModel->setColumnCount(grid.ColCount());
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            // The grid takes the column first, while the model below takes the row first.
            auto* item = new QStandardItem(grid.Cell(c, r));
            // Fixed cells are the headings: with one fixed row and one fixed column, all of row 0
            // and column 0 is bold.
            if (r < grid.FixedRows() || c < grid.FixedCols()) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            FGridModel->setItem(r, c, item);
        }
    // The widths come last because clearing the model dropped the former columns, and with them
    // their widths.
    for (std::size_t c = 0; c < state.ColWidths.size(); ++c)
        StringGrid1->setColumnWidth(static_cast<int>(c), state.ColWidths[c]);
}

void TProjetRefrigeration::ShowTree()
{
    const TOrvRfgPageState& state = FCore.State();
    FShownTree = state.TreeGeneration;
    // Only the rows are removed; clearing the model would also lose its header label.
    FTreeModel->removeRows(0, FTreeModel->rowCount());
    // Holds the item of each node at the node's own index, so that a child finds its parent. A
    // parent must therefore come before its children in the state. For parents -1, 0 and 1, the
    // first item goes to the top, the second under it and the third under the second.
    std::vector<QStandardItem*> items;
    items.reserve(state.Tree.size());
    for (std::size_t i = 0; i < state.Tree.size(); ++i) {
        const TOrvRfgTreeNode& node = state.Tree[i];
        auto* item = new QStandardItem(node.Text);
        item->setData(static_cast<int>(i), Qt::UserRole);
        StyleOf(*item, node.Level);
        if (node.Parent >= 0)
            items[static_cast<std::size_t>(node.Parent)]->appendRow(item);
        else
            FTreeModel->appendRow(item);
        items.push_back(item);
    }
    // Only the top rows are opened: their direct children show, and deeper ones wait for the user.
    for (int r = 0; r < FTreeModel->rowCount(); ++r)
        tlMesures->expand(FTreeModel->index(r, 0));
}

void TProjetRefrigeration::CostsChanged()
{
    // Values written by UpdateView are not user input. Otherwise all four costs are sent together,
    // whichever one changed.
    if (FUpdating)
        return;
    RfgGuarded([&] {
        FCore.SetCosts({FCosts[0]->value(), FCosts[1]->value(), FCosts[2]->value(), FCosts[3]->value()});
    });
}

void TProjetRefrigeration::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    FCore.SetPMEProjet(Value);
    // The diagram is painted from the frame and is not covered by UpdateView, so it is asked to
    // repaint here.
    fmPME->PaintBox()->update();
}

int TProjetRefrigeration::Display(QWidget* Dock, bool ShowModal)
{
    FCore.Display();
    // Read after the core's Display, so that the tab chosen is the one in its current state.
    pcPages->setCurrentIndex(FCore.State().ActiveTab);
    if (Dock) {
        // Changing the parent hides a widget, hence the show below. The dock gets a layout only if
        // it has none.
        setParent(Dock);
        if (!Dock->layout())
            new QVBoxLayout(Dock);
        Dock->layout()->addWidget(this);
        show();
        return 1;
    }
    // The modal request has no effect: the page is shown without blocking, and the result is 1 in
    // both cases.
    Q_UNUSED(ShowModal);
    show();
    return 1;
}

void RegisterRefrigerationPageMaker()
{
    // Only the maker is registered here; a page is built each time the maker is called, and the
    // caller owns it.
    RegisterModulePageMaker(RefrigerationFormCode, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TProjetRefrigeration>(Parent);
    });
}
