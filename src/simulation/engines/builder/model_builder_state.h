#pragma once

#include "document/core/engine_services.h"
#include "framework/base/string_list.h"

class TOrvCustomBuilding;

// What the model builder keeps between its routines while it turns a
// project document into an engine project: one copy for the program (the
// builder is not re-entrant), reset by tests.
struct TOrvModelBuilderState
{
    // The rule set of the last build; the results' storage reads it.
    TOrvRuleTypes CurrentRuleSet;
    // The building whose error list receives the build errors of the code
    // converters and of the custom weather; none outside a build.
    TOrvCustomBuilding* CurrentBuilding = nullptr;
    // The rule of the building being built.
    TOrvRuleType CurrentRuleType = TOrvRuleType::rtUndefined;
    // Scratch lines, cleared at the start of each building.
    TStringList Scratch;
};

TOrvModelBuilderState& ModelBuilderState();
// Back to the state of a program that has built nothing; the libraries'
// loaded mark is kept apart (EngineLibrariesLoaded).
void ResetModelBuilderState();
