#pragma once

#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"

#include <QString>
#include <QStringView>

#include <array>

// The words of the DOE-2 engines' reports and the captions the results are
// shown under: fuels by TOrvEnergyType, end uses by TOrvUsageID, the
// electrical-or-fuel kinds, and the report names of the extraction's error
// bits. Caption tables give French then English for each value.

inline constexpr int Doe2FuelCount = 13;
inline constexpr int Doe2EndUseCount = 19;
inline constexpr int Doe2ReportNameCount = 26;

inline constexpr std::array<QStringView, Doe2FuelCount> Doe2FuelNames{
    u"OTHER-FUEL",    u"ELECTRICITY", u"NATURAL-GAS", u"LPG",  u"FUEL-OIL", u"DIESEL-OIL", u"COAL",
    u"CHILLED-WATER", u"STEAM",       u"METHANOL",    u"SITE", u"SOURCE",   u"TOTAL"};

inline constexpr std::array<QStringView, Doe2FuelCount * 2> Doe2FuelCaptions{
    u"Autre",    u"Other",    u"Electricité",  u"Electricity",  u"GazNaturel", u"NaturalGas",
    u"Propane",  u"Propane",  u"Mazout",       u"MazoutOil",    u"Essence",    u"DieselOil",
    u"Charbon",  u"Coal",     u"EauRefroidie", u"ChilledWater", u"VapeurEau",  u"Steam",
    u"Méthanol", u"Methanol", u"Site",         u"Site",         u"Source",     u"Source",
    u"Total",    u"Total"};

inline constexpr std::array<QStringView, Doe2EndUseCount> Doe2EndUseNames{u"W.T.F.",
                                                                          u"AREA LIGHTS",
                                                                          u"TASK LIGHTS",
                                                                          u"EXT LIGHTS",
                                                                          u"MISC EQUIPMT",
                                                                          u"SOURCE USES",
                                                                          u"SPACE HEAT",
                                                                          u"SPACE COOL",
                                                                          u"HEAT REJECT",
                                                                          u"PUMPS & MISC",
                                                                          u"VENT FANS",
                                                                          u"REFRIGERATN",
                                                                          u"SUPPLMT HEAT",
                                                                          u"DOMHOT WATER",
                                                                          u"EXT MISC",
                                                                          u"COGENERATION",
                                                                          u"x",
                                                                          u"y",
                                                                          u"TOTAL"};

inline constexpr std::array<QStringView, Doe2EndUseCount * 2> Doe2EndUseCaptions{
    u"Inconnu",      u"Unknown",         u"Éclairage int.", u"AreaLights",    u"ÉclairageTâche",
    u"TaskLights",   u"Éclairage ext.",  u"ExtLights",      u"Équipements",   u"MiscEquipmt",
    u"SourceUses",   u"SourceUses",      u"Chauffage",      u"SpaceHeat",     u"Climatisation",
    u"SpaceCool",    u"Rej. chaleur",    u"HeatReject",     u"Pompes div.",   u"PumpsMisc",
    u"Ventilateurs", u"VentFans",        u"Réfrigération",  u"Refrigeration", u"Humidification",
    u"Humidifier",   u"Eau chaude san.", u"DomHotWater",    u"ExtDivers",     u"ExtMisc",
    u"Cogénération", u"Cogeneration",    u"Procédés",       u"Process",       u"Autre",
    u"Other",        u"Total",           u"Total"};

inline constexpr std::array<QStringView, Doe2EndUseCount * 2> Doe2EndUseShortCaptions{
    u"?",      u"?",           u"ÉclInt", u"AreaLights",
    u"ÉclTch", u"TaskLights",  u"ÉclExt", u"ExtLights",
    u"Équipm", u"MiscEquipmt", u"SrcUse", u"SourceUses",
    u"Chauff", u"SpaceHeat",   u"Climat", u"SpaceCool",
    u"RejCha", u"HeatReject",  u"PompDi", u"PumpsMisc",
    u"Ventil", u"VentFans",    u"Réfrig", u"Refrigeration",
    u"Humidi", u"Humidifier",  u"EauChS", u"DomHotWater",
    u"ExtDiv", u"ExtMisc",     u"Cogéne", u"Cogeneration",
    u"Procéd", u"Process",     u"Autre",  u"Other",
    u"Total",  u"Total"};

// The eleven uses that listings and result tables show, in their order.
inline constexpr std::array<TOrvUsageID, 11> SummaryUsages{
    TOrvUsageID::ueAreaLights,  TOrvUsageID::ueExtLights, TOrvUsageID::ueMiscEquipmt,
    TOrvUsageID::ueHeatReject,  TOrvUsageID::ueVentFans,  TOrvUsageID::ueSpaceHeat,
    TOrvUsageID::ueSpaceCool,   TOrvUsageID::uePumpsMisc, TOrvUsageID::ueRefrigeration,
    TOrvUsageID::ueDomHotWater, TOrvUsageID::ueOther};

// By TOrvElectricalOrFuel.
inline constexpr std::array<QStringView, 6> ElectricalOrFuelCaptions{
    u"Electricité", u"Electricity", u"Combustible", u"Fuel", u"Total", u"Total"};
inline constexpr std::array<QStringView, 6> ElectricalOrFuelLetters{u"E", u"E", u"C", u"F", u"T", u"T"};

// What follows a value in a listing: nothing, a computed value, a total.
inline constexpr std::array<QStringView, 3> Doe2ValueSuffixes{u"", u" ©", u" tot"};

// The name of each error bit of an extraction (bits 0 to 25).
inline constexpr std::array<QStringView, Doe2ReportNameCount> Doe2ReportNames{
    u"gen0", u"gen1", u"PSB", u"PSE", u"BEPS", u"BEPU", u"LVB", u"LSB", u"LSA",
    u"info", u"mess", u"SSF", u"PSD", u"SVA",  u"PVA",  u"SSP", u"SSD", u"ESE",
    u"ESD",  u"HR",   u"LVD", u"SSB", u"PSF",  u"SSA",  u"LSC", u"REFG"};

// Index of a fuel or end-use name of the reports, compared without regard
// to case; 0 (other fuel, unknown end use) when it is none of them.
int FindFuelIndex(QStringView Name);
int FindEndUseIndex(QStringView Name);

QString Doe2FuelCaption(TOrvEnergyType Fuel);
QString Doe2EndUseCaption(TOrvUsageID Usage);
QString Doe2EndUseShortCaption(TOrvUsageID Usage);
QString ElectricalOrFuelCaption(TOrvElectricalOrFuel Kind);
