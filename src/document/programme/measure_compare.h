#pragma once

#include <QString>

// The comparison kinds of a catalogue measure's conditions; the ordinals
// are stored.
enum class TMeasureCompare
{
    mcValue,
    mcInvValue,
    mcEffect,
    mcNotNull,
    mcBit,
    mcBitNotInExisting,
    mcExact,
    mcIs,
    mcDiff,
    mcPropTrue,
    mcNotExTrue,
    mcDiffSystem,
    mcIsUniqueCVC,
    mcIsUniqueChiller,
    mcIsUniqueBoiler,
    mcBetter,
    mcSameDouble,
    mcNotMesure,
    mcIsElectric,
    mc3lamps,
    mcLowFactBallast,
    mcBasementWallIsolation,
    mcHeatPumpsType,
    mcChillerChanged,
    mcRezoning,
    mcEfficiencyValue,
    mcExtWallExist,
    mcWalkInCoolerLow,
    mcWalkInCoolerMid,
    mcChilledCounterLow,
    mcChilledCounterMid,
    mcChilledCounterHigh,
    mcIsInProp,
    mcIsNotInProp,
    mcBoilersPresent,
    mcIntLightingRegulation,
    mcHVACRecoverySystem,
    mcChillersPresent,
    mcNotPoolPresent,
    mcNotDessiccantSystemPresent,
    mcCVCIsUsed,
    mcNotZoneNoCo2,
    mcNotZoneNoCentralCommand,
    mcChilledCounterPresent,
    mcZoneHasOption,
    mcNotZoneHasOption,
    mcNewBoilerHeatPump,
    mcWalkInCoolerPresent,
    mcOilOnAutonomousNetworkOnly,
    mcChillerIsActive,
    mcBoilerIsActive,
    mcDiffCVCAPeripheral,
    mcDummy,
};

constexpr int MeasureCompareCount = static_cast<int>(TMeasureCompare::mcDummy) + 1;

// The keyword of a kind: its name without "mc".
QString MeasureCompareKeyword(TMeasureCompare Kind);
// The kind of a keyword, letters in either case alike. Raises "Measures:
// Condition not found : " and the text for an unknown or empty keyword.
TMeasureCompare ParseCompare(const QString& Keyword);
