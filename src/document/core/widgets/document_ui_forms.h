#pragma once

#include "document/core/document_ui.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

// The first answers of a new simulated project, from which zones and
// systems are made.
class TfrmAutoFill : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAutoFill(QWidget* parent = nullptr);
    TOrvAutoFillAnswers Answers() const;

    QDoubleSpinBox* Area() const { return FArea; }
    QCheckBox* DivideByCategory() const { return FDivideByCategory; }
    QCheckBox* SplitFirstLast() const { return FSplitFirstLast; }
    QSpinBox* WindowPercent() const { return FWindowPercent; }
    QComboBox* Mode() const { return FMode; }
    QCheckBox* Perimeter() const { return FPerimeter; }
    QCheckBox* CoolingEnabled() const { return FCoolingEnabled; }

private:
    QDoubleSpinBox* FArea = nullptr;
    QCheckBox* FDivideByCategory = nullptr;
    QCheckBox* FSplitFirstLast = nullptr;
    QSpinBox* FWindowPercent = nullptr;
    QComboBox* FMode = nullptr;
    QCheckBox* FPerimeter = nullptr;
    QCheckBox* FCoolingEnabled = nullptr;
};

// The name filters of a file dialog from a filter text of
// "description|pattern" pairs ("Fichiers projet (*.orvipr)|*.OrvIPR"); a
// pattern matches in either letter case.
QStringList FileDialogNameFilters(const QString& Filter);

// Runs a save dialog on the request's name, filter and default extension.
std::optional<QString> ExecuteSaveDialog(QFileDialog& Dialog, const TOrvProjectSaveRequest& Request);

// Shows the forms over the active window: the project save dialog as a
// modal file dialog, the auto-fill form centred on it.
class TQtDocumentUi : public IOrvDocumentUi
{
public:
    std::optional<QString> ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request) override;
    std::optional<TOrvAutoFillAnswers> ExecuteAutoFill() override;
};

// The help keys of a control, from the control up to its form: a form gives
// its class name; a page control its form's class name, "." and the name of
// its current page; another control its form's class name, "." and its own
// name. Controls without a name (and Qt's inner widgets) give none.
QStringList HelpKeysOfControl(const QWidget* Control);
