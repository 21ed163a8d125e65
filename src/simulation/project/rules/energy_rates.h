#pragma once

#include "framework/base/date_time.h"
#include "framework/model/orv_object.h"

#include <QString>

#include <array>
#include <vector>

class TOrvCustomRule;
class TStringList;

// Block rates of one season and block kind: one limit and one cost per block.
struct rERblock
{
    std::vector<double> Cost;
    std::vector<double> Limit;
};

// One season of a rate: its end (a day of 2005) and its energy (1) and
// demand (2) blocks. PtrSeason is the season's own number + 1, or a
// negative number pointing at another season's blocks.
struct rERseason
{
    TDateTime EndPeriodDate = 0;
    std::array<rERblock, 2> Blocks;
    int PtrSeason = 0;
};

struct rERsource
{
    TDateTime Date = 0;
    int VersionNumber = 0;
    double TaxeRate = 0;
    double MonthChgs = 0;
    double DemandChgs = 0;
    double MinMonChgs = 0;
    double MinMonDemChgs = 0;
    double MinDemand = 0;
    double FractionPwinter = 0;
    std::vector<rERseason> Seasons;
};

// The rate types of the utility's electricity rates, by ordinal.
constexpr int RateTypeCount = 8;
// "x" for none, then "T1" to "T7"; empty outside the types.
QString RateTypeName(int Ordinal);

// The energy rates of a rule: block rates by season for electricity,
// natural gas, propane and fuel oil (energies 1 to 4), read from the
// library's rates file or from the utility's rate section, and written
// into the engine's economics input.
class TOrvEnergyRates : public TOrvObject
{
public:
    static constexpr int EnergyCount = 4;
    // Seasons an energy may hold.
    static constexpr int MaxSeasons = 100;

    explicit TOrvEnergyRates(TOrvCustomRule* Rule);

    TOrvCustomRule* Rule() const { return FRule; }
    rERsource& Rates(int Energy) { return FRates.at(Slot(Energy)); }
    const rERsource& Rates(int Energy) const { return FRates.at(Slot(Energy)); }
    bool ThreePhase() const { return FThreePhase; }
    int Multiplier() const { return FMultiplier; }
    double FirmPower() const { return FFirmPower; }

    // Reads "varRATE.txt" of the project's library folder, else the
    // template's "G.RPEBC" section. A season count past MaxSeasons stops
    // the reading with a French error (ETOrvException).
    void LoadVar();
    void LoadVar(const TStringList& Lines);
    // Writes the keys LoadVar reads (numbers with ".").
    void SaveVar(TStringList& Lines) const;
    // The utility's electricity rate from the "Orv" section of the rates
    // library; false, with nothing changed, without that section, and
    // false with the reason logged when its date, periods or season
    // count do not read.
    bool ExecuteOrv();
    // The economics values and sections of the engine input.
    void Execute() override;

    // A count past MaxSeasons raises a French error; at or below 0 leaves
    // the seasons as they are.
    void SetNbSeasons(int Energy, int Count);
    int GetNbSeasons(int Energy) const;
    // Kind 1 energy blocks, 2 demand blocks.
    void SetNbBlocks(int Energy, int Season, int Count, int Kind);
    int GetNbBlocks(int Energy, int Season, int Kind) const;
    QString GetRateName(int Energy) const;
    void SetRateName(int Energy, const QString& Value);

    // The blocks of a season and kind as the economics input lists them.
    QString BlockText(int Energy, int Season, int Kind) const;

private:
    static std::size_t Slot(int Energy);
    rERblock& Block(int Energy, int Season, int Kind);
    // The reading of ExecuteOrv, which raises on a field that does not read.
    void ReadOrv(const class TOrvvarFile& Rates);

    TOrvCustomRule* FRule;
    std::array<int, EnergyCount> FnbSeasons{};
    std::array<std::array<std::array<int, 2>, MaxSeasons>, EnergyCount> FnbBlocks{};
    std::array<QString, EnergyCount> FNames;
    bool FThreePhase = false;
    int FMultiplier = 0;
    double FFirmPower = 0;
    std::array<rERsource, EnergyCount> FRates;
};
