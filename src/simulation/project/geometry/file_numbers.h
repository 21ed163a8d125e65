#pragma once

#include <QStringView>

// Numbers of an engine input read back as a geometry: the input is outside
// data, so what is not a finite number reads 0, and a coordinate beyond any
// building is bounded, so that no area or length overflows.

double FileNumber(QStringView Text);
// A length in metres, bounded to the reach of a building (logged when it is).
double BoundedCoordinate(double Metres);
// The number as metres, bounded.
double FileCoordinate(QStringView Text);
