/*
 * Runs the validation part of the submission tab: it checks the open project, shows the results as
 * a tree with a review panel beside it, and creates the submission file. ValidateProject gathers
 * the inputs, fills FTree and mirrors it in the tree widget, whose items point back to the nodes;
 * selecting an item shows its review, double-clicking leads to what it concerns. The counts of
 * errors and warnings, together with the ticked declaration, decide whether a file may be created.
 * Tree items must go before the nodes they point to, which ReleaseTree sees to. Free functions
 * supply the pictures, the file dialog and the address test.
 */
#include "ui/shell/submission_tab.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/document_dialogs.h"
#include "document/core/widgets/document_ui_forms.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/required_documents.h"
#include "framework/app/kesto_application.h"
#include "framework/app/kesto_options.h"
#include "framework/app/velta_application.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "ui/controls/widgets/value_widgets.h"
#include "ui/shell/data_module.h"
#include "ui/shell/review_panel.h"
#include "ui/shell/review_results.h"
#include "ui/shell/submission_file.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// Holds the address of the item's TOrvValidationNode, not a copy: it is valid only until FTree is
// cleared or refilled.
constexpr int NodeRole = Qt::UserRole + 1;

// False both for an address that is refused and for one the desktop could not open; the caller
// shows the same message for either.
bool OpenWebAddress(const QString& Address)
{
    return IsWebAddress(Address) && QDesktopServices::openUrl(QUrl(Address, QUrl::StrictMode));
}

}  // namespace

// Answers the chosen path, or an empty text when the user cancels. The dialog is shared through
// the data module, so its former title is put back before returning.
QString ChooseSubmissionFile(TDM& DataModule, const QString& Proposed)
{
    // The application decides the extension when it is a TVeltaApplication; without one the fixed
    // text serves.
    const QString extension = gKestoApplication && dynamic_cast<TVeltaApplication*>(gKestoApplication)
                                  ? VeltaApplication().FileExtensionValidated()
                                  : QStringLiteral(".orvvpr");
    TOrvSaveDialog& dialog = DataModule.SaveDialog1();
    const QString formerTitle = dialog.windowTitle();
    dialog.setWindowTitle(QStringLiteral("Création du fichier soumission"));
    dialog.setNameFilters(FileDialogNameFilters(QStringLiteral("Fichiers soumission (*") + extension +
                                                QStringLiteral(")|*") + extension));
    // The suffix goes in without its dot: ".orvvpr" gives "orvvpr". The dialog adds it to a name
    // typed without an extension.
    dialog.setDefaultSuffix(extension.mid(1));
    dialog.selectFile(Proposed);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    dialog.setWindowTitle(formerTitle);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

// Accepts only strictly valid http and https addresses that name a host: a bare word has no scheme
// and is refused, as is a "file" or "mailto" address.
bool IsWebAddress(const QString& Address)
{
    const QUrl url(Address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

QPixmap ValidationPicture(int Index)
{
    struct Look
    {
        QColor Color;
        const char* Mark;
    };
    static const Look looks[] = {
        {QColor(0x2E, 0x8B, 0x57), "✓"}, {QColor(0x1E, 0x6F, 0xC8), "i"}, {QColor(0xE0, 0xA0, 0x00), "!"},
        {QColor(0xC8, 0x1E, 0x1E), "✗"}, {QColor(0x2E, 0x8B, 0x57), "✓"}, {QColor(0x80, 0x80, 0x80), "≡"},
    };
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    // An index outside 0 to 5 gives a transparent picture of the same size, so the texts in the
    // tree stay aligned.
    if (Index < 0 || Index >= int(std::size(looks)))
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(looks[Index].Color);
    // Index 5 is drawn as a sheet, the others as a disc.
    if (Index == 5)
        painter.drawRect(2, 1, 12, 14);
    else
        painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(looks[Index].Mark));
    return picture;
}

QPixmap RequiredDocumentPicture(int Index)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    // Only two indices have a picture: 4 is an amber sheet with "!" for a document still to be
    // supplied, 5 a green one with a tick. The rest stay transparent.
    if (Index != 4 && Index != 5)
        return picture;
    const bool supplied = Index == 5;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(supplied ? QColor(0xDD, 0xF0, 0xE2) : QColor(0xFF, 0xEE, 0xC8));
    painter.drawRect(2, 0, 11, 15);
    painter.setPen(supplied ? QColor(0x2E, 0x8B, 0x57) : QColor(0xC0, 0x80, 0x00));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(2, 0, 12, 16), Qt::AlignCenter,
                     supplied ? QStringLiteral("✓") : QStringLiteral("!"));
    return picture;
}

