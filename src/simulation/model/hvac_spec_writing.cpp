/*
 * Writes a heating or cooling part, and its air mixing, into the engine's input file as keys with
 * values. Most keys begin with the part's tag, so parts with different tags can share one input.
 * The part writes its own values, then its curves, its schedule and its air mixing.
 */
#include "framework/base/number_format.h"
#include "framework/base/short_codes.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_engine_words.h"
#include "simulation/model/hvac_spec.h"
#include "simulation/model/hvac_system.h"

#include <array>

namespace
{

// By GetTemperatureControl: none, constant, coldest, warmest, reset,
// scheduled.
constexpr std::array<QStringView, 6> kDoeControl{u"x",       u"CONSTANT", u"COLDEST",
                                                 u"WARMEST", u"RESET",    u"SCHEDULED"};
// Same order as the table above, so index 3 is the warmest control; constant and coldest both
// become None here.
constexpr std::array<QStringView, 6> kEplusControl{
    u"x", u"None", u"None", u"Warmest", u"OutdoorAirTemperatureReset", u"?"};
// The first and third lists are the same table, so a change to kDoeControl reaches both.
constexpr TOrvEngineWords kControlWords{kDoeControl, kEplusControl, kDoeControl};

}  // namespace

void TOrvHvacAirMixing::Execute()
{
    // Disabled mixing writes no key at all, not even NO_SYS.
    if (!GetEnabled())
        return;
    TOrvInputFile& input = EngineInputFile();
    const QString id = IntToBase36Code(FHvacSpec->HvacSystem()->RefNo(), 2, false);
    const QString tag = FHvacSpec->Tag();
    // Only the first letter of the tag goes in, so two parts of one system need tags that start
    // differently or their names coincide. With id 07 and a tag starting with CO, the schedule
    // call below gets RY_RC, SY-07-RC and SR-CO.
    const QString duct = QStringLiteral("R") + tag.left(1);
    input.addText(QStringLiteral("NO_SYS"), id);
    input.addText(tag + QStringLiteral("TAG"), id + u'-' + duct);
    input.addValue(tag + QStringLiteral("SHI"), FSupplyHiTemp);
    input.addValue(tag + QStringLiteral("SLO"), FSupplyLoTemp);
    input.addValue(tag + QStringLiteral("OHI"), FOutsideHiTemp);
    input.addValue(tag + QStringLiteral("OLO"), FOutsideLoTemp);
    input.AddSchedulePP(QStringLiteral("RY_") + duct, QStringLiteral("SY-") + id + u'-' + duct,
                        QStringLiteral("SR-") + tag.left(2));
}

QString TOrvHvacCustomSpec::CoilPowerText() const
{
    if (FAutoSize || !GetEnabled() || FCoilCapacity == 0)
        return QStringLiteral("autosize");
    // Converts Btu/h to whole watts: 34120 gives about 10000.
    return FloatToStrF(FCapacity / BtuhPerWatt, TFloatFormat::ffFixed, 15, 0, gFileFormatSettings);
}

QString TOrvHvacCustomSpec::TemperatureControlTag() const
{
    // The same control can give another word for another engine: reset is RESET or
    // OutdoorAirTemperatureReset.
    return WordOf(kControlWords, CalculationTypeOf(*FHvacSystem), GetTemperatureControl());
}

void TOrvHvacCustomSpec::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    input.addValue(tag + QStringLiteral("EIR"), GetEfficiency(), 4);
    input.addValue(tag + QStringLiteral("COP"), COP(), 4);
    input.addValue(tag + QStringLiteral("TEMP_SET"), GetSetTemp());
    input.addValue(tag + QStringLiteral("TEMP_LIMIT"), FLimitTemp);
    input.addValue(tag + QStringLiteral("TEMP_SUPPLY"), FSupplyTemp);
    input.addValue(tag + QStringLiteral("TEMP_DEFO"), FDefaultLimitTemp);
    input.addValue(tag + QStringLiteral("TMIN_CTRL"), FControlMinTemp);
    input.addValue(tag + QStringLiteral("TMAX_CTRL"), FControlMaxTemp);
    input.addValue(tag + QStringLiteral("COIL_CAP"), FCapacity, 0);
    input.addValue(tag + QStringLiteral("LMODE"), GetLimitMode());
    input.addText(tag + QStringLiteral("COIL_W"), CoilPowerText());
    input.addText(tag + QStringLiteral("CTRL"), TemperatureControlTag());
    input.addText(tag + QStringLiteral("AUTOSIZE"), GoAutoSize() ? QStringLiteral("$") : QString());
    FCurves.Execute();
    // A disabled part still writes its keys and an off schedule, unlike disabled air mixing.
    if (GetEnabled())
        Fschedule.Execute();
    else
        Fschedule.ExecuteOFF();
    FAirMixing.Execute();
}
