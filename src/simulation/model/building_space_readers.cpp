#include "simulation/model/building_space.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/schedule_names.h"

// The lists come from the model builder, which takes them from the user's
// document: numbers are read with "." and anything unreadable or not
// finite reads 0.

namespace
{

constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

// RSI (m²·K/W) to imperial R (h·ft²·°F/Btu).
constexpr double RsiToR = 5.6782633411130639715;

bool IsOne(const TStringList& List, const QString& Key)
{
    return List.Values(Key) == u"1";
}

QString Side(TOrvOrientation o)
{
    return OrientationCodes.at(static_cast<size_t>(o)).toString();
}

// A pick index within the enumeration's values, else 0.
template <class E> E Pick(const TStringList& List, const QString& Key, int Base, int Last)
{
    const int index = GetVarPickIndex(List, Key, Base);
    return static_cast<E>(index >= 0 && index <= Last ? index : 0);
}

// Insulation kind = pick index - 1; without a pick the factor is given.
void ReadIsolation(TOrvCustomOutsideSurface& Surface, const TStringList& List, const QString& Tag)
{
    const int pick = GetVarPickIndex(List, Tag + QStringLiteral("_ISO"), 0);
    Surface.SetIsolationType(pick - 1);
    if (pick == 0)
        Surface.SetThermTransFac(GetVarNumber(List, Tag + QStringLiteral("_TF")));
}

void ReadHeatGain(TOrvProcessEquipment& Spec, const TStringList& List)
{
    Spec.HeatGain().Setlatent(GetVarNumber(List, QStringLiteral("CH_LAT") + Spec.Tag()));
    Spec.HeatGain().Setsensible(GetVarNumber(List, QStringLiteral("CH_SENS") + Spec.Tag()));
}

double LoadValue(const QString& Key)
{
    const TOrvvarFile* file = VarLoad();
    return file ? file->GetVarF(Key, 0) : -1;
}

void InitHeatGain(TOrvProcessEquipment& Spec)
{
    Spec.HeatGain().Setlatent(LoadValue(QStringLiteral("CH_LAT") + Spec.Tag()));
    Spec.HeatGain().Setsensible(LoadValue(QStringLiteral("CH_SENS") + Spec.Tag()));
}

void InitMaterial(TOrvCustomOutsideSurface& Surface, const QString& Tag)
{
    Surface.SetResistance(LoadValue(QStringLiteral("RES_") + Tag));
    Surface.SetConductivity(LoadValue(QStringLiteral("MAT_CO")));
    Surface.SetDensity(LoadValue(QStringLiteral("MAT_DE")));
    Surface.SetSpecificHeat(LoadValue(QStringLiteral("MAT_SH")));
}

}  // namespace

void TOrvCustomBuildingSpace::ReadEnvelope(const TStringList& List)
{
    SetName(List.Values(QStringLiteral("NAME")));
    FXMLID = List.Values(QStringLiteral("XMLID"));
    FZoneArea = GetVarNumber(List, QStringLiteral("ZONE_AREA"));
    FHeight = GetVarNumber(List, QStringLiteral("ZONE_HEIGHT"));

    const QString floor = FFloor.SurfaceTag();
    double floorArea = GetVarNumber(List, floor + QStringLiteral("_AREA"));
    if (floorArea == 0)
        floorArea = GetVarNumber(List, QStringLiteral("FLOR_AREA"));
    FFloor.SetArea(floorArea);
    ReadIsolation(FFloor, List, floor);

    const QString roof = FRoof.SurfaceTag();
    FRoof.SetArea(GetVarNumber(List, roof + QStringLiteral("_AREA")));
    FRoof.SetIsolation(GetVarNumber(List, roof + QStringLiteral("_RES")));
    FRoof.SetTypeOf(Pick<TOrvRoofType>(List, roof + QStringLiteral("_TYP"), 1, 3));

    const QString windows = FOutsideWindows.SurfaceTag();
    const QString walls = FOutsideWalls.SurfaceTag();
    const auto frame = Pick<TOrvWindowType>(List, windows + QStringLiteral("_FR"), 1, 2);
    for (TOrvCustomOutsideSurface* window : FOutsideWindows)
        static_cast<TOrvOutsideWindow*>(window)->SetTypeOf(frame);
    FOutsideWalls.SetHeight(GetVarNumber(List, walls + QStringLiteral("_HEIGHT")));
    for (TOrvOrientation side : kSides) {
        const QString code = Side(side);
        TOrvOutsideWall& wall = *FOutsideWalls.Wall(side);
        wall.SetArea(GetVarNumber(List, walls + QStringLiteral("_AREA_") + code));
        wall.SetIsolation(GetVarNumber(List, walls + QStringLiteral("_RES_") + code));
        TOrvOutsideWindow& window = *FOutsideWindows.Window(side);
        window.SetArea(GetVarNumber(List, windows + QStringLiteral("_AREA_") + code));
        window.SetGlassType(Pick<TOrvGlassType>(List, windows + QStringLiteral("_TYP_") + code, 0,
                                                static_cast<int>(TOrvGlassType::gt3623)));
        if (window.GlassType() == TOrvGlassType::gtUndefined) {
            window.SetGlassConductance(GetVarNumber(List, windows + QStringLiteral("_U_") + code));
            window.SetCarsCoeff(GetVarNumber(List, windows + QStringLiteral("_SC_") + code));
        }
    }

    const QString underground = FUnderGround.SurfaceTag();
    FUnderGround.SetWallArea(GetVarNumber(List, underground + QStringLiteral("_WALL_AREA")));
    FUnderGround.SetArea(GetVarNumber(List, underground + QStringLiteral("_AREA")));
    FUnderGround.SetWallHeight(GetVarNumber(List, underground + QStringLiteral("_WALL_HEIGHT")));
    ReadIsolation(FUnderGround, List, underground);
}

