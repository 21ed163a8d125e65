#pragma once

#include <array>

// The fixed file names of the DOE-2.2 engine.
struct rDOE22FIC
{
    int nt;                         // last index of T
    int nb;                         // last index of B
    int nu;                         // last index of U
    int nf;                         // last index of F
    int np;                         // last index of P
    const char* I;                  // the engine's name of the input file
    const char* W;                  // the engine's name of the weather file
    std::array<const char*, 3> P;   // programs; a run uses the first two
    std::array<const char*, 7> B;   // library files
    std::array<const char*, 2> A;   // design files from the loads run to the systems run
    std::array<const char*, 19> T;  // work files
    std::array<const char*, 5> U;   // report files
    std::array<const char*, 3> F;   // hourly data files
};

inline constexpr rDOE22FIC DOE22FIC = {
    18,
    6,
    4,
    2,
    2,
    "input2.tmp",
    "weather.bin",
    {"doebdl", "doesim", "doewth"},
    {"hdrfil.bin", "bdlkey.bin", "tdvctz.bin", "bdllib.dat", "bdldft.dat", "bdldft_normal.dat", "usrlib.dat"},
    {"dsnfil", "ldsout"},
    {"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp", "pltout.tmp", "replds01.tmp",
     "repsys01.tmp", "repplt01.tmp", "repeco01.tmp", "repsim01.tmp", "for022", "for080", "for008", "for003",
     "for004", "hrplds01.bin", "hrpsys01.bin", "hrpplt01.bin"},
    {"DOEHRREP.sin", "DOEREP.srp", "DOEREP.erp", "DOEHRREP.lin", "DOEREP.lrp"},
    {"CEC1_01.DAT", "CEC2_01.DAT", "CEC2_02.DAT"},
};

// The commands an input supplied whole keeps once.
inline constexpr std::array<const char*, 5> Doe22KeptCommands{"TITLE", "SAVE-FILES ON", "INPUT",
                                                              "ABORT ERRORS", "DIAGNOSTIC CAUTIONS"};

// The meter words by heating source; the engine's meters are "M-" + word.
inline constexpr std::array<const char*, 9> Doe22MeterWords{"x",    "ELEC", "HOTW", "NGAS", "PROP",
                                                            "MAZO", "HP",   "PROC", "HWHT"};

// The end-use words of the hourly results by end use.
inline constexpr std::array<const char*, 19> Doe22EndUseWords{
    "W.T.F.", "LIGHT", "?",    "EXT", "EQUIP", "x", "HEAT", "COOL", "HTREJ", "AUX",
    "VENT",   "REFG",  "SUPP", "DHW", "?",     "?", "x",    "y",    "TOTAL"};

// The schedule value words, and the index of each schedule type's word.
inline constexpr std::array<const char*, 6> Doe22ScheduleValueTypes{
    "x", "FRACTION", "ON/OFF", "FRAC/DESIGN", "TEMPERATURE", "RESET-TEMP"};
inline constexpr std::array<int, 12> Doe22ScheduleValueTypeOf{1, 1, 1, 1, 1, 2, 4, 2, 4, 2, 3, 1};
