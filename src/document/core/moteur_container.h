#pragma once

#include "document/core/xml_node.h"

// The library texts that a document carries so that the program works when
// a library file is missing from its folder. Every child is a plain element
// holding a whole library text; nothing here reads or checks it.
#define TXMLMOTEURCONTAINER_CHILDREN(X)                                                                      \
    X(Text, DOELIB, void)                                                                                    \
    X(Text, DOE22LIB, void)                                                                                  \
    X(Text, EPLUSLIB, void)                                                                                  \
    X(Text, VARLIB, void)                                                                                    \
    X(Text, REFGLIB, void)                                                                                   \
    X(Text, RATELIB, void)                                                                                   \
    X(Text, SCHEDULES, void)

class TXMLMoteurContainer : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMoteurContainer, TXMLMOTEURCONTAINER_CHILDREN)
};
using IXMLMoteurContainer = TXMLMoteurContainer;
