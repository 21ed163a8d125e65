/*
 * Parses the text into blocks, comments out the second "Version" object if there is one, and
 * returns the resulting lines.
 */
#include "simulation/engines/energyplus/eplus_calculation_input.h"

#include "simulation/project/eplus_expand_file.h"

TStringList CommentRepeatedVersion(TOrvCustomCalculation* Calculation, const TStringList& Lines)
{
    TOrvEplusExpandFile input(Calculation, Lines);
    const std::vector<int> versions = input.BlocksOfClass(QStringLiteral("Version"));
    if (versions.size() > 1)
        input.DeleteBlock(versions[1]);
    return input.Lines();
}
