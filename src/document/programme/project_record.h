#pragma once

#include "document/building/building_sections.h"
#include "document/core/programme_blocks.h"
#include "document/programme/derogations.h"
#include "document/programme/federal_record.h"
#include "document/programme/simulated_building_record.h"
#include "document/programme/utility_record.h"

// The programme records "Project" of the root: the derogations, the utility
// programme, the simulated building, the federal programme and the
// programme information.
class TXMLProject : public IXMLProject
{
public:
    // The first row is the section's own.
#define TXMLPROJECT_CHILDREN(X)                                                                              \
    X(Element, Velta, TXMLVeltaProject)                                                                      \
    X(Element, Dovra, TXMLDovraProject)                                                                      \
    X(Element, IIE, TXMLIIEProject)                                                                          \
    X(Element, ProgOrvInfo, TXMLProgOrvInfo)
    ORV_XML_CHILDREN(TXMLProject, TXMLPROJECT_CHILDREN)

    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLDerogationList& Get_Derogations()
    {
        return FDerogations;
    }

private:
    TXMLDerogationList FDerogations{this};
};
