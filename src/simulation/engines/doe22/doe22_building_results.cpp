// The results side of a DOE-2.2 building: its engine messages, hourly data
// files and the values its plant reports give.
#include "framework/base/kesto_file_utils.h"
#include "simulation/engines/doe2/doe2_messages.h"
#include "simulation/engines/doe2/doe2_plant_reports.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <cmath>

namespace
{

// The numbers select the plant report that Report2 looks up, and each belongs to one report class:
// 12 to PSD, 14 to PVA and 27 to PSH.
constexpr int PsdBit = 12;
constexpr int PvaBit = 14;
constexpr int PshBit = 27;
// The hourly item of the outside temperature.
constexpr int OutdoorTemperature = 4;
// The section index of LOADS hourly requests.
constexpr int LoadsSection = 0;
// Columns a data file gives at most.
constexpr int MaxDataColumns = 999;
// The prefix of the chilled-water loop's equipment names.
const QLatin1String ChilledEquipment("EQU-EF");

// The fuel meters of the hourly results: the heating source whose meter
// the titles name, its conversion code and unit.
constexpr struct
{
    // ConvertHourlyReports takes the first row whose meter name appears in the titles, so the
    // order matters if a result names more than one meter.
    TOrvHeatingSource Source;
    int Code;
    const char* Unit;
} FuelMeters[] = {{TOrvHeatingSource::hsNaturalGas, 2, "m³"},
                  {TOrvHeatingSource::hsPropane, 3, "L"},
                  {TOrvHeatingSource::hsMazoutOil, 4, "L"}};

}  // namespace

bool TOrvDoe22Building::CheckEngineMessages()
{
    const auto* second = dynamic_cast<const TOrvDoe2Extractor*>(Extractor2());
    const TOrvDOE2messages* messages = second != nullptr ? second->Mess() : nullptr;
    // With no message list there is nothing to judge, so the run is accepted.
    if (messages == nullptr)
        return true;
    bool ok = true;
    // The check stands before "&& ok" so that it is called for every line. The other way round,
    // the first refusal would short-circuit the rest and their errors would not be recorded.
    for (const QString& text : messages->Errors().Lines())
        ok = CheckEngineMessage(text) && ok;
    for (const QString& text : messages->Warnings().Lines())
        ok = CheckEngineWarning(text) && ok;
    return ok;
}

bool TOrvDoe22Building::CheckEngineMessage(const QString& Text)
{
    // When the project erases its files the error is still added, but with an empty text in place
    // of the engine's message.
    const bool erased = Project() != nullptr && Project()->EraseFiles();
    Errors().AddError(EngineError, {erased ? QString() : OrvMessageKey::ErrorCode + Text}, QString());
    return false;
}

void TOrvDoe22Building::ReadResultFiles()
{
    const auto* reports = dynamic_cast<const TOrvHourlyReports*>(HourlyReports());
    // The LOADS file holds a column per variable asked, a request giving
    // several; the next file's columns follow those, so a count of the
    // requests alone would shift them into the LOADS results.
    int first = 0;
    if (reports != nullptr)
        for (const rHourlyReport& request : reports->Requests())
            if (request.TypeOf == LoadsSection)
                first += request.VarNb;
    // If no LOADS request counts a variable, the column count falls back to the number that the
    // reports give for section 0.
    if (first == 0 && reports != nullptr)
        first = reports->GetnbPts(0);
    int index = 0;
    for (size_t i = 0; i < DOE22FIC.F.size(); ++i) {
        // The name is matched without regard to case, so a file is found on a case-sensitive file
        // system too. An absent file is skipped and the next ones are still read.
        const QString file = FindFileCaseInsensitive(PathRES(), QLatin1String(DOE22FIC.F.at(i)));
        // Only the first file is limited to the LOADS column count; the others may give up to
        // MaxDataColumns.
        if (!file.isEmpty())
            ReadDataFile(file, index, i == 0 ? first : MaxDataColumns);
    }
    // Conversion must wait until all files are read, because it goes through every result.
    ConvertHourlyReports(0);
}

