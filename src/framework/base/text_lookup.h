#pragma once

#include "framework/base/plain_text.h"
#include "framework/base/string_list.h"

#include <QString>
#include <QStringView>

// Index of the first element of `Items` equal to `S` when the letters a to z
// are compared without regard to case; `Default` when none is.
template <typename TextRange> int IndexOfTextInArray(const TextRange& Items, QStringView S, int Default)
{
    int index = 0;
    for (const auto& item : Items) {
        if (detail::SameTextAscii(item, S))
            return index;
        ++index;
    }
    return Default;
}

// Index of the line `S` in `List` under the list's own rules; `Default` when
// it is not there or there is no list.
int IndexOfStringDef(const TStringList* List, const QString& S, int Default);

// Appends "Name=Value" when `List` has no line of that name (even with an
// empty value); otherwise sets the value of that line, or deletes the line
// when `Value` is empty.
void SetNameValue(TStringList& List, const QString& Name, const QString& Value);
