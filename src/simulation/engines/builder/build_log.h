#pragma once

#include <QString>
#include <QVariant>

// The build log of a building: every group and entry the builder writes is
// information for the end user.
void BuildLogGroup(const QString& Text);
void BuildLogEnd();
void BuildLogEntry(const QString& Caption, const QVariant& Value);
void BuildLogLine(const QString& Text);

// An efficiency the model divides by: a zero or negative one would give an
// infinite or negative consumption, so it is refused, the part keeps its
// default, and the log names the document element ("Efficacité nulle
// ignorée : <element>").
bool IsUsableEfficiency(double Efficiency, const QString& Element);
