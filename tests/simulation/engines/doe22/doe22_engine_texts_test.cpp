// Year schedules and curves written in the DOE-2.2 form: the day, week and
// year templates with their values, the value type, the number format, and
// a library curve rewritten as a curve-fit command.
#include "doe22_fixture.h"

#include "simulation/engines/doe22/doe22_schedule_list.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

// Authored marker library: each template prints the keys it reads.
const QStringList ScheduleLibrary{
    "[==HEAD.1==]",
    "$ HEAD.1",
    "[==SCH.0==]",
    "$ SCH.0 <#TITLE>",
    "[==SCH.SD0==]",
    "SD <#TAGD> <#VLR0> <#VLR12>",
    "[==SCH.SW0==]",
    "SW <#TAGW> <#TAGD0> <#TAGD7>",
    "[==SCH.SY0==]",
    "SY <#SCHNAME> <#ID> <#TYPE>",
    "M <#MONTH>",
    "D <#DAY>",
    "W0 <#WEEKS0>",
    "W1 <#WEEKS1>",
    "N <#NBWEEKS>",
};

// The constructor leaves a bound building and the marker library in place, so a test can write
// schedules at once. Tests that need other templates load an empty library and add their own over
// it.
class Doe22EngineTexts : public TDoe22Calculation
{
protected:
    Doe22EngineTexts()
    {
        Bind();
        Library(ScheduleLibrary);
    }
    // A schedule of one day (Value at noon, 0 elsewhere), one week of that
    // day and a period ending at each of the months given, on day 5.
    static std::unique_ptr<TOrvDoe22ScheduleList> Schedule(const QString& Name, double Value,
                                                           std::initializer_list<int> Months)
    {
        // The list is made with the last two letters of the name, OC for SY0100OC. They come back
        // in the SY line and at the end of each week's name, as in SW-0100W1-OC.
        auto list = std::make_unique<TOrvDoe22ScheduleList>(Name.right(2));
        list->SetName(Name);
        rSchDay day;
        day.Id = QStringLiteral("D1");
        day.Values[12] = Value;
        list->Days.push_back(day);
        rSchWeek week;
        week.Id = QStringLiteral("W1");
        // Weeks point to days, and periods to weeks, by position in the list and not by Id. Index
        // 0 is therefore right only because one day and one week are pushed.
        week.SameDaysIdx = 0;
        list->Weeks.push_back(week);
        for (int month : Months) {
            rSchPeriod period;
            TOrvscheduleList::SetPeriodDate(period, month, 5);
            period.WeekIdx = 0;
            list->Periods.push_back(period);
        }
        return list;
    }
    static QString Line(const TStringList& Text, const QString& Start)
    {
        for (const QString& line : Text.Lines())
            if (line.startsWith(Start))
                return line;
        // A text no line can be mistaken for, so that a missing line shows up as such in the
        // failed comparison.
        return QStringLiteral("(none)");
    }
};

TEST_F(Doe22EngineTexts, FivePeriodsFillTheFirstWeekListAndOneOfTheSecond)
{
    // A week list takes four names. With periods ending in months 2, 4, 6, 9 and 12, the first
    // four weeks go to WEEKS0 and the fifth to WEEKS1, which opens with a comma because it
    // continues the first list; NBWEEKS is then 2.
    const auto list = Schedule(QStringLiteral("SY0100OC"), 1, {2, 4, 6, 9, 12});
    const TStringList text = list->WriteSchedule(QStringLiteral("SCH-A"));
    // The tags join the middle of the schedule's name to the Id: SY0100OC and D1 give 0100D1. The
    // day line shows hour 0 at 0.00 and hour 12 at the peak, 1.00.
    EXPECT_EQ(text.Lines(),
              (QStringList{"SD 0100D1 0.00 1.00", "SW 0100W1 0100D1 0100D1", "SY SCH-A OC FRACTION",
                           "M  2,  4,  6,  9, 12", "D  5,  5,  5,  5,  5",
                           "W0 \"SW-0100W1-OC\", \"SW-0100W1-OC\", \"SW-0100W1-OC\", \"SW-0100W1-OC\"",
                           "W1 , \"SW-0100W1-OC\"", "N 2"}))
        << text.Text().toStdString();
}

TEST_F(Doe22EngineTexts, AScheduleWithoutPeriodsHasOneWeekList)
{
    // With no period there is no week to name, yet the number of lists stays at 1 and not 0. The
    // WEEKS0 key is replaced by nothing, which leaves the blank after W0.
    const auto list = Schedule(QStringLiteral("SY0100OC"), 1, {});
    const TStringList text = list->WriteSchedule(QStringLiteral("SCH-A"));
    EXPECT_EQ(Line(text, QStringLiteral("N ")), QStringLiteral("N 1"));
    EXPECT_EQ(Line(text, QStringLiteral("W0")), QStringLiteral("W0 "));
}

