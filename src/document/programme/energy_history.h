#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node_collection.h"

// One reading of a fuel's consumption history.
class TXMLHistoryItem : public TXMLNode
{
public:
#define TXMLHISTORYITEM_CHILDREN(X) X(Value, Quantity, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLHistoryItem, TXMLHISTORYITEM_CHILDREN)
};

using TXMLHistoryList = TXMLNodeCollection<TXMLHistoryItem, u"DataItem">;

// The root's consumption history per fuel. Its value check recomputes the
// per-fuel data and averages once the history rules are in.
class TXMLHistoryContainer : public IXMLHistoryContainer
{
public:
#define TXMLHISTORYCONTAINER_CHILDREN(X)                                                                     \
    X(List, ElectricityHistory, TXMLHistoryList)                                                             \
    X(List, PropaneHistory, TXMLHistoryList)                                                                 \
    X(List, GazHistory, TXMLHistoryList)                                                                     \
    X(List, Mazout2History, TXMLHistoryList)                                                                 \
    X(List, Mazout6History, TXMLHistoryList)
    ORV_XML_CHILDREN(TXMLHistoryContainer, TXMLHISTORYCONTAINER_CHILDREN)
};
