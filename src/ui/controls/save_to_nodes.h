#pragma once

#include "ui/controls/control_options.h"

#include <QString>

class TXMLNode;

// Writes a control's value into Node and, by LinkType, into Companion (the
// same node in the other building). A value element takes the parts
// present, text first; unless IsLoading, a write made in a new construction
// or while the proposed building is shown marks it PropChanged. The
// reference building's value reaches a value element companion always with
// a total link, and with a pseudo-total link while the companion is not
// PropChanged; the proposed building's never reaches the reference. A plain
// node is written as its text, and so is its companion with a total link.
// Every check is made before anything is written (a read-only node among
// them), so a refused write leaves both nodes untouched. SaveKind is 0 (value) or 1 (alternate).
void SaveToNodes(int SaveKind, TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading,
                 double Number, bool HasNumber, const QString& Text, bool HasText);

// SaveToNodes of the value, and of the alternate value; true.
bool SaveCtrlValue(TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading, double Number,
                   bool HasNumber, const QString& Text, bool HasText);
bool SaveCtrlAltValue(TOrvLinkType LinkType, TXMLNode* Node, TXMLNode* Companion, bool IsLoading,
                      double Number, bool HasNumber, const QString& Text, bool HasText);

// Empty for the control cycle: written as an empty tag, or a value element
// without child elements.
bool IsEmptyControlNode(const TXMLNode* Node);