TEST_F(Doe22EngineTexts, ValuesAreWrittenWithTheSchedulesDigits)
{
    // A positive count is a fixed number of decimals. A negative one drops them for a whole number
    // only: with -2, 1 gives "1" but 0.5 gives "0.50". The last case fixes the rounding of a tie,
    // away from zero: -2.25 with one decimal is "-2.3".
    const struct
    {
        int Digits;
        double Value;
        const char* Text;
    } cases[] = {{2, 0.5, "0.50"}, {2, 1, "1.00"}, {-2, 1, "1"}, {-2, 0.5, "0.50"}, {0, 3, "3"}, {1, -2.25, "-2.3"}};
    for (const auto& c : cases) {
        const auto list = Schedule(QStringLiteral("SY0100OC"), 0, {});
        list->SetNbDigits(c.Digits);
        EXPECT_EQ(list->FormatValue(c.Value), QLatin1String(c.Text)) << c.Digits << ' ' << c.Value;
    }
}

TEST_F(Doe22EngineTexts, TheValueTypeFollowsTheScheduleTypeAndAFractionAboveOneIsATemperature)
{
    // The two last letters of the name choose the type, and the day's peak can overrule them: OC
    // is a FRACTION at 1 but a TEMPERATURE at 1.2. The limit itself, 1, still counts as a
    // fraction.
    const struct
    {
        const char* Name;
        double Peak;
        const char* Type;
    } cases[] = {{"SY0100OC", 1, "FRACTION"},    {"SY0100OC", 1.2, "TEMPERATURE"},
                 {"SY0100VN", 1, "ON/OFF"},      {"SY0100PR", 21, "TEMPERATURE"},
                 {"SY0100AN", 1, "FRAC/DESIGN"}, {"SY0100ES", 1.5, "TEMPERATURE"}};
    for (const auto& c : cases) {
        const auto list = Schedule(QLatin1String(c.Name), c.Peak, {12});
        EXPECT_EQ(list->TypeOfValue(), QLatin1String(c.Type)) << c.Name << ' ' << c.Peak;
    }
}

TEST_F(Doe22EngineTexts, AnEditorScheduleIsWrittenOnceWithItsTitle)
{
    const QString section = QStringLiteral("$ Bureaux\r\nSY0100OC = SCHEDULE\r\nTHRU DEC 31\r\n"
                                           "(ALL) (1,24) (0.5)\r\n..");
    Calculation().TransformSchedule(QStringLiteral("SC_OC"), QStringLiteral("SY0100OC"), QString(), section);
    // A second key for the same schedule. It must be recorded in ListVal like the first, but the
    // schedule's text must not go out again, or the input would define SY0100OC twice.
    Calculation().TransformSchedule(QStringLiteral("SC2_OC"), QStringLiteral("SY0100OC"), QString(), section);
    const QStringList lines = Output();
    EXPECT_EQ(lines.filter(QStringLiteral("$ SCH.0")), (QStringList{"$ SCH.0 Bureaux"}))
        << lines.join(u'\n').toStdString();
    // The filter would return two lines if the second call had written the schedule again. The OC
    // and FRACTION in it are worked out from the name and the 0.5 of the section.
    EXPECT_EQ(lines.filter(QStringLiteral("SY SY0100OC")), (QStringList{"SY SY0100OC OC FRACTION"}));
    TOrvInputFile& input = EngineInputFile();
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("SC2_OC")), QStringLiteral("SY0100OC"));
    EXPECT_GE(input.ListSCHtotIdx.IndexOfName(QStringLiteral("SY0100OC")), 0);
}

TEST_F(Doe22EngineTexts, ALibraryScheduleIsNamedAsItStands)
{
    // The empty section is what sets this case apart: there is no text to transform, so the name
    // goes straight to ListVal and ListSCH, and no schedule template is written.
    Calculation().TransformSchedule(QStringLiteral("SC_OC"), QStringLiteral("HRS"), QString(), QString());
    TOrvInputFile& input = EngineInputFile();
    EXPECT_EQ(input.ListVal.Values(QStringLiteral("SC_OC")), QStringLiteral("HRS"));
    EXPECT_EQ(input.ListSCH.Lines(), (QStringList{"HRS=1"}));
    EXPECT_EQ(Output().filter(QStringLiteral("SCH.0")), QStringList());
}

