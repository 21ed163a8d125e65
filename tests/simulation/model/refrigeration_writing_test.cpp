/*
 * Checks the final text that a refrigerated counter produces, where the library's templates have
 * turned its values into lines. The fixture loads a small variable library and a DOE-2 template
 * file, then makes a space served by a sys4 system. The test adds cabinets, executes the counter
 * and compares the engine input's lines, blank ones left out.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/refrigeration_equipment.h"
#include "support/space_fixture.h"

namespace
{

// The fixture directory is a string literal macro, joined to the rest of the path at compile time.
const QString kLibrary =
    QStringLiteral(ORV_TEST_FIXTURES "/simulation/model/refrigeration/library_doe21.txt");

// A counter of a space served by a sys4 system, written into the authored
// DOE-2 library.
class RefrigerationText : public SpaceFixture
{
protected:
    RefrigerationText() : SpaceFixture(TOrvCalculationType::ctDOE2)
    {
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\nREFR_SUBC=2|2\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        TOrvInputFile& input = EngineInputFile();
        input.InitAll(&calculation, QString(), true, QChar(), QString());
        input.loadLib(kLibrary);
        space = &AddSpace();
        system = building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, true);
        space->SetHVAC(system);
    }
    ~RefrigerationText() override { FreeGlobalInputFiles(); }

    QStringList Written() const
    {
        QStringList lines;
        // Blank lines are dropped, but indentation is kept and therefore compared.
        for (const QString& line : EngineInputFile().ListInput.Lines())
            if (!line.trimmed().isEmpty())
                lines << line;
        return lines;
    }

    TOrvCustomBuildingSpace* space = nullptr;
    TOrvHvacCustomSystem* system = nullptr;
};

TEST_F(RefrigerationText, TheActiveCabinetsAreListedWithTheirSeparators)
{
    TOrvRefrigeratedCounter& counter = *building.NewRefrigeratedCounter(space);
    TOrvCustomTemperatureLevel& low = *counter.TemperatureLevels().GetLevel(1);
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000, 0, 0, 0, 2);
    // A cabinet of length 0 must not appear, so the class 1 cabinet is the last active one of its
    // level and takes the semicolon.
    low.NewCabinet(TOrvDisplayCabinetType::rdtClass3, 700, 0, 0, 0, 0);
    TOrvCustomTemperatureLevel& medium = *counter.TemperatureLevels().GetLevel(2);
    medium.NewCabinet(TOrvDisplayCabinetType::rdtClass4a, 500, 0, 30, 0, 1);
    medium.SetLightingRegulation(true);
    counter.ExecuteSystem();
    // The low level is unregulated and refers to SY-ON. The medium level has 30 W of lighting
    // under regulation and refers to its own SY-MT01.
    EXPECT_EQ(Written(), (QStringList{
                             "$ cabinet -REFR-BT-1 length 2 load 1000 lights SY-ON",
                             "CASES = (",
                             "  \"-REFR-BT-1\";",
                             "$ end of cases",
                             "$ cabinet -REFR-MT-4A length 1 load 500 lights SY-MT01",
                             "CASES = (",
                             "  \"-REFR-MT-4A\";",
                             "$ end of cases",
                         }));
}

}  // namespace
