/*
 * Gives the engine a thermal space in SI units and writes its input sections. The geometry getters
 * convert what the base class holds in feet, or pass on values that are already metric, so a value
 * must not be converted again by its user. The loads pass writes the zone, its internal loads and
 * infiltration, then cooking and process equipment. The systems pass writes the pool, the exhaust
 * and the zone's part of the HVAC system. Sections draw on fields set just before them in the
 * shared engine input.
 */
#include "simulation/engines/energyplus/eplus_thermal_space.h"

#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/engines/energyplus/eplus_units.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_zone.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>
#include <cmath>

using namespace eplus_units;

namespace
{

// The base's resistance of a space without walls or floor factor.
constexpr double NoPerimeterResistance = 1000 * SiResistancePerIp;

}  // namespace

// Geometry ----------------------------------------------------------------------

double TOrvEPlusThermalSpace::GetArea() const
{
    // 1000 ft² become about 92.9 m².
    return TOrvCustomThermalSpace::GetArea() * SquareMetresPerSquareFoot;
}

// The qualified call goes past the override above, so this area stays in square feet.
double TOrvEPlusThermalSpace::GetAreaIP() const
{
    return TOrvCustomThermalSpace::GetArea();
}

double TOrvEPlusThermalSpace::GetRoofArea() const
{
    return TOrvCustomThermalSpace::GetRoofArea() * SquareMetresPerSquareFoot;
}

double TOrvEPlusThermalSpace::GetUnderGroundArea() const
{
    return TOrvCustomThermalSpace::GetUnderGroundArea() * SquareMetresPerSquareFoot;
}

double TOrvEPlusThermalSpace::GetSoilFloorArea() const
{
    if (IsNonGeometric())
        return TOrvCustomThermalSpace::GetSoilFloorArea() * SquareMetresPerSquareFoot;
    // The geometry's own area is returned without conversion; without a geometry it is 0.
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetSoilFloorArea() : 0;
}

double TOrvEPlusThermalSpace::GetHeight() const
{
    return TOrvCustomThermalSpace::GetHeight() * MetresPerFoot;
}

double TOrvEPlusThermalSpace::GetRoofDim() const
{
    // With a geometry the base takes the root of the roof area, which is
    // already in m² here.
    if (!IsNonGeometric())
        return std::sqrt(RoofArea());
    return TOrvCustomThermalSpace::GetRoofDim() * MetresPerFoot;
}

double TOrvEPlusThermalSpace::GetWallLengthDir(TOrvOrientation o) const
{
    return TOrvCustomThermalSpace::GetWallLengthDir(o) * MetresPerFoot;
}

double TOrvEPlusThermalSpace::GetWallHeight() const
{
    // With a geometry the walls are as high as the space, and Height() is already in metres.
    return IsNonGeometric() ? TOrvCustomThermalSpace::GetWallHeight() * MetresPerFoot : Height();
}

double TOrvEPlusThermalSpace::GetLength() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetLength() : 0;
}

double TOrvEPlusThermalSpace::GetWidth() const
{
    const IOrvGeometricSpace* space = GeometricSpace();
    return space ? space->GetWidth() : 0;
}

double TOrvEPlusThermalSpace::GetOutsideWallsArea(TOrvOrientation o) const
{
    // The base multiplies the side's length by the wall height, both in m.
    if (IsNonGeometric())
        return TOrvCustomThermalSpace::GetOutsideWallsArea(o);
    // A wall's own area is in square feet, unlike the product the base makes above, so it is
    // converted here.
    const TOrvOutsideWall* wall = BuildingSpace() ? BuildingSpace()->OutsideWalls().Wall(o) : nullptr;
    return wall ? wall->Area() * SquareMetresPerSquareFoot : 0;
}

double TOrvEPlusThermalSpace::GetOutsideWindowsArea(TOrvOrientation o) const
{
    if (IsNonGeometric())
        return TOrvCustomThermalSpace::GetOutsideWindowsArea(o) * SquareMetresPerSquareFoot;
    // The wall area is already in m², so the ratio needs no conversion: 50 m² of wall at 0.4 gives
    // 20 m² of window.
    return BuildingSpace() ? OutsideWallsArea(o) * BuildingSpace()->WindowToWallRatio(o) : 0;
}

// Floor and perimeter -------------------------------------------------------------

double TOrvEPlusThermalSpace::GetPerimeterResistance() const
{
    if (BuildingSpace() == nullptr)
        return NoPerimeterResistance;
    if (IsUnderGround())
        return TOrvCustomThermalSpace::GetPerimeterResistance() * SiResistancePerIp;
    const double factor = BuildingSpace()->Floor().ThermTransFac();
    // A zero length or factor would make the division below fail, so such a floor gets the fixed
    // high resistance, which lets almost no heat through.
    if (WallLength() == 0 || factor == 0)
        return NoPerimeterResistance;
    // The loss along the perimeter is spread over the whole floor: 100 m² with a wall length of 40
    // and a converted factor of 1 gives 100 / 40 = 2.5.
    return Area() / (factor * SiConductancePerIp * WallLength());
}

