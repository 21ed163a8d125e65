// The return fan and the heat recovery of an EnergyPlus system, and the
// packaged terminal units a multizone make-up air unit's zones receive.
#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>

using namespace eplus_edits;

namespace
{

// Inches of water to pascals.
constexpr double InH2OToPa = 248.84;

// Lines handed to InsertValue have the form "name"=value, with the field name in double quotes.
QString Quoted(const QString& Name)
{
    return u'"' + Name + u'"';
}

// The zone blocks a packaged terminal unit takes the place of.
const std::array<std::pair<const char*, const char*>, 4> PackagedTerminalZoneBlocks{{
    {" Thermostat", "ZoneControl:Thermostat"},
    {"", "Sizing:Zone"},
    {" Equipment", "ZoneHVAC:EquipmentList"},
    {"", "ZoneHVAC:EquipmentConnections"},
}};

// A zone tag with this ending is a second entry for a real zone: "Z1-BIS" leads to the equipment
// and connections of "Z1".
const QString ExtraZoneSuffix = QStringLiteral("-BIS");

}  // namespace

// Puts a return fan at the loop's supply side inlet and leads the components behind it to the
// fan's outlet node. The supply fan serves as the pattern, then the heat recovery is added, and at
// the end the mixing box, the outdoor air controller, the equipment list and the main branch are
// connected to the new parts.
void TOrvEplusHvacSystem::ExecuteReturnFanExpanded(TOrvEplusExpandFile& File) const
{
    const QString tag = GetTag();
    // The fans' and the loop's nodes: without them nothing of the pass can
    // be placed.
    if (!Get(File, tag, QStringLiteral("AirLoopHVAC")))
        return;
    // Read while the air loop is still the current block. The Get in the next condition makes the
    // supply fan current, and the lines below work on that one.
    const QString supplyInlet = Named(File, QStringLiteral("Supply Side Inlet"));
    if (supplyInlet.isEmpty() || !Get(File, tag + QStringLiteral(" Supply Fan")))
        return;
    // The return fan takes its class from the supply fan, so both are variable volume or both
    // constant volume.
    const QString kind = File.TitleBlok().contains(QLatin1String("Variable")) ? QStringLiteral("Variable")
                                                                              : QStringLiteral("Constant");
    const QString fanClass = QStringLiteral("Fan:") + kind + QStringLiteral("Volume");
    const QString fanOutlet = tag + QStringLiteral(" Return Fan Outlet Node");
    const QString fan = tag + QStringLiteral(" Return Fan");
    const TOrvHvacVentilationReturnAirSystem& returnAir = VentilationSystem().ReturnAirSystem();
    // The last two fields of a fan block are taken as its inlet and outlet nodes: with 9 fields
    // these are 7 and 8. Fields not set here keep the supply fan's values, and AddBlock leaves the
    // supply fan itself in the file.
    const int lines = File.NbLinesBlok();
    File.SetTitleBlok(fanClass);
    SetField(File, 0, fan);
    SetField(File, 2, Fixed(returnAir.Efficiency(), 4));
    // The static pressure is in inches of water, so 2 becomes 497.6800 Pa.
    SetField(File, 3, Fixed(returnAir.GetComputedStaticPressure() * InH2OToPa, 4));
    SetField(File, 4, QStringLiteral("autosize"));
    SetField(File, lines - 2, supplyInlet);
    SetField(File, lines - 1, fanOutlet);
    File.AddBlock();

    // The recovery takes the relief air before it leaves and the outside
    // air before it mixes.
    const QString recovery = tag + QStringLiteral(" Heat Recovery");
    const QString reliefOutlet = tag + QStringLiteral(" Heat Recovery Relief Outlet");
    const QString controller = tag + QStringLiteral(" OA Controller");
    const QString mixingBox = tag + QStringLiteral(" OA Mixing Box");
    // The controller and the mixing box are read before the recovery template is loaded, because
    // loading it replaces the current block.
    Get(File, controller);
    const QString minimumOutdoorAir = Named(File, QStringLiteral("Minimum Outdoor Air"));
    Get(File, mixingBox);
    const QString reliefAir = Named(File, QStringLiteral("Relief Air"));
    const QString outsideAir = Named(File, QStringLiteral("Outside Air"));
    QString recoveryClass;
    // Without this section the system gets no recovery: the class stays empty, and the later steps
    // take that as the sign to skip their recovery edits.
    if (File.GetSection(returnAir.Tag() + QStringLiteral(".EXP.0"), false)) {
        recoveryClass = File.TitleBlok();
        const TOrvHvacVentilationRecoverySystem& recoverySystem = VentilationSystem().RecoverySystem();
        const double sensible = recoverySystem.Efficiency();
        // A caloduc transfers no moisture, so its latent efficiency is 0. The other types use the
        // sensible value for both.
        const double latent = recoverySystem.TypeOf() == TOrvHvacRecoveryType::hrtCaloduc ? 0 : sensible;
        SetField(File, 0, recovery);
        SetField(File, 2, minimumOutdoorAir);
        SetField(File, 3, Fixed(sensible, 2));
        // The second efficiency of each pair is 0.05 higher, except for a latent 0, which stays 0.
        // An efficiency of 0.70 gives 0.70, 0.75, 0.70 and 0.75; a caloduc gives 0.70, 0.75, 0.00
        // and 0.00.
        SetField(File, 5, Fixed(sensible + 0.05, 2));
        SetField(File, 7, Fixed(latent, 2));
        SetField(File, 9, Fixed(latent > 0 ? latent + 0.05 : latent, 2));
        SetField(File, 11, reliefAir);
        SetField(File, 12, reliefOutlet);
        SetField(File, 13, outsideAir);
        SetField(File, 14, tag + QStringLiteral(" Heat Recovery Supply Outlet"));
        SetField(File, 17,
                 recoverySystem.TypeOf() == TOrvHvacRecoveryType::hrtThermalWheel ? QStringLiteral("Rotary")
                                                                                  : QStringLiteral("Plate"));
        File.AddBlock();
    }
    const bool recovered = !recoveryClass.isEmpty();
    if (Get(File, mixingBox)) {
        if (recovered)
            SetField(File, 2, reliefOutlet);
        SetField(File, 4, fanOutlet);
        WriteBack(File);
    }
    if (Get(File, controller)) {
        // The controller has to name the same return node as field 4 of the mixing box, which is
        // now the fan's outlet.
        SetField(File, 2, fanOutlet);
        WriteBack(File);
    }
    // The recovery is appended as a class and name pair under the field names of the first pair,
    // so the list needs at least three fields.
    if (recovered && Get(File, tag + QStringLiteral(" OA System Equipment")) && File.NbLinesBlok() > 2) {
        File.AddValue(File.GetName(1), recoveryClass);
        File.AddValue(File.GetName(2), recovery);
        Replace(File);
    }
    if (Get(File, tag + QStringLiteral(" Main Branch")) && File.NbLinesBlok() > 7) {
        // Done before the insertion, while the first component's inlet is still field 5. The five
        // inserted values move it to field 10, and the fan's outlet in field 6 then carries the
        // same node name, which links the two components.
        SetField(File, 5, fanOutlet);
        const std::array<QString, 5> values{fanClass, fan, supplyInlet, fanOutlet, QStringLiteral("Passive")};
        TStringList inserted;
        // The new fan reuses the names of fields 3 to 7, the first component's group, which is why
        // the branch must have more than seven fields.
        for (int i = 0; i < 5; ++i)
            inserted.Add(Quoted(File.GetName(3 + i)) + u'=' + values.at(static_cast<size_t>(i)));
        File.InsertValue(3, inserted);
        Replace(File);
    }
    File.extract();
}

