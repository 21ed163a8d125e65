#pragma once

#include "simulation/engines/builder/build_environment.h"

#include <QDir>

namespace builder_test
{

// The engines' folders (each with its weather folder) made under Folder, a
// project file there, no dialog and a one-line variable library: what the
// builder needs of a program to build an engine project.
inline void SetUpBuildEnvironment(TOrvBuildEnvironment& Environment, const QString& Folder)
{
    const QDir folder(Folder);
    for (const char* engine : {"doe2", "eplus", "doe22"})
        folder.mkpath(QLatin1String(engine) + QStringLiteral("/meteo"));
    Environment.ProgramFolder = Folder + u'/';
    Environment.DOEPath = folder.filePath(QStringLiteral("doe2"));
    Environment.EPLUSPath = folder.filePath(QStringLiteral("eplus"));
    Environment.DOE22Path = folder.filePath(QStringLiteral("doe22"));
    Environment.ProjectFileName = folder.filePath(QStringLiteral("project.orvipr"));
    Environment.ShowInformation = [](const QString&) {};
    Environment.ReadRessource = [](QByteArray& Stream, const QString& Name, const QString&) {
        Stream = Name == u"VARLIB" ? QByteArray("[==V.PROJECT==]\nEFF_COMB=x|1|1|1|1\n") : QByteArray();
    };
}

}  // namespace builder_test
