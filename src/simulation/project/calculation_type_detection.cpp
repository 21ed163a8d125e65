/*
 * Scans from the top and returns at the first line that settles the engine, so later lines are not
 * looked at; letter case and outer blanks do not matter.
 */
#include "simulation/project/calculation_type_detection.h"

TOrvCalculationType DetectCalculationType(const TStringList& Lines)
{
    for (const QString& text : Lines.Lines()) {
        const QString line = text.trimmed().toUpper();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'!'))
            return TOrvCalculationType::ctEPlus;
        // Tested before VERSION, so a line holding both counts as DOE-2.
        if (line.contains(QLatin1String("INPUT"))) {
            return line.contains(QLatin1String("LOADS")) && !line.contains(u'$')
                       ? TOrvCalculationType::ctDOE2
                       : TOrvCalculationType::ctDOE22;
        }
        if (line.contains(QLatin1String("!-")) || line.contains(QLatin1String("VERSION,")))
            return TOrvCalculationType::ctEPlus;
    }
    return TOrvCalculationType::ctUndefined;
}
