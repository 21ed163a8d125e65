#pragma once

#include <QString>

class TStringList;

// A number of a run information file: written with ".", read with "." or
// "," so that a file moves between machines of any locale; a missing or
// unreadable value reads 0.
double RunInfoNumber(const TStringList& List, const QString& Name);
