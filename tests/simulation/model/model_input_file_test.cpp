/*
 * Checks how an input file picks sections out of a library marked with "[==NAME==]" lines and
 * writes them for one engine. Schedules and curves are only noted when added; addList then
 * resolves them. A section under the engine's prefix is copied to ListInput, one that exists only
 * in plain form is handed to the calculation for transformation, and a curve found in neither form
 * is dropped. The fake calculation records what it is handed, so both routes can be observed.
 */
#include "simulation/model/model_input_file.h"

#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

TStringList Lines(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines)
        list.Add(QString::fromUtf8(line));
    return list;
}

TEST(ModelInputFile, EachCalculationTypeHasItsPrefixDelimiterAndFileName)
{
    struct TCase
    {
        TOrvCalculationType Type;
        const char* Prefix;
        QChar Delimiter;
    };
    // The two DOE engines have a null character as delimiter, and DOE-2 has an empty prefix, so
    // its sections are the plain ones. The file name is the same for every type.
    const TCase cases[] = {
        {TOrvCalculationType::ctUndefined, "?", u'x'},
        {TOrvCalculationType::ctDOE2, "", QChar()},
        {TOrvCalculationType::ctEPlus, "EP.", u'!'},
        {TOrvCalculationType::ctDOE22, "22.", QChar()},
    };
    for (const TCase& c : cases) {
        TFakeCalculation calculation(c.Type);
        TOrvInputFile file(&calculation);
        EXPECT_EQ(file.PrefixSection(), QString::fromLatin1(c.Prefix)) << static_cast<int>(c.Type);
        EXPECT_EQ(file.Delimiter(), c.Delimiter) << static_cast<int>(c.Type);
        EXPECT_EQ(file.FileName(), QStringLiteral("/runs/Building1.inp"));
    }
}

TEST(ModelInputFile, InitAllClearsTheTotalsOfTheLastRun)
{
    TFakeCalculation calculation(TOrvCalculationType::ctDOE2);
    TOrvInputFile file(&calculation);
    // Something must be in the totals first, otherwise an empty list after InitAll would prove
    // nothing.
    file.AddScheduleTot(QStringLiteral("SY-01-OC"), QStringLiteral("$ Office"));
    file.InitAll();
    EXPECT_EQ(file.ListSCHtotIdx.Count(), 0);
}

TEST(ModelInputFile, SectionPfxExistsLooksUnderTheCalculationsPrefix)
{
    TFakeCalculation calculation(TOrvCalculationType::ctEPlus);
    TOrvInputFile file(&calculation);
    // Asking for FAN finds EP.FAN. PUMP is in the library only without the prefix, so it does not
    // count.
    file.loadLib(Lines({"[==EP.FAN==]", "Fan,", "[==PUMP==]", "Pump"}));
    EXPECT_TRUE(file.SectionPfxExists(QStringLiteral("FAN")));
    EXPECT_FALSE(file.SectionPfxExists(QStringLiteral("PUMP")));
}

// A DOE-2.2 library that holds one schedule in its own form and another
// only in the plain DOE-2 form.
class PendingLists : public ::testing::Test
{
protected:
    PendingLists() : file(&calculation)
    {
        file.loadLib(Lines({"[==22.SY-01-OC==]", "$ Office 22", "\"SY-01-OC\" = SCHEDULE ..",
                            "[==SY-02-EQ==]", "$ Plain", "\"SY-02-EQ\" = SCHEDULE ..", "[==22.C1==]",
                            "\"C1\" = CURVE-FIT ..", "[==C2==]", "\"C2\" = CURVE-FIT .."}));
    }

    // Declared before the file, which receives its address, so it is built first and destroyed
    // last.
    TFakeCalculation calculation{TOrvCalculationType::ctDOE22};
    TOrvInputFile file;
};

TEST_F(PendingLists, APrefixedScheduleIsWrittenOnceWithItsTotal)
{
    file.AddSchedule(QStringLiteral("SY_OC"), QStringLiteral("SY-01-OC"), true);
    // The same schedule is requested under a second value name; its text and its total must still
    // appear once.
    file.AddSchedule(QStringLiteral("SY_OC2"), QStringLiteral("SY-01-OC"), true);
    file.addList();
    EXPECT_EQ(file.ListInput.Lines(), QStringList({"$ Office 22", "\"SY-01-OC\" = SCHEDULE .."}));
    // The total joins the identifier, "=" and the title after the "$", whose leading space is
    // kept.
    EXPECT_EQ(file.ListSCHtotIdx.Lines(), QStringList({"SY-01-OC= Office 22"}));
    EXPECT_TRUE(calculation.Schedules.isEmpty());
}

