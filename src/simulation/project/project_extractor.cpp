/*
 * Makes the extractor that suits a building's calculation. Without a building or a calculation the
 * type looked up is ctUndefined; a type without a factory gives null.
 */
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/custom_extractor.h"
#include "simulation/project/sim_project.h"

std::unique_ptr<IOrvExtractor> TOrvProject::NewExtractor(TOrvCustomBuilding* Building) const
{
    const IOrvCalculation* calculation = Building ? Building->Calculation() : nullptr;
    const TOrvExtractorFactory factory =
        ExtractorFactory(calculation ? calculation->TypeOf() : TOrvCalculationType::ctUndefined);
    return factory ? factory(Building) : nullptr;
}
