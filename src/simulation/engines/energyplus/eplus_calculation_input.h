#pragma once

#include "framework/base/string_list.h"

class TOrvCustomCalculation;

// A supplied EnergyPlus input text with its second "Version" object
// commented out, so that the engine reads one version whatever the text
// holds; the other lines stay as they are.
TStringList CommentRepeatedVersion(TOrvCustomCalculation* Calculation, const TStringList& Lines);
