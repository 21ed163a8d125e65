#include "models/modules/base/checked_sum.h"

#include "framework/base/orv_exception.h"

namespace detail
{

int CheckedAdd(int a, int b, const QString& What)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw EOrvException(
            QStringLiteral("Dépassement de capacité : la somme %1 (%2 + %3) dépasse les entiers de 32 bits.")
                .arg(What)
                .arg(a)
                .arg(b));
    return sum;
}

}  // namespace detail
