#pragma once

#include "document/core/engine_services.h"
#include "simulation/engines/engine_libraries.h"

#include <QString>

#include <functional>

// What the model builder takes from the running program: the engine
// chosen, the engines' folders, the program folder, the open project file
// and the edition's multi-building mode. Tests give their own.
struct TOrvBuildEnvironment
{
    TOrvCalculationType CalculationType = TOrvCalculationType::ctDOE2;
    // The engines' folders of the settings.
    QString DOEPath;
    QString EPLUSPath;
    QString DOE22Path;
    QString ProgramFolder;
    // The open project file; relative weather archive paths start at its folder.
    QString ProjectFileName;
    bool TarvikMultiBatiment = false;
    // The information dialog of the application's dialog layer.
    std::function<void(const QString& Text)> ShowInformation;
    // The engine libraries' resources; none reads them through the
    // application's resource loader.
    TOrvRessourceReader ReadRessource;

    // Of the running controller and application.
    static TOrvBuildEnvironment OfProgram();
};
