/*
 * Drives one project, its DOE-2, DOE-2.2 and EnergyPlus calculations and a stub building through
 * the interfaces the model uses to reach them. The fixture installs the engine services, points
 * the project at a temporary folder and links project, rule, calculation and building both ways
 * before a test starts. The tests then change one side and read the other: settings made on the
 * project are read from the building, and objects asked of the project are checked for the
 * engine's own class. The later tests go through the single shared input file, which belongs to
 * whichever calculation last initialised it.
 */
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_simulation_report.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/schedule_list.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/sim_project.h"
#include "simulation/project/simulation_report.h"
#include "support/process_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Installs the services from a constructor, so that as a fixture member it runs between the
// members declared before and after it.
struct TInstalled
{
    TInstalled() { InstallSimulationServices(); }
};

// A project of the three engines whose DOE-2 calculation runs one building
// of a rule; the building sees them only through the model's faces.
class ProjectFaces : public testing::Test
{
protected:
    // Building takes the DOE-2 calculation out of Project while the members are still being
    // initialised, which works only because Project and Rule are declared before it. Keep that
    // order.
    ProjectFaces() : Building(&Project, &Rule, &Doe2())
    {
        Project.SetPathDATA(Data.path());
        Project.SetCalculation(&Doe2());
        Project.SetRule(&Rule);
        Doe2().SetBuilding(&Building);
        Building.SetPathRES(QStringLiteral("/runs/"));
    }
    TOrvCustomCalculation& Doe2() const { return *Project.Calculations().Find(TOrvCalculationType::ctDOE2); }
    TOrvCustomCalculation& Eplus() const
    {
        return *Project.Calculations().Find(TOrvCalculationType::ctEPlus);
    }

    // Declared first, so it is destroyed last: the building and project are gone before the shared
    // state is put back. It also has to exist before Installed changes the factories.
    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "simulation look-up types"}};
    TInstalled Installed;
    QTemporaryDir Data;
    TOrvProject Project;
    TFakeRule Rule{2};
    TStubBuilding Building;
};

// The calculation given to the building decides the extractor class, not the project's current
// calculation: the second building shares project and rule, differs only in its calculation, and
// gets the EnergyPlus extractor and report.
TEST_F(ProjectFaces, ABuildingOfADoeEngineReadsItsRunWithTheDoeExtractor)
{
    for (IOrvExtractor* extractor : {Building.Extractor1(), Building.Extractor2()}) {
        const auto* doe2 = dynamic_cast<TOrvDoe2Extractor*>(extractor);
        ASSERT_NE(doe2, nullptr);
        EXPECT_EQ(doe2->Building(), &Building);
        ASSERT_NE(doe2->SimReport(), nullptr);
        EXPECT_EQ(doe2->SimReport()->OfsEnd(), 3);
    }
    TStubBuilding plus(&Project, &Rule, &Eplus());
    const auto* eplus = dynamic_cast<TOrvEplusExtractor*>(plus.Extractor1());
    ASSERT_NE(eplus, nullptr);
    EXPECT_NE(dynamic_cast<TOrvEplusSimulationReport*>(eplus->SimReport()), nullptr);
}

TEST_F(ProjectFaces, TheBuildingReadsItsProjectAndCalculation)
{
    Project.InfoNuv().SetProjet(QStringLiteral("Tour A"));
    Project.InfoNuv().SetVocationBuilding(QStringLiteral("Bureaux"));
    Project.SetUseEquivalentRatio(true);
    Project.SetAnnualEfficiency(2, 0.8);
    // 400 is past the upper limit and is read back below as 360, so the angle is held at the limit
    // and not wrapped round to 40.
    Project.SetAzimuth(400);

    IOrvModelProject& project = *Building.Project();
    EXPECT_EQ(project.ProjectName(), QStringLiteral("Tour A"));
    EXPECT_EQ(project.BuildingUseCaption(), QStringLiteral("Bureaux"));
    EXPECT_EQ(project.CurrentCalculation(), Building.Calculation());
    EXPECT_EQ(project.CurrentRule(), &Rule);
    // QTemporaryDir gives its path without a trailing slash; the project adds one, and the results
    // path further down relies on it.
    EXPECT_EQ(project.DataFolder(), Data.path() + u'/');
    EXPECT_DOUBLE_EQ(project.GetAzimuth(), 360);
    // The gas billed is kept through the project's annual efficiency.
    Building.SetKwhConsumption(2, 1000);
    // The 1000 was set while the equivalent ratio was on. With it off the same consumption reads
    // 1000 / 0.8 = 1250, using the efficiency given above for energy 2.
    Project.SetUseEquivalentRatio(false);
    EXPECT_DOUBLE_EQ(Building.KwhConsumption(2), 1250);

    const IOrvCalculation& calculation = *Building.Calculation();
    EXPECT_EQ(calculation.GetName(), QStringLiteral("DOE-2.1"));
    EXPECT_EQ(calculation.CalculationTag(), QStringLiteral("DOE2"));
    EXPECT_DOUBLE_EQ(calculation.MinKwh(), 32.65322493243989);
    EXPECT_EQ(calculation.GetPathResults(), Data.path() + QStringLiteral("/DOE2/"));
    EXPECT_EQ(calculation.InputFileExt(), QStringLiteral(".inp"));
    // The building's file: its results folder and the run's name for its
    // sizing pass and tag.
    EXPECT_EQ(calculation.BuildingFileName(), QStringLiteral("/runs/Moteur") + Building.GetTag());
}

