/*
 * Picks the design values out of the lines of EnergyPlus's initialization output and keeps them
 * for lookup by system name, zone position or loop kind. Read sends each sizing line to the reader
 * for its kind, which splits the component name and stores the number. The system values lie in
 * parallel vectors that SystemEntry lengthens together, so one index serves them all. Later lines
 * generally overwrite earlier ones, while plant capacities add up and a pump keeps its first
 * value. The getters answer 0 for what was not read, so Read has to come first.
 */
#include "simulation/engines/energyplus/eplus_report_eio.h"

namespace
{

// The loop pumps the plant writes, by loop kind 1 to 3: their names and
// the water loop each names.
struct TLoopPump
{
    // Also the index into FPumpFound and FPumpRatedFlowRate, so it must stay below their size of
    // 9.
    int Kind;
    const char* Name;
};
constexpr std::array<TLoopPump, 3> LoopPumps{{
    {1, "EC-LOOP HW SUPPLY PUMP"},
    {2, "EF-LOOP CHW SUPPLY PUMP"},
    {3, "EM-LOOP MIXED SUPPLY PUMP"},
}};

QString Text(std::string_view Field)
{
    return QString::fromUtf8(Field.data(), qsizetype(Field.size()));
}

// Compares in place without copying the line. A line shorter than Head never matches, even when it
// equals the beginning of Head.
bool StartsWith(std::string_view Line, std::string_view Head, Qt::CaseSensitivity Case)
{
    return QLatin1String(Line.data(), qsizetype(std::min(Line.size(), Head.size())))
                   .compare(QLatin1String(Head.data(), qsizetype(Head.size())), Case) == 0 &&
           Line.size() >= Head.size();
}

// A component's full name, divided at its first blank into the system part
// and the component part (each the whole name without a blank).
struct TComponentName
{
    // "SYST-1 SUPPLY FAN" gives System "SYST-1" and Component "SUPPLY FAN". The division is at the
    // first blank only, so later blanks stay in Component.
    explicit TComponentName(std::string_view Field) : Full(Text(TrimEplusField(Field)))
    {
        const qsizetype blank = Full.indexOf(u' ');
        System = blank < 0 ? Full : Full.left(blank);
        Component = blank < 0 ? Full : Full.mid(blank + 1);
    }
    QString Full;
    QString System;
    QString Component;
};

// Accepts the -1 that SystemIndex returns for an unknown name and answers null. The pointer refers
// into the vector and is void once the vector grows.
template <class T> const T* EntryOf(int Index, const std::vector<T>& Entries)
{
    return Index >= 0 && size_t(Index) < Entries.size() ? &Entries[size_t(Index)] : nullptr;
}

}  // namespace

TOrvEplusExEioReport::TOrvEplusExEioReport(TOrvEplusExtractor* Extractor)
    : TOrvEplusExtractReport(Extractor, QStringLiteral(".eio"))
{
}

// The size tests guard the fixed field positions the readers use, so a truncated line is skipped
// rather than read past its end. The fields are views into File.Bytes, and the readers copy what
// they keep.
void TOrvEplusExEioReport::Read(const TEplusReportLines& File)
{
    const std::vector<std::string_view>& Lines = File.Lines;
    std::vector<std::string_view> fields;
    for (std::string_view line : Lines) {
        line = TrimEplusField(line);
        if (StartsWith(line, "Component Sizing Information", Qt::CaseInsensitive)) {
            SplitEplusCsv(line, fields);
            if (fields.size() > 4)
                ReadComponent(fields);
        } else if (StartsWith(line, "Zone Sizing Information", Qt::CaseInsensitive)) {
            SplitEplusCsv(line, fields);
            // These words are looked for anywhere in the line, so a heading that quotes them may
            // pass too; ReadCoilCapacity then rejects it unless its name field begins with
            // "SYST-".
            if (fields.size() > 3)
                ReadZone(fields);
        } else if (line.find("Coil Capacity Information") != std::string_view::npos) {
            SplitEplusCsv(line, fields);
            if (fields.size() > 8)
                ReadCoilCapacity(fields);
        }
    }
    SetDefined(!Lines.empty());
}

