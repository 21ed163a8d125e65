/*
 * Parses the building energy report into a table by fuel and end use, with a flag per cell that
 * tells whether its figure is defined. Execute21 takes the fuels and end uses from the page, while
 * Execute22 relies on fixed lists of fuels and columns. Both leave the closing lines to ReadTotal,
 * and the getters answer with a default for an index out of range.
 */
#include "simulation/engines/doe2/doe2_report_bep.h"

#include "simulation/engines/doe2/doe2_report_columns.h"

double TOrvDOE2rapportBEP::GetAnnualEnergy(int Fuel, int EndUse) const
{
    return IsEnergyDefined(Fuel, EndUse) ? FAnnualBuildingEnergy[Fuel][EndUse] : -1;
}

bool TOrvDOE2rapportBEP::IsEnergyDefined(int Fuel, int EndUse) const
{
    return IsIn(Fuel, EndUse) && FEnergyDefined[Fuel][EndUse];
}

int TOrvDOE2rapportBEP::GetListFuel(int Position) const
{
    // The 0 given outside the list may also be a fuel's index, so bound a loop by NbOfFuels().
    return Position >= 0 && Position < NbOfFuels() ? FListFuels[Position] : 0;
}

double TOrvDOE2rapportBEP::TotalEnergy(int Fuel, int Column) const
{
    return IsIn(Fuel, 0) && Column >= 0 && Column < 3 ? FTotalEnergy[Fuel][Column] : 0;
}

double TOrvDOE2rapportBEP::Percent(int Index) const
{
    return Index == 0 || Index == 1 ? FPercent[Index] : 0;
}

double TOrvDOE2rapportBEP::Hours(int Index) const
{
    return Index == 0 || Index == 1 ? FHours[Index] : 0;
}

QString TOrvDOE2rapportBEP::Unit(int Fuel) const
{
    return IsIn(Fuel, 0) ? FUnits[Fuel] : QString();
}

void TOrvDOE2rapportBEP::SetEnergy(int Fuel, int EndUse, double Value)
{
    // No range check stands here, so callers must pass indices that fit the table. A 0 set here
    // counts as defined: GetAnnualEnergy gives 0, not -1.
    FAnnualBuildingEnergy[Fuel][EndUse] = Value;
    FEnergyDefined[Fuel][EndUse] = true;
}

void TOrvDOE2rapportBEP::ReadTotal()
{
    const QString head = GetString(0);
    if (head.compare(u"TOTAL", Qt::CaseInsensitive) == 0) {
        const int fuel = FindFuelIndex(GetString(1));
        FListTotalEnergy.push_back(fuel);
        for (int column = 0; column < 3 && column < PnbValues(); ++column) {
            FTotalEnergy[fuel][column] = GetValueByIndex(column);
        }
        FEnergyDefined[fuel][static_cast<int>(TOrvUsageID::ueTotal)] = true;
    } else if (head.compare(u"PERCENT", Qt::CaseInsensitive) == 0) {
        // The first two PERCENT lines fill slots 0 and 1 in printed order and later ones are
        // ignored; HOURS lines work the same way.
        if (FNbPercent < 2) {
            FPercent[FNbPercent++] = GetValueOr(0, 0);
        }
    } else if (head.compare(u"HOURS", Qt::CaseInsensitive) == 0) {
        if (FNbHours < 2) {
            FHours[FNbHours++] = GetValueOr(0, 0);
        }
    }
}

bool TOrvDOE2rapportBEP::Execute21()
{
    TrashLine(2);
    GetLine();
    FListFuels.clear();
    for (int i = 2; i < PnbStrings(); ++i) {
        // Keeps the printed column order, on which the units and figures below depend: string 2
        // names the fuel of value 0.
        FListFuels.push_back(FindFuelIndex(GetString(i)));
    }
    GetLine();
    const bool site = GetString(0).compare(u"SITE", Qt::CaseInsensitive) == 0;
    for (std::size_t i = 0; i < FListFuels.size(); ++i) {
        // A SITE line gives one unit per fuel, from string 2 on; otherwise string 1 serves them
        // all.
        FUnits[FListFuels[i]] = site ? GetString(static_cast<int>(i) + 2) : GetString(1);
    }
    TrashLine(2);
    while (GetLine() && !GetString(0).contains(u"---")) {
        // The end use's words stand before its first number.
        const int words = PdebValue() < 0 ? PnbStrings() : PdebValue();
        // In "SPACE HEAT 12.5 3" the first number is string 2, so two words make the name, and
        // 12.5 and 3 go to the first and second fuel.
        QStringList name;
        for (int i = 0; i < words; ++i) {
            name << GetString(i);
        }
        const int endUse = FindEndUseIndex(name.join(u' ').trimmed());
        FListEndUses.push_back(endUse);
        for (std::size_t i = 0; i < FListFuels.size(); ++i) {
            SetEnergy(FListFuels[i], endUse, GetValueOr(static_cast<int>(i), 0));
        }
    }
    GetLine();
    for (std::size_t i = 0; i < FListFuels.size(); ++i) {
        SetEnergy(FListFuels[i], static_cast<int>(TOrvUsageID::ueTotal), GetValueOr(static_cast<int>(i), 0));
    }
    while (GetLine()) {
        ReadTotal();
    }
    return true;
}

bool TOrvDOE2rapportBEP::Execute22()
{
    FListFuels.assign(Doe22Fuels.begin(), Doe22Fuels.end());
    FListEndUses.clear();
    for (const TOrvUsageID endUse : Doe22EndUseColumns) {
        FListEndUses.push_back(static_cast<int>(endUse));
    }
    TrashLine(5);
    while (GetLine()) {
        // Such a line names the fuel, and the line after it holds the figures in the order of
        // Doe22EndUseColumns.
        if (PnbStrings() == 2 && GetString(0).startsWith(u'M')) {
            const int fuel = FindFuelIndex(GetString(1));
            GetLine();
            for (std::size_t column = 0; column < Doe22EndUseColumns.size(); ++column) {
                const double value = GetValueOr(static_cast<int>(column), 0);
                const int endUse = static_cast<int>(Doe22EndUseColumns[column]);
                FAnnualBuildingEnergy[fuel][endUse] = value;
                // A zero is stored but sets no flag, so a cell that has had nothing but zeros
                // gives -1 in GetAnnualEnergy, unlike after Execute21.
                if (value != 0) {
                    FEnergyDefined[fuel][endUse] = true;
                }
            }
            // A single word ahead of the numbers is the fuel's unit.
            if (PdebValue() == 1) {
                FUnits[fuel] = GetString(0);
            }
        } else {
            ReadTotal();
        }
    }
    return true;
}
