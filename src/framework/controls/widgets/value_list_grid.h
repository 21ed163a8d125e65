#pragma once

#include "framework/controls/widgets/value_list_delegate.h"
#include "framework/controls/widgets/value_list_table_model.h"

#include <QFlags>
#include <QTableView>

class TKestoValueListEditor;

enum class TDisplayOption
{
    doColumnTitles = 0x1,   // the "Key" / "Value" title row
    doAutoColResize = 0x2,  // the value column fills the width
    doKeyColFixed = 0x4,    // the key column keeps its width
};
Q_DECLARE_FLAGS(TDisplayOptions, TDisplayOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDisplayOptions)

// The two-column key/value grid on screen. It shows the rows of its
// TKestoValueListEditor (which holds every decision and can be used without
// a display), follows the current row into it, and forwards edits. With
// keyAdd, Insert adds a row before the current one; with keyDelete,
// Ctrl+Delete deletes the current row.
class TKestoValueListGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TKestoValueListGrid(QWidget* parent = nullptr);

    TKestoValueListEditor& Editor() { return *FEditor; }
    TValueListTableModel& TableModel() { return *FModel; }
    TValueListDelegate& Delegate() { return *FDelegate; }

    TDisplayOptions DisplayOptions() const { return FDisplayOptions; }
    void SetDisplayOptions(TDisplayOptions options);
    QStringList TitleCaptions() const { return FModel->TitleCaptions(); }
    void SetTitleCaptions(const QStringList& captions) { FModel->SetTitleCaptions(captions); }
    int DropDownRows() const { return FDelegate->DropDownRows(); }
    void SetDropDownRows(int rows) { FDelegate->SetDropDownRows(rows); }
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    void SetOnGetPickList(TValueListDelegate::TGetPickListEvent event)
    {
        FDelegate->SetOnGetPickList(std::move(event));
    }
    void SetOnEditButtonClick(TValueListDelegate::TEditButtonClickEvent event)
    {
        FDelegate->SetOnEditButtonClick(std::move(event));
    }
    void SetOnValidate(TValueListTableModel::TValidateEvent event)
    {
        FModel->SetOnValidate(std::move(event));
    }

    // Shows the editor's rows again.
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyColumnLayout();
    void ShowCurrentRow();

    TKestoValueListEditor* FEditor;
    TValueListTableModel* FModel;
    TValueListDelegate* FDelegate;
    TDisplayOptions FDisplayOptions = TDisplayOption::doColumnTitles | TDisplayOption::doAutoColResize
                                      | TDisplayOption::doKeyColFixed;
    int FDefaultColWidth = 150;
};
