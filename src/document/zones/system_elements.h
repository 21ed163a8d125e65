#pragma once

#include "document/building/typed_value_elements.h"
#include "document/core/regulation_bits.h"
#include "document/core/xml_element_vokelle.h"

// Value elements that zones, HVAC systems, boiler and chiller groups
// register for particular children. Each writes its own value with the
// value element's setter, then brings its dependants in step; a dependant of
// this family is written raw, so two elements never call each other back.

class TXMLCVC;
class TXMLZone;
class TXMLChaudiere;
class TXMLRefroidisseur;

// ---- HVAC system ----

// The system type: a new type sets the type's pressure and intake
// temperature defaults and refreshes the zones the system serves.
class TXMLEC_CVC_SystemType : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
};

// The cooling system: every write sets the type's pressure defaults again.
class TXMLEC_CVC_COOLING_SYSTEM : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
};

// The energy of one of the three coils. A new energy takes the efficiency
// of a coil that already uses it (natural gas and propane stand for each
// other when none does), else the default of the energy, and the other
// coils follow.
class TXMLEC_CVC_Energy : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    bool IsElectric() const
    {
        const int id = ValueAsInteger(0);
        return id == 1090 || id == 1030;
    }
    bool IsGasOrPropane() const
    {
        const int id = ValueAsInteger(0);
        return id == 1092 || id == 1093 || id == 1031 || id == 1032;
    }

protected:
    virtual int CoilKind() const = 0;
    // The coil's codes of electricity, natural gas and propane.
    virtual int ElectricityId() const { return 1030; }
    virtual int NaturalGasId() const { return 1031; }
    virtual int PropaneId() const { return 1032; }
};
using IXMLEC_CVC_ENERGY = TXMLEC_CVC_Energy;

class TXMLEC_CVC_HEATING_ENERGY : public TXMLEC_CVC_Energy
{
protected:
    int CoilKind() const override;
};
class TXMLEC_CVC_PREHEATING_ENERGY : public TXMLEC_CVC_Energy
{
protected:
    int CoilKind() const override;
};
class TXMLEC_CVC_HUMIDIFIER_ENERGY : public TXMLEC_CVC_Energy
{
protected:
    int CoilKind() const override;
    int ElectricityId() const override { return 1090; }
    int NaturalGasId() const override { return 1092; }
    int PropaneId() const override { return 1093; }
};
using IXMLEC_CVC_HEATING_ENERGY = TXMLEC_CVC_HEATING_ENERGY;
using IXMLEC_CVC_PREHEATING_ENERGY = TXMLEC_CVC_PREHEATING_ENERGY;
using IXMLEC_CVC_HUMIDIFIER_ENERGY = TXMLEC_CVC_HUMIDIFIER_ENERGY;

// The efficiency of one coil: a new number (or PEBC number) goes to the
// other coils of the same energy too.
class TXMLEC_CVC_Efficiency : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void Set_PEBCValueDouble(double value) override;

protected:
    virtual int CoilKind() const = 0;
};
class TXMLEC_CVC_HEATING_EFFICIENCY : public TXMLEC_CVC_Efficiency
{
public:
    // The heating coil is a heat pump (1034).
    bool IsHeatPump() const;

protected:
    int CoilKind() const override;
};
class TXMLEC_CVC_PREHEATING_EFFICIENCY : public TXMLEC_CVC_Efficiency
{
protected:
    int CoilKind() const override;
};
class TXMLEC_CVC_HUMIDIFIER_EFFICIENCY : public TXMLEC_CVC_Efficiency
{
protected:
    int CoilKind() const override;
};
using IXMLEC_CVC_HEATING_EFFICIENCY = TXMLEC_CVC_HEATING_EFFICIENCY;
using IXMLEC_CVC_PREHEATING_EFFICIENCY = TXMLEC_CVC_PREHEATING_EFFICIENCY;
using IXMLEC_CVC_HUMIDIFIER_EFFICIENCY = TXMLEC_CVC_HUMIDIFIER_EFFICIENCY;

// The heat recovery type: every write sets the default of the recovery
// efficiency from the simulation project.
class TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
};
using IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE = TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE;

// ---- zone ----

