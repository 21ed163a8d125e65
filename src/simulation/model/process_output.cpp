/*
 * Writes a space's internal load to the engine input file as named fields. The load puts its
 * density, power and fuel first, then has its heat gain add four fields, and last asks its space
 * for the schedule that drives it. The process tag ends the field names and keeps the loads apart.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/process_equipment.h"
#include "simulation/model/schedule_edit.h"

void TOrvHeatGain::Execute()
{
    const QString process = FProcess ? FProcess->Tag() : QString();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("SENS") + process, Fsensible);
    input.addValue(Tag() + QStringLiteral("LAT") + process, Flatent);
    input.addValue(Tag() + QStringLiteral("SHF") + process, SensibleHeatFraction());
    input.addValue(Tag() + QStringLiteral("TOT") + process, Total());
}

void TOrvProcessEquipment::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("DENS") + Tag(), Density());
    input.addValue(QStringLiteral("PUIS") + Tag(), PowerBTUH());
    const IOrvCalculation* calculation = input.Calculation();
    input.addText(QStringLiteral("TYPE") + Tag(),
                  calculation ? calculation->GetFuelKeyword(EnergySource()) : QString());
    FHeatGain.Execute();
    if (FBuildingSpace)
        FBuildingSpace->AddSchedule(FSchType);
}

void TOrvCustomBuildingSpace::AddSchedule(TOrvScheduleType Type)
{
    TOrvInputFile& input = EngineInputFile();
    const QString field = QStringLiteral("SY_") + ScheduleTypeCode(Type);
    // A custom schedule is written out in full by the calculation under the field name, and the
    // method then returns. Other types write an index into the field instead.
    if (HaveCustomSchedule(Type)) {
        TOrvScheduleEdit* editor = GlobalScheduleEdit();
        IOrvCalculation* calculation = input.Calculation();
        const QString name = ScheduleName(Type);
        if (editor && calculation)
            calculation->TransformSchedule(field, name, QString(), editor->GetSection(name));
        return;
    }
    input.AddScheduleIdx(field, IndScheduleIdx(Type), true);
}
