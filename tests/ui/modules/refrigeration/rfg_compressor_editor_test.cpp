/*
 * Checks the compressor editor of the refrigeration module at three levels: free functions that
 * work out choices, keys, shares and open groups, the same rules read from and written to a
 * modelled compressor, and the editor logic driven control by control without a window.
 * Attribution data follows one path: a table of periods and rows goes through a writer into keyed
 * text lines on the compressor, and reading parses those lines back. The logic tests open the
 * editor with Begin, change controls by name, then compare the model with what the logic shows. In
 * code, periods and rows count from 0, while the control names count them from 1.
 */
#include "ui/modules/refrigeration/rfg_compressor_editor.h"

#include "framework/base/string_list.h"
#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "rfg_editor_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

// Type 3 is offered only with an HFC, and ammonia also removes type 4. The stored type joins the
// list even when the refrigerant rules it out, so that a project opened later still shows what it
// holds.
TEST(RfgCompressorEditor, TypeChoicesFollowTheFinalRefrigerant)
{
    struct TCase
    {
        bool Hfc;
        bool Ammonia;
        int Stored;
        QVector<int> IDs;
        // The subset of IDs that must come back with Active off; an ID listed here must also stand
        // in IDs.
        QVector<int> Inactive;
    };
    const TCase cases[] = {
        {true, false, 1, {1, 2, 3, 4}, {}},
        {false, true, 1, {1, 2}, {}},
        {false, false, 2, {1, 2, 4}, {}},
        // A stored type no longer offered stays, inactive.
        {false, false, 3, {1, 2, 3, 4}, {3}},
        {false, true, 4, {1, 2, 4}, {4}},
    };
    for (const TCase& c : cases) {
        QVector<int> ids;
        QVector<int> inactive;
        for (const TOrvRfgCompressorChoice& choice : RfgCompressorTypeChoices(c.Hfc, c.Ammonia, c.Stored)) {
            ids.append(choice.ID);
            if (!choice.Active)
                inactive.append(choice.ID);
        }
        // Both lists are compared in order, so a kept type has to appear at its usual place:
        // stored type 3 comes between 2 and 4, not at the end.
        EXPECT_EQ(ids, c.IDs) << c.Hfc << c.Ammonia << c.Stored;
        EXPECT_EQ(inactive, c.Inactive) << c.Hfc << c.Ammonia << c.Stored;
    }
    // A stored type of 0 adds nothing to the list, so index 2 is type 3. The optional fourth
    // argument switches the captions to English.
    EXPECT_EQ(RfgCompressorTypeChoices(true, false, 0).at(2).Caption, QStringLiteral("à spirale (Scroll)"));
    EXPECT_EQ(RfgCompressorTypeChoices(true, false, 0, true).at(3).Caption,
              QStringLiteral("Semi-hermetic piston"));
}

