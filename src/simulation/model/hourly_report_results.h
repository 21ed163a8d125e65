#pragma once

#include <QString>

#include <array>
#include <vector>

// One result column of a building's hourly reports: its title lines, its
// hourly values, the design-day profiles and the statistics by month.
struct rHourlyReportResults
{
    static constexpr int TitleCount = 10;
    // Rows of vStats.
    static constexpr int StatMin = 0;
    static constexpr int StatMax = 1;
    static constexpr int StatAverage = 2;
    static constexpr int StatSum = 3;
    static constexpr int StatCount = 4;
    // Columns of vStats: months 0 to 11, then the year.
    static constexpr int YearColumn = 12;
    static constexpr int ColumnCount = 13;

    int index = 0;
    int nbValues = 0;
    int nbDDvalues = 0;
    std::array<QString, TitleCount> title;
    // The title lines joined, as the engines' readers search them.
    QString titles;
    std::array<std::array<double, ColumnCount>, StatCount> vStats{};
    std::vector<double> values;
    // 24 values per design day.
    std::vector<double> DDvalues;
};
