/*
 * Edits the short name and description of one module record in a modal dialog. Prepare copies the
 * record into the fields and accept writes them back, so cancelling leaves the record as it was.
 * The OK action is the one gate: the title text sets its enabled state, the button mirrors it and
 * accept tests it. A single shared instance is made on demand and lives until it is freed
 * explicitly.
 */
#include "ui/shell/module_properties_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Returns the owning pointer by reference, so that the functions at the end can both fill and
// reset it.
std::unique_ptr<TfrmXelProjectProp>& Instance()
{
    static std::unique_ptr<TfrmXelProjectProp> instance;
    return instance;
}

}  // namespace

TfrmXelProjectProp::TfrmXelProjectProp(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmXelProjectProp"));
    setWindowTitle(QStringLiteral("Propriétés"));
    FTitle = new QLineEdit(this);
    FTitle->setObjectName(QStringLiteral("edTitre"));
    FDescription = new QPlainTextEdit(this);
    FDescription->setObjectName(QStringLiteral("meDescriptionProjet"));
    FActOk = new QAction(QStringLiteral("OK"), this);
    FActOk->setObjectName(QStringLiteral("actOk"));
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Titre"), FTitle);
    fields->addRow(QStringLiteral("Description"), FDescription);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, FActOk, &QAction::trigger);
    connect(FActOk, &QAction::triggered, this, &QDialog::accept);
    // A button does not follow an action it merely triggers, so the enabled state is copied over
    // at each change.
    connect(FActOk, &QAction::changed, this, [this] { FOk->setEnabled(FActOk->isEnabled()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FTitle, &QLineEdit::textChanged, this, &TfrmXelProjectProp::UpdateOk);
    // Runs after the connections so that the button is disabled along with the action while the
    // title is still empty.
    UpdateOk();
}

void TfrmXelProjectProp::Prepare(IXMLZqProject& Record, bool New)
{
    FRecord = &Record;
    const QString kind = TOrvZqProjectTypes::TypeAsText(Record.Get_TypeOf());
    setWindowTitle((New ? QStringLiteral("Nouveau module - ") : QStringLiteral("Propriétés - ")) + kind);
    FTitle->setText(Record.Get_ShortName());
    FDescription->setPlainText(Record.Get_Description());
    // Called explicitly because setText emits textChanged only when the text really differs from
    // the previous one.
    UpdateOk();
    FTitle->setFocus();
}

int TfrmXelProjectProp::Affiche(IXMLZqProject& Record, bool New)
{
    Prepare(Record, New);
    // Centres the dialog on the active window: with that window's centre at (800, 500) and a 400
    // by 300 dialog, it moves to (601, 351).
    if (QWidget* main = QApplication::activeWindow(); main && main != this)
        move(main->geometry().center() - rect().center());
    const int result = exec();
    // The pointer is dropped once the dialog closes, since the record belongs to the caller and
    // may not live on.
    FRecord = nullptr;
    return result;
}

void TfrmXelProjectProp::accept()
{
    // accept can also be called without going through the action, so the title rule is enforced
    // here again.
    if (!FActOk->isEnabled())
        return;
    if (FRecord) {
        FRecord->Set_ShortName(FTitle->text());
        FRecord->Set_Description(FDescription->toPlainText());
    }
    QDialog::accept();
}

void TfrmXelProjectProp::UpdateOk()
{
    FActOk->setEnabled(!FTitle->text().trimmed().isEmpty());
}

TfrmXelProjectProp& frmXelProjectProp()
{
    if (!Instance())
        Instance() = std::make_unique<TfrmXelProjectProp>();
    return *Instance();
}

void FreefrmXelProjectProp()
{
    // References obtained earlier from frmXelProjectProp dangle after this; the next call to it
    // makes a new dialog.
    Instance().reset();
}
