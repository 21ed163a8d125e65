/*
 * Reads the building area, the unmet hours and the equipment sizes from the engine's summary
 * tables. Each class does its reading in its constructor, so its getters can be asked as soon as
 * it is built, and it keeps zeros when its table is not defined. The two classes with named rows
 * store values in vectors and map each name to a position through an index. A lookup goes from
 * name to position to value, with heating first and cooling second in a pair.
 */
#include "simulation/engines/energyplus/eplus_report_tabular.h"

namespace
{

// Mode 0 takes the first value, heating; another mode takes the second, cooling.
double ModeValue(const std::pair<double, double>& Pair, int Mode)
{
    return Mode == 0 ? Pair.first : Pair.second;
}

// Null for a name that is not indexed, which the getters turn into 0. The pointer leads into the
// vector and lasts only until that vector grows.
template <class T>
const T* EntryOf(const TEplusNameIndex& Names, const std::vector<T>& Entries, const QString& Name)
{
    const int index = Names.Find(Name);
    return index >= 0 && size_t(index) < Entries.size() ? &Entries[size_t(index)] : nullptr;
}

// The coil's mode by its word: 0 heating, 1 cooling, -1 neither.
int CoilMode(const QString& Word)
{
    if (Word == QLatin1String("HEATING"))
        return 0;
    return Word == QLatin1String("COOLING") ? 1 : -1;
}

}  // namespace

TOrvEplusAbupReport::TOrvEplusAbupReport(TOrvEplusExtractor* Extractor)
    : TOrvEplusExtractReport(Extractor, QStringLiteral("Building Area"),
                             QStringLiteral("Annual Building Utility Performance Summary"))
{
    if (!Defined())
        return;
    TrashLine(1);
    // The area is the first value of the row read here; without one it stays 0.
    if (GetLine() && PnbValues() > 0)
        FBuildingArea = GetValueByIndex(0);
}

TOrvEplusSysSumReport::TOrvEplusSysSumReport(TOrvEplusExtractor* Extractor)
    : TOrvEplusExtractReport(Extractor, QStringLiteral("Time Setpoint Not Met"),
                             QStringLiteral("System Summary"))
{
    if (!Defined())
        return;
    // A zone's row holds its name and four hour counts; the last two are
    // the occupied hours heating and cooling.
    while (GetLine())
        if (PnbValues() == 4 && PnbStrings() > 4) {
            // The count is taken before the name is added, so it is the position that the name and
            // its hours are about to get. The names and HoursNotMet must grow together for the
            // index to hold.
            FIndex.Add(GetString(0), slNames.Count());
            slNames.Add(GetString(0));
            HoursNotMet.emplace_back(GetValueByIndex(2), GetValueByIndex(3));
        }
}

double TOrvEplusSysSumReport::GetHoursNotMet(int Mode, const QString& Name) const
{
    const auto* hours = EntryOf(FIndex, HoursNotMet, Name);
    return hours ? ModeValue(*hours, Mode) : 0;
}

TOrvEplusEquipSumReport::TOrvEplusEquipSumReport(TOrvEplusExtractor* Extractor)
    : TOrvEplusExtractReport(Extractor, QString(), QStringLiteral("Equipment Summary"))
{
    if (!Defined())
        return;
    if (SelectSubTable(QStringLiteral("Central Plant")))
        ReadCentralPlant();
    if (SelectSubTable(QStringLiteral("Fans")))
        ReadFans();
    if (SelectSubTable(QStringLiteral("Heating Coils")))
        ReadCoils();
    // The same reader serves both coil tables, because it takes the mode from the words of each
    // row and not from the table.
    if (SelectSubTable(QStringLiteral("Cooling Coils")))
        ReadCoils();
}

// The three value vectors and slNames grow by one together, so one position is valid in each of
// them. A known name gets its old position back, which lets the fans and both coil tables fill in
// one entry for the same system.
size_t TOrvEplusEquipSumReport::NameEntry(const QString& Name)
{
    const int index = FIndex.Find(Name);
    if (index >= 0)
        return size_t(index);
    FIndex.Add(Name, slNames.Count());
    slNames.Add(Name);
    FlowValues.push_back(0);
    ReturnFlowValues.push_back(0);
    CoilValues.emplace_back(0, 0);
    return FlowValues.size() - 1;
}

void TOrvEplusEquipSumReport::ReadCentralPlant()
{
    // The plant's objects are named by kind: boilers "ER-", chillers
    // "EFY-", the emergency boiler "ERG-".
    while (GetLine()) {
        if (PnbValues() == 0)
            continue;
        const QString name = GetString(0);
        const double value = GetValueByIndex(0);
        // "ERG-" does not contain "ER-", so its capacity stays out of the boilers' sum. Boilers
        // and chillers add up, two chillers of 100000 and 50000 W giving 150000, while the
        // emergency boiler keeps the last value read.
        if (name.contains(QLatin1String("ER-")))
            FAutosizedPower.first += value;
        else if (name.contains(QLatin1String("EFY-")))
            FAutosizedPower.second += value;
        else if (name.contains(QLatin1String("ERG-")))
            FAutoSizedBoilerPower = value;
    }
}

void TOrvEplusEquipSumReport::ReadFans()
{
    while (GetLine()) {
        // The flow is the third value, so a shorter row has none to give.
        if (PnbValues() < 3)
            continue;
        const QString kind = GetString(1);
        const bool supply = kind == QLatin1String("SUPPLY");
        if (!supply && kind != QLatin1String("RETURN"))
            continue;
        const size_t entry = NameEntry(GetString(0).trimmed());
        (supply ? FlowValues : ReturnFlowValues)[entry] = GetValueByIndex(2);
    }
}

void TOrvEplusEquipSumReport::ReadCoils()
{
    while (GetLine()) {
        if (PnbValues() == 0)
            continue;
        // The mode's word is the second string, the third one after "HP" or the fourth one after
        // "SUPP": "HP", "COOLING" gives 1. A row without such a word is passed over before it can
        // create an entry.
        int mode = CoilMode(GetString(1));
        if (mode < 0 && GetString(1) == QLatin1String("HP") && PnbStrings() >= 3)
            mode = CoilMode(GetString(2));
        else if (mode < 0 && GetString(2) == QLatin1String("SUPP") && PnbStrings() >= 4)
            mode = CoilMode(GetString(3));
        if (mode < 0)
            continue;
        auto& coil = CoilValues[NameEntry(GetString(0))];
        (mode == 0 ? coil.first : coil.second) = GetValueByIndex(0);
    }
}

double TOrvEplusEquipSumReport::GetCoilValue(const QString& Name, int Mode) const
{
    const auto* coil = EntryOf(FIndex, CoilValues, Name);
    return coil ? ModeValue(*coil, Mode) : 0;
}

double TOrvEplusEquipSumReport::GetSupplyFlow(const QString& Name) const
{
    const double* flow = EntryOf(FIndex, FlowValues, Name);
    return flow ? *flow : 0;
}

double TOrvEplusEquipSumReport::GetReturnFlow(const QString& Name) const
{
    const double* flow = EntryOf(FIndex, ReturnFlowValues, Name);
    return flow ? *flow : 0;
}
