// The add-on savings a rule keeps between runs: in the run information
// ("AS" keys, and the older one-letter keys) and in the model builder's
// list ("AOS" keys).
#include "simulation/project/rules/custom_rule.h"

#include "framework/base/number_format.h"
#include "framework/base/string_list.h"
#include "framework/base/text_lookup.h"
#include "simulation/model/run_info_values.h"

namespace
{

QString InfoKey(int RefNo, int Project, int Energy)
{
    return QStringLiteral("AS%1%2%3").arg(RefNo).arg(Project).arg(Energy);
}

}  // namespace

void TOrvCustomRule::ExecuteInfoFinAid(TStringList& List)
{
    for (int project = 0; project < AddOnProjects; ++project)
        for (int energy = 1; energy <= 4; ++energy)
            SetNameValue(List, InfoKey(GetRefNo(), project, energy),
                         RunInfoNumberText(GetAddOnKwhSavings(project, energy)));
}

void TOrvCustomRule::LoadInfo(const TStringList& List)
{
    for (int project = 0; project < AddOnProjects; ++project) {
        for (int energy = 1; energy <= 4; ++energy) {
            double value = 0;
            if (TryRunInfoNumber(List, InfoKey(GetRefNo(), project, energy), value)) {
                SetAddOnKwhSavings(project, energy, value);
                continue;
            }
            // The older files kept one total per energy, under the letter
            // of the rule number: it belongs to the last project.
            const QString older = QChar(static_cast<char16_t>(u'A' + GetRefNo())) + QString::number(energy);
            SetAddOnKwhSavings(AddOnProjects - 1, energy, RunInfoNumber(List, older));
        }
    }
}

void TOrvCustomRule::LoadAddOnSavings(const TStringList& List)
{
    for (int project = 0; project < AddOnProjects; ++project)
        for (int energy = 1; energy <= 4; ++energy)
            SetAddOnKwhSavings(
                project, energy,
                StrToFloatDef(List.Values(QStringLiteral("AOS%1%2").arg(project).arg(energy - 1)), 0));
}