// The tab object belongs to Page and is deleted with it. Window and App are kept as references and
// must outlive it.
TOrvSubmissionTab::TOrvSubmissionTab(QWidget& Window, QWidget& Page, TOrvNuvApplication& App)
    : QObject(&Page), FWindow(Window), FApp(App)
{
    // The tab may hold other panels already: the validation comes first.
    auto* content = new QWidget(&Page);
    QLayout* pageLayout = Page.layout() ? Page.layout() : new QVBoxLayout(&Page);
    // Only a box layout can insert at the top; in another kind of layout the content is added as
    // that layout places it.
    if (auto* box = qobject_cast<QBoxLayout*>(pageLayout))
        box->insertWidget(0, content, 1);
    else
        pageLayout->addWidget(content);
    // The sheet scrolls: without a height of its own the tree would get only
    // the few rows left below the identification groups.
    content->setMinimumHeight(320);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    tvValidation = new QTreeWidget(&Page);
    tvValidation->setObjectName(QStringLiteral("tvValidation"));
    tvValidation->setHeaderLabels({QStringLiteral("Validation")});
    tvValidation->setIconSize(QSize(16, 16));
    layout->addWidget(tvValidation, 3);
    // The result chosen in the tree, beside it.
    pnlReview = new TOrvReviewPanel(&Page);
    layout->addWidget(pnlReview, 2);

    auto* side = new QVBoxLayout;
    layout->addLayout(side, 2);
    btnSubmit = new QPushButton(QStringLiteral("Valider le projet pour soumission"), &Page);
    btnSubmit->setObjectName(QStringLiteral("btnSubmit"));
    side->addWidget(btnSubmit);
    auto* status = new QHBoxLayout;
    imgProjectValid = new QLabel(&Page);
    imgProjectValid->setObjectName(QStringLiteral("imgProjectValid"));
    imgProjectValid->setFixedSize(16, 16);
    lbValidationStatus = new QLabel(&Page);
    lbValidationStatus->setObjectName(QStringLiteral("lbValidationStatus"));
    lbValidationStatus->setWordWrap(true);
    status->addWidget(imgProjectValid, 0, Qt::AlignTop);
    status->addWidget(lbValidationStatus, 1);
    side->addLayout(status);
    btnSaveValidatedProject = new QPushButton(QStringLiteral("Préparer le fichier de soumission"), &Page);
    btnSaveValidatedProject->setObjectName(QStringLiteral("btnSaveValidatedProject"));
    side->addWidget(btnSaveValidatedProject);
    btnGotoEnvoiDoc = new QPushButton(QStringLiteral("Aller au Module d'envoi des documents"), &Page);
    btnGotoEnvoiDoc->setObjectName(QStringLiteral("btnGotoEnvoiDoc"));
    side->addWidget(btnGotoEnvoiDoc);
    btnHelpDoc = new QPushButton(QStringLiteral("Documents à joindre au fichier soumission"), &Page);
    btnHelpDoc->setObjectName(QStringLiteral("btnHelpDoc"));
    side->addWidget(btnHelpDoc);
    side->addStretch();

    connect(btnSaveValidatedProject, &QPushButton::clicked, this, [this] { CreateSubmissionFile(); });
    connect(btnGotoEnvoiDoc, &QPushButton::clicked, this, [this] { btnGotoEnvoiDocClick(); });
    connect(btnHelpDoc, &QPushButton::clicked, this,
            [this] { FApp.ShowHelp(HelpKeysOfControl(btnHelpDoc)); });
    connect(tvValidation, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Item, int) { tvValidationDblClick(Item); });
    // The signal brings a null item when nothing is current any more; NodeOf turns that into a
    // null node for the panel.
    connect(tvValidation, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Item) { ShowReview(NodeOf(Item)); });
    // Defaults for opening an address and for going to a control. Both are tested before use, so
    // an empty function is allowed.
    FOpenUrl = OpenWebAddress;
    FActivateControl = [](QWidget* Control) { Control->setFocus(); };
}

// The application is marked as displaying data while the panel fills. The mark is taken off on
// both paths, or an exception in ShowNode would leave it on.
void TOrvSubmissionTab::ShowReview(const TOrvValidationNode* Node)
{
    FApp.SetDisplayingData(true);
    try {
        pnlReview->ShowNode(Node);
    } catch (...) {
        FApp.SetDisplayingData(false);
        throw;
    }
    FApp.SetDisplayingData(false);
}