TEST_F(ProjectFaces, BuildingMessagesTakeTheProjectHandlerText)
{
    // The handler receives the code and the parameters and writes the message through its Text
    // reference. What it leaves there is the line the list keeps, so the expected text is the
    // number, a space and the parameter.
    Project.SetOnBuildingError([](TOrvMsgValidationList*, int Code, const QString& Params, const QString&,
                                  QString& Text) { Text = QString::number(Code) + u' ' + Params; });
    Building.Errors().AddError(300006, {"WeatherFile=/w.bin"}, QString());
    ASSERT_EQ(Building.Errors().Count(), 1);
    EXPECT_EQ(Building.Errors()[0], QStringLiteral("300006 WeatherFile=/w.bin"));
}

TEST_F(ProjectFaces, GeometriesAreMadeByKindWithinTheTypes)
{
    Building.NewGeometry(1);
    EXPECT_NE(Building.Geometry(), nullptr);
    // These are the values just outside both ends of the range. A geometry exists from the call
    // above, so the null after -1 shows that a bad kind drops the old geometry instead of leaving
    // it in place.
    for (int kind : {-1, BuildingGeometryTypeCount}) {
        Building.NewGeometry(kind);
        EXPECT_EQ(Building.Geometry(), nullptr) << kind;
    }
}

TEST_F(ProjectFaces, ThermalSpacesAreOfTheClassTheEngineInstalled)
{
    // The DOE-2 factory is supplied here, while the DOE-2.2 one comes from the installed services.
    // ctUndefined is given a factory too, so its null result below shows that the type itself is
    // refused, not that nothing was registered.
    SetThermalSpaceFactory(TOrvCalculationType::ctDOE2,
                           [] { return std::make_unique<TOrvCustomThermalSpace>(); });
    SetThermalSpaceFactory(TOrvCalculationType::ctUndefined,
                           [] { return std::make_unique<TOrvCustomThermalSpace>(); });
    const IOrvModelProject& project = Project;
    EXPECT_NE(project.GetThermalSpace(TOrvCalculationType::ctDOE2), nullptr);
    // The returned pointer is a temporary that lives until the end of this statement, so the cast
    // result may be compared here but not stored.
    EXPECT_NE(
        dynamic_cast<TOrvDoe22ThermalSpace*>(project.GetThermalSpace(TOrvCalculationType::ctDOE22).get()),
        nullptr);
    EXPECT_EQ(project.GetThermalSpace(TOrvCalculationType::ctUndefined), nullptr);
}

TEST_F(ProjectFaces, HvacSystemsAreOfTheClassTheEngineInstalled)
{
    SetHvacSystemFactory(
        TOrvCalculationType::ctDOE2,
        [](TOrvCustomBuilding* Building, TOrvHvacSystemType SubType, TOrvHvacSystemType TypeOfSys) {
            return std::make_unique<TOrvHvacCustomSystem>(Building, SubType, TypeOfSys);
        });
    const IOrvModelProject& project = Project;
    // The subtype comes before the type in this call and in the factory. Passing two different
    // values, sys4 and sys0, makes a swap of them show in the checks below.
    const std::unique_ptr<TOrvHvacCustomSystem> made = project.NewHvacSystem(
        TOrvCalculationType::ctDOE2, &Building, TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Building(), &Building);
    EXPECT_EQ(made->TypeOf(), TOrvHvacSystemType::sys0);
    EXPECT_EQ(made->SubType(), TOrvHvacSystemType::sys4);
    // DOE-2.2 makes its own systems.
    EXPECT_NE(dynamic_cast<TOrvDoe22HvacSystem*>(project
                                                     .NewHvacSystem(TOrvCalculationType::ctDOE22, &Building,
                                                                    TOrvHvacSystemType::sysNil,
                                                                    TOrvHvacSystemType::sys4)
                                                     .get()),
              nullptr);
    // Takes the lambda out of the DOE-2 slot; the system already made is owned by this test and is
    // not affected.
    SetHvacSystemFactory(TOrvCalculationType::ctDOE2, nullptr);
}