// The long list 1, 2, 3 needs three things together: an existing project, a compressor with IsNew
// 0 and no refrigerant limitations. Changing one of them gives 3, 4, which leaves type 3 as the
// only one common to both lists.
TEST(RfgCompressorEditor, CoolingTypesByProjectKindAndCompressor)
{
    struct TCase
    {
        bool Existing;
        // 1 is what rbAjout stores and 2 what rbRemplacement stores; 0 is a compressor that is
        // neither.
        int IsNew;
        bool Limitations;
        QVector<int> IDs;
    };
    const TCase cases[] = {
        {true, 0, false, {1, 2, 3}}, {true, 1, false, {3, 4}},  {true, 2, false, {3, 4}},
        {true, 0, true, {3, 4}},     {false, 0, false, {3, 4}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RfgCoolingTypeIDs(c.Existing, c.IsNew, c.Limitations), c.IDs)
            << c.Existing << c.IsNew << c.Limitations;
    // A selection survives a rebuilt list only if the list still holds it. Otherwise it becomes 0,
    // meaning no selection, rather than moving to the first entry.
    EXPECT_EQ(RfgKeptChoice({3, 4}, 3), 3);
    EXPECT_EQ(RfgKeptChoice({3, 4}, 1), 0);
}

TEST(RfgCompressorEditor, CaseCodesChooseTheOpenGroup)
{
    using enum TOrvRfgCompressorGroup;
    // Codes are matched as listed, not by their last digit alone: 1001 and 3011 open the
    // properties, yet 7001 and 17001 also end in 1 and open nothing. Zero and negative codes open
    // nothing either.
    const std::pair<int, TOrvRfgCompressorGroup> cases[] = {
        {1, cgProperties},    {2, cgErrors},        {3, cgLinks},   {4, cgNone},
        {1001, cgProperties}, {3011, cgProperties}, {1002, cgNone}, {7001, cgNone},
        {17001, cgNone},      {-1, cgNone},         {0, cgNone},
    };
    for (const auto& [cas, group] : cases)
        EXPECT_EQ(RfgCompressorGroupOfCase(cas), group) << cas;
}

// The key is the zone ID followed by a number: ten per period, two per row, plus one for the TR
// line. Period 2, row 3 gives 20 + 6 = 26 for the share and 27 for the TR. The number is not
// padded, so period 0, row 0 adds a single 0.
TEST(RfgCompressorEditor, KeysJoinZonePeriodAndRow)
{
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z1"), 2, 3, false), QStringLiteral("Z126"));
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z1"), 2, 3, true), QStringLiteral("Z127"));
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z7"), 0, 0, false), QStringLiteral("Z70"));
}

// Keys have no separator, so "Z126" reads as Z1 with 26 (period 2, row 3) or as Z12 with 6 (period
// 0, row 3). The list of known zone IDs settles it: the longer matching ID owns the line. Without
// it Z1 would pick up the figures of Z12.
TEST(RfgCompressorEditor, ALongerZoneIDKeepsItsOwnLines)
{
    TStringList lines;
    lines.Add(QStringLiteral("Z126=40"));
    // The TR is written with a comma here and with a point for Z1 below; both must parse whatever
    // the user's format.
    lines.Add(QStringLiteral("Z127=12,5"));
    lines.Add(QStringLiteral("Z10=50"));
    lines.Add(QStringLiteral("Z11=8.5"));
    const QStringList known{QStringLiteral("Z1"), QStringLiteral("Z12")};

    const TOrvRfgAttribTable z12 = RfgReadAttribRows(lines, QStringLiteral("Z12"), known);
    EXPECT_EQ(z12[0][3].Share, 40);
    EXPECT_DOUBLE_EQ(z12[0][3].TR, 12.5);
    EXPECT_EQ(z12[0][0].Share, 0);

    const TOrvRfgAttribTable z1 = RfgReadAttribRows(lines, QStringLiteral("Z1"), known);
    // The same two lines must not be counted a second time under the shorter ID.
    EXPECT_EQ(z1[2][3].Share, 0);
    EXPECT_DOUBLE_EQ(z1[2][3].TR, 0);
    EXPECT_EQ(z1[0][0].Share, 50);
    EXPECT_DOUBLE_EQ(z1[0][0].TR, 8.5);
}

// The maximum is 100 less the shares of the other rows, leaving out the row's own. Row 2 gets 100
// - 60 - 30 = 10, and row 0 gets 100 - 30 = 70 although it holds 60 now. Shares that already pass
// 100, as 80 + 40 do, give 0 and not a negative bound.
TEST(RfgCompressorEditor, AShareTakesWhatTheOthersLeave)
{
    const TOrvRfgAttribPeriod period{{{60, 10}, {30, 5}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(RfgShareMaximum(period, 2), 10);
    EXPECT_EQ(RfgShareMaximum(period, 0), 70);
    const TOrvRfgAttribPeriod full{{{80, 0}, {40, 0}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(RfgShareMaximum(full, 2), 0);
}

// Stands in for the compressor behind the writer interface. It keeps the calls as text in the
// order received, so one list comparison checks the values, the order and the absence of extra
// calls.
class TRecordingWriter : public IOrvRfgAttribWriter
{
public:
    void SetPoint(int Period, int Row, double Share, double TR) override
    {
        Calls.append(QStringLiteral("set %1 %2 %3 %4").arg(Period).arg(Row).arg(Share).arg(TR));
    }
    void ClearPoint(int Period, int Row) override
    {
        Calls.append(QStringLiteral("clear %1 %2").arg(Period).arg(Row));
    }
    void RowWritten() override { ++Rows; }
    QStringList Calls;
    // Counted apart from Calls, because RowWritten follows cleared rows as well as set ones.
    int Rows = 0;
};

// For an enclosure the period flags and the entered share are both ignored. Only the TR of row 0
// is taken, and periods 2 and 3, left empty in the table, are still written with share 100 and TR
// 0.
TEST(RfgCompressorEditor, AnEnclosureStoresRowOneAtFullShareInEveryPeriod)
{
    TOrvRfgAttribTable rows{};
    rows[0][0] = {0, 20};
    rows[1][0] = {0, 30};
    rows[0][1] = {50, 7};  // not used for an enclosure
    TRecordingWriter writer;
    RfgWriteAttribRows(writer, TOrvrfgTypeZone::rtzEntrepot, {true, false, false, false}, rows);
    EXPECT_EQ(writer.Calls,
              (QStringList{"set 0 0 100 20", "set 1 0 100 30", "set 2 0 100 0", "set 3 0 100 0"}));
    EXPECT_EQ(writer.Rows, 4);
}

// A row is cleared only when its share and its TR are both zero: row 1, with share 0 and TR 5, is
// still set. Period 1 does not operate, so it gets neither set nor clear calls and its figures in
// the table are passed over.
TEST(RfgCompressorEditor, AProcessStoresTheRowsOfItsPeriodsAndDropsZeroRows)
{
    TOrvRfgAttribTable rows{};
    rows[0][0] = {60, 40};
    rows[0][1] = {0, 5};
    rows[1][0] = {70, 10};  // a period the process does not operate in
    TRecordingWriter writer;
    RfgWriteAttribRows(writer, TOrvrfgTypeZone::rtzProcede, {true, false, false, false}, rows);
    EXPECT_EQ(writer.Calls,
              (QStringList{"set 0 0 60 40", "set 0 1 0 5", "clear 0 2", "clear 0 3", "clear 0 4"}));
    // Two rows set and three cleared: the notification comes once per row handled.
    EXPECT_EQ(writer.Rows, 5);

    TRecordingWriter none;
    // A zone of undefined type writes nothing, even with the four periods flagged and figures in
    // the table.
    RfgWriteAttribRows(none, TOrvrfgTypeZone::rtzIndefini, {true, true, true, true}, rows);
    EXPECT_TRUE(none.Calls.isEmpty());
}

// A 100 TR compressor serving one process zone, operating in period 0,
// through one evaporator.
class RfgCompressorAttribution : public TRfgTest
{
protected:
    // Builds the plant from the zone outwards: the evaporator is linked to the zone and the
    // compressor to the evaporator, which is how the compressor reaches the zone.
    // UpdateAttributions comes last, once the links and the capacity are in place. Period 0 gets
    // both weekly hours on the project and the operation flag on the zone.
    RfgCompressorAttribution()
    {
        TOrvrfgProject& project = NewProject(false);
        Info = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Info->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        Info->RequisOperation().SetHrsSemPer(0, 50);
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        Zone->SetNbSemFonctProcede(52);
        Zone->SetPeriodeOperation(0, true);
        Zone->RequisRefrig().Conditionnement = 100;
        TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
        evaporator->Link(Zone, true);
        Komp = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
        Komp->Link(evaporator, true);
        Komp->SetCapacityTR(100);
        Komp->UpdateAttributions();
    }

    // These three point to objects created through the project; the fixture does not delete them.
    TOrvrfgProjectItem* Info = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgCompresseur* Komp = nullptr;
};

// A row takes two text lines, one for the share and one for the TR. Two rows therefore give 4
// lines, and emptying the second leaves 2, with one item less in the attribution of that period.
TEST_F(RfgCompressorAttribution, WrittenRowsReachTheAttributionsAndZeroRowsLeaveNoLines)
{
    // The zone is found through the evaporator, as the compressor has no direct link to it.
    ASSERT_EQ(RfgCompressorZones(*Komp), QVector<TOrvrfgZone*>{Zone});
    TOrvRfgAttribTable rows = RfgCompressorAttribRows(*Komp, *Zone);
    rows[0][0] = {50, 80};
    rows[0][1] = {50, 40};
    RfgWriteCompressorAttribRows(*Komp, *Zone, rows);
    EXPECT_EQ(Komp->AttribList().Count(), 4);
    TOrvrfgAttribKomps* attribution = Komp->Attribution().FindByZone(Zone);
    ASSERT_NE(attribution, nullptr);
    EXPECT_EQ(attribution->GetItem(0)->NbOfItems(), 2);

    const TOrvRfgAttribTable read = RfgCompressorAttribRows(*Komp, *Zone);
    EXPECT_EQ(read[0][1].Share, 50);
    EXPECT_DOUBLE_EQ(read[0][1].TR, 40);

    rows[0][1] = {};
    RfgWriteCompressorAttribRows(*Komp, *Zone, rows);
    EXPECT_EQ(Komp->AttribList().Count(), 2);
    EXPECT_EQ(Komp->Attribution().FindByZone(Zone)->GetItem(0)->NbOfItems(), 1);
}

// What is stored and what is shown differ for an enclosure: the 30 % and 5 TR stored in row 1 read
// back as zero, and row 0 shows 100 % in periods where nothing was stored. The TR of row 0 is the
// stored one.
TEST_F(RfgCompressorAttribution, AnEnclosureShowsRowOneAtFullShare)
{
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 25);
    Komp->SetAttribPoint(*Zone, 0, 1, 30, 5);
    const TOrvRfgAttribTable rows = RfgCompressorAttribRows(*Komp, *Zone);
    for (const TOrvRfgAttribPeriod& period : rows) {
        EXPECT_EQ(period[0].Share, 100);
        EXPECT_EQ(period[1].Share, 0);
    }
    EXPECT_DOUBLE_EQ(rows[0][0].TR, 25);
    EXPECT_DOUBLE_EQ(rows[0][1].TR, 0);
}

TEST_F(RfgCompressorAttribution, OnlyAScrewUsesTheOperationAndCoolingTypes)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    EXPECT_TRUE(RfgCompressorAvailability(*Komp).Operation);
    EXPECT_TRUE(RfgCompressorAvailability(*Komp).IsNew);
    for (const auto type : {TOrvrfgCompressorType::rktReciproque, TOrvrfgCompressorType::rktScroll,
                            TOrvrfgCompressorType::rktPiston}) {
        Komp->SetCompressorType(type);
        EXPECT_FALSE(RfgCompressorAvailability(*Komp).Operation) << static_cast<int>(type);
    }
}

// Period 2 needs hours on the project as well as the flag on the zone, so both are set. An
// undefined zone and a null zone have no visible period.
TEST_F(RfgCompressorAttribution, PeriodGroupsFollowTheZoneAndTheSelectionSurvivesARefill)
{
    Info->RequisOperation().SetHrsSemPer(2, 20);
    Zone->SetPeriodeOperation(2, true);
    EXPECT_EQ(RfgVisiblePeriods(Zone), (std::array<bool, 4>{true, false, true, false}));
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    EXPECT_EQ(RfgVisiblePeriods(Zone), (std::array<bool, 4>{true, false, true, false}));
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzIndefini);
    EXPECT_EQ(RfgVisiblePeriods(Zone), (std::array<bool, 4>{}));
    EXPECT_EQ(RfgVisiblePeriods(nullptr), (std::array<bool, 4>{}));

    TOrvrfgZone* other = Zone;
    // The zone is looked up in the new list by pointer, so it is found at index 1 after a null
    // entry. With no earlier zone the first entry is taken, and an empty list gives -1.
    EXPECT_EQ(RfgKeptZoneIndex({nullptr, Zone}, Zone), 1);
    EXPECT_EQ(RfgKeptZoneIndex({other}, nullptr), 0);
    EXPECT_EQ(RfgKeptZoneIndex({}, Zone), -1);
}

// The compressor editor's logic on the small plant.
class RfgCompressorForm : public TRfgCompressorEditorTest
{
protected:
    // Runs before the base fixture is torn down, so the logic lets go of the compressor while the
    // plant still exists. Tests that call End themselves reach it a second time here, so End must
    // accept being called with nothing open.
    ~RfgCompressorForm() override { Logic.End(); }

    void Open(int Cas = 1) { Logic.Begin(*Komp, Cas); }
    // Gives the offered IDs in list order, inactive entries included; check Active on the items
    // themselves.
    QVector<int> ItemIDs(const char* Control) const
    {
        QVector<int> ids;
        for (const TOrvRfgChoiceItem& item : Logic.Items(QString::fromLatin1(Control)))
            ids.append(item.ID);
        return ids;
    }
    void Change(const QString& Control, const QVariant& Value) { Logic.Change(Control, Value); }

    TOrvRfgCompressorLogic Logic;
};

// The model is filled before the snapshot, so a difference afterwards can only come from opening
// the editor. Control (1, 1) is period 0, row 0 of the table.
TEST_F(RfgCompressorForm, OpeningWritesNothingAndShowsTheCompressor)
{
    Komp->SetName(QStringLiteral("K1"));
    Komp->SetPuissanceBHP(40);
    Komp->SetAttribPoint(*Zone, 0, 0, 60, 80);
    const QStringList before = Stored(*Komp);
    Open();
    EXPECT_EQ(Stored(*Komp), before);
    EXPECT_EQ(Logic.Value(QStringLiteral("edNom")).toString(), QStringLiteral("K1"));
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edPuissanceParCompresseur")).toDouble(), 40);
    EXPECT_EQ(Logic.ZoneCaptions(), QStringList{Zone->FmtNameTR()});
    EXPECT_EQ(Logic.Value(RfgShareControl(1, 1)).toInt(), 60);
    EXPECT_DOUBLE_EQ(Logic.Value(RfgNeedControl(1, 1)).toDouble(), 80);
    EXPECT_EQ(Logic.PeriodCaption(0), Zone->PeriodeLabel(0));
    EXPECT_EQ(Logic.Caption(), Komp->LongName());
}

// The groups that should stay closed are checked too, so a code that opens one too many fails.
// Code 3 is the one that opens two groups. The editor is ended between codes because each one is a
// new opening.
TEST_F(RfgCompressorForm, CaseCodesOpenTheirGroups)
{
    const std::pair<int, QVector<int>> cases[] = {
        {1, {RfgGroupProperties}},
        {2, {RfgGroupErrors}},
        {3, {RfgGroupLinks, RfgGroupCondenserLinks}},
        {1001, {RfgGroupProperties}},
        {7001, {}},
        {17001, {}},
        {-1, {}},
    };
    const int groups[] = {RfgGroupProperties, RfgGroupErrors,         RfgGroupReference,
                          RfgGroupLinks,      RfgGroupCondenserLinks, RfgGroupAttribution};
    for (const auto& [cas, open] : cases) {
        Open(cas);
        for (int group : groups)
            EXPECT_EQ(Logic.IsOpenGroup(group), open.contains(group)) << cas << " " << group;
        Logic.End();
    }
}

// A change to one properties control writes the whole group back to the compressor. That is why
// the cooling type becomes undefined only when the name changes: the list had already lost it, and
// the next write stores the empty selection.
TEST_F(RfgCompressorForm, APropertiesChangeWritesEveryFieldAndRebuildsTheCoolingTypes)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Komp->SetIsNew(0);
    Komp->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrExistingThermosiphon);
    Open();
    EXPECT_EQ(ItemIDs("cboTypeRefroidissement"), (QVector<int>{1, 2, 3}));
    EXPECT_EQ(Logic.Value(QStringLiteral("cboTypeRefroidissement")).toInt(), 1);

    // An added compressor: existing thermosiphon is no longer offered and
    // shows no selection; the next change leaves the type undefined.
    Change(QStringLiteral("rbAjout"), true);
    EXPECT_EQ(Komp->IsNew(), 1);
    EXPECT_EQ(ItemIDs("cboTypeRefroidissement"), (QVector<int>{3, 4}));
    EXPECT_EQ(Logic.Value(QStringLiteral("cboTypeRefroidissement")).toInt(), 0);
    Change(QStringLiteral("edNom"), QStringLiteral("K2"));
    EXPECT_EQ(Komp->Name(), QStringLiteral("K2"));
    EXPECT_EQ(Komp->TypeRefroi(), TOrvrfgCompressorTypeRefroi::rktrIndefini);

    // A type still offered is kept.
    Change(QStringLiteral("cboTypeRefroidissement"), 3);
    // Type 3 stands in both cooling lists, and the list is 3, 4 for an added compressor as for a
    // replacement, so the selection holds.
    Change(QStringLiteral("rbRemplacement"), true);
    EXPECT_EQ(Komp->IsNew(), 2);
    EXPECT_EQ(Logic.Value(QStringLiteral("cboTypeRefroidissement")).toInt(), 3);
    EXPECT_FALSE(Logic.Value(QStringLiteral("rbAjout")).toBool());

    // Counts are written whole and values held at their bounds.
    Change(QStringLiteral("edNbCompresseur"), 3.7);
    Change(QStringLiteral("edAugmTempSST"), 9.0);
    // 3.7 is cut to 3, not rounded to 4, and the rise of 9 stops at its upper bound of 5.
    EXPECT_EQ(Komp->NumberOf(), 3);
    EXPECT_DOUBLE_EQ(Komp->DeltaTssT(), 5);
}