// Finds the text the user sees for a widget of the window, trying in turn the label itself, the
// group title, the tab caption and the label whose buddy is the widget. An unknown name, or a
// widget without such a text, gives an empty one.
QString TOrvSubmissionTab::CaptionOf(const QString& Name) const
{
    QWidget* widget = FWindow.findChild<QWidget*>(Name);
    if (!widget)
        return QString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    // A page of a QTabWidget lies in the stacked widget inside it, so the tab widget is the
    // grandparent and not the parent.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget() ? widget->parentWidget()->parentWidget()
                                                                      : nullptr))
        if (const int index = tabs->indexOf(widget); index >= 0)
            return tabs->tabText(index);
    // A field: the label that names it.
    for (QLabel* label : FWindow.findChildren<QLabel*>())
        if (label->buddy() == widget)
            return label->text();
    return QString();
}

// The results are evaluated first, then the inputs are collected, and only then is the old tree
// released and filled again. Without a project the document inputs are null and the validation
// still runs, so that the tree and status are renewed.
void TOrvSubmissionTab::ValidateProject()
{
    TGUIRootContainer* project = FApp.Project();
    TXMLVocationContainer* root = project ? project->XMLRoot() : nullptr;
    // A submission file shows what was recorded when it was written.
    if (root && FApp.FileType() != TOrvFileType::ftValidated)
        EvaluateReviewResults(FApp);
    TOrvValidationInputs inputs;
    inputs.Study = root ? root->ReferenceStudy() : nullptr;
    inputs.PrevalidationItems =
        root ? dynamic_cast<TXMLPrevalidationItems*>(root->FindChildNode(u"PrevalidationItems")) : nullptr;
    inputs.RequiredDocuments =
        root ? dynamic_cast<TXMLRequiredDocuments*>(root->FindChildNode(u"RequiredDocuments")) : nullptr;
    inputs.MainProjectValid = FMainPrj && FMainPrj->GetIsValid();
    inputs.Today = Date();
    inputs.SpecialField = FSpecialField;
    inputs.Caption = [this](const QString& Name) { return CaptionOf(Name); };
    // Must come before the call below, which refills FTree while the old items and the panel would
    // still point to its nodes.
    ReleaseTree();
    // The leading :: picks the free function that fills the tree; without it the name would mean
    // this method.
    const TOrvValidationCounts counts = ::ValidateProject(FTree, inputs);
    ShowTree();
    ShowValidationStatus(counts.Errors, counts.Warnings);
}

// Goes from the users of the nodes to the nodes: first the review panel lets go, then the items
// are removed, and last the nodes themselves are cleared.
void TOrvSubmissionTab::ReleaseTree()
{
    pnlReview->Release();
    {
        // The panel follows the current item: it is already empty.
        const QSignalBlocker blocker(tvValidation);
        tvValidation->clear();
    }
    FTree.Clear();
}

void TOrvSubmissionTab::ShowTree()
{
    // The lambda takes itself as its first argument so that it can recurse. A null Parent makes
    // top-level items; below that each item is created under the item of its parent node.
    const auto add = [this](auto& self, const TOrvValidationNode& Node, QTreeWidgetItem* Parent) -> void {
        for (int i = 0; i < Node.Count(); ++i) {
            TOrvValidationNode* child = Node.Item(i);
            auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(tvValidation);
            item->setText(0, child->Text());
            const TOrvValidationObjectPointer& data = child->Data();
            // The image index has two meanings: for required documents it selects a sheet picture,
            // for other nodes a validation picture. Either the node's own type or its group marks
            // it as a document.
            const bool document = data.TypeOf == TOrvValidationObjectPointerType::voptDocumentRequis ||
                                  data.FGroupType == TOrvValidationGroup::vgRequiredDoc;
            item->setIcon(0, document ? RequiredDocumentPicture(child->ImageIndex())
                                      : ValidationPicture(child->ImageIndex()));
            item->setData(0, NodeRole, QVariant::fromValue(static_cast<void*>(child)));
            self(self, *child, item);
        }
    };
    add(add, FTree.Root(), nullptr);
    tvValidation->expandAll();
}

// Looked up in the window at each call; null when the window has no such box, which callers must
// allow for.
QCheckBox* TOrvSubmissionTab::DeclarationBox() const
{
    return FWindow.findChild<QCheckBox*>(QStringLiteral("chkInformationConfirmed"));
}

// Null for a null item. The pointer is the one ShowTree stored, so an item must not be used after
// ReleaseTree.
TOrvValidationNode* TOrvSubmissionTab::NodeOf(const QTreeWidgetItem* Item) const
{
    return Item ? static_cast<TOrvValidationNode*>(Item->data(0, NodeRole).value<void*>()) : nullptr;
}

