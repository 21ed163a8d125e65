/*
 * Adds the SLvar lines to the base values, then turns them all into text.
 */
#include "models/modules/base/other_project.h"

#include "framework/template/module_text.h"

TStringList TOrvPmeOtherProject::GetValues()
{
    TOrvPmeCustomProject::GetValues();
    Values().WriteTstrings(QStringLiteral("EXTERN"), FSLvar);
    return detail::ModuleTextLines(Values());
}
