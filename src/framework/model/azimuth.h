#pragma once

#include <QString>

// The 22.5° sector of an azimuth in degrees, to the nearest whole sector
// (halves to the even one): 0 to 16, 16 being north again.
int AzimuthSectorIndex(double Azimuth);

// Table 0: the compass point of `Index` 0 to 15 (N, NNE ... NNW); an empty
// text for any other table or index.
QString LookupTableText(int Table, int Index);
