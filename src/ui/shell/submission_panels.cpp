/*
 * Builds the attachment and simulation message panels of the submission tab and ties them to the
 * open document while the tab is shown. A binder listens to the tab's show and hide events: on
 * show it asks a source function for the document's root and hands the panels their lists, on hide
 * it gives them empty ones. Each panel puts a table view on a model it holds itself, and its
 * buttons call that model with the current file dialogs. The models decide what is allowed; the
 * panels only mirror the answers in their buttons and visibility.
 */
#include "ui/shell/submission_panels.h"

#include "document/building/vocation.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// Binds the panels of a tab while it is shown.
class TOrvSubmissionBinder : public QObject
{
public:
    // The binder and both panels are children of Tab and are deleted with it. The panels start
    // unbound, even if the tab is already visible, and fill at its next show event.
    TOrvSubmissionBinder(QWidget* Tab, std::function<TOrvSubmissionSource()> Source)
        : QObject(Tab), FSource(std::move(Source)), FAttachments(new TOrvAttachmentsPanel(Tab)),
          FMessages(new TOrvWarningsPanel(Tab))
    {
        if (!Tab->layout())
            new QVBoxLayout(Tab);
        Tab->layout()->addWidget(FAttachments);
        Tab->layout()->addWidget(FMessages);
        Tab->installEventFilter(this);
        Unbind();
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            Bind();
        else if (Event->type() == QEvent::Hide)
            Unbind();
        // The base filter lets the event pass, so the tab still handles its own show and hide.
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Bind()
    {
        const TOrvSubmissionSource source = FSource ? FSource() : TOrvSubmissionSource{};
        // A null root, or one of another type, ends as null here: the attachments are then hidden
        // and the message panel gets no lists.
        auto* root = dynamic_cast<TXMLVocationContainer*>(source.Root);
        auto* files = root ? dynamic_cast<TXMLFileContainer*>(root->Get_Files()) : nullptr;
        FAttachments->Bind(files ? files->Get_Files() : nullptr, source.Frozen);
        FAttachments->setVisible(files != nullptr);
        FMessages->Bind(BuildingWarningLists(root));
    }

    void Unbind()
    {
        // Drops the panels' pointers into the document, which may be closed while the tab is
        // hidden.
        FAttachments->Bind(nullptr, true);
        FAttachments->setVisible(false);
        FMessages->Bind({});
    }

    std::function<TOrvSubmissionSource()> FSource;
    TOrvAttachmentsPanel* FAttachments;
    TOrvWarningsPanel* FMessages;
};

QTableView* NewTable(QWidget* Parent, QAbstractItemModel* Model, const QString& Name)
{
    auto* view = new QTableView(Parent);
    view->setObjectName(Name);
    view->setModel(Model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // The columns are fitted to the content whenever the model is refilled; with view as context,
    // the connection ends with the view.
    QObject::connect(Model, &QAbstractItemModel::modelReset, view,
                     [view] { view->resizeColumnsToContents(); });
    return view;
}

QPushButton* NewButton(QWidget* Parent, QBoxLayout* Layout, const QString& Name, const QString& Caption)
{
    // The parent is passed directly, because Layout may not belong to a widget yet: both panels
    // add their button row to the main layout only afterwards.
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    Layout->addWidget(button);
    return button;
}

}  // namespace

QString TOrvQtPanelFileDialogs::OpenFileName(const QString& Caption)
{
    return QFileDialog::getOpenFileName(FParent, Caption);
}

QString TOrvQtPanelFileDialogs::SaveFileName(const QString& Caption, const QString& Proposed)
{
    return QFileDialog::getSaveFileName(FParent, Caption, Proposed);
}

TOrvAttachmentsPanel::TOrvAttachmentsPanel(QWidget* Parent)
    : QGroupBox(QStringLiteral("Pièces jointes"), Parent)
{
    setObjectName(QStringLiteral("gbAttachments"));
    auto* layout = new QVBoxLayout(this);
    FView = NewTable(this, &FTable, QStringLiteral("tvAttachments"));
    FView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    layout->addWidget(FView);
    auto* buttons = new QHBoxLayout;
    FAttach = NewButton(this, buttons, QStringLiteral("btnAttach"), QStringLiteral("Joindre…"));
    FExtract = NewButton(this, buttons, QStringLiteral("btnExtract"), QStringLiteral("Extraire…"));
    FRemove = NewButton(this, buttons, QStringLiteral("btnRemove"), QStringLiteral("Retirer"));
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(FAttach, &QPushButton::clicked, this, [this] {
        // FDialogs is read at each click, so dialogs set after construction are used too. A
        // negative row means that nothing was attached, and the selection stays as it is.
        const int row = FTable.Attach(*FDialogs);
        if (row >= 0)
            FView->selectRow(row);
        UpdateButtons();
    });
    connect(FExtract, &QPushButton::clicked, this, [this] { FTable.Extract(SelectedRow(), *FDialogs); });
    connect(FRemove, &QPushButton::clicked, this, [this] {
        FTable.Remove(SelectedRow());
        UpdateButtons();
    });
    // Possible only after NewTable has set the model, since the view gets its selection model from
    // setModel.
    connect(FView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    // A reset drops the selection without a selectionChanged signal, so the buttons need this
    // second trigger.
    connect(&FTable, &QAbstractItemModel::modelReset, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

// Frozen hides the two buttons that change the list; extracting stays possible, as it only reads.
void TOrvAttachmentsPanel::Bind(TXMLFileList* Files, bool Frozen)
{
    FTable.Bind(Files, Frozen);
    FAttach->setVisible(!Frozen);
    FRemove->setVisible(!Frozen);
    UpdateButtons();
}

// Answers -1 when nothing is selected; the table's Can... methods are asked with that value as
// well.
int TOrvAttachmentsPanel::SelectedRow() const
{
    const QModelIndexList rows = FView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TOrvAttachmentsPanel::UpdateButtons()
{
    const int row = SelectedRow();
    FAttach->setEnabled(FTable.CanAttach());
    FExtract->setEnabled(FTable.CanExtract(row));
    FRemove->setEnabled(FTable.CanRemove(row));
}

TOrvWarningsPanel::TOrvWarningsPanel(QWidget* Parent)
    : QGroupBox(QStringLiteral("Messages de simulation"), Parent)
{
    setObjectName(QStringLiteral("gbSimulationMessages"));
    auto* layout = new QVBoxLayout(this);
    FView = NewTable(this, &FTable, QStringLiteral("tvSimulationMessages"));
    FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FView);
    auto* buttons = new QHBoxLayout;
    FExport = NewButton(this, buttons, QStringLiteral("btnExportMessages"), QStringLiteral("Exporter…"));
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(FExport, &QPushButton::clicked, this, [this] { FTable.Export(*FDialogs); });
    // Stays hidden until Bind brings lists that contain warnings.
    setVisible(false);
}

void TOrvWarningsPanel::Bind(std::vector<TXMLWarningList*> Lists)
{
    FTable.Bind(std::move(Lists));
    // Asked after the table has taken the new lists, so the panel appears or vanishes with their
    // content.
    setVisible(FTable.HasWarnings());
}

// Gives at most two lists, in building order. A root of another type gives none, and a building
// that is missing or has no warning container is left out, so a position in the result is not a
// building number.
std::vector<TXMLWarningList*> BuildingWarningLists(TXMLNode* Root)
{
    std::vector<TXMLWarningList*> lists;
    auto* root = dynamic_cast<TXMLVocationContainer*>(Root);
    for (int i = 0; root && i < 2; ++i)
        if (TXMLVocation* building = root->VocationItem().GetItem(i))
            if (auto* warnings = dynamic_cast<TXMLWarningContainer*>(building->Get_Warnings()))
                lists.push_back(warnings->Get_Warnings());
    return lists;
}

void AddSubmissionPanels(QWidget* Tab, std::function<TOrvSubmissionSource()> Source)
{
    // Not stored anywhere: Tab owns the binder as its parent. Source is kept and called at each
    // show event, so whatever it captures must live as long as the tab.
    new TOrvSubmissionBinder(Tab, std::move(Source));
}