// Changing the count writes the type back along with the other properties, so an inactive entry
// must still count as the selection or scroll would be lost. Once another type is chosen, nothing
// stored calls for scroll and it leaves the list.
TEST_F(RfgCompressorForm, AStoredTypeNoLongerOfferedSurvivesOtherChanges)
{
    // R-22 is no HFC: scroll is not offered.
    Item->SetIDrefrigerant(1, TOrvrfgIDrefrigerant::rr22);
    Komp->SetCompressorType(TOrvrfgCompressorType::rktScroll);
    Open();
    const QVector<TOrvRfgChoiceItem> items = Logic.Items(QStringLiteral("cboType"));
    ASSERT_EQ(ItemIDs("cboType"), (QVector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(items[2].Active);
    Change(QStringLiteral("edNbCompresseur"), 2);
    EXPECT_EQ(Komp->CompressorType(), TOrvrfgCompressorType::rktScroll);
    Change(QStringLiteral("cboType"), 2);
    EXPECT_EQ(Komp->CompressorType(), TOrvrfgCompressorType::rktReciproque);
    EXPECT_EQ(ItemIDs("cboType"), (QVector<int>{1, 2, 4}));
}

// The used flags are read again after a change: subcooling opens the auxiliary motor power, and
// leaving the screw type closes the operation and cooling types.
TEST_F(RfgCompressorForm, FieldsAreUsedByTheModelsRules)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Open();
    for (const char* control : {"cboTypeFonctionnement", "cboTypeRefroidissement", "rbAjout", "edAugmTempSST",
                                "edTempCondensationSCT", "chkSousRefroidissement"})
        EXPECT_TRUE(Logic.IsUsed(QString::fromLatin1(control))) << control;
    EXPECT_FALSE(Logic.IsUsed(QStringLiteral("edPuissMotAux")));
    Change(QStringLiteral("chkSousRefroidissement"), true);
    EXPECT_TRUE(Logic.IsUsed(QStringLiteral("edPuissMotAux")));

    Change(QStringLiteral("cboType"), 2);
    EXPECT_FALSE(Logic.IsUsed(QStringLiteral("cboTypeFonctionnement")));
    EXPECT_FALSE(Logic.IsUsed(QStringLiteral("cboTypeRefroidissement")));

    // A halocarbon project with no HFC on either side has limitations.
    for (int side : {0, 1})
        Item->SetIDrefrigerant(side, TOrvrfgIDrefrigerant::rr22);
    ASSERT_TRUE(Item->RefrigerantHaveLimitations());
    // The refrigerants were set straight on the model, so a change to an unrelated field goes
    // through the logic before the flags are read.
    Change(QStringLiteral("edNom"), QStringLiteral("K"));
    for (const char* control : {"edAugmTempSST", "edTempCondensationSCT", "rbExistant", "rbAjout"})
        EXPECT_FALSE(Logic.IsUsed(QString::fromLatin1(control))) << control;
}

// The group appears only when the model says the compressor needs an existing one to compare with,
// here a replacement in a V3 project. Its controls write to Reference(), and the empty
// manufacturer on the compressor shows that the two units do not mix.
TEST_F(RfgCompressorForm, TheReferenceGroupFollowsTheModelAndWritesTheReplacedUnit)
{
    Komp->Project()->SetIsV3(true);
    Komp->SetIsNew(0);
    Open();
    EXPECT_FALSE(Logic.IsGroupShown(RfgGroupReference));
    Change(QStringLiteral("rbRemplacement"), true);
    ASSERT_TRUE(Komp->NeedExistingCompressor());
    EXPECT_TRUE(Logic.IsGroupShown(RfgGroupReference));

    Change(QStringLiteral("edRefManufacturier"), QStringLiteral("Nord"));
    Change(QStringLiteral("edRefPuissanceParCompresseur"), 30.0);
    Change(QStringLiteral("edRefCapaciteCompresseur"), 20.0);
    EXPECT_EQ(Komp->Reference().Manufacturier(), QStringLiteral("Nord"));
    EXPECT_DOUBLE_EQ(Komp->Reference().PuissanceBHP(), 30);
    EXPECT_DOUBLE_EQ(Komp->Reference().CapacityTR(), 20);
    EXPECT_TRUE(Komp->Manufacturier().isEmpty());
    // The model keeps the efficiency as a fraction and the control shows a percentage, so 0.9
    // would read 90.
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edRefRendementMoteur")).toDouble(),
                     Komp->Reference().PolyEfficiency() * 100);

    Change(QStringLiteral("rbAjout"), true);
    EXPECT_FALSE(Logic.IsGroupShown(RfgGroupReference));
}

