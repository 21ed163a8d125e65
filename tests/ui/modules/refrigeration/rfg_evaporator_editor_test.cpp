/*
 * Tests that opening the evaporator editor leaves the model as it was and that a change reaches it
 * at once, brought into range first. Each test opens the logic on the fixture's evaporator with
 * Begin, sends edits by control name through Change and reads the result back from the model.
 */
#include "ui/modules/refrigeration/rfg_evaporator_editor.h"

#include "rfg_editor_test_support.h"

#include <gtest/gtest.h>

namespace
{

using K = TOrvrfgTypeMesure;

class RfgEvaporatorEditor : public TRfgEditorTest
{
protected:
    TOrvRfgEvaporatorLogic Logic;
};

}  // namespace

TEST_F(RfgEvaporatorEditor, OpeningWritesNothingAndAChangeWritesEveryProperty)
{
    Evaporator->SetNumberOf(2);
    Evaporator->SetNbOfVentilators(3);
    Evaporator->SetVentilatorPower(0.5);
    const QStringList before = Stored(*Evaporator);
    // The number decides which group is open at first: 10001 opens the valve measure, 8001 in the
    // next test the properties.
    Logic.Begin(*Evaporator, 10001);
    EXPECT_EQ(Logic.OpenGroup(), RfgMeasureGroup(K::rmVanExpElecSysDX));
    EXPECT_EQ(Stored(*Evaporator), before);
    // The model holds a fraction, the input shows a percentage.
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edRendementMoteur")).toDouble(),
                     Evaporator->PolyVentEfficiency() * 100);

    // The fraction is dropped, not rounded: 4.9 gives 4.
    Logic.Change(QStringLiteral("edNbVentilParEvap"), 4.9);
    EXPECT_EQ(Evaporator->NbOfVentilators(), 4);
    // A count below its bound stops at 1.
    Logic.Change(QStringLiteral("edNbEvap"), 0);
    EXPECT_EQ(Evaporator->NumberOf(), 1);
    EXPECT_DOUBLE_EQ(Evaporator->VentilatorPower(), 0.5);
    Logic.End();
}

TEST_F(RfgEvaporatorEditor, SelectionsAndStrayControls)
{
    Logic.Begin(*Evaporator, 8001);
    EXPECT_EQ(Logic.OpenGroup(), RfgGroupProperties);
    Logic.Change(QStringLiteral("chkMesure10Active"), true);
    EXPECT_TRUE(Evaporator->GetMesure(K::rmVanExpElecSysDX, 0)->IsChecked());
    // An unknown control name raises one box that names it. The list has a single entry, so the
    // valid change before it raised none.
    Logic.Change(QStringLiteral("edPerdu"), 1);
    EXPECT_EQ(Boxes->Shown, QStringList{QStringLiteral("erreur : edPerdu")});
}
