/*
 * Shows the entries of a log window as a tree with a row of buttons and a popup menu. FItems maps
 * each log node to its tree item: NodeAdded fills it, later notices find their items through it,
 * and Cleared empties it along with the tree. User actions go the other way, to FWindow, whose
 * language, columns and buttons SettingsChanged applies to the widgets. Items store the bare
 * address of their node, so a node must live as long as its item.
 */
#include "framework/logging/widgets/adv_log_window_form.h"

#include "framework/base/diagnostics.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_export.h"
#include "framework/logging/log_links.h"
#include "framework/logging/log_user_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace
{
using Col = TKestoLogTreeColumn;

// Tree columns in display order: the message first, so that the tree's
// indentation is in it; the group column last and hidden.
constexpr Col DisplayOrder[KestoLogTreeColumnCount] = {
    Col::colMsg, Col::colValue, Col::colTyp, Col::colDate, Col::colProgress, Col::colTimer, Col::colGrp,
};

// Role under which FillItem stores the node's address as an integer, on the message and progress
// cells only.
constexpr int NodeRole = Qt::UserRole + 1;

TKestoLogNode* NodeOf(const QModelIndex& index)
{
    // A cell without this role gives an invalid QVariant, which converts to 0 and so to a null
    // node.
    return reinterpret_cast<TKestoLogNode*>(index.data(NodeRole).value<quintptr>());
}

QIcon TypeIcon(int imageIndex)
{
    switch (imageIndex)
    {
    case 0:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case 1:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case 2:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    default:
        return QIcon();
    }
}

// Draws a progress bar in the progress cell of progress-group nodes.
class TProgressDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const TKestoLogNode* node = NodeOf(index);
        if (!node || !node->Data().FHasProgress)
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        try
        {
            QStyleOptionProgressBar bar;
            // One pixel stays free on each side: a cell of 100 by 20 gets a bar of 98 by 18.
            bar.rect = option.rect.adjusted(1, 1, -1, -1);
            bar.minimum = 0;
            // A negative step count becomes 0, so that the maximum does not fall below the
            // minimum.
            bar.maximum = qMax(0, node->Data().FProgressSteps);
            bar.progress = node->Data().FProgressPosition;
            bar.textVisible = false;
            bar.state = option.state;
            QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
        }
        catch (const std::exception&)
        {
            // Drawing goes on; the node is named for whoever debugs it.
            qCWarning(lcOrvLogging).noquote()
                << "Progression non dessinée pour le noeud" << node->Data().FsGUID;
        }
    }
};
}  // namespace