// Refusing must leave everything as it was: SetLinked returns false, the box stays ticked and both
// attribution lines (share and TR) remain. Accepting removes the link, and with it the only zone
// the compressor reached.
TEST_F(RfgCompressorForm, UnlinkingAnEvaporatorAsksFirst)
{
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 50);
    Komp->ExecuteAttrib();
    Open();
    const TOrvRfgLinkList evaporators = Logic.Links(TOrvrfgComponentType::rctEvaporateur);
    ASSERT_EQ(evaporators.Items.size(), 1);
    EXPECT_TRUE(evaporators.Items[0].Linked);
    EXPECT_FALSE(evaporators.Hint.isEmpty());

    Questions.Answer = QStringLiteral("Non");
    EXPECT_FALSE(Logic.SetLinked(TOrvrfgComponentType::rctEvaporateur, 0, false));
    EXPECT_EQ(Questions.Asked, QStringList{RfgUnlinkEvaporatorQuestion.toString()});
    EXPECT_TRUE(Logic.Links(TOrvrfgComponentType::rctEvaporateur).Items[0].Linked);
    EXPECT_EQ(Komp->AttribList().Count(), 2);
    EXPECT_EQ(Logic.Zone(), Zone);

    // Yes on the last evaporator: no zone left, no period group shown.
    Questions.Answer = QStringLiteral("Oui");
    EXPECT_TRUE(Logic.SetLinked(TOrvrfgComponentType::rctEvaporateur, 0, false));
    EXPECT_FALSE(Logic.Links(TOrvrfgComponentType::rctEvaporateur).Items[0].Linked);
    EXPECT_TRUE(Logic.ZoneCaptions().isEmpty());
    EXPECT_EQ(Logic.Zone(), nullptr);
    EXPECT_EQ(Logic.VisiblePeriods(), (std::array<bool, 4>{}));

    // Linking again asks nothing and lists the zone again.
    EXPECT_TRUE(Logic.SetLinked(TOrvrfgComponentType::rctEvaporateur, 0, true));
    // Still the two questions asked for the two attempts to unlink.
    EXPECT_EQ(Questions.Asked.size(), 2);
    EXPECT_EQ(Logic.Zone(), Zone);
}

