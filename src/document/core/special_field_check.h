#pragma once

#include <QString>

// The checks of the administrative fields that have a form, by kind:
// 1 a postal code (seven characters once trimmed), 2, 3, 5 and 6 plain
// lengths of 13, 10, 7 and 8 characters, 7 an enterprise number with its
// check digit, 8 an e-mail address, 9 a dossier number (nine characters
// beginning with "ZQ" or "OE", in upper case, with nothing before them);
// 0, 4, 10 and 11 take anything. Any other kind is a programming error and raises
// EOrvException.
bool CheckSpecialField(const QString& Text, int Kind);
