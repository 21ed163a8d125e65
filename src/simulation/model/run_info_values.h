#pragma once

#include <QString>
#include <QStringView>

class TStringList;

// A number of a run information file: written with ".", read with "." or
// "," so that a file moves between machines of any locale; a missing,
// unreadable or infinite value reads 0.
double RunInfoNumber(const TStringList& List, const QString& Name);
// The same, telling whether the value was a finite number.
bool TryRunInfoNumber(const TStringList& List, const QString& Name, double& Value);
bool TryRunInfoNumberText(QStringView Text, double& Value);
// A whole count of the file: 0 when unreadable or negative.
int RunInfoCountText(QStringView Text);

// General form, 15 significant digits.
QString RunInfoNumberText(double Value);
// Cut to its integer part first.
QString RunInfoWholeText(double Value);
