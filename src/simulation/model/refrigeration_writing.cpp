/*
 * Writes refrigeration equipment into the engine input file as named fields, sections and
 * schedules. ExecuteSystem runs the base step and then ExecuteSys, which adjusts the linked HVAC
 * system first and calls ExecuteValues last. ExecuteValues writes the equipment's fields, has the
 * temperature levels write theirs, and ends with the schedules. An enabled level passes control on
 * to its display cabinets, whose field names start with the tag of their list. The HVAC system,
 * the building space and the variable library may each be absent, and the code then skips the step
 * or writes a fallback.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/schedule_expand.h"
#include "simulation/model/schedule_typed_lists.h"

#include <algorithm>

namespace
{

// Pads to at least two digits and does not shorten longer numbers: 7 gives "07" and 123 gives
// "123".
QString TwoDigits(int Number)
{
    return QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
}

// Equipment without an HVAC system gets "00", so the schedule names built from this number stay
// well formed.
QString SystemNumberOf(const TOrvCustomEquipment& Equipment)
{
    const TOrvHvacCustomSystem* system = Equipment.HvacSystem();
    return TwoDigits(system ? system->RefNo() : 0);
}

// The schedule of a level as on-off levels of the space's occupancy.
void SaveOccupancyLevels(TOrvCustomBuildingSpace* Space, int Digits, const QString& Tag3, double Level1,
                         double Level2, const QString& Field, const QString& Name, const QString& Title)
{
    // The digits, tag, mode, limit and two levels are set before CombineOfType builds from the
    // space's occupancy schedule, and Save2 comes last to store the result. Space is dereferenced
    // here, so callers test it for null first.
    TOrvScheduleListSpaceEC list(Space);
    list.SetNbDigits(Digits);
    list.SetsTag3(Tag3);
    list.SetMode(3);
    list.Expand().FLim = 0.05;
    list.Expand().Fniv1 = Level1;
    list.Expand().Fniv2 = Level2;
    list.CombineOfType({Space->IndScheduleIdx(TOrvScheduleType::stOC)}, TOrvScheduleType::stOC);
    list.Save2(Field, Name, Title);
}

}  // namespace

void TOrvDisplayCabinet::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    // A cabinet outside a list falls back to the fixed "REFR_" prefix, and below to the section
    // name "REFR".
    const QString p = FCabinets ? FCabinets->Tag() : QStringLiteral("REFR_");
    input.addText(p + QStringLiteral("NAME"), Name());
    input.addValue(p + QStringLiteral("LEN"), FLength);
    input.addValue(p + QStringLiteral("VEN"), FVentilation);
    input.addValue(p + QStringLiteral("LIT"), FLighting);
    input.addValue(p + QStringLiteral("LOAD"), FLoad);
    input.addValue(p + QStringLiteral("LOADW"), LoadW());
    input.addValue(p + QStringLiteral("ASW"), FAntiFogging);
    input.addText(p + QStringLiteral("HEAT"), GetAntiFoggingHeater());
    input.addValue(p + QStringLiteral("TOTAL"), TotalCapacity());
    input.addValue(p + QStringLiteral("CDP"), DefrostPower());
    const QString list = FCabinets ? FCabinets->Tag0() : QStringLiteral("REFR");
    input.addText(QStringLiteral("SY_") + list, GetLightingScheduleName());
    // The section is added after the fields above have been set for this cabinet; the same field
    // names serve the next cabinet of the list.
    input.AddSection(list + QStringLiteral(".0"), false);
}

void TOrvDisplayCabinets::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    // The enabled cabinets are gathered first because the last of them must be known to end the
    // list: a disabled cabinet at the end would otherwise leave it without its ";".
    std::vector<TOrvDisplayCabinet*> active;
    for (TOrvDisplayCabinet* cabinet : *this)
        if (cabinet->Enabled()) {
            cabinet->Execute();
            active.push_back(cabinet);
        }
    // With no enabled cabinet none of the sections .1 to .3 is added, so no empty list is opened.
    if (active.empty())
        return;
    input.AddSection(Tag0() + QStringLiteral(".1"), false);
    // One ".2" section per enabled cabinet, numbered from 1 without gaps for the disabled ones.
    // With three of them the separators are ",", "," and ";".
    for (size_t i = 0; i < active.size(); ++i) {
        input.addValue(QStringLiteral("NO"), static_cast<int>(i) + 1);
        input.addText(Tag() + QStringLiteral("NAME"), active[i]->Name());
        input.addText(QStringLiteral("SEP"),
                      i + 1 == active.size() ? QStringLiteral(";") : QStringLiteral(","));
        input.AddSection(Tag0() + QStringLiteral(".2"), false);
    }
    input.AddSection(Tag0() + QStringLiteral(".3"), false);
}

void TOrvCustomTemperatureLevel::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const TOrvCustomRefrigerationEquipment* equipment = Equipment();
    // A level without equipment still writes its fields, with an undefined engine for the keywords
    // and no anti-fogging control.
    const TOrvCalculationType engine = equipment ? equipment->Engine() : TOrvCalculationType::ctUndefined;
    const QString defrost = DefrostTypeKeyword(engine, FDefrosting);
    const QString control = DefrostControlKeyword(engine, FDefrostControl);
    input.addValue(QStringLiteral("defrost"), HaveDefrost());
    // True only when the control is thermostatic and the defrost type also has a termination.
    input.addValue(QStringLiteral("ctlther"),
                   FDefrostControl == TOrvDefrostingControlType::rdfcThermostatic &&
                       DefrostWithTermination());
    const QString p = FTempLevels ? FTempLevels->Tag() : QStringLiteral("TL_");
    const QString name = Name();
    input.addText(p + QStringLiteral("NAME"), name);
    input.addText(p + QStringLiteral("NAMECR"), name + QStringLiteral("-CR"));
    input.addText(p + QStringLiteral("WCIN"), name + QStringLiteral("-CR Inlet Node"));
    input.addText(p + QStringLiteral("WCOUT"), name + QStringLiteral("-CR Outlet Node"));
    input.addValue(p + QStringLiteral("COP"), GetCOP());
    input.addValue(p + QStringLiteral("DCFP"), GetCondenserFanPower());
    // The prefix p comes from the list and is the same for its levels, so this suffix, made from
    // the level's own tag, is what tells their fields apart.
    const QString s = u'_' + Tag0();
    // The load changes sign for the engine, and the result is kept from falling below -99999999: a
    // load of 5000 is written as -5000.
    input.addValue(p + QStringLiteral("PUI") + s, std::max(-GetLoad(), -99999999.0));
    input.addValue(p + QStringLiteral("KW") + s, GetAuxiliaryPower());
    input.addText(p + QStringLiteral("DEF") + s, defrost);
    input.addText(p + QStringLiteral("CTL") + s, control);
    input.addValue(p + QStringLiteral("EER") + s, GetEER());
    input.addText(p + QStringLiteral("REC") + s,
                  GetHTrecUnit() ? QStringLiteral("YES") : QStringLiteral("NO"));
    input.addValue(p + QStringLiteral("TEVAP") + s, GetEvapTemp(), 1);
    input.addValue(p + QStringLiteral("TCOND") + s, GetDischargeTemp(), 1);
    input.addValue(p + QStringLiteral("ASW") + s, GetAntiFoggingValue() / 1000);
    const QString c = FDisplayCabinets->Tag();
    input.addValue(c + QStringLiteral("TEVAP"), GetEvapTemp());
    input.addValue(c + QStringLiteral("TCOND"), GetDischargeTemp());
    input.addValue(c + QStringLiteral("TAMB"), FAmbientTemperature);
    // The control keyword is appended to the type only for a defrost with termination; otherwise
    // the type stands alone.
    input.addText(c + QStringLiteral("DEFTYP"), DefrostWithTermination() ? defrost + control : defrost);
    const int antiFogging =
        static_cast<int>(equipment ? equipment->AntiFogging() : TOrvAntiFoggingControlType::raftNone);
    const TOrvvarFile* library = VarBuilding();
    // The three texts are looked up under the same name as the field they fill, at the index of
    // the anti-fogging control. Without a library they are written empty, so the fields exist
    // either way.
    for (const char* key : {"HUMD", "CTRL", "HUM0"}) {
        const QString field = c + QLatin1String(key);
        input.addText(field, library ? library->GetVarS(field, antiFogging) : QString());
    }
    // A disabled level has already written its own fields at this point; only its cabinets are
    // left out.
    if (Enabled())
        FDisplayCabinets->Execute();
}

void TOrvCustomRefrigerationEquipment::ExecuteSystem()
{
    TOrvCustomEquipment::ExecuteSystem();
    ExecuteSys();
}

void TOrvCustomRefrigerationEquipment::ExecuteSys()
{
    ExecuteTerminal();
    ExecuteValues();
}

void TOrvCustomRefrigerationEquipment::ExecuteTerminal()
{
    TOrvHvacCustomSystem* system = HvacSystem();
    if (!system)
        return;
    TOrvHvacCustomHeatingSystem& heating = system->HeatingSystem();
    // The terminal follows the baseboard: a source type above 1 selects hot water, and 0 or 1
    // electricity. The test relies on the order of the source enumeration.
    const bool baseboard = static_cast<int>(heating.BaseBoard().Source().TypeOf()) > 1;
    heating.Terminal().Source().SetTypeOf(baseboard ? TOrvHeatingSource::hsHotWater
                                                    : TOrvHeatingSource::hsElectricity);
    heating.Terminal().SetDeltaT(system->SysVar(heating.Terminal().Tag() + QStringLiteral("DT")));
}

// Repeats the base sequence with the dehumidification settings placed between its two steps, so
// that the system is adjusted before any value is written.
void TOrvRefrigeratedCounter::ExecuteSys()
{
    ExecuteTerminal();
    TOrvHvacCustomSystem* system = HvacSystem();
    if (system) {
        const TOrvDehumificatorType dehum = TypeOfDehum();
        if (dehum == TOrvDehumificatorType::dhtDesiccant)
            system->VentilationSystem().OutsideAirSystem().SetCO2Sensor(false);
        TOrvHvacDehumidificationSystem& dehumidification = system->CoolingSystem().DehumidificationSystem();
        // The two types only switch dehumidification on. For the other types the enabled state
        // stays as it was, although the set point below is still replaced.
        if (dehum == TOrvDehumificatorType::dhtDx || dehum == TOrvDehumificatorType::dhtDesiccant)
            dehumidification.SetEnabled(true);
        const TOrvvarFile* library = VarBuilding();
        // The index is the dehumidifier type itself, so the library's values must follow the order
        // of that enumeration; -1 is used when there is no library.
        dehumidification.SetSetPoint(
            library ? library->GetVarF(Tag() + QStringLiteral("DESH"), static_cast<int>(dehum)) : -1);
    }
    ExecuteValues();
}

void TOrvCustomRefrigerationEquipment::ExecuteValues()
{
    TOrvInputFile& input = EngineInputFile();
    const QString p = Tag();
    FCondenserControl = TOrvRefrCondenserControlType::rcctTwoSpeed;
    input.addValue(p + QStringLiteral("COND"), static_cast<int>(FTypeOfCondenser));
    input.addValue(p + QStringLiteral("REC_PUI"), HeatRecPower());
    input.addValue(p + QStringLiteral("COND_TEMP"), GetCondenserTemp());
    input.addText(p + QStringLiteral("COND_TYPE"), GetTypeOfCondenserTag());
    input.addText(p + QStringLiteral("COND_CTRL"), AirCondenserControlKeyword(FCondenserControl));
    input.addText(p + QStringLiteral("SETP_CTRL"), GetDischargePressureSetPointControlTag());
    input.addValue(p + QStringLiteral("FAN_KW"), FTemperatureLevels->GetCondenserFanPower(), 6);
    input.addValue(p + QStringLiteral("PUMP_KW"), FTemperatureLevels->GetCondenserPumpPower(), 6);
    input.addValue(p + QStringLiteral("ASW_LO"), GetAntiSweatLimit(0));
    input.addValue(p + QStringLiteral("ASW_HI"), GetAntiSweatLimit(1));
    input.addValue(QStringLiteral("condwc"), HasWaterCooledCondenser());
    FTemperatureLevels->Execute();
    ExecuteSchedules();
}

void TOrvCustomRefrigerationEquipment::ExecuteSchedules()
{
    TOrvInputFile& input = EngineInputFile();
    const QString number = SystemNumberOf(*this);
    const TOrvCalculationType engine = Engine();
    // Both DOE engines get the constant schedules, while the function schedule at the end is for
    // ctDOE2 alone.
    const bool doe = engine == TOrvCalculationType::ctDOE2 || engine == TOrvCalculationType::ctDOE22;
    input.addText(QStringLiteral("IDS"), number);
    if (doe) {
        input.AddSchedulePP(QStringLiteral("SY_TAG"), QStringLiteral("SEN") + number,
                            QStringLiteral("SY-ON"));
        input.AddSchedulePP(QStringLiteral("SY_TAG"), QStringLiteral("LAT") + number,
                            QStringLiteral("SY-ON"));
    }
    TOrvCustomBuildingSpace* space = BuildingSpace();
    for (TOrvCustomTemperatureLevel* level : *FTemperatureLevels) {
        const QString tag = level->Tag0();
        // A level that needs a lighting schedule but has no space falls to the next branch, and so
        // gets the "SY-ON" schedule under a DOE engine and nothing under another. With number "03"
        // the field is "SY_", the tag and "03", and the schedule's name has a hyphen in place of
        // the underscore.
        if (level->GetNeedLightingSchedule() && space)
            SaveOccupancyLevels(space, 2, tag, level->GetNoLightingRatio(), 1,
                                QStringLiteral("SY_") + tag + number, QStringLiteral("SY-") + tag + number,
                                Tag0() + u'_' + tag);
        else if (doe)
            input.AddSchedulePP(QStringLiteral("SY_") + tag + number, tag + number, QStringLiteral("SY-ON"));
    }
    if (engine == TOrvCalculationType::ctDOE2 && FTemperatureLevels->GetNeedFunction() && space)
        SaveOccupancyLevels(space, 0, QStringLiteral("X"), 0, 1, QStringLiteral("SY_X") + number,
                            QStringLiteral("SY-X") + number, Tag0() + QStringLiteral("_X"));
}
