#pragma once

#include "simulation/model/custom_report.h"

#include <QString>

#include <array>
#include <vector>

// The readers of the plant reports of a DOE run, each built on its report
// identifier (read by the engine's reading of every listed report).

inline constexpr int Doe2LoopCount = 9;

// The plant's loads and overloads (report PS-D): by mode the equipment's
// loads, named "HEATING.<equipment>" or "COOLING.<equipment>", and the
// hours overloaded; by water loop the hours overloaded.
class TOrvDOE2rapportPSD : public TOrvCustomReport
{
public:
    TOrvDOE2rapportPSD(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }
    // Mode 0 heating, 1 cooling; 0 for equipment not listed.
    double GetEquipmentValue(const QString& Name, int Mode) const;
    double GetLoopOverLoad(int Loop) const;
    double GetOverLoaded(int Mode) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    void ReadLoads21();

    std::array<double, 2> FOverLoaded{};
    std::array<double, Doe2LoopCount> FLoopOverLoad{};
};

// The plant's unit loads (report PS-H, read for DOE-2.2): per report its
// yearly values 0 and 1.
class TOrvDOE2rapportPSH : public TOrvCustomReport
{
public:
    TOrvDOE2rapportPSH(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }
    double GetUnitLoadOf(const QString& Name, int Column) const;

protected:
    bool Execute21() override { return true; }
    bool Execute22() override;

private:
    std::vector<std::array<double, 2>> FUnitLoad;
};

// The plant's equipment ratings (report PV-A): DOE-2.1 items by name with
// their yearly values; DOE-2.2 the rated values of each water loop.
class TOrvDOE2rapportPVA : public TOrvCustomReport
{
public:
    TOrvDOE2rapportPVA(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }
    // Index 0 or 1 of the loop.
    double GetLoopRatedValue(int Loop, int Index) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    std::array<std::array<double, 2>, Doe2LoopCount> FLoopRated{};
};
