/*
 * Holds the engine-independent part of a calculation: it ties the object to its project and type,
 * derives folder and file names from the two, and passes schedules and curves on to the shared
 * engine input file. Bind has to come first, because paths, tag and section prefix are taken from
 * what it stores. LoadSettings then fills in the project's settings, and InitInputFile points the
 * input file at this calculation and its current building. The list functions combine the state of
 * the enabled calculations, and a table of factories by type supplies the objects.
 */
#include "simulation/project/sim_calculation.h"

#include "framework/base/kesto_file_utils.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/schedule_names.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace
{

TOrvEngineMakers<TOrvCalculationFactory>& Factories()
{
    // Built on the first call, so a factory can be installed during static initialisation without
    // depending on the order of source files.
    static TOrvEngineMakers<TOrvCalculationFactory> factories;
    return factories;
}

}  // namespace

TOrvCustomCalculation::~TOrvCustomCalculation()
{
    // The input file keeps a plain pointer to its calculation. It is cleared only when it still
    // points here, so a calculation bound later keeps its place.
    TOrvInputFile* input = ExistingGlobalInputFile(TOrvEngineLibrary::elDOE2Input);
    if (input && input->Calculation() == this)
        input->SetCalculation(nullptr);
}

void TOrvCustomCalculation::Bind(TOrvCalculations* List, TOrvProject* Owner, TOrvCalculationType Type)
{
    const TOrvCalculationTypeInfo& info = CalculationTypeInfo(Type);
    FCalculations = List;
    FProject = Owner;
    FTypeOf = Type;
    FAbrev = QString::fromLatin1(info.Abrev);
    FMinKwh = info.MinKwh;
    SetTag(CalculationTypeTag(Type));
    SetObjectTitle(CalculationTypeTag(Type));
}

void TOrvCustomCalculation::LoadSettings()
{
    // This is a global, and it is set before the null test below. Without project variables the
    // look-up type and prefix still change, while the three settings keep their earlier values.
    LookupCalculationType = FTypeOf;
    EngineInputFile().SetPrefixSection(FAbrev);
    const TOrvvarFile* project = VarProject();
    if (project == nullptr)
        return;
    FMaxAutoSizing = project->GetVarF(QStringLiteral("AUTO_SIZE"), 0);
    FVersion = project->GetVarS(QStringLiteral("VERS_CALC"), 0);
    FExtMet = project->GetVarS(QStringLiteral("MET_EXT"), 0);
}

QString TOrvCustomCalculation::Name() const
{
    const TOrvCalculationTypeInfo& info = CalculationTypeInfo(FTypeOf);
    return QString::fromUtf8(gCaptionLanguage == TOrvLanguage::lgEnglish ? info.CaptionEnglish
                                                                         : info.CaptionFrench);
}

QString TOrvCustomCalculation::PathExecute() const
{
    return FProject ? FProject->PathCAL(FTypeOf) : QString();
}

QString TOrvCustomCalculation::PathResults() const
{
    return FProject ? FProject->PathRES(FTypeOf) : QString();
}

bool TOrvCustomCalculation::SameEngineAndResultsFolder() const
{
    // canonicalFilePath is empty for a folder that does not exist, so the cleaned absolute path
    // stands in. Without a project both paths are empty and compare equal.
    const auto canonical = [](const QString& Folder) {
        const QFileInfo info(Folder);
        const QString resolved = info.canonicalFilePath();
        return resolved.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : resolved;
    };
    return canonical(PathExecute()) == canonical(PathResults());
}

QString TOrvCustomCalculation::GetPathMET() const
{
    // Modes 1 and 2 are those of a supplied input text; its weather files are looked for beside
    // the results and not under the engine folder.
    if (FProject && FProject->InputFileMode() >= 1)
        return PathResults();
    return PathExecute() + QStringLiteral("meteo/");
}

QString TOrvCustomCalculation::IniFileName() const
{
    return PathResults() + GetFileName() + QStringLiteral(".ini");
}

QString TOrvCustomCalculation::ModifFileName() const
{
    // With data folder D/ and tag T this gives D/fT, to which HasRunOption adds the option, as in
    // D/fTNOSIM.
    return (FProject ? FProject->PathDATA() : QString()) + u'f' + Tag();
}

QString TOrvCustomCalculation::GetModifyFileName(int AutoSizeMode, const QString& Suffix) const
{
    Q_UNUSED(AutoSizeMode);
    Q_UNUSED(Suffix);
    return FFileName;
}

QString TOrvCustomCalculation::BuildingFileName() const
{
    return FBuilding ? FBuilding->GetFileName() : QString();
}

