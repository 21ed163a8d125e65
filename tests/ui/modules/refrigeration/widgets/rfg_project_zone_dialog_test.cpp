/*
 * Checks the project and zone editor dialogs: which fields are enabled, how choices and hours are
 * limited, how zone links are edited, and how metric display relates to the stored inch-pound
 * values. A test first sets up the model object, then calls Prepare to load it into the form,
 * works the widgets as a user would and reads the object back, ending with Finish. The last test
 * opens both kinds of editor through a launcher, using their global instances.
 */
#include "ui/modules/refrigeration/rfg_editor_test_support.h"
#include "ui/modules/refrigeration/rfg_project_editor.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"
#include "ui/modules/refrigeration/widgets/rfg_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_zone_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using Family = TOrvrfgTypeRefrigerant;

// Null when the name or the type does not match; callers use the result unchecked, so a wrong name
// crashes the test.
template <class T> T* Find(const QWidget& Form, const char* Name)
{
    return Form.findChild<T*>(QString::fromLatin1(Name));
}

// Imitates a choice by the user: changing the index alone does not raise activated, which Qt keeps
// for user actions. An identifier missing from the list gives index -1 and clears the selection.
void Pick(QComboBox* Combo, int Id)
{
    Combo->setCurrentIndex(Combo->findData(Id));
    emit Combo->activated(Combo->currentIndex());
}

class RfgProjectDialog : public TRfgEditorTest
{
protected:
    TfrmRfgProjet Form;
};

class RfgZoneDialog : public TRfgEditorTest
{
protected:
    TfrmRfgZone Form;
};

}  // namespace

TEST_F(RfgProjectDialog, OutsideTheAnalysisModeTheRefrigerantsCannotBeChanged)
{
    Form.Prepare(*Item, 1);
    // Shown as computed: not changeable, in the highlight colour.
    const QColor computed = QApplication::palette().color(QPalette::Active, QPalette::Link);
    for (const char* name : {"cboRefriInitial", "cboNoRefriInitial", "cboRefriFinal", "cboNoRefriFinal"}) {
        EXPECT_FALSE(Find<QComboBox>(Form, name)->isEnabled()) << name;
        // The colour is read from the disabled part of the palette because the boxes are disabled
        // and are painted with it.
        EXPECT_EQ(Find<QComboBox>(Form, name)->palette().color(QPalette::Disabled, QPalette::ButtonText),
                  computed);
    }
    EXPECT_FALSE(Find<QRadioButton>(Form, "rbNew")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(Form, "rbMaintenance")->isChecked());
    EXPECT_EQ(Find<QComboBox>(Form, "cboNoRefriFinal")->count(), 23);
    // Name and description are there, never shown; so are the three
    // groups of the project measure.
    EXPECT_TRUE(Find<QLineEdit>(Form, "edNom")->isHidden());
    for (int id : RfgProjectHiddenGroups) {
        ASSERT_NE(Form.Group(id), nullptr);
        EXPECT_TRUE(Form.Group(id)->isHidden());
    }
    EXPECT_EQ(Form.Group(RfgProjectHiddenGroups[0])->Caption(), QStringLiteral("Mesure #24 -  (1)"));
    Form.Finish();
}

TEST_F(RfgProjectDialog, InTheAnalysisModeARefusedChoiceKeepsTheEditorOpen)
{
    // Switched on before Prepare; the family list then comes up enabled, where the test above
    // finds it disabled.
    Main.SetAnalysisMode(true);
    Form.Prepare(*Item, 1);
    Form.show();
    auto* family = Find<QComboBox>(Form, "cboRefriFinal");
    ASSERT_TRUE(family->isEnabled());
    Pick(family, static_cast<int>(Family::rtrfAmmoniac));
    auto* identifier = Find<QComboBox>(Form, "cboNoRefriFinal");
    // Choosing the family refills the identifiers: two rows instead of the full list, with
    // identifier 0 current, which is no real choice yet.
    EXPECT_EQ(identifier->count(), 2);
    EXPECT_EQ(identifier->currentData().toInt(), 0);
    EXPECT_FALSE(Form.btnFermer->isEnabled());
    // Escape has to obey the same condition as the close button, or the form could be left with no
    // refrigerant identified.
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_TRUE(Form.isVisible());

    Pick(identifier, static_cast<int>(TOrvrfgIDrefrigerant::rr717));
    // Index 1 is the final refrigerant and index 0 the initial one.
    EXPECT_EQ(Item->GetIDrefrigerant(1), TOrvrfgIDrefrigerant::rr717);
    EXPECT_TRUE(Form.btnFermer->isEnabled());
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_FALSE(Form.isVisible());
    Form.Finish();
}

