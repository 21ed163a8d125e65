#pragma once

#include "document/core/engine_services.h"
#include "simulation/model/model_input_file.h"

// The three generators of the whole run, each made without a file name at
// its first use; the controller loads their libraries. EngineInputFile
// writes every engine input file (DOE-2 sections, EnergyPlus ones under
// "EP.", DOE-2.2 ones under "22."); VarLibrary holds the variable library
// and RatesLibrary the rates library (section "Orv").
TOrvInputFile& GlobalInputFile(TOrvEngineLibrary Library);
TOrvInputFile& EngineInputFile();
TOrvInputFile& VarLibrary();
TOrvInputFile& RatesLibrary();
// The generator when it has been made, else nullptr; makes nothing.
TOrvInputFile* ExistingGlobalInputFile(TOrvEngineLibrary Library);

// Frees the three generators and, first, the global variable files read
// from them; the next use makes new empty ones.
void FreeGlobalInputFiles();
