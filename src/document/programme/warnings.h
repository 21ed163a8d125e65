#pragma once

#include "document/building/building_sections.h"
#include "document/building/vocation.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"

#include <QString>

// One message of a building's simulation or checks.
class TXMLWarning : public TXMLNode
{
public:
#define TXMLWARNING_CHILDREN(X)                                                                              \
    X(Integer, ID, void)                                                                                     \
    X(Text, Message, void)                                                                                   \
    X(Text, Solution, void)                                                                                  \
    X(Integer, MessageType, void)                                                                            \
    X(Integer, SimBuilding, void)                                                                            \
    X(Integer, SimCalcType, void)                                                                            \
    X(Boolean, Hide, void)
    ORV_XML_CHILDREN(TXMLWarning, TXMLWARNING_CHILDREN)
};

using TXMLWarningList = TXMLNodeCollection<TXMLWarning, u"DataItem", TXMLOutOfRange::None>;

// A building's "Warnings": its "Data" list of warnings.
class TXMLWarningContainer : public IXMLWarningContainer
{
public:
#define TXMLWARNINGCONTAINER_CHILDREN(X) X(List, Data, TXMLWarningList)
    ORV_XML_CHILDREN(TXMLWarningContainer, TXMLWARNINGCONTAINER_CHILDREN)

    // Visible warnings of that type.
    int CountByMessageType(int MessageType);
    bool FindWarning(int ID, const QString& Message, int SimCalcType, int SimBuilding, int MessageType);
    TXMLWarning* AddWarning(int ID, const QString& Message, const QString& Solution, int MessageType,
                            int SimBuilding, int SimCalcType, bool Hide);
};

// The visible warnings of type 2 of both buildings of the document.
int CountWarningsOfType2(TXMLVocationContainer* Root);

// A simulation message t (building type 0..17), c (code), k (kind) added
// once to the building it concerns. Raises "Building Inconnu" and
// "simCalctype Inconnu" as PlaceSimulationWarning does.
void AddSimulationWarning(TXMLVocationContainer* Root, TOrvProjectKind Kind, TOrvCalculationType Calculation,
                          int t, int c, int k, const QString& m, const QString& s, bool h);

// The building sections become the classes above; ResetProgrammeClasses
// puts the plain sections back.
void InstallProgrammeClasses();
void ResetProgrammeClasses();
