/*
 * Turns one list of child elements into the typed accessors of a study node, and adds methods that
 * read, default and check those children. The node's own XML is the shared state: what a Set
 * method or the value check writes is also part of the text that the checksum adds up. Defaults
 * come in pairs, a Get that computes from engine data and a Set that decides whether the result is
 * stored. Because even a read can append a child, no method here is const, and a checksum taken
 * before such a read need not match one taken after it.
 */
#pragma once

#include "document/building/building_sections.h"
#include "document/building/typed_value_elements.h"
#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

// The study record "Etude" of a building description: the flat part of the
// building, from the application's identification to the wizard inputs.
// Every child is reached by name; reading an absent child appends it.
class TXMLEtudeContainer : public TXMLNode
{
public:
// Each row gives a kind, a child name and a type. Integer, Text and Boolean rows carry void,
// because the kind alone settles what is read; Value, Element and List rows name the class or
// interface that represents the child. The name is all a row offers for finding its child, so its
// spelling is part of the document format: changing a letter makes the code look for a different
// child, and reading that one appends it beside the old data. Keep the spellings as they stand,
// including those that differ between similar rows.
#define TXMLETUDECONTAINER_CHILDREN(X)                                                                       \
    X(Integer, Index, void)                                                                                  \
    X(Value, GenericElement1, TXMLElementVokelle)                                                            \
    X(Value, AdmProjectNo, TXMLElementVokelle)                                                               \
    X(Value, AdmSoumissionCreationDate, TXMLElementVokelle)                                                  \
    X(Value, AdmProjectPhase, TXMLElementVokelle)                                                            \
    X(Value, AdmSimToolUsed, TXMLElementVokelle)                                                             \
    X(Value, AdmSoummisionReceptionDate, TXMLElementVokelle)                                                 \
    X(Text, AdmVerificationComment, void)                                                                    \
    X(Text, AdmReviewerName, void)                                                                           \
    X(Text, AdmReviewerTelephone, void)                                                                      \
    X(Text, AdmReviewerExtension, void)                                                                      \
    X(Text, AdmReviewerEmail, void)                                                                          \
    X(Text, AdmReviewerFirm, void)                                                                           \
    X(Boolean, AdmTechicalValidated, void)                                                                   \
    X(Boolean, AdmAdminValidated, void)                                                                      \
    X(Boolean, AdmRequestChanges, void)                                                                      \
    X(Value, ProjectClass, TXMLElementVokelle)                                                               \
    X(Value, ProjectTitle, TXMLElementVokelle)                                                               \
    X(Value, Vocation, TXMLElementVokelle)                                                                   \
    X(Value, RealVocation, TXMLElementVokelle)                                                               \
    X(Value, New, TXMLElementVokelle)                                                                        \
    X(Value, Renovation, TXMLElementVokelle)                                                                 \
    X(Value, Expansion, TXMLElementVokelle)                                                                  \
    X(Value, Maintenance, TXMLElementVokelle)                                                                \
    X(Value, ProjectAdress1, TXMLElementVokelle)                                                             \
    X(Value, ProjectAdress2, TXMLElementVokelle)                                                             \
    X(Value, ProjectProvince, TXMLElementVokelle)                                                            \
    X(Value, ProjectPostalCode, TXMLElementVokelle)                                                          \
    X(Value, CodeSCIAN, TXMLElementVokelle)                                                                  \
    X(Value, ProjectConstruction, TXMLElementVokelle)                                                        \
    X(Value, ClientOrvAccountProject, TXMLElementVokelle)                                                    \
    X(Value, ClientAccountProject, TXMLElementVokelle)                                                       \
    X(Value, ProjectOtherOrgOther, TXMLElementVokelle)                                                       \
    X(Value, ProjectOtherEnergyOth, TXMLElementVokelle)                                                      \
    X(Value, ProjectTown, TXMLElementVokelle)                                                                \
    X(Value, ClientOrvAccountProjectTarif, TXMLElementVokelle)                                               \
    X(Value, ClientOrvAccountNumber, TXMLElementVokelle)                                                     \
    X(Value, ClientOrvContractNumber, TXMLElementVokelle)                                                    \
    X(Value, ToskRateAvailable, TXMLElementVokelle)                                                          \
    X(Value, ProjectRun, TXMLElementVokelle)                                                                 \
    X(Value, ProjectOtherOrg, TXMLElementVokelle)                                                            \
    X(Value, ProjectOEECaseNumber, TXMLElementVokelle)                                                       \
    X(Value, ProjectOEEDateSubmission, TXMLElementVokelle)                                                   \
    X(Value, ProjectOtherEnergy, TXMLElementVokelle)                                                         \
    X(Value, WorkStatement, TXMLElementVokelle)                                                              \
    X(Value, WorkStartDate, TXMLElementVokelle)                                                              \
    X(Value, ClientName, TXMLElementVokelle)                                                                 \
    X(Value, ClientNumber, TXMLElementVokelle)                                                               \
    X(Value, ClientNEQNumber, TXMLElementVokelle)                                                            \
    X(Value, BldgManager, TXMLElementVokelle)                                                                \
    X(Value, ClientAdmRecipientNameGender, TXMLElementVokelle)                                               \
    X(Value, ClientAdmRecipientName, TXMLElementVokelle)                                                     \
    X(Value, ClientAdmRecipientTtile, TXMLElementVokelle)                                                    \
    X(Value, ClientAdmRecipientEmail, TXMLElementVokelle)                                                    \
    X(Value, ClientAdmRecipientTel, TXMLElementVokelle)                                                      \
    X(Value, ClientAdmRecipientTelExt, TXMLElementVokelle)                                                   \
    X(Value, ClientTechnicalManagerNameGender, TXMLElementVokelle)                                           \
    X(Value, ClientTechnicalManagerName, TXMLElementVokelle)                                                 \
    X(Value, ClientTechnicalManagerTitle, TXMLElementVokelle)                                                \
    X(Value, ClientTechnicalManagerTel, TXMLElementVokelle)                                                  \
    X(Value, ClientTechnicalManagerTelExt, TXMLElementVokelle)                                               \
    X(Value, ClientTechnicalManagerEmail, TXMLElementVokelle)                                                \
    X(Value, ClientMailingAdress1, TXMLElementVokelle)                                                       \
    X(Value, ClientMailingAdress2, TXMLElementVokelle)                                                       \
    X(Value, ClientMailingAdressProv, TXMLElementVokelle)                                                    \
    X(Value, ClientMailingAdressPostalCode, TXMLElementVokelle)                                              \
    X(Value, ClientMailingAdressTown, TXMLElementVokelle)                                                    \
    X(Value, ClientMailingAdressIsSite, TXMLElementVokelle)                                                  \
    X(Value, ClientTechMailingAdress1, TXMLElementVokelle)                                                   \
    X(Value, ClientTechMailingAdress2, TXMLElementVokelle)                                                   \
    X(Value, ClientTechMailingAdressProv, TXMLElementVokelle)                                                \
    X(Value, ClientTechMailingAdressPostalCode, TXMLElementVokelle)                                          \
    X(Value, ClientTechMailingAdressTown, TXMLElementVokelle)                                                \
    X(Value, ClientTechMailingAdressIsSite, TXMLElementVokelle)                                              \
    X(Value, ClientTechMailingAdressIsClientAdm, TXMLElementVokelle)                                         \
    X(Value, PrescNo, TXMLElementVokelle)                                                                    \
    X(Value, PrescNatureActivite, TXMLElementVokelle)                                                        \
    X(Value, PrescCompanyName, TXMLElementVokelle)                                                           \
    X(Value, PrescRespName, TXMLElementVokelle)                                                              \
    X(Value, PrescRespFonction, TXMLElementVokelle)                                                          \
    X(Value, PrescRespTel, TXMLElementVokelle)                                                               \
    X(Value, PrescRespTelExt, TXMLElementVokelle)                                                            \
    X(Value, PrescRespEMail, TXMLElementVokelle)                                                             \
    X(Value, PrescRespGender, TXMLElementVokelle)                                                            \
    X(Value, PrescRespTitle, TXMLElementVokelle)                                                             \
    X(Value, PrescRespNumber, TXMLElementVokelle)                                                            \
    X(Value, PrescMailingAdress1, TXMLElementVokelle)                                                        \
    X(Value, PrescMailingAdress2, TXMLElementVokelle)                                                        \
    X(Value, PrescMailingAdressProv, TXMLElementVokelle)                                                     \
    X(Value, PrescMailingAdressPostalCode, TXMLElementVokelle)                                               \
    X(Value, PrescMailingAdressTown, TXMLElementVokelle)                                                     \
    X(Value, PrescMailingAdressIsSite, TXMLElementVokelle)                                                   \
    X(Value, BldgAzimuth, TXMLEC_BldgAzimuth)                                                                \
    X(Value, BldgOrientation, TXMLEC_BldgOrientation)                                                        \
    X(Value, BldgConstructionType, TXMLElementVokelle)                                                       \
    X(Value, BldgZoneInputMode, TXMLElementVokelle)                                                          \
    X(Value, BldgZoneGeoMode, TXMLElementVokelle)                                                            \
    X(Value, DHWPower, TXMLElementVokelle)                                                                   \
    X(Value, DHWEfficiency, TXMLElementVokelle)                                                              \
    X(Value, DHWCapacity, TXMLElementVokelle)                                                                \
    X(Value, DHWConsumption, TXMLElementVokelle)                                                             \
    X(Value, DHWSchedule, TXMLElementVokelle)                                                                \
    X(Value, DHWScheduleIdx, TXMLElementVokelle)                                                             \
    X(Value, ExtLightingPower, TXMLElementVokelle)                                                           \
    X(Value, DHWEnergy, TXMLEC_DHW_Energy)                                                                   \
    X(Value, WeatherData, TXMLEC_WeatherData)                                                                \
    X(Value, ExtLightingType, TXMLElementVokelle)                                                            \
    X(Value, ExtLightingPhotoelectric, TXMLElementVokelle)                                                   \
    X(Value, ExtLightingRegulationCentralized, TXMLElementVokelle)                                           \
    X(Value, ExtLightingRegulationCentralizedPct, TXMLElementVokelle)                                        \
    X(Value, ExitLightType, TXMLElementVokelle)                                                              \
    X(Value, ExitLightQuantity, TXMLElementVokelle)                                                          \
    X(Value, ExtLightingPct, TXMLElementVokelle)                                                             \
    X(Value, ExtLightingEffect, TXMLElementVokelle)                                                          \
    X(Value, cbxWallsIsolation, TXMLElementVokelle)                                                          \
    X(Value, cbxRoofsIsolation, TXMLElementVokelle)                                                          \
    X(Value, cbxBasementWallsIsolation, TXMLElementVokelle)                                                  \
    X(Value, cbxSlabOnGrade, TXMLElementVokelle)                                                             \
    X(Value, WindowsType, TXMLElementVokelle)                                                                \
    X(Value, WallsIsolation, TXMLElementVokelle)                                                             \
    X(Value, RoofsIsolation, TXMLElementVokelle)                                                             \
    X(Value, RoofsType, TXMLElementVokelle)                                                                  \
    X(Value, BasementWallIsolation, TXMLEC_BasementWallIsolation)                                            \
    X(Value, BasementThermalFactor, TXMLElementVokelle)                                                      \
    X(Value, SlabOnGradeThermalFactor, TXMLElementVokelle)                                                   \
    X(Value, SlabOnGrade, TXMLEC_SlabOnGradeIsolation)                                                       \
    X(Value, WindowTypeN, TXMLEC_WindowType)                                                                 \
    X(Value, WindowTypeE, TXMLEC_WindowType)                                                                 \
    X(Value, WindowTypeS, TXMLEC_WindowType)                                                                 \
    X(Value, WindowTypeW, TXMLEC_WindowType)                                                                 \
    X(Value, WindowUN, TXMLElementVokelle)                                                                   \
    X(Value, WindowUE, TXMLElementVokelle)                                                                   \
    X(Value, WindowUS, TXMLElementVokelle)                                                                   \
    X(Value, WindowUW, TXMLElementVokelle)                                                                   \
    X(Value, WindowSCN, TXMLElementVokelle)                                                                  \
    X(Value, WindowSCE, TXMLElementVokelle)                                                                  \
    X(Value, WindowSCS, TXMLElementVokelle)                                                                  \
    X(Value, WindowSCW, TXMLElementVokelle)                                                                  \
    X(Value, WindowCARSN, TXMLElementVokelle)                                                                \
    X(Value, WindowCARSE, TXMLElementVokelle)                                                                \
    X(Value, WindowCARSS, TXMLElementVokelle)                                                                \
    X(Value, WindowCARSW, TXMLElementVokelle)                                                                \
    X(Value, WindowsMountType, TXMLElementVokelle)                                                           \
    X(Value, HeatPumpsType, TXMLElementVokelle)                                                              \
    X(Value, GeoType, TXMLElementVokelle)                                                                    \
    X(Value, GeoDwellPumpFlow, TXMLElementVokelle)                                                           \
    X(Value, GeoDwellPumpHead, TXMLElementVokelle)                                                           \
    X(Value, CoolingTowerType, TXMLElementVokelle)                                                           \
    X(Value, CoolingTowerHeight, TXMLElementVokelle)                                                         \
    X(Element, HeatPumpWaterTower, TXMLHeatPumpWaterTower)                                                   \
    X(Element, ChillerWaterTower, TXMLChillerWaterTower)                                                     \
    X(Value, RegulationChaudiereAjustementTempExt, TXMLEC_Plant_Regulation)                                  \
    X(Value, RegulationChaudiereMoteursVitesseVar, TXMLElementVokelle)                                       \
    X(Value, RegulationRefroidisseurMoteursVitesseVar, TXMLElementVokelle)                                   \
    X(Value, RegulationThermoMoteurVitesseVar, TXMLElementVokelle)                                           \
    X(Value, RegulationTourEauTempFixe, TXMLElementVokelle)                                                  \
    X(Value, RegulationTourEauTempHumide, TXMLElementVokelle)                                                \
    X(Value, RegulationTourEauMoteurVitesseVar, TXMLElementVokelle)                                          \
    X(Value, EnergyHistoryElectricity, TXMLElementVokelle)                                                   \
    X(Value, EnergyHistoryNaturalGas, TXMLElementVokelle)                                                    \
    X(Value, EnergyHistoryPropane, TXMLElementVokelle)                                                       \
    X(Value, EnergyHistoryMazout2, TXMLElementVokelle)                                                       \
    X(Value, EnergyHistoryMazout6, TXMLElementVokelle)                                                       \
    X(Value, EnergyHistoryElectricityCosts, TXMLElementVokelle)                                              \
    X(Value, EnergyHistoryNaturalGasCosts, TXMLElementVokelle)                                               \
    X(Value, EnergyHistoryPropaneCosts, TXMLElementVokelle)                                                  \
    X(Value, EnergyHistoryMazout2Costs, TXMLElementVokelle)                                                  \
    X(Value, EnergyHistoryMazout6Costs, TXMLElementVokelle)                                                  \
    X(Value, EEnergyElectricityR, TXMLElementVokelle)                                                        \
    X(Value, EEnergyNaturalGasR, TXMLElementVokelle)                                                         \
    X(Value, EEnergyPropaneR, TXMLElementVokelle)                                                            \
    X(Value, EEnergyMazoutR, TXMLElementVokelle)                                                             \
    X(Value, EEnergyElectricityX, TXMLElementVokelle)                                                        \
    X(Value, EEnergyNaturalGasX, TXMLElementVokelle)                                                         \
    X(Value, EEnergyPropaneX, TXMLElementVokelle)                                                            \
    X(Value, EEnergyMazoutX, TXMLElementVokelle)                                                             \
    X(Value, EEnergyElectricityN, TXMLElementVokelle)                                                        \
    X(Value, EEnergyElectricityNCorrected, TXMLElementVokelle)                                               \
    X(Value, EEnergyNaturalGasN, TXMLElementVokelle)                                                         \
    X(Value, EEnergyNaturalGasNCorrected, TXMLElementVokelle)                                                \
    X(Value, EEnergyPropaneN, TXMLElementVokelle)                                                            \
    X(Value, EEnergyPropaneNCorrected, TXMLElementVokelle)                                                   \
    X(Value, EEnergyMazoutN, TXMLElementVokelle)                                                             \
    X(Value, EEnergyMazoutNCorrected, TXMLElementVokelle)                                                    \
    X(Value, EnergyForecastElectricity, TXMLElementVokelle)                                                  \
    X(Value, EnergyForecastNaturalGas, TXMLElementVokelle)                                                   \
    X(Value, EnergyForecastPropane, TXMLElementVokelle)                                                      \
    X(Value, EnergyForecastMazout, TXMLElementVokelle)                                                       \
    X(Value, EEMesureOtherCosts, TXMLElementVokelle)                                                         \
    X(Value, EEMesureEquipmentCosts, TXMLElementVokelle)                                                     \
    X(Value, EEMesureInstallationCosts, TXMLElementVokelle)                                                  \
    X(Value, EEMesureTotalCosts, TXMLElementVokelle)                                                         \
    X(Value, TotalCosts, TXMLElementVokelle)                                                                 \
    X(Value, AideFinanciere, TXMLElementVokelle)                                                             \
    X(Value, AideFinanciere2, TXMLElementVokelle)                                                            \
    X(Value, AidekWh, TXMLElementVokelle)                                                                    \
    X(Value, AidekWhAutre, TXMLElementVokelle)                                                               \
    X(Value, AidekWhTotal, TXMLElementVokelle)                                                               \
    X(Value, NetEnergySavings, TXMLElementVokelle)                                                           \
    X(Value, NetEnergySavingsPct, TXMLElementVokelle)                                                        \
    X(Value, TotalConsumption, TXMLElementVokelle)                                                           \
    X(Value, ProjectCosts, TXMLElementVokelle)                                                               \
    X(Value, EEMesureOtherCostsData, TXMLElementVokelle)                                                     \
    X(Value, ProjectCostsData, TXMLElementVokelle)                                                           \
    X(Value, EnergyHistoryElectricityFrom, TXMLElementVokelle)                                               \
    X(Value, EnergyHistoryNaturalGasFrom, TXMLElementVokelle)                                                \
    X(Value, EnergyHistoryPropaneFrom, TXMLElementVokelle)                                                   \
    X(Value, EnergyHistoryMazout2From, TXMLElementVokelle)                                                   \
    X(Value, EnergyHistoryMazout6From, TXMLElementVokelle)                                                   \
    X(Value, EnergyHistoryElectricityTo, TXMLElementVokelle)                                                 \
    X(Value, EnergyHistoryNaturalGasTo, TXMLElementVokelle)                                                  \
    X(Value, EnergyHistoryPropaneTo, TXMLElementVokelle)                                                     \
    X(Value, EnergyHistoryMazout2To, TXMLElementVokelle)                                                     \
    X(Value, EnergyHistoryMazout6To, TXMLElementVokelle)                                                     \
    X(Value, MesuresGenerated, TXMLElementVokelle)                                                           \
    X(Value, NoMesuresGenerated, TXMLElementVokelle)                                                         \
    X(Value, GeneratedNetElectricSaving, TXMLElementVokelle)                                                 \
    X(Value, GeneratedNetGazSaving, TXMLElementVokelle)                                                      \
    X(Value, GeneratedNetPropaneSaving, TXMLElementVokelle)                                                  \
    X(Value, GeneratedNetMazoutSaving, TXMLElementVokelle)                                                   \
    X(Value, TotalNetElectricSaving, TXMLElementVokelle)                                                     \
    X(Value, TotalNetGazSaving, TXMLElementVokelle)                                                          \
    X(Value, TotalNetPropaneSaving, TXMLElementVokelle)                                                      \
    X(Value, TotalNetMazoutSaving, TXMLElementVokelle)                                                       \
    X(Value, DistributionNetwork, TXMLEC_DistributionNetwork)                                                \
    X(Value, RangeHoodFactor, TXMLElementVokelle)                                                            \
    X(Value, CookingPowerFactor, TXMLElementVokelle)                                                         \
    X(Value, FinancialAidBaseOnSurveyCost, TXMLElementVokelle)                                               \
    X(Value, TotalFinancialAid, TXMLElementVokelle)                                                          \
    X(Value, FinancialAidMax, TXMLElementVokelle)                                                            \
    X(Value, StudyMaximumAid, TXMLElementVokelle)                                                            \
    X(Value, FinancialAidRatio, TXMLElementVokelle)                                                          \
    X(Value, StudyMinAid, TXMLElementVokelle)                                                                \
    X(Value, StudyAidRatio, TXMLElementVokelle)                                                              \
    X(Value, StudyBonusAid, TXMLElementVokelle)                                                              \
    X(Value, Stories, TXMLElementVokelle)                                                                    \
    X(Value, HousingUnits, TXMLElementVokelle)                                                               \
    X(Value, ProjectType, TXMLElementVokelle)                                                                \
    X(Value, PlantComment, TXMLElementVokelle)                                                               \
    X(Value, TotalArea, TXMLElementVokelle)                                                                  \
    X(Value, WorkIsComplete, TXMLElementVokelle)                                                             \
    X(Value, ConfirmationLetter, TXMLElementVokelle)                                                         \
    X(Value, ConfirmationLetterRequired, TXMLElementVokelle)                                                 \
    X(Value, ConfirmationLetterIsExact, TXMLElementVokelle)                                                  \
    X(Value, AverageAllElectricConsumption, TXMLElementVokelle)                                              \
    X(Value, AverageNonAllElectricConsumption, TXMLElementVokelle)                                           \
    X(Value, AverageAllElectricMargin, TXMLElementVokelle)                                                   \
    X(Value, AverageNonAllElectricMargin, TXMLElementVokelle)                                                \
    X(Value, FirmResponsibleName, TXMLElementVokelle)                                                        \
    X(Value, FirmResponsibleTitle, TXMLElementVokelle)                                                       \
    X(Value, FirmResponsibleTel, TXMLElementVokelle)                                                         \
    X(Value, FirmResponsibleTelExt, TXMLElementVokelle)                                                      \
    X(Value, FirmResponsibleEmail, TXMLElementVokelle)                                                       \
    X(Value, FirmResponsibleGender, TXMLElementVokelle)                                                      \
    X(Value, FirmResponsibleFunction, TXMLElementVokelle)                                                    \
    X(Value, FirmResponsibleNumber, TXMLElementVokelle)                                                      \
    X(Value, PartialEntry, TXMLElementVokelle)                                                               \
    X(Value, WizElectricityConsumption, TXMLElementVokelle)                                                  \
    X(Value, WizMazoutConsumption, TXMLElementVokelle)                                                       \
    X(Value, WizNaturalGasConsumption, TXMLElementVokelle)                                                   \
    X(Value, WizPropaneConsumption, TXMLElementVokelle)                                                      \
    X(Value, WizProjectName, TXMLElementVokelle)                                                             \
    X(Value, WizUserName, TXMLElementVokelle)                                                                \
    X(Value, WizElectricityNormalizedConsumption, TXMLElementVokelle)                                        \
    X(Value, WizMazoutNormalizedConsumption, TXMLElementVokelle)                                             \
    X(Value, WizNaturalGasNormalizedConsumption, TXMLElementVokelle)                                         \
    X(Value, WizPropaneNormalizedConsumption, TXMLElementVokelle)                                            \
    X(Value, Comment, TXMLElementVokelle)                                                                    \
    X(List, FinancialAidDetails, IXMLFinancialAidDetails)
    // The list is handed over by its bare name. A function-like macro without parentheses is not
    // expanded at that point, so ORV_XML_CHILDREN receives it whole and can apply it to a row
    // macro of its own choosing. The accessors are born here by joining Get_ to the row name: the
    // row Value, GenericElement1, TXMLElementVokelle yields Get_GenericElement1() returning
    // TXMLElementVokelle*. A text search for an accessor therefore finds its callers but no
    // written declaration; search for the row name instead. To add a child, add a row rather than
    // a method, and leave this line alone.
    ORV_XML_CHILDREN(TXMLEtudeContainer, TXMLETUDECONTAINER_CHILDREN)

