#pragma once

struct TBuildFlags;
class TOrvCustomBuilding;
class TXMLVocation;

// The zones step of a building's build, inside the log group "Zones": every
// zone of the building description becomes one building space with its
// loads, schedules, envelope, ground contact, zoning depths, serving system
// and terminal settings; the zones of plenum categories become plenum
// spaces that take the return air of the systems naming them. In geometry
// mode the spaces are made in the order of the zones' geometry indexes, so
// that space k is geometric space k; DOE-2 then skips the plenum zones
// (warning 100202, once per building), each still using up its index.
//
// Data problems become the building's messages. A geometry index no zone
// carries raises "Erreur avec Géométrie... Zone #<index> introuvable !";
// under EnergyPlus or DOE-2.2 a pass that makes no space raises "Ne devrait
// jamais arriver !" first.
void BuildZones(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags);
