#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/sim_enums.h"

#include <QString>

class TOrvCustomBuilding;
class TOrvCustomSource;

// What the simulated building uses of the rule that made it. The rules
// live above the model (simulation/project) and implement this.
class IOrvRule
{
public:
    virtual ~IOrvRule() = default;

    virtual int TypeOf() const = 0;
    // The building being run and its other building; set by the run.
    virtual TOrvCustomBuilding* Building() const = 0;
    virtual void SetBuilding(TOrvCustomBuilding* Value) = 0;
    virtual TOrvCustomBuilding* OtherBuilding() const = 0;
    virtual void SetOtherBuilding(TOrvCustomBuilding* Value) = 0;
    // The rule's proposed building; none until the rule has made it.
    virtual TOrvCustomBuilding* Bproposed() const = 0;
    // The project-building mode: 0 without building or project, else
    // (1 for a proposed building, else 0) + (3 for new construction, else 1).
    virtual TOrvProjectBuildingType GetMode() const = 0;
    // The rule's tag.
    virtual QString GetAbrev() const = 0;
    // The rule number as text.
    virtual QString GetTag2() const = 0;
    // The caption of the run under way, which the run errors quote.
    virtual QString GetRunInfo() const = 0;
    virtual bool GetDoHrReports() const = 0;
    virtual bool GetDoEstDemand() const = 0;
    // The rule's add-on savings from the project variables, and its lines
    // of the project export (none while it is disabled); a rule that keeps
    // no such values reads and writes nothing.
    virtual void LoadAddOnSavings(const TStringList& List) { static_cast<void>(List); }
    virtual void AddRunSummary(TStringList& Lines) const { static_cast<void>(Lines); }
    // A simulation-service rule (types 3, 5, 6) and one of the utility's
    // own rules (types 4 and 8).
    // The source of the rule's boiler, whose class the hot water of a
    // heating item takes; none until the rule's building has a plant.
    virtual const TOrvCustomSource* GetBoilerSourceRules() const { return nullptr; }
    bool GetIsDovra() const { return TypeOf() == 3 || TypeOf() == 5 || TypeOf() == 6; }
    bool GetIsOrv() const { return TypeOf() == 4 || TypeOf() == 8; }
};
