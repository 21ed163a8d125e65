#include "simulation/model/free_cooling.h"

#include "simulation/model/global_var_files.h"

TOrvFreeCooling::TOrvFreeCooling(TOrvCoolingTower* Tower) : TOrvObject(QStringLiteral("FRC")), FTower(Tower)
{
    FEnabled = false;
}

void TOrvFreeCooling::InitVar()
{
    const TOrvvarFile* file = VarPlant();
    const auto number = [this, file](const char* Key) {
        return file ? file->GetVarF(Tag() + QLatin1String(Key), 0) : -1;
    };
    FCoolingMode = file ? file->GetVarS(Tag() + QStringLiteral("EF"), 0) : QString();
    FChillerMaxExitTemp = number("T_MAX_EF");
    FMaxExteriorTemp = number("T_MAX_EXT");
    FConvFactor = number("FAC_CONV_KW_TON");
    FEfficiency = number("EFF");
}
