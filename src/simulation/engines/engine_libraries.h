#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Fills the buffer with the named resource of the installation (resource
// name, file name); raises when no place holds it.
using TOrvRessourceReader =
    std::function<void(QByteArray& Stream, const QString& RessourceName, const QString& Filename)>;

// Loads the engine libraries that the installation ships as resources into
// the global input files: the DOE-2 library, the EnergyPlus and DOE-2.2
// ones added under their section prefixes, then the variable library.
// Done once: later calls return at once. A missing resource raises
// "Ressources introuvables" and leaves the libraries marked not loaded.
bool LoadEngineLibraries(const TOrvRessourceReader& Read);
// Through the running application's resource loader.
bool LoadEngineLibraries();
bool EngineLibrariesLoaded();
void SetEngineLibrariesLoaded(bool Value);
