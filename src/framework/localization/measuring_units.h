/*
 * Names the two unit modes and the quantities that have a unit label, and declares the lookup that
 * joins them to a caption record.
 */
#pragma once

#include "framework/localization/res_string.h"

enum class TOrvMeasuringUnitsMode
{
    omumMetric,
    omumImperial,
};

// The values count up from 0 and serve as row numbers in the caption table, so a new quantity
// needs its row at the same position.
enum class TOrvMeasuringUnitsType
{
    omutChaleurparOccupant,
    omutConductiviteThermique,
    omutConductiviteThermiquePerimetrique,
    omutConsommation,
    omutConsommationSpecifique,
    omutCoutauVolume,
    omutCoutauVolumeGazNaturel,
    omutCoutauVolumeMazout,
    omutCoutauVolumePropane,
    omutDebitdAir,
    omutDebitdInfiltration,
    omutDebitparOccupant,
    omutDebitSpecifique,
    omutDensitedeChargeElectrique,
    omutDensitedeChargeThermique,
    omutDensitedOccupation,
    omutDistance,
    omutPression,
    omutPuissanceElectrique,
    omutPuissanceElectriqueLineaire,
    omutPuissanceThermique,
    omutRendement,
    omutRendementEnergetique,
    omutResitanceThermique,
    omutSuperficie,
    omutTemperature,
    omutVolume,
    omutVolumeGazNaturel,
    omutVolumeMazout,
    omutVolumePropane,
};

// Has to equal the number of enumerators above, since it sizes the caption table and bounds the
// index check.
inline constexpr int MeasuringUnitsTypeCount = 30;

// The caption of a unit type's label in a mode; none for a value outside
// either enumeration.
const TResStringRec* MeasuringUnitCaption(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode mode);