TEST_F(RfgProjectDialog, TypedHoursStopAtWhatTheWeekLeaves)
{
    // Three periods of 40 hours take 120 of the week's 168, which leaves 48 for the fourth.
    for (int period : {0, 1, 2})
        Item->RequisOperation().SetHrsSemPer(period, 40);
    Form.Prepare(*Item, 1);
    auto* fourth = Find<QDoubleSpinBox>(Form, "edPeriode4_NbHeure");
    EXPECT_DOUBLE_EQ(fourth->maximum(), 48);
    // The spin box cuts 60 down to its maximum, so 48 is stored and the total comes to 120 + 48 =
    // 168.
    fourth->setValue(60);
    EXPECT_DOUBLE_EQ(Item->RequisOperation().GetHrsSemPer(3), 48);
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(Form, "edPeriode_NbHeure_total")->value(), 168);
    // The message shows only for a project admissible with restrictions.
    EXPECT_TRUE(Find<QLabel>(Form, "lbMessage")->isHidden());
    Form.Finish();
}

TEST_F(RfgZoneDialog, ShowsTheZoneWithItsPeriodsAndEvaporators)
{
    // Only period 0 gets a name and hours, so only its check box will be enabled.
    Item->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
    Item->RequisOperation().SetHrsSemPer(0, 40);
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    Evaporator->SetName(QStringLiteral("E1"));
    // Created in the project but not linked to the zone, unlike E1, which the zone already has.
    auto* second = Zone->Project()->NewObject(TOrvrfgComponentType::rctEvaporateur);
    second->SetName(QStringLiteral("E2"));
    // Case 3 opens the links group.
    Form.Prepare(*Zone, 3);
    EXPECT_TRUE(Form.Group(RfgGroupLinks)->IsExpanded());
    EXPECT_EQ(Form.Group(RfgGroupLinks)->Caption(), QStringLiteral("Liens - Évaporateurs"));
    EXPECT_EQ(Form.Group(RfgMeasureGroup(TOrvrfgTypeMesure::rmReducGainInt))->Caption(),
              QStringLiteral("Mesure #21 "));

    // Widget names count periods from 1 and the model from 0, so chkPeriode1 stands for period 0.
    auto* period = Find<QCheckBox>(Form, "chkPeriode1");
    EXPECT_EQ(period->text(), QStringLiteral("Jour (40h)"));
    EXPECT_TRUE(period->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(Form, "chkPeriode2")->isEnabled());
    period->click();
    EXPECT_TRUE(Zone->PeriodeOperation(0));
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(Form, "edPeriode_NbHeure_total")->value(), 40);

    // A process: no enclosure fields, its own weeks.
    EXPECT_FALSE(Find<QDoubleSpinBox>(Form, "edSuperficieMurs")->isEnabled());
    EXPECT_TRUE(Find<QDoubleSpinBox>(Form, "edNbSemAnnuel")->isEnabled());
    // Changing the type swaps the two sets of fields at once: the walls become editable and the
    // yearly weeks are greyed.
    Pick(Find<QComboBox>(Form, "cboType"), static_cast<int>(TOrvrfgTypeZone::rtzEntrepot));
    EXPECT_TRUE(Find<QDoubleSpinBox>(Form, "edSuperficieMurs")->isEnabled());
    EXPECT_FALSE(Find<QDoubleSpinBox>(Form, "edNbSemAnnuel")->isEnabled());
    EXPECT_TRUE(Find<QDoubleSpinBox>(Form, "edRequisConduction")->isEnabled());

    auto* links = Find<QListWidget>(Form, "lstchkEvaporateur");
    ASSERT_EQ(links->count(), 2);
    EXPECT_EQ(links->toolTip(), Zone->GetLinkCaption(0));
    EXPECT_EQ(links->item(0)->checkState(), Qt::Checked);
    // A zone holds one evaporator at a time, so while E1 is checked the other row is disabled.
    EXPECT_FALSE(links->item(1)->flags().testFlag(Qt::ItemIsEnabled));
    // The old link is removed before the new one is made; checking E2 then disables E1 in its
    // turn.
    links->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Zone->HasLinkOfType(TOrvrfgComponentType::rctEvaporateur));
    links->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Zone->LinkList(TOrvrfgComponentType::rctEvaporateur)->First(), second);
    EXPECT_FALSE(links->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    Form.Finish();
}

