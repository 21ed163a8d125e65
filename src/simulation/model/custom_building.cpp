/*
 * Assembles a building with its systems, loops, plant and reports, and provides its geometry, its
 * names and tags and its yearly energy use. The constructor obtains many of the parts from the
 * project, which therefore may not be null, whereas rule and calculation may be. Consumption
 * passes through a pair of methods that divide by an efficiency on storing and multiply by it on
 * reading. SetBuildingConsumption fills these values from the monthly ones and has to run before
 * the totals mean anything.
 */
#include "simulation/model/custom_building.h"

#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/project_face.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/simulated_hvac_systems.h"

#include <algorithm>

namespace
{

// Indexed by the numeric value of the building type.
constexpr std::array<QStringView, 3> kBuildingAbrevs{u"x", u"REF", u"PRO"};

// Footprint codes of kinds 1 to 14.
constexpr std::array<QStringView, 14> kGeometryCodes{u"RECT",   u"O-SH",   u"H-SH",  u"L-SH", u"S-SH",
                                                     u"T-SH",   u"U-SH",   u"W-SH",  u"Y-SH", u"+SH",
                                                     u"C-RECT", u"TRAPEZ", u"EPLUS", u"DOE22"};

// A negative index turns into a huge one, so the at() of the arrays throws instead of reading
// outside them.
size_t At(int Index)
{
    return static_cast<size_t>(Index);
}

}  // namespace

TOrvCustomBuilding::TOrvCustomBuilding(IOrvModelProject* Project, IOrvRule* Rule,
                                       IOrvCalculation* Calculation)
    : FThermalSpaces(std::make_unique<TOrvThermalSpaces>(this)),
      FHvacSystems(std::make_unique<TOrvHvacSystems>(this)),
      FSimulatedHvacSystems(std::make_unique<TOrvSimulatedHvacSystems>(this)),
      FBuildingSpaces(std::make_unique<TOrvBuildingSpaces>(this)), FProject(Project), FWarnings(this),
      FErrors(this), FExitSigns(this), FRule(Rule), FCookingSimulation(this), FCalculation(Calculation),
      FWaterLoops(this), FEtmWaterLoops{TOrvWaterLoopsView(this, QStringLiteral("CH loops")),
                                        TOrvWaterLoopsView(this, QStringLiteral("RF loops"))}
{
    FrefNo = -1;
    MakeEquipments();
    // The first group gathers the two hot water loops, the second the chilled water loop and its
    // dummy.
    FEtmWaterLoops[0].Add(HotWaterLoop());
    FEtmWaterLoops[0].Add(HotLtWaterLoop());
    FEtmWaterLoops[1].Add(ChilledWaterLoop());
    FEtmWaterLoops[1].Add(FWaterLoops.FindLoop(TOrvWaterLoopType::wltChilledDummy));
    FPlantAssign = std::make_unique<TOrvPlantAssignment>(this);
    FPlant = FProject->NewPlant(Calculation ? Calculation->TypeOf() : TOrvCalculationType::ctUndefined, this);
    FHourlyReports = FProject->NewHourlyReports(this);
    FEstimatedDemand = FProject->NewEstimatedDemand(this);
    FHrSimAnalysis = FProject->NewHourlyAnalysisFile(this);
    FInfluenceResults = FProject->NewInfluenceResults(this);
    FExtractor2 = NewExtractor();
    FExtractor1 = NewExtractor();
    NewGeometry(0);
}

std::unique_ptr<IOrvExtractor> TOrvCustomBuilding::NewExtractor()
{
    return FProject->NewExtractor(this);
}

// Geometry ------------------------------------------------------------------

void TOrvCustomBuilding::NewGeometry(int Kind)
{
    // The old geometry is destroyed before the project is asked for the new one. If the project
    // returns none, the building has no geometry.
    FGeometry.reset();
    FGeometry = FProject->GetGeometry(Kind);
    if (FGeometry)
        FGeometry->SetBuilding(this);
}

