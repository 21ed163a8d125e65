/*
 * Keeps the builder's one state object, handed out by reference; a reset forgets the building
 * without deleting it.
 */
#include "simulation/engines/builder/model_builder_state.h"

namespace
{
TOrvModelBuilderState gState;
}  // namespace

TOrvModelBuilderState& ModelBuilderState()
{
    return gState;
}

void ResetModelBuilderState()
{
    gState.CurrentRuleSet = {};
    gState.CurrentBuilding = nullptr;
    gState.CurrentRuleType = TOrvRuleType::rtUndefined;
    gState.Scratch.Clear();
}
