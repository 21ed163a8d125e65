#pragma once

#include "document/core/engine_services.h"
#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"

#include <QString>

#include <memory>

class TOrvProject;
class TOrvCalculations;

// One engine's calculation of a project. The engines derive theirs and
// are made through the factory table below, which the engine layer fills.
class TOrvCustomCalculation : public TOrvObject
{
public:
    TOrvCalculationType TypeOf() const { return FTypeOf; }
    TOrvProject* Project() const { return FProject; }
    TOrvCalculations* Calculations() const { return FCalculations; }
    const QString& Abrev() const { return FAbrev; }
    double MinKwh() const { return FMinKwh; }
    bool CustomWeatherFile() const { return FCustomWeatherFile; }
    void SetCustomWeatherFile(bool Value) { FCustomWeatherFile = Value; }

    // Binds a new calculation to its list and project and gives it the
    // tag, prefix and threshold of its type.
    void Bind(TOrvCalculations* List, TOrvProject* Owner, TOrvCalculationType Type);

    // Adds the rule of a rule type; a type without a rule adds nothing.
    virtual void AddRule(TOrvRuleType RuleType) { Q_UNUSED(RuleType); }
    virtual bool GetIsValid() const { return true; }
    // Reads the calculation's run options.
    virtual void LoadSettings() {}

private:
    TOrvCalculationType FTypeOf = TOrvCalculationType::ctUndefined;
    TOrvProject* FProject = nullptr;
    TOrvCalculations* FCalculations = nullptr;
    QString FAbrev;
    double FMinKwh = 0;
    bool FCustomWeatherFile = false;
};

class TOrvCalculations : public TOrvObjectListOf<TOrvCustomCalculation>
{
public:
    // The calculation of a type; nullptr when the project has none.
    TOrvCustomCalculation* Find(TOrvCalculationType Type) const;
};

// Makes the calculation class of one engine type; the engine layer
// installs one per type, and a type without one gets no calculation.
using TOrvCalculationFactory = std::unique_ptr<TOrvCustomCalculation> (*)();
void SetCalculationFactory(TOrvCalculationType Type, TOrvCalculationFactory Factory);
TOrvCalculationFactory CalculationFactory(TOrvCalculationType Type);
