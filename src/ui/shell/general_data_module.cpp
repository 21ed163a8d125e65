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

TZqDMGeneral::TZqDMGeneral(QCoreApplication& Application) : FApplication(Application) {}

void TZqDMGeneral::DataModuleCreate()
{
    auto* translator = new QTranslator(&FApplication);
    FFrenchQtTexts =
        translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (FFrenchQtTexts)
        QCoreApplication::installTranslator(translator);
    else
        qCInfo(lcOrvUi) << "French texts of Qt's dialogs not found";

    // The field's own palette still wins: a required or locked field keeps
    // the colour its control gives it.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Base, EditStyleColor());
    palette.setColor(QPalette::Inactive, QPalette::Base, EditStyleColor());
    for (const char* fieldClass : {"QLineEdit", "QAbstractSpinBox", "QComboBox", "QPlainTextEdit"})
        QApplication::setPalette(palette, fieldClass);
}
