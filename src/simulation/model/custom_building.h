#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/sim_enums.h"

class IOrvModelProject;

// One building of one simulation run: reference or proposed, paired with
// the other building of its rule, with its warnings and errors. The engine
// buildings derive from it.
class TOrvCustomBuilding : public TOrvObject
{
public:
    explicit TOrvCustomBuilding(IOrvModelProject* Project);
    ~TOrvCustomBuilding() override;

    IOrvModelProject* Project() const { return FProject; }
    TOrvBuildingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvBuildingType Value) { FTypeOf = Value; }
    // The other building of the rule (not owned); none when alone.
    TOrvCustomBuilding* OtherBuilding() const { return FOtherBuilding; }
    void SetOtherBuilding(TOrvCustomBuilding* Value) { FOtherBuilding = Value; }

    TOrvWarningList& Warnings() { return FWarnings; }
    TOrvErrorList& Errors() { return FErrors; }

    // Whether the plant's boilers or chillers, or the HVAC systems, hold an
    // item of that document identifier (compared without regard to case).
    virtual bool HasBoilerXMLID(const QString& XMLID) const = 0;
    virtual bool HasChillerXMLID(const QString& XMLID) const = 0;
    virtual bool HasHvacSystemXMLID(const QString& XMLID) const = 0;

private:
    IOrvModelProject* FProject;
    TOrvBuildingType FTypeOf = TOrvBuildingType::buUndefined;
    TOrvCustomBuilding* FOtherBuilding = nullptr;
    TOrvWarningList FWarnings;
    TOrvErrorList FErrors;
};
