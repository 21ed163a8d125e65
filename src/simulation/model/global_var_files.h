#pragma once

#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/sim_var_file.h"

// The variable files of the whole run, over sections of VarLibrary (and
// VarRates over section "Orv" of RatesLibrary). Each is none until
// InitGlobalVarFiles makes it; a caller that meets none treats its values
// as missing.
TOrvvarFile* VarProject();          // "V.PROJECT"
TOrvvarFile* VarBuilding();         // "V.BUILDING"
TOrvvarFile* VarLoad();             // "V.LOAD"
TOrvvarFile* VarMnecb();            // "V.MNECB-A"
TOrvvarFile* VarPlant();            // "V.PLANT"
TOrvvarFile* VarPlantAssignment();  // "V.PLANT_ASSIGNMENT"
TOrvvarFile* VarRates();
// System SystemNumber (0 to VarSysCount - 1): "V.SYS" merged with
// "V.SYS" followed by the number, the system's own values winning; none
// for another number.
constexpr int VarSysCount = 15;
TOrvvarFile* VarSys(int SystemNumber);
// The captions of "V.STRG-" followed by the language letter, addressed by
// line number.
const TStringList* StringTable();
// Line Line of that table; empty without the table or such a line.
QString StringTableLine(int Line);

// Makes each variable file and the caption table that is still missing,
// the captions in Language; those already made stay as they are.
void InitGlobalVarFiles(TOrvLanguage Language);
void FreeGlobalVarFiles();
