/*
 * Holds plain enumerations for projects, buildings and simulation engines, and the default
 * document names as views on literals that last as long as the program.
 */
#pragma once

#include <QStringView>

enum class TOrvProjectKind
{
    pkNewConstruction,
    pkExistingBuilding,
};

enum class TOrvBuildingKind
{
    bkReference,
    bkProposed,
};

enum class TOrvEEProgram
{
    eepGistol,
    eepPEBC,
    eepIIE,
};

enum class TOrvSimEngine
{
    seManual,
    seNuv,
    seEE4,
    seIIE,
    seWizard,
};

enum class TOrvBuildingForm
{
    bfNone,
    bfNormal,
    bfSummary,
};

// Documents of the installation that the settings point to by default.
inline constexpr QStringView HelpFileName = u"Orv-Nuv.CHM";
// The accented letter relies on the compiler reading this source in the encoding it is saved in.
inline constexpr QStringView MethodologyGuideFileName = u"Guide Méthodologique.chm";
inline constexpr QStringView ParticipantGuideFileName = u"GParticipant.pdf";
inline constexpr QStringView AnomalyReportFileName = u"Anomalie.rtf";
