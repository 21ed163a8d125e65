#pragma once

#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"

// The engine an input text is written for, from its first deciding line:
// a line beginning with "!" or holding "!-" or "VERSION," is EnergyPlus; a
// line holding "INPUT" is DOE-2.1 when it also holds "LOADS" and no "$",
// else DOE-2.2. Undefined when no line decides.
TOrvCalculationType DetectCalculationType(const TStringList& Lines);
