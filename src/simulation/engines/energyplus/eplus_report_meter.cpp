/*
 * Turns the monthly meter columns of an EnergyPlus CSV file into kWh per end use, energy and
 * month. ReadHeader chooses the columns and appends one meter for each to items, Energys and
 * MeterValues, which share an index; Read then adds the rows to those meters. Each meter has
 * twelve months and the year in slot 12. GetMeterValue finds a meter through FItemIndex or sums
 * several, and GetMeterUsage combines its answers by electricity and fuel. A report is meant to be
 * read once, before any value is asked for.
 */
#include "simulation/engines/energyplus/eplus_report_meter.h"

#include "simulation/engines/energyplus/eplus_types.h"

namespace
{

// One kWh is 3.6 million joules, so a cell of 7200000 J counts as 2 kWh.
constexpr double JoulesPerKwh = 3.6 * 1000000;

constexpr std::array<const char*, 12> EnglishMonths{"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

// The energies of the heating-source codes a meter's name may carry after
// "|"; the other codes name no energy the meters count.
struct TSourceEnergy
{
    const char* Code;
    // The same numbering as the positions in EplusMeterFuelNames, since both kinds of title end up
    // in one energy index; GetMeterUsage relies on 1 being electricity and 2 to 4 the fuels.
    int Energy;
};
constexpr std::array<TSourceEnergy, 4> SourceEnergies{{{"ELEC", 1}, {"NGAS", 2}, {"PROP", 3}, {"MAZO", 4}}};

int SourceEnergy(const QString& Code)
{
    for (const TSourceEnergy& source : SourceEnergies)
        if (Code == QLatin1String(source.Code))
            return source.Energy;
    return -1;
}

// The match is exact, including case, unlike that of EndUse. The -1 makes ReadHeader pass over the
// column.
int MeterEnergy(const QString& Name)
{
    // Entry 0 stands for the other energies, which no meter counts.
    for (size_t energy = 1; energy < EplusMeterFuelNames.size(); ++energy)
        if (Name == EplusMeterFuelNames[energy])
            return int(energy);
    return -1;
}

// A name outside the list is not an error: its column is still read, and GetMeterValue counts it
// under ueOther and ueTotal.
TOrvUsageID EndUse(const QString& Name)
{
    for (size_t usage = 1; usage < EplusEndUseNames.size(); ++usage)
        if (Name.compare(QLatin1String(EplusEndUseNames[usage]), Qt::CaseInsensitive) == 0)
            return TOrvUsageID(usage);
    return TOrvUsageID::ueUnknown;
}

// The month of a row's date: "MM/DD..." gives MM - 1, a month's English
// name its position; the year (12) for any other text or month.
int RowMonth(std::string_view Date)
{
    Date = TrimEplusField(Date);
    const size_t slash = Date.find('/');
    int month = 12;
    if (slash != std::string_view::npos) {
        // "03/31" gives 2, for March. A text without a number before the slash reads as 0, becomes
        // -1 and ends as 12 in the range test below.
        month = EplusFieldWhole(Date.substr(0, slash)) - 1;
    } else {
        for (size_t m = 0; m < EnglishMonths.size(); ++m)
            if (Date == EnglishMonths[m])
                month = int(m);
    }
    return month >= 0 && month < 12 ? month : 12;
}

}  // namespace

TOrvEplusMeterReport::TOrvEplusMeterReport(TOrvEplusExtractor* Extractor)
    : TOrvEplusExtractReport(Extractor, QStringLiteral("Meter.csv"))
{
    // 0 is a valid meter index, so absent pairs of usage and energy need -1 to be told from the
    // first meter.
    for (auto& usage : FItemIndex)
        usage.fill(-1);
}

void TOrvEplusMeterReport::ReadHeader(std::string_view Header, std::vector<int>& Columns)
{
    std::vector<std::string_view> fields;
    SplitEplusCsv(Header, fields);
    for (size_t column = 0; column < fields.size(); ++column) {
        const QString title = QString::fromUtf8(fields[column].data(), qsizetype(fields[column].size()));
        const qsizetype bracket = title.indexOf(u'[');
        // Columns without "Monthly" or a unit in brackets are skipped, which includes the date
        // column.
        if (!title.contains(QLatin1String("Monthly")) || bracket < 0)
            continue;
        QString name = title.section(u':', 0, 0).trimmed();
        int energy = -1;
        const qsizetype bar = name.indexOf(u'|');
        if (bar >= 0) {
            // A name with "|" carries its energy as a heating-source code.
            QString code = name.mid(bar + 1);
            // "Heating|NGAS [J](Monthly)" gives the code "NGAS", energy 2, and the name "Heating".
            // If the code holds no bracket, indexOf gives -1 and left(-1) returns the whole text.
            code = code.left(code.indexOf(u'[')).trimmed();
            energy = SourceEnergy(code);
            name = name.left(bar).trimmed();
        } else {
            // The energy is the last part between colons: "Heating:Electricity [J](Monthly)" gives
            // "Electricity" here and "Heating" as the name.
            const QString last = title.section(u':', -1);
            energy = MeterEnergy(last.left(last.indexOf(u'[')).trimmed());
        }
        if (energy < 1)
            continue;
        const TOrvUsageID usage = EndUse(name);
        // The index is taken before the three lists grow, and they must grow together with
        // Columns, because Read matches meters to columns by position.
        const int meter = int(items.size());
        items.push_back(usage);
        Energys.push_back(TOrvEnergyType(energy));
        MeterValues.push_back({});
        Columns.push_back(int(column));
        FItemEnabled[size_t(usage)][size_t(energy)] = true;
        FItemIndex[size_t(usage)][size_t(energy)] = meter;
    }
}

void TOrvEplusMeterReport::Read(const TEplusReportLines& File)
{
    const std::vector<std::string_view>& Lines = File.Lines;
    if (Lines.empty())
        return;
    std::vector<int> columns;
    ReadHeader(Lines.front(), columns);
    std::vector<std::string_view> fields;
    for (size_t row = 1; row < Lines.size() && !columns.empty(); ++row) {
        SplitEplusCsv(Lines[row], fields);
        // The first chosen column stands for the row: when its cell is missing or blank, the whole
        // row is skipped, even if later columns hold values.
        const size_t first = size_t(columns.front());
        if (first >= fields.size() || TrimEplusField(fields[first]).empty())
            continue;
        const int month = RowMonth(fields[0]);
        for (size_t meter = 0; meter < columns.size(); ++meter) {
            const size_t column = size_t(columns[meter]);
            // Rows may be shorter than the header; a missing cell counts as 0, as does one that
            // holds no number.
            const double kwh = column < fields.size() ? EplusFieldValue(fields[column]) / JoulesPerKwh : 0;
            auto& values = MeterValues[meter];
            // A dated row adds to both its month and the year, so slot 12 is their running sum. A
            // row without a recognized month adds to the year alone.
            if (month < 12)
                values[size_t(month)] += kwh;
            values[12] += kwh;
        }
    }
    // Reached even when the header offered no usable column, so a defined report may have no
    // meters; an empty file returns earlier.
    SetDefined(true);
}

bool TOrvEplusMeterReport::ItemEnabled(TOrvUsageID Usage, int Energy) const
{
    const auto usage = size_t(Usage);
    return usage < FItemEnabled.size() && Energy >= 1 && Energy < EnergyCount &&
           FItemEnabled[usage][size_t(Energy)];
}

double TOrvEplusMeterReport::GetMeterValue(int Energy, TOrvUsageID Usage, int Month) const
{
    if (Energy < 1 || Energy >= EnergyCount || Month < 0 || Month > 12 || size_t(Usage) >= FItemIndex.size())
        return 0;
    // These two usages are sums over the meters of one energy: ueTotal takes them all, ueOther
    // those whose end use was not recognized. They are handled before the index lookup, which
    // answers for a single meter.
    if (Usage == TOrvUsageID::ueOther || Usage == TOrvUsageID::ueTotal) {
        double sum = 0;
        for (size_t meter = 0; meter < items.size(); ++meter)
            if (int(Energys[meter]) == Energy &&
                (Usage == TOrvUsageID::ueTotal || items[meter] == TOrvUsageID::ueUnknown))
                sum += MeterValues[meter][size_t(Month)];
        return sum;
    }
    const int meter = FItemIndex[size_t(Usage)][size_t(Energy)];
    return meter >= 0 ? MeterValues[size_t(meter)][size_t(Month)] : 0;
}

// Month follows GetMeterValue, with 12 for the year. A Kind that is neither uFuel nor uElectrical
// passes both tests and gives electricity plus the fuels.
double TOrvEplusMeterReport::GetMeterUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const
{
    double value = 0;
    if (Kind != TOrvElectricalOrFuel::uFuel)
        value += GetMeterValue(1, Usage, Month);
    if (Kind != TOrvElectricalOrFuel::uElectrical)
        for (int energy = 2; energy <= 4; ++energy)
            value += GetMeterValue(energy, Usage, Month);
    return value;
}
