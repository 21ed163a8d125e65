/*
 * Owns the run's variable files and caption table in one static struct and hands them out as plain
 * pointers. InitGlobalVarFiles fills the empty holders from the libraries, and until then the
 * accessors give null. The pointers stay good until FreeGlobalVarFiles.
 */
#include "simulation/model/global_var_files.h"

#include "simulation/model/global_input_files.h"

#include <array>
#include <memory>

namespace
{

struct TGlobalVarFiles
{
    std::unique_ptr<TOrvvarFile> Project, Building, Load, Mnecb, Plant, PlantAssignment, Rates;
    std::array<std::unique_ptr<TOrvvarFile>, VarSysCount> Sys;
    std::unique_ptr<TStringList> Strings;
};

TGlobalVarFiles& Files()
{
    static TGlobalVarFiles files;
    return files;
}

void Make(std::unique_ptr<TOrvvarFile>& file, TOrvInputFile& library, const QStringList& sections)
{
    // An existing file is kept, so a second InitGlobalVarFiles does not invalidate pointers
    // already handed out.
    if (!file)
        file = std::make_unique<TOrvvarFile>(&library, sections);
}

}  // namespace

TOrvvarFile* VarProject()
{
    return Files().Project.get();
}

TOrvvarFile* VarBuilding()
{
    return Files().Building.get();
}

TOrvvarFile* VarLoad()
{
    return Files().Load.get();
}

TOrvvarFile* VarMnecb()
{
    return Files().Mnecb.get();
}

TOrvvarFile* VarPlant()
{
    return Files().Plant.get();
}

TOrvvarFile* VarPlantAssignment()
{
    return Files().PlantAssignment.get();
}

TOrvvarFile* VarRates()
{
    return Files().Rates.get();
}

TOrvvarFile* VarSys(int SystemNumber)
{
    // The range test comes before the array access, which has no check of its own: 14 is the last
    // system, and -1 or 15 gives null.
    if (SystemNumber < 0 || SystemNumber >= VarSysCount)
        return nullptr;
    return Files().Sys[static_cast<size_t>(SystemNumber)].get();
}

const TStringList* StringTable()
{
    return Files().Strings.get();
}

QString StringTableLine(int Line)
{
    const TStringList* table = StringTable();
    return table != nullptr && Line >= 0 && Line < table->Count() ? (*table)[Line] : QString();
}

void InitGlobalVarFiles(TOrvLanguage Language)
{
    TGlobalVarFiles& files = Files();
    TOrvInputFile& library = VarLibrary();
    Make(files.Project, library, {QStringLiteral("V.PROJECT")});
    Make(files.Building, library, {QStringLiteral("V.BUILDING")});
    Make(files.Load, library, {QStringLiteral("V.LOAD")});
    Make(files.Mnecb, library, {QStringLiteral("V.MNECB-A")});
    Make(files.Plant, library, {QStringLiteral("V.PLANT")});
    Make(files.PlantAssignment, library, {QStringLiteral("V.PLANT_ASSIGNMENT")});
    // System 3, for example, is made over "V.SYS" and then "V.SYS3", the shared section first.
    for (int i = 0; i < VarSysCount; ++i)
        Make(files.Sys[static_cast<size_t>(i)], library,
             {QStringLiteral("V.SYS"), QStringLiteral("V.SYS%1").arg(i)});
    Make(files.Rates, RatesLibrary(), {QStringLiteral("Orv")});
    // The captions are copied from the library at this moment, so it must be loaded beforehand. A
    // later call with another language changes nothing unless FreeGlobalVarFiles comes between.
    if (!files.Strings) {
        const QString section =
            QStringLiteral("V.STRG-") + LanguageLetters.at(static_cast<size_t>(Language)).toString();
        files.Strings = std::make_unique<TStringList>(library.GetStrings(section));
    }
}

void FreeGlobalVarFiles()
{
    // Assigning an empty struct destroys all the files and the table at once and leaves the
    // accessors returning null.
    Files() = TGlobalVarFiles();
}