double TOrvEPlusThermalSpace::GetfloorMaterialRes() const
{
    if (BuildingSpace() == nullptr)
        return 0;
    if (IsUnderGround())
        return TOrvCustomThermalSpace::GetfloorMaterialRes() * SiResistancePerIp;
    const TOrvRMaterial& materials = BuildingSpace()->MatRes();
    const double layers = InsideFilmRes() + materials.Floor4inCon() + materials.Soil12in();
    // What is left of the perimeter resistance once the film, the concrete and the soil are taken
    // off. From 2.5, layers of 1.2 leave 1.3. When the layers alone exceed the total, 0.01 keeps
    // the material's resistance positive.
    return std::max(PerimeterResistance() - layers * SiResistancePerIp, 0.01);
}

// Tags ----------------------------------------------------------------------------

QString TOrvEPlusThermalSpace::GetTag2() const
{
    // A space without geometry is told apart by its orientation code and suffix, one with geometry
    // by its section number. The tag is empty when the geometry is not a TOrvGeometricSpace.
    if (IsNonGeometric())
        return OrientationCodes.at(static_cast<size_t>(TypeOf())).toString() + Suf();
    const auto* space = dynamic_cast<const TOrvGeometricSpace*>(GeometricSpace());
    return space ? QString::number(space->SectionNo()) : QString();
}

QString TOrvEPlusThermalSpace::GetTagSystems() const
{
    // The suffix gives a bstBis space a systems tag that differs from its loads tag.
    const bool bis = BuildingSpace() && BuildingSpace()->TypeOf() == TOrvBuildingSpaceType::bstBis;
    return TagLoads() + (bis ? QStringLiteral("-BIS") : QString());
}

// Loads pass -------------------------------------------------------------------------

void TOrvEPlusThermalSpace::ExecuteLoad()
{
    TOrvCustomThermalSpace::ExecuteLoad();
    TOrvInputFile& input = EngineInputFile();
    // A space with geometry writes itself through its own Execute; another one gets the library's
    // plain ZONE section.
    if (auto* space = dynamic_cast<TOrvGeometricSpace*>(GeometricSpace()))
        space->Execute();
    else
        input.AddSection(QStringLiteral("ZONE"), false);
    ExecuteProcessLoads();
    // The two steps below use BuildingSpace() without checking it, so this test must stay ahead of
    // them. A plenum has neither cooking nor process loads.
    if (IsPlenum() || BuildingSpace() == nullptr)
        return;
    ExecuteCookingLoads();
    ExecuteProcessEquipment();
}

void TOrvEPlusThermalSpace::ExecuteProcessLoads()
{
    TOrvInputFile& input = EngineInputFile();
    const bool plenum = IsPlenum();
    for (TOrvProcessID kind : {TOrvProcessID::pidLighting, TOrvProcessID::pidOutlets,
                               TOrvProcessID::pidOccupancy, TOrvProcessID::pidInfiltration}) {
        const bool infiltration = kind == TOrvProcessID::pidInfiltration;
        // An internal space gets no infiltration, and a plenum gets none of the other three loads.
        // A plenum that is not internal therefore keeps infiltration alone.
        if (infiltration ? IsInternal() : plenum)
            continue;
        const QString code = ProcessTagOf(kind);
        input.addText(QStringLiteral("TAG0"), code);
        if (kind == TOrvProcessID::pidOccupancy && BuildingSpace()) {
            const TOrvHeatGain& gain = BuildingSpace()->Occupancy().HeatGain();
            input.addValue(gain.Tag() + QStringLiteral("SHF_") + code, gain.SensibleHeatFraction());
            input.addText(QStringLiteral("SY_ACT_") + code, QStringLiteral("SY-ACT-") + code);
        }
        // In a plenum the infiltration follows the SY-ON schedule.
        if (infiltration && plenum)
            input.addText(QStringLiteral("SY_") + code, QStringLiteral("SY-ON"));
        // An underground space sets the infiltration fields but adds no section for them.
        if (!(infiltration && IsUnderGround()))
            input.AddSection(QStringLiteral("LOAD.") + code, false);
    }
}

