/*
 * Tests the compressor editor through its real widgets, from the groups it opens to the values
 * that reach the compressor. The fixture prepares a compressor with attribution rows, and the
 * tests call Prepare with a case number, act on the widgets and compare them with the model. Most
 * inputs go in as key strokes, clicks or item changes, so the signal connections are tested along
 * with the logic. The last test runs the editor modally through the launcher instead of using the
 * fixture's own form.
 */
#include "ui/modules/refrigeration/widgets/rfg_compressor_dialog.h"

#include "ui/modules/refrigeration/rfg_editor_test_support.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// The compressor editor on the small plant, its zone also operating in
// period 1, its compressor a screw with two attribution rows in period 0.
class RfgCompressorDialog : public TRfgCompressorEditorTest
{
protected:
    // Period 0 gets shares of 60 and 30, which leaves 10 percent free for a third row. The tests
    // of typed shares and of the period total rely on these figures.
    RfgCompressorDialog()
    {
        Item->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
        Zone->SetPeriodeOperation(1, true);
        Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
        Komp->SetDeltaTssT(4.5);
        Komp->SetPuissanceBHP(40);
        Komp->SetAttribPoint(*Zone, 0, 0, 60, 50);
        Komp->SetAttribPoint(*Zone, 0, 1, 30, 20);
        // Called after the type, the power and the points are set, so the attribution is brought
        // up to date with all of them before a form opens.
        Komp->UpdateAttributions();
    }
    // Lets the form go of the compressor before the form itself and then the base fixture with its
    // model are destroyed. It also covers tests that stop early on a failed ASSERT.
    ~RfgCompressorDialog() override { Form.Finish(); }

    // Looks the widget up by object name and type. Asking for the wrong type finds nothing and
    // gives a null pointer, so the type must match the widget.
    template <class T> T* Find(const QString& Name) const { return Form.findChild<T*>(Name); }
    template <class T> T* Find(const char* Name) const { return Find<T>(QString::fromLatin1(Name)); }
    static void Type(QDoubleSpinBox* Edit, const QString& Text)
    {
        // Selecting everything makes the typed text replace the old value instead of being
        // inserted into it, and Return commits it.
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Return);
    }

    TfrmRfgCompresseur Form;
};

}  // namespace

TEST_F(RfgCompressorDialog, OpensBothLinkGroupsAndShowsTheCompressor)
{
    Form.Prepare(*Komp, 3);
    EXPECT_TRUE(Form.Group(RfgGroupLinks)->IsExpanded());
    EXPECT_TRUE(Form.Group(RfgGroupCondenserLinks)->IsExpanded());
    for (int group : {RfgGroupProperties, RfgGroupErrors, RfgGroupAttribution})
        EXPECT_FALSE(Form.Group(group)->IsExpanded()) << group;
    EXPECT_EQ(Form.Group(RfgGroupLinks)->Caption(), QStringLiteral("Liens - Évaporateurs"));
    // isHidden tells whether the widget was hidden explicitly, so the check holds even if the form
    // is not on screen.
    EXPECT_TRUE(Form.Group(RfgGroupReference)->isHidden());
    EXPECT_EQ(Form.windowTitle(), Komp->LongName());
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>("edPuissanceParCompresseur")->value(), 40);
    // The entry's data is compared, not its position: 1 stands for the screw type set by the
    // fixture.
    EXPECT_EQ(Find<QComboBox>("cboType")->currentData().toInt(), 1);
    EXPECT_EQ(Find<QComboBox>("cboTypeRefroidissement")->count(), 3);
    ASSERT_EQ(Form.lstchkEvaporateur->count(), 1);
    EXPECT_EQ(Form.lstchkEvaporateur->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Form.lstchkCondenseur->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Form.LstAttribution->currentItem()->text(), Zone->FmtNameTR());
    // The minimum size equals the opening size, so the window can grow but not shrink below it.
    EXPECT_EQ(Form.minimumSize(), Form.size());
}

