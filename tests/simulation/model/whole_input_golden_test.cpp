#include "simulation/model/central_plant.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/support/plant_part.h"
#include "simulation/model/support/small_building.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace
{

// The whole input of the small building as each engine building writes it,
// its central plant of the engine's own class. DOE-2.1: the loads part, the
// systems part, then the plant part from cleared values. DOE-2.2: the kept
// loads part, the plant part, then the systems. EnergyPlus: the plant's
// heads first, then the loads and systems parts, then the plant assignment
// and the central plant.
class PlantPartGolden : public small_building::SmallBuilding
{
protected:
    enum TPart
    {
        Loads,
        Systems,
        Plant,
        PartCount
    };

    // One writing step of the input and the part it belongs to.
    struct TStep
    {
        TPart Part;
        std::function<void(PlantPartGolden&)> Write;
    };

    // What each part wrote (journal and text, its pieces joined), and the
    // whole journal in the order written.
    struct TWritten
    {
        std::array<QStringList, PartCount> Journal, Text;
        QStringList Whole;
    };

    // A journal whose values span lines, compared line by line.
    static QStringList Lines(const QStringList& Entries)
    {
        return Entries.join(u'\n').remove(u'\r').split(u'\n');
    }

    std::vector<TStep> Steps() const
    {
        const auto loads = [](PlantPartGolden& Test) { Test.building.BuildingSpaces().Execute(); };
        const auto systems = [](PlantPartGolden& Test) { Test.building.HvacSystems().Execute(); };
        switch (GetParam().Type) {
        case TOrvCalculationType::ctDOE22:
            return {{Loads, loads},
                    {Plant, [](PlantPartGolden& Test) { WriteDoe22PlantPart(Test.building); }},
                    {Systems, systems}};
        case TOrvCalculationType::ctEPlus:
            return {{Plant, [](PlantPartGolden& Test) { WriteEplusPlantHeads(Test.building); }},
                    {Loads, loads},
                    {Systems, systems},
                    {Plant, [](PlantPartGolden& Test) { WriteEplusPlantRest(Test.building); }}};
        default:
            return {{Loads, loads}, {Systems, systems}, {Plant, [](PlantPartGolden& Test) {
                                                             WritePlantPart(Test.building);
                                                         }}};
        }
    }

    TWritten WriteWholeInput()
    {
        ZoneSpaces();
        TWritten written;
        TOrvInputFile& input = EngineInputFile();
        for (const TStep& step : Steps()) {
            const int textStart = input.ListInput.Count();
            TOrvInputFileJournal journal(input);
            step.Write(*this);
            const QStringList lines = Lines(journal.Entries());
            written.Journal.at(step.Part) += lines;
            written.Whole += lines;
            written.Text.at(step.Part) += input.ListInput.Lines().mid(textStart);
        }
        return written;
    }

    // The golden file of a part for this engine ("" loads, "systems_",
    // "plant_").
    static QString Golden(const char* Part, const char* Kind)
    {
        return Folder() + QString::fromLatin1(Part) + QString::fromStdString(EngineName()) +
               QString::fromLatin1(Kind);
    }
    static std::string EngineName()
    {
        const std::string journal = GetParam().Journal;
        return journal.substr(journal.find_last_of('_') - 5, 5);
    }

    // The whole journal the goldens give in the engine's order; a plant
    // part written in two pieces splits after its heads' section.
    QStringList GoldenWhole() const
    {
        std::array<QStringList, PartCount> golden{GoldenLines(Golden("", "_journal.txt")),
                                                  GoldenLines(Golden("systems_", "_journal.txt")),
                                                  GoldenLines(Golden("plant_", "_journal.txt"))};
        // The DOE-2.2 plant part starts from cleared schedule lists, so the
        // systems part after it writes only the schedules it notes itself
        // (an engine's building spaces write theirs at the end of the loads
        // part).
        if (GetParam().Type == TOrvCalculationType::ctDOE22)
            for (const QString& noted :
                 golden.at(Loads).filter(QRegularExpression(QStringLiteral("^schedule "))))
                golden.at(Systems).removeAll(QStringLiteral("section ") + noted.mid(9));
        const std::vector<TStep> steps = Steps();
        const bool plantInPieces = std::count_if(steps.begin(), steps.end(),
                                                 [](const TStep& Step) { return Step.Part == Plant; }) > 1;
        const qsizetype heads = golden.at(Plant).indexOf(QStringLiteral("section PLANT.0")) + 1;
        QStringList whole;
        bool firstPlant = true;
        for (const TStep& step : steps) {
            if (step.Part != Plant || !plantInPieces)
                whole += golden.at(step.Part);
            else
                whole += firstPlant ? golden.at(Plant).mid(0, heads) : golden.at(Plant).mid(heads);
            firstPlant = firstPlant && step.Part != Plant;
        }
        return whole;
    }
};

// The small building's three parts against their goldens.
using WholeInputGolden = PlantPartGolden;

TEST_P(PlantPartGolden, ThePlantPartEqualsTheAuthoredOne)
{
    const TWritten written = WriteWholeInput();
    EXPECT_TRUE(SameLines(GoldenLines(Golden("plant_", "_journal.txt")), written.Journal.at(Plant)));
    EXPECT_TRUE(SameLines(GoldenLines(Golden("plant_", "_text.txt")), written.Text.at(Plant)));
}

TEST_P(WholeInputGolden, TheThreePartsFollowEachOtherInTheEnginesOrder)
{
    const TWritten written = WriteWholeInput();
    EXPECT_TRUE(SameLines(GoldenWhole(), written.Whole));
    // The central plant ends its part with its load assignment, and under
    // DOE-2.1 the plant assignment closes the systems' values, the plant
    // starting from cleared values.
    ASSERT_FALSE(written.Journal.at(Plant).isEmpty());
    EXPECT_EQ(written.Journal.at(Plant).last(), QStringLiteral("section LOAD-MANAGEMENT"));
    EXPECT_TRUE(written.Journal.at(Systems).last().startsWith(QLatin1String("section ")));
    // In the text, the first line of the systems' section, of the plant
    // assignment, of the plant's heads and of the central plant come in
    // the engine's order.
    const QStringList text = EngineInputFile().ListInput.Lines();
    const auto first = [&text](const QString& Start) {
        return std::find_if(text.begin(), text.end(),
                            [&Start](const QString& line) { return line.startsWith(Start); }) -
               text.begin();
    };
    const QString c =
        GetParam().Type == TOrvCalculationType::ctEPlus ? QStringLiteral("! ") : QStringLiteral("$ ");
    const QString system = c + QStringLiteral("system SYST-1"),
                  assignment = c + QStringLiteral("plant assignment"),
                  heads = c + QStringLiteral("plant heads"), plant = c + QStringLiteral("central plant");
    QStringList order;
    switch (GetParam().Type) {
    case TOrvCalculationType::ctDOE22:
        order = {heads, assignment, plant, system};
        break;
    case TOrvCalculationType::ctEPlus:
        order = {heads, system, assignment, plant};
        break;
    default:
        order = {system, assignment, heads, plant};
        break;
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        EXPECT_LT(first(order.at(i)), text.size()) << order.at(i).toStdString();
        if (i > 0) {
            EXPECT_LT(first(order.at(i - 1)), first(order.at(i))) << order.at(i).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PlantPartGolden, SMALL_BUILDING_ENGINES("plant_"),
                         small_building::EngineName);

INSTANTIATE_TEST_SUITE_P(Engines, WholeInputGolden, SMALL_BUILDING_ENGINES("plant_"),
                         small_building::EngineName);

// The fuller small building's loops, each engine's own.
using FullVariantInput = PlantPartGolden;

TEST_P(FullVariantInput, TheSystemsListWritesTheLoopsItsSystemsNeedExceptUnderDoe22)
{
    const TWritten written = WriteWholeInput();
    EXPECT_EQ(written.Journal.at(Systems).contains(QStringLiteral("section LOOP")),
              GetParam().Type != TOrvCalculationType::ctDOE22);
    // The plant assignment writes the chilled, hot, tap and cooled water
    // loops, the tap water without a pump.
    EXPECT_EQ(written.Journal.at(Plant).count(QStringLiteral("section LOOP")), 4);
    EXPECT_EQ(written.Journal.at(Plant).count(QStringLiteral("section PUMP")), 3);
}

INSTANTIATE_TEST_SUITE_P(FullVariant, PlantPartGolden, SMALL_BUILDING_FULL_ENGINES("plant_"),
                         small_building::EngineName);

INSTANTIATE_TEST_SUITE_P(FullVariant, WholeInputGolden, SMALL_BUILDING_FULL_ENGINES("plant_"),
                         small_building::EngineName);

INSTANTIATE_TEST_SUITE_P(FullVariant, FullVariantInput, SMALL_BUILDING_FULL_ENGINES("plant_"),
                         small_building::EngineName);

}  // namespace
