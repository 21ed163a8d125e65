/*
 * Turns an enumeration's ordinal into the word of the engine in use. Whatever is lacking on the
 * way, be it building, calculation, table or entry, ends in an empty word, not in a failure.
 */
#include "simulation/model/hvac_engine_words.h"

#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"

TOrvCalculationType CalculationTypeOf(const TOrvHvacCustomSystem& System)
{
    const TOrvCustomBuilding* building = System.Building();
    const IOrvCalculation* calculation = building ? building->Calculation() : nullptr;
    return calculation ? calculation->TypeOf() : TOrvCalculationType::ctUndefined;
}

QString WordOf(std::span<const QStringView> Words, int Index)
{
    // A table of three words accepts 0 to 2; an empty table accepts nothing.
    if (Index < 0 || static_cast<size_t>(Index) >= Words.size())
        return QString();
    return Words[static_cast<size_t>(Index)].toString();
}

QString WordOf(const TOrvEngineWords& Words, TOrvCalculationType Type, int Index)
{
    switch (Type) {
    case TOrvCalculationType::ctDOE2:
        return WordOf(Words.Doe2, Index);
    case TOrvCalculationType::ctEPlus:
        return WordOf(Words.Eplus, Index);
    case TOrvCalculationType::ctDOE22:
        return WordOf(Words.Doe22, Index);
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return QString();
}
