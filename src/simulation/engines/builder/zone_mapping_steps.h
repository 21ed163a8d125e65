#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct TBuildFlags;
class TOrvCustomBuilding;
class TOrvCustomBuildingSpace;
class TXMLElementVokelle;
class TXMLEtudeContainer;
class TXMLVocation;
class TXMLZone;
class TXMLZoneContainer;

// The zone's terminal heating types, and its perimeter heating types.
namespace ZoneTerminal
{
constexpr int NoTerminal = 0;
constexpr int Electric = 1440;
constexpr int HotWater = 1441;
constexpr int HeatPump = 1442;
constexpr int UnitHeater = 1443;
constexpr int PackagedUnit = 1444;
constexpr int FanCoil = 1445;
constexpr int PerimeterNone = 0;
constexpr int PerimeterHotWater = 1470;
constexpr int PerimeterElectric = 1471;
}  // namespace ZoneTerminal

// One zone while it becomes its building space: the document side, the
// space made for it and the build it belongs to. The steps of the zone's
// build each take it.
struct TZoneBuild
{
    TXMLVocation& Vocation;
    TXMLEtudeContainer& Study;
    TXMLZoneContainer& Category;
    TXMLZone& Zone;
    TOrvCustomBuildingSpace& Space;
    TOrvCustomBuilding& Building;
    TBuildFlags& Flags;
    bool Plenum;

    // The zone's values as the builder reads them: a number, a flag, a list
    // identifier (the low 16 bits) and a whole number.
    TXMLElementVokelle& Element(QStringView Tag) const;
    double Number(QStringView Tag) const;
    bool Flag(QStringView Tag) const;
    int Id(QStringView Tag) const;
    int Integer(QStringView Tag) const;

    // "SpaceName=" and "XMLID=" of the space around the parameters given.
    QStringList SpaceParams(const QStringList& Middle = {}) const;
    void AddError(int Code, const QStringList& Params) const;
};

// The steps of one zone, in the order the zone step runs them.
void MapZoneSchedules(const TZoneBuild& Build);
void MapZoneLoads(const TZoneBuild& Build);
void MapSlabOnGrade(const TZoneBuild& Build);
void MapZoneNewAir(const TZoneBuild& Build);
void MapZoneEnvelope(const TZoneBuild& Build);
void MapBasement(const TZoneBuild& Build);
void MapZoning(const TZoneBuild& Build);
