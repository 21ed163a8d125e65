#pragma once

// The controller of the small template over scripted calculation services:
// an engine project that plays its runs and messages as the test says,
// and a console that records its lines.

#include "document/controller/nuv_calculation.h"
#include "document/controller/project_test_fixture.h"
#include "support/process_state.h"

#include <QDir>

#include <vector>

namespace calculation_test
{

using namespace project_test;

// What the scripted engine project does and what was asked of it.
struct TEngineScript
{
    QString BuildError;  // raised by the build when not empty
    bool Valid = true;
    bool RunOK = true;
    int TotalRuns = 3;
    // Messages the run adds (building type, list kind, code).
    std::vector<TOrvBuildingMessage> RunMessages;
    bool HasProgramme = true;
    double ReferenceElectricity = 0;

    int Builds = 0;
    TOrvRuleTypes BuiltRules;
    int Executes = 0;
    int Stores = 0;
    // The controller's updating mark while the results were stored.
    bool StoredWhileUpdating = false;
    int StudyLoads = 0;
    int StudyAids = 0;
    std::vector<int> ProposedErrors;
    QStringList MessageTexts;
};

class TScriptedProject : public IOrvEngineProject
{
public:
    TScriptedProject(TEngineScript& Script, TOrvBuildingMessageHandler OnMessage)
        : FScript(Script), FOnMessage(std::move(OnMessage))
    {
    }
    bool GetIsValid() override { return FScript.Valid; }
    void Execute() override
    {
        ++FScript.Executes;
        for (int run = 1; run <= FScript.TotalRuns; ++run)
            if (FOnRunStart)
                FOnRunStart(run, FScript.TotalRuns);
        for (const TOrvBuildingMessage& message : FScript.RunMessages) {
            QString text;
            FOnMessage(message, text);
            FScript.MessageTexts << text;
        }
    }
    int GetTotalRuns() override { return FScript.TotalRuns; }
    bool RunOK() const override { return FScript.RunOK; }
    void SetOnRunStart(TOrvEngineRunStart Handler) override { FOnRunStart = std::move(Handler); }
    bool ProgrammeReferenceElectricity(double& Kwh) const override
    {
        Kwh = FScript.ReferenceElectricity;
        return FScript.HasProgramme;
    }
    void AddProgrammeProposedError(int Code) override { FScript.ProposedErrors.push_back(Code); }
    bool StoreCalculationResults(TXMLVocationContainer& Root) override
    {
        ++FScript.Stores;
        FScript.StoredWhileUpdating = NuvApplication() && NuvApplication()->IsUpdatingData();
        Root.ReferenceStudy()->Get_AideFinanciere()->Set_ValueDouble(1234);
        return true;
    }
    void LoadStudyConsumptions(TXMLEtudeContainer&, TXMLEtudeContainer&) override { ++FScript.StudyLoads; }

private:
    TEngineScript& FScript;
    TOrvBuildingMessageHandler FOnMessage;
    TOrvEngineRunStart FOnRunStart;
};

class TScriptedServices : public IOrvCalculationServices
{
public:
    std::unique_ptr<IOrvEngineProject> BuildEngineProject(TXMLVocationContainer&,
                                                          TOrvBuildingMessageHandler OnMessage,
                                                          TOrvRuleTypes RuleTypes) override
    {
        ++Script.Builds;
        Script.BuiltRules = RuleTypes;
        if (!Script.BuildError.isEmpty())
            throw EOrvException(Script.BuildError);
        return std::make_unique<TScriptedProject>(Script, std::move(OnMessage));
    }
    void ComputeStudyFinancialAid() override { ++Script.StudyAids; }
    void SaveScheduleLibrary(const QString&) override {}

    TEngineScript Script;
};

inline TScriptedServices*& InstalledScriptedServices()
{
    static TScriptedServices* services = nullptr;
    return services;
}

class TScriptedEngineServices : public TOrvNullEngineServices
{
public:
    IOrvCalculationServices* CalculationServices() override { return InstalledScriptedServices(); }
};

inline std::unique_ptr<IOrvEngineServices> MakeScriptedEngineServices()
{
    return std::make_unique<TScriptedEngineServices>();
}

class TRecordingConsole : public IOrvConsole
{
public:
    void WriteLine(const QString& Text) override { Lines << Text; }
    void RewriteLine(const QString& Text) override { Lines << u'\r' + Text; }
    QStringList Lines;
};

// Hints of the building messages the scripted runs give.
inline const char* const CalculationHints =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Hints>"
    "<Hint><ID>100005</ID><Title>Zone sans superficie</Title><Text>La zone [SpaceName] n'a pas de superficie."
    "</Text><Solution>Entrer la superficie.</Solution></Hint>"
    "<Hint><ID>100006</ID><Title>Zone sans système</Title><Text>Aucun système.</Text>"
    "<Solution>Assigner un système.</Solution></Hint>"
    "</Hints></Root>";

class TCalculationTest : public TProjectTest
{
protected:
    TCalculationTest()
    {
        SetEngineServicesFactory(&MakeScriptedEngineServices);
        InstalledScriptedServices() = &Services;
        QFile hints(Folder() + "Hints.xml");
        hints.open(QIODevice::WriteOnly | QIODevice::Truncate);
        hints.write(CalculationHints);
        QDir(Folder()).mkpath(QStringLiteral("doe2"));
        QDir(Folder()).mkpath(QStringLiteral("lock"));
        QFile ini(Folder() + "orv.INI");
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[Options]\nDOEPath=%1\n").arg(EngineFolder()).toUtf8());
    }
    ~TCalculationTest() override
    {
        SetNuvApplication(nullptr);
        InstalledScriptedServices() = nullptr;
    }

    QString EngineFolder() const { return Folder() + "doe2/"; }
    QString LockFolder() const { return Folder() + "lock/"; }
    void InstallEnginePrograms()
    {
        for (const char* program : {"doebdl", "doesim"})
            Touch(EngineFolder() + QLatin1String(program));
    }
    static void Touch(const QString& Name, const QByteArray& Text = "x")
    {
        QFile file(Name);
        file.open(QIODevice::WriteOnly);
        file.write(Text);
    }
    // A project of the template's building 888 (reference and proposed
    // descriptions), its programme record enabled or not.
    QString ProjectFile(const QString& Name, bool VeltaEnabled = true, const QString& Study = {})
    {
        const QString velta = QStringLiteral("<Project><Velta><VeltaEnabled><Value>%1</Value></VeltaEnabled>"
                                             "</Velta></Project>")
                                  .arg(VeltaEnabled ? 1 : 0);
        return Write(Name, ProjectXml(App().TemplateVersion(), Study, velta, 2));
    }
    TOrvNuvCalculation& Calculation(const QStringList& Parameters = {})
    {
        FCalculation = std::make_unique<TOrvNuvCalculation>(App(), Console,
                                                            TOrvCalculationSetup{Parameters, LockFolder()});
        return *FCalculation;
    }

    TScriptedServices Services;
    TEngineScript& Script = Services.Script;
    TRecordingConsole Console;
    test_support::TResetAtExit ResetCalculation{"engine services factory", "reference data"};

private:
    std::unique_ptr<TOrvNuvCalculation> FCalculation;
};

}  // namespace calculation_test
