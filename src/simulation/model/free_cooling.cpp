/*
 * Reads a cooling tower's free cooling settings from the plant variables and writes them to the
 * engine input with two values derived from the tower. InitVar has to run first, because
 * PumpPowerRatio multiplies by a factor it loads. The derived values are worked out at each call,
 * so they follow later changes to the tower or the chilled water loop.
 */
#include "simulation/model/free_cooling.h"

#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

TOrvFreeCooling::TOrvFreeCooling(TOrvCoolingTower* Tower) : TOrvObject(QStringLiteral("FRC")), FTower(Tower)
{
    // Starts switched off, and InitVar does not change that.
    FEnabled = false;
}

void TOrvFreeCooling::InitVar()
{
    const TOrvvarFile* file = VarPlant();
    // Without a plant file each number becomes -1, not 0, and the mode is left empty.
    const auto number = [this, file](const char* Key) {
        return file ? file->GetVarF(Tag() + QLatin1String(Key), 0) : -1;
    };
    FCoolingMode = file ? file->GetVarS(Tag() + QStringLiteral("EF"), 0) : QString();
    FChillerMaxExitTemp = number("T_MAX_EF");
    FMaxExteriorTemp = number("T_MAX_EXT");
    FConvFactor = number("FAC_CONV_KW_TON");
    FEfficiency = number("EFF");
}

// A head pressure of 60 and a factor of 0.02 give 1.2; without a tower the ratio is 0.
double TOrvFreeCooling::PumpPowerRatio() const
{
    return FTower ? FTower->HeadPressure() * FConvFactor : 0;
}

// Goes from tower to building to chilled water loop, and a gap anywhere on that path gives 0.
double TOrvFreeCooling::ChillerExitSetPoint() const
{
    const TOrvCustomBuilding* building = FTower ? FTower->Building() : nullptr;
    const TOrvCustomWaterLoop* chilled = building ? building->ChilledWaterLoop() : nullptr;
    return chilled ? chilled->Temperature() : 0;
}

void TOrvFreeCooling::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag() + QStringLiteral("KW_TON"), PumpPowerRatio());
    input.addText(Tag() + QStringLiteral("EF"), FCoolingMode);
    input.addValue(Tag() + QStringLiteral("T_MAX_EF"), FChillerMaxExitTemp);
    // The lower limit is the loop's temperature, while the upper one above comes from the plant
    // variables.
    input.addValue(Tag() + QStringLiteral("T_MIN_EF"), ChillerExitSetPoint());
    input.addValue(Tag() + QStringLiteral("T_MAX_EXT"), FMaxExteriorTemp);
    input.addValue(Tag() + QStringLiteral("EFF"), FEfficiency);
}

void TOrvFreeCooling::Vlist(TOrvvarList& sl)
{
    constexpr TOrvNumFmt listed{.Decimals = 4};
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("PumpPowerRatio"), PumpPowerRatio(), listed);
    sl.addFmt(QStringLiteral("CoolingMode"), FCoolingMode);
    sl.addFmt(QStringLiteral("ChillerMaxExitTemp"), FChillerMaxExitTemp, listed);
    sl.addFmt(QStringLiteral("ChillerExitSetPoint"), ChillerExitSetPoint(), listed);
    sl.addFmt(QStringLiteral("MaxExteriorTemp"), FMaxExteriorTemp, listed);
    sl.addFmt(QStringLiteral("ConvFactor"), FConvFactor, listed);
    sl.addFmt(QStringLiteral("Efficiency"), FEfficiency, listed);
    sl.SetGoSort(false);
    sl.DecLevel();
}
