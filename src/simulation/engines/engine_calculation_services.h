#pragma once

#include "document/core/calculation_services.h"

// The controller's calculation services over the model builder and the
// simulation project: engine projects built for the controller's current
// engine, with the engines' time-out of the settings.
class TOrvEngineCalculationServices : public IOrvCalculationServices
{
public:
    std::unique_ptr<IOrvEngineProject> BuildEngineProject(TXMLVocationContainer& Root,
                                                          TOrvBuildingMessageHandler OnMessage,
                                                          TOrvRuleTypes RuleTypes) override;
    void ComputeStudyFinancialAid() override;
    void SaveScheduleLibrary(const QString& Text) override;
};