void TOrvCustomBuildingSpace::loadVar(const TStringList& List)
{
    if (IsOne(List, QStringLiteral("SINGLE")))
        FForceSinglezone = true;
    FTHZMaxDepth = GetVarNumber(List, QStringLiteral("MAX_AREA"));
    FTHZNormDepth = GetVarNumber(List, QStringLiteral("NORM_AREA"));
    FTHZ1MinArea = GetVarNumber(List, QStringLiteral("MIN_AREA_1"));
    FTHZ2MinArea = GetVarNumber(List, QStringLiteral("MIN_AREA_2"));

    Foccupancy.SetDensity(GetVarNumber(List, QStringLiteral("DENS") + Foccupancy.Tag()));
    ReadHeatGain(Foccupancy, List);

    FProcess.SetEnergySource(ProcessEnergySourceOfCode(List.Values(QStringLiteral("TYPE") + FProcess.Tag())));
    FProcess.SetPowerBTUH(GetVarNumber(List, QStringLiteral("PUIS") + FProcess.Tag()));
    ReadHeatGain(FProcess, List);

    FExhaustSpec.SetFlow(GetVarNumber(List, QStringLiteral("EVAC_CFM_Z_TOT")));

    TOrvLightingSpec& lighting = FElectricalLoad.LightingSpec();
    const QString light = lighting.Tag();
    lighting.SetDensity(GetVarNumber(List, QStringLiteral("DENS") + light));
    lighting.SetPowerFraction(GetVarNumber(List, QStringLiteral("FRAC") + light));
    lighting.SetTypeOf(Pick<TOrvInteriorLightingType>(
        List, QStringLiteral("TYPE") + light, 0, static_cast<int>(TOrvInteriorLightingType::ilRecFluorRsv)));
    lighting.SetRegulationType(Pick<TOrvInteriorLightingRegulationType>(
        List, QStringLiteral("REGT") + light, 0,
        static_cast<int>(TOrvInteriorLightingRegulationType::ilrOccNatOnOff)));
    lighting.SetPctControled(GetVarNumber(List, QStringLiteral("REGP") + light));

    TOrvProcessEquipment& outlets = FElectricalLoad.OutletsSpec();
    outlets.SetDensity(GetVarNumber(List, QStringLiteral("DENS") + outlets.Tag()));
    ReadHeatGain(outlets, List);

    FScheduleIdx = List.Values(QStringLiteral("SY_SY"));
    for (int t = 0; t < ScheduleTypeCount; ++t) {
        const auto type = static_cast<TOrvScheduleType>(t);
        SetOverrideScheduleIdx(type, List.Values(MakeScheduleKey(ScheduleTypeCode(type))));
    }

    FHeatingSetPoint = GetVarNumber(List, QStringLiteral("PC_T_H"));
    FCoolingSetPoint = GetVarNumber(List, QStringLiteral("PC_T_C"));
    FMinOutsideAir = GetVarNumber(List, QStringLiteral("Q_CFM_AN"));
    FMinOutsideAirByArea = IsOne(List, QStringLiteral("U_CFM_AN"));
    FSCRRegulators = IsOne(List, QStringLiteral("REG_SCR"));
    FRadiantFloor = IsOne(List, QStringLiteral("RAD_FLR"));
    FElectronicThermostats = IsOne(List, QStringLiteral("ELEC_THERM"));
    FNightSetBack = IsOne(List, QStringLiteral("REC_NOC"));
}

void TOrvCustomBuildingSpace::InitVar()
{
    const QString walls = FOutsideWalls.SurfaceTag();
    for (TOrvCustomOutsideSurface* wall : FOutsideWalls)
        InitMaterial(*wall, walls);
    FOutsideWalls.SetInfiltrationFactor(LoadValue(walls + QStringLiteral("_INF")));

    const QString windows = FOutsideWindows.SurfaceTag();
    FOutsideWindows.SetAirFilmRes(LoadValue(windows + QStringLiteral("_RSIAIR")) * RsiToR);
    FOutsideWindows.SetShadingCoefFactor(LoadValue(windows + QStringLiteral("_CARSF")));

    InitMaterial(FRoof, FRoof.SurfaceTag());
    FRoof.SetTypeOf(TOrvRoofType::rTypeIII);

    FAirFilmRes.Set(LoadValue(QStringLiteral("RES_FILM_H")), LoadValue(QStringLiteral("RES_FILM_V")));
    FMatRes.Set(LoadValue(QStringLiteral("RES_FL_4")), LoadValue(QStringLiteral("RES_SO_12")),
                LoadValue(QStringLiteral("RES_W_12")));

    InitHeatGain(Foccupancy);
    InitHeatGain(FCookingSpec);
    InitHeatGain(FElectricalLoad.OutletsSpec());
    TOrvLightingSpec& lighting = FElectricalLoad.LightingSpec();
    lighting.SetPowerFraction(LoadValue(QStringLiteral("FRAC") + lighting.Tag()));
}
