#pragma once

// A document host for tests that run whole value checks: every list name
// is answered with a list whose entries are 1 (the default) and, for the
// lists whose fixed entries typed elements write, those entries.
#include "document/core/document_host.h"
#include "document/core/item_list.h"

#include <QString>

#include <map>

class TEveryListHost : public IOrvDocumentHost
{
public:
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        auto found = FLists.find(Name);
        if (found == FLists.end()) {
            found = FLists.emplace(Name, TOrvItemList(Name)).first;
            TOrvItemList& list = found->second;
            list.AddItem(1, QStringLiteral("Un"), QStringLiteral("One"), 0);
            list.SetDefaultID(1);
            const auto addRange = [&list](int First, int Last) {
                for (int id = First; id <= Last; ++id)
                    list.AddItem(id, QString::number(id), QString::number(id), 0);
            };
            if (Name == u"BldgOrientation")
                addRange(3701, 3708);
            else if (Name == u"WeatherRegions")
                addRange(4051, 4053);
            else if (Name == u"DHWEnergy")
                addRange(1001, 1004);
            else if (Name == u"SystemType")
                addRange(1211, 1224);
            // The entries that the zones' terminal setters and check write,
            // with their lists' own defaults.
            else if (Name == u"ZonesCVCTerminalHeatingEnergy") {
                addRange(1411, 1416);
                list.SetDefaultID(1411);
            } else if (Name == u"ZonesCVCTerminalHeatingType") {
                addRange(0, 0);
                addRange(1440, 1445);
                list.SetDefaultID(0);
            } else if (Name == u"ZonesCVCTerminalPerimHeatingType") {
                addRange(0, 0);
                addRange(1470, 1471);
                list.SetDefaultID(0);
            }
            // The defaults that the refrigeration checks give.
            else if (Name == u"CoolingRecoveryType") {
                addRange(0, 0);
                addRange(2501, 2501);
            } else if (Name == u"DefrostingControlType")
                addRange(2400, 2401);
        }
        return &found->second;
    }
    TOrvFlavour Flavour() const override { return FFlavour; }

    TOrvFlavour FFlavour = TOrvFlavour::flNuv;
    // Lists answered so far, by name; a test may add entries.
    mutable std::map<QString, TOrvItemList> FLists;
};
