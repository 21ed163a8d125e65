#pragma once

#include <QString>

#include <optional>

class TXMLNode;

// The template document gives a value element's "Value" and "ValueDouble"
// up to three defaults as attributes: "New" for a new construction, "Exist"
// for an existing building, "Def" for both. A project keeps only "Def".

// The first of "New", "Exist", "Def" (PreferNew) or "Exist", "New", "Def"
// that the node carries decides; an empty one gives no value without
// looking further.
std::optional<QString> PickDefaultAttribute(const TXMLNode& Node, bool PreferNew);

// Every childless node of the subtree that has a default takes it as its
// text and keeps it as "Def" alone; a node with any child (a text included)
// is left as it is.
void ApplyTemplateDefaults(TXMLNode& Node, bool PreferNew);