    // Second names of two children, kept by the forms that bind them; each
    // answers what the first accessor answers.
    TXMLElementVokelle* Get_GenericElement1Second()
    {
        // Forwarding, instead of looking up a child of its own, keeps both names on one element.
        // If the child is absent, the first call through either name appends it and later calls
        // find it, so the document gets no element called GenericElement1Second. A value set
        // through the pointer from one name is seen at once through the other.
        return Get_GenericElement1();
    }
    // The return type has to follow the third column of the RegulationChaudiereAjustementTempExt
    // row. Giving that row an unrelated class makes this method fail to compile, which is a useful
    // warning; giving it a class derived from TXMLEC_Plant_Regulation still compiles, and callers
    // of this second name then go on seeing the base type only.
    TXMLEC_Plant_Regulation* Get_RegulationChaudiereAjustementTempExtSecond()
    {
        // This is the one row in the list typed TXMLEC_Plant_Regulation; the neighbouring
        // Regulation rows are plain TXMLElementVokelle values. Two form controls bound through the
        // two names edit the same element, so whichever writes last decides its content. Do not
        // treat them as two independent settings, for example by saving one and restoring the
        // other.
        return Get_RegulationChaudiereAjustementTempExt();
    }

    // The hot water is electric (energy 1001).
    bool IsDHWElectric();
    // The plant regulation's options that the building can use: bit 10 with
    // a heat-pump water loop, bits 2 and 3 with boilers, bits 6 to 8 with
    // chillers, bit 15 and the tower mode with a water tower; false (mode 0)
    // otherwise.
    bool GetActivePlantRegulationBit10();
    // Depends on boilers, as bit 2 does, but unlike bit 2 it is among the bits that
    // ResetRegulations clears. A false answer has two possible causes, the option being off or the
    // building having no boilers, and the caller cannot tell them apart. For that reason the
    // answer suits calculations and display, but should not be copied back into the regulation: in
    // a building without boilers that would replace the stored choice with false.
    bool GetActivePlantRegulationBit3();
    // Shares the boiler condition with bit 3 but survives ResetRegulations. Take a building with
    // boilers and both options on: before the reset both getters answer true, after it bit 3
    // answers false and this one still answers true. Code that needs every boiler option off
    // therefore cannot rely on the reset alone.
    bool GetActivePlantRegulationBit2();
    // Of the three chiller options, this is the one that ResetRegulations clears. With chillers
    // present and bits 6, 7 and 8 all on, the getters answer true, true, true before the reset and
    // true, false, true after it. Without chillers the three answers are false both before and
    // after, so a reset cannot be confirmed through this getter in such a building.
    bool GetActivePlantRegulationBit7();
    // Stays as it was through ResetRegulations, so a true answer after a reset is expected. The
    // chiller condition is applied when the question is asked, which means the answer can change
    // when the building's equipment changes, even though nobody touched the regulation. Ask again
    // after such a change instead of keeping an earlier result.
    bool GetActivePlantRegulationBit8();
    // Follows the same chiller condition as bits 7 and 8 and, like bit 8, is left alone by
    // ResetRegulations. A true answer says two things at once, that the option is on and that the
    // building has chillers, so a caller that gets true needs no separate equipment test. A false
    // answer proves neither that the option is off nor that chillers are absent.
    bool GetActivePlantRegulationBit6();
    // The condition here is a water tower, not the heat-pump water loop that governs bit 10, so
    // the two can differ in one building even when both options are on. ResetRegulations clears
    // this bit together with 3, 7 and 10, which takes one option from each equipment group:
    // boilers, chillers, water loop and tower.
    bool GetActivePlantRegulationBit15();
    // Answers a number where its neighbours answer yes or no, and uses 0 for a building without a
    // water tower. Any other result therefore implies that a tower is present, and code that
    // branches on the mode must have a case for 0. The mode is not among the four bits that
    // ResetRegulations clears: with a tower, bit 15 on and a mode other than 0, a reset makes the
    // bit 15 getter answer false while this method still answers the same mode. Test the two
    // separately instead of deriving one from the other.
    int GetActivePlantRegulationTowerMode();
    // Exterior lighting regulation off and the plant regulation's bits 3, 7,
    // 10 and 15 cleared; the other plant options stay.
    void ResetRegulations();
    // At least 2000 m² (of zones for a simulated building, else the study's
    // TotalArea in ft²) and 60000 of net energy savings.
    bool MeetsAreaAndSavingsThresholds();
    // The UTF-16 code units of the study's XML text added up, folded by
    // millions until the sum is at most 1000000. Raises EIntOverflow when the
    // sum leaves the signed 32-bit range.
    int GetChecksum();
    // Lets code that holds only a TXMLNode pointer ask for the counterpart of this node in another
    // building without knowing that it is a study. The virtual call selects the study's own
    // search, and override makes the compiler reject this method if the base signature changes,
    // where it would otherwise become an unrelated method that generic code never reaches. The
    // result comes back as a plain TXMLNode, so a caller that needs the study's accessors has to
    // convert it first.
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        // The search rule lives in FindCompanionEtude, and both the node and the target building
        // are passed on unchanged. Whatever that function answers, including its answer when there
        // is no counterpart, reaches the caller as it is; no check is added here. Change the
        // matching rule there, so that direct callers of the function and callers of this virtual
        // method keep getting the same node.
        return FindCompanionEtude(this, Building);
    }

    // Defaults computed from the engine project's reference data. A Get
    // answers NoStudyDefault when the lookup fails (or, for insulation,
    // gives no positive value); a Set then writes nothing.
    static constexpr double NoStudyDefault = -1;
    // 100 / the engine's heater efficiency (0 stays 0), to 0.01.
    double GetDefaultDHWEfficiency();
    // The default of DHWEfficiency; electric hot water also takes it as its
    // value. Answers true. The energy element calls it when the energy
    // changes.
    bool SetDefaultDHWEfficiency();
    // A positive result is a usable default and anything else is reported as NoStudyDefault, so
    // callers can test for a value above 0. Zero is treated differently by
    // GetDefaultDHWEfficiency: an engine efficiency of 1.25 gives 100 / 1.25 = 80 and an
    // efficiency of 0 gives 0, which counts as an answer there. Here an insulation of 0 becomes -1
    // and is not stored. Do not share one validity test between the two without keeping that
    // difference. Calling this method shows the default without applying it; storing it is the
    // task of SetDefaultRoofInsulation.
    double GetDefaultRoofInsulation();
    // Unless Force, a value the user entered (PropChanged) stays. Answers
    // true.
    bool SetDefaultRoofInsulation(bool Force);
    // Works to the same contract as the roof default, but is a separate lookup with its own
    // outcome: a usable roof value says nothing about the walls, so each result needs its own
    // test. The failure value -1 cannot be confused with a real insulation, since only positive
    // values are passed on, and -1 is held exactly in a double, so comparing with NoStudyDefault
    // by equality works. It must not enter a calculation or be shown as a thermal value before
    // that test.
    double GetDefaultWallInsulation();
    // Follows the rules of SetDefaultRoofInsulation for the walls. With Force false, a wall value
    // the user entered is kept; with Force true, it is replaced if a positive default exists.
    // Force does not override a failed lookup: when the default is -1, the old value stays in both
    // cases. The returned true therefore does not show that anything was written, unlike the
    // result of SetProposedExteriorLightingPower, where false means nothing was. A caller that
    // must know whether the value changed has to compare it before and after the call.
    bool SetDefaultWallInsulation(bool Force);
    // An existing building's proposed exterior lighting power from the
    // reference power, the two lighting types and the replaced percentage,
    // written into the proposed study whichever study is asked. False when
    // nothing is written: a new construction, a missing study, no answer.
    bool SetProposedExteriorLightingPower();

    // The value check on load: every value the program relies on brought
    // into its bounds, lists and written form, totals recomputed. Run for
    // the reference building first: an existing building's proposed study
    // takes the reference weather data here.
    virtual void CheckValues();

private:
    // The roof and wall insulation rows of the value check.
    void CheckInsulation(bool NewConstruction);
};
