#pragma once

#include "document/core/xml_element_vokelle.h"

#include <QStringView>

// The value elements of a building's items (zones, systems, groups) read
// and written without the items' classes, which the layer above registers.
namespace detail
{

// A child of an item as a value element; none when the item's class keeps
// it as a plain element.
TXMLElementVokelle* ValueOf(TXMLNode* Item, QStringView Tag);
// Its number, integer or flag: 0 or false without the value element.
double Number(TXMLNode* Item, QStringView Tag);
int Id(TXMLNode* Item, QStringView Tag);
bool Flag(TXMLNode* Item, QStringView Tag);
// The identifier as the choice's number, its text emptied.
void SetExplicit(TXMLNode* Zone, QStringView Tag, double Identifier);
// An insulation choice other than Explicit becomes the thermal factor of
// its insulation (the reference's factor of SurfaceKind at the choice's
// index) and the explicit choice. Without the factor (failed lookup) the
// choice stays, so that no zone loses its insulation.
void ConvertInsulationToFactor(TXMLNode* Zone, QStringView ChoiceTag, int Explicit, QStringView FactorTag,
                               int SurfaceKind, int (*IndexOfCode)(int));

}  // namespace detail
