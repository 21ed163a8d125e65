#pragma once

#include "document/controller/console_output.h"
#include "document/controller/nuv_application.h"
#include "document/core/calculation_services.h"
#include "document/core/locked_files.h"

#include <QString>
#include <QStringList>

#include <memory>

class TXMLVocationContainer;

// The batch lock's file, in the runtime folder: one batch at a time per user.
inline constexpr QStringView BatchLockFileName = u"Orv-Nuv-DOE2.lock";
// Engine message codes of a run that failed without telling why: the
// reference building consumed electricity, or it did not.
inline constexpr int RunFailedWithConsumption = 200008;
inline constexpr int RunFailedWithoutConsumption = 200009;

// What the console entry points take from their command line: the
// parameters after the program's name (a file or a mask, or the file
// creator's three), and the folder of the batch lock (empty: the user's
// runtime folder).
struct TOrvCalculationSetup
{
    QStringList Parameters;
    QString LockFolder;
};

// The controller's calculation entry points: a building simulation of a
// project document, run through the simulation side's services, with its
// results brought back into the document; the interactive one reports
// through a message display, the console ones on a console; and the
// console's creator of new project files.
class TOrvNuvCalculation
{
public:
    TOrvNuvCalculation(TOrvNuvApplication& App, IOrvConsole& Console, TOrvCalculationSetup Setup = {});
    ~TOrvNuvCalculation();
    TOrvNuvCalculation(const TOrvNuvCalculation&) = delete;
    TOrvNuvCalculation& operator=(const TOrvNuvCalculation&) = delete;

    // The document's programme rule when "VeltaEnabled" is on; otherwise
    // raises "Aucune mode de calcul !" before anything changes.
    std::unique_ptr<IOrvEngineProject> Calculate(TXMLVocationContainer& XML,
                                                 const TOrvProgessDisplay& ShowMsg);
    // Builds, checks and runs the engine project of the rule types, then
    // stores its results; the preparation's and the run's errors go to
    // ShowMsg. The project built (none when none could be), the caller's.
    std::unique_ptr<IOrvEngineProject> Calculate(TXMLVocationContainer& XML,
                                                 const TOrvProgessDisplay& ShowMsg, TOrvRuleTypes RuleType);
    // One file: opened, calculated, saved back and closed. 0 success, 1
    // failure, -2 no calculation mode (the file closed unsaved), -5 the
    // file gave no document or could not be read (nothing saved).
    int ConsoleCalculate(const QString& FileName);
    // Every file of the first parameter's mask, one engine run at a time
    // for the user: -7 without the engine, -1 while another batch runs, -4
    // without a mask, else the last file's result (0 when none matched).
    int ConsoleCalculate();
    // Before each engine run: the run line "Passe <n> de <total>".
    void ShowDoeProgressConsole(int RunNo, int RunTotal);
    // The text of a simulated building's message from the hints catalogue
    // (title, two line breaks, text), also added to the document's
    // warnings; Msg unchanged when the catalogue has no such hint.
    void GetBuildingErrorText(const TOrvBuildingMessage& Message, QString& Msg);
    // The console's "FileCreator": 0, -1 unknown building type, -2 the file
    // cannot be written, -3 another error; the usage lines follow a
    // failure.
    int GenerateUserFile();
    // The project file and the engine's work files into OutputFolder/<file
    // name without extension>/, the folder replaced; nothing when either
    // is empty.
    void CopyCalculationResults(const QString& OutputFolder, const QString& FileName);
    // The current engine's work files ("AutoSize*", "Moteur*").
    void DeleteEngineWorkFiles();

    int TotalRun() const { return FTotalRun; }
    int CurrentRun() const { return FCurrentRun; }

private:
    IOrvCalculationServices& Services() const;
    std::unique_ptr<IOrvEngineProject> Build(TXMLVocationContainer& XML, TOrvRuleTypes RuleType);
    void AddRunFailureMessage(IOrvEngineProject& Project, TXMLVocationContainer& XML, TOrvRuleTypes RuleType);
    void StoreResults(IOrvEngineProject& Project, TXMLVocationContainer& XML, TOrvRuleTypes RuleType);
    QString EngineFolder() const;
    QString OutputFolder() const;
    int CreateUserFile(const QStringList& Parameters);
    void SaveUserFile(int BuildingType, TOrvProjectKind Kind, const QString& FileName);

    TOrvNuvApplication& FApp;
    IOrvConsole& FConsole;
    TOrvCalculationSetup FSetup;
    int FTotalRun = 0;
    int FCurrentRun = 0;
    // The document whose messages the run adds; none between runs.
    TXMLVocationContainer* FRoot = nullptr;
    // Held from the batch's start to its end.
    TOrvLockedFiles FBatchLock;
};

// The document's programme record has "VeltaEnabled" on; read without
// adding anything to the document.
bool VeltaEnabledOf(const TXMLVocationContainer& XML);
// A new calculation starts without the messages and simulation marks of
// the last one: both descriptions' warnings cleared, "SimOk" off.
void ClearSimulationStateOf(TXMLVocationContainer& XML);

// The process exit status of a console result: the result itself when it
// is not negative, else 10 plus its magnitude.
int ConsoleExitStatus(int Result);
// The console program's run: "FileCreator" and its parameters make project
// files, anything else is a file or a mask to calculate. The result, as
// ConsoleExitStatus maps it.
int RunConsoleCalculation(TOrvNuvApplication& App, IOrvConsole& Console, const TOrvCalculationSetup& Setup);
