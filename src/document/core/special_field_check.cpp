#include "document/core/special_field_check.h"

#include "document/core/project_routines.h"
#include "framework/base/orv_exception.h"
#include "framework/base/plain_text.h"

bool CheckSpecialField(const QString& Text, int Kind)
{
    const qsizetype length = detail::TrimBlanks(Text).size();
    switch (Kind) {
    case 1:
    case 5:
        return length == 7;
    case 2:
        return length == 13;
    case 3:
        return length == 10;
    case 6:
        return length == 8;
    case 7:
        return IsValidTenDigitNumber(Text);
    case 8:
        return IsValidEmail(Text);
    case 9:
        // The prefix is read before trimming: a leading blank is a wrong
        // number, not a number to tidy up.
        return length == 9 &&
               (Text.startsWith(QLatin1String("ZQ")) || Text.startsWith(QLatin1String("OE")));
    case 0:
    case 4:
    case 10:
    case 11:
        return true;
    default:
        // Negative kinds are as wrong as those above 11.
        throw EOrvException(QStringLiteral("Type de validation champ spéciaux invalide."));
    }
}
