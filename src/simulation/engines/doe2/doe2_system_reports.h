#pragma once

#include "simulation/model/custom_report.h"

#include <QString>

#include <array>
#include <vector>

// The readers of the systems reports of a DOE run. The monthly ones keep
// one item per system (or space) in the base's names and values: 13
// values per variable, the months and the year at 12.

// Monthly peak loads of each system (report SS-A): variable 0 the
// heating peak (the lowest), 1 the cooling peak (the highest).
class TOrvDOE2rapportSSA : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportSSA(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SS-A"))
    {
    }
    void Read();
    // The sum over the systems.
    double GetLoadSum(int Variable, int Month) const { return GetTotalValue(Variable, Month); }
};

// Monthly loads of each system's coils (report SS-B): variables 0 to 2.
class TOrvDOE2rapportSSB : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportSSB(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SS-B"))
    {
    }
    void Read();
    // Items 2 to 4 are variables 0 to 2; 0 for another.
    double GetSsbValue(const QString& Name, int Item, int Month) const;
};

// Monthly loads not met by each system (report SS-H): variables 0 and 1.
class TOrvDOE2rapportSSH : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportSSH(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SS-H"))
    {
    }
    void Read();
    double GetSshValue(const QString& Name, int Variable, int Month) const
    {
        return GetValue(Name, Variable, Month);
    }
};

// Hours of each space outside its comfort (report SS-F): columns 0 and 1.
class TOrvDOE2rapportSSF : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportSSF(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SS-F"))
    {
    }
    void Read();
    // The year's hours of column 0 or 1 of the space.
    double GetHours(const QString& Name, int Column) const { return GetValue(Name, Column, 12); }
    int NbOfSpaces() const { return slNames.Count(); }
};

// The building's largest heating and cooling loads of the systems (report
// SS-D), from its last listed report.
class TOrvDOE2rapportSSD : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportSSD(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SS-D"))
    {
    }
    void Read();
    // Mode 0 heating, 1 cooling.
    double GetMaxLoad(int Mode) const;

private:
    std::array<double, 2> FMaxLoad{};
};

// The sizes and yearly unit loads of the systems' equipment (report SS-P),
// one item per listed report, named "<system>=HEATING" or "=COOLING".
class TOrvDOE2rapportSSP : public TOrvCustomReport
{
public:
    static constexpr int SizeCount = 5;
    TOrvDOE2rapportSSP(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }
    // The item by its whole name, else by its system; 0 when none.
    double GetSizeValue(const QString& Name, int Column) const;
    double GetUnitLoadOf(const QString& Name) const;
    // Mode 0 heating, 1 cooling.
    double GetUnitLoadMode(const QString& Name, int Mode) const;

protected:
    bool Execute21() override { return ReadItem(QStringLiteral("PART LOAD")); }
    bool Execute22() override { return ReadItem(QStringLiteral("Performance Summary of")); }

private:
    bool ReadItem(const QString& Marker);
    void Size(int Count);

    std::vector<std::array<double, SizeCount>> FsizeValues;
    std::vector<double> FUnitLoad;
};

// The systems and their design figures (report SV-A): per system its type
// and twelve yearly variables (0 to 4 the fans and capacities, 5 the supply
// flow, 6 the return flow, 7 the outside air, 8 to 11 the zones' flows and
// capacities).
class TOrvDOE2rapportSVA : public TOrvCustomReport
{
public:
    static constexpr int VariableCount = 12;
    explicit TOrvDOE2rapportSVA(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("SV-A"))
    {
    }
    void Read();

    int NbOfSystems() const { return slNames.Count(); }
    double GetSystemValue(const QString& Name, int Variable) const { return GetValue(Name, Variable, 12); }
    // |variable 4 - Mode| × 1000.
    double GetDesignCapacity(const QString& Name, int Mode) const;
    // |variable 11 - Mode| × 1000.
    double GetCapacity(const QString& Name, int Mode) const;
    // The yearly sum over the systems.
    double GetByIndex(int Variable) const { return GetTotalValue(Variable, 12); }
    // Empty for a system not listed.
    QString GetSystemType(const QString& Name) const;
    double GetTotalOutsideAirByPers() const;
    double GetTotalOutsideAirRatio() const;

private:
    void ReadSystem(int Item);
    void AddZone(int Item);
    double& Variable(int Item, int Index);

    std::vector<QString> FTypeOf;
};

// The refrigeration systems' monthly figures (report REFG): columns 0
// and 1 by month and year. Defined without reports.
class TOrvDOE2rapportREFG : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportREFG(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("REFG"))
    {
    }
    void Read();
    int NbOfSystems() const { return slNames.Count(); }
    QString System(int i) const { return i >= 0 && i < slNames.Count() ? slNames[i] : QString(); }
    double GetRefgValue(const QString& Name, int Month, int Column) const
    {
        return GetValue(Name, Column, Month);
    }
};
