/*
 * Builds projects that take their weather from an archive and their periods from billing history,
 * then checks the billing dates, the weather file on disk, the design days and the error codes.
 * BuildWith assembles the document from an archive, a simulation period and bills, and hands the
 * project to the test; ErrorCodes, Dates and Meteo read the outcome from it and from the engine's
 * folder. Files written by one build stay in that folder for the next one of the same test, so a
 * test that expects no file must delete it first.
 */
#include "builder_fixture.h"

#include "framework/base/date_time.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

#include <QFile>
#include <QFileInfo>

namespace
{

using namespace builder_test;

const QString Weather = QStringLiteral(ORV_TEST_FIXTURES "/simulation/weather/");

// Both days belong to the bill: one ending on January 31 and one starting on February 1 leave no
// gap.
struct TBill
{
    TDateTime First;
    TDateTime Last;
};

// Wraps one DataItem per bill in an element named after the energy. Results for several energies
// can be joined into one history.
QString Bills(const char* Energy, const std::vector<TBill>& Items)
{
    QString text = QStringLiteral("<%1>").arg(QLatin1String(Energy));
    for (const TBill& bill : Items)
        text += QStringLiteral("<DataItem>") + D("FirstDate", bill.First) + D("LastDate", bill.Last) +
                QStringLiteral("</DataItem>");
    return text + QStringLiteral("</%1>").arg(QLatin1String(Energy));
}

// The default year is a leap year, which makes February 29 a valid day.
TDateTime Day(int Month, int DayOfMonth, int Year = 2012)
{
    return EncodeDate(Year, Month, DayOfMonth);
}

// Two adjoining bills that cover January 1 to February 29 exactly, for tests whose subject is
// something other than the bills.
const std::vector<TBill> JanuaryFebruary = {{Day(1, 1), Day(1, 31)}, {Day(2, 1), Day(2, 29)}};

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

class CustomWeather : public BuilderTest
{
protected:
    // A build with custom weather from the archive over S..E.
    std::unique_ptr<TOrvProject> BuildWith(const QString& Archive, TDateTime S, TDateTime E, const QString& History)
    {
        Project = Build(Document(V("WeatherData", 0), D("SimPeriodeStart", S) + D("SimPeriodeEnd", E) +
                                                          V("CustomWeatherData", Archive) +
                                                          QStringLiteral("<BillingHistory>") + History +
                                                          QStringLiteral("</BillingHistory>")),
                        {TOrvRuleType::rtDovra});
        // Ownership passes to the caller and the member is null again, so the caller's variable
        // alone keeps the project alive.
        return std::move(Project);
    }

    static std::vector<int> ErrorCodes(TOrvProject& Project)
    {
        // The engine is read from the project's first calculation, so the helper works for
        // whichever engine the test selected.
        const TOrvCalculationType type = Project.Calculations().GetItem(0)->TypeOf();
        TOrvCustomBuilding* building = TOrvRules(*Project.Calculations().Find(type)).Dovra()->Bproposed();
        std::vector<int> codes;
        for (int i = 0; i < building->Errors().Count(); ++i)
            codes.push_back(building->Errors().Code(i));
        return codes;
    }

    static std::vector<TDateTime> Dates(TOrvProject& Project, TOrvEnergyType Energy)
    {
        // An energy without a billing entry gives null, which the loop condition turns into an
        // empty list. A missing entry and one without dates therefore look the same to the tests.
        const TOrvBillingDate* dates = Project.BillingDates().FindBillingDate(Energy);
        std::vector<TDateTime> days;
        for (int i = 0; dates && i < dates->NbDates(); ++i)
            days.push_back(dates->GetDate(i));
        return days;
    }

    QString Meteo(const char* Engine, const char* Name) const
    {
        return Folder.filePath(QLatin1String(Engine) + QStringLiteral("/meteo/") + QLatin1String(Name));
    }

