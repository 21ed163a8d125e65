/*
 * Shows one result of the validation tree and lets the reviewer tick its box and write a comment.
 * ShowNode hands the node to the presenter, which decides the texts and the elements, and then
 * copies them into the widgets. The box and the memo stay bound to document nodes between calls,
 * so the panel must be released before those nodes are destroyed.
 */
#include "ui/shell/review_panel.h"

#include "ui/controls/widgets/value_widgets.h"

#include <QLabel>
#include <QVBoxLayout>

// The widgets sit in FContent, so hiding that one child empties the panel while the panel itself
// keeps its place in the window.
TOrvReviewPanel::TOrvReviewPanel(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnlReview"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FContent = new QWidget(this);
    outer->addWidget(FContent);
    auto* layout = new QVBoxLayout(FContent);
    layout->setContentsMargins(0, 0, 0, 0);

    // Adds each label to the layout as it is made, so the order of the calls below is the order on
    // screen.
    const auto label = [&](const QString& Name) {
        auto* shown = new QLabel(FContent);
        shown->setObjectName(Name);
        shown->setWordWrap(true);
        // Without this QLabel guesses the format, and a document text that looks like HTML would
        // be rendered as markup.
        shown->setTextFormat(Qt::PlainText);
        layout->addWidget(shown);
        return shown;
    };
    lbReviewTitle = label(QStringLiteral("lbReviewTitle"));
    QFont bold = lbReviewTitle->font();
    bold.setBold(true);
    lbReviewTitle->setFont(bold);
    lbReviewDescription = label(QStringLiteral("lbReviewDescription"));
    lbReviewSolution = label(QStringLiteral("lbReviewSolution"));
    chkReview = new TOrvCheckBox(QString(), FContent, QStringLiteral("chkReview"));
    layout->addWidget(chkReview);
    lbReviewComments = label(QStringLiteral("lbReviewComments"));
    lbReviewComments->setText(QStringLiteral("Commentaires"));
    memReviewComments = new TOrvMemo(FContent, QStringLiteral("memReviewComments"));
    lbReviewComments->setBuddy(memReviewComments);
    layout->addWidget(memReviewComments, 1);
    FContent->setVisible(false);
}

// Runs while the child controls still exist; they are deleted later, by the QWidget destructor.
TOrvReviewPanel::~TOrvReviewPanel()
{
    Release();
}

void TOrvReviewPanel::ShowNode(const TOrvValidationNode* Node)
{
    // Unbound first: the controls never hold a node of another result.
    chkReview->SetXMLNode(nullptr);
    memReviewComments->SetXMLNode(nullptr);
    FPresenter.ShowNode(Node);
    // When there is nothing to show, the return below leaves both controls unbound and the old
    // texts hidden.
    const bool shown = FPresenter.Kind() != TOrvReviewPanelPresenter::TKind::rkNone;
    FContent->setVisible(shown);
    if (!shown)
        return;
    lbReviewTitle->setText(FPresenter.Title());
    lbReviewDescription->setText(FPresenter.Description());
    lbReviewDescription->setVisible(!FPresenter.Description().isEmpty());
    lbReviewSolution->setText(FPresenter.Solution());
    lbReviewSolution->setVisible(!FPresenter.Solution().isEmpty());
    chkReview->setText(FPresenter.BoxCaption());
    chkReview->setEnabled(FPresenter.BoxUsable());
    // Null for a result with nested ones, so its box is disabled and also stays unbound, while its
    // comment is still bound.
    chkReview->SetXMLNode(FPresenter.BoxElement());
    memReviewComments->SetXMLNode(FPresenter.CommentsElement());
}

void TOrvReviewPanel::FocusBox()
{
    if (FPresenter.BoxUsable())
        chkReview->setFocus();
}
