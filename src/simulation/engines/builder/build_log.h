#pragma once

#include <QString>
#include <QVariant>

// The build log of a building: every group and entry the builder writes is
// information for the end user.
void BuildLogGroup(const QString& Text);
// Closes the innermost group, collapsed when asked.
void BuildLogEnd(bool Collapse = false);
void BuildLogEntry(const QString& Caption, const QVariant& Value);
void BuildLogLine(const QString& Text);
// A number with two decimals in the user's settings, a blank and its unit
// ("150.00 °F").
QString BuildLogFixed(double Value, const QString& Unit);

// An efficiency the model divides by: a zero or negative one would give an
// infinite or negative consumption, so it is refused, the part keeps its
// default, and the log names the document element ("Efficacité nulle
// ignorée : <element>").
bool IsUsableEfficiency(double Efficiency, const QString& Element);