void TOrvDoe22Building::ConvertHourlyReports(int Mode)
{
    auto* reports = dynamic_cast<TOrvHourlyReports*>(HourlyReports());
    const auto* names = dynamic_cast<const TOrvCustomCalculation*>(Calculation());
    if (reports == nullptr || names == nullptr)
        return;
    // Mode 0 converts the hourly values as well; another mode restricts the conversion to the
    // statistics.
    const bool statsOnly = Mode != 0;
    const int temperature = reports->FindItem(names->GetHourlyItemName(OutdoorTemperature));
    if (temperature >= 0)
        reports->ConvertValues(temperature, 1, statsOnly, QStringLiteral("C"));
    // The unit stands in the last title line. The clamp keeps the index inside the title array: 3
    // titles give index 2, and a count of 0 gives index 0.
    const int unitLine = std::clamp(reports->NbTitles(), 1, rHourlyReportResults::TitleCount) - 1;
    for (int index = 0; index < reports->NbResults(); ++index) {
        const rHourlyReportResults& result = reports->Result(index);
        const QString& unit = result.title.at(size_t(unitLine));
        if (unit == QLatin1String("[KWH]")) {
            reports->ConvertValues(index, 0, statsOnly, QStringLiteral("kW"));
        } else if (unit == QLatin1String("[BTU/HR]")) {
            reports->ConvertValues(index, 6, statsOnly, QStringLiteral("kW"));
        } else if (unit == QLatin1String("[BTU]")) {
            // "[BTU]" does not tell the fuel, so the titles are searched for a meter name. A
            // result that names none of the three keeps its values and unit.
            for (const auto& meter : FuelMeters) {
                if (result.titles.contains(names->GetMeterName(meter.Source))) {
                    // The unit is read as UTF-8 because "m³" has a character outside ASCII;
                    // Latin-1 would turn it into two.
                    reports->ConvertValues(index, meter.Code, statsOnly, QString::fromUtf8(meter.Unit));
                    break;
                }
            }
        }
    }
}

double TOrvDoe22Building::GetSimulatedBoilerSize() const
{
    // The boiler size is taken as the rated value of the heat-pump loop, so it is 0 when the PVA
    // report is absent.
    return GetSimulatedLoopRatedValue(TOrvWaterLoopType::wltHeatPump, 0);
}

double TOrvDoe22Building::GetSimulatedBoilerLoad() const
{
    const auto* psh = Report2<TOrvDOE2rapportPSH>(PshBit);
    const auto* loop = dynamic_cast<const TOrvHpWaterLoop*>(HpWaterLoop());
    // The boiler is found in the report by its name code, so the name in the input and the one
    // looked up here must agree.
    return psh != nullptr && loop != nullptr ? psh->GetUnitLoadOf(loop->Boiler().NameCode(), 0) : 0;
}

double TOrvDoe22Building::GetSimulatedEquipmentValue(const QString& Name, int Mode) const
{
    const auto* psh = Report2<TOrvDOE2rapportPSH>(PshBit);
    if (psh == nullptr)
        return 0;
    // Only chilled-water equipment in mode 0 reads column 1: "EQU-EF1" gives 1 in mode 0 and 0 in
    // mode 1. Other names read column 0 in both modes.
    return psh->GetUnitLoadOf(Name, Name.startsWith(ChilledEquipment) && Mode == 0 ? 1 : 0);
}

double TOrvDoe22Building::GetSimulatedLoopRatedValue(TOrvWaterLoopType LoopKind, int Mode) const
{
    const auto* pva = Report2<TOrvDOE2rapportPVA>(PvaBit);
    // The sign is dropped, so cooling and heating loops both give a positive size.
    return pva != nullptr ? std::abs(pva->GetLoopRatedValue(static_cast<int>(LoopKind), Mode)) : 0;
}

double TOrvDoe22Building::GetDhwCorrection(int Energy) const
{
    Q_UNUSED(Energy);
    return 0;
}

double TOrvDoe22Building::GetOverLoadedHours(int Mode) const
{
    const auto* psd = Report2<TOrvDOE2rapportPSD>(PsdBit);
    // Mode is checked before it is cast to the enumeration below; only 0 and 1 are accepted.
    if (psd == nullptr || Mode < 0 || Mode > 1)
        return 0;
    double hours = 0;
    // The result is the worst loop, not the sum: loops with 12 and 30 hours give 30. Without loops
    // it stays 0.
    for (const TOrvCustomWaterLoop* loop : EtmWaterLoops(static_cast<TOrvEnergyTransfertMode>(Mode)))
        hours = std::max(hours, psd->GetLoopOverLoad(static_cast<int>(loop->TypeOf())));
    return hours;
}

bool TOrvDoe22Building::GetCoolingTowerDualUse() const
{
    return false;
}
