#include "simulation/model/custom_building.h"

TOrvCustomBuilding::TOrvCustomBuilding(IOrvModelProject* Project)
    : FProject(Project), FWarnings(this), FErrors(this)
{
}

TOrvCustomBuilding::~TOrvCustomBuilding() = default;
