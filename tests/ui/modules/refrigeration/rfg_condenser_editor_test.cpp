/*
 * Checks the condenser editor's logic without a window, along with the case codes and unit
 * conversions that the refrigeration editors share. Tests open the logic on the fixture's
 * condenser, change controls by name, then compare the stored condenser with the values, bounds
 * and used flags that the logic reports. Small spies take the place of a measure group's header
 * and memo, so that what the logic sends to the screen can be read back.
 */
#include "ui/modules/refrigeration/rfg_condenser_editor.h"

#include "rfg_editor_test_support.h"

#include <gtest/gtest.h>

namespace
{

using K = TOrvrfgTypeMesure;

// Keeps the last caption and picture received. Picture starts at -1, so an index from the logic
// can be told from none at all.
class TGroupSpy : public IOrvRfgGroupView
{
public:
    void SetCaption(const QString& Value) override { Caption = Value; }
    void SetPictureIndex(int Index) override { Picture = Index; }
    void Expand() override {}
    QString Caption;
    int Picture = -1;
};

class TMemoSpy : public IOrvRfgMemoView
{
public:
    void SetLines(const QStringList& Value) override { Lines = Value; }
    void SetReadOnly(bool) override {}
    void SetVisible(bool Value) override { Visible = Value; }
    QStringList Lines;
    // Starts shown, so a later false can only come from the logic hiding the memo.
    bool Visible = true;
};

class RfgCondenserEditor : public TRfgEditorTest
{
protected:
    // Declared in the derived fixture, so it is destroyed before the base's plant; several tests
    // rely on this and leave the editor open.
    TOrvRfgCondenserLogic Logic;
};

}  // namespace

