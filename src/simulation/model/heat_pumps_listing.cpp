#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/listing_items.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};
constexpr TOrvNumFmt kWhole{.Decimals = 0};
constexpr TOrvNumFmt kCoefficient{.Decimals = 8};
constexpr TOrvNumFmt kFlow{.Decimals = 6};

QString Indexed(const char* Key, int i)
{
    return QLatin1String(Key) + u'[' + QString::number(i) + u']';
}

}  // namespace

void TOrvHeatPump::Vlist(TOrvvarList& sl)
{
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    TOrvObject::Vlist(sl, Name());
    sl.addFmt(QStringLiteral("TypeOf"), Stype());
    sl.addFmt(QStringLiteral("Mode"), EnergyTransfertModeName(FMode));
    sl.addFmt(QStringLiteral("RefNo"), FRefNo);
    sl.addFmt(QStringLiteral("IsWAandCooling"), IsWAandCooling(), yes, no);
    sl.addFmt(QStringLiteral("Stype"), Stype());
    sl.addFmt(QStringLiteral("Name"), Name());
    if (FPnb > 0) {
        sl.addFmt(QStringLiteral("RatedCapacity"), FRatedCapacity, kWhole);
        sl.addFmt(QStringLiteral("RatedPower"), FRatedPower, kWhole);
        if (IsWAandCooling())
            sl.addFmt(QStringLiteral("RatedSensCap"), FRatedSensCap, kWhole);
        for (int k = 1; k <= 5; ++k) {
            sl.addFmt(Indexed("QLoadOrCapCoeff", k), GetQLoadOrCapCoeff(k), kCoefficient);
            sl.addFmt(Indexed("PowerCoeff", k), GetPowerCoeff(k), kCoefficient);
        }
        if (IsWAandCooling())
            for (int k = 1; k <= 6; ++k)
                sl.addFmt(Indexed("SensCoeff", k), GetSensCoeff(k), kCoefficient);
    }
    for (int i = 0; i < std::min(FSnb, ValueCount); ++i)
        sl.addFmt(Indexed("Svalue", i), GetSvalue(i));
    for (int i = 0; i < std::min(FInb, ValueCount); ++i)
        sl.addFmt(Indexed("Ivalue", i), GetIvalue(i));
    for (int i = 0; i < std::min(FFnb, ValueCount); ++i)
        sl.addFmt(Indexed("Fvalue", i), GetFvalue(i), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvHeatPumps::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle(), NbActives());
    VlistEnabledItems(sl, *this);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("TypeOf"), HeatPumpShortType(FTypeOf));
    sl.addFmt(QStringLiteral("Mode"), EnergyTransfertModeName(FMode));
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("LoadFlowRate"), FLoadFlowRate, kFlow);
    sl.addFmt(QStringLiteral("SourceFlowRate"), FSourceFlowRate, kFlow);
    sl.addFmt(QStringLiteral("AirVolFlowRate"), FAirVolFlowRate, kFlow);
    sl.addFmt(QStringLiteral("LoadFlowRateRatio"), LoadFlowRateRatio(), kListed);
    sl.addFmt(QStringLiteral("SourceFlowRateRatio"), SourceFlowRateRatio(), kListed);
    sl.addFmt(QStringLiteral("AirVolFlowRateRatio"), AirVolFlowRateRatio(), kListed);
    sl.addFmt(QStringLiteral("SensibleRatio"), SensibleRatio(), kListed);
    sl.addFmt(QStringLiteral("CopRatio"), CopRatio(), kListed);
    sl.addFmt(QStringLiteral("TotalRequiredPower"), TotalRequiredPower(), kListed);
    sl.addFmt(QStringLiteral("TotalPower"), TotalPower(), kListed);
    sl.addFmt(QStringLiteral("TotalNumberOf"), TotalNumberOf());
    sl.addFmt(QStringLiteral("WellTotalLength"), WellTotalLength(), kListed);
    sl.addFmt(QStringLiteral("WellTypeOf"), FWellTypeOf);
    sl.addFmt(QStringLiteral("TotalGeothermalPower"), TotalGeothermalPower(), kListed);
    sl.addFmt(QStringLiteral("RatedWaterFlowRate"), FRatedWaterFlowRate, kListed);
    sl.addFmt(QStringLiteral("RatedAirFlowRate"), FRatedAirFlowRate, kListed);
    sl.addFmt(QStringLiteral("RatedSensibleCapacity"), FRatedSensibleCapacity, kListed);
    for (int i = 0; i < 2; ++i) {
        sl.addFmt(Indexed("NumberOf", i), NumberOf(i));
        sl.addFmt(Indexed("RequiredPower", i), RequiredPower(i), kListed);
        sl.addFmt(Indexed("HpPower", i), HpPower(i), kListed);
        sl.addFmt(Indexed("HpPowerCOP", i), HpPower(i), kListed);
        sl.addFmt(Indexed("COP", i), COP(i), kListed);
        for (int j = 0; j < NumberOf(i); ++j)
            sl.addFmt(QStringLiteral("IndexOfSelected[%1,%2]").arg(i).arg(j), IndexOfSelected(i, j));
    }
    sl.DecLevel();
    sl.DecLevel();
}
