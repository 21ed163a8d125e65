/*
 * Gives the program's editable fields their background and loads the French texts of Qt's own
 * dialogs. DataModuleCreate needs an existing QApplication, and its effects last until the
 * destructor, which undoes them when a non-null FTranslator shows that it ran.
 */
#include "ui/shell/general_data_module.h"

#include "framework/base/diagnostics.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTranslator>

namespace
{

const char* const FieldClasses[] = {"QLineEdit", "QAbstractSpinBox", "QComboBox", "QPlainTextEdit"};

}  // namespace

TZqDMGeneral::TZqDMGeneral() = default;

TZqDMGeneral::~TZqDMGeneral()
{
    if (!FTranslator)
        return;
    // Removed only if it was installed, and before the member frees it.
    if (FFrenchQtTexts)
        QCoreApplication::removeTranslator(FTranslator.get());
    for (const char* fieldClass : FieldClasses)
        QApplication::setPalette(QApplication::palette(), fieldClass);
}

void TZqDMGeneral::DataModuleCreate()
{
    FTranslator = std::make_unique<QTranslator>();
    FFrenchQtTexts =
        FTranslator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (FFrenchQtTexts)
        QCoreApplication::installTranslator(FTranslator.get());
    else
        qCInfo(lcOrvUi) << "French texts of Qt's dialogs not found";

    // The field's own palette still wins: a required or locked field keeps
    // the colour its control gives it.
    QPalette palette = QApplication::palette();
    // Only the active and inactive groups change, so a disabled field does not take the pale
    // yellow from here.
    palette.setColor(QPalette::Active, QPalette::Base, EditStyleColor());
    palette.setColor(QPalette::Inactive, QPalette::Base, EditStyleColor());
    for (const char* fieldClass : FieldClasses)
        QApplication::setPalette(palette, fieldClass);
}