// Unlinking a condenser goes straight through. An index past the end of the list returns false and
// changes nothing.
TEST_F(RfgCompressorForm, CondensersAreTickedWithoutAQuestion)
{
    Open();
    EXPECT_TRUE(Logic.SetLinked(TOrvrfgComponentType::rctCondenseur, 0, false));
    EXPECT_FALSE(Komp->HasLinkOfType(TOrvrfgComponentType::rctCondenseur));
    EXPECT_TRUE(Logic.SetLinked(TOrvrfgComponentType::rctCondenseur, 0, true));
    EXPECT_TRUE(Komp->HasLinkOfType(TOrvrfgComponentType::rctCondenseur));
    EXPECT_TRUE(Questions.Asked.isEmpty());
    EXPECT_FALSE(Logic.SetLinked(TOrvrfgComponentType::rctCondenseur, 5, true));
}

// With 60 and 30 entered, the third row may take 100 - 60 - 30 = 10, so an entry of 50 is stored
// as 10. The row has no TR, so bringing the share back to 0 empties it and removes its two lines.
TEST_F(RfgCompressorForm, AShareIsHeldToWhatThePeriodsOtherSharesLeave)
{
    Open();
    Change(RfgShareControl(1, 1), 60);
    Change(RfgShareControl(1, 2), 30);
    EXPECT_DOUBLE_EQ(Logic.MaxOf(RfgShareControl(1, 3)), 10);
    Change(RfgShareControl(1, 3), 50);
    EXPECT_EQ(Logic.Value(RfgShareControl(1, 3)).toInt(), 10);
    const TOrvRfgAttribTable rows = RfgCompressorAttribRows(*Komp, *Zone);
    EXPECT_EQ(rows[0][2].Share, 10);

    // Back to 0 % and 0 TR: the row keeps no lines.
    const int lines = Komp->AttribList().Count();
    Change(RfgShareControl(1, 3), 0);
    EXPECT_EQ(Komp->AttribList().Count(), lines - 2);
    // A period the zone does not operate in is not used.
    EXPECT_FALSE(Logic.IsUsed(RfgShareControl(2, 1)));
}

