/*
 * Describes the utility programme's part of a project file as node classes whose children are
 * listed in macros, and gives the programme record access to data it does not hold. A call such as
 * Get_ClientName() goes from the record to Study(), from there to Root() and the document's root
 * element, and ends at the same getter on the reference building's study. The record keeps no copy
 * of these values, so a write through it changes the study itself. It must therefore sit in a
 * project document with a reference building before a forwarded member is used; otherwise the
 * lookup throws.
 */
#pragma once

#include "document/building/study_record.h"
#include "document/building/typed_value_elements.h"
#include "document/building/vocation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/programme/module_project_records.h"
#include "document/programme/validation_information.h"

#include <QString>

// Energy forecast of the proposed building, per energy.
class TXMLVeltaBuildingInfo : public TXMLNode
{
public:
// TXMLVeltaProject forwards the same four names from the study, and the two sets are different
// data. Get_ProposedBuildingBInfo()->Get_EnergyForecastPropane() gives the element under this
// record, while Get_EnergyForecastPropane() called on the project record gives the reference
// study's. Filling one leaves the other as it was. Mazout has a single row here, whereas the
// forwarded energy history keeps Mazout2 and Mazout6 apart.
#define TXMLVELTABUILDINGINFO_CHILDREN(X)                                                                    \
    X(Value, EnergyForecastElectricity, TXMLElementVokelle)                                                  \
    X(Value, EnergyForecastNaturalGas, TXMLElementVokelle)                                                   \
    X(Value, EnergyForecastPropane, TXMLElementVokelle)                                                      \
    X(Value, EnergyForecastMazout, TXMLElementVokelle)
    // The list is passed by its bare name. A function-like macro is expanded only where a
    // parenthesis follows, so ORV_XML_CHILDREN receives the list itself and can apply it to row
    // handlers of its own. A new child is therefore one more row in the list, with nothing to
    // change here. The first field of a row must be a kind the generator knows, such as Value,
    // Element, List, Text or Integer.
    ORV_XML_CHILDREN(TXMLVeltaBuildingInfo, TXMLVELTABUILDINGINFO_CHILDREN)
};

// Groups five value elements under one child of the programme record, reached by
// Get_InfoArchitecturaleElectromecanique(). The class has no code beyond its child list, so it
// enforces nothing between the elements: setting FichierJoint leaves NomFichier untouched, and a
// caller that wants the two to agree writes both.
class TXMLInfoArchitecturaleElectromecanique : public TXMLNode
{
public:
// Macros ignore class scope, so the list carries the class name in capitals to stay distinct from
// the lists of other classes seen by the same source file; a second definition of the name with
// other rows would clash. The backslash must be the last character on its line, or the list stops
// there and the following row is read as ordinary class code.
#define TXMLINFOARCHITECTURALEELECTROMECANIQUE_CHILDREN(X)                                                   \
    X(Value, FichierJoint, TXMLElementVokelle)                                                               \
    X(Value, NomFichier, TXMLElementVokelle)                                                                 \
    X(Value, DescBatiment, TXMLElementVokelle)                                                               \
    X(Value, DescSystemes, TXMLElementVokelle)                                                               \
    X(Value, DescEconomies, TXMLElementVokelle)
    // The rows are expanded at this point, not where the list is defined, so a class named in the
    // third field must be declared before this line. For TXMLElementVokelle the include of
    // xml_element_vokelle.h sees to that. A row that names a class of this header needs that class
    // placed higher up, which is why the small record classes come before TXMLVeltaProject.
    ORV_XML_CHILDREN(TXMLInfoArchitecturaleElectromecanique, TXMLINFOARCHITECTURALEELECTROMECANIQUE_CHILDREN)
};

// The refrigeration module's key=value text as earlier project files kept it.
class TXMLPMERefrigeration : public TXMLNode
{
public:
// The whole text is one string child, read and written as a QString, hence void where a Value row
// names an element class. The class does not split the string into keys: a reader gets all of it,
// and a caller that changes one key writes the complete text back.
#define TXMLPMEREFRIGERATION_CHILDREN(X) X(Text, Projet, void)
    // The row yields Get_Projet() and Set_Projet() on this class, which the programme record
    // reaches as Get_PMERefrigeration()->Get_Projet(). The record's own PMEMainProjectData is a
    // separate text child, so writing one does not change the other.
    ORV_XML_CHILDREN(TXMLPMERefrigeration, TXMLPMEREFRIGERATION_CHILDREN)
};

