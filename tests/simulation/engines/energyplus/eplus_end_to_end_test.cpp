// A rule's EnergyPlus building built in code runs its passes against the
// stand-in engine in a temporary engine folder, over the example
// libraries.
#include "eplus_engine_fixture.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/thermal_space.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace
{

// The base fixture has already installed the services and laid out the folders when this
// constructor runs, so only the libraries and the erase setting are left to do here.
class EplusEndToEnd : public TEplusEngineRun
{
protected:
    EplusEndToEnd()
    {
        EngineInputFile().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/doelib.txt"));
        QFile eplus(QStringLiteral(ORV_TEST_FIXTURES "/../../data/epluslib.txt"));
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(eplus.open(QIODevice::ReadOnly));
        EngineInputFile().AddLib(eplus, QStringLiteral("EP."));
        VarLibrary().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/varlib.txt"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        // The test lists the results folder after the run, so the files of each pass have to stay
        // there.
        Project->SetEraseFiles(false);
    }
};

// One conditioned space of 1,000 ft² served by a system of the type, and
// its thermal space.
void Furnish(TOrvCustomBuilding& Building, TOrvHvacSystemType Type)
{
    TOrvCustomBuildingSpace* space = Building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    space->SetName(QStringLiteral("Bureau"));
    space->SetZoneArea(1000);
    space->ElectricalLoad().LightingSpec().SetDensity(1.0);
    // Index 0 is the space made above only when the building held none before, so the building
    // must be cleared before this is called.
    Building.NewHvac(Type, Type, false)->AddSpace(0);
    // Made after the space is linked to the system, so that the thermal space also becomes one of
    // the system's.
    space->NewThermalSpace()->SetArea(1000);
}

TEST_F(EplusEndToEnd, ABuildingRunsItsSizingPassWhenItsSystemsSizeThenItsFinalPass)
{
    struct
    {
        TOrvHvacSystemType System;
        bool Sizes;
    } cases[] = {{TOrvHvacSystemType::sys4, false}, {TOrvHvacSystemType::sys1, true}};
    for (const auto& c : cases) {
        TOrvRules rules(Eplus());
        // Only one rule may run: a second one would write its own plant heads and upset the counts
        // of 1 and 2 expected below.
        rules.Gistol()->SetEnabled(false);
        TOrvCustomRule& rule = *rules.Dovra();
        TOrvCustomBuilding& building = *rule.Bproposed();
        building.Clear();
        Furnish(building, c.System);
        Write(rule.GetWeatherFile(), "weather\n");
        // Files left by the previous case would satisfy the next one's checks: the sys4 case
        // leaves "Moteur" files that the sys1 case also looks for.
        for (const QString& name : QDir(ResultsFolder).entryList(QDir::Files))
            QFile::remove(ResultsFolder + name);
        // The journal has to exist before the run to record the sections the run writes.
        TOrvInputFileJournal journal(EngineInputFile());
        Eplus().Execute();
        // The plant's heads stand in each pass's input.
        EXPECT_EQ(journal.Entries().count(QStringLiteral("section PLANT.0")), c.Sizes ? 2 : 1)
            << int(c.System);
        ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
        const QStringList files = QDir(ResultsFolder).entryList(QDir::Files);
        // Each pass keeps its written input, the input the engine ran and
        // the engine's reports.
        for (const char* pass : {"AutoSize", "Moteur"}) {
            // The final pass runs in both cases, the sizing pass only for a system that sizes:
            // sys4 expects "Moteur" files and no "AutoSize" ones, sys1 expects both.
            const bool ran = c.Sizes || QLatin1String(pass) == QLatin1String("Moteur");
            // Only digits may stand between the pass name and the ending, so ".idf" does not match
            // a "tem.idf" file and each kind is checked by itself. The ending is escaped to make
            // its dot literal.
            for (const char* kept : {"tem.idf", ".idf", "Meter.csv", ".log"})
                EXPECT_EQ(!files
                               .filter(QRegularExpression(
                                   QStringLiteral("^") + QLatin1String(pass) + QStringLiteral("\\d*") +
                                   QRegularExpression::escape(QLatin1String(kept)) + u'$'))
                               .isEmpty(),
                          ran)
                    << pass << kept << int(c.System) << files.join(u' ').toStdString();
        }
        // The intermediate expanded file must not stay in the results folder, even though erasing
        // is switched off.
        EXPECT_TRUE(files.filter(QStringLiteral(".expidf")).isEmpty()) << int(c.System);
    }
}

}  // namespace
