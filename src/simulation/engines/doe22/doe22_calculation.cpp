// The DOE-2.2 calculation's engine files, item names and building.
#include "simulation/engines/doe22/doe22_calculation.h"

#include "framework/base/kesto_file_utils.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/project/sim_project.h"

#include <QFile>

namespace
{

// The engine writes some of its files in another letter case than it names
// them.
void RemoveIgnoringCase(const QString& Folder, const char* Name)
{
    // The lookup gives the name as it stands on disk, so the removal also works where file names
    // are case-sensitive. An empty result means there is no such file, and nothing is removed.
    const QString found = FindFileCaseInsensitive(Folder, QLatin1String(Name));
    if (!found.isEmpty())
        QFile::remove(found);
}

QString Word(const char* Text)
{
    return QLatin1String(Text);
}

}  // namespace

QStringList TOrvDOE22Calculation::LibraryFiles() const
{
    QStringList names;
    for (const char* file : DOE22FIC.B)
        names << Word(file);
    return names;
}

void TOrvDOE22Calculation::DeleteSimFiles(int Mode)
{
    // The DOE-2.1 deletion runs first, with the same mode; what follows adds this engine's own
    // files from the same results folder.
    TOrvDOE2Calculation::DeleteSimFiles(Mode);
    const QString folder = PathResults();
    for (const char* file : DOE22FIC.T)
        RemoveIgnoringCase(folder, file);
    for (const char* file : DOE22FIC.U)
        RemoveIgnoringCase(folder, file);
    // These files outlive a call with mode 0 unless the project asks for them to be erased.
    // Without a project, only a nonzero mode removes them.
    if (Mode != 0 || (Project() != nullptr && Project()->EraseDataFiles()))
        for (const char* file : DOE22FIC.F)
            RemoveIgnoringCase(folder, file);
}

QString TOrvDOE22Calculation::GetMeterName(TOrvHeatingSource Source) const
{
    // The source's number is folded onto four entries of the word table: 3, 4 and 5 keep their
    // own, 1, 2 and 6 share entry 1, and the rest fall to 3. So 4 stays 4, 6 becomes 1, and 0 or 7
    // becomes 3.
    int index = static_cast<int>(Source);
    if (index < 3 || index > 5)
        index = index == 1 || index == 2 || index == 6 ? 1 : 3;
    return QStringLiteral("M-") + Word(Doe22MeterWords[static_cast<size_t>(index)]);
}

QString TOrvDOE22Calculation::GetEnergyItemName(int Energy) const
{
    return GetMeterName(EnergyTypeToHeatingSource(static_cast<TOrvEnergyType>(Energy))) +
           QStringLiteral("|TOTAL|USAGE");
}

QString TOrvDOE22Calculation::GetEndUseItemName(int Usage) const
{
    // The total stands for the electricity meter's whole use, not for a sum over the energies.
    if (Usage == static_cast<int>(TOrvUsageID::ueTotal))
        return GetEnergyItemName(static_cast<int>(TOrvEnergyType::etElectricity));
    // A usage outside the word table, negative ones included, gets "x" instead of reading past the
    // table.
    const QString use = Usage >= 0 && Usage < static_cast<int>(Doe22EndUseWords.size())
                            ? Word(Doe22EndUseWords[static_cast<size_t>(Usage)])
                            : QStringLiteral("x");
    return GetMeterName(TOrvHeatingSource::hsElectricity) + u'|' + use + QStringLiteral("|END USE");
}

TOrvDoe22Building* TOrvDOE22Calculation::GetBuilding() const
{
    // The cast also gives null when there is no building at all, so callers must test the result
    // before using it.
    return dynamic_cast<TOrvDoe22Building*>(Building());
}