void TOrvEplusHvacSystem::ExecutePackagedTerminalsExpanded(TOrvEplusExpandFile& File) const
{
    QStringList zones;
    for (const TOrvCustomThermalSpace* space : ThermalSpaces())
        zones << space->TagSystems();
    // All deletions come before the first edit. A zone later in the list could otherwise remove
    // blocks already changed for an earlier one.
    for (const QString& zone : zones)
        for (const auto& [suffix, objectClass] : PackagedTerminalZoneBlocks)
            Delete(File, zone + QLatin1String(suffix), QLatin1String(objectClass));
    File.extract();
    for (const QString& zone : zones) {
        const QString real = zone.endsWith(ExtraZoneSuffix) ? zone.chopped(ExtraZoneSuffix.size()) : zone;
        const QString unit = zone + QStringLiteral(" PTAC");
        if (Get(File, real + QStringLiteral(" Equipment"), QStringLiteral("ZoneHVAC:EquipmentList")) &&
            File.NbLinesBlok() > 4) {
            // One name field and four fields per equipment make up the list, so the division
            // counts the equipment present: 5 lines give 5 / 4 + 1 = 2, the rank of the new unit.
            const QString order = QString::number(File.NbLinesBlok() / 4 + 1);
            // The first equipment's last rank becomes the new number, while the packaged unit gets
            // 1 in that place and so goes ahead of it there.
            SetField(File, 4, order);
            const std::array<QString, 4> values{QStringLiteral("ZoneHVAC:PackagedTerminalAirConditioner"),
                                                unit, order, QStringLiteral("1")};
            for (int i = 0; i < 4; ++i) {
                // Field names are copied from the first group with their first "1" replaced by the
                // new number, so "Equipment 1 Name" becomes "Equipment 2 Name".
                QString name = File.GetName(1 + i);
                const qsizetype one = name.indexOf(u'1');
                if (one >= 0)
                    name.replace(one, 1, order);
                File.AddValue(name, values.at(static_cast<size_t>(i)));
            }
            Replace(File);
        }
        if (Get(File, unit, QStringLiteral("ZoneHVAC:PackagedTerminalAirConditioner"))) {
            for (int field : {8, 9, 10})
                SetField(File, field, QStringLiteral("0"));
            WriteBack(File);
        }
        const QString inlets = real + QStringLiteral(" Inlets");
        if (Get(File, real, QStringLiteral("ZoneHVAC:EquipmentConnections"))) {
            // The zone now receives air from two nodes, so its inlet field names a node list,
            // which is built below. For "Z1-BIS" the list "Z1 Inlets" holds "Z1 Supply Inlet" and
            // "Z1-BIS PTAC Supply Inlet".
            SetField(File, 2, inlets);
            SetField(File, 3, unit + QStringLiteral(" Return"));
            WriteBack(File);
        }
        File.NewBlock();
        File.SetTitleBlok(QStringLiteral("NodeList"));
        File.AddValue(QStringLiteral("Name"), inlets);
        File.AddValue(QStringLiteral("Node 1 Name"), real + QStringLiteral(" Supply Inlet"));
        File.AddValue(QStringLiteral("Node 2 Name"), unit + QStringLiteral(" Supply Inlet"));
        File.AddBlock();
    }
}
