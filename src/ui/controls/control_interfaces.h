#pragma once

#include "document/core/control_parameters.h"
#include "ui/controls/control_options.h"

class TXMLNode;
class TOrvProjectKindRule;
class TOrvListOfConditions;
class IOrvFormCtrl;

// What a project-kind rule drives when its option changes.
enum class TOrvDependantKind
{
    dkFormCtrl,  // a control of the layer: it refreshes itself
    dkAction,
    dkImage,
    dkTabSheet,
    dkWindowed,  // any other container: its children take the option
};

// Anything a project-kind rule can drive. The widget layer adapts actions,
// images, tab sheets and containers; the controls of the layer are form
// controls.
class IOrvRuleDependant : public IOrvObject
{
public:
    virtual TOrvDependantKind DependantKind() const = 0;
    // The rule's option changed: show it.
    virtual void ApplyRuleOption(TOrvProjectKindRule* Rule, TOrvControlOption Option) = 0;
    // The rule is being destroyed: forget it, without calling it back.
    virtual void RuleGone(TOrvProjectKindRule* Rule) = 0;
};

// Every control of the layer: its options, its ancestors' option, its
// project-kind rule and its refresh.
class IOrvFormCtrl : public IOrvRuleDependant
{
public:
    virtual TOrvControlOption GetControlOptionByAncestors() const = 0;
    virtual bool GetControlOptionComputed() const = 0;
    virtual bool GetControlOptionFreezed() const = 0;
    virtual bool GetControlOptionHidden() const = 0;
    virtual bool GetControlOptionInexistant() const = 0;
    virtual bool GetControlOptionNotUsed() const = 0;
    virtual bool GetControlOptionPrescribed() const = 0;
    virtual TOrvControlOptions GetControlOptions() const = 0;
    virtual TOrvProjectKindRule* GetProjectRule() const = 0;
    virtual void SetControlOptionByAncestors(TOrvControlOption Value) = 0;
    virtual void SetControlOptionComputed(bool Value) = 0;
    virtual void SetControlOptionFreezed(bool Value) = 0;
    virtual void SetControlOptionHidden(bool Value) = 0;
    virtual void SetControlOptionInexistant(bool Value) = 0;
    virtual void SetControlOptionNotUsed(bool Value) = 0;
    virtual void SetControlOptionPrescribed(bool Value) = 0;
    virtual void SetControlOptions(TOrvControlOptions Value) = 0;
    virtual void SetProjectRule(TOrvProjectKindRule* Value) = 0;
    virtual void UpdateVisual() = 0;

    TOrvDependantKind DependantKind() const override { return TOrvDependantKind::dkFormCtrl; }
    // The rule's value is read by the refresh itself.
    void ApplyRuleOption(TOrvProjectKindRule*, TOrvControlOption) override { UpdateVisual(); }
};

// The value controls: bound to one node of the document.
class IOrvXMLCtrl
{
public:
    virtual ~IOrvXMLCtrl() = default;
    virtual bool GetAutoSave() const = 0;
    virtual TXMLNode* GetXMLNode() const = 0;
    virtual void SetAutoSave(bool Value) = 0;
    virtual void SetXMLNode(TXMLNode* Value) = 0;
    virtual bool XMLLoad() = 0;
    virtual bool XMLResync() = 0;
    virtual bool XMLSave() = 0;
};

// The controls whose changes raise application events.
class IOrvAppEventsCtrl
{
public:
    virtual ~IOrvAppEventsCtrl() = default;
    virtual TOrvApplicationEvents GetApplicationEvents() const = 0;
    virtual void SetApplicationEvents(TOrvApplicationEvents Value) = 0;
};

// The controls that named conditions depend on.
class IOrvConditionsCtrl
{
public:
    virtual ~IOrvConditionsCtrl() = default;
    virtual TOrvListOfConditions* GetConditions() = 0;
};

// The label of a control: it follows the option its control shows.
class IOrvAssociate
{
public:
    virtual ~IOrvAssociate() = default;
    virtual void SetControlOptionByAssociate(TOrvControlOption Value) = 0;
    virtual void SetControlOptions(TOrvControlOptions Value) = 0;
};

// The widget that shows a control: it takes looks and tells the colours it
// has, which the normal look gives back.
class IOrvControlView
{
public:
    virtual ~IOrvControlView() = default;
    virtual void ApplyLook(const TOrvControlLook& Look) = 0;
    virtual TOrvColor CurrentBackColor() const = 0;
    virtual TOrvFont CurrentFont() const = 0;
};
