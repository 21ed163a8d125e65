#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class TStringList;

// One HVAC system as the run information keeps it.
struct TOrvRunInfoSystem
{
    int RefNo = 0;
    int TypeOf = 0;
    QString Name;

    bool operator==(const TOrvRunInfoSystem&) const = default;
};

// What a building's run information file keeps of its spaces, HVAC
// systems, plant assignment and messages, so that the building can be
// loaded again without running the engine. Powers in Btu/h, areas as the
// spaces give them, months 0 to 11 and 12 for the year.
struct TOrvRunInfo
{
    static constexpr int MonthCount = 13;

    // Cooking powers of the spaces for electricity, natural gas and propane.
    std::array<double, 3> CookingPower{};
    // On reading: the energies whose power came from the older key, which
    // the cooking simulation also takes as its own.
    std::array<bool, 3> OlderCookingPower{};
    // Process powers of the heating sources 1 to 5.
    std::array<double, 5> ProcessPower{};
    // Windows and walls facing north, east, south and west.
    std::array<double, 4> WindowsArea{};
    std::array<double, 4> WallsArea{};
    double FloorArea = 0;
    double RoofArea = 0;
    double UnderGroundFloorArea = 0;
    double UnderGroundWallsArea = 0;
    double PlenumsArea = 0;
    // The domestic hot water's heating source; none when the file holds no
    // valid one.
    std::optional<int> HotWaterSource;
    std::array<double, MonthCount> CorrRefgKwh{};
    std::array<double, MonthCount> CorrSpaceHeat{};
    // The names of the real spaces, in list order.
    QStringList SpaceNames;
    std::vector<TOrvRunInfoSystem> Systems;
    // On reading, none leaves the building's own messages as they are.
    std::optional<QStringList> Errors;
    std::optional<QStringList> Warnings;

    bool operator==(const TOrvRunInfo&) const = default;
};

// The lines of the keys of Info, from "P5" on, in the order of the file,
// each followed by a line break.
QString RunInfoText(const TOrvRunInfo& Info);

// Reads the keys from "P5" on. A count that announces more items than the
// file has lines raises the French error naming FileName, so that a damaged
// or hostile file makes nothing.
TOrvRunInfo ReadRunInfo(const TStringList& Lines, const QString& FileName);

// A message or a name as one line of the file: each blank line pair
// becomes ". ", any other line break a blank.
QString RunInfoLineText(const QString& Text);
