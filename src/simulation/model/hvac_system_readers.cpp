// An HVAC system's own settings, read from the name=value list the building
// hands it when it builds itself from variable files.
#include "simulation/model/hvac_system.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "framework/base/string_list.h"

#include <cmath>

namespace
{

// More served spaces than a system's list holds are not read.
constexpr int kMaxZones = 99;

double Number(const TStringList& List, const QString& Key)
{
    double value = 0;
    return TryStrToFloat(List.Values(Key).trimmed(), value) && std::isfinite(value) ? value : 0;
}

}  // namespace

void TOrvHvacCustomSystem::loadVar(const TStringList& List)
{
    int makeUp = 0;
    SetIdxAirMakeUp(TryStrToInt(List.Values(QStringLiteral("SYS_AM")).trimmed(), makeUp) ? makeUp - 1 : -1);
    SetName(List.Values(QStringLiteral("SNAME")));
    SetXMLID(List.Values(QStringLiteral("XMLID")));
    const QStringList zones = List.Values(QStringLiteral("ZONES")).split(u',');
    int read = 0;
    for (const QString& item : zones) {
        const QString text = item.trimmed();
        if (text.isEmpty())
            continue;
        if (++read > kMaxZones)
            break;
        int number = 0;
        if (!TryStrToInt(text, number)) {
            qCWarning(lcOrvSimulation) << "HVAC system" << Name() << ": no space number" << text;
            continue;
        }
        AddSpace(number - 1);
    }
    FVentilationSystem.SetSupply(Number(List, QStringLiteral("DEBIT_VENT")));
}
