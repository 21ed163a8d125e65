/*
 * Keeps the run's generators, template input file and schedule editor in function-local statics,
 * so none exists before it is asked for or set. Accessors that return a reference make a missing
 * object on the way, while those that return a pointer only look and may give null. After
 * FreeGlobalInputFiles, references and pointers taken earlier are no longer valid.
 */
#include "simulation/model/global_input_files.h"

#include "simulation/model/global_var_files.h"
#include "simulation/model/schedule_edit.h"

#include <array>
#include <memory>

namespace
{

std::array<std::unique_ptr<TOrvInputFile>, 3>& Generators()
{
    static std::array<std::unique_ptr<TOrvInputFile>, 3> generators;
    return generators;
}

std::unique_ptr<TOrvInputFile>& Template()
{
    static std::unique_ptr<TOrvInputFile> file;
    return file;
}

std::unique_ptr<TOrvScheduleEdit>& ScheduleEdit()
{
    static std::unique_ptr<TOrvScheduleEdit> editor;
    return editor;
}

}  // namespace

TOrvInputFile& GlobalInputFile(TOrvEngineLibrary Library)
{
    // The library's enumerator value is the slot number; at() throws for a value outside 0 to 2.
    std::unique_ptr<TOrvInputFile>& generator = Generators().at(static_cast<size_t>(Library));
    if (!generator)
        generator = std::make_unique<TOrvInputFile>();
    return *generator;
}

TOrvInputFile& EngineInputFile()
{
    return GlobalInputFile(TOrvEngineLibrary::elDOE2Input);
}

TOrvInputFile& VarLibrary()
{
    return GlobalInputFile(TOrvEngineLibrary::elVariables);
}

TOrvInputFile& RatesLibrary()
{
    return GlobalInputFile(TOrvEngineLibrary::elRates);
}

TOrvInputFile* ExistingGlobalInputFile(TOrvEngineLibrary Library)
{
    return Generators().at(static_cast<size_t>(Library)).get();
}

TOrvInputFile& TemplateInputFile()
{
    if (!Template())
        Template() = std::make_unique<TOrvInputFile>();
    return *Template();
}

TOrvInputFile* ExistingTemplateInputFile()
{
    return Template().get();
}

TOrvScheduleEdit* GlobalScheduleEdit()
{
    return ScheduleEdit().get();
}

void SetGlobalScheduleEdit(std::unique_ptr<TOrvScheduleEdit> Editor)
{
    // The editor held before is destroyed here, so pointers to it from GlobalScheduleEdit die with
    // it.
    ScheduleEdit() = std::move(Editor);
}

void FreeGlobalInputFiles()
{
    FreeGlobalVarFiles();
    for (std::unique_ptr<TOrvInputFile>& generator : Generators())
        generator.reset();
    Template().reset();
    ScheduleEdit().reset();
}
