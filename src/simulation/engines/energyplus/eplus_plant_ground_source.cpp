#include "simulation/engines/energyplus/eplus_plant_ground_source.h"

#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/eplus_expand_file.h"

#include <array>
#include <vector>

using namespace eplus_edits;

namespace
{

using M = TOrvEnergyTransfertMode;

// The watts of one million Btu/h, the unit of the plant's powers.
constexpr double WattsPerMBtuH = 293071.07017222238713;
// The heat pumps of a mode hold a selection for each of the first two items
// of a list; a ground-source item further on has none and keeps its objects.
constexpr int HeatPumpPositions = 2;

// The condenser-demand lists of a heating source side, each with the word
// that names its fields.
struct TDemandList
{
    const char* List;
    const char* Word;
};
constexpr std::array<TDemandList, 3> DemandLists{{{"CndW Demand Side Branches", "Branch"},
                                                  {"CndW Demand Splitter", "Outlet Branch"},
                                                  {"CndW Demand Mixer", "Inlet Branch"}}};

void Section(TOrvEplusExpandFile& File, const QString& Name)
{
    File.AddStringsPP(Name, true);
}

// The equipment's curves, field of its object and kind of its curve set.
struct TCurveField
{
    int Field;
    int Curve;
};
constexpr std::array<TCurveField, 1> BoilerCurves{{{4, TOrvCurveFit::HirFplr}}};
constexpr std::array<TCurveField, 3> ChillerCurves{
    {{7, TOrvCurveFit::CapFt}, {8, TOrvCurveFit::EirFt}, {9, TOrvCurveFit::EirFplr}}};

}  // namespace

TOrvEplusGroundSourceEdits::TOrvEplusGroundSourceEdits(const TOrvEplusPlant& Plant, TOrvEplusExpandFile& File)
    : FPlant(Plant), FFile(File)
{
}

QString TOrvEplusGroundSourceEdits::Prefix(TOrvPlantEquipmentType Type)
{
    switch (Type) {
    case TOrvPlantEquipmentType::peBoiler:
        return QStringLiteral("BOILER");
    case TOrvPlantEquipmentType::peChiller:
        return QStringLiteral("CHILLER");
    default:
        return QStringLiteral("x");
    }
}

QString TOrvEplusGroundSourceEdits::LoopName(const TOrvPlantEquipment& Equipment)
{
    return Equipment.WaterLoop() != nullptr ? Equipment.WaterLoop()->Name() : QString();
}

void TOrvEplusGroundSourceEdits::Execute()
{
    for (const TOrvCustomPlantEquipments* list : FPlant.Equipments())
        ExecuteList(*list);
    ExecuteCurves();
}

void TOrvEplusGroundSourceEdits::ExecuteList(const TOrvCustomPlantEquipments& List)
{
    const M mode = List.TypeOfETM();
    TOrvHeatPumps& units = FPlant.Building()->HeatPumps(TOrvHeatPumpType::hptWaterToWater, mode);
    std::vector<int> ground;
    for (int j = 0; j < List.Count() && j < HeatPumpPositions; ++j) {
        const TOrvPlantEquipment& item = *List.GetItem(j);
        if (item.GetEnabled() && item.IsGeothermal())
            ground.push_back(j);
    }
    if (ground.empty())
        return;
    // The heat pumps of position j stand in for the list's item j.
    for (int j : ground) {
        const TOrvPlantEquipment& item = *List.GetItem(j);
        const TOrvCustomWaterLoop* loop = item.WaterLoop();
        const double flow = loop != nullptr ? FPlant.GetSimulatedLoopPumpRatedFlowRate(loop->TypeOf()) : 0;
        const double power = item.Autosize() ? List.AutoSizedCapacity() : item.TotalPower();
        units.SetWWvalues(j, flow, item.COP(), power * WattsPerMBtuH);
    }
    units.ExecuteWW(0);
    // An item for which no heat pump was chosen (no power to choose for, as
    // before a sizing has reported) keeps its objects: replacing it would
    // leave its loop without equipment, and its source side and exchanger
    // would name no unit.
    std::erase_if(ground, [&units](int j) { return units.NumberOf(j) == 0; });
    if (ground.empty())
        return;
    for (int j : ground) {
        const TOrvPlantEquipment& item = *List.GetItem(j);
        if (mode == M::etmCooling)
            ReplaceChiller(item, units, j);
        else
            ReplaceBoiler(item, units, j);
        ExecuteSourceSide(item, units, j);
        Reindex();
    }
    ExecuteExchanger(List, units);
}

