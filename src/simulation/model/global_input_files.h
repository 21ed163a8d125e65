#pragma once

#include "document/core/engine_services.h"
#include "simulation/model/model_input_file.h"

#include <memory>

class TOrvScheduleEdit;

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

// The template input file whose sections stand in for the name=value files
// of the library folder when the model is built from variable files; made
// empty at its first use.
TOrvInputFile& TemplateInputFile();
TOrvInputFile* ExistingTemplateInputFile();

// The schedule library editor: none unless the controller's flavour makes
// one; schedules are looked up in the model input file first, then here.
TOrvScheduleEdit* GlobalScheduleEdit();
void SetGlobalScheduleEdit(std::unique_ptr<TOrvScheduleEdit> Editor);

// Frees the three generators, the template input file and the schedule
// editor, and, first, the global variable files read from them; the next
// use makes new empty ones (and no schedule editor).
void FreeGlobalInputFiles();