    std::unique_ptr<TOrvProject> Project;
};

TEST_F(CustomWeather, BillsAndTheArchiveGiveThePeriodsTheWeatherAndTheDesignDays)
{
    auto project = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                             Bills("Electricity", JanuaryFebruary));
    EXPECT_EQ(ErrorCodes(*project), std::vector<int>{});
    // The list holds the first day of the period followed by the end of each bill, so two bills
    // make three dates.
    EXPECT_EQ(Dates(*project, TOrvEnergyType::etElectricity),
              (std::vector<TDateTime>{Day(1, 1), Day(1, 31), Day(2, 29)}));
    EXPECT_EQ(ReadAll(Meteo("doe2", "WCUSTOM.BIN")), QByteArray("DOE-2 WEATHER (AUTHORED)"));
    // Set 0 holds the heating lines and set 1 the cooling lines, each in its own order.
    ASSERT_EQ(project->DesignDays().GetCustomValues(0).Count(), 2);
    EXPECT_EQ(project->DesignDays().GetCustomValues(0)[1], QStringLiteral("HEATING LINE 2"));
    EXPECT_EQ(project->DesignDays().GetCustomValues(1)[0], QStringLiteral("COOLING LINE 1"));
    // The rule's weather file is the one written, whatever its letter case.
    EXPECT_EQ(
        QFileInfo(
            TOrvRules(*project->Calculations().Find(TOrvCalculationType::ctDOE2)).Dovra()->GetWeatherFile()),
        QFileInfo(Meteo("doe2", "WCUSTOM.BIN")));
}

TEST_F(CustomWeather, ReportsWhatTheBillsOrTheArchiveLack)
{
    struct Case
    {
        const char* Name;
        QString Archive;
        TDateTime S;
        QString History;
        std::vector<int> Codes;
        // Billing problems do not keep the weather from being written.
        bool Written;
    };
    const QString station = Weather + QStringLiteral("station.zip");
    // In the first row February 1 is not billed, and in the last the gas bills skip January 21 to
    // 24; both give 100100. A start in December 2011 lies before the archive's data and gives
    // 100101. A missing archive and a file that is no zip share 100020.
    const Case cases[] = {
        {"a one-day hole", station, Day(1, 1),
         Bills("Electricity", {{Day(1, 1), Day(1, 31)}, {Day(2, 2), Day(2, 29)}}), {100100}, true},
        {"no electricity bills", station, Day(1, 1), QString(), {100097}, true},
        {"a period before the archive's", station, Day(12, 1, 2011),
         Bills("Electricity", {{Day(12, 1, 2011), Day(1, 31)}, {Day(2, 1), Day(2, 29)}}), {100101}, false},
        {"no archive", Weather + QStringLiteral("absent.zip"), Day(1, 1), Bills("Electricity", JanuaryFebruary),
         {100020}, false},
        {"no zip", Weather + QStringLiteral("README.md"), Day(1, 1), Bills("Electricity", JanuaryFebruary),
         {100020}, false},
        {"gas bills with a hole", station, Day(1, 1),
         Bills("Electricity", JanuaryFebruary) + Bills("NaturalGas", {{Day(1, 5), Day(1, 20)}, {Day(1, 25), Day(2, 10)}}),
         {100100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share one folder. A file left by an earlier row would make the rows that expect
        // none fail.
        QFile::remove(Meteo("doe2", "WCUSTOM.BIN"));
        auto project = BuildWith(c.Archive, c.S, Day(2, 29), c.History);
        EXPECT_EQ(ErrorCodes(*project), c.Codes);
        EXPECT_EQ(QFile::exists(Meteo("doe2", "WCUSTOM.BIN")), c.Written);
    }
}

TEST_F(CustomWeather, ABillEndingOnTheFirstDayAddsNothingOneEndingOnTheLastIsAdded)
{
    // The first bill ends on January 1, which is already in the list as the start of the period,
    // so it is not entered twice. The second ends on February 29, the last day, and that still
    // counts as inside.
    auto project = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                             Bills("Electricity", {{Day(12, 1, 2011), Day(1, 1)}, {Day(1, 2), Day(2, 29)}}));
    EXPECT_EQ(Dates(*project, TOrvEnergyType::etElectricity), (std::vector<TDateTime>{Day(1, 1), Day(2, 29)}));
}

TEST_F(CustomWeather, AFuelStartsAtItsFirstBillWithinThePeriod)
{
    // The first propane bill begins before the period and is passed over, so the list starts at
    // January 10. The second adds its end, February 9. The third ends on March 9, after the
    // period, and adds nothing.
    auto project = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                             Bills("Electricity", JanuaryFebruary) +
                                 Bills("Propane", {{Day(12, 10, 2011), Day(1, 9)}, {Day(1, 10), Day(2, 9)},
                                                   {Day(2, 10), Day(3, 9)}}));
    EXPECT_EQ(Dates(*project, TOrvEnergyType::etPropane), (std::vector<TDateTime>{Day(1, 10), Day(2, 9)}));
    // Propane leaves both ends of the period unbilled, and this is no error.
    EXPECT_EQ(ErrorCodes(*project), std::vector<int>{});
    // An energy without any bills gets no dates, not even the start of the period.
    EXPECT_EQ(Dates(*project, TOrvEnergyType::etMazoutOil), std::vector<TDateTime>{});
}