// The share is fixed at 100 and not editable; only the need of the first row is. Changing that
// need in period 1 writes the share line of the four periods, including those without an entry.
TEST_F(RfgCompressorForm, AnEnclosureWritesRowOneAtFullShareInEveryPeriod)
{
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Open();
    EXPECT_EQ(Logic.Value(RfgShareControl(1, 1)).toInt(), 100);
    EXPECT_FALSE(Logic.IsUsed(RfgShareControl(1, 1)));
    EXPECT_TRUE(Logic.IsUsed(RfgNeedControl(1, 1)));
    EXPECT_FALSE(Logic.IsUsed(RfgNeedControl(1, 2)));
    Change(RfgNeedControl(1, 1), 25.0);
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        EXPECT_EQ(Komp->AttribList().Values(TOrvrfgCompresseur::AttribKey(Zone->XmlID(), p, 0, false)),
                  QStringLiteral("100"))
            << p;
    }
}

TEST_F(RfgCompressorForm, OnlyTheAnalysisModeRecalculatesAfterAnAttributionChange)
{
    // A line of a period the zone does not operate in: only a recalculation
    // of the project drops it.
    const QString stray = TOrvrfgCompresseur::AttribKey(Zone->XmlID(), 3, 0, false);
    // Without analysis mode the stray line must survive the change, and with it the line must be
    // gone; the comparison with the flag covers both. The line is put back at the start of each
    // round.
    for (bool analysis : {false, true}) {
        Main.SetAnalysisMode(analysis);
        Komp->AttribList().SetValues(stray, QStringLiteral("40"));
        Open();
        EXPECT_EQ(Logic.AnalysisMode(), analysis);
        Change(RfgNeedControl(1, 1), 80.0);
        EXPECT_EQ(Komp->AttribList().IndexOfName(stray) < 0, analysis) << analysis;
        Logic.End();
    }
    // The figures of the shown zone and of the compressor.
    Main.SetAnalysisMode(true);
    Open();
    Change(RfgShareControl(1, 1), 50);
    const TOrvrfgAttribKomp* period = Komp->Attribution().FindByZone(Zone)->GetItem(0);
    EXPECT_DOUBLE_EQ(Logic.Value(RfgPeriodShareTotalControl(1)).toDouble(), 50);
    EXPECT_DOUBLE_EQ(Logic.Value(RfgPeriodMeanNeedControl(1)).toDouble(), period->RequisTRmoyen());
    EXPECT_DOUBLE_EQ(Logic.Value(RfgZoneSuppliedControl(1)).toDouble(), Zone->TRfournis(0));
    EXPECT_DOUBLE_EQ(Logic.Value(QStringLiteral("edCompBesoinsTR")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(Logic.Value(RfgCompressorSuppliedControl(1)).toDouble(),
                     Komp->Attribution().GetRequisTR(0));
    // Guards the equalities above, which would also hold if both sides were still zero.
    EXPECT_GT(Logic.Value(RfgZoneSuppliedControl(1)).toDouble(), 0);
    Main.SetAnalysisMode(false);
}

// An unknown name is reported with the name in the message, which points to the control that was
// not wired.
TEST_F(RfgCompressorForm, AStrayControlNamesItself)
{
    Open();
    Change(QStringLiteral("edPerdu"), 1);
    EXPECT_EQ(Questions.Asked, QStringList{QStringLiteral("erreur : edPerdu")});
}

// A temperature rise is a difference and converts by 5/9 alone: 9 gives 5. A temperature also
// takes off 32: -4 gives -36 x 5/9 = -20. Using one row for the other would shift values by the
// offset. A field without a row, such as the capacity in TR, gives null.
TEST(RfgCompressorUnits, PowerAndTemperatureRiseConvertExactly)
{
    const TOrvRfgUnitRow* rise =
        FindRfgUnitRow(QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edAugmTempSST"));
    ASSERT_NE(rise, nullptr);
    EXPECT_DOUBLE_EQ(rise->ToMetric(9), 5.0);
    EXPECT_EQ(rise->MetricDecimals, 1);
    const TOrvRfgUnitRow* sst =
        FindRfgUnitRow(QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edTempSatureeSST"));
    ASSERT_NE(sst, nullptr);
    EXPECT_DOUBLE_EQ(sst->ToMetric(-4), -20);
    for (const char* field : {"edPuissanceParCompresseur", "edRefPuissanceParCompresseur"}) {
        const TOrvRfgUnitRow* power =
            FindRfgUnitRow(QStringLiteral("TfrmRfgCompresseur"), QString::fromLatin1(field));
        ASSERT_NE(power, nullptr) << field;
        EXPECT_DOUBLE_EQ(power->ToMetric(1.3410221084277332), 1.0);
    }
    EXPECT_EQ(FindRfgUnitRow(QStringLiteral("TfrmRfgCompresseur"), QStringLiteral("edCapaciteCompresseur")),
              nullptr);
}

}  // namespace
