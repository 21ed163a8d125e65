#pragma once

// The conversions of the document's list choices and codes to the values of
// the simulation model, by theme.

#include "document/core/base36.h"
#include "document/core/build_error_hook.h"
#include "document/core/dovra_schedule_codes.h"
#include "document/core/hvac_code_converters.h"
#include "document/core/load_code_converters.h"
#include "document/core/refrigeration_code_converters.h"
#include "document/core/site_code_converters.h"
