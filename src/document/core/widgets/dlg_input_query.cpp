/*
 * Asks the user for one line of text in a modal dialog and hands back the answer, or nothing when
 * the dialog is dismissed. The backend builds a dialog for each query and reads the text once it
 * is accepted. A small helper puts an image from a list on a label.
 */
#include "document/core/widgets/dlg_input_query.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TdlgInputQuery::TdlgInputQuery(const TOrvInputQuery& query, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(query.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(query.Prompt, this));
    FEdit = new QLineEdit(query.Value, this);
    // Qt cuts a longer initial text to this length, so it is set before the text is selected.
    FEdit->setMaxLength(TOrvInputQuery::MaxLength);
    FEdit->selectAll();
    layout->addWidget(FEdit);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(query.OkCaption, QDialogButtonBox::AcceptRole);
    buttons->addButton(query.CancelCaption, QDialogButtonBox::RejectRole);
    // Enter in the edit field then accepts the dialog.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(384, 117);
    FEdit->setFocus();
}

QString TdlgInputQuery::Text() const
{
    return FEdit->text();
}

std::optional<QString> TQtInputQueryBackend::Execute(const TOrvInputQuery& query)
{
    TdlgInputQuery dialog(query, QApplication::activeWindow());
    // An accepted empty text is returned as an empty string, distinct from a cancelled query.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

void AssignImageFromList(const QList<QPixmap>& Images, QLabel* Control, int Index)
{
    // An index such as -1 leaves the label's present image alone.
    if (Control && Index >= 0 && Index < Images.size())
        Control->setPixmap(Images[Index]);
}
