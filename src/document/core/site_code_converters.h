#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/app/velta_application.h"

// The building's use, utility, tariff and site, and its envelope choices.

// Codes without a use of their own give bvOther, silently.
TOrvBuildingVocation VocationCodeToBuildingVocation(int Code);
// Distribution networks 1..22; another code gives euUndefined, silently.
TOrvElectricUtility UtilityCodeToElectricUtility(int Code);
TOrvProvinces ProvinceCodeToProvince(int Code);
TOrvRegions RegionCodeToRegion(int Code);
// Codes 3..16 name a reference city, every other one Montréal.
TOrvReferenceCity ReferenceCityCodeTable(int Code);
// The same, except that the laboratory edition always simulates with
// Montréal.
TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code, TVeltaApplicationClient Client);
// With the client of the application object; without one, as the first
// edition.
TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code);
// The reference city of an existing building's weather station (1, 3..15);
// rcUndefined for another code.
TOrvReferenceCity WeatherStationCodeToReferenceCity(int Code);
// The position in the utility's rate-type list of a customer account's
// tariff 1..7 (6 and 7 trade places); 0 for another code, silently.
int TariffCodeToRateType(int Code);
TOrvFloorWeightType FloorWeightCodeToType(int Code);
TOrvRoofType RoofTypeCodeToRoofType(int Code);
// Glazing index 1..14; 1399 (no glazing) and unknown codes give 0.
int WindowTypeCodeToGlassIndex(int Code);
TOrvWindowType WindowMountCodeToWindowType(int Code);
int BasementWallIsolationCodeToIndex(int Code);
int SlabOnGradeIsolationCodeToIndex(int Code);