TEST_F(Doe22EngineTexts, ALibraryCurveIsRewrittenAsACurveFit)
{
    // The curve is a DOE-2.1 section of the library, without the prefix.
    EngineInputFile().loadLib(TStringList());
    // Two AddLib calls because the prefixes differ: the head template is filed under "22.", the
    // curve under none.
    EngineInputFile().AddLib(TStringList(QStringList{"[==HEAD.1==]", "$ HEAD.1"}), QStringLiteral("22."));
    EngineInputFile().AddLib(TStringList(QStringList{"[==CRV-Q==]", "$ Capacity", "\"CRV-Q\" = CURVE-FIT",
                                                     "TYPE = QUADRATIC", "COEFFICIENTS = (0.25, -1E-5, 2)",
                                                     ".."}),
                             QString());
    Calculation().TransformCurve(QStringLiteral("CRV-Q"));
    // The rewriting adds the INPUT-TYPE line and lines up the equal signs, but carries the
    // coefficients over as text: -1E-5 must not come back as a rounded decimal. The comment line
    // of the section stays on top.
    EXPECT_EQ(Output(), (QStringList{"$ Capacity", "\"CRV-Q\" = CURVE-FIT", "TYPE         = QUADRATIC",
                                     "INPUT-TYPE   = COEFFICIENTS", "COEFFICIENTS = ( 0.25, -1E-5, 2 )", ".."}));
    TOrvInputFile& input = EngineInputFile();
    EXPECT_EQ(input.ListCRVinput.Lines(), (QStringList{"CRV-Q"}));
    EXPECT_EQ(input.ListCRVtot.Count(), 2);
    // The first of the two entries is the section's header line, brackets included, not the bare
    // name that ListCRVinput holds.
    EXPECT_EQ(input.ListCRVtot[0], QStringLiteral("[==CRV-Q==]"));
}

TEST_F(Doe22EngineTexts, TheShippedTemplatesDefineEveryWeekAndDayTheYearNames)
{
    TStringList shipped;
    shipped.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/../../data/doe22lib.txt"));
    EngineInputFile().loadLib(TStringList());
    EngineInputFile().AddLib(shipped, QStringLiteral("22."));
    // Two periods with different values, 1 and 0.25, so that the year has to name two distinct
    // weeks, each with its own day.
    const QString section = QStringLiteral("$ Bureaux\r\nSY0100OC = SCHEDULE\r\n"
                                           "THRU JUN 30 (ALL) (1,24) (1)\r\n"
                                           "THRU DEC 31 (ALL) (1,24) (0.25)\r\n..");
    Calculation().TransformSchedule(QStringLiteral("SC_OC"), QStringLiteral("SY0100OC"), QString(), section);
    const QString text = Output().join(u'\n');
    const auto names = [&](const QString& Pattern) {
        QStringList found;
        QRegularExpressionMatchIterator it = QRegularExpression(Pattern).globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(1);
        found.removeDuplicates();
        return found;
    };
    // The look-ahead skips a quoted name followed by an equal sign, which is a definition, and so
    // collects just the names that are referred to.
    const QStringList weeks = names(QStringLiteral("\"(SW-[^\"]*)\"(?! = )"));
    const QStringList days = names(QStringLiteral("\"(SD-[^\"]*)\"(?! = )"));
    // Without these counts the loop below would pass on an empty list, for example if the
    // templates changed the way they quote names.
    ASSERT_EQ(weeks.size(), 2) << text.toStdString();
    ASSERT_GE(days.size(), 2) << text.toStdString();
    for (const QString& name : weeks + days)
        EXPECT_TRUE(text.contains(u'"' + name + QStringLiteral("\" = "))) << name.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"SY0100OC\" = SCHEDULE-PD"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TYPE           = FRACTION")));
}

// The sections of a library text, and those of them that read a key.
QStringList SectionNames(const QString& File, QStringList* ReadingKeys = nullptr)
{
    QFile file(File);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << File.toStdString();
    QStringList names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // A header must start in the first column. Trimming removes a carriage return at the end,
        // then three characters go from each side: "[==FLR==]" gives "FLR".
        if (line.startsWith(QLatin1String("[==")) && line.trimmed().endsWith(QLatin1String("==]")))
            names << line.trimmed().mid(3).chopped(3);
        else if (ReadingKeys && !names.isEmpty() && line.contains(QLatin1String("<#")))
            *ReadingKeys << names.back();
    }
    return names;
}

TEST_F(Doe22EngineTexts, TheShippedLibraryHoldsEverySectionOfTheBuildingsWholeInput)
{
    QStringList readingKeys;
    const QStringList shipped =
        SectionNames(QStringLiteral(ORV_TEST_FIXTURES "/../../data/doe22lib.txt"), &readingKeys);
    const QStringList asked =
        SectionNames(QStringLiteral(ORV_TEST_FIXTURES "/simulation/doe22/run_library.txt"));
    // Keeps the loop from passing with little or nothing to compare if the authored library were
    // cut short.
    ASSERT_GT(asked.size(), 50);
    for (const QString& name : asked)
        EXPECT_TRUE(shipped.contains(name)) << name.toStdString();
    // A building without geometry writes its floor without the floor's
    // keys: the example floor reads none.
    EXPECT_FALSE(readingKeys.contains(QStringLiteral("FLR")));
    // Shows that the list of key-reading sections was really filled, without which the absence of
    // FLR above would prove nothing.
    EXPECT_TRUE(readingKeys.contains(QStringLiteral("LOAD.Z1")));
}

}  // namespace
