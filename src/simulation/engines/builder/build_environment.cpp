/*
 * Gathers the running program's settings into one value for the model builder. Defaults come
 * first, then the controller's values replace them if there is a controller, and the project file
 * name is added if a project is open. The values are read at the time of the call, so later
 * changes of settings need a new call.
 */
#include "simulation/engines/builder/build_environment.h"

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/controller/parameters.h"
#include "document/core/document_dialogs.h"
#include "framework/app/velta_application.h"
#include "framework/base/file_utils.h"

#include <QFileInfo>

TOrvBuildEnvironment TOrvBuildEnvironment::OfProgram()
{
    TOrvBuildEnvironment environment;
    // The fallback folder when no controller exists; absolutePath gives no closing slash, so one
    // is added.
    environment.ProgramFolder = QFileInfo(GetExeFileName()).absolutePath() + u'/';
    if (const TOrvNuvApplication* application = NuvApplication()) {
        // The controller's program folder, which a test or a build tree may
        // name apart from the executable's.
        environment.ProgramFolder = application->ApplicationPath();
        environment.CalculationType = application->CurrentCalculation();
        environment.DOEPath = application->Parameters().DOEPath();
        environment.EPLUSPath = application->Parameters().EPLUSPath();
        environment.DOE22Path = application->Parameters().DOE22Path();
        if (const TGUIRootContainer* project = application->Project())
            environment.ProjectFileName = project->FileName();
    }
    // The flag keeps its default, false, when the application is absent or of another class.
    if (const auto* application = dynamic_cast<const TVeltaApplication*>(gKestoApplication))
        environment.TarvikMultiBatiment = application->TarvikMultiBatiment();
    environment.ShowInformation = [](const QString& Text) {
        ShowMessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    };
    return environment;
}
