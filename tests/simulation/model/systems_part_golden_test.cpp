#include "simulation/model/hvac_system.h"
#include "simulation/model/support/small_building.h"

namespace
{

// The systems part written after the loads part, as a run writes them: its
// journal and the text it adds to the input.
class SystemsPartGolden : public small_building::SmallBuilding
{
protected:
    QStringList WriteSystemsPart()
    {
        WriteLoadsPart();
        TOrvInputFile& input = EngineInputFile();
        LoadsText = input.ListInput.Count();
        TOrvInputFileJournal journal(input);
        building.HvacSystems().Execute();
        // A value that spans lines is compared line by line.
        return journal.Entries().join(u'\n').remove(u'\r').split(u'\n');
    }
    QStringList SystemsText() const { return EngineInputFile().ListInput.Lines().mid(LoadsText); }

    int LoadsText = 0;
};

TEST_P(SystemsPartGolden, TheJournalAndTheTextEqualTheAuthoredOnes)
{
    const QStringList journal = WriteSystemsPart();
    EXPECT_TRUE(SameLines(GoldenLines(Folder() + QString::fromLatin1(GetParam().Journal)), journal));
    EXPECT_TRUE(SameLines(GoldenLines(Folder() + QString::fromLatin1(GetParam().Text)), SystemsText()));
}

INSTANTIATE_TEST_SUITE_P(Engines, SystemsPartGolden, SMALL_BUILDING_ENGINES("systems_"),
                         small_building::EngineName);

INSTANTIATE_TEST_SUITE_P(FullVariant, SystemsPartGolden, SMALL_BUILDING_FULL_ENGINES("systems_"),
                         small_building::EngineName);

}  // namespace