TAdvLogWindowForm::TAdvLogWindowForm(TfrmAdvLogWindow& window) : FWindow(window)
{
    setWindowTitle(KestoLogWindowCaption());
    resize(720, 420);
    FTree = new QTreeWidget(this);
    FTree->setColumnCount(KestoLogTreeColumnCount);
    // A view does not own its delegate; the tree is given as parent so that it deletes it.
    FTree->setItemDelegateForColumn(TreeColumn(Col::colProgress), new TProgressDelegate(FTree));
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setSectionResizeMode(TreeColumn(Col::colMsg), QHeaderView::Stretch);
    FTree->setColumnHidden(TreeColumn(Col::colGrp), true);
    // indexFromItem without a column means column 0. DisplayOrder puts the message there, one of
    // the two cells that carry the node; were another column first, the node would be null and the
    // window would not learn of the change.
    connect(FTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (TKestoLogNode* node = NodeOf(FTree->indexFromItem(item)))
            FWindow.SetNodeExpanded(*node, true);
    });
    connect(FTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (TKestoLogNode* node = NodeOf(FTree->indexFromItem(item)))
            FWindow.SetNodeExpanded(*node, false);
    });
    connect(FTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A scroll area reports this position in the coordinates of its viewport, so the viewport
        // maps it to the screen and not the tree.
        FPopup->popup(FTree->viewport()->mapToGlobal(at));
    });

    AskSaveFileName = [this] {
        QFileDialog dialog(this, QStringLiteral("Enregistrer les messages"), QString(),
                           KestoLogSaveFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.selectFile(QStringLiteral("log.txt"));
        // A cancelled dialog gives an empty name, on which Save stops without writing.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTree);
    // The order matters: MakeButtons adds its row to the layout installed above, and
    // SettingsChanged writes to the buttons and refills FPopup, so all of them must exist before
    // that last call.
    MakeButtons();
    FPopup = new QMenu(this);
    SettingsChanged();
}

TAdvLogWindowForm::~TAdvLogWindowForm() = default;

int TAdvLogWindowForm::TreeColumn(Col column)
{
    // Turns a logical column into its place on screen: colDate stands fourth in DisplayOrder, so
    // it gives 3. A column not listed there gives -1.
    for (int index = 0; index < KestoLogTreeColumnCount; ++index)
        if (DisplayOrder[index] == column)
            return index;
    return -1;
}

QPushButton* TAdvLogWindowForm::Button(TKestoLogButton button) const
{
    // at throws std::out_of_range for a button that MakeButtons has not made.
    return FButtons.at(button);
}

QTreeWidgetItem* TAdvLogWindowForm::ItemOf(const TKestoLogNode& node) const
{
    const auto found = FItems.find(&node);
    return found == FItems.end() ? nullptr : found->second;
}

void TAdvLogWindowForm::MakeButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (TKestoLogButton button : {TKestoLogButton::klbClear, TKestoLogButton::klbCopy,
                                   TKestoLogButton::klbSave, TKestoLogButton::klbClose})
    {
        // Made without text; SettingsChanged sets caption, hint and visibility, and does so again
        // whenever the settings change.
        auto* pushButton = new QPushButton(this);
        row->addWidget(pushButton);
        FButtons[button] = pushButton;
    }
    connect(FButtons[TKestoLogButton::klbClear], &QPushButton::clicked, this,
            [this] { FWindow.ClearLog(); });
    connect(FButtons[TKestoLogButton::klbCopy], &QPushButton::clicked, this, [this] { Copy(); });
    connect(FButtons[TKestoLogButton::klbSave], &QPushButton::clicked, this, [this] { Save(); });
    connect(FButtons[TKestoLogButton::klbClose], &QPushButton::clicked, this,
            [this] { FWindow.CloseClick(); });
    // The cast holds because the constructor installs a QVBoxLayout before it calls MakeButtons.
    // The row then belongs to that layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TAdvLogWindowForm::MakePopup()
{
    const TKestoLangue language = FWindow.Language();
    // The captions depend on the language, so the menu is emptied and filled anew at each settings
    // change.
    FPopup->clear();
    QMenu* levels = FPopup->addMenu(KestoLogDisplayMenuCaption(language));
    for (int count = 1; count <= 5; ++count)
        levels->addAction(KestoLogLevelsCaption(count, language), this,
                          [this, count] { FWindow.ShowLevels(count); });
    FPopup->addAction(KestoLogExpandAllCaption(language), this, [this] { FWindow.ExpandAll(); });
    FPopup->addAction(KestoLogCollapseAllCaption(language), this,
                      [this] { FWindow.CollapseAll(); });
}

void TAdvLogWindowForm::SetGroupStyle(QTreeWidgetItem& item)
{
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(true);
    for (int column = 0; column < KestoLogTreeColumnCount; ++column)
        item.setFont(column, font);
}

// Writes the plain text of each column first, then blanks the cells that a progress bar or a link
// label covers. In the other order the loop would put the text back under them.
void TAdvLogWindowForm::FillItem(QTreeWidgetItem& item, TKestoLogNode& node)
{
    for (int column = 0; column < KestoLogTreeColumnCount; ++column)
        item.setText(column, node.Text(DisplayOrder[column]));
    item.setData(TreeColumn(Col::colMsg), NodeRole, quintptr(&node));
    item.setData(TreeColumn(Col::colProgress), NodeRole, quintptr(&node));
    if (node.Data().FHasProgress)
        item.setText(TreeColumn(Col::colProgress), QString());  // the bar shows it
    item.setIcon(TreeColumn(Col::colMsg), TypeIcon(node.ImageIndex()));
    const QString msg = node.Text(Col::colMsg);
    if (KestoLogMessageHasLink(msg))
    {
        // The link label of NodeAdded shows the message.
        item.setText(TreeColumn(Col::colMsg), QString());
        item.setToolTip(TreeColumn(Col::colMsg), msg);
    }
}

void TAdvLogWindowForm::NodeAdded(TKestoLogNode& node)
{
    QTreeWidgetItem* parent = node.Parent() ? ItemOf(*node.Parent()) : nullptr;
    // A node without a parent, or whose parent has no item in FItems, becomes a top-level row.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
    FItems[&node] = item;
    FillItem(*item, node);
    // A row becomes a group by getting a child, so its bold font is set here and not when the row
    // itself is added.
    if (parent)
        SetGroupStyle(*parent);
    // Setting a span lays the whole tree out: only group rows ask for one
    // (a new row spans nothing), so that long logs stay fast.
    if (FWindow.ShowGroupsOnOneLine() && !node.Text(Col::colGrp).isEmpty())
        item->setFirstColumnSpanned(true);

    const QString msg = node.Text(Col::colMsg);
    if (KestoLogMessageHasLink(msg))
    {
        auto* label = new QLabel(KestoLogMessageHtml(msg));
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // With this on, QLabel would open links itself and not emit linkActivated, and OpenLogLink
        // would be bypassed.
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, this, [](const QString& link) { OpenLogLink(link); });
        // The tree takes ownership of the label, so nothing here has to delete it.
        FTree->setItemWidget(item, TreeColumn(Col::colMsg), label);
    }
    item->setExpanded(node.Expanded());
}

