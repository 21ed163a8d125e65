#pragma once

#include "document/core/regulation_bits.h"
#include "document/core/xml_element_vokelle.h"

// Value elements that the study registers for particular children. They keep
// their dependent values in step once their rules are in; until then they
// store their value as any value element does.

// The azimuth of the building in degrees: writing it moves the sibling
// "BldgOrientation" to the 45-degree sector that holds it.
class TXMLEC_BldgAzimuth : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
using IXMLEC_BldgAzimuth = TXMLEC_BldgAzimuth;

// The orientation sector (3701 north to 3708): writing it sets the sibling
// "BldgAzimuth" to the sector's direction.
class TXMLEC_BldgOrientation : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    void SetNumber(double value) { Set_ValueDouble(value); }
};
using IXMLEC_BldgOrientation = TXMLEC_BldgOrientation;

// The energy of the domestic hot water: 1001 electricity, 1002 to 1004
// fuels (1004 oil). A new energy resets the default of the study's
// "DHWEfficiency".
class TXMLEC_DHW_Energy : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
    bool IsElectric() const { return ValueAsInteger(0) == 1001; }
    bool IsFuel() const
    {
        const int id = ValueAsInteger(0);
        return id >= 1002 && id <= 1004;
    }
    // Oil, in a building whose reference building is served by a network
    // other than 21.
    bool IsOilWithNetwork() const;
};
using IXMLEC_DHW_Energy = TXMLEC_DHW_Energy;
// The weather station (a weather-city identifier). Its PEBC side holds the
// climatic region of the station's reference city (4051 to 4053 of the
// list "WeatherRegions"); a city outside the three regions is refused with
// eNuvException "Région invalide pour le Québec" and nothing is written.
// Without the region (failed lookup) only the station is written.
class TXMLEC_WeatherData : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
};
// The basement-wall insulation choice: a new choice other than none (1599)
// writes the sibling thermal factor ("BasementThermalFactor" of the study)
// from the reference data.
class TXMLEC_BasementWallIsolation : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;

protected:
    virtual QStringView FactorTag() const { return u"BasementThermalFactor"; }
};
// The slab-on-grade insulation choice: a new choice other than none (1699)
// writes the sibling thermal factor ("SlabOnGradeThermalFactor" of the
// study) from the reference data.
class TXMLEC_SlabOnGradeIsolation : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;

protected:
    virtual QStringView FactorTag() const { return u"SlabOnGradeThermalFactor"; }
};
// The window type of one facade, named <prefix>Type<facade>: a new type
// other than none (1399) writes the facade's <prefix>U<facade> and
// <prefix>CARS<facade> ("WindowUE", "WindowCARSE" for "WindowTypeE") from the
// reference data.
class TXMLEC_WindowType : public TXMLElementVokelle
{
public:
    void Set_ValueDouble(double value) override;
};

// The distribution network of the reference building's study, through which
// the oil tests of every energy element look; none without one.
class TXMLEC_DistributionNetwork;
const TXMLEC_DistributionNetwork* ReferenceDistributionNetwork(const TXMLNode& Element);

// The distribution network a building is served by.
class TXMLEC_DistributionNetwork : public TXMLElementVokelle
{
public:
    // The identifier names one of the networks (17 to 22).
    bool IsNetworkCode() const
    {
        const int id = ValueAsId(0);
        return id >= 17 && id <= 22;
    }
    bool IsNetworkCodeNot21() const { return IsNetworkCode() && ValueAsId(0) != 21; }
};
using IXMLEC_DistributionNetwork = TXMLEC_DistributionNetwork;
