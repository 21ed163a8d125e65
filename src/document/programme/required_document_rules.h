#pragma once

#include "document/core/xml_node.h"

class TXMLVocation;
class TXMLVocationContainer;
class TXMLRequiredDocuments;
class TXMLMesuresContainer;

// What the required-document rules ask of a building's zones and HVAC
// systems. Their answers belong to the zone layer above this one; the
// default reaches them through the building's own sections, and tests give
// their own.
class IOrvRequiredDocumentFacts
{
public:
    virtual ~IOrvRequiredDocumentFacts() = default;
    // The floor area of the building's zones (every category's template
    // zone and the template category left out).
    virtual double GetTotalZoneArea(TXMLVocation& Building) = 0;
    // Some zone category of the building has the "EXPLOITATION" option.
    virtual bool HasExploitationCategory(TXMLVocation& Building) = 0;
    // This category of the building has it.
    virtual bool HasExploitationOption(TXMLVocation& Building, TXMLNode* Category) = 0;
    // The static pressure the system's own type takes by default.
    virtual double GetDefaultStaticPressure(TXMLNode* System) = 0;
    // The system serves zones, and only zones of categories with the
    // "EXPLOITATION" option.
    virtual bool ServesOnlyExploitationZones(TXMLNode* System) = 0;
};

// The answers of the building's own sections, as the zone layer installs
// them (without it, no category has the option and no system serves only
// such zones).
class TOrvSectionRequiredDocumentFacts : public IOrvRequiredDocumentFacts
{
public:
    double GetTotalZoneArea(TXMLVocation& Building) override;
    bool HasExploitationCategory(TXMLVocation& Building) override;
    bool HasExploitationOption(TXMLVocation& Building, TXMLNode* Category) override;
    double GetDefaultStaticPressure(TXMLNode* System) override;
    bool ServesOnlyExploitationZones(TXMLNode* System) override;
};

// The ventilation of the operation zones differs from its defaults: a
// system serving only such zones with a static pressure of its own (in an
// existing building, when its twin in the proposed building serves only
// such zones too, or a proposed system with no twin does), or such a zone
// whose fresh air is not its rate per occupant (per area for densities of
// 10000 and more). Root is the project; its reference building is asked.
bool HasVentilationChange(TXMLVocationContainer& Root, IOrvRequiredDocumentFacts& Facts);

// One document per measure of the building's list whose catalogue measure
// lists documents, named after the measure (and its category when the
// measure asks for it), holding those documents, all shown. Measures are
// found in Catalogue; none gives no measure document.
void BuildMeasureDocuments(TXMLRequiredDocuments& Documents, TXMLVocation& Building,
                           const TXMLMesuresContainer* Catalogue);
