#include "document/core/widgets/document_ui_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmAutoFill::TfrmAutoFill(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutoFill"));
    setWindowTitle(QStringLiteral("Saisie rapide du bâtiment"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FArea = new QDoubleSpinBox(this);
    FArea->setObjectName(QStringLiteral("edtArea"));
    FArea->setRange(0, 1e9);
    FArea->setDecimals(0);
    FArea->setSuffix(QStringLiteral(" pi²"));
    form->addRow(QStringLiteral("Superficie du bâtiment :"), FArea);
    FTotalArea = new QCheckBox(QStringLiteral("Cette superficie est celle de tout le bâtiment"), this);
    FTotalArea->setObjectName(QStringLiteral("cbxTotalArea"));
    FTotalArea->setChecked(true);
    form->addRow(FTotalArea);
    FBasement = new QCheckBox(QStringLiteral("Le bâtiment a un sous-sol"), this);
    FBasement->setObjectName(QStringLiteral("cbxBasement"));
    form->addRow(FBasement);
    FWindowPercent = new QSpinBox(this);
    FWindowPercent->setObjectName(QStringLiteral("edtWindowPercent"));
    FWindowPercent->setRange(0, 100);
    FWindowPercent->setSuffix(QStringLiteral(" %"));
    form->addRow(QStringLiteral("Fenêtres (part des murs) :"), FWindowPercent);
    FHvacLayout = new QComboBox(this);
    FHvacLayout->setObjectName(QStringLiteral("cbxHvacLayout"));
    FHvacLayout->addItems({QStringLiteral("Un système par catégorie de zones"),
                           QStringLiteral("Un système pour tout le bâtiment")});
    form->addRow(QStringLiteral("Systèmes CVC :"), FHvacLayout);
    FCooled = new QCheckBox(QStringLiteral("Le bâtiment est climatisé"), this);
    FCooled->setObjectName(QStringLiteral("cbxCooled"));
    form->addRow(FCooled);
    FHeatRecovery = new QCheckBox(QStringLiteral("L'air neuf passe par un récupérateur de chaleur"), this);
    FHeatRecovery->setObjectName(QStringLiteral("cbxHeatRecovery"));
    form->addRow(FHeatRecovery);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TOrvAutoFillAnswers TfrmAutoFill::Answers() const
{
    TOrvAutoFillAnswers answers;
    answers.TotalArea = FTotalArea->isChecked();
    answers.Answer2 = FBasement->isChecked();
    answers.Area = FArea->value();
    answers.WindowPercent = FWindowPercent->value();
    answers.HvacLayout = FHvacLayout->currentIndex();
    answers.Answer6 = FCooled->isChecked();
    answers.Answer7 = FHeatRecovery->isChecked();
    return answers;
}

QStringList FileDialogNameFilters(const QString& Filter)
{
    QStringList filters;
    const QStringList parts = Filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype bracket = description.indexOf(u'(');
        if (bracket >= 0)
            description = description.left(bracket);
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            for (const QString& spelling : {trimmed, trimmed.toLower(), trimmed.toUpper()})
                if (!patterns.contains(spelling))
                    patterns << spelling;
        }
        filters << description.trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

std::optional<QString> ExecuteSaveDialog(QFileDialog& Dialog, const TOrvProjectSaveRequest& Request)
{
    Dialog.setNameFilters(FileDialogNameFilters(Request.Filter));
    QString suffix = Request.DefaultExt;
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    Dialog.setDefaultSuffix(suffix);
    Dialog.selectFile(Request.FileName);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Dialog.selectedFiles().constFirst();
}

std::optional<QString> TQtDocumentUi::ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return ExecuteSaveDialog(dialog, Request);
}

std::optional<TOrvAutoFillAnswers> TQtDocumentUi::ExecuteAutoFill()
{
    QWidget* main = QApplication::activeWindow();
    TfrmAutoFill form(main);
    form.adjustSize();
    if (main)
        form.move(main->frameGeometry().center() - form.rect().center());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.Answers();
}

QStringList HelpKeysOfControl(const QWidget* Control)
{
    QStringList keys;
    for (const QWidget* widget = Control; widget; widget = widget->parentWidget()) {
        const QWidget* form = widget->window();
        const QString formClass = QString::fromLatin1(form->metaObject()->className());
        QString name = widget->objectName();
        if (widget == form) {
            keys << formClass;
            continue;
        }
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget))
            name = pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
        // Qt's own inner widgets ("qt_...") are no controls of the form.
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
            keys << formClass + u'.' + name;
    }
    return keys;
}
