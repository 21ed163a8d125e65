#pragma once

#include <array>

// How the DOE-2.1 run files are named: from "Moteur", or from a unique
// date-time code made once per calculation.
enum class TOrvDoeFileNameType
{
    dfnNuv,
    dfnCode,
};

// The fixed file names of the DOE-2.1 engine.
struct rDOE2FIC
{
    int nt;                         // last index of T
    int nb;                         // last index of B
    int np;                         // last index of P
    const char* I;                  // the engine's name of the input file
    const char* W;                  // the engine's name of the weather file
    const char* D;                  // mask of the hourly data files
    std::array<const char*, 2> P;   // the two programs, run in this order
    std::array<const char*, 4> B;   // library files
    std::array<const char*, 2> A;   // design files from the loads run to the systems run
    std::array<const char*, 17> T;  // work files
};

inline constexpr rDOE2FIC DOE2FIC = {
    16,
    3,
    1,
    "input2.tmp",
    "weather.bin",
    "CEC*.dat",
    {"doebdl", "doesim"},
    {"hdrfil.bin", "bdllib.bin", "bdlkey.bin", "w4lib.dat"},
    {"dsnfil", "ldsout"},
    {"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp", "pltout.tmp", "replds01.tmp",
     "repsys01.tmp", "repplt01.tmp", "repeco01.tmp", "repsim01.tmp", "for022", "for080", "for008",
     "hrplds01.bin", "hrpsys01.bin", "hrpplt01.bin"},
};

// The engine input's sections by TOrvDoe2SectionType.
inline constexpr std::array<const char*, 4> Doe2SectionNames{"LOADS", "SYSTEMS", "PLANT", "ECONOMICS"};

// The report frequencies of the hourly reports, by their index.
inline constexpr std::array<const char*, 4> Doe2ReportFrequencies{"HOURLY", "DAILY", "MONTHLY", "YEARLY"};
