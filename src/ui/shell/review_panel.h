#pragma once

#include "ui/shell/review_panel_presenter.h"

#include <QWidget>

class QLabel;
class TOrvCheckBox;
class TOrvMemo;

// Beside the validation tree: the texts of the review result chosen in the
// tree, its box ("Approuvé" or "Document fourni") and its comment, both
// bound to the document; like every field they report the reviewer's
// changes to the window.
class TOrvReviewPanel : public QWidget
{
public:
    explicit TOrvReviewPanel(QWidget* Parent = nullptr);
    ~TOrvReviewPanel() override;

    // Shows the node's result; any other node, or none, empties the panel.
    void ShowNode(const TOrvValidationNode* Node);
    // Lets go of the document (before the tree or the document goes).
    void Release() { ShowNode(nullptr); }
    // The box takes the focus when it is usable.
    void FocusBox();

    const TOrvReviewPanelPresenter& Presenter() const { return FPresenter; }

    QLabel* lbReviewTitle = nullptr;
    QLabel* lbReviewDescription = nullptr;
    QLabel* lbReviewSolution = nullptr;
    TOrvCheckBox* chkReview = nullptr;
    QLabel* lbReviewComments = nullptr;
    TOrvMemo* memReviewComments = nullptr;

private:
    TOrvReviewPanelPresenter FPresenter;
    QWidget* FContent = nullptr;
};