// The thousands of a code name the measure: 21001 gives 21 and opens that group if the editor has
// the kind, and 13000 works without a final 1. Code 3 opens the links only for an editor that has
// some.
TEST(RfgEditorCases, CaseCodesChooseTheOpenGroup)
{
    const QVector<K> zone{K::rmReducGainInt, K::rmAutreImpakChargRefr, K::rmEfvPompSec};
    const QVector<K> evaporator{K::rmVanExpElecSysDX, K::rmDegivSonde, K::rmCtrlEvapCharg};
    const QVector<K> condenser{K::rmDechFlott, K::rmEfvVentCond};
    const struct
    {
        int Cas;
        QVector<K> Kinds;
        bool Links;
        int Group;
    } cases[] = {
        {1, {}, false, RfgGroupProperties},
        {2, condenser, false, RfgGroupErrors},
        {3, zone, true, RfgGroupLinks},
        {3, condenser, false, RfgGroupNone},
        {21001, zone, true, RfgMeasureGroup(K::rmAutreImpakChargRefr)},
        {10001, evaporator, false, RfgMeasureGroup(K::rmVanExpElecSysDX)},
        {13000, condenser, false, RfgMeasureGroup(K::rmEfvVentCond)},
        // Not a kind of the editor: properties when it ends in 1.
        {8001, evaporator, false, RfgGroupProperties},
        {8000, evaporator, false, RfgGroupNone},
        {21001, {}, false, RfgGroupProperties},
        {1000, condenser, false, RfgGroupNone},
        {0, condenser, false, RfgGroupNone},
        {-1, zone, true, RfgGroupNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RfgGroupOfCase(c.Cas, c.Kinds, c.Links), c.Group) << c.Cas;
}

// Temperatures take the offset: (212 - 32) x 5/9 = 100. Areas, capacities and powers are plain
// factors. Only the capacity row sets a number of metric decimals, 1; the others hold -1.
TEST(RfgEditorUnits, RowsConvertBothWaysAndBackExactly)
{
    const struct
    {
        const char* Editor;
        const char* Field;
        double InchPound;
        double Metric;
        int MetricDecimals;
    } cases[] = {
        {"TfrmRfgZone", "edTemperature", 212, 100, -1},
        {"TfrmRfgCondenseur", "edMesure8TempCondSCT", 32, 0, -1},
        {"TfrmRfgZone", "edSuperficiePlancher", 10.763910416708914, 1, -1},
        {"TfrmRfgCondenseur", "edCapaciteNominale", 3412.14163312794, 1.0, 1},
        {"TfrmRfgCondenseur", "edVentPuissance", 1.3410221084277332, 1, -1},
        {"TfrmRfgEvaporateur", "edPuissanceVentil", 1.3410221084277332, 1, -1},
    };
    for (const auto& c : cases) {
        const TOrvRfgUnitRow* row =
            FindRfgUnitRow(QString::fromLatin1(c.Editor), QString::fromLatin1(c.Field));
        ASSERT_NE(row, nullptr) << c.Field;
        EXPECT_NEAR(row->ToMetric(c.InchPound), c.Metric, 1e-12) << c.Field;
        // Looser than the way in, because near 3412 neighbouring doubles are already about 4.5e-13
        // apart.
        EXPECT_NEAR(row->FromMetric(c.Metric), c.InchPound, 1e-9) << c.Field;
        EXPECT_EQ(row->MetricDecimals, c.MetricDecimals) << c.Field;
    }
    EXPECT_EQ(FindRfgUnitRow(QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("edNbCondenseur")), nullptr);
}

// The water-cooled type is not among those the list offers, so opening could easily replace it.
// The comparison comes after End, which covers closing as well.
TEST_F(RfgCondenserEditor, OpeningWritesNothing)
{
    Condenser->SetCondenserType(TOrvCondenserType::rctWaterCooled);
    const QStringList before = Stored(*Condenser);
    Logic.Begin(*Condenser, 1);
    EXPECT_EQ(Logic.OpenGroup(), RfgGroupProperties);
    EXPECT_EQ(Logic.Caption(), Condenser->LongName());
    EXPECT_EQ(Logic.Value(QStringLiteral("edCapaciteNominale")).toDouble(), 100000);
    Logic.End();
    EXPECT_EQ(Stored(*Condenser), before);
    EXPECT_EQ(Logic.Object(), nullptr);
}

// The fan power is written together with the rest of the properties, and the stored type must come
// through that write although the list has no entry for it.
TEST_F(RfgCondenserEditor, APropertyChangeWritesThePartAndKeepsAStoredWaterCooledType)
{
    Condenser->SetCondenserType(TOrvCondenserType::rctWaterCooled);
    Logic.Begin(*Condenser, 1);
    Logic.Change(QStringLiteral("edVentPuissance"), 7.5);
    EXPECT_DOUBLE_EQ(Condenser->VentilatorPower(), 7.5);
    EXPECT_EQ(Condenser->CondenserType(), TOrvCondenserType::rctWaterCooled);
    // Counts take the integer part; values outside the bounds stop at them.
    Logic.Change(QStringLiteral("edNbCondenseur"), 3.7);
    EXPECT_EQ(Condenser->NumberOf(), 3);
    Logic.Change(QStringLiteral("edCapaciteNominale"), 1e9);
    EXPECT_DOUBLE_EQ(Condenser->Capacity(), 9999999);
    Logic.Change(QStringLiteral("edNom"), QStringLiteral("Toit"));
    EXPECT_EQ(Condenser->Name(), QStringLiteral("Toit"));
    EXPECT_EQ(Logic.Caption(), Condenser->LongName());
    EXPECT_TRUE(Boxes->Shown.isEmpty());
}

// The fan power is changed while the condenser is air-cooled because that write is the moment when
// the unused pump fields could be overwritten. One pump of power 2 must still be there afterwards.
TEST_F(RfgCondenserEditor, AnAirCooledCondenserLeavesItsPumpFieldsAlone)
{
    Logic.Begin(*Condenser, 1);
    EXPECT_TRUE(Logic.IsUsed(QStringLiteral("edPompePuissance")));
    Logic.Change(QStringLiteral("cboType"), static_cast<int>(TOrvCondenserType::rctAirCooled));
    EXPECT_EQ(Condenser->CondenserType(), TOrvCondenserType::rctAirCooled);
    for (const char* control : {"edPompeNbParCondenseur", "edPompePuissance", "edPompeRendementMoteur"})
        EXPECT_FALSE(Logic.IsUsed(QString::fromLatin1(control))) << control;
    EXPECT_TRUE(Logic.IsUsed(QStringLiteral("edVentPuissance")));
    Logic.Change(QStringLiteral("edVentPuissance"), 6);
    // Back to evaporative: the pumps entered before are still there.
    Logic.Change(QStringLiteral("cboType"), static_cast<int>(TOrvCondenserType::rctEvaporative));
    EXPECT_EQ(Condenser->NbOfPumps(), 1);
    EXPECT_DOUBLE_EQ(Condenser->PumpPower(), 2);
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edPompePuissance")).toDouble(), 2);
    // The list offers types 1 and 3.
    QList<int> ids;
    for (const TOrvRfgChoiceItem& item : Logic.Field(QStringLiteral("cboType"))->Items)
        ids.append(item.ID);
    EXPECT_EQ(ids, (QList<int>{1, 3}));
}

// The views are attached before Begin so that opening fills them. The measure becomes available
// while the editor is closed, and the second opening picks it up.
TEST_F(RfgCondenserEditor, MeasureGroupsFollowTheirSelection)
{
    TGroupSpy floatingGroup;
    TMemoSpy reasons;
    Logic.SetGroupViews(RfgMeasureGroup(K::rmDechFlott), &floatingGroup, &reasons);
    Logic.Begin(*Condenser, 8001);
    // Not available yet: the memo says why.
    EXPECT_TRUE(reasons.Visible);
    EXPECT_EQ(reasons.Lines.size(), 3);
    Logic.End();
    MakeFloatingHeadAvailable();
    Logic.Begin(*Condenser, 8001);
    EXPECT_FALSE(reasons.Visible);
    EXPECT_EQ(Logic.OpenGroup(), RfgMeasureGroup(K::rmDechFlott));
    // Taken as a reference instead of a fixed index: ticking must change the picture and unticking
    // must bring this one back.
    const int notChosen = floatingGroup.Picture;

    Logic.Change(QStringLiteral("chkMesure8Active"), true);
    TOrvrfgMesure* floating = Condenser->GetMesure(K::rmDechFlott, 0);
    EXPECT_TRUE(floating->IsChecked());
    // Halocarbon: the lowest condensing temperature is 80 °F, and it is
    // the field's minimum from now on.
    EXPECT_DOUBLE_EQ(Logic.MinOf(QStringLiteral("edMesure8TempCondSCT")), 80);
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edMesure8TempCondSCT")).toDouble(), 80);
    Logic.Change(QStringLiteral("edMesure8TempCondSCT"), 60);
    // 60 is below the new minimum, so 80 is stored; 85 passes unchanged.
    EXPECT_DOUBLE_EQ(floating->InputVar().Temperature, 80);
    Logic.Change(QStringLiteral("edMesure8TempCondSCT"), 85);
    EXPECT_DOUBLE_EQ(floating->InputVar().Temperature, 85);
    EXPECT_NE(floatingGroup.Picture, notChosen);

    Logic.Change(QStringLiteral("chkMesure8Active"), false);
    EXPECT_FALSE(floating->IsChecked());
    EXPECT_EQ(floatingGroup.Picture, notChosen);
}

TEST_F(RfgCondenserEditor, TheControlModeButtonsWriteTheirSelection)
{
    Logic.Begin(*Condenser, 13000);
    Logic.Change(QStringLiteral("chkMesure13Active"), true);
    Logic.Change(QStringLiteral("edMesure13PctPuissance"), 60);
    Logic.Change(QStringLiteral("rbMesure13Ctrl2Vit"), true);
    // A reference to the measure's own inputs, so the later checks see the new selection without
    // another lookup.
    const TOrvrfgMesInputVar& inputs = Condenser->GetMesure(K::rmEfvVentCond, 0)->InputVar();
    EXPECT_EQ(inputs.Selection, 1);
    EXPECT_DOUBLE_EQ(inputs.Pourcentage, 60);
    EXPECT_FALSE(Logic.Value(QStringLiteral("rbMesure13CtrlEFV")).toBool());
    Logic.Change(QStringLiteral("rbMesure13CtrlEFV"), true);
    // The two buttons share one stored number, 1 for rbMesure13Ctrl2Vit and 0 for
    // rbMesure13CtrlEFV, so choosing one clears the other.
    EXPECT_EQ(inputs.Selection, 0);
    EXPECT_TRUE(Logic.Value(QStringLiteral("rbMesure13CtrlEFV")).toBool());
}

// An unknown control and the motor efficiency, which is not an input here, each raise an error box
// and store nothing.
TEST_F(RfgCondenserEditor, StrayControlsAndDisplayedDataWriteNothing)
{
    Logic.Begin(*Condenser, 1);
    const QStringList before = Stored(*Condenser);
    Logic.Change(QStringLiteral("edInconnu"), 5);
    Logic.Change(QStringLiteral("edVentRendementMoteur"), 5);
    EXPECT_EQ(Boxes->Shown, (QStringList{QStringLiteral("erreur !"), QStringLiteral("erreur !")}));
    // While data is being displayed, changes come from filling the controls and not from the user,
    // so the 9 must not be stored. The flag lives outside the fixture and is switched off again at
    // once.
    NuvControlParameters().SetDisplayingData(true);
    Logic.Change(QStringLiteral("edVentPuissance"), 9);
    NuvControlParameters().SetDisplayingData(false);
    EXPECT_EQ(Stored(*Condenser), before);
}
