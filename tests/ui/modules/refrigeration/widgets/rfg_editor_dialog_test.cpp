/*
 * Drives the condenser editor dialog against a live condenser: what it shows once prepared, how
 * typed values reach the object, how the display units switch, and how a launcher opens it. The
 * tests on the fixture's own form share one cycle: Prepare binds the form to an object and a case
 * number, the test works child widgets looked up by object name, and Finish unbinds it. The two
 * launcher tests use the single global editor instead, which is either created beforehand or made
 * by the launcher's callback, and freed at the end.
 */
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

#include "ui/modules/refrigeration/rfg_editor_test_support.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using K = TOrvrfgTypeMesure;

class RfgCondenserDialog : public TRfgEditorTest
{
protected:
    // Gives null when no child has both this object name and this type, so a renamed or retyped
    // widget makes the tests that use the result directly crash rather than fail cleanly.
    template <class T> T* Find(const char* Name) const
    {
        return Form.findChild<T*>(QString::fromLatin1(Name));
    }

    // A member of the derived fixture, so it is destroyed before the objects the base fixture
    // holds.
    TfrmRfgCondenseur Form;
};

}  // namespace

TEST_F(RfgCondenserDialog, OpensOnTheChosenGroupWithTheObjectsValues)
{
    // The case number picks the group that opens: 13000 expands the rmEfvVentCond measure and
    // leaves the others closed.
    Form.Prepare(*Condenser, 13000);
    EXPECT_EQ(Form.windowTitle(), Condenser->LongName());
    EXPECT_TRUE(Form.Group(RfgMeasureGroup(K::rmEfvVentCond))->IsExpanded());
    for (int group : {RfgGroupProperties, RfgGroupErrors, RfgMeasureGroup(K::rmDechFlott)})
        EXPECT_FALSE(Form.Group(group)->IsExpanded()) << group;
    EXPECT_EQ(Find<QLineEdit>("edNom")->text(), QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>("edCapaciteNominale")->value(), 100000);
    EXPECT_EQ(Find<QComboBox>("cboType")->currentData().toInt(), 3);
    // The user cannot shrink the form below the size it has after Prepare.
    EXPECT_EQ(Form.minimumSize(), Form.size());
    Form.Finish();
    EXPECT_EQ(Form.Logic().Object(), nullptr);
}

TEST_F(RfgCondenserDialog, TheControlModeButtonsAreCaptioned)
{
    Form.Prepare(*Condenser, 13000);
    // isVisible is true only once the whole parent chain is shown, and the layout gives the
    // geometry compared below.
    Form.show();
    auto* efv = Find<QRadioButton>("rbMesure13CtrlEFV");
    auto* twoSpeeds = Find<QRadioButton>("rbMesure13Ctrl2Vit");
    ASSERT_NE(efv, nullptr);
    ASSERT_NE(twoSpeeds, nullptr);
    EXPECT_EQ(efv->text(), QStringLiteral("EFV"));
    EXPECT_EQ(twoSpeeds->text(), QStringLiteral("2 vitesses"));
    const QList<QLabel*> labels = efv->parentWidget()->findChildren<QLabel*>();
    const auto caption = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text().contains(QStringLiteral("Mode de commande "));
    });
    ASSERT_NE(caption, labels.end());
    EXPECT_TRUE((*caption)->isVisible());
    EXPECT_LT((*caption)->geometry().bottom(), efv->geometry().top());
    Form.Finish();
}

TEST_F(RfgCondenserDialog, TypedValuesReachTheModel)
{
    Form.Prepare(*Condenser, 1);
    auto* power = Find<QDoubleSpinBox>("edVentPuissance");
    // With the old value selected, the typed digit replaces it instead of being inserted into it.
    power->selectAll();
    QTest::keyClicks(power, QStringLiteral("7"));
    QTest::keyClick(power, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Condenser->VentilatorPower(), 7);
    QTest::keyClicks(Find<QLineEdit>("edManufacturier"), QStringLiteral("Nord"));
    EXPECT_EQ(Condenser->Manufacturier(), QStringLiteral("Nord"));

    // Air cooled: the pump fields are greyed.
    auto* type = Find<QComboBox>("cboType");
    type->setCurrentIndex(type->findData(1));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand.
    emit type->activated(type->currentIndex());
    EXPECT_EQ(Condenser->CondenserType(), TOrvCondenserType::rctAirCooled);
    EXPECT_FALSE(Find<QDoubleSpinBox>("edPompePuissance")->isEnabled());
    EXPECT_TRUE(Find<QDoubleSpinBox>("edVentPuissance")->isEnabled());
    Form.Finish();
}

