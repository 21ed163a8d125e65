#pragma once

#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

// The sections of a project document whose rules belong to the programme
// and zone layers. The root, the building description and the study register
// these classes for their children and call the hooks below; the upper
// layers set `InstalledClass` to their own subclass at start-up and fill in
// the rules. Until then each hook answers as a section without items does.

#define ORV_INSTALLABLE_XML_CLASS                                                                            \
public:                                                                                                      \
    static inline TXMLNodeFactory InstalledClass = nullptr;

// Any section whose value check the document runs.
class IXMLCheckedSection : public TXMLNode
{
public:
    virtual void CheckValues() {}
};

// Root sections.
class IXMLHistoryContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLValidationContainer : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLMesuresContainer : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLRessources : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLFileContainer : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLPrevalidationTemplates : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLPrevalidationItems : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLRequiredDocumentTemplates : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLRequiredDocuments : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLListeAppuiUnitaire : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};

// The utility programme record under "Project".
class IXMLVeltaProject : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
#define IXMLVELTAPROJECT_CHILDREN(X)                                                                         \
    X(Value, CodeFormulaire, TXMLElementVokelle)                                                             \
    X(Value, VeltaEnabled, TXMLElementVokelle)
    ORV_XML_CHILDREN(IXMLVeltaProject, IXMLVELTAPROJECT_CHILDREN)
};

class IXMLProject : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
#define IXMLPROJECT_CHILDREN(X) X(Element, Velta, IXMLVeltaProject)
    ORV_XML_CHILDREN(IXMLProject, IXMLPROJECT_CHILDREN)
};

// Building sections. Items are the children of each section's "Data" list;
// item 0 is the template.
class IXMLZoneCategoryContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
public:
    // The category's "EXPLOITATION" option.
    virtual bool HasExploitationOption(TXMLNode* /*Category*/) { return false; }
    // The zone's fresh air differs from its category's rate.
    virtual bool IsNewAirChanged(TXMLNode* /*Zone*/) { return false; }
    // Every zone passes its electric test.
    virtual bool IsAllElectric() { return true; }
    // Every zone's regulation reset.
    virtual void ResetRegulations() {}
    // A new building's zones and systems in one step: the auto-fill
    // answers of the new-project form (see TOrvAutoFillAnswers).
    virtual void AssignDefaultHVACSystems(bool /*DivideByCategory*/, bool /*SplitFirstLast*/, double /*Area*/,
                                          int /*WindowPercent*/, int /*Mode*/, bool /*Perimeter*/,
                                          bool /*CoolingEnabled*/)
    {
    }
    // Envelope figures summed over the real zones (the first category and
    // the first zone of each category are templates); a ratio is 0 when its
    // denominator is not above 0.
    virtual double GetTotalZoneArea() { return 0; }
    virtual double GetRoofToGroundRatio() { return 0; }
    virtual double GetNorthSouthWallRatio() { return 0; }
    virtual double GetEastWestWallRatio() { return 0; }
    // The wall areas facing north, east, south and west.
    virtual void GetWallAreas(double& North, double& East, double& South, double& West)
    {
        North = East = South = West = 0;
    }
};
class IXMLPlenumContainer : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLCVCContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
public:
    // The system's static pressure differs from its type's default while it
    // serves only zones of categories with the "EXPLOITATION" option.
    virtual bool IsStaticPressureOverridden(TXMLNode* /*System*/) { return false; }
    // The system serves zones, and only zones of categories with the
    // "EXPLOITATION" option.
    virtual bool ServesOnlyExploitationZones(TXMLNode* /*System*/) { return false; }
    // The static pressure of the system's own type by default.
    virtual double GetDefaultStaticPressure(TXMLNode* /*System*/) { return 0; }
    // The system's cooling runs through a chilled-water coil.
    virtual bool UsesChilledWaterCoil(TXMLNode* /*System*/) { return true; }
    // Every system passes its electric test.
    virtual bool IsAllElectric() { return true; }
    // Every system's regulation reset.
    virtual void ResetRegulations() {}
    // What the zones that the system serves, directly and indirectly,
    // exhaust through their hoods and their cooking.
    virtual double GetServedExhaustFlow(TXMLNode* /*System*/) { return 0; }
};
class IXMLChaudiereContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLRefroidisseurContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
};
class IXMLMesureCategoryContainer : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
public:
    // The measure is applied (its own test).
    virtual bool IsApplied(TXMLNode* /*Measure*/) { return false; }
};
class IXMLWarningContainer : public TXMLNode
{
    ORV_INSTALLABLE_XML_CLASS
};

// Study sections.
class TXMLWaterTower : public IXMLCheckedSection
{
#define TXMLWATERTOWER_CHILDREN(X)                                                                           \
    X(Value, CoolingTowerType, TXMLElementVokelle)                                                           \
    X(Value, CoolingTowerHeight, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLWaterTower, TXMLWATERTOWER_CHILDREN)

    // The tower of the same name in the companion study.
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        TXMLNode* study = ParentNode() ? FindCompanionEtude(ParentNode(), Building) : nullptr;
        return study ? study->ChildNode(LocalName()) : nullptr;
    }
    // The height within 0..100 (0 when empty), the type in its list.
    void CheckValues() override;
    // The building of the study needs this tower.
    virtual bool IsCoolingTowerNeeded()
    {
        return false;
    }
};
using IXMLWaterTower = TXMLWaterTower;
// Needed with a geothermal heat-pump loop.
class TXMLHeatPumpWaterTower : public TXMLWaterTower
{
    ORV_INSTALLABLE_XML_CLASS
public:
    bool IsCoolingTowerNeeded() override;
};
// Needed with chillers cooled by a tower.
class TXMLChillerWaterTower : public TXMLWaterTower
{
    ORV_INSTALLABLE_XML_CLASS
public:
    bool IsCoolingTowerNeeded() override;
};
class IXMLFinancialAidDetails : public IXMLCheckedSection
{
    ORV_INSTALLABLE_XML_CLASS
};