TEST_F(PendingLists, AScheduleOnlyInPlainFormIsTransformedOnce)
{
    file.AddSchedule(QStringLiteral("SY_EQ"), QStringLiteral("SY-02-EQ"), false);
    file.addList();
    // The second request comes after a completed pass. The name is already in ListSCHinput, so the
    // calculation is not asked again.
    file.AddSchedule(QStringLiteral("SY_EQ"), QStringLiteral("SY-02-EQ"), false);
    file.addList();
    EXPECT_EQ(calculation.Schedules, QStringList({"SY-02-EQ"}));
    EXPECT_EQ(file.ListInput.Count(), 0);
    EXPECT_EQ(file.ListSCHinput.Lines(), QStringList({"SY-02-EQ"}));
}

TEST_F(PendingLists, CurvesAreWrittenTransformedOrLeftOut)
{
    file.AddCurve(QStringLiteral("F1"), QStringLiteral("C1"));
    file.AddCurve(QStringLiteral("F2"), QStringLiteral("C2"));
    file.AddCurve(QStringLiteral("F3"), QStringLiteral("C3"));
    file.addList();
    EXPECT_EQ(file.ListInput.Lines(), QStringList({"\"C1\" = CURVE-FIT .."}));
    // Only C1, found in its own form, is noted as written. Unlike a transformed schedule, the
    // transformed curve C2 does not enter this list, and C3 vanishes without an entry.
    EXPECT_EQ(file.ListCRVinput.Lines(), QStringList({"C1"}));
    EXPECT_EQ(file.ListCrvtotIdx.Lines(), QStringList({"C1=1"}));
    EXPECT_EQ(calculation.Curves, QStringList({"C2"}));
}

TEST_F(PendingLists, ATransformationThatNotesItsCurveAgainEndsThePass)
{
    // The transformation puts its own curve back on the pending list while that list is being
    // worked through. The pass must still finish, with C2 handed over once.
    calculation.OnTransformCurve = [this](const QString& Name) { file.ListCRV.Add(Name); };
    file.AddCurve(QStringLiteral("F2"), QStringLiteral("C2"));
    file.addList();
    EXPECT_EQ(calculation.Curves, QStringList({"C2"}));
}

TEST_F(PendingLists, AScheduleWithProducerExpansionFallsBackToTheCalculation)
{
    // The value has to exist before the schedules are added, because <#V> in their text is
    // replaced by 7.
    file.ListVal.AddText(QStringLiteral("V"), QStringLiteral("7"));
    file.loadLib(Lines({"[==22.SY-01-OC==]", "$ Own <#V>", "[==SY-02-EQ==]", "$ Plain <#V>"}));
    file.AddSchedulePP(QStringLiteral("SY_OC"), QStringLiteral("SY-01-OC"));
    file.AddSchedulePP(QStringLiteral("SY_EQ"), QStringLiteral("SY-02-EQ"));
    EXPECT_EQ(file.ListVal.Values(QStringLiteral("SY_OC")), QStringLiteral("SY-01-OC"));
    EXPECT_EQ(file.ListSCH2.Lines(), QStringList({"$ Own 7"}));
    // The calculation receives the plain section with its value already filled in, along with the
    // value name and the identifier.
    EXPECT_EQ(calculation.Schedules, QStringList({"SY_EQ|SY-02-EQ||$ Plain 7"}));
}

TEST(ModelInputFile, ScheduleListHoldsTheIdentifiersAndTitlesOfOneType)
{
    TOrvInputFile file;
    const QString longTitle(90, u'a');
    // The order is deliberately unsorted. For type OC the list leaves out the reserved AM, the
    // longer suffix OCX and the EQ schedule, and a section without a "$" title gets "?".
    file.loadLib(
        Lines({"[==SY-0B-OC==]", "  $Shop  ", "[==SY-0A-OC==]", "no title", "[==SY-AM-OC==]", "$ Reserved",
               "[==SY-0C-OCX==]", "$ Too long a name", "[==SY-0D-EQ==]", "$ Other type", "[==SY-0E-OC==]"}));
    // The library is loaded again with one more line, which becomes the title of its last section,
    // SY-0E-OC. Its 90 characters are cut to 80.
    file.loadLib(TStringList(file.Library().Lines() + QStringList{u'$' + longTitle}));
    EXPECT_EQ(file.GetScheduleList(TOrvScheduleType::stOC).Lines(),
              QStringList({"0A=?", "0B=Shop", "0E=" + longTitle.left(80)}));
    // The title starts right after the "$".
    EXPECT_EQ(file.GetScheduleList(TOrvScheduleTypeTarvik::sttEQ).Lines(), QStringList({"0D= Other type"}));
}

}  // namespace
