#include "ui/modules/refrigeration/rfg_compressor_editor.h"

#include "framework/base/string_list.h"
#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/rfg_zone.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

TEST(RfgCompressorEditor, TypeChoicesFollowTheFinalRefrigerant)
{
    struct TCase
    {
        bool Hfc;
        bool Ammonia;
        int Stored;
        QVector<int> IDs;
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
        EXPECT_EQ(ids, c.IDs) << c.Hfc << c.Ammonia << c.Stored;
        EXPECT_EQ(inactive, c.Inactive) << c.Hfc << c.Ammonia << c.Stored;
    }
    EXPECT_EQ(RfgCompressorTypeChoices(true, false, 0).at(2).Caption, QStringLiteral("à spirale (Scroll)"));
    EXPECT_EQ(RfgCompressorTypeChoices(true, false, 0, true).at(3).Caption,
              QStringLiteral("Semi-hermetic piston"));
}

TEST(RfgCompressorEditor, CoolingTypesByProjectKindAndCompressor)
{
    struct TCase
    {
        bool Existing;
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
    EXPECT_EQ(RfgKeptChoice({3, 4}, 3), 3);
    EXPECT_EQ(RfgKeptChoice({3, 4}, 1), 0);
}

TEST(RfgCompressorEditor, CaseCodesChooseTheOpenGroup)
{
    using enum TOrvRfgCompressorGroup;
    const std::pair<int, TOrvRfgCompressorGroup> cases[] = {
        {1, cgProperties},    {2, cgErrors},        {3, cgLinks},   {4, cgNone},
        {1001, cgProperties}, {3011, cgProperties}, {1002, cgNone}, {7001, cgNone},
        {17001, cgNone},      {-1, cgNone},         {0, cgNone},
    };
    for (const auto& [cas, group] : cases)
        EXPECT_EQ(RfgCompressorGroupOfCase(cas), group) << cas;
}

TEST(RfgCompressorEditor, KeysJoinZonePeriodAndRow)
{
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z1"), 2, 3, false), QStringLiteral("Z126"));
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z1"), 2, 3, true), QStringLiteral("Z127"));
    EXPECT_EQ(TOrvrfgCompresseur::AttribKey(QStringLiteral("Z7"), 0, 0, false), QStringLiteral("Z70"));
}

TEST(RfgCompressorEditor, ALongerZoneIDKeepsItsOwnLines)
{
    TStringList lines;
    lines.Add(QStringLiteral("Z126=40"));
    lines.Add(QStringLiteral("Z127=12,5"));
    lines.Add(QStringLiteral("Z10=50"));
    lines.Add(QStringLiteral("Z11=8.5"));
    const QStringList known{QStringLiteral("Z1"), QStringLiteral("Z12")};

    const TOrvRfgAttribTable z12 = RfgReadAttribRows(lines, QStringLiteral("Z12"), known);
    EXPECT_EQ(z12[0][3].Share, 40);
    EXPECT_DOUBLE_EQ(z12[0][3].TR, 12.5);
    EXPECT_EQ(z12[0][0].Share, 0);

    const TOrvRfgAttribTable z1 = RfgReadAttribRows(lines, QStringLiteral("Z1"), known);
    EXPECT_EQ(z1[2][3].Share, 0);
    EXPECT_DOUBLE_EQ(z1[2][3].TR, 0);
    EXPECT_EQ(z1[0][0].Share, 50);
    EXPECT_DOUBLE_EQ(z1[0][0].TR, 8.5);
}

TEST(RfgCompressorEditor, AShareTakesWhatTheOthersLeave)
{
    const TOrvRfgAttribPeriod period{{{60, 10}, {30, 5}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(RfgShareMaximum(period, 2), 10);
    EXPECT_EQ(RfgShareMaximum(period, 0), 70);
    const TOrvRfgAttribPeriod full{{{80, 0}, {40, 0}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(RfgShareMaximum(full, 2), 0);
}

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
    int Rows = 0;
};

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
    EXPECT_EQ(writer.Rows, 5);

    TRecordingWriter none;
    RfgWriteAttribRows(none, TOrvrfgTypeZone::rtzIndefini, {true, true, true, true}, rows);
    EXPECT_TRUE(none.Calls.isEmpty());
}

// A 100 TR compressor serving one process zone, operating in period 0,
// through one evaporator.
class RfgCompressorAttribution : public TRfgTest
{
protected:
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

    TOrvrfgProjectItem* Info = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgCompresseur* Komp = nullptr;
};

TEST_F(RfgCompressorAttribution, WrittenRowsReachTheAttributionsAndZeroRowsLeaveNoLines)
{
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
    EXPECT_EQ(RfgKeptZoneIndex({nullptr, Zone}, Zone), 1);
    EXPECT_EQ(RfgKeptZoneIndex({other}, nullptr), 0);
    EXPECT_EQ(RfgKeptZoneIndex({}, Zone), -1);
}

}  // namespace
