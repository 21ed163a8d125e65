// An HVAC system's own settings, read from the name=value list the building
// hands it when it builds itself from variable files.
#include "simulation/model/hvac_system.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"
#include "simulation/model/schedule_names.h"

#include <array>
#include <cmath>

namespace
{

// More served spaces than a system's list holds are not read.
constexpr int kMaxZones = 99;

// The heat-source keywords, in the order of the source types; the three
// fuels share one keyword and a fuel digit tells them apart.
constexpr std::array<QStringView, 9> SourceKeywords{u"NONE",      u"ELECTRIC", u"HOT-WATER",
                                                    u"FURNACE",   u"FURNACE",  u"FURNACE",
                                                    u"HEAT-PUMP", u"PROCESS",  u"HOT-WATER"};
// The first of the three FURNACE entries. They fill positions 3 to 5, so this constant and
// FuelCount have to change along with the table.
constexpr int FurnacePosition = 3;
constexpr int FuelCount = 3;
// The position becomes the TOrvCoolingSourceType, so the order is fixed: DX is 1 and HP is 2.
constexpr std::array<QStringView, 3> CoolingSourceKeywords{u"x", u"DX", u"HP"};

// Reads with the file format's settings rather than the user's locale. Text that does not parse,
// an infinity or a NaN gives Default, so later arithmetic never meets a non-finite value from
// here.
double Number(const TStringList& List, const QString& Key, double Default = 0)
{
    double value = 0;
    return TryStrToFloat(List.Values(Key).trimmed(), value, gFileFormatSettings) && std::isfinite(value)
               ? value
               : Default;
}

bool Flag(const TStringList& List, const QString& Key)
{
    // Only the exact text 1 is true. It is not trimmed, so a missing key, "true" or a 1 with a
    // space beside it all read as false.
    return List.Values(Key) == u"1";
}

// A pick value as an enumeration; one beyond the enumeration is undefined.
template <class TEnum> TEnum Pick(const TStringList& List, const QString& Key, int Base, TEnum Last)
{
    // Last has to be the highest member of the enumeration, since a larger value falls back to 0:
    // with a last member of 3, a pick of 4 gives 0. Base is passed on unchanged; the callers give
    // 1 for the fan curve and the outside air control, 0 for the others.
    const int value = GetVarPickIndex(List, Key, Base);
    return value <= static_cast<int>(Last) ? static_cast<TEnum>(value) : static_cast<TEnum>(0);
}

// The fuel digit of a meter name: its last character, 1 (natural gas) when
// that is no fuel's digit.
int FuelDigit(const TStringList& List, const QString& Key, const QString& SystemName)
{
    // A name ending in 2 gives 2. One ending in 0 or in a letter, for which digitValue answers -1,
    // falls outside 1 to 3 and gives 1.
    const QString text = List.Values(Key).trimmed();
    const int digit = text.isEmpty() ? 1 : text.back().digitValue();
    if (digit >= 1 && digit <= FuelCount)
        return digit;
    // A missing meter name takes the default silently; only a name that is there but has no usable
    // digit is logged.
    if (!text.isEmpty())
        qCWarning(lcOrvSimulation) << "HVAC system" << SystemName << ": no fuel digit in" << Key << "="
                                   << text;
    return 1;
}

// Empty: no source; a keyword not in the table: low-temperature hot water.
TOrvHeatingSource SourceOfKeyword(const QString& Keyword, int FuelDigit)
{
    const QString text = Keyword.trimmed();
    if (text.isEmpty())
        return TOrvHeatingSource::hsNone;
    // The first match wins, so FURNACE is found at 3 and the fuel digit moves it on: digit 2 gives
    // 3 + 2 - 1 = 4. HOT-WATER stands in the table twice and always gives position 2.
    for (size_t i = 0; i < SourceKeywords.size(); ++i)
        if (SourceKeywords.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<TOrvHeatingSource>(int(i) == FurnacePosition ? FurnacePosition + FuelDigit - 1
                                                                            : int(i));
    return TOrvHeatingSource::hsHotLtWater;
}

}  // namespace

// Almost every setting is written even when its key is missing, then with 0, false or an empty
// text. The exceptions are a part's set temperature and the recovery's own efficiency, which can
// keep their former values.
void TOrvHvacCustomSystem::loadVar(const TStringList& List)
{
    int makeUp = 0;
    // The list counts make-up units from 1 and the index from 0: 3 becomes 2. Both 0 and a text
    // that is no number give -1.
    SetIdxAirMakeUp(TryStrToInt(List.Values(QStringLiteral("SYS_AM")).trimmed(), makeUp) ? makeUp - 1 : -1);
    SetName(List.Values(QStringLiteral("SNAME")));
    SetXMLID(List.Values(QStringLiteral("XMLID")));
    // Blank items are passed over, so "1,,4" adds spaces 0 and 3, and an empty value, which splits
    // into one blank item, adds none.
    const QStringList zones = List.Values(QStringLiteral("ZONES")).split(u',');
    int read = 0;
    for (const QString& item : zones) {
        const QString text = item.trimmed();
        if (text.isEmpty())
            continue;
        // Counted before the number is parsed, so an unreadable item uses up a place while a blank
        // one does not. The 100th item that is not blank ends the reading.
        if (++read > kMaxZones)
            break;
        int number = 0;
        if (!TryStrToInt(text, number)) {
            qCWarning(lcOrvSimulation) << "HVAC system" << Name() << ": no space number" << text;
            continue;
        }
        // Space numbers in the list start at 1, the indexes at 0.
        AddSpace(number - 1);
    }
    loadSpecVar(List, *FCoolingSystem);
    const QString coolingTag = FCoolingSystem->Tag();
    FCoolingSystem->SetEnabled(Flag(List, QStringLiteral("cooling")));
    FCoolingSystem->DehumidificationSystem().SetEnabled(Flag(List, QStringLiteral("dehumidification")));
    const QString coolingSource = List.Values(coolingTag + QStringLiteral("TYP"));
    // Set first so that an empty or unknown keyword leaves the cooling without a source.
    FCoolingSystem->SetTypeOfSource(TOrvCoolingSourceType::cstNone);
    // Compared exactly, with neither trimming nor folding of case, unlike the heating keywords: DX
    // gives type 1 but dx finds no match.
    for (size_t i = 0; i < CoolingSourceKeywords.size(); ++i)
        if (CoolingSourceKeywords.at(i) == coolingSource)
            FCoolingSystem->SetTypeOfSource(static_cast<TOrvCoolingSourceType>(i));
    loadSpecVar(List, *FHeatingSystem);
    loadSourcesVar(List);
    loadVentilationVar(List);
}

// Serves cooling and heating alike: the part's tag in front of each suffix picks its own keys from
// the shared list.
void TOrvHvacCustomSystem::loadSpecVar(const TStringList& List, TOrvHvacCustomSpec& Part)
{
    const QString tag = Part.Tag();
    // The default of -1 makes a missing key fail the test below, as 0 or a negative number does,
    // and the part keeps the set temperature it had. The limit and the values after it have no
    // such guard and become 0.
    const double setTemp = Number(List, tag + QStringLiteral("TEMP_SET"), -1);
    if (setTemp > 0)
        Part.SetSetTemp(setTemp);
    Part.SetLimitTemp(Number(List, tag + QStringLiteral("TEMP_LIMIT")));
    Part.SetEfficiency(Number(List, tag + QStringLiteral("EIR")));
    Part.SetCoilCapacity(Number(List, tag + QStringLiteral("COIL_CAP")));
    Part.SetAutoSize(Flag(List, tag + QStringLiteral("COIL_AS")));
    // GetIsValid later asks this mixing whether it is valid, and an invalid one in either part
    // makes the whole system invalid.
    TOrvHvacAirMixing& mixing = Part.AirMixing();
    mixing.SetSupplyHiTemp(Number(List, tag + QStringLiteral("SHI")));
    mixing.SetSupplyLoTemp(Number(List, tag + QStringLiteral("SLO")));
    mixing.SetOutsideHiTemp(Number(List, tag + QStringLiteral("OHI")));
    mixing.SetOutsideLoTemp(Number(List, tag + QStringLiteral("OLO")));
}

void TOrvHvacCustomSystem::loadSourcesVar(const TStringList& List)
{
    const QString efficiencyKey = QStringLiteral("CH_REND_SYS");
    // One digit serves the supply, preheat, baseboard and terminal sources, so those that say
    // FURNACE all get the same type.
    const int fuel = FuelDigit(List, FHeatingSystem->Tag() + QStringLiteral("COMB_METER"), Name());
    TOrvCustomSource& ventilation = FHeatingSystem->Ventilation().Source();
    ventilation.SetTypeOf(SourceOfKeyword(List.Values(QStringLiteral("SRCE_CH1")), fuel));
    ventilation.SetFuelEfficiency(Number(List, efficiencyKey));
    TOrvPreHeating& preheat = FHeatingSystem->PreHeat();
    preheat.Source().SetTypeOf(SourceOfKeyword(List.Values(QStringLiteral("SRCE_CH2")), fuel));
    preheat.SetSetPoint(Number(List, QStringLiteral("PRECHAUF_T")));
    preheat.Source().SetFuelEfficiency(Number(List, efficiencyKey));
    FHeatingSystem->BaseBoard().Source().SetTypeOf(
        SourceOfKeyword(List.Values(QStringLiteral("SRCE_CH1_Z")), fuel));
    FHeatingSystem->Terminal().Source().SetTypeOf(
        SourceOfKeyword(List.Values(QStringLiteral("SRCE_CH2_Z")), fuel));
    TOrvHumidifyingSystem& humidifier = FHeatingSystem->Humidifier();
    const QString humidifierTag = humidifier.Tag();
    // The humidifier has a meter of its own and so can differ: with heating digit 1 and humidifier
    // digit 2, FURNACE gives types 3 and 4. GetIsValid compares these types in its check for a
    // single fuel.
    const int humidifierFuel = FuelDigit(List, humidifierTag + QStringLiteral("METER"), Name());
    humidifier.Source().SetTypeOf(
        SourceOfKeyword(List.Values(humidifierTag + QStringLiteral("TYPE")), humidifierFuel));
    humidifier.SetMinSetPoint(Number(List, humidifierTag + QStringLiteral("MIN")));
    // The supply heating, the preheat and the humidifier share one efficiency key; the baseboard
    // and terminal sources are given none here.
    humidifier.Source().SetFuelEfficiency(Number(List, efficiencyKey));
}

void TOrvHvacCustomSystem::loadVentilationVar(const TStringList& List)
{
    TOrvHvacVentilationSystem& ventilation = FVentilationSystem;
    ventilation.SetInputAirTemperatureMode(
        Pick(List, QStringLiteral("T_ALIM"), 0, TOrvInputAirTemperatureMode::iatmSpaces));
    ventilation.SetFanCurve(Pick(List, QStringLiteral("FAN_EIR"), 1, TOrvVentilatorCurveType::vcByPass));
    ventilation.SetSupply(Number(List, QStringLiteral("DEBIT_VENT")));
    ventilation.SetMotorEfficiency(Number(List, QStringLiteral("EFF_ALI_MOT")));
    ventilation.SetMechEfficiency(Number(List, QStringLiteral("EFF_ALI_MEC")));
    // A missing supply pressure becomes -1, which keeps it apart from a real 0; the return air's
    // pressure below becomes 0 instead.
    ventilation.SetStaticPressure(Number(List, QStringLiteral("PRES_STAT_ALI"), -1));
    ventilation.SetAutosize(Flag(List, QStringLiteral("DEBIT_AS")));
    ventilation.SetCentralizedControl(Flag(List, QStringLiteral("central")));
    // ExecuteZonal sets the reset to true whatever is read here.
    ventilation.SetSetPointReset(Flag(List, QStringLiteral("reset")));

    TOrvHvacVentilationReturnAirSystem& returnAir = ventilation.ReturnAirSystem();
    returnAir.SetEnabled(Flag(List, QStringLiteral("return_air")));
    returnAir.SetMechEfficiency(Number(List, returnAir.Tag() + QStringLiteral("MEC_EFF")));
    returnAir.SetStaticPressure(Number(List, returnAir.Tag() + QStringLiteral("PRES_STAT")));
    ventilation.ExhaustSystem().SetEnabled(Flag(List, QStringLiteral("exhaust")));

    TOrvHvacVentilationRecoverySystem& recovery = ventilation.RecoverySystem();
    recovery.SetEnabled(Flag(List, QStringLiteral("recovery")));
    // Has to be set before the test below, which reads the type back. The own efficiency is taken
    // for hrtOther alone; with another type its key is ignored.
    recovery.SetTypeOf(
        Pick(List, recovery.Tag() + QStringLiteral("TYPE"), 0, TOrvHvacRecoveryType::hrtOther));
    if (recovery.TypeOf() == TOrvHvacRecoveryType::hrtOther)
        recovery.SetOwnEfficiency(Number(List, recovery.Tag() + QStringLiteral("EFF")));

    TOrvHvacVentilationOutsideAirSystem& outsideAir = ventilation.OutsideAirSystem();
    // ExecuteZonal and ExecuteSysAm replace this control with oacFixed when they run.
    outsideAir.SetControl(
        Pick(List, outsideAir.Tag() + QStringLiteral("CTRL"), 1, TOrvOutsideAirControlType::oacEnthalpy));
    outsideAir.SetCO2Sensor(Flag(List, QStringLiteral("co2")));
    outsideAir.SetNoLocalOutsideAir(Flag(List, QStringLiteral("noLocalOA")));
}
