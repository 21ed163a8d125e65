#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/model/doe2_vocabulary.h"

#include <QString>

#include <array>
#include <vector>

// The energy of each end use by month (report PS-E), electrical (kind 0)
// and fuel (kind 1): energy, peak, and the peak's day and hour.
class TOrvDOE2rapportPSE : public TOrvCustomReport
{
public:
    static constexpr int KindCount = 2;
    static constexpr int MonthCount = 13;
    // A kind lists at most this many end uses.
    static constexpr int MaxListed = 16;

    TOrvDOE2rapportPSE(IOrvReportSource* cExtractor, const QString& IdReport)
        : TOrvCustomReport(cExtractor, IdReport)
    {
    }

    bool IsEndUseDefined(int Kind, int EndUse) const;
    // 0 for an end use the report does not give.
    double GetEndUseEnergy(int Kind, int EndUse, int Month) const;
    double GetEndUsePeak(int Kind, int EndUse, int Month) const;
    int GetNbOfEndUses(int Kind) const;
    // Day (0) or hour (1) of the peak.
    double PeakDayHour(int Kind, int EndUse, int Month, int Which) const;

protected:
    bool Execute21() override;
    bool Execute22() override;

private:
    using TByMonth = std::array<double, MonthCount>;
    using TByEndUse = std::array<TByMonth, Doe2EndUseCount>;
    static bool IsIn(int Kind, int EndUse, int Month);
    void List(int Kind, int EndUse);
    void ReadKind21(int Kind);
    bool ReadMonth22(int Kind);

    std::array<std::array<bool, Doe2EndUseCount>, KindCount> FEndUsesDefined{};
    std::array<TByEndUse, KindCount> FEnergyEndUses{};
    std::array<std::vector<int>, KindCount> FListEndUses;
    std::array<std::array<std::array<std::array<double, 2>, MonthCount>, Doe2EndUseCount>, KindCount>
        FPeakDayHour{};
    std::array<TByEndUse, KindCount> FPeakUsage{};
};