// The study elements that the programme record hands out as its own, each
// row X(Kind, Getter name, study child). Value rows give the study's
// element, Text and Boolean rows read and write it. Every name is called on
// the study class, so a row naming no child of it does not compile.
#define TXMLVELTAPROJECT_FORWARDED(X)                                                                        \
    X(Value, GenericElement1, GenericElement1)                                                               \
    X(Value, AdmProjectNo, AdmProjectNo)                                                                     \
    X(Value, AdmSoumissionCreationDate, AdmSoumissionCreationDate)                                           \
    X(Value, AdmProjectPhase, AdmProjectPhase)                                                               \
    X(Value, AdmSimToolUsed, AdmSimToolUsed)                                                                 \
    X(Value, ProjectClass, ProjectClass)                                                                     \
    X(Value, AdmSoummisionReceptionDate, AdmSoummisionReceptionDate)                                         \
    X(Text, AdmVerificationComment, AdmVerificationComment)                                                  \
    X(Text, AdmReviewerName, AdmReviewerName)                                                                \
    X(Text, AdmReviewerTelephone, AdmReviewerTelephone)                                                      \
    X(Text, AdmReviewerExtension, AdmReviewerExtension)                                                      \
    X(Text, AdmReviewerEmail, AdmReviewerEmail)                                                              \
    X(Text, AdmReviewerFirm, AdmReviewerFirm)                                                                \
    X(Boolean, AdmTechicalValidated, AdmTechicalValidated)                                                   \
    X(Boolean, AdmAdminValidated, AdmAdminValidated)                                                         \
    X(Boolean, AdmRequestChanges, AdmRequestChanges)                                                         \
    X(Value, ProjectTitle, ProjectTitle)                                                                     \
    X(Value, Vocation, Vocation)                                                                             \
    X(Value, RealVocation, RealVocation)                                                                     \
    X(Value, New, New)                                                                                       \
    X(Value, Renovation, Renovation)                                                                         \
    X(Value, Expansion, Expansion)                                                                           \
    X(Value, Maintenance, Maintenance)                                                                       \
    X(Value, ProjectAdress1, ProjectAdress1)                                                                 \
    X(Value, ProjectAdress2, ProjectAdress2)                                                                 \
    X(Value, ProjectProvince, ProjectProvince)                                                               \
    X(Value, ProjectPostalCode, ProjectPostalCode)                                                           \
    X(Value, ProjectConstruction, ProjectConstruction)                                                       \
    X(Value, CodeSCIAN, CodeSCIAN)                                                                           \
    X(Value, ClientOrvAccountProject, ClientOrvAccountProject)                                               \
    X(Value, ClientAccountProject, ClientAccountProject)                                                     \
    X(Value, ProjectOtherOrgOther, ProjectOtherOrgOther)                                                     \
    X(Value, ProjectOtherEnergyOth, ProjectOtherEnergyOth)                                                   \
    X(Value, ProjectTown, ProjectTown)                                                                       \
    X(Value, ClientOrvAccountProjectTarif, ClientOrvAccountProjectTarif)                                     \
    X(Value, ClientOrvAccountNumber, ClientOrvAccountNumber)                                                 \
    X(Value, RateAvailable, ToskRateAvailable)                                                               \
    X(Value, ProjectRun, ProjectRun)                                                                         \
    X(Value, ProjectOtherOrg, ProjectOtherOrg)                                                               \
    X(Value, ProjectOtherEnergy, ProjectOtherEnergy)                                                         \
    X(Value, WorkStatement, WorkStatement)                                                                   \
    X(Value, ClientName, ClientName)                                                                         \
    X(Value, ClientNumber, ClientNumber)                                                                     \
    X(Value, BldgManager, BldgManager)                                                                       \
    X(Value, ClientAdmRecipientName, ClientAdmRecipientName)                                                 \
    X(Value, ClientAdmRecipientTtile, ClientAdmRecipientTtile)                                               \
    X(Value, ClientAdmRecipientEmail, ClientAdmRecipientEmail)                                               \
    X(Value, ClientAdmRecipientTel, ClientAdmRecipientTel)                                                   \
    X(Value, ClientAdmRecipientTelExt, ClientAdmRecipientTelExt)                                             \
    X(Value, ClientAdmRecipientNameGender, ClientAdmRecipientNameGender)                                     \
    X(Value, ClientTechnicalManagerNameGender, ClientTechnicalManagerNameGender)                             \
    X(Value, ClientTechnicalManagerEmail, ClientTechnicalManagerEmail)                                       \
    X(Value, ClientTechnicalManagerName, ClientTechnicalManagerName)                                         \
    X(Value, ClientTechnicalManagerTitle, ClientTechnicalManagerTitle)                                       \
    X(Value, ClientTechnicalManagerTel, ClientTechnicalManagerTel)                                           \
    X(Value, ClientTechnicalManagerTelExt, ClientTechnicalManagerTelExt)                                     \
    X(Value, ClientMailingAdress1, ClientMailingAdress1)                                                     \
    X(Value, ClientMailingAdress2, ClientMailingAdress2)                                                     \
    X(Value, ClientMailingAdressProv, ClientMailingAdressProv)                                               \
    X(Value, ClientMailingAdressPostalCode, ClientMailingAdressPostalCode)                                   \
    X(Value, ClientMailingAdressTown, ClientMailingAdressTown)                                               \
    X(Value, ClientMailingAdressIsSite, ClientMailingAdressIsSite)                                           \
    X(Value, ClientTechMailingAdress1, ClientTechMailingAdress1)                                             \
    X(Value, ClientTechMailingAdress2, ClientTechMailingAdress2)                                             \
    X(Value, ClientTechMailingAdressProv, ClientTechMailingAdressProv)                                       \
    X(Value, ClientTechMailingAdressPostalCode, ClientTechMailingAdressPostalCode)                           \
    X(Value, ClientTechMailingAdressTown, ClientTechMailingAdressTown)                                       \
    X(Value, ClientTechMailingAdressIsSite, ClientTechMailingAdressIsSite)                                   \
    X(Value, ClientTechMailingAdressIsClientAdm, ClientTechMailingAdressIsClientAdm)                         \
    X(Value, PrescNo, PrescNo)                                                                               \
    X(Value, PrescNatureActivite, PrescNatureActivite)                                                       \
    X(Value, PrescCompanyName, PrescCompanyName)                                                             \
    X(Value, PrescRespName, PrescRespName)                                                                   \
    X(Value, PrescRespFonction, PrescRespFonction)                                                           \
    X(Value, PrescRespTel, PrescRespTel)                                                                     \
    X(Value, PrescRespTelExt, PrescRespTelExt)                                                               \
    X(Value, PrescRespEMail, PrescRespEMail)                                                                 \
    X(Value, PrescRespGender, PrescRespGender)                                                               \
    X(Value, PrescRespTitle, PrescRespTitle)                                                                 \
    X(Value, PrescRespNumber, PrescRespNumber)                                                               \
    X(Value, PrescMailingAdress1, PrescMailingAdress1)                                                       \
    X(Value, PrescMailingAdress2, PrescMailingAdress2)                                                       \
    X(Value, PrescMailingAdressProv, PrescMailingAdressProv)                                                 \
    X(Value, PrescMailingAdressPostalCode, PrescMailingAdressPostalCode)                                     \
    X(Value, PrescMailingAdressTown, PrescMailingAdressTown)                                                 \
    X(Value, PrescMailingAdressIsSite, PrescMailingAdressIsSite)                                             \
    X(Value, EnergyHistoryElectricity, EnergyHistoryElectricity)                                             \
    X(Value, EnergyHistoryNaturalGas, EnergyHistoryNaturalGas)                                               \
    X(Value, EnergyHistoryPropane, EnergyHistoryPropane)                                                     \
    X(Value, EnergyHistoryMazout2, EnergyHistoryMazout2)                                                     \
    X(Value, EnergyHistoryMazout6, EnergyHistoryMazout6)                                                     \
    X(Value, EnergyHistoryElectricityCosts, EnergyHistoryElectricityCosts)                                   \
    X(Value, EnergyHistoryNaturalGasCosts, EnergyHistoryNaturalGasCosts)                                     \
    X(Value, EnergyHistoryPropaneCosts, EnergyHistoryPropaneCosts)                                           \
    X(Value, EnergyHistoryMazout2Costs, EnergyHistoryMazout2Costs)                                           \
    X(Value, EnergyHistoryMazout6Costs, EnergyHistoryMazout6Costs)                                           \
    X(Value, EEnergyElectricityR, EEnergyElectricityR)                                                       \
    X(Value, EEnergyNaturalGasR, EEnergyNaturalGasR)                                                         \
    X(Value, EEnergyPropaneR, EEnergyPropaneR)                                                               \
    X(Value, EEnergyMazoutR, EEnergyMazoutR)                                                                 \
    X(Value, EEnergyElectricityX, EEnergyElectricityX)                                                       \
    X(Value, EEnergyNaturalGasX, EEnergyNaturalGasX)                                                         \
    X(Value, EEnergyPropaneX, EEnergyPropaneX)                                                               \
    X(Value, EEnergyMazoutX, EEnergyMazoutX)                                                                 \
    X(Value, EEnergyElectricityN, EEnergyElectricityN)                                                       \
    X(Value, EEnergyElectricityNCorrected, EEnergyElectricityNCorrected)                                     \
    X(Value, EEnergyNaturalGasN, EEnergyNaturalGasN)                                                         \
    X(Value, EEnergyNaturalGasNCorrected, EEnergyNaturalGasNCorrected)                                       \
    X(Value, EEnergyPropaneN, EEnergyPropaneN)                                                               \
    X(Value, EEnergyPropaneNCorrected, EEnergyPropaneNCorrected)                                             \
    X(Value, EEnergyMazoutN, EEnergyMazoutN)                                                                 \
    X(Value, EEnergyMazoutNCorrected, EEnergyMazoutNCorrected)                                               \
    X(Value, EnergyForecastElectricity, EnergyForecastElectricity)                                           \
    X(Value, EnergyForecastNaturalGas, EnergyForecastNaturalGas)                                             \
    X(Value, EnergyForecastPropane, EnergyForecastPropane)                                                   \
    X(Value, EnergyForecastMazout, EnergyForecastMazout)                                                     \
    X(Value, EEMesureOtherCosts, EEMesureOtherCosts)                                                         \
    X(Value, EEMesureEquipmentCosts, EEMesureEquipmentCosts)                                                 \
    X(Value, EEMesureInstallationCosts, EEMesureInstallationCosts)                                           \
    X(Value, EEMesureTotalCosts, EEMesureTotalCosts)                                                         \
    X(Value, TotalCosts, TotalCosts)                                                                         \
    X(Value, AideFinanciere, AideFinanciere)                                                                 \
    X(Value, AidekWh, AidekWh)                                                                               \
    X(Value, NetEnergySavings, NetEnergySavings)                                                             \
    X(Value, NetEnergySavingsPct, NetEnergySavingsPct)                                                       \
    X(Value, TotalConsumption, TotalConsumption)                                                             \
    X(Value, ProjectCosts, ProjectCosts)                                                                     \
    X(Value, EEMesureOtherCostsData, EEMesureOtherCostsData)                                                 \
    X(Value, ProjectCostsData, ProjectCostsData)                                                             \
    X(Value, EnergyHistoryElectricityFrom, EnergyHistoryElectricityFrom)                                     \
    X(Value, EnergyHistoryNaturalGasFrom, EnergyHistoryNaturalGasFrom)                                       \
    X(Value, EnergyHistoryPropaneFrom, EnergyHistoryPropaneFrom)                                             \
    X(Value, EnergyHistoryMazout2From, EnergyHistoryMazout2From)                                             \
    X(Value, EnergyHistoryMazout6From, EnergyHistoryMazout6From)                                             \
    X(Value, MesuresGenerated, MesuresGenerated)                                                             \
    X(Value, GeneratedNetElectricSaving, GeneratedNetElectricSaving)                                         \
    X(Value, GeneratedNetGazSaving, GeneratedNetGazSaving)                                                   \
    X(Value, GeneratedNetPropaneSaving, GeneratedNetPropaneSaving)                                           \
    X(Value, GeneratedNetMazoutSaving, GeneratedNetMazoutSaving)                                             \
    X(Value, TotalNetElectricSaving, TotalNetElectricSaving)                                                 \
    X(Value, TotalNetGazSaving, TotalNetGazSaving)                                                           \
    X(Value, TotalNetPropaneSaving, TotalNetPropaneSaving)                                                   \
    X(Value, TotalNetMazoutSaving, TotalNetMazoutSaving)                                                     \
    X(Value, DistributionNetwork, DistributionNetwork)