void TAdvLogWindowForm::NodeChanged(TKestoLogNode& node)
{
    if (QTreeWidgetItem* item = ItemOf(node))
    {
        FillItem(*item, node);
        // The bar is painted from the node's own data, not from the item's, so a repaint is asked
        // for explicitly.
        FTree->viewport()->update();
    }
}

void TAdvLogWindowForm::ExpansionChanged()
{
    // A change made here emits the tree's own signals too, so the window gets back the state the
    // node already has.
    for (const auto& [node, item] : FItems)
        item->setExpanded(node->Expanded());
}

void TAdvLogWindowForm::Cleared()
{
    // A scroll posted by ScrollTo may still be waiting. It must find null here, because clearing
    // the tree deletes the item it would go to.
    FScrollTarget = nullptr;
    FItems.clear();
    FTree->clear();
}

void TAdvLogWindowForm::SettingsChanged()
{
    const TKestoLangue language = FWindow.Language();
    QStringList captions;
    for (Col column : DisplayOrder)
        captions << KestoLogColumnCaption(column, language);
    FTree->setHeaderLabels(captions);

    const TKestoLogColumns columns = FWindow.Columns();
    // Only these columns can be switched. The message is left out and stays shown, and the group
    // column stays hidden as the constructor set it.
    const std::pair<Col, TKestoLogColumn> optional[] = {
        {Col::colValue, TKestoLogColumn::klcValeur}, {Col::colTyp, TKestoLogColumn::klcType},
        {Col::colDate, TKestoLogColumn::klcDate},    {Col::colProgress, TKestoLogColumn::klcProgress},
        {Col::colTimer, TKestoLogColumn::klcTimer},
    };
    for (const auto& [column, flag] : optional)
        FTree->setColumnHidden(TreeColumn(column), !columns.Contains(flag));

    for (const auto& [button, pushButton] : FButtons)
    {
        pushButton->setText(KestoLogButtonCaption(button, language));
        pushButton->setToolTip(KestoLogButtonHint(button, language));
        pushButton->setVisible(FWindow.Buttons().Contains(button));
    }

    MakePopup();
    FTree->setContextMenuPolicy(FWindow.ShowPopup() ? Qt::CustomContextMenu : Qt::NoContextMenu);

    // NodeAdded sets the span of new rows only, so rows already in the tree are brought in line
    // with the setting here. A row without group text is not spanned.
    for (const auto& [node, item] : FItems)
        item->setFirstColumnSpanned(FWindow.ShowGroupsOnOneLine() &&
                                    !node->Text(Col::colGrp).isEmpty());
}

void TAdvLogWindowForm::ScrollTo(TKestoLogNode& node)
{
    // Scrolling lays the whole tree out, so it happens once per pass of the
    // event loop, to the latest node, however many entries came meanwhile.
    const bool scheduled = FScrollTarget != nullptr;
    // If three entries arrive in one pass, the first call posts the scroll, the next two only
    // replace the target, and the tree moves once, to the third. A node without an item sets the
    // target to null, and a scroll already posted then does nothing.
    FScrollTarget = ItemOf(node);
    if (scheduled || !FScrollTarget)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FScrollTarget)
                FTree->scrollToItem(FScrollTarget);
            FScrollTarget = nullptr;
        },
        Qt::QueuedConnection);
}

void TAdvLogWindowForm::SetVisible(bool visible)
{
    setVisible(visible);
    if (visible)
        raise();
}

void TAdvLogWindowForm::Copy() { QApplication::clipboard()->setText(FWindow.CopyText()); }

void TAdvLogWindowForm::Save()
{
    const QString fileName = AskSaveFileName();
    if (fileName.isEmpty())
        return;
    // Only lsrFailed leads to a message; other results end here silently.
    if (SaveLogToFile(FWindow, fileName) != TLogSaveResult::lsrFailed)
        return;
    const QString message =
        QStringLiteral("Impossible d'enregistrer les messages dans « %1 ».").arg(fileName);
    // Dialogs supplied through LogUserDialogs take the message; the message box is the fallback
    // when there are none.
    if (LogUserDialogs())
        LogUserDialogs()->ShowLogError(message);
    else
        QMessageBox::critical(this, windowTitle(), message);
}

void InstallLogWindowForms()
{
    // The factory ties each new form to the window it is given and passes ownership of the form to
    // its caller.
    SetLogWindowViewFactory([](TfrmAdvLogWindow& window) -> std::unique_ptr<ILogWindowView> {
        return std::make_unique<TAdvLogWindowForm>(window);
    });
}
