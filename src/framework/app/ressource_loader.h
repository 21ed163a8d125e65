#pragma once

#include <QByteArray>
#include <QString>

// Where named resources of the installation are looked for.
struct TRessourcePlaces
{
    // The program folder, whose subfolder "Ressources" holds resource files
    // and which may hold the resource bundle "Ressources.zip": a zip archive
    // whose entries, named as the resources, are data and never code.
    QString ProgramFolder;
    // The resources compiled into the program.
    QString CompiledFolder = QStringLiteral(":/Ressources");
};

// Fills `Stream` with a named resource from the first place that has it and
// answers which: 1 the file `Filename` in the "Ressources" folder (skipped
// when `Filename` is empty), 2 the entry `RessourceName` of the bundle, 3 the
// compiled resource `RessourceName` when it is not empty. Names compare
// without regard to case. Raises "Ressources introuvables" when no place has
// it, and refuses names holding "/", "\" or "..": a resource is only ever a
// bare name inside its place. A bundle entry that unpacks past 16 MiB
// raises a French error naming it. `Stream` is unchanged when it raises.
int LoadRessourceFrom(const TRessourcePlaces& places, QByteArray& Stream, const QString& RessourceName,
                      const QString& Filename);