TEST_F(RfgCompressorDialog, TypedValuesReachTheCompressor)
{
    Form.Prepare(*Komp, 1);
    Type(Find<QDoubleSpinBox>("edPuissanceParCompresseur"), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(Komp->PuissanceBHP(), 45);
    Find<QLineEdit>("edNom")->selectAll();
    // No Return follows, so the name has to reach the compressor while it is being typed.
    QTest::keyClicks(Find<QLineEdit>("edNom"), QStringLiteral("K9"));
    EXPECT_EQ(Komp->Name(), QStringLiteral("K9"));

    // The third share of a period with 60 % and 30 % is held at 10 %.
    auto* third = Find<QDoubleSpinBox>(RfgShareControl(1, 3));
    // The maximum is what the other rows leave free: 100 - 60 - 30 = 10. Control names count from
    // 1, so period 1 and row 3 are [0][2] in the model.
    EXPECT_DOUBLE_EQ(third->maximum(), 10);
    Type(third, QStringLiteral("10"));
    EXPECT_EQ(RfgCompressorAttribRows(*Komp, *Zone)[0][2].Share, 10);

    // Any type but screw greys the operation and cooling types out.
    auto* type = Find<QComboBox>("cboType");
    type->setCurrentIndex(type->findData(2));
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    emit type->activated(type->currentIndex());
    EXPECT_EQ(Komp->CompressorType(), TOrvrfgCompressorType::rktReciproque);
    EXPECT_FALSE(Find<QComboBox>("cboTypeFonctionnement")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("cboTypeRefroidissement")->isEnabled());
}

TEST_F(RfgCompressorDialog, AjoutShowsItsHintUntilItLosesTheFocus)
{
    Komp->SetIsNew(1);
    Form.Prepare(*Komp, 1);
    auto* ajout = Find<QRadioButton>("rbAjout");
    EXPECT_TRUE(ajout->isChecked());
    EXPECT_TRUE(Form.AddedHint().isEmpty());  // not while filling
    // Moves away from the added state first, so that the next click on rbAjout is a real change
    // made by the user.
    Find<QRadioButton>("rbExistant")->click();
    EXPECT_EQ(Komp->IsNew(), 0);
    ajout->click();
    EXPECT_EQ(Komp->IsNew(), 1);
    EXPECT_EQ(Form.AddedHint(), RfgAddedCompressorHint.toString());
    QFocusEvent out(QEvent::FocusOut);
    // The event is sent straight to the button, so the result does not depend on the button really
    // having the focus.
    QCoreApplication::sendEvent(ajout, &out);
    EXPECT_TRUE(Form.AddedHint().isEmpty());
}

TEST_F(RfgCompressorDialog, UntickingTheEvaporatorAsksAndNoTicksItAgain)
{
    Form.Prepare(*Komp, 3);
    QListWidgetItem* evaporator = Form.lstchkEvaporateur->item(0);
    evaporator->setCheckState(Qt::Unchecked);
    // Comparing the whole list also checks that the question came up once: ticking the item again
    // must not ask a second time.
    EXPECT_EQ(Questions.Asked, QStringList{RfgUnlinkEvaporatorQuestion.toString()});
    EXPECT_EQ(Form.lstchkEvaporateur->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(Komp->HasLinkOfType(TOrvrfgComponentType::rctEvaporateur));
    // Turning the question down leaves the attribution points alone along with the link.
    EXPECT_EQ(Komp->AttribList().Count(), 4);

    Questions.Answer = QStringLiteral("Oui");
    // The item is fetched from the list again instead of through the earlier pointer, so the test
    // does not depend on the list keeping its items.
    Form.lstchkEvaporateur->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Form.lstchkEvaporateur->item(0)->checkState(), Qt::Unchecked);
    // Without an evaporator no zone is left to share out, so the zone list empties and the period
    // groups disappear.
    EXPECT_EQ(Form.LstAttribution->count(), 0);
    for (QGroupBox* period : Form.gbAttribution)
        EXPECT_TRUE(period->isHidden());
}

TEST_F(RfgCompressorDialog, PeriodGroupsAndTheAnalysisPanelFollowZoneAndMode)
{
    for (bool analysis : {false, true}) {
        Main.SetAnalysisMode(analysis);
        // The mode is set before Prepare, which is where the panel is shown or hidden; Finish at
        // the end of the loop allows the second opening.
        Form.Prepare(*Komp, 1);
        EXPECT_EQ(Form.pnlAnalyse->isHidden(), !analysis);
        EXPECT_FALSE(Form.gbAttribution[0]->isHidden());
        EXPECT_FALSE(Form.gbAttribution[1]->isHidden());
        // The zone runs in periods 0 and 1, so the groups from index 2 on have nothing to show.
        EXPECT_TRUE(Form.gbAttribution[2]->isHidden());
        EXPECT_TRUE(Form.gbAnalysePeriode[3]->isHidden());
        EXPECT_EQ(Form.gbAttribution[0]->title(), Zone->PeriodeLabel(0));
        EXPECT_EQ(Form.gbAnalyseCompresseur->title(), Komp->LongName());
        Form.Finish();
    }
    Main.SetAnalysisMode(true);
    Form.Prepare(*Komp, 1);
    Type(Find<QDoubleSpinBox>(RfgNeedControl(1, 1)), QStringLiteral("80"));
    EXPECT_DOUBLE_EQ(RfgCompressorAttribRows(*Komp, *Zone)[0][0].TR, 80);
    // The total follows the shares, 60 + 30 = 90. Changing the load of a row to 80 does not touch
    // it.
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(RfgPeriodShareTotalControl(1))->value(), 90);
    // The control shows a rounded figure, hence a tolerance of half a hundredth instead of an
    // exact comparison.
    EXPECT_NEAR(Find<QDoubleSpinBox>(RfgCompressorSuppliedControl(1))->value(),
                Komp->Attribution().GetRequisTR(0), 0.005);
    Main.SetAnalysisMode(false);
}