// The utility programme record "Velta": the application's part in the
// utility's own programme, its validation blocks, the module projects of the
// programme for industrial customers and the programme measures. It is also
// a facade over the reference building's study (building 0 of the document
// that holds this record), looked up at every call.
class TXMLVeltaProject : public IXMLVeltaProject
{
public:
    // The first two rows are the section's own, in its order.
#define TXMLVELTAPROJECT_CHILDREN(X)                                                                         \
    IXMLVELTAPROJECT_CHILDREN(X)                                                                             \
    X(Value, ModeSaisi, TXMLElementVokelle)                                                                  \
    X(Value, SurveyCost, TXMLElementVokelle)                                                                 \
    X(Value, BuildingCategory, TXMLElementVokelle)                                                           \
    X(Value, IsEligible, TXMLElementVokelle)                                                                 \
    X(Value, NiveauService, TXMLElementVokelle)                                                              \
    X(Element, AdministrativeInfoValidation, TXMLValidationInformation)                                      \
    X(Element, ExternalProjectValidation, TXMLValidationInformation)                                         \
    X(Element, InternalProjectValidation, TXMLValidationInformation)                                         \
    X(Element, ProposedBuildingBInfo, TXMLVeltaBuildingInfo)                                                 \
    X(Element, InfoArchitecturaleElectromecanique, TXMLInfoArchitecturaleElectromecanique)                   \
    X(Value, InformationConfirmed, TXMLElementVokelle)                                                       \
    X(Element, PMERefrigeration, TXMLPMERefrigeration)                                                       \
    X(List, XelMeasures, TXMLXelMeasures)                                                                    \
    X(Integer, ProjectCount, void)                                                                           \
    X(Text, PMEMainProjectData, void)
    // The base section's rows come in through IXMLVELTAPROJECT_CHILDREN, so this expansion covers
    // them as well as the record's own, and a row must not be listed in both places. Names must
    // also stay clear of TXMLVELTAPROJECT_FORWARDED: both lists make Get_ members in this class,
    // and a name in both would be declared twice and not compile. The name BuildingCategory
    // matters further, because CheckBuildingCategory uses the element's LocalName() to choose the
    // list it checks against. ProjectCount is a stored integer child, not a count taken here from
    // the PMEProject nodes.
    ORV_XML_CHILDREN(TXMLVeltaProject, TXMLVELTAPROJECT_CHILDREN)

    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    // The module-project records, repeated "PMEProject" children.
    TXMLPMEProjets& Get_PMEProjects()
    {
        // These nodes lie directly under the record, without a wrapping element, so a member list
        // serves them instead of a row in the child list like the one for XelMeasures. FPMEProjets
        // gives access to them and FactoryFor supplies their class. The reference leads to the
        // record's own member: changes made through it change this record, and it is valid only as
        // long as the record lives.
        return FPMEProjets;
    }

// The auto* keeps the exact element class that the study returns, so a typed value element is not
// reduced to its base, and a study getter that returns no pointer does not compile. Deduction
// needs the full study class, hence the include of study_record.h. There is no setter: the value
// is changed through the returned element, which belongs to the study. After a change of reference
// building, only a new call gives the new study's element; a pointer kept from before does not
// follow.
#define ORV_VELTA_FORWARD_Value(Name, StudyName)                                                             \
    auto* Get_##Name()                                                                                       \
    {                                                                                                        \
        return Study()->Get_##StudyName();                                                                   \
    }
// Text rows exchange the string itself, so they need the setter that Value rows do without. For
// the row AdmReviewerName, Get_AdmReviewerName() returns Study()->Get_AdmReviewerName(), and
// Set_AdmReviewerName() hands its text to the study's setter. Nothing is checked or trimmed at
// this level, and an empty text is passed on as it is. In a record outside a project document
// Study() throws first, so nothing is written.
#define ORV_VELTA_FORWARD_Text(Name, StudyName)                                                              \
    QString Get_##Name()                                                                                     \
    {                                                                                                        \
        return Study()->Get_##StudyName();                                                                   \
    }                                                                                                        \
    void Set_##Name(const QString& value)                                                                    \
    {                                                                                                        \
        Study()->Set_##StudyName(value);                                                                     \
    }
// The same pair with a bool passed by value, used by AdmTechicalValidated, AdmAdminValidated and
// AdmRequestChanges. Each setter forwards its own flag alone: Set_AdmRequestChanges(true) makes no
// call on the two validated flags, so a caller that wants them to exclude each other sets them
// all. The getters are not const because Study() is not, which holds for the Value and Text rows
// too; a const record cannot be asked for these values.
#define ORV_VELTA_FORWARD_Boolean(Name, StudyName)                                                           \
    bool Get_##Name()                                                                                        \
    {                                                                                                        \
        return Study()->Get_##StudyName();                                                                   \
    }                                                                                                        \
    void Set_##Name(bool value)                                                                              \
    {                                                                                                        \
        Study()->Set_##StudyName(value);                                                                     \
    }
// Joins the row's Kind to the prefix to choose one of the three macros above. X(Value,
// RateAvailable, ToskRateAvailable) becomes ORV_VELTA_FORWARD_Value(RateAvailable,
// ToskRateAvailable), which makes a Get_RateAvailable() that returns
// Study()->Get_ToskRateAvailable(). That is the one row whose two names differ, so the order of
// the last two fields matters: the record's name first, the study's second. A Kind other than
// Value, Text or Boolean gives the name of a macro that is not defined here, and the class does
// not compile.
#define ORV_VELTA_FORWARD_(Kind, Name, StudyName) ORV_VELTA_FORWARD_##Kind(Name, StudyName)
    // Writes out all the forwarded members. They may call Study(), declared further down, because
    // function bodies inside a class are compiled once the whole class is known. Each call makes
    // its own walk from the document to the root and the reference study, so two calls in a row
    // can reach different studies if the reference building changed between them. Code that reads
    // or writes several fields as one set must not let that change happen halfway.
    TXMLVELTAPROJECT_FORWARDED(ORV_VELTA_FORWARD_)