TEST_F(RfgCondenserDialog, AStoredWaterCooledTypeShowsAsAnInactiveItem)
{
    // This type can be stored but not chosen: its item is shown as the current one, yet disabled.
    Condenser->SetCondenserType(TOrvCondenserType::rctWaterCooled);
    Form.Prepare(*Condenser, 1);
    auto* type = Find<QComboBox>("cboType");
    EXPECT_EQ(type->currentData().toInt(), 2);
    auto* model = qobject_cast<QStandardItemModel*>(type->model());
    EXPECT_FALSE(model->item(type->currentIndex())->isEnabled());
    // Saving another field must not overwrite the stored type, although its item is disabled.
    Find<QCheckBox>("chkRecupChaleur")->setChecked(true);
    EXPECT_TRUE(Condenser->Recuperation());
    EXPECT_EQ(Condenser->CondenserType(), TOrvCondenserType::rctWaterCooled);
    Form.Finish();
}

TEST_F(RfgCondenserDialog, MetricDisplayKeepsInchPoundValues)
{
    Form.Prepare(*Condenser, 1);
    auto* capacity = Find<QDoubleSpinBox>("edCapaciteNominale");
    Form.SetMetric(true);
    EXPECT_EQ(capacity->decimals(), 1);
    // 100000 Btu/h is 29.307 kW and shows as 29.3, so the tolerance is half of the last shown
    // decimal.
    EXPECT_NEAR(capacity->value(), 100000 / 3412.14163312794, 0.05);
    EXPECT_TRUE(capacity->suffix().endsWith(QStringLiteral("kW")));
    // Switching units must not write the rounded display back: 29.3 kW would store about 99975.75.
    EXPECT_DOUBLE_EQ(Condenser->Capacity(), 100000);
    capacity->setValue(10);
    EXPECT_NEAR(Condenser->Capacity(), 34121.4163312794, 1e-6);
    Form.SetMetric(false);
    EXPECT_EQ(capacity->decimals(), 0);
    EXPECT_TRUE(capacity->suffix().endsWith(QStringLiteral("Btu/h")));
    Form.Finish();
}

TEST_F(RfgCondenserDialog, AStrayControlGetsTheErrorMessage)
{
    Form.Prepare(*Condenser, 1);
    // The form is its parent and deletes it; its name matches no field the editor can save.
    auto* stray = new QLineEdit(&Form);
    stray->setObjectName(QStringLiteral("edPerdu"));
    Form.SaveChamp(stray);
    EXPECT_EQ(Boxes->Shown, QStringList{QStringLiteral("erreur !")});
    Form.Finish();
}

TEST_F(RfgCondenserDialog, TheLauncherOpensTheSingleEditorOfTheClass)
{
    TOrvRfgQtEditorLauncher launcher;
    EXPECT_FALSE(launcher.Editer(*Condenser, 1));  // no editor made yet
    TfrmRfgCondenseur& editor = CreatefrmRfgCondenseur();
    // Editer returns only after the dialog closes, so the checks and the Escape are queued first
    // and run in the dialog's event loop.
    QTimer::singleShot(0, &editor, [&editor] {
        EXPECT_TRUE(editor.Group(RfgGroupErrors)->IsExpanded());
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    EXPECT_TRUE(launcher.Editer(*Condenser, 2));
    EXPECT_EQ(editor.Logic().Object(), nullptr);
    // Only the condenser editor exists here, so a zone is refused.
    EXPECT_FALSE(launcher.Editer(*Zone, 1));
    FreefrmRfgCondenseur();
}

// The program's launcher: the editor is made on its first use, prepared once,
// and the same editor opens from then on.
TEST_F(RfgCondenserDialog, APreparingLauncherMakesTheEditorOnItsFirstUse)
{
    QStringList prepared;
    const auto closeSoon = [](QDialog* Editor) {
        QTimer::singleShot(0, Editor, [Editor] { QTest::keyClick(Editor, Qt::Key_Escape); });
    };
    // The editor does not exist before the call, so its closing can only be queued from this
    // callback.
    TOrvRfgQtEditorLauncher launcher([&](TOrvRfgEditorDialog& Editor) {
        prepared << Editor.objectName();
        closeSoon(&Editor);
    });
    // Holds only if earlier tests in the same process freed the global editor.
    ASSERT_EQ(frmRfgCondenseur(), nullptr);
    EXPECT_TRUE(launcher.Editer(*Condenser, 1));
    TfrmRfgCondenseur* made = frmRfgCondenseur();
    ASSERT_NE(made, nullptr);
    // The callback does not run for an editor already made, so the second opening needs its own
    // Escape.
    closeSoon(made);
    EXPECT_TRUE(launcher.Editer(*Condenser, 1));
    EXPECT_EQ(frmRfgCondenseur(), made);
    EXPECT_EQ(prepared, QStringList{QStringLiteral("TfrmRfgCondenseur")});
    FreefrmRfgCondenseur();
}
