#pragma once

class TXMLNode;

// An item copied in from elsewhere takes again what the template of its
// new list says of its values: each value element of the template gives
// its number's and its text's "Def" default, and a value element the item
// lacks is copied whole. The item's own numbers stay, for its value check
// to bring into their bounds. The two flags (whether the project is a new
// construction, and a forced refresh) are taken as the callers give them;
// nothing here depends on them.
void UpdateSection(const TXMLNode& Template, TXMLNode& Node, bool NewConstruction, bool Force);
