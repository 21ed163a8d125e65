#pragma once

class TXMLNode;

// The most items of each kind a building may hold when a document opens:
// what the program itself lets a user add. The open-time check compares
// items with one another, so its cost grows with the square of these.
inline constexpr int MaxOpenedZonesPerCategory = 9999;
inline constexpr int MaxOpenedHvacSystems = 19998;
inline constexpr int MaxOpenedDisplayCasesPerLevel = 99;

// Raises EXMLDocumentError, in French and naming the section, when a
// building of the document under Root holds more; counted before any
// wrapper of the items is made, templates aside.
void CheckOpenedZoneCounts(const TXMLNode& Root);
