#pragma once

#include <QStringView>

// The registration record of a caption: the French text the program holds
// for it. The record's address is the caption's identity, so records are
// globals that live as long as the program.
struct TResStringRec
{
    QStringView Text;
};
