// The defaults of a new building and its build from the variable files of
// the project's library folder.
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/project_face.h"

#include "framework/base/kesto_file_utils.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"

#include <cmath>

namespace
{

// A number of a build list; missing, unreadable or not finite reads 0.
double ListNumber(const TStringList& List, const QString& Key)
{
    double value = 0;
    return TryStrToFloat(List.Values(Key).trimmed(), value) && std::isfinite(value) ? value : 0;
}

int ListInteger(const TStringList& List, const QString& Key)
{
    int value = 0;
    return TryStrToInt(List.Values(Key).trimmed(), value) ? value : 0;
}

TOrvExitSignsType ExitSignsTypeOfCode(const QString& Code)
{
    // "DEL" is the French name of the LED.
    return Code.compare(u"DEL", Qt::CaseInsensitive) == 0 ? TOrvExitSignsType::esLED
                                                          : TOrvExitSignsType::esIncand;
}

TOrvFloorWeightType FloorWeightOfCode(const QString& Code)
{
    if (Code.compare(u"MEDIUM", Qt::CaseInsensitive) == 0)
        return TOrvFloorWeightType::fwtMedium;
    if (Code.compare(u"HEAVY", Qt::CaseInsensitive) == 0)
        return TOrvFloorWeightType::fwtHeavy;
    return TOrvFloorWeightType::fwtLight;
}

}  // namespace

void TOrvCustomBuilding::SetFloorWeight(TOrvFloorWeightType Value)
{
    FFloorWeight = Value;
    const TOrvvarFile* file = VarBuilding();
    FFloorWeightValue = file ? file->GetVarF(QStringLiteral("FLOOR_W"), static_cast<int>(Value)) : 0;
}

void TOrvCustomBuilding::InitVar()
{
    const TOrvvarFile* file = VarBuilding();
    const int kind = file ? file->GetVarI(QStringLiteral("FLOOR_WDEFO"), 0) : 0;
    // A missing or unknown kind leaves the weight undefined.
    SetFloorWeight(kind >= 0 && kind <= static_cast<int>(TOrvFloorWeightType::fwtHeavy)
                       ? static_cast<TOrvFloorWeightType>(kind)
                       : TOrvFloorWeightType::fwtUndefined);
    if (FProject->InitLoadNuv() > 0)
        BuildFromVarFiles();
    if (FProject->InitLoadNuv() == 0 || FProject->InitLoadNuv() == 1)
        InitPlantVar();
}

TStringList TOrvCustomBuilding::ReadVarBuildList(const QString& FileName, const QString& Section) const
{
    const QString folder = FProject->LibraryFolder();
    const QString file = folder.isEmpty() ? QString() : FindFileCaseInsensitive(folder, FileName);
    TStringList lines;
    if (!file.isEmpty() && lines.LoadFromFile(file))
        return lines;
    // The template's section stands in for a missing (or unreadable) file.
    return TemplateInputFile().GetStrings(Section);
}

void TOrvCustomBuilding::BuildFromVarFiles()
{
    // The key/value editor that the build could tell each section it reads
    // has no effect on the model: it is not told.
    const QString fileName = QStringLiteral("varBUIL") + Tag2() + QStringLiteral(".txt");
    const TStringList building = ReadVarBuildList(fileName, QStringLiteral("G.BUILDING"));
    FExitSigns.SetNbOfItems(ListInteger(building, QStringLiteral("NB_EXS")));
    FExitSigns.SetTypeOf(ExitSignsTypeOfCode(building.Values(QStringLiteral("TYPE_EXS"))));
    SetFloorWeight(FloorWeightOfCode(building.Values(QStringLiteral("TYPE_FL"))));
    for (int e = 1; e < EnergyCount; ++e)
        SetKwhConsumption(e, ListNumber(building, QStringLiteral("E") + QString::number(e)));
    BuildSpacesFromVarFiles(building, fileName);
    BuildSystemsFromVarFiles(building, fileName);
    BuildPlantFromVarFiles();
    BuildRefrigerationFromVarFiles();
}
