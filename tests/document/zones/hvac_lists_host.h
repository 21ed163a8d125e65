/*
 * Answers list look-ups by name from memory, so code that asks the document host for its lists can
 * run in a test. The constructor builds the lists once through Add, and GetListByName then hands
 * out pointers to them. A test registers the host before the checks run and keeps it alive while
 * they may still use a list.
 */
#pragma once

#include "document/core/document_host.h"
#include "document/core/item_list.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <memory>

// Every list the value checks and the terminal setters of the zones, their
// refrigeration and their systems read, with round identifiers, descriptions "E<identifier>"
// and the first as the default.
class THvacListsHost : public IOrvDocumentHost
{
public:
    THvacListsHost()
    {
        // The order matters, since the first identifier becomes the default: a system added
        // without a type is expected to end up as 2001.
        Add("SystemType", {2001, 2002, 2003, 2004, 2005, 2006, 1211, 1213, 1214, 1216, 1217, 1221});
        Add("CVCCentralPreheatingEnergy", {0, 1030, 1031, 1032, 1033});
        Add("CVCCentralHeatingEnergy", {1030, 1031, 1032, 1033, 1034});
        Add("CVCCentralAirHumidifierEnergy", {0, 1090, 1091, 1092, 1093});
        Add("CVCCentralAirHeatRecoveryType", {1166, 1161});
        Add("BoilersEnergySource", {1530, 1531, 1532, 1533});
        Add("BoilersType", {3801, 3802, 3803});
        Add("BoilersModulation", {1, 2});
        Add("ChillersCondenserType", {1620, 1621, 1622, 1623});
        Add("ChillersType", {1600, 1601, 1602, 1603});
        Add("CoolingTowerType", {1, 2});
        // A leading 0 makes 0 the default here, so it has to be a real item of the list.
        Add("ZonesCVCTerminalHeatingType", {0, 1440, 1441, 1442, 1443, 1444, 1445});
        Add("ZonesCVCTerminalHeatingEnergy", {1411, 1412, 1413, 1414, 1415, 1416});
        Add("ZonesCVCTerminalPerimHeatingType", {0, 1470, 1471});
        Add("ChilledCounterClassLowTemp", {3100, 3103, 3105, 3109});
        Add("ChilledCounterClassMidTemp", {3101, 3102, 3104, 3106, 3110});
        Add("ChilledCounterClassHighTemp", {3107, 3108, 3112, 3111});
        Add("CompressorCondensingType", {2300, 2301});
        Add("PressureControl", {2310, 2311});
        Add("ChilledCountersDehumidification", {2320, 2321});
        Add("CoolingRecoveryType", {0, 2501});
        Add("DefrostingType", {2350, 2351});
        // The checks' own default (2400) is not the list's.
        Add("DefrostingControlType", {2401, 2400});
        Add("AntiCondensationControlType", {2450, 2451});
        Add("ZonesWindowType", {1310, 1311, 1316, 1318, 1399});
        Add("ZonesWindowsMountType", {3401, 3402});
        Add("ZonesRoofType", {3302, 3300, 3301});
        Add("ZonesSlabOnGradeIsolation", {1699, 1601});
        Add("ZonesBasementWallIsolation", {1599, 1501});
        Add("ZonesPoolDeshumidification", {2201, 2202, 2203});
        Add("ZonesLightingCtrlsType", {0, 1481, 1482, 1488});
    }
    // The host keeps ownership of the list returned. An unknown name gives null.
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        // The map orders its keys with case, so a direct find would miss a name written in other
        // letters; the scan compares without case instead.
        for (const auto& [name, list] : lists)
            if (name.compare(Name, Qt::CaseInsensitive) == 0)
                return list.get();
        return nullptr;
    }

private:
    // The identifiers must not be empty, because the first one is read for the default. For {2401,
    // 2400} the items are E2401 and E2400, and the default is 2401.
    void Add(const char* name, std::initializer_list<int> ids)
    {
        auto list = std::make_unique<TOrvItemList>(QLatin1String(name));
        for (int id : ids)
            list->AddItem(id, QStringLiteral("E%1").arg(id), QString(), 0);
        list->SetDefaultID(*ids.begin());
        // Adding a name a second time would replace and free the earlier list.
        lists[QLatin1String(name)] = std::move(list);
    }
    std::map<QString, std::unique_ptr<TOrvItemList>> lists;
};
