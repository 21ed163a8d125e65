#pragma once

#include "document/core/regulation_bits.h"
#include "document/core/xml_element_vokelle.h"

// Value elements that the study registers for particular children. They keep
// their dependent values in step once their rules are in; until then they
// store their value as any value element does.
class TXMLEC_BldgAzimuth : public TXMLElementVokelle
{};
class TXMLEC_BldgOrientation : public TXMLElementVokelle
{};
class TXMLEC_DHW_Energy : public TXMLElementVokelle
{};
class TXMLEC_WeatherData : public TXMLElementVokelle
{};
class TXMLEC_BasementWallIsolation : public TXMLElementVokelle
{};
class TXMLEC_SlabOnGradeIsolation : public TXMLElementVokelle
{};
class TXMLEC_WindowType : public TXMLElementVokelle
{};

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
};