void TOrvSubmissionTab::ShowValidationStatus(int Errors, int Warnings)
{
    TGUIRootContainer* project = FApp.Project();
    TXMLVocationContainer* root = project ? project->XMLRoot() : nullptr;
    // Without an open document the financial aid passed on is 0.
    const TOrvValidationStatus status = ValidationStatusOf(
        FApp.FileType() == TOrvFileType::ftValidated, Errors, Warnings, root ? root->GetAideFinanciere() : 0);
    lbValidationStatus->setText(status.Text);
    imgProjectValid->setPixmap(ValidationPicture(status.Picture));
    const QCheckBox* declared = DeclarationBox();
    // Three conditions must hold: the status permits submission, the declaration box exists, and
    // it is ticked. A window without the box keeps the button disabled.
    SetSubmitUsable(status.CanSubmit() && declared && declared->isChecked());
}

void TOrvSubmissionTab::ResetValidationStatus()
{
    // Counts of -1 cannot come from a finished validation, which tells this state from one with 0
    // errors and 0 warnings.
    ShowValidationStatus(-1, -1);
    // Comes last so that it overrides the call above: the button stays off even with the
    // declaration ticked, until the status is shown again.
    SetSubmitUsable(false);
}

void TOrvSubmissionTab::SetSubmitUsable(bool Value)
{
    btnSaveValidatedProject->setEnabled(Value);
}

void TOrvSubmissionTab::CreateSubmissionFile()
{
    TGUIRootContainer* project = FApp.Project();
    if (!project)
        return;
    // Done before the name is asked for and the file written, so that what the module page commits
    // is part of the submission.
    if (FCommitModulePage)
        FCommitModulePage();
    // With no chooser set the name is empty, which ends the method just as a cancelled dialog
    // does. The project is not stamped in either case.
    const QString chosen = FChooseFile ? FChooseFile(ProposedSubmissionName(project->FileName())) : QString();
    if (chosen.isEmpty())
        return;
    QStringList listing;
    bool written = false;
    // Marks the project as loading while WriteSubmissionFile stamps and restores values in the
    // open document; the mark is removed on success, on failure and when an exception passes
    // through.
    FApp.SetIsProjectLoading(true);
    try {
        // Form mode is assumed when no function is set to answer the question.
        written = WriteSubmissionFile(*project, chosen, FMainPrj, !FFormMode || FFormMode(), listing);
    } catch (...) {
        FApp.SetIsProjectLoading(false);
        throw;
    }
    FApp.SetIsProjectLoading(false);

    TKestoOptions* config = gKestoApplication ? gKestoApplication->ConfigOptions() : nullptr;
    // The listing is written only when this option is on and the submission file itself was
    // written.
    if (written && config && config->GetSwitchState(QStringLiteral("DEBUG Halvek SHOW MESURE"))) {
        const QString name = MeasureListingFileName(chosen);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((listing.join(u'\n') + u'\n').toUtf8());
        ShowMessageDlg(QStringLiteral("Les informations pour Halvek sont sauvegardées dans : ") + name,
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    }
}

void TOrvSubmissionTab::btnGotoEnvoiDocClick()
{
    if (!FOpenUrl || !FOpenUrl(FApp.Parameters().LinkModuleEnvoi()))
        ShowMessageDlg(QStringLiteral("Message EXC-001: La demande pour joindre le site Internet a échouée."),
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// Acts by the kind of node: a review gets the focus in the panel, a control is activated in the
// window, a refrigeration object opens in its editor. Nodes of other kinds do nothing.
void TOrvSubmissionTab::tvValidationDblClick(QTreeWidgetItem* Item)
{
    TOrvValidationNode* node = NodeOf(Item);
    if (!node)
        return;
    const TOrvValidationObjectPointer& object = node->Data();
    if (IsReviewNode(*node)) {
        // Shown explicitly, because double-clicking an item that is already current gives no
        // currentItemChanged signal.
        ShowReview(node);
        pnlReview->FocusBox();
    } else if (object.TypeOf == TOrvValidationObjectPointerType::voptControl) {
        // An empty name is ruled out first, since findChild takes a null name as matching any
        // child. A name not found in the window is ignored.
        if (QWidget* control = object.Ctrl.isEmpty() ? nullptr : FWindow.findChild<QWidget*>(object.Ctrl))
            if (FActivateControl)
                FActivateControl(control);
    } else if (object.TypeOf == TOrvValidationObjectPointerType::voptRfgObject) {
        // A node without an object and an object the editor does not take lead to the same
        // message.
        if (!object.Obj || !RfgEditObject(*object.Obj, 2))
            ShowMessageDlg(QStringLiteral("Type inconnu"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}
