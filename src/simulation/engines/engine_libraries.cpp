/*
 * Fills the global engine input file and the variable library from the program's resources. The
 * caller supplies the reader, so one loading sequence serves both the running application and any
 * other source. A flag guards the sequence and is set after the last library, so a reader that
 * throws midway leaves it false and the next call starts again from the first library.
 */
#include "simulation/engines/engine_libraries.h"

#include "framework/app/ressource_loader.h"
#include "framework/app/velta_application.h"
#include "framework/base/kesto_file_utils.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/project_tables.h"

#include <QBuffer>

namespace
{

bool gEngineLibrariesLoaded = false;

QString SectionPrefix(TOrvCalculationType Type)
{
    return QString::fromLatin1(CalculationTypeInfo(Type).Abrev);
}

}  // namespace

bool LoadEngineLibraries(const TOrvRessourceReader& Read)
{
    if (gEngineLibrariesLoaded)
        return true;
    // The text and its buffer live only for this call, so Use must take what it needs from the
    // stream before it returns.
    const auto withRessource = [&Read](const char* Name, const char* File, const auto& Use) {
        QByteArray text;
        Read(text, QString::fromLatin1(Name), QString::fromLatin1(File));
        QBuffer stream(&text);
        stream.open(QIODevice::ReadOnly);
        Use(stream);
    };
    TOrvInputFile& engine = EngineInputFile();
    // This load comes first because the two AddLib calls below extend the same input file.
    withRessource("DOELIB", "doelib.txt", [&engine](QIODevice& Stream) { engine.loadLib(Stream); });
    withRessource("EPLUSLIB", "epluslib.txt", [&engine](QIODevice& Stream) {
        engine.AddLib(Stream, SectionPrefix(TOrvCalculationType::ctEPlus));
    });
    withRessource("DOE22LIB", "doe22lib.txt", [&engine](QIODevice& Stream) {
        engine.AddLib(Stream, SectionPrefix(TOrvCalculationType::ctDOE22));
    });
    // The analysis tool's library would come next, but nothing here makes
    // that tool's input file.
    withRessource("VARLIB", "varlib.txt", [](QIODevice& Stream) { VarLibrary().loadLib(Stream); });
    gEngineLibrariesLoaded = true;
    return true;
}

bool LoadEngineLibraries()
{
    // The cast gives null when there is no application or it is of another class; resources are
    // then sought from the program folder.
    const auto* velta = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    return LoadEngineLibraries([velta](QByteArray& Stream, const QString& Name, const QString& File) {
        if (velta)
            velta->LoadRessource(Stream, Name, File);
        else
            LoadRessourceFrom(TRessourcePlaces{ProgramFolder()}, Stream, Name, File);
    });
}

bool EngineLibrariesLoaded()
{
    return gEngineLibrariesLoaded;
}

// Passing false makes the next LoadEngineLibraries read everything again; passing true makes it
// skip the reading.
void SetEngineLibrariesLoaded(bool Value)
{
    gEngineLibrariesLoaded = Value;
}
