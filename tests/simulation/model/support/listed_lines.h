#pragma once

#include "framework/model/var_list.h"

#include <QStringList>

// The lines an object's listing writes into a fresh variable list.
template <class TListed> QStringList ListedLines(TListed& Object)
{
    TOrvvarList sl;
    Object.Vlist(sl);
    return sl.Lines();
}