void TOrvEplusGroundSourceEdits::ExecuteSourceSide(const TOrvPlantEquipment& Equipment, TOrvHeatPumps& Units,
                                                   int Position)
{
    const QString prefix = Prefix(Equipment.TypeOfEqu());
    const QString loop = prefix + QStringLiteral("-CWL");
    FFile.AddListVal(QStringLiteral("GEO2"), Units.SMode());
    FFile.AddListVal(QStringLiteral("GEO3"), loop);
    FFile.AddListVal(QStringLiteral("GEO5"), prefix + QStringLiteral("-GHX"));
    AddPlantVar("GEO7", "GEO_TPUI", Units.Mode());
    FFile.AddListVal(QStringLiteral("GEO8"), LoopName(Equipment));
    FFile.AddListVal(QStringLiteral("GEO9"), loop + QStringLiteral("-SCH"));
    const int count = Units.NumberOf(Position);
    for (int q = 0; q < count; ++q) {
        const QString unit = Equipment.FindNameCodeQHP(q);
        FFile.AddListVal(QStringLiteral("GEO1"), unit);
        Section(FFile, QStringLiteral("GEO.EXP.1"));
        Units.ExecuteExpandedWW(FFile, unit, q, Position);
    }
    if (Units.Mode() != M::etmHeating)
        return;
    // The heat pumps' source branches join the condenser loop's demand side,
    // written from the library the first time.
    for (size_t i = 0; i < DemandLists.size(); ++i) {
        const TDemandList& demand = DemandLists.at(i);
        const bool existing = Get(FFile, loop + u' ' + QLatin1String(demand.List));
        if (!existing && !FFile.GetSection(QStringLiteral("GEO.EXP.") + QString::number(3 + int(i)), false))
            continue;
        // The branch list ends with the bypass and outlet branches, the
        // splitter and mixer with the bypass.
        const int at = FFile.NbLinesBlok() - (i == 0 ? 2 : 1);
        if (at < 1)
            continue;
        const QString name = QLatin1String(demand.Word) + QStringLiteral(" Name");
        for (int q = 0; q < count; ++q)
            InsertField(FFile, at + q, name, Equipment.FindNameCodeQHP(q) + QStringLiteral(" Source Branch"));
        if (existing)
            FFile.DeleteBlock(FFile.NoBlok());
        FFile.AddBlockPP(true, true);
    }
}

void TOrvEplusGroundSourceEdits::ExecuteExchanger(const TOrvCustomPlantEquipments& List, TOrvHeatPumps& Units)
{
    Section(FFile, QStringLiteral("GEO.EXP.6"));
    if (List.TypeOfETM() == M::etmHeating) {
        Section(FFile, QStringLiteral("GEO.EXP.7"));
        Section(FFile, QStringLiteral("GEO.EXP.8"));
    }
    Section(FFile, QStringLiteral("GEO.EXP.9"));
    Units.ExecuteExpandedGHX(FFile, Prefix(List.TypeOf()) + QStringLiteral("-GHX"), -1);
    Section(FFile, QStringLiteral("GEO.EXP.10"));
}

void TOrvEplusGroundSourceEdits::ExecuteCurves()
{
    for (const TOrvCustomPlantEquipments* list : FPlant.Equipments()) {
        for (const TOrvPlantEquipment* item : *list) {
            if (!item->GetEnabled() || item->IsGeothermal())
                continue;
            const bool boiler = item->TypeOfEqu() == TOrvPlantEquipmentType::peBoiler;
            const TCurveField* first = boiler ? BoilerCurves.data() : ChillerCurves.data();
            const size_t count = boiler ? BoilerCurves.size() : ChillerCurves.size();
            for (int q = 0; q < item->Quantity(); ++q) {
                if (!Get(FFile, item->FindNameCodeQ(q)))
                    continue;
                QStringList replaced;
                for (size_t k = 0; k < count; ++k) {
                    const TCurveField& curve = first[k];
                    const QString old = Field(FFile, curve.Field);
                    const QString name = item->Curves().GetByIndex(curve.Curve);
                    // A curve set without this curve keeps the expansion's,
                    // and a curve already named stays.
                    if (name.isEmpty() || old.compare(name, Qt::CaseInsensitive) == 0 ||
                        !SetField(FFile, curve.Field, name))
                        continue;
                    replaced << old;
                }
                WriteBack(FFile);
                for (const QString& old : replaced)
                    DeleteOnce(old);
            }
        }
    }
}

void TOrvEplusGroundSourceEdits::DeleteOnce(const QString& Name, const QString& Class)
{
    if (Name.isEmpty())
        return;
    const int no = FFile.FindObject(Name, Class);
    if (no < 0 || FDeleted.contains(no))
        return;
    FDeleted.insert(no);
    FFile.DeleteBlock(no);
}

void TOrvEplusGroundSourceEdits::Reindex()
{
    FFile.extract();
    FDeleted.clear();
}

void TOrvEplusGroundSourceEdits::AddPlantVar(const char* Tag, const char* Name, TOrvEnergyTransfertMode Mode)
{
    const TOrvvarFile* plant = VarPlant();
    const double value = plant != nullptr ? plant->GetVarF(QLatin1String(Name), static_cast<int>(Mode)) : 0;
    FFile.AddListVal(QLatin1String(Tag), value, 2);
}
