/*
 * Adds and rounds figures kept as int, raising an EOrvException with a French message when the
 * exact result does not fit.
 */
#include "models/modules/base/checked_sum.h"

#include "framework/base/orv_exception.h"

#include <cmath>
#include <limits>

namespace detail
{

int CheckedAdd(int a, int b, const QString& What)
{
    int sum = 0;
    // The builtin reports overflow by returning true, avoiding the undefined behaviour of a signed
    // overflow: 2147483647 + 1 raises.
    if (__builtin_add_overflow(a, b, &sum))
        throw EOrvException(
            QStringLiteral("Dépassement de capacité : la somme %1 (%2 + %3) dépasse les entiers de 32 bits.")
                .arg(What)
                .arg(a)
                .arg(b));
    return sum;
}

int CheckedRound(double x, const QString& What)
{
    const double whole = std::nearbyint(x);  // the default rounding mode: halves to even
    // The test is negated so that NaN, which fails both comparisons, raises too. Rounding comes
    // first: 2147483647.4 passes, 2147483647.5 becomes 2147483648 and raises.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw EOrvException(QStringLiteral("Valeur hors limites : %1 (%2) dépasse les entiers de 32 bits.")
                                .arg(What)
                                .arg(x, 0, 'g', 17));
    return static_cast<int>(whole);
}

}  // namespace detail
