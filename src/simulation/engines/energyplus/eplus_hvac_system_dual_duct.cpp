// The dual duct of an EnergyPlus system: the expansion gives it one duct
// with VAV boxes; the edits split it into a heating and a cooling duct that
// mix in each zone.
#include "framework/base/unit_conversion.h"
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>

using namespace eplus_edits;

namespace
{

// A duct: its supply node word, its coil word.
struct TDuct
{
    // Goes into the names of set point managers and schedules, such as the tag followed by
    // "Heating Supply Air Temp Manager".
    const char* Supply;
    // Finds the expansion's own objects, such as the tag followed by "Heating Supply Air Temp
    // Manager" before it is renamed, and names the coil's outlet node.
    const char* Coil;
};
// Entries 0 and 1 are the two real ducts, and the loops over ducts stop there. The third serves
// only the last loop, for the mixed air's schedule.
constexpr std::array<TDuct, 3> Ducts{
    {{"Heating Supply", "Heating"}, {"Cooling Supply", "Cooling"}, {"Supply", "Mixed"}}};
// Kept as text because it is both the schedule's value and the end of its name.
constexpr const char* MixedDuctTemperature = "15.0";

}  // namespace

// Works in three steps: the single-duct objects are taken out, the remaining ones are rewired in
// place, and the library's SYS11.EXP sections are appended. The values collected while rewiring
// (fan schedule, heating coil kind, scheduled ducts) decide what the appended sections receive, so
// the order must stay.
void TOrvEplusHvacSystem::ExecuteDualDuctExpanded(TOrvEplusExpandFile& File) const
{
    const QString tag = GetTag();
    const QString heatingLimit = Celsius(HeatingLimit());
    const QString coolingLimit = Celsius(CoolingLimit());
    QStringList zones;
    for (const TOrvCustomThermalSpace* space : ThermalSpaces())
        zones << space->TagSystems();

    // The zones' air distribution units stay and are pointed at new terminals below.
    for (const QString& zone : zones)
        Delete(File, zone + QStringLiteral(" VAV"), QStringLiteral("AirTerminal:SingleDuct:VAV:NoReheat"));
    Delete(File, tag + QStringLiteral(" Zone Splitter"), QStringLiteral("AirLoopHVAC:ZoneSplitter"));
    Delete(File, tag + QStringLiteral(" Supply Path"), QStringLiteral("AirLoopHVAC:SupplyPath"));
    Delete(File, tag + QStringLiteral(" Heating Coil Air Temp Manager"),
           QStringLiteral("SetpointManager:MixedAir"));

    for (const QString& zone : zones) {
        if (!Get(File, zone + QStringLiteral(" ATU"), QStringLiteral("ZoneHVAC:AirDistributionUnit")))
            continue;
        // Fields 2 and 3 are the terminal's class and name. They change together, or the unit
        // would refer to an object that does not exist.
        SetField(File, 2, QStringLiteral("AirTerminal:DualDuct:VAV"));
        SetField(File, 3, zone + QStringLiteral(" MixDamp"));
        WriteBack(File);
    }

    if (Get(File, tag + QStringLiteral(" Cooling Coil"), QStringLiteral("Coil:Cooling:Water"))) {
        // Field 11 is the coil's air inlet node, which needs a name of its own once the coil sits
        // on a separate branch.
        SetField(File, 11, tag + QStringLiteral(" Cooling Coil Inlet"));
        WriteBack(File);
    }
    const QString heatingCoil = tag + QStringLiteral(" Heating Coil");
    const QString heatingInlet = tag + QStringLiteral(" Heating Coil Inlet");
    QString heatingKind = QStringLiteral("Water");
    if (Get(File, heatingCoil, QStringLiteral("Coil:Heating:Water"))) {
        SetField(File, 6, heatingInlet);
        // The rated outlet air temperature, with two decimals; names and schedules take the
        // one-decimal text instead.
        SetField(File, 13, Fixed(FahrenheitToCelsius(HeatingLimit()), 2));
        WriteBack(File);
    } else {
        // Tried only when there is no water coil, and the first kind found wins. If neither
        // exists, the kind stays "Water" for the appended sections.
        for (const char* kind : {"Electric", "Gas"}) {
            if (!Get(File, heatingCoil, QStringLiteral("Coil:Heating:") + QLatin1String(kind)))
                continue;
            heatingKind = QLatin1String(kind);
            SetField(File, 4, heatingInlet);
            WriteBack(File);
            break;
        }
    }

    if (Get(File, tag, QStringLiteral("AirLoopHVAC"))) {
        // With several branches the loop needs a connector list, and with two ducts its demand
        // inlet and supply outlet become node lists instead of single nodes.
        SetField(File, 5, tag + QStringLiteral(" Connectors"));
        SetField(File, 8, tag + QStringLiteral(" Zone Equipment Inlet Node List"));
        SetField(File, 9, tag + QStringLiteral(" Air Loop Outlet Node List"));
        WriteBack(File);
    }

    // With the coils gone from the main branch, the fan draws from the humidifier or, without one,
    // from the mixed air. The branch and the fan object must both name this same node.
    const QString fanInlet = tag + (HasHumidification() ? QStringLiteral(" Humidifier Outlet")
                                                        : QStringLiteral(" Mixed Air Outlet"));
    const QString supplyFan = tag + QStringLiteral(" Supply Fan");
    if (Get(File, tag + QStringLiteral(" Main Branch"), QStringLiteral("Branch"))) {
        // The coils leave the main branch for the ducts' own branches.
        for (const char* coilClass :
             {"Coil:Cooling:Water", "Coil:Heating:Water", "Coil:Heating:Electric", "Coil:Heating:Gas"})
            File.DeleteValue(FieldEqual(File, QLatin1String(coilClass)), 5);
        // Looked up only after the coils are removed, since that shifts the field numbers. The
        // inlet node follows the fan's name, hence the field after it.
        const int fan = FieldEqual(File, supplyFan);
        if (fan >= 0)
            SetField(File, fan + 1, fanInlet);
        // Replace is used where the number of fields changed, WriteBack where only values did.
        Replace(File);
    }

    QString fanSchedule;
    if (Get(File, supplyFan, QStringLiteral("Fan:VariableVolume"))) {
        // Kept for the appended sections, which take it as SY_VN; it stays empty when the fan is
        // not found.
        fanSchedule = Field(File, 1);
        SetNamed(File, QStringLiteral("Air Inlet Node"), fanInlet);
        WriteBack(File);
    }

    if (Get(File, tag + QStringLiteral(" Branches"), QStringLiteral("BranchList"))) {
        // The main branch remains the first; the coils' branches follow it.
        File.AddValue(QStringLiteral("Branch 2 Name"), tag + QStringLiteral(" Heating Coil AirSys Branch"));
        File.AddValue(QStringLiteral("Branch 3 Name"), tag + QStringLiteral(" Cooling Coil AirSys Branch"));
        Replace(File);
    }

    if (Get(File, tag + QStringLiteral(" Cooling Coil Air Temp Manager"),
            QStringLiteral("SetpointManager:MixedAir"))) {
        SetField(File, 2, tag + QStringLiteral(" Mixed Air Outlet"));
        SetField(File, 3, tag + QStringLiteral(" Mixed Air Outlet"));
        // Field 5 is the node that receives the set point.
        SetField(File, 5, tag + QStringLiteral(" Supply Fan Outlet"));
        WriteBack(File);
    }

    // In the order of Ducts, so that one index serves both.
    const std::array<QString, 3> temperatures{heatingLimit, coolingLimit,
                                              QLatin1String(MixedDuctTemperature)};
    std::array<bool, 2> scheduled{false, false};
    for (size_t i = 0; i < 2; ++i) {
        const QString coil = QLatin1String(Ducts.at(i).Coil);
        const QString supply = QLatin1String(Ducts.at(i).Supply);
        if (!Get(File, tag + u' ' + coil + QStringLiteral(" Supply Air Temp Manager")))
            continue;
        // The manager was found by name alone, so its title line tells its class. A scheduled one
        // has its schedule in field 2 and its node in field 3; the other kinds handled here have
        // the node in field 6.
        scheduled.at(i) = File.TitleBlok().contains(QLatin1String("Scheduled"));
        SetField(File, 0, tag + u' ' + supply + QStringLiteral(" Air Temp Manager"));
        // This name must equal the SCH value built in the last loop. A heating limit of 104 °F
        // gives the tag followed by "-Heating Supply-40.0".
        if (scheduled.at(i))
            SetField(File, 2, tag + u'-' + supply + u'-' + temperatures.at(i));
        SetField(File, scheduled.at(i) ? 3 : 6, tag + u' ' + coil + QStringLiteral(" Coil Outlet"));
        WriteBack(File);
    }

    // Starts from an empty list; values added from here on stay for the later sections until they
    // are given again.
    File.ClearList();
    File.AddListVal(QStringLiteral("SY_VN"), fanSchedule);
    File.AddListVal(QStringLiteral("TAG"), tag);
    for (size_t i = 0; i < 2; ++i) {
        // Gives V400 and V401 for the heating duct and V410 and V411 for the cooling one, so a
        // section can name both ducts at once.
        const QString key = QStringLiteral("V4") + QString::number(i);
        File.AddListVal(key + u'0', QLatin1String(Ducts.at(i).Supply));
        File.AddListVal(key + u'1', QLatin1String(Ducts.at(i).Coil));
    }
    for (const TOrvCustomThermalSpace* space : ThermalSpaces()) {
        File.AddListVal(QStringLiteral("V0"), space->VavBoxRatio(), 4);
        File.AddListVal(QStringLiteral("TAG_ZN"), space->TagSystems());
        File.AddStringsPP(QStringLiteral("SYS11.EXP.0"), true);
    }
    for (size_t i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("V0"), QLatin1String(Ducts.at(i).Supply));
        File.AddStringsPP(QStringLiteral("SYS11.EXP.1"), true);
        for (int n = 0; n < zones.size(); ++n) {
            File.AddListVal(QStringLiteral("TAG_ZN"), zones.at(n));
            // Zones are numbered from 1, and the count starts again for the second duct.
            File.AddListVal(QStringLiteral("NO"), n + 1);
            File.AddStringsPP(QStringLiteral("SYS11.EXP.11"), true);
        }
    }
    for (size_t i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("V0"), QLatin1String(Ducts.at(i).Supply));
        File.AddListVal(QStringLiteral("V1"), QLatin1String(Ducts.at(i).Coil));
        // The cooling coil is always a water coil here; the heating coil takes the kind found
        // above.
        File.AddListVal(QStringLiteral("V2"), i == 0 ? heatingKind : QStringLiteral("Water"));
        File.AddStringsPP(QStringLiteral("SYS11.EXP.2"), true);
    }
    // Sections 30 to 33 are added once for the system, not per duct.
    for (int i = 0; i < 4; ++i)
        File.AddStringsPP(QStringLiteral("SYS11.EXP.3") + QString::number(i), true);
    for (size_t i = 0; i < 2; ++i) {
        File.AddListVal(QStringLiteral("V0"), QLatin1String(Ducts.at(i).Supply));
        File.AddStringsPP(QStringLiteral("SYS11.EXP.4"), true);
    }
    for (size_t i = 0; i < Ducts.size(); ++i) {
        // A duct gets a schedule only if its manager refers to one; the mixed air's is written in
        // each case.
        if (i < 2 && !scheduled.at(i))
            continue;
        const QString supply = QLatin1String(Ducts.at(i).Supply);
        File.AddListVal(QStringLiteral("TEMP"), temperatures.at(i));
        File.AddListVal(QStringLiteral("SCH"), tag + u'-' + supply + u'-' + temperatures.at(i));
        File.AddStringsPP(QStringLiteral("SYS11.EXP.5"), true);
        // Follows the mixed air's own schedule section, while TEMP and SCH still hold its values.
        if (i == 2)
            File.AddStringsPP(QStringLiteral("SYS11.EXP.6"), true);
    }
}
