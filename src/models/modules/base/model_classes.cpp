/*
 * Keeps one table slot per project type, through which code finds, sets and temporarily replaces
 * the classes of a kind.
 */
#include "models/modules/base/model_classes.h"

#include <array>

namespace
{

std::array<TOrvPmeModelClasses, PmeProjectTypeCount>& Registry()
{
    static std::array<TOrvPmeModelClasses, PmeProjectTypeCount> registry;
    return registry;
}

}  // namespace

const TOrvPmeModelClasses* PmeModelClasses(TOrvPmeProjectType TypeOf)
{
    // NewProject alone decides whether a slot counts as registered. The returned pointer leads
    // into the table, so a later registration changes what it shows.
    const TOrvPmeModelClasses& classes = Registry().at(static_cast<std::size_t>(TypeOf));
    return classes.NewProject ? &classes : nullptr;
}

void SetPmeModelClasses(TOrvPmeProjectType TypeOf, TOrvPmeModelClasses Classes)
{
    Registry().at(static_cast<std::size_t>(TypeOf)) = std::move(Classes);
}

TOrvPmeModelClassesScope::TOrvPmeModelClassesScope(TOrvPmeProjectType TypeOf, TOrvPmeModelClasses Classes)
    : FTypeOf(TypeOf), FPrevious(Registry().at(static_cast<std::size_t>(TypeOf)))
{
    SetPmeModelClasses(TypeOf, std::move(Classes));
}

TOrvPmeModelClassesScope::~TOrvPmeModelClassesScope()
{
    // Scopes on the same type must end in reverse order of creation, or an older registration
    // comes back.
    SetPmeModelClasses(FTypeOf, std::move(FPrevious));
}
