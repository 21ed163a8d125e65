#include "simulation/model/central_plant.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/support/plant_part.h"
#include "simulation/model/support/small_building.h"

#include <algorithm>

namespace
{

using small_building::kFolder;

// The whole input of the small building as an engine building writes it:
// the loads part, the systems part, then the plant part (the plant
// assignment, then the central plant's heads, equipment and load
// assignment), each part's values cleared before the next.
class WholeInputGolden : public small_building::SmallBuilding
{
protected:
    // The journal of each part, a value that spans lines compared line by
    // line.
    struct TParts
    {
        QStringList Loads, Systems, Plant;
    };

    static QStringList Lines(const QStringList& Entries)
    {
        return Entries.join(u'\n').remove(u'\r').split(u'\n');
    }

    TParts WriteWholeInput()
    {
        TParts parts;
        parts.Loads = Lines(WriteLoadsPart());
        TOrvInputFile& input = EngineInputFile();
        {
            TOrvInputFileJournal journal(input);
            building.HvacSystems().Execute();
            parts.Systems = Lines(journal.Entries());
        }
        SystemsTextEnd = input.ListInput.Count();
        TOrvInputFileJournal journal(input);
        WritePlantPart(building);
        parts.Plant = Lines(journal.Entries());
        return parts;
    }
    QStringList PlantText() const { return EngineInputFile().ListInput.Lines().mid(SystemsTextEnd); }

    // The golden file of a part for this engine ("" loads, "systems_",
    // "plant_").
    static QString Golden(const char* Part, const char* Kind)
    {
        const std::string journal = GetParam().Journal;
        const std::string engine = journal.substr(journal.find_last_of('_') - 5, 5);
        return kFolder + QString::fromLatin1(Part) + QString::fromStdString(engine) +
               QString::fromLatin1(Kind);
    }

    int SystemsTextEnd = 0;
};

TEST_P(WholeInputGolden, ThePlantPartEqualsTheAuthoredOne)
{
    const TParts parts = WriteWholeInput();
    EXPECT_TRUE(SameLines(GoldenLines(Golden("plant_", "_journal.txt")), parts.Plant));
    EXPECT_TRUE(SameLines(GoldenLines(Golden("plant_", "_text.txt")), PlantText()));
}

TEST_P(WholeInputGolden, TheThreePartsFollowEachOtherInTheirOrder)
{
    const TParts parts = WriteWholeInput();
    const QStringList whole = parts.Loads + parts.Systems + parts.Plant;
    const QStringList golden = GoldenLines(Golden("", "_journal.txt")) +
                               GoldenLines(Golden("systems_", "_journal.txt")) +
                               GoldenLines(Golden("plant_", "_journal.txt"));
    EXPECT_TRUE(SameLines(golden, whole));
    // The plant assignment closes the systems' values; the central plant
    // starts from cleared values and ends the input with its load
    // assignment.
    ASSERT_FALSE(parts.Plant.isEmpty());
    EXPECT_TRUE(parts.Systems.last().startsWith(QLatin1String("section ")));
    EXPECT_EQ(parts.Plant.last(), QStringLiteral("section LOAD-MANAGEMENT"));
    const QStringList text = EngineInputFile().ListInput.Lines();
    const auto first = [&text](const char* Start) {
        return std::find_if(text.begin(), text.end(),
                            [Start](const QString& line) { return line.startsWith(QLatin1String(Start)); }) -
               text.begin();
    };
    const qsizetype assignment = first("$ plant assignment");
    const qsizetype heads = first("$ plant heads");
    const qsizetype plant = first("$ central plant");
    EXPECT_GE(assignment, SystemsTextEnd);
    EXPECT_GT(heads, assignment);
    EXPECT_GT(plant, heads);
}

INSTANTIATE_TEST_SUITE_P(Engines, WholeInputGolden,
                         ::testing::Values(small_building::TEngineCase{
                             TOrvCalculationType::ctDOE2, "library_doe21.txt", "plant_doe21_journal.txt",
                             "plant_doe21_text.txt"}),
                         small_building::EngineName);

}  // namespace