size_t TOrvEplusExEioReport::SystemEntry(const QString& System)
{
    const int index = SystemIndex(System);
    if (index >= 0)
        return size_t(index);
    // The entry number is the name count before the name is added, which equals the index of the
    // elements appended below. A new per-system vector must grow here as well, or its indexes
    // would no longer agree with the others.
    FSystems.Add(System, slSystNames.Count());
    slSystNames.Add(System);
    FWAHPvalues.push_back({});
    FSupplyFanValues.push_back(0);
    FReturnFanValues.push_back(0);
    FCoilValues.emplace_back(0, 0);
    return FSupplyFanValues.size() - 1;
}

void TOrvEplusExEioReport::ReadComponent(const std::vector<std::string_view>& Fields)
{
    const double value = EplusFieldValue(Fields[4]);
    const TComponentName name(Fields[2]);
    const std::string_view type = TrimEplusField(Fields[1]);
    const QString field = Text(TrimEplusField(Fields[3]));
    const bool heating = name.Component.contains(QLatin1String("HEATING"));
    // The first rated flow found for a pump is kept; FPumpFound rather than a nonzero value marks
    // it, so a first value of 0 also counts.
    if (type == "Pump:ConstantSpeed" && field == QLatin1String("Rated Flow Rate [m3/s]"))
        for (const TLoopPump& pump : LoopPumps)
            if (!FPumpFound[size_t(pump.Kind)] && name.Full == QLatin1String(pump.Name)) {
                FPumpFound[size_t(pump.Kind)] = true;
                FPumpRatedFlowRate[size_t(pump.Kind)] = value;
            }
    // The plant's equipment: boilers "ER-", chillers "EFY-", the emergency
    // boiler "ERG-".
    if (name.Full.contains(QLatin1String("EQU-ER-")) && field.contains(QLatin1String("Nominal Capacity")))
        FPlantEquipmentValue.first += value;
    else if (name.Full.contains(QLatin1String("EQU-EFY-")) &&
             field.contains(QLatin1String("Reference Capacity")))
        FPlantEquipmentValue.second += value;
    else if (name.Full.contains(QLatin1String("EQU-ERG-")) &&
             field.contains(QLatin1String("Nominal Capacity")))
        FEmBoilerValue = value;
    // Everything below is stored per system, and plant or zone components must not create a system
    // entry.
    if (!name.System.startsWith(QLatin1String("SYST-")))
        return;
    const size_t system = SystemEntry(name.System);
    if (Text(type).contains(QLatin1String("WATERTOAIRHEATPUMP:EQUATIONFIT"), Qt::CaseInsensitive)) {
        // Kind 0 is the water flow, 1 the air flow, 2 the sensible cooling capacity and 3
        // whichever other field was read last. WahpValue takes the same numbers, with mode 0 for
        // heating and 1 for cooling.
        int kind = 3;
        if (field.contains(QLatin1String("Water Flow")))
            kind = 0;
        else if (field.contains(QLatin1String("Air Flow")))
            kind = 1;
        else if (field.contains(QLatin1String("Sensible Cooling")))
            kind = 2;
        FWAHPvalues[system][heating ? 0 : 1][size_t(kind)] = value;
    } else if (field.contains(QLatin1String("Maximum Flow Rate"))) {
        if (name.Component == QLatin1String("SUPPLY FAN")) {
            FSupplyFanValues[system] = value;
        } else if (name.Component == QLatin1String("RETURN FAN")) {
            // With a return fan of 0.5 m³/s and no supply value yet, both become 0.5; a supply fan
            // read afterwards replaces its own value only.
            FReturnFanValues[system] = value;
            // A system whose only fan is its return fan moves that air.
            if (FSupplyFanValues[system] == 0)
                FSupplyFanValues[system] = value;
        }
    } else if (name.Component.contains(QLatin1String("HEATING COIL")) &&
               !name.Component.contains(QLatin1String("SUPP")) && field.contains(QLatin1String("Capacity"))) {
        FCoilValues[system].first = value;
    } else if (name.Component.contains(QLatin1String("COOLING COIL")) &&
               field.contains(QLatin1String("Total Cooling Capacity"))) {
        FCoilValues[system].second = value;
    }
}

