// The single-zone passes of an EnergyPlus system: the reheat of a
// single-zone built-up system, whose expansion gives a VAV box, and the
// dehumidification of a pool.
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>

using namespace eplus_edits;

namespace
{

// The relative humidity set points of a pool dehumidified by outside air.
constexpr std::array<int, 2> PoolHumiditySetPoints{1, 70};

// A system without thermal spaces gives an empty tag.
QString FirstZone(const TOrvHvacCustomSystem& System)
{
    return System.ThermalSpaces().Count() > 0 ? System.ThermalSpaces().GetItem(0)->TagSystems() : QString();
}

}  // namespace

// Replaces expanded blocks by the SYS5 templates. For each block the values to keep are stored
// under list keys, the block is deleted, and the template that uses the keys is added. Fields must
// be read before the deletion, and a template must be added before its keys are filled with the
// next block's values.
void TOrvEplusHvacSystem::ExecuteSingleZoneReheatExpanded(TOrvEplusExpandFile& File) const
{
    const QString tag = GetTag();
    const QString zone = FirstZone(*this);
    File.ClearList();
    File.AddListVal(QStringLiteral("TAG"), tag);
    File.AddListVal(QStringLiteral("TAG_ZN"), zone);
    QString boxInlet;
    if (Get(File, zone + QStringLiteral(" VAV Reheat"))) {
        // Kept beyond the box's deletion, because the reheat coil is connected to this node
        // further down.
        boxInlet = Field(File, 3);
        for (const auto& [key, field] : std::array<std::pair<const char*, int>, 5>{
                 {{"V1", 1}, {"V2", 13}, {"V3", 3}, {"V5", 9}, {"V6", 10}}})
            File.AddListVal(QLatin1String(key), Field(File, field));
        File.DeleteBlock();
        File.AddStringsPP(QStringLiteral("SYS5.EXP.0"), true);
    }
    for (const char* word : {"Heating", "Cooling"}) {
        if (!Get(File, tag + u' ' + QLatin1String(word) + QStringLiteral(" Supply Air Temp Manager")))
            continue;
        // V0 tells the template which of the two managers it replaces. The same key later carries
        // the fan's name.
        File.AddListVal(QStringLiteral("V0"), QLatin1String(word));
        File.DeleteBlock();
        File.AddStringsPP(QStringLiteral("SYS5.EXP.1"), true);
    }
    const QString mainBranch = tag + QStringLiteral(" Main Branch");
    QStringList fans{QStringLiteral("Supply")};
    if (HasReturnAir())
        fans << QStringLiteral("Return");
    // Each fan found is replaced in turn, and V1, V2, V3 and V5 now take fan fields instead of
    // those of the box. A return fan is present here because the return fan pass has already added
    // it.
    for (const QString& fan : fans) {
        if (!Get(File, tag + u' ' + fan + QStringLiteral(" Fan")))
            continue;
        File.AddListVal(QStringLiteral("V0"), fan);
        for (const auto& [key, field] : std::array<std::pair<const char*, int>, 5>{
                 {{"V1", 1}, {"V2", 2}, {"V3", 3}, {"V4", 8}, {"V5", 15}}})
            File.AddListVal(QLatin1String(key), Field(File, field));
        File.DeleteBlock();
        File.AddStringsPP(QStringLiteral("SYS5.EXP.2"), true);
        // The main branch names the class of its fans, so it has to change together with the fan
        // blocks.
        if (Get(File, mainBranch) &&
            File.ChangeValue(QStringLiteral("Fan:VariableVolume"), QStringLiteral("Fan:ConstantVolume")))
            WriteBack(File);
    }
    if (HasReturnAir()) {
        // The return fan pass wrote this node with " Node" at its end. The shorter name has to
        // replace it in the mixing box, the controller and the branch alike, or the air path would
        // be broken.
        const QString outlet = tag + QStringLiteral(" Return Fan Outlet");
        if (Get(File, tag + QStringLiteral(" OA Mixing Box")) && SetField(File, 4, outlet))
            WriteBack(File);
        if (Get(File, tag + QStringLiteral(" OA Controller")) && SetField(File, 2, outlet))
            WriteBack(File);
        if (Get(File, mainBranch)) {
            // The branch holds the old name twice, as the fan's outlet and as the inlet of the
            // next component. Each turn finds and replaces one of them.
            for (int i = 0; i < 2; ++i)
                SetField(File, FieldEqual(File, outlet + QStringLiteral(" Node")), outlet);
            WriteBack(File);
        }
    }
    if (Get(File, zone + QStringLiteral(" Reheat Coil")) &&
        SetNamed(File, QStringLiteral("Air Inlet Node Name"), boxInlet))
        WriteBack(File);
    if (Get(File, zone + QStringLiteral(" ATU")) &&
        SetField(File, 2, QStringLiteral("AirTerminal:SingleDuct:ConstantVolume:Reheat")))
        WriteBack(File);
    const std::array<std::pair<const char*, double>, 2> ducts{
        {{"Heating", HeatingLimit()}, {"Cooling", CoolingLimit()}}};
    // SCH and TEMP change with each turn, while SCH0 and SCH1 keep the heating and cooling
    // schedule names for the templates added after the loop. A tag "S1" at a limit written as 35.0
    // gives "S1-Heating-35.0".
    for (size_t i = 0; i < ducts.size(); ++i) {
        const QString temperature = Celsius(ducts.at(i).second);
        const QString schedule = tag + u'-' + QLatin1String(ducts.at(i).first) + u'-' + temperature;
        File.AddListVal(QStringLiteral("SCH"), schedule);
        File.AddListVal(QStringLiteral("SCH") + QString::number(i), schedule);
        File.AddListVal(QStringLiteral("TEMP"), temperature);
        File.AddStringsPP(QStringLiteral("SYS5.EXP.5"), true);
    }
    Delete(File, tag + QStringLiteral(" Heating Coil Air Temp Manager"));
    Delete(File, tag + QStringLiteral(" Cooling Coil Air Temp Manager"));
    File.AddStringsPP(QStringLiteral("SYS5.EXP.3"), true);
    File.AddStringsPP(QStringLiteral("SYS5.EXP.4"), true);
    File.extract();
}

