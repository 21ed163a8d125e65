// The authored building built for DOE-2.2 under the service rule and
// calculated against the stand-in engine in a temporary engine folder (the
// shipped DOE-2 and variable libraries, the DOE-2.2 sections of the run's
// authored library): its sizing pass and final run, each over one whole
// input, and the results read back from the stand-in's listing.
#include "simulation/engines/builder/builder_fixture.h"

#include "document/zones/zone_sections.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/engines/engine_run_files.h"
#include "simulation/model/support/golden_text.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace
{

const QString Shipped = QStringLiteral(ORV_TEST_FIXTURES "/../../data/");

QByteArray ReadFile(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Doe22BuildingRun : public builder_test::BuilderTest
{
protected:
    Doe22BuildingRun()
    {
        InstallZoneClasses();
        Environment.CalculationType = TOrvCalculationType::ctDOE22;
        // The shipped libraries, but the DOE-2.2 one: the run's own.
        Environment.ReadRessource = [](QByteArray& Stream, const QString& Name, const QString& File) {
            Stream = Name == u"DOE22LIB"
                         ? GoldenLines(QStringLiteral(ORV_TEST_FIXTURES "/simulation/doe22/run_library.txt"))
                               .join(u'\n')
                               .toUtf8()
                         : ReadFile(Shipped + File);
        };
        Engine = Environment.DOE22Path + u'/';
        for (const char* program : DOE22FIC.P)
            QFile::copy(QStringLiteral(ORV_DOE22_STANDIN_FOLDER "/") + QLatin1String(program),
                        Engine + QLatin1String(program));
        for (const char* library : DOE22FIC.B)
            engine_run_files::Write(Engine + QLatin1String(library), "library of the stand-in\n");
    }
    ~Doe22BuildingRun() override
    {
        Project.reset();
        ResetZoneClasses();
    }

    // The authored building built for the service rule, its weather file in
    // place, its messages recorded with their codes.
    TOrvCustomRule& Build()
    {
        Project = BuildEngineProject(
            Load(ReadFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/building.xml"))),
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            },
            {TOrvRuleType::rtDovra}, Environment);
        Project->SetEraseFiles(false);
        TOrvCustomCalculation& calculation = Calculation();
        calculation.SetRunTimeOut(60);
        TOrvCustomRule& rule = *TOrvRules(calculation).Dovra();
        engine_run_files::Write(rule.GetWeatherFile(), "weather\n");
        return rule;
    }
    TOrvCustomCalculation& Calculation() const
    {
        return *Project->Calculations().Find(TOrvCalculationType::ctDOE22);
    }
    QStringList Results(const QString& Pattern) const
    {
        return QDir(Engine).entryList({Pattern}, QDir::Files);
    }

    QString Engine;
    QStringList Messages;
    std::unique_ptr<TOrvProject> Project;
};

// The building's two inputs: the sizing pass's and the final run's.
struct TRunFiles
{
    QString Pass;
    QString Final;
};

TRunFiles Inputs(const QString& Folder, const TOrvCustomBuilding& Building)
{
    return {Folder + QStringLiteral("AutoSize") + Building.GetTag() + QStringLiteral("2"),
            Folder + QStringLiteral("Moteur") + Building.GetTag()};
}

TEST_F(Doe22BuildingRun, TheServiceBuildingSizesInPassTwoThenRunsOnceMoreAndReadsItsListing)
{
    TOrvCustomRule& rule = Build();
    TOrvCustomBuilding& building = *rule.Bproposed();
    Project->Execute();
    ASSERT_TRUE(Calculation().RunOK()) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages.filter(QStringLiteral("100060")).isEmpty()) << Messages.join(u'\n').toStdString();
    // A building other than a new construction's reference sizes its
    // systems in pass 2 alone; no LOADS pass without baseboards.
    EXPECT_EQ(Results(QStringLiteral("AutoSize*.sim")),
              QStringList{QStringLiteral("AutoSize") + building.GetTag() + QStringLiteral("2.sim")});
    const TRunFiles files = Inputs(Engine, building);
    for (const QString& input : {files.Pass, files.Final}) {
        const QStringList lines =
            QString::fromUtf8(ReadFile(input + QStringLiteral(".inp"))).remove(u'\r').split(u'\n');
        // One whole input each: the LOADS part once (the four conditioned
        // zones, the two offices in two thermal spaces each), the plant,
        // then the five systems (the make-up unit's own one included),
        // one end.
        EXPECT_EQ(lines.filter(QStringLiteral("= SPACE ")).size(), 6) << input.toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("= SYSTEM ")).size(), 5) << input.toStdString();
        EXPECT_EQ(lines.count(QStringLiteral("END ..")), 1) << input.toStdString();
        const qsizetype plant = lines.indexOf(QStringLiteral("$ PLANT.0"));
        EXPECT_GT(plant, lines.lastIndexOf(QRegularExpression(QStringLiteral(".* = SPACE .*"))))
            << input.toStdString();
        EXPECT_LT(plant, lines.indexOf(QRegularExpression(QStringLiteral(".* = SYSTEM .*"))))
            << input.toStdString();
        EXPECT_TRUE(lines.filter(QStringLiteral("???")).isEmpty()) << input.toStdString();
        // The stand-in ran both programs on it.
        EXPECT_TRUE(
            QString::fromUtf8(ReadFile(input + QStringLiteral(".sim"))).startsWith(QLatin1String("Authored")))
            << input.toStdString();
    }
    // The listing read back: 500 + 400 + 300 + 250 ft² at 1 W/ft² of
    // lighting and 1 of equipment draw 2,900 W, 2,157.6 kWh over January's
    // 744 hours, 1,948.8 over February's 672, 25,404 over the year.
    EXPECT_EQ(building.Extractor1()->ErrCode(), 0);
    EXPECT_EQ(building.Extractor2()->ErrCode(), 0);
    EXPECT_NEAR(building.GetMonthlyConsumption(1, 0), 2157.6, 1e-9);
    EXPECT_NEAR(building.GetMonthlyConsumption(1, 1), 1948.8, 1e-9);
    EXPECT_NEAR(building.GetMonthlyConsumption(1, 12), 25404, 1e-9);
    // The listing's system reports name the input's first system.
    EXPECT_EQ(dynamic_cast<TOrvDoe22Building&>(building).SimulatedSystemNames(),
              QStringList{QStringLiteral("SYS-PVAVS")});
}

TEST_F(Doe22BuildingRun, AnErrorTheEngineListsInThePassStopsTheRunBeforeTheFinalRun)
{
    TOrvCustomRule& rule = Build();
    engine_run_files::Failure(Engine, {QStringLiteral("message **ERROR** ZONE SP-1-I1 HAS NO THERMOSTAT")});
    Project->Execute();
    EXPECT_FALSE(Calculation().RunOK());
    EXPECT_EQ(Messages.filter(QStringLiteral("100060 ErrorCode=")).size(), 1)
        << Messages.join(u'\n').toStdString();
    const TRunFiles files = Inputs(Engine, *rule.Bproposed());
    EXPECT_TRUE(QFile::exists(files.Pass + QStringLiteral(".sim")));
    // The final input was never written: its file keeps the LOADS part.
    const QString final = QString::fromUtf8(ReadFile(files.Final + QStringLiteral(".inp")));
    EXPECT_TRUE(final.contains(QStringLiteral(" = SPACE "))) << final.toStdString();
    EXPECT_FALSE(final.contains(QStringLiteral(" = SYSTEM "))) << final.toStdString();
}

}  // namespace
