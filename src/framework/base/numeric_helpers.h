#pragma once

// Whether bit `Bit` (0 to 31) of the 32-bit `Value` is set; false for any
// other bit number.
bool IsBitSet(int Value, int Bit);

// x × 100 kept within -999.99 … 999.99, the widest a percentage column shows.
double RatioToPercentClamped(double x);
