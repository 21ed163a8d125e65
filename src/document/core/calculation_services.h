#pragma once

#include "document/core/engine_services.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TXMLEtudeContainer;
class TXMLVocationContainer;

// What the controller's calculation entry points use of the simulation
// side, which lies above the document: the engine services the simulation
// library installs answer them; the null services have none, and then
// nothing can be calculated.

// A message of a simulated building that asks its text of the controller:
// the building's type (its tag), the kind of its message list, the code,
// the "name=value" parameters and the document identifier concerned.
struct TOrvBuildingMessage
{
    int BuildingType = 0;
    int Kind = 0;
    int Code = 0;
    QStringList Params;
    QString XMLID;
};
// Sets Msg to the message's text; leaves it as it is when it has none.
using TOrvBuildingMessageHandler = std::function<void(const TOrvBuildingMessage& Message, QString& Msg)>;
// Before each engine run: its number and the number of runs.
using TOrvEngineRunStart = std::function<void(int RunNo, int RunTotal)>;

// One engine project built from a document for the controller's current
// engine.
class IOrvEngineProject
{
public:
    virtual ~IOrvEngineProject() = default;
    virtual bool GetIsValid() = 0;
    virtual void Execute() = 0;
    // The run-start events the calculation of the current engine will
    // raise (its start and each engine run); whether it ended well.
    virtual int GetTotalRuns() = 0;
    virtual bool RunOK() const = 0;
    virtual void SetOnRunStart(TOrvEngineRunStart Handler) = 0;
    // The programme rule's reference electricity, kWh; false without that
    // rule.
    virtual bool ProgrammeReferenceElectricity(double& Kwh) const = 0;
    // A message of that code in the programme rule's proposed building.
    virtual void AddProgrammeProposedError(int Code) = 0;
    // The engine results into the document; true when the DOE-2 part ran.
    virtual bool StoreCalculationResults(TXMLVocationContainer& Root) = 0;
    // The study records' consumptions and savings into the project's
    // programme rule.
    virtual void LoadStudyConsumptions(TXMLEtudeContainer& Reference, TXMLEtudeContainer& Proposed) = 0;
};

class IOrvCalculationServices
{
public:
    virtual ~IOrvCalculationServices() = default;
    // Raises "Règle de calcul non prévue" for a rule set the builder does
    // not know.
    virtual std::unique_ptr<IOrvEngineProject> BuildEngineProject(TXMLVocationContainer& Root,
                                                                  TOrvBuildingMessageHandler OnMessage,
                                                                  TOrvRuleTypes RuleTypes) = 0;
    // The study aid of the programme rule, written into the open project.
    virtual void ComputeStudyFinancialAid() = 0;
    // A new schedule library made from the text and saved.
    virtual void SaveScheduleLibrary(const QString& Text) = 0;
};
