/*
 * Works out the yearly consumption of a building's exit signs and lists it with their number and
 * kind.
 */
#include "simulation/model/exit_signs_spec.h"

#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"

namespace
{
constexpr double HoursPerYear = 8760;
}

TOrvExitSignsSpec::TOrvExitSignsSpec(TOrvCustomBuilding* Building) : FBuilding(Building) {}

double TOrvExitSignsSpec::Consumption() const
{
    // Zero stands for "not entered", and an undefined kind returns before the building is needed.
    if (FConsumption != 0 || FTypeOf == TOrvExitSignsType::esUndefined)
        return FConsumption;
    // Dividing by 1000 turns watt-hours into kWh: 10 signs of 5 W give 438.
    return FBuilding->Project()->GetExitSignsPower(static_cast<int>(FTypeOf)) * FNbOfItems * HoursPerYear /
           1000;
}

void TOrvExitSignsSpec::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("Consumption"), Consumption(), TOrvNumFmt{.Decimals = 4});
    sl.addFmt(QStringLiteral("NbOfItems"), FNbOfItems);
    sl.addFmt(QStringLiteral("TypeOf"), QStringLiteral("[%1]").arg(static_cast<int>(FTypeOf)));
    sl.SetGoSort(false);
    sl.DecLevel();
}
