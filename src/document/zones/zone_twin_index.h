#pragma once

#include <QString>
#include <QStringView>

class TXMLNode;
class TXMLZone;
class TXMLZoneCategoryDataContainer;

// While one lives, a zone's twin is found in a table of the target
// building's zones by "Id", made at the first look-up there, instead of by
// a walk over every category of that building. It serves an operation that
// adds zones only through AddZone, which enters them, gives no zone
// another "Id" and no building another place, and has zones name a system
// only through AssignHVACSystem, which enters them too (the quick set-up of
// a building, a building's zone check). An operation inside another shares
// its tables.
class TZoneTwinIndex
{
public:
    TZoneTwinIndex();
    ~TZoneTwinIndex();
    TZoneTwinIndex(const TZoneTwinIndex&) = delete;
    TZoneTwinIndex& operator=(const TZoneTwinIndex&) = delete;
};

// The category collection of Building, or of the other building without
// one, that a twin of Zone is looked for in: the one holding the category
// of the same index; none without such a category.
TXMLNode* TwinCategories(TXMLZone& Zone, TXMLNode* Building);

// The first zone whose "Id" is Id among the zones of tag ZoneTag of the
// categories of tag CategoryTag in Categories, in order, the templates left
// out.
TXMLNode* FirstZoneById(TXMLNode& Categories, QStringView CategoryTag, QStringView ZoneTag, const QString& Id);

// A zone just added at the end of its list, with its "Id" and its system,
// enters the tables of its collection; nothing without an index.
void EnterAddedZone(TXMLZone& Zone);

// Whether a zone of the collection may name the system: false only when an
// index lives and no zone has named it since the index first looked (the
// systems zones name are entered through EnterZoneSystem); true without one.
bool MayNameSystem(const TXMLZoneCategoryDataContainer& Categories, const QString& SystemId);
// A zone that now names its system ("CVC" written) enters the tables.
void EnterZoneSystem(TXMLZone& Zone);
