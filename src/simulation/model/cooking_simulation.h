#pragma once

#include "framework/model/orv_object.h"

#include <array>

class TOrvCustomBuilding;
class TStringList;

// The simulated cooking powers of a building (Btu/h) by energy (0
// electricity, 1 natural gas, 2 propane) and appliance group 0 to 2, kept
// in the building's run information.
class TOrvCookingSimulation : public TOrvObject
{
public:
    static constexpr int Count = 3;

    explicit TOrvCookingSimulation(TOrvCustomBuilding* Building);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    double Power(int Energy, int Group) const { return FPower.at(Index(Energy, Group)); }
    void SetPower(int Energy, int Group, double Value);
    double TotalPower(int Energy) const { return FTotalPower.at(static_cast<size_t>(Energy)); }
    // A group's share of its energy, the two fuels counting together.
    double Ratio(int Energy, int Group) const;
    // Share of the fuels (A = 1) or electricity (A = 0) taken by groups 1
    // and 2 (B = 1) or group 0 (B = 0).
    double EnergyRatio(int A, int B) const;
    double CookingPower() const;
    bool HasPower() const;

    void Clear();
    // From the run information's name=value lines ("P<s><i>"; the older
    // "P1", "P3", "P4" form first).
    void LoadInfo(const TStringList& List);
    void SaveInfo(TStringList& List) const;
    void WriteReport(TStringList& Lines) const;
    void Vlist(TOrvvarList& sl) override;

private:
    static size_t Index(int Energy, int Group) { return static_cast<size_t>(Energy * Count + Group); }
    void SumTotals();

    TOrvCustomBuilding* FBuilding;
    std::array<double, Count * Count> FPower{};
    std::array<double, Count> FTotalPower{};
};