void TOrvEplusExEioReport::ReadZone(const std::vector<std::string_view>& Fields)
{
    const QString zone = Text(TrimEplusField(Fields[1]));
    if (!zone.startsWith(QLatin1String("ZC-")))
        return;
    // Any load type other than "Heating" is stored as cooling.
    const bool heating =
        Text(TrimEplusField(Fields[2])).compare(QLatin1String("Heating"), Qt::CaseInsensitive) == 0;
    int index = FZones.Find(zone);
    if (index < 0) {
        FZones.Add(zone, slZoneNames.Count());
        slZoneNames.Add(zone);
        FDesignZoneLoad.emplace_back(0, 0);
        index = slZoneNames.Count() - 1;
    }
    // A repeated zone and mode overwrites the earlier load. The zone's index follows first
    // appearance, the same order as ZoneNames, and is what DesignZoneLoad expects.
    auto& load = FDesignZoneLoad[size_t(index)];
    (heating ? load.first : load.second) = EplusFieldValue(Fields[3]);
}

void TOrvEplusExEioReport::ReadCoilCapacity(const std::vector<std::string_view>& Fields)
{
    const TComponentName name(Fields[2]);
    if (!name.System.startsWith(QLatin1String("SYST-")))
        return;
    const double value = EplusFieldValue(Fields[3]);
    // Writes the same pair as ReadComponent, so whichever line stands later in the file decides
    // the coil's value.
    const size_t system = SystemEntry(name.System);
    if (name.Component.contains(QLatin1String("COOLING COIL")))
        FCoilValues[system].second = value;
    else if (name.Component.contains(QLatin1String("HEATING COIL")))
        FCoilValues[system].first = value;
}

// Kinds that are in range but have no pump in LoopPumps keep their initial 0.
double TOrvEplusExEioReport::PumpRatedFlowRate(int LoopKind) const
{
    return LoopKind >= 0 && size_t(LoopKind) < FPumpRatedFlowRate.size()
               ? FPumpRatedFlowRate[size_t(LoopKind)]
               : 0;
}

double TOrvEplusExEioReport::DesignZoneLoad(int Zone, int Mode) const
{
    const auto* load = EntryOf(Zone, FDesignZoneLoad);
    return load ? (Mode == 0 ? load->first : load->second) : 0;
}

double TOrvEplusExEioReport::SupplyFanValue(const QString& System) const
{
    const double* value = EntryOf(SystemIndex(System), FSupplyFanValues);
    return value ? *value : 0;
}

double TOrvEplusExEioReport::ReturnFanValue(const QString& System) const
{
    const double* value = EntryOf(SystemIndex(System), FReturnFanValues);
    return value ? *value : 0;
}

double TOrvEplusExEioReport::CoilValue(const QString& System, int Mode) const
{
    const auto* coil = EntryOf(SystemIndex(System), FCoilValues);
    return coil ? (Mode == 0 ? coil->first : coil->second) : 0;
}

double TOrvEplusExEioReport::WahpValue(const QString& System, int Mode, int Kind) const
{
    // The system is looked up by name and may be null, so it is tested before Mode and Kind index
    // the fixed arrays.
    const TWahpValues* values = EntryOf(SystemIndex(System), FWAHPvalues);
    if (!values || Mode < 0 || Mode > 1 || Kind < 0 || Kind >= WahpValueCount)
        return 0;
    return (*values)[size_t(Mode)][size_t(Kind)];
}
