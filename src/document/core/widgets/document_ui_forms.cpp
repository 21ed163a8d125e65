/*
 * Builds the quick-entry form for a building and runs it and the project save dialog as modal
 * questions, giving an empty optional when the user cancels. The save path hands its QFileDialog
 * to ExecuteSaveDialog, which turns the request into filters, suffix and starting name; the
 * quick-entry path reads Answers() after acceptance, while the form still exists.
 * HelpKeysOfControl stands apart from both: it climbs from a widget through its parents and lists
 * help keys, the most specific first.
 */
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
    const TOrvAutoFillAnswers defaults;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Adds a check box as a form row of its own. The object name matters beyond lookup:
    // HelpKeysOfControl builds its keys from object names and skips a widget without one.
    const auto checkBox = [this, form](const char* name, const QString& text, bool checked) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        form->addRow(box);
        return box;
    };
    FArea = new QDoubleSpinBox(this);
    FArea->setObjectName(QStringLiteral("edtArea"));
    // The range has to be set, as a QDoubleSpinBox otherwise stops at 99.99 and would cut any real
    // floor area.
    FArea->setRange(0, 1e9);
    FArea->setDecimals(0);
    FArea->setSuffix(QStringLiteral(" pi²"));
    form->addRow(QStringLiteral("Superficie de plancher :"), FArea);
    FDivideByCategory =
        checkBox("cbxDivideByCategory",
                 QStringLiteral("Cette superficie est celle de tout le bâtiment, partagée entre "
                                "les catégories de zones"),
                 defaults.DivideByCategory);
    FSplitFirstLast = checkBox("cbxSplitFirstLast",
                               QStringLiteral("Dalle sous la première zone seulement, toit sur la dernière "
                                              "seulement"),
                               defaults.SplitFirstLast);
    FWindowPercent = new QSpinBox(this);
    FWindowPercent->setObjectName(QStringLiteral("edtWindowPercent"));
    FWindowPercent->setRange(0, 100);
    FWindowPercent->setSuffix(QStringLiteral(" %"));
    form->addRow(QStringLiteral("Fenêtres (part des murs) :"), FWindowPercent);
    // The entry's position is the mode.
    FMode = new QComboBox(this);
    FMode->setObjectName(QStringLiteral("cbxMode"));
    // Answers() hands the index out as Mode, so inserting or reordering entries changes the
    // meaning of a choice: 0 is no system, 1 one for the building, 2 one per zone.
    FMode->addItems({QStringLiteral("Aucun système CVCA"), QStringLiteral("Un système pour tout le bâtiment"),
                     QStringLiteral("Un système par zone")});
    // Comes after the items are added, because an empty combo box has no entry to select.
    FMode->setCurrentIndex(defaults.Mode);
    form->addRow(QStringLiteral("Systèmes CVCA :"), FMode);
    FPerimeter =
        checkBox("cbxPerimeter", QStringLiteral("Chauffage périphérique électrique dans chaque zone"),
                 defaults.Perimeter);
    FCoolingEnabled =
        checkBox("cbxCoolingEnabled", QStringLiteral("Les systèmes climatisent"), defaults.CoolingEnabled);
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
    answers.DivideByCategory = FDivideByCategory->isChecked();
    answers.SplitFirstLast = FSplitFirstLast->isChecked();
    answers.Area = FArea->value();
    answers.WindowPercent = FWindowPercent->value();
    answers.Mode = FMode->currentIndex();
    answers.Perimeter = FPerimeter->isChecked();
    answers.CoolingEnabled = FCoolingEnabled->isChecked();
    return answers;
}

// Takes the parts two by two and rebuilds each pair in Qt's form. "Fichiers projet
// (*.orvipr)|*.OrvIPR" becomes "Fichiers projet (*.OrvIPR *.orvipr *.ORVIPR)".
QStringList FileDialogNameFilters(const QString& Filter)
{
    QStringList filters;
    const QStringList parts = Filter.split(u'|');
    // Stops when no pattern follows, so a trailing description without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype bracket = description.indexOf(u'(');
        // Qt takes the patterns from the brackets of a name filter, so the description's own
        // bracket text is cut before the real list is appended.
        if (bracket >= 0)
            description = description.left(bracket);
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            // Spellings that coincide are listed once: "*.xml" gives two patterns and "*.*" just
            // one.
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
    // The extension is accepted as ".ext" or "ext"; the suffix is handed on without its dot.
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
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    return ExecuteSaveDialog(dialog, Request);
}

std::optional<TOrvAutoFillAnswers> TQtDocumentUi::ExecuteAutoFill()
{
    QWidget* main = QApplication::activeWindow();
    TfrmAutoFill form(main);
    // The size must be settled before the centring below, which uses the form's rectangle.
    form.adjustSize();
    // Centre minus half size gives the top left corner: a 400 x 300 form over an 800 x 600 window
    // at (100, 100) goes to (300, 250). Without an active window the placing is left to Qt.
    if (main)
        form.move(main->frameGeometry().center() - form.rect().center());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.Answers();
}

// For the "edtArea" box of the quick-entry form the list is "TfrmAutoFill.edtArea", then
// "TfrmAutoFill". A null control gives an empty list.
QStringList HelpKeysOfControl(const QWidget* Control)
{
    QStringList keys;
    for (const QWidget* widget = Control; widget; widget = widget->parentWidget()) {
        const QWidget* form = widget->window();
        const QString formClass = QString::fromLatin1(form->metaObject()->className());
        QString name = widget->objectName();
        // A form does not end the climb: a dialog with a parent goes on to the keys of the
        // parent's window.
        if (widget == form) {
            keys << formClass;
            continue;
        }
        // The page on show replaces the tab widget's own name; with no current page the name is
        // empty and gives no key.
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget))
            name = pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
        // Qt's own inner widgets ("qt_...") are no controls of the form.
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
            keys << formClass + u'.' + name;
    }
    return keys;
}
