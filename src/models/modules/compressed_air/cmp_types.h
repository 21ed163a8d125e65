#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The six compressed-air measures, one per type, in their fixed order.
// The ordinals are the measures' positions in the project.
enum class TOrvcmpMeasureType
{
    cmtNewCompressor,
    cmtNewCompressor75HP,
    cmtNewDryer,
    cmtNewDessicantDryer,
    cmtNewAirValve,
    cmtMoreAirStorage,
};

inline constexpr int CmpMeasureTypeCount = 6;

// What a dryer or the added storage is connected to. Ordinals are stored
// ("CONN" of a measure section).
enum class TOrvcmpEquipmentConnection
{
    cecUndefined,
    cecToSystem,
    cecToProposedKomp,
    cecToExistingFixKomp,
    cecToExistingVarKomp,
    cecToSystemFixKomp,
};

inline constexpr int CmpEquipmentConnectionCount = 6;

QString CmpEquipmentConnectionCaption(TOrvcmpEquipmentConnection Value);
// The connection of a stored ordinal; cecUndefined for one out of range.
TOrvcmpEquipmentConnection CmpEquipmentConnectionFromOrdinal(int Ordinal);

// A set of connections, one bit per enumerator.
class TOrvcmpConnectionSet
{
public:
    constexpr TOrvcmpConnectionSet() = default;
    constexpr TOrvcmpConnectionSet(std::initializer_list<TOrvcmpEquipmentConnection> Values)
    {
        for (TOrvcmpEquipmentConnection value : Values)
            FBits |= Bit(value);
    }

    constexpr bool Contains(TOrvcmpEquipmentConnection Value) const { return (FBits & Bit(Value)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr bool operator==(const TOrvcmpConnectionSet&) const = default;

private:
    static constexpr unsigned Bit(TOrvcmpEquipmentConnection Value)
    {
        return 1u << static_cast<unsigned>(Value);
    }
    unsigned FBits = 0;
};

// Orifice sizes of a solenoid drain. Ordinals are stored ("AVnVD").
enum class TOrvcmpAirValveDiameter
{
    avd1_8,
    avd1_4,
    avd3_8,
    avd1_2,
};

inline constexpr int CmpAirValveDiameterCount = 4;

extern const std::array<const char16_t*, CmpAirValveDiameterCount> CmpAirValveDiameterCaptions;
// Orifice diameter, inches.
extern const std::array<double, CmpAirValveDiameterCount> CmpAirValveOrificeDiameters;
// Air lost by one purge, cfm.
extern const std::array<double, CmpAirValveDiameterCount> CmpAirValveAirPurges;

// One row of the measure-type table.
struct rTOrvcmpTypeMes
{
    const char16_t* tag;   // "CMP0" ...
    const char16_t* name;  // full title
    const char16_t* abrv;  // short title
    const char16_t* refs;  // reference-scenario title
    const char16_t* opts;  // optimized-scenario title
    const char16_t* code;  // programme code
    const char16_t* sexi;  // title of the existing-equipment list
    const char16_t* scon;  // title of the kept-equipment list
    const char16_t* snew;  // title of the new equipment
    const char16_t* sequ;  // equipment word
    bool eper;             // working periods
    bool eequ;             // existing list enabled
    bool eeqk;             // kept list enabled
    bool eeqn;             // new equipment enabled
    bool hequ;             // existing list must hold an item
    bool heqk;             // kept list must hold an item
};

extern const std::array<rTOrvcmpTypeMes, CmpMeasureTypeCount> CmpMeasureTypeTable;

inline const rTOrvcmpTypeMes& CmpMeasureTypeRow(TOrvcmpMeasureType TypeOf)
{
    return CmpMeasureTypeTable[static_cast<std::size_t>(TypeOf)];
}

// Power drawn at part load, in percent of full-load power, for 0, 10 ... 100 %
// of capacity: row 0 without storage figure, rows 1 to 3 for 1, 2 and 3 gal/cfm.
extern const std::array<std::array<double, 11>, 4> CmpPartLoadPowerTable;

// Figures of the compressed-air texts: stored with 4 decimals, 15 significant digits.
inline constexpr int CmpStoredDecimals = 4;
inline constexpr int CmpPrecision = 15;

// A flow as a message parameter: Name, the flow without decimals in the
// user's number format, " cfm".
QString CmpFlowParameter(QStringView Name, double Flow);