TEST_F(RfgZoneDialog, AMetricProjectShowsCelsiusAndSquareMetresAndStoresInchPound)
{
    // Values chosen to convert to round numbers: (-4 - 32) × 5 / 9 = -20 °C, and 1076.39 square
    // feet are 100 m².
    Zone->SetTemperature(-4);
    Zone->SetSuperficieMurs(1076.3910416708914);
    // A copy of the stored values from before the form touches the zone, compared at the end.
    const QStringList before = Stored(*Zone);
    // Set before Prepare, so the form opens in metric without a call to SetMetric.
    Main.SetUnitesSI(true);
    Form.Prepare(*Zone, 1);
    auto* temperature = Find<QDoubleSpinBox>(Form, "edTemperature");
    auto* walls = Find<QDoubleSpinBox>(Form, "edSuperficieMurs");
    EXPECT_TRUE(temperature->suffix().endsWith(QStringLiteral("°C")));
    EXPECT_DOUBLE_EQ(temperature->value(), -20);
    EXPECT_TRUE(walls->suffix().endsWith(QStringLiteral("m²")));
    EXPECT_DOUBLE_EQ(walls->value(), 100);
    // Fields without a metric unit keep theirs.
    EXPECT_TRUE(
        Find<QDoubleSpinBox>(Form, "edRequisConditionnement")->suffix().endsWith(QStringLiteral("TR")));
    // -30 × 9 / 5 + 32 = -22, the Fahrenheit value that is stored.
    temperature->setValue(-30);
    EXPECT_DOUBLE_EQ(Zone->Temperature(), -22);
    // Brings the stored temperature back to -4, so that the comparison at the end can hold.
    temperature->setValue(-20);
    Form.SetMetric(false);
    EXPECT_TRUE(walls->suffix().endsWith(QStringLiteral("pi²")));
    // The field now shows whole square feet, but the stored 1076.39 must not be rounded to match
    // it.
    EXPECT_EQ(walls->decimals(), 0);
    // Shown in metric and back, the stored values are those of before.
    EXPECT_EQ(Stored(*Zone), before);
    Form.Finish();
    Main.SetUnitesSI(false);
}

TEST_F(RfgZoneDialog, TheLauncherOpensTheProjectAndZoneEditors)
{
    TOrvRfgQtEditorLauncher launcher;
    // A launcher made without a callback creates no editor itself, so it returns false until one
    // exists.
    EXPECT_FALSE(launcher.Editer(*Item, 1));
    TfrmRfgProjet& project = CreatefrmRfgProjet();
    TfrmRfgZone& zone = CreatefrmRfgZone();
    // Queues an Escape that is delivered once the dialog's event loop runs; without it Editer
    // would wait for a user.
    const auto closeSoon = [](QDialog& Editor) {
        QTimer::singleShot(0, &Editor, [&Editor] { QTest::keyClick(&Editor, Qt::Key_Escape); });
    };
    closeSoon(project);
    EXPECT_TRUE(launcher.Editer(*Item, 1));
    EXPECT_EQ(project.Logic().Object(), nullptr);
    // Queued only after the project editor has closed. Queued earlier, it would fire in that
    // editor's loop and leave the zone editor open with nothing to close it.
    closeSoon(zone);
    EXPECT_TRUE(launcher.Editer(*Zone, 2));
    EXPECT_TRUE(zone.Group(RfgGroupErrors)->IsExpanded());
    FreefrmRfgZone();
    FreefrmRfgProjet();
}
