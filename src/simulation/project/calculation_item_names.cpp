/*
 * Turns the numbers of energies, end uses and hourly values into report item names, whose words
 * are separated by bars, with "x" as the common answer for a number that has no item.
 */
#include "simulation/project/sim_calculation.h"

#include <initializer_list>

namespace
{

using TWords = std::initializer_list<const char*>;

// Entry Index of a table; "x" marks an entry nobody asks for, and past the
// end there is none either.
QString Entry(TWords Table, int Index)
{
    // The range is tested before the table is read, and fromLatin1 then copies the word, since the
    // caller's table lasts only for the call.
    if (Index < 0 || Index >= static_cast<int>(Table.size()))
        return QStringLiteral("x");
    return QString::fromLatin1(Table.begin()[Index]);
}

QString MeterItem(const char* Meter)
{
    // One argument fills both placeholders, so the two halves name the same meter.
    return QStringLiteral("END-USE|METER %1|FUEL|END-USE|METER %1|FUEL PA1").arg(QLatin1String(Meter));
}

}  // namespace

QString TOrvCustomCalculation::GetEnergyItemName(int Energy) const
{
    // Fuel meters run one behind the energy number: energy 2 reads M1 and energy 4 reads M3.
    switch (Energy) {
    case 1:
        return QStringLiteral("PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD");
    case 2:
        return MeterItem("M1");
    case 3:
        return MeterItem("M2");
    case 4:
        return MeterItem("M3");
    default:
        return QStringLiteral("x");
    }
}

QString TOrvCustomCalculation::GetEndUseItemName(int Usage) const
{
    static const char* const words[] = {nullptr,         "AREA|LITE",    nullptr,         "EXTERIOR|LITE",
                                        "EQUIP|ELEC",    "SOURCE|ELEC",  "HEATING|ELEC",  "COOLING|ELEC",
                                        "HEAT REJ|ELEC", "AUXIL|ELEC",   "VENTILAT|ELEC", "REFRIG|ELEC",
                                        "SUPPLEMT|ELEC", "DHW HEAT|ELEC"};
    // Null entries hold the places of usages without an item, so later numbers keep their
    // position. Usage 1 gives END-USE|AREA|LITE|END-USE|AREA|LITE PA1.
    if (Usage < 0 || Usage >= static_cast<int>(std::size(words)) || words[Usage] == nullptr)
        return QStringLiteral("x");
    const QString item = QLatin1String(words[Usage]);
    return QStringLiteral("END-USE|") + item + QStringLiteral("|END-USE|") + item + QStringLiteral(" PA1");
}

QString TOrvCustomCalculation::GetHourlyItemName(int Index) const
{
    return Entry({"GLOBAL|YEAR OF|RUN", "GLOBAL|MONTH OF|YEAR", "GLOBAL|DAY OF|MONTH", "GLOBAL|HOUR OF|DAY",
                  "GLOBAL|DRY BULB|TEMP"},
                 Index);
}
