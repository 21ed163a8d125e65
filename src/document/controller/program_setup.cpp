/*
 * Prepares the process before any document is used: it registers captions, section classes and
 * measure services, picks the program folder, and creates the application object with its fixed
 * client, program, version and language.
 */
#include "document/controller/program_setup.h"

#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_measure_services.h"
#include "document/zones/zone_sections.h"
#include "framework/app/velta_application.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/localization/velta_localizer.h"

#include <QFileInfo>

void InstallDocumentModelClasses()
{
    RegisterDocumentCaptions(VeltaLocalizer());
    InstallProgrammeClasses();
    InstallZoneClasses();
    SetMeasureServices(&ZoneMeasureServices());
}

QString RunProgramFolder()
{
    // A variable that is set but empty counts as unset. A relative path is resolved against the
    // current directory.
    const QString folder = qEnvironmentVariable("ORVIPR_PROGRAM_FOLDER");
    if (!folder.isEmpty())
        return IncludeTrailingPathDelimiter(QFileInfo(folder).absoluteFilePath());
    return ProgramFolder();
}

bool CreateEditionApplication(const QString& ProgramFolder, const QString& ProgramName)
{
    TKestoApplicationEnvironment environment = TKestoApplicationEnvironment::OfProcess();
    // Plain concatenation, so ProgramFolder must already end with "/", as the result of
    // RunProgramFolder does.
    environment.ModuleFileName = ProgramFolder + ProgramName;
    if (!CreateKestoApplication([&] { return std::make_unique<TVeltaApplication>(environment); }))
        return false;
    // Reached only after creation succeeded, since the settings below need the object to exist.
    TVeltaApplication& velta = VeltaApplication();
    velta.SetClient(TVeltaApplicationClient::vacDrom_Xel);
    velta.SetApp(TVeltaApplicationApp::vaaXel_REFRIGERATION);
    velta.SetAppVersion(21);
    velta.ChangeLanguageID(TKestoLangue::klFR);
    return true;
}