TEST_F(CustomWeather, EachEngineWritesItsOwnFileInItsWeatherFolder)
{
    // Both engines read the same archive: EnergyPlus takes its EPW content, and DOE-2.2 the same
    // BIN content as DOE-2 but in a folder of its own.
    const std::tuple<TOrvCalculationType, const char*, const char*, QByteArray> cases[] = {
        {TOrvCalculationType::ctEPlus, "eplus", "WCUSTOM.EPW", "EPW WEATHER (AUTHORED)"},
        {TOrvCalculationType::ctDOE22, "doe22", "WCUSTOM.BIN", "DOE-2 WEATHER (AUTHORED)"},
    };
    for (const auto& [type, folder, name, content] : cases) {
        // Has to come before BuildWith, since the build takes its engine from here.
        Environment.CalculationType = type;
        auto project = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                                 Bills("Electricity", JanuaryFebruary));
        EXPECT_EQ(ReadAll(Meteo(folder, name)), content);
        EXPECT_EQ(ErrorCodes(*project), std::vector<int>{});
    }
}

TEST_F(CustomWeather, ARelativeArchiveStartsAtTheProjectFolder)
{
    // The copy gets a new name, so the relative path can lead only to the file in the project
    // folder.
    ASSERT_TRUE(QFile::copy(Weather + QStringLiteral("station_no_design_days.zip"),
                            Folder.filePath(QStringLiteral("plain.zip"))));
    auto project = BuildWith(QStringLiteral("plain.zip"), Day(1, 1), Day(2, 29), Bills("Electricity", JanuaryFebruary));
    // Without design days the weather is still written.
    EXPECT_EQ(ErrorCodes(*project), std::vector<int>{});
    // This archive carries no design days, so the set stays empty without an error.
    EXPECT_EQ(project->DesignDays().GetCustomValues(0).Count(), 0);
    EXPECT_EQ(ReadAll(Meteo("doe2", "WCUSTOM.BIN")), QByteArray("DOE-2 WEATHER (AUTHORED)"));
}

TEST_F(CustomWeather, AWeatherFolderThatCannotBeWrittenIsReported)
{
    // Takes away the folder the weather is written to. The build reports this with the same code
    // as an unreadable archive.
    ASSERT_TRUE(QDir(Folder.filePath(QStringLiteral("doe2/meteo"))).removeRecursively());
    auto project = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                             Bills("Electricity", JanuaryFebruary));
    EXPECT_EQ(ErrorCodes(*project), std::vector<int>{100020});
}

TEST_F(CustomWeather, TheMultiBuildingModeTakesThePeriodFromTheBills)
{
    // Applies to both builds below.
    Environment.TarvikMultiBatiment = true;
    // Short lists only receive the last day in electricity; no error, no dialog.
    auto plain = BuildWith(QStringLiteral("relative/unused.zip"), Day(1, 1), Day(2, 29), QString());
    // With no bills at all the list is just the two ends of the period. The ordinary mode reports
    // 100097 for this; here the only error is 100020, for the archive that does not exist.
    EXPECT_EQ(Dates(*plain, TOrvEnergyType::etElectricity), (std::vector<TDateTime>{Day(1, 1), Day(2, 29)}));
    EXPECT_EQ(ErrorCodes(*plain), std::vector<int>{100020});
    EXPECT_TRUE(Shown.empty());

    // Without electricity bills the gas bills bound the period.
    auto narrowed = BuildWith(Weather + QStringLiteral("station.zip"), Day(1, 1), Day(2, 29),
                              Bills("NaturalGas", {{Day(1, 5), Day(1, 20)}, {Day(1, 21), Day(2, 10)}}));
    // The gas bills adjoin at January 20 and 21, so no gap is reported.
    EXPECT_EQ(ErrorCodes(*narrowed), std::vector<int>{});
    // Electricity keeps January 1, the start given in the document, and not January 5, where the
    // gas bills begin. No last day is added.
    EXPECT_EQ(Dates(*narrowed, TOrvEnergyType::etElectricity), std::vector<TDateTime>{Day(1, 1)});
    // The first build showed nothing, so this one message comes from the second.
    ASSERT_EQ(Shown.size(), 1u);
    // The period goes from the start of the first gas bill to the end of the last one. The dates
    // are formatted with gUserFormatSettings so that the expected text follows the format in
    // force.
    EXPECT_EQ(Shown[0], QStringLiteral("La période de simulation a été ramenée du %1 au %2")
                            .arg(DateToStr(Day(1, 5), gUserFormatSettings), DateToStr(Day(2, 10), gUserFormatSettings)));
}

}  // namespace