int TOrvCustomBuilding::GeometryKindOfCode(const QString& Code)
{
    // The kind is the position plus one: "L-SH" stands at index 3 and gives 4. This leaves 0 free
    // for an unknown code.
    for (size_t i = 0; i < kGeometryCodes.size(); ++i)
        if (Code.compare(kGeometryCodes.at(i), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

int TOrvCustomBuilding::NewGeometry(const TStringList& List)
{
    const int kind = GeometryKindOfCode(List.Values(QStringLiteral("GTYP")));
    // An unknown code leaves the present geometry in place.
    if (kind == 0)
        return 0;
    NewGeometry(kind);
    if (FGeometry)
        FGeometry->LoadVar(List);
    return kind;
}

// Defined here, where the included headers complete the types that the unique_ptr members have to
// delete.
TOrvCustomBuilding::~TOrvCustomBuilding() = default;

int TOrvBuildings::CountOf(TOrvBuildingType Type) const
{
    return static_cast<int>(std::count_if(
        begin(), end(), [Type](const TOrvCustomBuilding* building) { return building->TypeOf() == Type; }));
}

QString TOrvCustomBuilding::GetTag() const
{
    return QString::number(GetRefNo());
}

// Names and tags ------------------------------------------------------------

QString TOrvCustomBuilding::Name() const
{
    const QString title = BuildingTypeCaption(FTypeOf);
    // The first building has no number; index 1 gives the title followed by 2.
    return Fidex == 0 ? title : title + QString::number(Fidex + 1);
}

QString TOrvCustomBuilding::Abrev() const
{
    const QString abrev = kBuildingAbrevs.at(At(static_cast<int>(FTypeOf))).toString();
    return Fidex == 0 ? abrev : abrev + QString::number(Fidex + 1);
}

QString TOrvCustomBuilding::Tag2() const
{
    return QString::number(static_cast<int>(FTypeOf) - 1);
}

QString TOrvCustomBuilding::TagID() const
{
    // Joins rule, project type and building, as in "-PRO2" for the second building of type 2, then
    // "-AS" and the mode if anything is autosized. Without a rule the tag begins with the dash.
    QString tag = (FRule ? FRule->GetAbrev() : QString()) + u'-' +
                  ProjectTypeAbbrevs.at(At(static_cast<int>(FProject->TypeOf()))).toString() + u'-' + Abrev();
    if (IsAutoSize())
        tag += QStringLiteral("-AS") + QString::number(FAutoSizeMode);
    return tag;
}

bool TOrvCustomBuilding::AutoSizeALL() const
{
    // Mode 1 autosizes everything; mode 0 does so only under a rule in pNCref mode, and without a
    // rule not at all.
    return FAutoSizeMode == 1 ||
           (FAutoSizeMode == 0 && FRule && FRule->GetMode() == TOrvProjectBuildingType::pNCref);
}

bool TOrvCustomBuilding::IsAutoSize() const
{
    return AutoSize(TOrvDoe2SectionType::dstLOADS) || AutoSize(TOrvDoe2SectionType::dstSYSTEMS) ||
           AutoSize(TOrvDoe2SectionType::dstPLANT);
}

bool TOrvCustomBuilding::DisableMeter(int Energy) const
{
    // Energies count from 1 here, so 0 throws, whereas the consumption methods also accept 0.
    return FDisableMeter.at(At(Energy - 1));
}

void TOrvCustomBuilding::SetDisableMeter(int Energy, bool Value)
{
    FDisableMeter.at(At(Energy - 1)) = Value;
}

// Consumption ---------------------------------------------------------------

double TOrvCustomBuilding::EfficiencyOf(int Energy) const
{
    return FProject->UseEquivalentRatio() ? FProject->GetAnnualEfficiency(Energy) : 1;
}

double TOrvCustomBuilding::MinKwh() const
{
    return FCalculation ? FCalculation->MinKwh() : 0;
}

double TOrvCustomBuilding::KwhConsumption(int Energy) const
{
    const double stored = FkWhConsumption.at(At(Energy));
    // The threshold applies to the stored value, before the efficiency: at 0.5, a stored 1.2 reads
    // as 0.6, but a stored 0.9 reads as 0.
    return stored < 1 ? 0 : stored * EfficiencyOf(Energy);
}

void TOrvCustomBuilding::SetKwhConsumption(int Energy, double Value)
{
    // The inverse of KwhConsumption: at an efficiency of 0.5, 100 is stored as 200 and read as
    // 100. If the efficiency changes in between, the value read changes with it.
    FkWhConsumption.at(At(Energy)) = Value / EfficiencyOf(Energy);
}

double TOrvCustomBuilding::EnergyConsumption(int Energy) const
{
    return KwhConsumption(Energy) / EnergyUnitToKWh(static_cast<TOrvEnergyType>(Energy));
}

double TOrvCustomBuilding::MJconsumption(int Energy) const
{
    // One kWh is 3.6 MJ.
    return KwhConsumption(Energy) * 3.6;
}

double TOrvCustomBuilding::TotalKwhConsumption() const
{
    double total = 0;
    // Index 0 is left out of the total, although SetBuildingConsumption fills it.
    for (int e = 1; e < EnergyCount; ++e)
        total += KwhConsumption(e);
    return total < 1 ? 0 : total;
}

void TOrvCustomBuilding::SetBuildingConsumption()
{
    for (int e = 0; e < EnergyCount; ++e) {
        SetKwhConsumption(e, GetMonthlyConsumption(e, YearMonth));
        // Tested on the value read back, so an energy stored below 1 kWh counts as absent.
        FHasEnergy.at(At(e)) = KwhConsumption(e) != 0;
    }
}

bool TOrvCustomBuilding::IsTae() const
{
    return !HasEnergy(2) && !HasEnergy(3) && !HasEnergy(4);
}
