#include "simulation/project/sim_calculation.h"

#include "simulation/project/project_tables.h"

#include <array>

namespace
{

std::array<TOrvCalculationFactory, CalculationTypeCount>& Factories()
{
    static std::array<TOrvCalculationFactory, CalculationTypeCount> factories{};
    return factories;
}

bool IsKnownType(TOrvCalculationType Type)
{
    const int index = static_cast<int>(Type);
    return index >= 0 && index < CalculationTypeCount;
}

}  // namespace

void TOrvCustomCalculation::Bind(TOrvCalculations* List, TOrvProject* Owner, TOrvCalculationType Type)
{
    const TOrvCalculationTypeInfo& info = CalculationTypeInfo(Type);
    FCalculations = List;
    FProject = Owner;
    FTypeOf = Type;
    FAbrev = QString::fromLatin1(info.Abrev);
    FMinKwh = info.MinKwh;
    SetTag(QString::fromLatin1(info.Tag));
    SetObjectTitle(QString::fromLatin1(info.Tag));
}

TOrvCustomCalculation* TOrvCalculations::Find(TOrvCalculationType Type) const
{
    for (TOrvCustomCalculation* calculation : *this)
        if (calculation->TypeOf() == Type)
            return calculation;
    return nullptr;
}

void SetCalculationFactory(TOrvCalculationType Type, TOrvCalculationFactory Factory)
{
    if (IsKnownType(Type))
        Factories()[static_cast<std::size_t>(Type)] = Factory;
}

TOrvCalculationFactory CalculationFactory(TOrvCalculationType Type)
{
    // Type 0 stands for no engine: it never gets a calculation.
    if (!IsKnownType(Type) || Type == TOrvCalculationType::ctUndefined)
        return nullptr;
    return Factories()[static_cast<std::size_t>(Type)];
}
