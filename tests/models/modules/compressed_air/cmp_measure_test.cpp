/*
 * Checks the rules of the six compressed air measures: their texts, lists, connection choices,
 * error numbers and costs. A typical test takes a measure from the fixture's Project, fills in
 * some entries, calls Run() and compares the numbers in the measure's error list; choices, costs
 * and list items are read without a Run(). The measures depend on each other, since selecting CMP0
 * or CMP1 changes the connections offered to the dryers and which compressor measures stay
 * enabled. Mes1() to Mes6() are CMP0 to CMP5, so the accessor number is one above the CMP number.
 */
#include "models/modules/compressed_air/cmp_measure.h"

#include "models/modules/compressed_air/cmp_test_support.h"

namespace
{

using enum TOrvcmpEquipmentConnection;
using CmpMeasures = TCmpProjectTest;

TEST_F(CmpMeasures, TableTextsAndIdentity)
{
    const TOrvcmpCustomMeasure* cmp0 = Project->Mes1();
    EXPECT_EQ(cmp0->LongName(), "Texte 11 no 1 : Compresseur EFV > 200 hp");
    EXPECT_EQ(cmp0->TagIni(), "MESU1");
    EXPECT_TRUE(cmp0->Name().contains(QStringLiteral("remplacement d\u2019un ensemble")));
    EXPECT_EQ(QString::fromUtf16(Project->Mes6()->TypeRow().refs),
              QStringLiteral("Scénario de référence - Réservoir d\u2019une capacité de"));
    EXPECT_EQ(Project->Mes6()->Name(),
              QStringLiteral("Augmenter la capacité de stockage d\u2019air comprimé"));
    EXPECT_EQ(Project->Mes4()->OptScen(),
              "Scénario plus efficace - Sécheur d'air dessicatif plus performant");
    // GetItem() counts from 0 where the accessors count from 1, so codes[4] belongs to Mes5(). The
    // codes do not rise with the position and cannot be derived from it.
    const char* codes[] = {"SCO0001", "SCO0014", "SCO0015", "SCO0016", "SCO0003", "SCO0006"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Project->Measures().GetItem(i)->Code(), codes[i]);
    EXPECT_EQ(CmpEquipmentConnectionCaption(cecToSystemFixKomp),
              "À un système comportant au moins un compresseur à vitesse fixe");
}

TEST_F(CmpMeasures, ListsAndPeriodsFollowTheTable)
{
    const TOrvcmpCustomMeasure* cmp1 = Project->Mes2();
    EXPECT_FALSE(cmp1->Equipments().Enabled());
    EXPECT_TRUE(cmp1->EquipmentNew().Enabled());
    EXPECT_EQ(cmp1->EquipmentNew().Title(), "Description du compresseur à vitesse variable");
    EXPECT_TRUE(cmp1->Periods().Enabled());
    // The index is the number of shifts: none gives 0 h, three give 6800 h, and four cover the
    // whole year, 24 x 365 = 8760 h.
    EXPECT_EQ(cmp1->Periods().HoursByShift(), std::vector<int>({0, 2400, 4600, 6800, 8760}));
    const TOrvcmpCustomMeasure* cmp5 = Project->Mes6();
    EXPECT_FALSE(cmp5->EquipmentNew().Enabled());
    EXPECT_TRUE(cmp5->EquipmentsToKeep().MustHaveOne());
    EXPECT_EQ(cmp5->EquipmentsToKeep().Name(), "Situation optimale");
    EXPECT_FALSE(cmp5->Periods().Enabled());
}

TEST_F(CmpMeasures, NothingSelected)
{
    Run();
    // Validity and the error count are separate answers: with nothing selected the list is not
    // valid, yet it has no error to show.
    EXPECT_FALSE(Project->Measures().IsValid());
    EXPECT_EQ(Project->Measures().NbErrors(), 0);
    EXPECT_DOUBLE_EQ(Project->Measures().Costs(), 0);
    EXPECT_EQ(Project->Measures().NbActives(), 0);
}

TEST_F(CmpMeasures, AnOfferedConnectionMustBeChosen)
{
    TOrvcmpMeasure3* cmp2 = Project->Mes3();
    cmp2->SetSelected(true);
    cmp2->EquipmentNew().SetName(QStringLiteral("S1"));
    cmp2->EquipmentNew().SetFlow(100);
    cmp2->SetPowerKw(2);
    cmp2->SetNominalPowerKw(3);
    cmp2->SetAverageFlow(50);
    cmp2->SetRunningHours(1000);
    cmp2->SetConnection(cecToProposedKomp);  // offered only with CMP0 or CMP1
    Run();
    // The other entries are complete, so 30030 can only come from the connection. The refused
    // value is not kept aside either: the stored connection is undefined too.
    EXPECT_EQ(cmp2->StoredConnection(), cecUndefined);
    EXPECT_EQ(cmp2->Connection(), cecUndefined);
    EXPECT_EQ(Numbers(cmp2->ErrorsList()), std::vector<int>({30030}));

    cmp2->SetConnection(cecToExistingFixKomp);
    Run();
    EXPECT_EQ(cmp2->NbErrors(), 0);
    EXPECT_EQ(cmp2->ConnectionValue(), "À l'un des compresseurs à vitesse fixe existant");
}

TEST_F(CmpMeasures, TheSmallCompressorTakesTheDryersWithoutChoice)
{
    // CMP1 stays blank apart from its selection, and the dryers get no connection, average flow or
    // running hours. They must still be free of errors, because CMP1 settles the connection for
    // them.
    Project->Mes2()->SetSelected(true);
    for (TOrvcmpCustomMeasure* dryer : {static_cast<TOrvcmpCustomMeasure*>(Project->Mes3()),
                                        static_cast<TOrvcmpCustomMeasure*>(Project->Mes4())}) {
        dryer->SetSelected(true);
        dryer->EquipmentNew().SetName(QStringLiteral("S1"));
        dryer->EquipmentNew().SetFlow(100);
        dryer->SetPowerKw(2);
        dryer->SetNominalPowerKw(3);
    }
    Run();
    for (TOrvcmpCustomMeasure* dryer : {static_cast<TOrvcmpCustomMeasure*>(Project->Mes3()),
                                        static_cast<TOrvcmpCustomMeasure*>(Project->Mes4())}) {
        EXPECT_EQ(dryer->Connection(), cecToProposedKomp);
        // A single possible target leaves nothing to choose, so the count is 0 even though
        // GetConectionsList() still returns that target, as the case "CMP2 with CMP1" below shows.
        EXPECT_EQ(dryer->NbOfAvailableConections(), 0);
        EXPECT_EQ(dryer->NbErrors(), 0);
    }
}

TEST_F(CmpMeasures, ConnectionChoicesByTheCompressorMeasures)
{
    struct TCase
    {
        const char* Name;
        int Selected;  // position of a compressor measure selected, -1: none
        TOrvcmpCustomMeasure* Measure;
        // Integers behind the connection values, in the order offered. 2 is the proposed
        // compressor, so it is expected only in cases where CMP0 or CMP1 is selected.
        std::vector<int> Values;
    };
    const TCase cases[] = {
        {"CMP2 alone", -1, Project->Mes3(), {1, 3}},
        {"CMP2 with CMP0", 0, Project->Mes3(), {1, 2, 3}},
        {"CMP2 with CMP1", 1, Project->Mes3(), {2}},
        {"CMP3 alone", -1, Project->Mes4(), {3, 4, 5}},
        {"CMP3 with CMP0", 0, Project->Mes4(), {2, 3, 4, 5}},
        {"CMP5", 0, Project->Mes6(), {1, 3}},
        {"CMP4", 1, Project->Mes5(), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both compressor measures are set for each case, so no selection is left over from the
        // case before; -1 matches neither index and clears both.
        for (int i = 0; i < 2; ++i)
            Project->Measures().GetItem(i)->SetSelected(i == c.Selected);
        std::vector<int> values;
        QStringList captions;
        for (const TOrvcmpConnectionChoice& choice : c.Measure->GetConectionsList()) {
            values.push_back(static_cast<int>(choice.Value));
            captions.append(choice.Caption);
        }
        EXPECT_EQ(values, c.Values);
        // CMP4 offers no connection, and front() on its empty caption list would be undefined
        // behaviour.
        if (!values.empty()) {
            EXPECT_EQ(captions.front(),
                      CmpEquipmentConnectionCaption(static_cast<TOrvcmpEquipmentConnection>(values[0])));
        }
    }
}

TEST_F(CmpMeasures, CompressorMeasuresExcludeEachOtherWithoutUnselecting)
{
    TOrvcmpCustomMeasure* cmp0 = Project->Mes1();
    TOrvcmpCustomMeasure* cmp1 = Project->Mes2();
    TOrvcmpCustomMeasure* cmp5 = Project->Mes6();
    EXPECT_TRUE(cmp0->Enabled() && cmp1->Enabled() && cmp5->Enabled());
    cmp0->SetSelected(true);
    cmp1->SetSelected(true);
    // A measure is disabled by the selection of another one, not by its own. Here CMP0 and CMP1
    // disable each other and both disable CMP5, while the two selections stay as they were.
    EXPECT_FALSE(cmp0->Enabled());
    EXPECT_FALSE(cmp1->Enabled());
    EXPECT_FALSE(cmp5->Enabled());
    EXPECT_TRUE(cmp0->Selected() && cmp1->Selected());
    EXPECT_TRUE(Project->Mes3()->Enabled() && Project->Mes4()->Enabled() && Project->Mes5()->Enabled());
    cmp0->SetSelected(false);
    // With CMP0 unselected nothing stands against CMP1 any more, but CMP1 is still selected and
    // keeps CMP0 and CMP5 disabled.
    EXPECT_TRUE(cmp1->Enabled());
    EXPECT_FALSE(cmp5->Enabled());
    EXPECT_FALSE(cmp0->Enabled());
}

TEST_F(CmpMeasures, KeptFlowAboveTheExistingFlow)
{
    TOrvcmpMeasure3* cmp2 = Project->Mes3();
    cmp2->SetSelected(true);
    cmp2->SetConnection(cecToExistingFixKomp);
    cmp2->Equipments().AddItem(QStringLiteral("S1"), 0, 0, 1000);
    // Keeping 1500 cfm out of an existing 1000 cfm is the one contradiction here; the remaining
    // entries are filled in so that no other number joins 30011.
    cmp2->EquipmentsToKeep().AddItem(QStringLiteral("S2"), 0, 0, 1500);
    cmp2->EquipmentNew().SetName(QStringLiteral("S3"));
    cmp2->EquipmentNew().SetFlow(800);
    cmp2->SetAverageFlow(500);
    cmp2->SetRunningHours(4000);
    cmp2->SetPowerKw(2);
    cmp2->SetNominalPowerKw(3);
    Run();
    ASSERT_EQ(Numbers(cmp2->ErrorsList()), std::vector<int>({30011}));
    EXPECT_EQ(cmp2->ErrorsList().Strings(0), "1\u00a0500 cfm > 1\u00a0000 cfm");
}

TEST_F(CmpMeasures, AnInvalidAuditAndEmptyRequiredListsAreReported)
{
    TOrvcmpMeasure6* cmp5 = Project->Mes6();
    cmp5->SetSelected(true);
    cmp5->SetConnection(cecToSystem);  // needs the audit, which is empty
    Run();
    // The order counts: the audit is reported before the empty list. The second message is filled
    // with the name of the list that must hold an item.
    EXPECT_EQ(Numbers(cmp5->ErrorsList()), std::vector<int>({30099, 30010}));
    EXPECT_EQ(cmp5->ErrorsList().Strings(1), "Situation optimale");
    EXPECT_FALSE(Project->Measures().IsValid());
}

TEST_F(CmpMeasures, WorkingPeriodsMustHoldHours)
{
    TOrvcmpMeasure2* cmp1 = Project->Mes2();
    cmp1->SetSelected(true);
    cmp1->EquipmentNew().SetName(QStringLiteral("EFV"));
    cmp1->EquipmentNew().SetPhp(50);
    // A pressure is entered because a zero one would add 30200 to the expected 30020.
    cmp1->SetDischargePressure(100);
    Run();
    EXPECT_EQ(Numbers(cmp1->ErrorsList()), std::vector<int>({30020}));
    cmp1->Periods().GetItem(0)->SetNumberOfMonths(12);
    cmp1->Periods().GetItem(0)->SetNumberOfShifts(3);
    Run();
    EXPECT_EQ(cmp1->NbErrors(), 0);
    // Twelve months at three shifts give the full 6800 h of the shift table.
    EXPECT_EQ(cmp1->Periods().GetTotalHours(), 6800);
}

TEST_F(CmpMeasures, EquipmentNeedsWhatItsMeasureUses)
{
    struct TCase
    {
        TOrvcmpCustomMeasure* Measure;
        const char* Name;
        double Php, Flow, Capacity;
        bool Valid;
    };
    const TCase cases[] = {
        {Project->Mes1(), "C", 0, 400, 0, false},  // CMP0 needs hp
        {Project->Mes1(), "C", 100, 400, 0, true},
        {Project->Mes2(), "C", 100, 0, 0, true},  // CMP1: hp without flow
        {Project->Mes2(), "C", 0, 400, 0, false},
        {Project->Mes3(), "S", 0, 0, 0, false},  // dryers need a flow
        {Project->Mes4(), "S", 0, 300, 0, true},
        {Project->Mes5(), "P", 0, 0, 0, true},   // drains: a name is enough
        {Project->Mes6(), "R", 0, 0, 0, false},  // reservoirs need a capacity
        {Project->Mes6(), "R", 0, 0, 500, true},
        {Project->Mes6(), "", 0, 0, 500, false},  // every item needs a name
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Measure->Abrev().toStdString() << " " << c.Php << " hp "
                                        << c.Flow << " cfm " << c.Capacity << " gal");
        TOrvCmpEquipmentItems& list = c.Measure->Equipments();
        // AddItem() takes the capacity before hp and flow, unlike the field order of TCase;
        // swapping them would still compile, as the three are doubles.
        TOrvCmpEquipmentItem* item = list.AddItem(QString::fromUtf8(c.Name), c.Capacity, c.Php, c.Flow);
        EXPECT_EQ(item->IsValid(), c.Valid);
        EXPECT_EQ(item->GetTag(), "EQU1");
        // Mes1() and others come up more than once, and the tag is numbered by position: without
        // the Clear() the second item would no longer be EQU1.
        list.Clear();
    }
    // An empty item is no item.
    EXPECT_TRUE(Project->Mes1()->Equipments().AddItem(QString(), 0, 0, 0)->IsValid());
}

TEST_F(CmpMeasures, CostsOfTheSelectedMeasures)
{
    Project->Mes1()->SetSelected(true);
    Project->Mes6()->SetSelected(true);
    // Nothing is entered, so only the fixed parts count: 1000 for CMP0 and 6000 for CMP5.
    EXPECT_DOUBLE_EQ(Project->Measures().Costs(), 7000);
    EXPECT_EQ(Project->Measures().NbActives(), 2);
}

}  // namespace
