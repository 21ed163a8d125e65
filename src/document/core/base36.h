#pragma once

#include <QString>

// Base-36 texts of the generated object names: digits "0".."9" then
// "A".."Z", most significant first.

// Letters in either case; the empty text is 0. Raises "Caractère invalide
// pour nombre en base 36" for another character and EIntOverflow beyond the
// signed 32-bit range.
int Base36ToInt(const QString& Text);
// The digits of Value without leading zeros, padded with zeros to MinDigits
// (at most four). Values past four digits keep all their digits; negative
// ones write as 0.
QString IntToBase36(int Value, int MinDigits);
QString IntToBase36Len2(int Value);
