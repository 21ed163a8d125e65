#pragma once

#include <QString>
#include <QStringView>

namespace detail
{

// The text without the blanks and control characters (U+0000 to U+0020)
// at either end, as the stored texts have always been trimmed.
QString TrimBlanks(QStringView text);

// Equal texts when the letters a to z are compared without regard to case;
// every other character, accented letters included, must match exactly.
bool SameTextAscii(QStringView a, QStringView b);

}  // namespace detail