// The terminal heating of a zone (1442 to 1445, 0 for none).
class TXMLEC_CVCA_TERMINAL : public TXMLElementVokelle
{
public:
    // A zone of no system, or of a system other than the dual-duct kinds
    // (1221, 1222, 2005); a zone of an induction system (1214, 1216, 2003)
    // only when served indirectly. A zone naming an unknown system counts
    // as a zone of none.
    bool IsTerminalAllowed();
    bool HasTerminal() const { return ValueAsInteger(0) != 0; }
    bool IsTypeA() const;
    bool IsTerminalUsed() const { return HasTerminal(); }
    bool IsTypeB() const { return ValueAsInteger(0) == 1445; }
    bool IsTypeC();
    bool IsTypeD() const;
    bool IsTypeE();
};
using IXMLEC_CVCA_TERMINAL = TXMLEC_CVCA_TERMINAL;

class TXMLEC_CVCA_PERIPHERAL : public TXMLElementVokelle
{
public:
    bool IsTerminalAllowed() const { return true; }
};
using IXMLEC_CVCA_PERIPHERAL = TXMLEC_CVCA_PERIPHERAL;

// The energy of the terminal heating (1411 electricity, 1412 to 1414
// fuels, 1415 hot water, 1416 heat pump). Moving into or out of the fuels
// makes the terminal efficiency follow its default again.
class TXMLEC_CVCA_TERMINAL_ENERGY : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    bool IsElectric();
    bool IsFuel();
    bool IsOilWithNetwork();

private:
    bool ZoneHasTerminal();
};
using IXMLEC_CVCA_TERMINAL_ENERGY = TXMLEC_CVCA_TERMINAL_ENERGY;

// Fresh air of a zone: per area, per occupant and the area per occupant
// keep each other in step on the side the zone says the user gives.
class TXMLEC_OccupationDensity : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
class TXMLEC_NewAirPerOccupant : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
class TXMLEC_NewAirPerSurface : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
using IXMLEC_OccupationDensity = TXMLEC_OccupationDensity;
using IXMLEC_NewAirPerOccupant = TXMLEC_NewAirPerOccupant;
using IXMLEC_NewAirPerSurface = TXMLEC_NewAirPerSurface;

// A zone's window type of one facade ("ZonesWindowTypeN" writes
// "ZonesWindowUN" and "ZonesWindowCARSN").
class TXMLEC_ZonesWindowType : public TXMLEC_WindowType
{};
class TXMLEC_ZonesSlabOnGradeIsolation : public TXMLEC_SlabOnGradeIsolation
{
protected:
    QStringView FactorTag() const override { return u"ZonesSlabOnGradeThermalFactor"; }
};
class TXMLEC_ZonesBasementWallIsolation : public TXMLEC_BasementWallIsolation
{
protected:
    QStringView FactorTag() const override { return u"ZonesBasementWallThermalFactor"; }
};

// ---- boiler group ----

// The boiler energy (1530 electricity, 1531 to 1533 fuels, 1533 oil): a new
// energy resets the efficiency default.
class TXMLEC_Boiler_Energy : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
    bool IsElectric() const { return ValueAsInteger(0) == 1530; }
    bool IsFuel() const
    {
        const int id = ValueAsInteger(0);
        return id >= 1531 && id <= 1533;
    }
    bool IsOilWithNetwork() const;
};
using IXMLEC_Boiler_Energy = TXMLEC_Boiler_Energy;

// The boiler type: a new type moves the hot-water loop's set point default,
// then resets the efficiency default.
class TXMLEC_Boiler_Type : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
using IXMLEC_Boiler_Type = TXMLEC_Boiler_Type;

// The number of boilers: a new number moves the hot-water loop's set point
// default.
class TXMLEC_Boiler_Number : public TXMLElementVokelle
{
public:
    void Set_Value(const QString& value) override;
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
    void SetText(const QString& value) { Set_Value(value); }
};
using IXMLEC_Boiler_Number = TXMLEC_Boiler_Number;

// ---- chiller group ----

// The condenser type: a new type moves the hot-water loop's set point
// default; moving into or out of geothermal (1623) makes the chiller
// efficiency follow its default again.
class TXMLEC_Chiller_CondenserType : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
using IXMLEC_Chiller_CondenserType = TXMLEC_Chiller_CondenserType;

// The number of chillers: every text written moves the hot-water loop's set
// point default; a number is written as any value element's.
class TXMLEC_Chiller_Number : public TXMLElementVokelle
{
public:
    void Set_Value(const QString& value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
    void SetText(const QString& value) { Set_Value(value); }
};
using IXMLEC_Chiller_Number = TXMLEC_Chiller_Number;

class TXMLEC_Chiller_VariableSpeedCompressor : public TXMLElementVokelle
{};
