#include "simulation/model/global_input_files.h"

#include "simulation/model/global_var_files.h"

#include <array>
#include <memory>

namespace
{

std::array<std::unique_ptr<TOrvInputFile>, 3>& Generators()
{
    static std::array<std::unique_ptr<TOrvInputFile>, 3> generators;
    return generators;
}

}  // namespace

TOrvInputFile& GlobalInputFile(TOrvEngineLibrary Library)
{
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

void FreeGlobalInputFiles()
{
    FreeGlobalVarFiles();
    for (std::unique_ptr<TOrvInputFile>& generator : Generators())
        generator.reset();
}