TEST_F(RfgCompressorDialog, MetricDisplayKeepsInchPoundValues)
{
    Form.Prepare(*Komp, 1);
    auto* rise = Find<QDoubleSpinBox>("edAugmTempSST");
    auto* power = Find<QDoubleSpinBox>("edPuissanceParCompresseur");
    Form.SetMetric(true);
    EXPECT_EQ(rise->decimals(), 1);
    // A temperature rise is a difference, so it is divided by 1.8 without the offset of 32: 4.5 /
    // 1.8 = 2.5.
    EXPECT_DOUBLE_EQ(rise->value(), 2.5);
    EXPECT_TRUE(power->suffix().endsWith(QStringLiteral("kW")));
    // The divisor is the horsepower in one kilowatt: 40 / 1.341 is about 29.83 kW.
    EXPECT_NEAR(power->value(), 40 / 1.3410221084277332, 0.005);
    Form.SetMetric(false);
    // With no decimals the box cannot show 4.5 exactly, yet the compressor must still hold 4.5.
    // Switching units may change the display but must not write the rounded value back.
    EXPECT_EQ(rise->decimals(), 0);
    EXPECT_EQ(Komp->DeltaTssT(), 4.5);
    EXPECT_EQ(Komp->PuissanceBHP(), 40);
    EXPECT_DOUBLE_EQ(power->value(), 40);
}

TEST_F(RfgCompressorDialog, OpensInTheProjectsUnitSystem)
{
    Main.SetUnitesSI(true);
    Form.Prepare(*Komp, 1);
    EXPECT_TRUE(Form.Metric());
    EXPECT_TRUE(Find<QDoubleSpinBox>("edTempSatureeSST")->suffix().endsWith(QStringLiteral("°C")));
    // The unit system is taken up in Prepare, so the form is closed and opened again to follow the
    // project's new setting.
    Form.Finish();
    Main.SetUnitesSI(false);
    Form.Prepare(*Komp, 1);
    EXPECT_FALSE(Form.Metric());
}

TEST_F(RfgCompressorDialog, TheLauncherOpensTheCompressorEditor)
{
    TOrvRfgQtEditorLauncher launcher;
    EXPECT_FALSE(launcher.Editer(*Komp, 1));  // no editor made yet
    TfrmRfgCompresseur& editor = CreatefrmRfgCompresseur();
    // Queued before the launcher is called, because Editer does not return until the editor
    // closes. The lambda then runs in the editor's own event loop, checks the open group and
    // presses Escape; without it the test would wait forever.
    QTimer::singleShot(0, &editor, [&editor] {
        EXPECT_TRUE(editor.Group(RfgGroupErrors)->IsExpanded());
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    // True means that an editor was found and run, not that changes were accepted: here it was
    // closed with Escape.
    EXPECT_TRUE(launcher.Editer(*Komp, 2));
    // Once closed, the editor no longer points at the compressor, so the shared form can outlive
    // the object it edited.
    EXPECT_EQ(editor.Logic().Object(), nullptr);
    // Frees the form made above, since it is shared and not owned by the fixture.
    FreefrmRfgCompresseur();
}