void TOrvEPlusThermalSpace::ExecuteCookingLoads()
{
    const TOrvCookingSpec& cooking = BuildingSpace()->CookingSpec();
    if (!cooking.Enabled())
        return;
    TOrvInputFile& input = EngineInputFile();
    const QString code = ProcessTagOf(cooking.ProcessID()).trimmed();
    const QString t = cooking.Tag();
    for (int energy = 0; energy < TOrvCookingSpec::EnergyCount; ++energy) {
        const double power = cooking.PowerW(energy);
        // Written as a negation, the test also passes over a power that is not a number.
        if (!(power > 0))
            continue;
        const bool electric = CookingSourceToHeatingType(energy) == TOrvHeatingType::htElectric;
        const QString energyCode = ProcessEnergyCodeOf(CookingSourceToHeatingSource(energy));
        input.addText(QStringLiteral("TAG0"), code);
        // Each source that is not electric is written as gas, propane included; the IDS field
        // below then carries propane's own code.
        input.addText(QStringLiteral("TYPE") + t,
                      electric ? QStringLiteral("Electric") : QStringLiteral("Gas"));
        input.addText(QStringLiteral("SRC") + t, electric ? QStringLiteral("ELEC") : QStringLiteral("GAS"));
        input.addText(QStringLiteral("TAG") + t, energyCode);
        input.addText(QStringLiteral("IDS") + t,
                      CookingSourceToHeatingSource(energy) == TOrvHeatingSource::hsPropane ? u'|' + energyCode
                                                                                           : QString());
        // The power belongs to the whole building space, and this thermal space takes its share by
        // area: 5000 W at a ratio of 0.25 gives 1250 W.
        input.addValue(QStringLiteral("PUIS") + t, power * AreaRatio(), 2);
        input.AddSection(QStringLiteral("LOAD.") + code, false);
    }
}

void TOrvEPlusThermalSpace::ExecuteProcessEquipment()
{
    const TOrvProcessEquipment& process = BuildingSpace()->Process();
    if (!process.Enabled())
        return;
    TOrvInputFile& input = EngineInputFile();
    const TOrvHeatingSource source = process.EnergySource();
    const QString code = ProcessTagOf(process.ProcessID());
    const QString t = process.Tag();
    // These two fuels are written with their name in the IDS field; for the others it is set to
    // empty text, so no earlier value remains in it.
    const bool named = source == TOrvHeatingSource::hsPropane || source == TOrvHeatingSource::hsMazoutOil;
    input.addText(QStringLiteral("TAG0"), code);
    const IOrvCalculation* calculation = Building() ? Building()->Calculation() : nullptr;
    input.addText(QStringLiteral("TYPE") + t,
                  calculation ? calculation->GetHeatSourceKeyword(source) : QString());
    input.addText(QStringLiteral("TAG") + t, ProcessEnergyCodeOf(source));
    input.addText(QStringLiteral("IDS") + t, named ? u':' + EplusWord(EplusEnergyNames, source) : QString());
    // A semicolon ends an EnergyPlus object, so for hsProcess nothing follows this field, while
    // the comma lets the object go on.
    input.addText(QStringLiteral("ESEP"),
                  source == TOrvHeatingSource::hsProcess ? QStringLiteral(";") : QStringLiteral(","));
    // The factor 1000 brings the nominal power to watts: 3 at an area ratio of 0.5 gives 1500.
    input.addValue(QStringLiteral("PUIS") + t, AreaRatio() * process.NominalPower() * 1000, 2);
    input.AddSection(QStringLiteral("LOAD.") + code, false);
}

// Systems pass ---------------------------------------------------------------------

bool TOrvEPlusThermalSpace::IsReturnPlenum() const
{
    // A plenum counts as a return plenum only when its building space has a system with return
    // air.
    const TOrvHvacCustomSystem* system = BuildingSpace() ? BuildingSpace()->HvacSystem() : nullptr;
    return IsPlenum() && system && system->HasReturnAir();
}

void TOrvEPlusThermalSpace::ExecuteSystem()
{
    // A return plenum writes nothing in this pass, not even what the base class would write.
    if (IsReturnPlenum())
        return;
    TOrvCustomThermalSpace::ExecuteSystem();
    TOrvInputFile& input = EngineInputFile();
    const TOrvHvacCustomSystem* system = BuildingSpace() ? BuildingSpace()->HvacSystem() : nullptr;
    if (system == nullptr)
        return;
    // The first pool of the building is the one written, and its tag serves both as the TAG0 field
    // and as the start of the section's name.
    if (system->HasPool() && Building() && Building()->Pools().Count() > 0) {
        const QString pool = Building()->Pools().GetItem(0)->Tag0();
        input.addText(QStringLiteral("TAG0"), pool);
        input.AddSection(pool + QStringLiteral(".0"), false);
    }
    if (HaveExhaustFlow()) {
        // TAG0 may still hold the pool's tag, so it is set again before the exhaust section.
        input.addText(QStringLiteral("TAG0"), QStringLiteral("EVAC"));
        input.AddSection(QStringLiteral("EVAC.0"), false);
    }
    // The section is chosen by the system's own section name behind a "Z", so the library must
    // hold one for each kind of system used here.
    input.AddSection(QStringLiteral("Z") + system->GetNameSection().trimmed(), false);
}
