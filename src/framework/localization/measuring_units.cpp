/*
 * Maps a kind of quantity and a unit mode to the caption record of its unit label. UnitCaptions
 * holds one row per unit type, with the metric and imperial records side by side, and
 * MeasuringUnitCaption uses the type's numeric value as the row index. Only record addresses are
 * handed out, so turning a label into text in some language is left to the caller.
 */
#include "framework/localization/measuring_units.h"

#include "framework/localization/caption_table.h"

#include <array>

namespace
{

// Both pointers are set in each row of the table, so a null result from the lookup means that an
// argument was out of range.
struct TUnitCaptions
{
    const TResStringRec* Metric;
    const TResStringRec* Imperial;
};

// By TOrvMeasuringUnitsType.
const std::array<TUnitCaptions, MeasuringUnitsTypeCount> UnitCaptions{{
    {&zStrUnit_ChaleurparOccupant_SI, &zStrUnit_ChaleurparOccupant_IP},
    {&zStrUnit_ConductiviteThermique_SI, &zStrUnit_ConductiviteThermique_IP},
    {&zStrUnit_ConductiviteThermiquePerimetrique_SI, &zStrUnit_ConductiviteThermiquePerimetrique_IP},
    {&zStrUnit_Consommation_SI, &zStrUnit_Consommation_IP},
    {&zStrUnit_ConsommationSpecifique_SI, &zStrUnit_ConsommationSpecifique_IP},
    {&zStrUnit_CoutauVolume_SI, &zStrUnit_CoutauVolume_IP},
    {&zStrUnit_CoutauVolumeGazNaturel_SI, &zStrUnit_CoutauVolumeGazNaturel_IP},
    {&zStrUnit_CoutauVolumeMazout_SI, &zStrUnit_CoutauVolumeMazout_IP},
    {&zStrUnit_CoutauVolumePropane_SI, &zStrUnit_CoutauVolumePropane_IP},
    {&zStrUnit_DebitdAir_SI, &zStrUnit_DebitdAir_IP},
    {&zStrUnit_DebitdInfiltration_SI, &zStrUnit_DebitdInfiltration_IP},
    {&zStrUnit_DebitparOccupant_SI, &zStrUnit_DebitparOccupant_IP},
    {&zStrUnit_DebitSpecifique_SI, &zStrUnit_DebitSpecifique_IP},
    {&zStrUnit_DensitedeChargeElectrique_SI, &zStrUnit_DensitedeChargeElectrique_IP},
    {&zStrUnit_DensitedeChargeThermique_SI, &zStrUnit_DensitedeChargeThermique_IP},
    {&zStrUnit_DensitedOccupation_SI, &zStrUnit_DensitedOccupation_IP},
    {&zStrUnit_Distance_SI, &zStrUnit_Distance_IP},
    {&zStrUnit_Pression_SI, &zStrUnit_Pression_IP},
    {&zStrUnit_PuissanceElectrique_SI, &zStrUnit_PuissanceElectrique_IP},
    {&zStrUnit_PuissanceElectriqueLineaire_SI, &zStrUnit_PuissanceElectriqueLineaire_IP},
    {&zStrUnit_PuissanceThermique_SI, &zStrUnit_PuissanceThermique_IP},
    {&zStrUnit_Rendement_SI, &zStrUnit_Rendement_IP},
    {&zStrUnit_RendementEnergetique_SI, &zStrUnit_RendementEnergetique_IP},
    {&zStrUnit_ResitanceThermique_SI, &zStrUnit_ResitanceThermique_IP},
    {&zStrUnit_Superficie_SI, &zStrUnit_Superficie_IP},
    {&zStrUnit_Temperature_SI, &zStrUnit_Temperature_IP},
    {&zStrUnit_Volume_SI, &zStrUnit_Volume_IP},
    {&zStrUnit_VolumeGazNaturel_SI, &zStrUnit_VolumeGazNaturel_IP},
    {&zStrUnit_VolumeMazout_SI, &zStrUnit_VolumeMazout_IP},
    {&zStrUnit_VolumePropane_SI, &zStrUnit_VolumePropane_IP},
}};

}  // namespace

const TResStringRec* MeasuringUnitCaption(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode mode)
{
    // omutDistance, for example, has the value 16 and picks the seventeenth row. A row or an
    // enumerator moved on its own would give wrong labels without a compile error.
    const int index = static_cast<int>(mut);
    // The array's operator[] does not check its index, so a value cast from a stray integer has to
    // be stopped here.
    if (index < 0 || index >= MeasuringUnitsTypeCount)
        return nullptr;
    switch (mode)
    {
    case TOrvMeasuringUnitsMode::omumMetric:
        return UnitCaptions[index].Metric;
    case TOrvMeasuringUnitsMode::omumImperial:
        return UnitCaptions[index].Imperial;
    }
    // Reached by a mode value that is neither enumerator, which a cast can produce.
    return nullptr;
}
