/*
 * Counts the systems, zones and display cases of each building in an opened document and throws at
 * the first count above its limit. CheckOpenedZoneCounts works on plain nodes, building by
 * building, and hands over to CheckDisplayCases only when a total makes an excess possible. It
 * changes nothing in the document.
 */
#include "document/zones/zone_document_limits.h"

#include "document/core/xml_node.h"

#include <QString>

namespace
{

[[noreturn]] void Refuse(const char* What, qint64 Count, int Limit)
{
    // The first arg fills %1 with the count and the second fills %2 with the limit, so a message
    // needs both markers.
    throw EXMLDocumentError(QString::fromUtf8(What).arg(Count).arg(Limit));
}

void CheckDisplayCases(const TXMLNode& Categories)
{
    for (const TXMLNode* category : Categories.ChildElements()) {
        const TXMLNode* zones = category->FindChildNode(u"Data");
        if (!zones)
            continue;
        for (const TXMLNode* zone : zones->ChildElements()) {
            const TXMLNode* cases = zone->FindChildNode(u"ZonesChilledCounters");
            if (!cases)
                continue;
            for (const TXMLNode* level : cases->ChildElements()) {
                // The limit holds for each level on its own, so cases are not added up across
                // levels or zones here.
                const qint64 count = level->CountElementsAlong({u"ChilledCounter", u"Data", u"*"});
                if (count > MaxOpenedDisplayCasesPerLevel)
                    Refuse(
                        "Une température de la section « ZonesChilledCounters » compte %1 comptoirs, au-delà "
                        "des %2 que le programme peut ouvrir.",
                        count, MaxOpenedDisplayCasesPerLevel);
            }
        }
    }
}

}  // namespace

void CheckOpenedZoneCounts(const TXMLNode& Root)
{
    for (const TXMLNode* building : Root.ChildElements()) {
        if (!building->HasLocalName(u"VocationItem"))
            continue;
        // The subtracted 1 is the template. 19999 elements give 19998 systems and pass, 20000 are
        // refused; a count of 0 becomes -1 and passes too.
        const qint64 systems = building->CountElementsAlong({u"CVC", u"Data", u"*"}) - 1;
        if (systems > MaxOpenedHvacSystems)
            Refuse("La section « CVC » compte %1 systèmes, au-delà des %2 que le programme peut ouvrir.",
                   systems, MaxOpenedHvacSystems);
        const TXMLNode* zones = building->FindChildNode(u"Zones");
        const TXMLNode* categories = zones ? zones->FindChildNode(u"ZoneCategoryData") : nullptr;
        if (!categories)
            continue;
        for (const TXMLNode* category : categories->ChildElements()) {
            const qint64 count = category->CountElementsAlong({u"Data", u"*"}) - 1;
            if (count > MaxOpenedZonesPerCategory)
                Refuse(
                    "Une catégorie de la section « Zones » compte %1 zones, au-delà des %2 que le programme "
                    "peut ouvrir.",
                    count, MaxOpenedZonesPerCategory);
        }
        // Only a building with that many cases in all can have a level
        // past the limit: the zones are visited only then.
        const qint64 cases = categories->CountElementsAlong(
            {u"*", u"Data", u"*", u"ZonesChilledCounters", u"*", u"ChilledCounter", u"Data", u"*"});
        // Two levels of 60 cases add up to 120 and start the detailed walk, which then finds 60
        // under 99 and accepts both.
        if (cases > MaxOpenedDisplayCasesPerLevel)
            CheckDisplayCases(*categories);
    }
}