    // The root's AcceptedAdm.
    int Get_AcceptedAdm();
    // Writes to the document's root, not to this record, so the value is shared with whatever else
    // reads the root and does not go away with the record. It needs Root() only, and so works in a
    // project document without a reference building, where the forwarded members throw. The
    // integer is passed on without a range check at this level.
    void Set_AcceptedAdm(int value);

    // The category checked against the host's "BuildingCategory" list: an
    // entry the list does not hold becomes the list's default, a replaced
    // one its replacement, and the text is the entry's description. Raises
    // "Liste BuildingCategory non existante" without the list.
    void CheckBuildingCategory();

private:
    // The document's root; raises when the document has none.
    TXMLVocationContainer* Root();
    // The reference building's study; raises when the document holds no
    // building.
    TXMLEtudeContainer* Study();

    // Serves the PMEProject children with this record as their owner. The base class is
    // constructed before the members, so the record is already a node when the list receives it,
    // but not yet a finished TXMLVeltaProject; the list's constructor must not call back into this
    // class. The tag is also handled in FactoryFor, and the two belong together: if the tag
    // changed in one place only, the nodes served here would no longer be created as
    // TXMLZqProject.
    TXMLPMEProjets FPMEProjets{this};
};

using IXMLVeltaBuildingInfo = TXMLVeltaBuildingInfo;
using IXMLInfoArchitecturaleElectromecanique = TXMLInfoArchitecturaleElectromecanique;
using IXMLPMERefrigeration = TXMLPMERefrigeration;