TEST_F(ProjectFaces, TheInputFileServesTheCalculationThatStartsIt)
{
    TOrvInputFile& input = EngineInputFile();
    struct TCase
    {
        TOrvCustomCalculation& Calculation;
        QString FileName;
        QString Prefix;
        QChar Delimiter;
    };
    // The fixture gives the building to the DOE-2 calculation only. EnergyPlus needs it as well,
    // since its expected file name is built from the same building.
    Eplus().SetBuilding(&Building);
    // DOE-2 runs with no section prefix and a null delimiter, EnergyPlus with both. Running them
    // in turn on one input file also shows that the second start replaces what the first one set.
    const TCase cases[] = {
        {Doe2(), Building.GetFileName() + QStringLiteral(".inp"), QString(), QChar()},
        {Eplus(), Building.GetFileName() + QStringLiteral(".idf"), QStringLiteral("EP."), u'!'},
    };
    for (const TCase& c : cases) {
        // Cleared first, so that the true value checked at the end can only come from
        // InitInputFile.
        c.Calculation.SetRunOK(false);
        c.Calculation.InitInputFile(true);
        EXPECT_EQ(input.Calculation(), &c.Calculation);
        EXPECT_EQ(TOrvscheduleList().GetCalculation(), &c.Calculation);
        EXPECT_EQ(input.FileName(), c.FileName);
        EXPECT_EQ(input.PrefixSection(), c.Prefix);
        EXPECT_EQ(input.Delimiter(), c.Delimiter);
        EXPECT_TRUE(c.Calculation.RunOK());
    }
}

// The shared input file outlives the project but points at one of its calculations. Leaving the
// inner scope destroys them, and the file must then hold null and not a dangling pointer.
TEST_F(ProjectFaces, ACalculationThatGoesLeavesTheInputFileWithout)
{
    {
        TOrvProject shortLived;
        shortLived.Calculations().Find(TOrvCalculationType::ctDOE22)->InitInputFile(true);
        EXPECT_NE(EngineInputFile().Calculation(), nullptr);
    }
    EXPECT_EQ(EngineInputFile().Calculation(), nullptr);
}

TEST_F(ProjectFaces, DoeWritesTheSchedulesAndCurvesTheLibraryLacksAsTheyStand)
{
    Doe2().InitInputFile(true);
    TOrvInputFile& input = EngineInputFile();
    // With a text, the new name is stored under the given key, and the text is split into its two
    // lines, the closing line break adding no empty third one.
    Doe2().TransformSchedule(QStringLiteral("OCC-SCH"), QStringLiteral("SY-0101-OC"), QStringLiteral("Title"),
                             QStringLiteral("SY-0101-OC = SCHEDULE\n..\n"));
    // With a name alone, the key is derived by dropping the middle number: SY-0202-HT is filed
    // under SY_HT. No text is known, so the name goes to ListSCH2input and ListSCH2 stays at two
    // lines.
    Doe2().TransformSchedule(QStringLiteral("SY-0202-HT"));
    Doe2().TransformCurve(QStringLiteral("CRV-1"));

    QString value;
    ASSERT_TRUE(input.ListVal.Find(QStringLiteral("OCC-SCH"), value));
    EXPECT_EQ(value, QStringLiteral("SY-0101-OC"));
    ASSERT_TRUE(input.ListVal.Find(QStringLiteral("SY_HT"), value));
    EXPECT_EQ(value, QStringLiteral("SY-0202-HT"));
    ASSERT_EQ(input.ListSCH2.Count(), 2);
    EXPECT_EQ(input.ListSCH2[0], QStringLiteral("SY-0101-OC = SCHEDULE"));
    EXPECT_GE(input.ListSCH2input.IndexOf(QStringLiteral("SY-0202-HT")), 0);
    EXPECT_GE(input.ListCRVinput.IndexOf(QStringLiteral("CRV-1")), 0);
}

}  // namespace