// Does nothing without a building or a pool. The dehumidifier of the first pool alone decides
// which edits are made, and its tag is the prefix of the template sections.
void TOrvEplusHvacSystem::ExecutePoolExpanded(TOrvEplusExpandFile& File) const
{
    if (Building() == nullptr || Building()->Pools().Count() == 0)
        return;
    const TOrvPool& first = *Building()->Pools().GetItem(0);
    const QString pool = first.Tag();
    const QString tag = GetTag();
    const QString zone = FirstZone(*this);
    File.ClearList();
    File.AddListVal(QStringLiteral("TAG"), tag);
    File.AddListVal(QStringLiteral("TAG_ZN"), zone);
    switch (first.TypeOfDehum()) {
    case TOrvDehumificatorType::dhtDx:
    case TOrvDehumificatorType::dhtDryotron:
        // The heating coil reheats after the cooling coil dehumidifies.
        if (Get(File, tag + QStringLiteral(" Heating Coil"))) {
            SetField(File, 4, tag + QStringLiteral(" Cooling Coil Outlet"));
            File.AddListVal(QStringLiteral("SCH"), Field(File, 1));
            WriteBack(File);
        }
        if (Get(File, tag + QStringLiteral(" Cooling Coil"))) {
            // The air now passes the supply fan, the cooling coil and the heating coil in this
            // order. Field 8 here and field 4 of the heating coil must hold the same node name.
            SetField(File, 7, tag + QStringLiteral(" Supply Fan Outlet"));
            SetField(File, 8, tag + QStringLiteral(" Cooling Coil Outlet"));
            WriteBack(File);
        }
        break;
    case TOrvDehumificatorType::dhtOutsideAir:
        if (Get(File, tag + QStringLiteral(" OA Controller"))) {
            SetField(File, 7, QStringLiteral("DifferentialDryBulb"));
            WriteBack(File);
            // The pool may bring its own controller template. It then takes the place of the
            // controller just edited, and the edit above counts only where that section does not
            // exist.
            const QString replacement = pool + QStringLiteral(".3");
            if (File.GetSection(replacement, false)) {
                Delete(File, tag + QStringLiteral(" OA Controller"));
                File.AddStringsPP(replacement, true);
            }
        }
        // Adds one schedule per humidity set point: zone "Z1" gives "Z1-RH-1" as SCH0 and
        // "Z1-RH-70" as SCH1. The section added after the loop can use both names, so it has to
        // come last.
        for (size_t i = 0; i < PoolHumiditySetPoints.size(); ++i) {
            const int setPoint = PoolHumiditySetPoints.at(i);
            const QString schedule = zone + QStringLiteral("-RH-") + QString::number(setPoint);
            File.AddListVal(QStringLiteral("SCH"), schedule);
            File.AddListVal(QStringLiteral("SCH") + QString::number(i), schedule);
            File.AddListVal(QStringLiteral("VALUE"), setPoint);
            File.AddStringsPP(pool + QStringLiteral(".5"), true);
        }
        File.AddStringsPP(pool + QStringLiteral(".4"), true);
        break;
    default:
        break;
    }
    File.extract();
}
