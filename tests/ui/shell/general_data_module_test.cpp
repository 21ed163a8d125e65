/*
 * Checks that the general data module colours input fields and loads Qt's French texts for as long
 * as it lives. The same field factories run once inside the module's scope and once after it, so
 * the second loop proves that the destructor restores the palettes.
 */
#include "ui/shell/general_data_module.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

QColor BaseOf(QWidget& Widget)
{
    // Asks for the palette the application registers for the widget's class, not one set on the
    // widget itself.
    return QApplication::palette(&Widget).color(QPalette::Active, QPalette::Base);
}

// Every field the user types in is pale yellow, a label is not, and Qt's own
// buttons speak French; freed, the module gives everything back.
TEST(GeneralDataModuleTest, FieldsArePaleYellowAndQtSpeaksFrenchWhileItLives)
{
    const QColor plainBase = QApplication::palette().color(QPalette::Active, QPalette::Base);
    // Were the plain base already the edit colour, the comparisons below could not tell a coloured
    // field from a plain one.
    ASSERT_NE(plainBase, TZqDMGeneral::EditStyleColor());
    // Factories rather than widgets, so that each loop tests fields created under the palettes
    // then in force.
    const std::function<std::unique_ptr<QWidget>()> fields[] = {
        [] { return std::make_unique<QLineEdit>(); },      [] { return std::make_unique<QSpinBox>(); },
        [] { return std::make_unique<QDoubleSpinBox>(); }, [] { return std::make_unique<QComboBox>(); },
        [] { return std::make_unique<QPlainTextEdit>(); },
    };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        TZqDMGeneral module;
        module.DataModuleCreate();
        for (const auto& make : fields) {
            const std::unique_ptr<QWidget> field = make();
            EXPECT_EQ(BaseOf(*field), TZqDMGeneral::EditStyleColor()) << field->metaObject()->className();
        }
        QLabel label;
        EXPECT_EQ(BaseOf(label), plainBase);
        // Qt's French texts may not be installed on the machine, so the wording is checked only
        // when they were loaded.
        if (module.FrenchQtTextsLoaded()) {
            EXPECT_EQ(cancel(), QStringLiteral("Annuler"));
        }
    }
    for (const auto& make : fields) {
        const std::unique_ptr<QWidget> field = make();
        EXPECT_EQ(BaseOf(*field), plainBase) << field->metaObject()->className();
    }
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

}  // namespace
