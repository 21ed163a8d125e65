#include "simulation/model/hvac_ventilation.h"

TOrvHvacVentilationSystem::TOrvHvacVentilationSystem(TOrvHvacCustomSystem* System)
    : TOrvObject(QStringLiteral("VENT")), FHvacSystem(System)
{
}

void TOrvHvacVentilationSystem::SetSupply(double Value)
{
    FSupply = Value;
    FFlow = Value;
}
