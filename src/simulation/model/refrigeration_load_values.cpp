/*
 * Reads the settings of refrigerated counters and cold rooms from a name=value list into the
 * equipment's temperature levels and condenser fields. Each LoadValues hands LoadLevels a count
 * key, a one-letter key prefix, a limit and a level reader, then reads the settings of its own
 * kind. LoadLevels passes the reader a prefix such as "C0_" for one level, and takes the settings
 * common to the equipment from index 3 of the same letter. A count that is too large yields fewer
 * levels, and a pick index out of range yields the first choice.
 */
#include "framework/base/diagnostics.h"
#include "framework/base/string_list.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/schedule_names.h"

#include <algorithm>
#include <cmath>

namespace
{

// An enumeration from a pick index, its first value when out of range.
template <class E> E EnumOf(int Value, int Count)
{
    // The values 0 to Count - 1 must be enumerators of E: with Count 4, 3 is kept while 4 and -1
    // give 0.
    return static_cast<E>(Value >= 0 && Value < Count ? Value : 0);
}

// A count of the document, 0 to the largest int.
int Number(const TStringList& List, const QString& Key)
{
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined.
    return static_cast<int>(std::clamp(GetVarNumber(List, Key), 0.0, 2147483647.0));
}

// An efficiency of the document: one too small to divide by reads as none.
double Efficiency(const TStringList& List, const QString& Key)
{
    const double value = EquipmentFigure(List, Key);
    // The test is on size and not on sign: 0.0000005 becomes 0, while -0.5 is kept.
    return std::abs(value) < 1e-6 ? 0 : value;
}

bool IsOne(const TStringList& List, const QString& Key)
{
    return List.Values(Key) == QLatin1String("1");
}

bool HasKey(const TStringList& List, const QString& Key)
{
    return List.IndexOfName(Key) >= 0;
}

// The settings every level reads under its prefix.
void LoadLevelCommon(TOrvCustomTemperatureLevel& Level, const TStringList& List, const QString& P)
{
    Level.SetEfficiency(Efficiency(List, P + QStringLiteral("EFF")));
    Level.SetDefrosting(EnumOf<TOrvDefrostingType>(GetVarPickIndex(List, P + QStringLiteral("DEFR"), 0), 4));
    Level.SetDefrostControl(
        EnumOf<TOrvDefrostingControlType>(GetVarPickIndex(List, P + QStringLiteral("DEFC"), 1), 3));
    Level.SetSubCooling(IsOne(List, P + QStringLiteral("SUBC")));
    Level.SetLightingRegulation(IsOne(List, P + QStringLiteral("REGL")));
}

// A counter level's cabinets: only those whose length the list holds, so
// that a count no list can back makes no more than the keys given.
void LoadCounterLevel(TOrvCustomTemperatureLevel& Level, const TStringList& List, const QString& P)
{
    const int count = Number(List, P + QStringLiteral("NB"));
    int j = 0;
    // Stops at the first missing length, so keys after a gap are not read: a count of 4 with L0,
    // L1 and L3 makes two cabinets and leaves j at 2, which sets off the warning below.
    for (; j < count; ++j) {
        const QString n = QString::number(j);
        if (!HasKey(List, P + u'L' + n))
            break;
        const TOrvDisplayCabinetType type = DisplayCabinetTypeOfCode(List.Values(P + u'T' + n));
        Level.NewCabinet(type, EquipmentFigure(List, P + u'A' + n), EquipmentFigure(List, P + u'E' + n),
                         EquipmentFigure(List, P + u'V' + n), EquipmentFigure(List, P + u'L' + n));
    }
    if (j < count)
        qCWarning(lcOrvSimulation) << "display cabinets: count" << count << "of" << P << "but" << j
                                   << "given";
    LoadLevelCommon(Level, List, P);
}

void LoadColdRoomLevel(TOrvCustomTemperatureLevel& Level, const TStringList& List, const QString& P)
{
    // The cast is unchecked: this reader may be given to LoadLevels only by equipment whose levels
    // are cold rooms.
    auto& room = static_cast<TOrvTemperatureLevelColdRoom&>(Level);
    room.SetArea(EquipmentFigure(List, P + QStringLiteral("AREA")));
    room.SetAreaLighting(EquipmentFigure(List, P + QStringLiteral("LDEN")));
    room.SetAreaVentilation(EquipmentFigure(List, P + QStringLiteral("VENT")));
    LoadLevelCommon(Level, List, P);
}

}  // namespace

void TOrvCustomRefrigerationEquipment::LoadLevels(const TStringList& List, const QString& CountKey,
                                                  const QString& P, int MaxLevels,
                                                  void (*Level)(TOrvCustomTemperatureLevel&,
                                                                const TStringList&, const QString&))
{
    const int asked = Number(List, CountKey);
    // Bounded by the levels that exist as well as by the limit, because GetItem is called for each
    // index below the count.
    const int count = std::clamp(asked, 0, std::min(MaxLevels, FTemperatureLevels->Count()));
    if (asked > count)
        qCWarning(lcOrvSimulation) << "refrigeration:" << CountKey << asked << "levels, kept" << count;
    for (int i = 0; i < count; ++i)
        Level(*FTemperatureLevels->GetItem(i), List, P + QString::number(i) + u'_');
    // Index 3 lies past the level prefixes, which end at 2 for counters and 1 for cold rooms, so
    // these keys cannot clash with a level's, and they are read even when the count is 0.
    const QString q = P + QStringLiteral("3_");
    FTypeOfCondenser = EnumOf<TOrvCondenserType>(GetVarPickIndex(List, q + QStringLiteral("TCON"), 1), 5);
    FDischargePressureControl =
        EnumOf<TOrvDischargePressureControl>(GetVarPickIndex(List, q + QStringLiteral("PREF"), 1), 4);
    FHeatRecovery = EnumOf<TOrvHeatRecoveryType>(GetVarPickIndex(List, q + QStringLiteral("RECU"), 0), 6);
}

void TOrvRefrigeratedCounter::LoadValues(const TStringList& List)
{
    LoadLevels(List, QStringLiteral("COUNT"), QStringLiteral("C"), 3, LoadCounterLevel);
    const QString q = QStringLiteral("C3_");
    SetCondenserControl(
        EnumOf<TOrvRefrCondenserControlType>(GetVarPickIndex(List, q + QStringLiteral("CCON"), 1), 4));
    SetTypeOfDehum(EnumOf<TOrvDehumificatorType>(GetVarPickIndex(List, q + QStringLiteral("DESH"), 0), 6));
    SetAntiFogging(
        EnumOf<TOrvAntiFoggingControlType>(GetVarPickIndex(List, q + QStringLiteral("ANTI"), 0), 3));
    // A list without the key gives 1, whereas a key that is present goes through EquipmentFigure
    // whatever its value.
    SetHeatRecoveryPower(
        HasKey(List, q + QStringLiteral("RECP")) ? EquipmentFigure(List, q + QStringLiteral("RECP")) : 1);
}

void TOrvColdRoom::LoadValues(const TStringList& List)
{
    LoadLevels(List, QStringLiteral("CROOM"), QStringLiteral("F"), 2, LoadColdRoomLevel);
    SetHeatRecoveryPower(EquipmentFigure(List, QStringLiteral("F3_RECP")));
}
