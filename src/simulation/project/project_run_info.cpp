#include "framework/base/number_format.h"
#include "simulation/model/run_info_values.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/sim_project.h"

namespace
{

constexpr int EnergyCount = 4;

int IntegerOf(const TStringList& Lines, const QString& Name, int Default)
{
    return Lines.IndexOfName(Name) >= 0 ? StrToIntDef(Lines.Values(Name), Default) : Default;
}

// The dates of one energy: the texts under Prefix + j for j below Count,
// up to the first key the lines lack, so that a count no file holds stops
// at the dates present.
void AddDates(TOrvBillingDate& Dates, const TStringList& Lines, const QString& Prefix, int Count)
{
    for (int j = 0; j < Count; ++j) {
        const QString name = Prefix + QString::number(j);
        if (Lines.IndexOfName(name) < 0)
            return;
        Dates.AddDate(Lines.Values(name));
    }
}

}  // namespace

void TOrvProject::ExecuteInfo(TStringList& Lines) const
{
    InfoNuv().ExecuteInfo(Lines);
    Lines.Add(QStringLiteral("BV=%1").arg(static_cast<int>(FBuildingVocation)));
    Lines.Add(QStringLiteral("BC=%1").arg(static_cast<int>(FBuildingCategory)));
    Lines.Add(QStringLiteral("EU=%1").arg(FElectricUtility));
    Lines.Add(QStringLiteral("TR=%1").arg(FTypeOfRate));
    Lines.Add(QStringLiteral("AC=") + RunInfoNumberText(FAllowedCosts));
    Lines.Add(QStringLiteral("SC=") + RunInfoNumberText(FStudyCost));
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const TOrvBillingDate& dates = *BillingDates().FindBillingDate(static_cast<TOrvEnergyType>(energy));
        Lines.Add(QStringLiteral("H%1=").arg(energy) + RunInfoNumberText(GetBillingConsumption(energy)));
        Lines.Add(QStringLiteral("DATE%1=%2").arg(energy).arg(dates.NbDates()));
        for (int j = 0; j < dates.NbDates(); ++j)
            Lines.Add(QStringLiteral("DATE%1%2=").arg(energy).arg(j) + dates.GetDatesString(j));
    }
}

void TOrvProject::ExecuteInfoFinAid(TStringList& Lines) const
{
    Lines.SetValues(QStringLiteral("AC"), RunInfoNumberText(FAllowedCosts));
    Lines.SetValues(QStringLiteral("SC"), RunInfoNumberText(FStudyCost));
    InfoNuv().ExecuteInfoFinAid(Lines);
}

void TOrvProject::LoadInfo(const TStringList& Lines)
{
    InfoNuv().LoadInfo(Lines);
    FBuildingVocation = static_cast<TOrvBuildingVocation>(IntegerOf(Lines, QStringLiteral("BV"), 2));
    FBuildingCategory = static_cast<TOrvBuildingCategory>(IntegerOf(Lines, QStringLiteral("BC"), 1));
    FElectricUtility = static_cast<quint8>(IntegerOf(Lines, QStringLiteral("EU"), 1));
    FTypeOfRate = static_cast<quint8>(IntegerOf(Lines, QStringLiteral("TR"), 1));
    FStudyCost = RunInfoNumber(Lines, QStringLiteral("SC"));
    FAllowedCosts = RunInfoNumber(Lines, QStringLiteral("AC"));
    for (int energy = 1; energy <= EnergyCount; ++energy)
        SetBillingConsumption(energy, RunInfoNumber(Lines, QStringLiteral("H%1").arg(energy)));
    TOrvBillingDates& billing = BillingDates();
    TOrvBillingDate& electricity = *billing.FindBillingDate(TOrvEnergyType::etElectricity);
    electricity.Clear();
    // The earlier layout kept one list of dates, all of electricity.
    const int olderCount = RunInfoCountText(Lines.Values(QStringLiteral("DATE")));
    if (olderCount >= 1) {
        AddDates(electricity, Lines, QStringLiteral("DATE"), olderCount);
    } else {
        for (int energy = 1; energy <= EnergyCount; ++energy) {
            TOrvBillingDate& dates = *billing.FindBillingDate(static_cast<TOrvEnergyType>(energy));
            dates.Clear();
            const QString prefix = QStringLiteral("DATE%1").arg(energy);
            AddDates(dates, Lines, prefix, RunInfoCountText(Lines.Values(prefix)));
        }
    }
    billing.Update();
}
