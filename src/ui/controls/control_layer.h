#pragma once

class TXMLNode;
enum class TOrvSimEngine;

// The engine of a project document's reference building (its first
// building); seManual for a root without buildings.
TOrvSimEngine ReadReferenceSimEngine(TXMLNode* Root);

// Gives the shared control parameters what they read of the building
// description; called once at start-up.
void InstallControlLayer();
