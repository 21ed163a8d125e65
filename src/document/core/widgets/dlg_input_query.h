#pragma once

#include "document/core/document_dialogs.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QLabel;
class QPixmap;

// The input dialog: the prompt over an edit field of at most 35 characters
// that starts with the value selected, an OK button (default) and a cancel
// button.
class TdlgInputQuery : public QDialog
{
    Q_OBJECT

public:
    explicit TdlgInputQuery(const TOrvInputQuery& query, QWidget* parent = nullptr);
    QString Text() const;
    QLineEdit* Edit() const { return FEdit; }

private:
    QLineEdit* FEdit = nullptr;
};

// Shows every query as a modal TdlgInputQuery over the active window.
class TQtInputQueryBackend : public IOrvInputQueryBackend
{
public:
    std::optional<QString> Execute(const TOrvInputQuery& query) override;
};

// Shows picture `Index` of `Images` in `Control`; an index outside the list
// leaves the control as it is.
void AssignImageFromList(const QList<QPixmap>& Images, QLabel* Control, int Index);