void TOrvCustomCalculation::InitInputFile(bool cClearTot)
{
    // The extension is joined without a separator, so it must carry its own dot. Without a
    // building the name is the extension alone.
    EngineInputFile().InitAll(this, BuildingFileName() + InputFileExt(), cClearTot,
                              TOrvInputFile::CommentDelimiter(FTypeOf),
                              TOrvInputFile::SectionPrefix(FTypeOf));
    FRunOK = true;
}

void TOrvCustomCalculation::Run(int Part)
{
    Q_UNUSED(Part);
    FRunOK = false;
}

void TOrvCustomCalculation::TransformSchedule(const QString& Field, const QString& SchName,
                                              const QString& Title, const QString& SectionText)
{
    Q_UNUSED(Title);
    EngineInputFile().AddSchedule2(Field, SchName, SectionText);
}

void TOrvCustomCalculation::TransformSchedule(const QString& SchName)
{
    // Goes through the virtual four-argument form, so an engine that overrides that one handles
    // these schedules too.
    TransformSchedule(MakeScheduleKeyFromCode(SchName), SchName, QString(), QString());
}

void TOrvCustomCalculation::TransformCurve(const QString& CrvName)
{
    EngineInputFile().ListCRVinput.Add(CrvName);
}

void TOrvCustomCalculation::SetFileExtensions(const QString& Input, const QString& Interm,
                                              const QString& Output)
{
    FInputFileExt = Input;
    FIntermFileExt = Interm;
    FOutputFileExt = Output;
}

bool TOrvCustomCalculation::HasRunOption(const QString& Suffix) const
{
    // The search ignores case, so a marker written in other letters also counts on a
    // case-sensitive file system.
    const QFileInfo marker(ModifFileName() + Suffix);
    return !FindFileCaseInsensitive(marker.path(), marker.fileName()).isEmpty();
}

void TOrvCustomCalculation::ReadRunOptions()
{
    if (FProject == nullptr)
        return;
    // Only these two modes are reset. The erase and no-simulation settings keep their present
    // value when no marker is found.
    FProject->SetEstDemandMode(2);
    FProject->SetHrSimAnalysisMode(2);
    // Of each pair the "on" marker wins.
    const auto pair = [this](const char* On, const char* Off, const auto& Set) {
        if (HasRunOption(QString::fromLatin1(On)))
            Set(true);
        else if (HasRunOption(QString::fromLatin1(Off)))
            Set(false);
    };
    pair("ERAS1", "ERAS0", [this](bool On) { FProject->SetEraseFiles(On); });
    pair("SIMFIC1", "SIMFIC0", [this](bool On) { FProject->SetHrSimAnalysisMode(On ? 1 : 0); });
    pair("ESTDEM1", "ESTDEM0", [this](bool On) { FProject->SetEstDemandMode(On ? 1 : 0); });
    // There is no opposite marker: this one can switch the setting off but not on again.
    if (HasRunOption(QStringLiteral("ERASB0")))
        FProject->SetEraseBeforeFiles(false);
    // The first name means true here as well, so NOSIM prevails when both files are present.
    pair("NOSIM", "GOSIM", [this](bool On) { FProject->SetNoSimulation(On); });
}

QString TOrvCustomCalculation::FindInternalError(const TStringList& Lines) const
{
    Q_UNUSED(Lines);
    return {};
}

TOrvCustomCalculation* TOrvCalculations::Find(TOrvCalculationType Type) const
{
    for (TOrvCustomCalculation* calculation : *this)
        if (calculation->TypeOf() == Type)
            return calculation;
    return nullptr;
}

bool TOrvCalculations::GetIsValid() const
{
    return std::all_of(begin(), end(), [](const TOrvCustomCalculation* calculation) {
        return !calculation->Enabled() || calculation->GetIsValid();
    });
}

bool TOrvCalculations::GetRunOk() const
{
    // RunOK starts as true, so an enabled calculation that has not run yet counts as a success.
    return std::all_of(begin(), end(), [](const TOrvCustomCalculation* calculation) {
        return !calculation->Enabled() || calculation->RunOK();
    });
}

bool TOrvCalculations::GetRunStop() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomCalculation* calculation) {
        return calculation->Enabled() && calculation->RunStop();
    });
}

void TOrvCalculations::LoadSettings()
{
    // Each call overwrites LookupCalculationType, so the last enabled calculation in the list
    // leaves its type there.
    for (TOrvCustomCalculation* calculation : *this)
        if (calculation->Enabled())
            calculation->LoadSettings();
}

void SetCalculationFactory(TOrvCalculationType Type, TOrvCalculationFactory Factory)
{
    // Install factories before projects are constructed: a project skips a type whose factory is
    // still null.
    Factories().Set(Type, Factory);
}

TOrvCalculationFactory CalculationFactory(TOrvCalculationType Type)
{
    return Factories().Get(Type);
}
