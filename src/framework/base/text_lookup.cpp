/*
 * Wraps searches of a TStringList: one turns a miss or a null list into the caller's default, the
 * other adds, changes or deletes a "name=value" line.
 */
#include "framework/base/text_lookup.h"

int IndexOfStringDef(const TStringList* List, const QString& S, int Default)
{
    if (List == nullptr)
        return Default;
    const int index = List->IndexOf(S);
    return index >= 0 ? index : Default;
}

void SetNameValue(TStringList& List, const QString& Name, const QString& Value)
{
    const int index = List.IndexOfName(Name);
    if (index < 0)
        List.Add(Name + u'=' + Value);
    else if (Value.isEmpty())
        List.Delete(index);
    else
        List.SetValueFromIndex(index, Value);
}
