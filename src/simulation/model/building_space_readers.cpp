/*
 * Fills a space from two places: the user's list of keys and values, through ReadEnvelope and
 * loadVar, and the load file behind VarLoad, through InitVar. Some fields are set from both,
 * namely the roof type, the lighting power fraction and the heat gains of occupancy and outlets,
 * and there the later call wins. InitVar therefore has to come first if the user's values are to
 * hold. The keys that carry a surface, side or load tag are built once and shared by all spaces.
 */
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
    // Only the exact text 1 counts as yes; anything else, such as "true" or "01", is a no.
    return List.Values(Key) == u"1";
}

QString Side(TOrvOrientation o)
{
    return OrientationCodes.at(static_cast<size_t>(o)).toString();
}

// A pick index within the enumeration's values, else 0.
template <class E> E Pick(const TStringList& List, const QString& Key, int Base, int Last)
{
    // Base only goes to GetVarPickIndex; the range test is on the index that comes back. With Last
    // = 3, index 3 is kept, while 4 or -1 becomes 0, so the cast cannot give a value past the last
    // enumerator.
    const int index = GetVarPickIndex(List, Key, Base);
    return static_cast<E>(index >= 0 && index <= Last ? index : 0);
}

// The keys of a surface's insulation and of a load's heat gain.
struct TIsolationKeys
{
    QString Iso;
    QString Factor;
};

TIsolationKeys IsolationKeys(TOrvEnveloppeSurfaceType Type)
{
    const QString tag = SurfaceTagOf(Type);
    return {tag + QStringLiteral("_ISO"), tag + QStringLiteral("_TF")};
}

struct THeatGainKeys
{
    QString Latent;
    QString Sensible;
};

// The underscore is part of the result, so callers join it straight onto a prefix such as DENS or
// CH_LAT.
QString LoadTag(TOrvProcessID Kind)
{
    return u'_' + ProcessTagOf(Kind);
}

THeatGainKeys HeatGainKeys(TOrvProcessID Kind)
{
    return {QStringLiteral("CH_LAT") + LoadTag(Kind), QStringLiteral("CH_SENS") + LoadTag(Kind)};
}

// The keys of the model builder's lists that are put together from tags,
// made once: a building reads a list a space.
struct TSideKeys
{
    QString WallArea, WallRes, WindowArea, WindowType, WindowU, WindowSc;
};

// Holds only the keys that contain a tag; fixed ones such as NAME or PC_T_H are spelt out where
// they are read.
struct TListKeys
{
    QString FloorArea;
    TIsolationKeys Floor;
    QString RoofArea, RoofRes, RoofType, WindowFrame, WallHeight;
    // Indexed by position in kSides, from 0 for north, and not by the orientation's own number.
    std::array<TSideKeys, 4> Sides;
    QString UgWallArea, UgArea, UgWallHeight;
    TIsolationKeys UnderGround;
    QString OccupancyDensity;
    THeatGainKeys Occupancy;
    QString ProcessType, ProcessPower;
    THeatGainKeys Process;
    QString LightDensity, LightFraction, LightType, LightRegulation, LightControlled;
    QString OutletsDensity;
    THeatGainKeys Outlets;
    // Indexed by the number of the schedule type, as loadVar reads them.
    std::array<QString, ScheduleTypeCount> Schedules;
};

TListKeys MakeListKeys()
{
    using S = TOrvEnveloppeSurfaceType;
    using P = TOrvProcessID;
    TListKeys keys;
    const QString floor = SurfaceTagOf(S::estSoilFloor);
    const QString roof = SurfaceTagOf(S::estRoof);
    const QString walls = SurfaceTagOf(S::estExtWall);
    const QString windows = SurfaceTagOf(S::estWindow);
    const QString underground = SurfaceTagOf(S::estUgWall);
    keys.FloorArea = floor + QStringLiteral("_AREA");
    keys.Floor = IsolationKeys(S::estSoilFloor);
    keys.RoofArea = roof + QStringLiteral("_AREA");
    keys.RoofRes = roof + QStringLiteral("_RES");
    keys.RoofType = roof + QStringLiteral("_TYP");
    keys.WindowFrame = windows + QStringLiteral("_FR");
    keys.WallHeight = walls + QStringLiteral("_HEIGHT");
    for (size_t i = 0; i < kSides.size(); ++i) {
        const QString code = Side(kSides.at(i));
        // The six texts are matched to the fields of TSideKeys by position alone. All are strings,
        // so a changed order in either place would still compile and would read, say, areas as
        // resistances.
        keys.Sides.at(i) = {
            walls + QStringLiteral("_AREA_") + code,   walls + QStringLiteral("_RES_") + code,
            windows + QStringLiteral("_AREA_") + code, windows + QStringLiteral("_TYP_") + code,
            windows + QStringLiteral("_U_") + code,    windows + QStringLiteral("_SC_") + code};
    }
    keys.UgWallArea = underground + QStringLiteral("_WALL_AREA");
    keys.UgArea = underground + QStringLiteral("_AREA");
    keys.UgWallHeight = underground + QStringLiteral("_WALL_HEIGHT");
    keys.UnderGround = IsolationKeys(S::estUgWall);
    keys.OccupancyDensity = QStringLiteral("DENS") + LoadTag(P::pidOccupancy);
    keys.Occupancy = HeatGainKeys(P::pidOccupancy);
    keys.ProcessType = QStringLiteral("TYPE") + LoadTag(P::pidProcess);
    keys.ProcessPower = QStringLiteral("PUIS") + LoadTag(P::pidProcess);
    keys.Process = HeatGainKeys(P::pidProcess);
    // The five lighting keys share this ending and differ only in their prefix.
    const QString light = LoadTag(P::pidLighting);
    keys.LightDensity = QStringLiteral("DENS") + light;
    keys.LightFraction = QStringLiteral("FRAC") + light;
    keys.LightType = QStringLiteral("TYPE") + light;
    keys.LightRegulation = QStringLiteral("REGT") + light;
    keys.LightControlled = QStringLiteral("REGP") + light;
    keys.OutletsDensity = QStringLiteral("DENS") + LoadTag(P::pidOutlets);
    keys.Outlets = HeatGainKeys(P::pidOutlets);
    for (int t = 0; t < ScheduleTypeCount; ++t)
        keys.Schedules.at(size_t(t)) = MakeScheduleKey(ScheduleTypeCode(static_cast<TOrvScheduleType>(t)));
    return keys;
}

const TListKeys& ListKeys()
{
    // Built on the first call and kept for the rest of the run; later calls only return the
    // reference.
    static const TListKeys keys = MakeListKeys();
    return keys;
}

// Insulation kind = pick index - 1; without a pick the factor is given.
void ReadIsolation(TOrvCustomOutsideSurface& Surface, const TStringList& List, const TIsolationKeys& Keys)
{
    // A pick of 3 stores kind 2 and leaves the factor key unread. A pick of 0 stores kind -1, and
    // only then is the factor taken from the list.
    const int pick = GetVarPickIndex(List, Keys.Iso, 0);
    Surface.SetIsolationType(pick - 1);
    if (pick == 0)
        Surface.SetThermTransFac(GetVarNumber(List, Keys.Factor));
}

void ReadHeatGain(TOrvProcessEquipment& Equipment, const TStringList& List, const THeatGainKeys& Keys)
{
    Equipment.HeatGain().Setlatent(GetVarNumber(List, Keys.Latent));
    Equipment.HeatGain().Setsensible(GetVarNumber(List, Keys.Sensible));
}

// Answers -1 when there is no load file, so the Init functions still set their fields, but to that
// mark and not to a real figure.
double LoadValue(const QString& Key)
{
    const TOrvvarFile* file = VarLoad();
    return file ? file->GetVarF(Key, 0) : -1;
}

void InitHeatGain(TOrvProcessEquipment& Equipment)
{
    Equipment.HeatGain().Setlatent(LoadValue(QStringLiteral("CH_LAT") + Equipment.Tag()));
    Equipment.HeatGain().Setsensible(LoadValue(QStringLiteral("CH_SENS") + Equipment.Tag()));
}

// Only the resistance has a key of its own per surface. Conductivity, density and specific heat
// come from the same three keys for walls and roof, so changing one of them in the load file
// changes both.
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

    const TListKeys& keys = ListKeys();
    // A floor area of 0 and a missing one look alike here, and either makes the second key,
    // FLOR_AREA, count instead.
    double floorArea = GetVarNumber(List, keys.FloorArea);
    if (floorArea == 0)
        floorArea = GetVarNumber(List, QStringLiteral("FLOR_AREA"));
    FFloor.SetArea(floorArea);
    ReadIsolation(FFloor, List, keys.Floor);

    FRoof.SetArea(GetVarNumber(List, keys.RoofArea));
    FRoof.SetIsolation(GetVarNumber(List, keys.RoofRes));
    // Roof types run up to 3; a pick outside the range falls back to 0.
    FRoof.SetTypeOf(Pick<TOrvRoofType>(List, keys.RoofType, 1, 3));

    // One frame type is read for the whole space and given to each of its windows. The cast relies
    // on FOutsideWindows holding nothing but TOrvOutsideWindow objects.
    const auto frame = Pick<TOrvWindowType>(List, keys.WindowFrame, 1, 2);
    for (TOrvCustomOutsideSurface* window : FOutsideWindows)
        static_cast<TOrvOutsideWindow*>(window)->SetTypeOf(frame);
    FOutsideWalls.SetHeight(GetVarNumber(List, keys.WallHeight));
    // The keys and the surfaces are both found through position i of kSides, which keeps each
    // side's figures on its own wall and window.
    for (size_t i = 0; i < kSides.size(); ++i) {
        const TSideKeys& side = keys.Sides.at(i);
        TOrvOutsideWall& wall = *FOutsideWalls.Wall(kSides.at(i));
        wall.SetArea(GetVarNumber(List, side.WallArea));
        wall.SetIsolation(GetVarNumber(List, side.WallRes));
        TOrvOutsideWindow& window = *FOutsideWindows.Window(kSides.at(i));
        window.SetArea(GetVarNumber(List, side.WindowArea));
        // Has to be set before the test below, which asks the window for the type just stored.
        window.SetGlassType(
            Pick<TOrvGlassType>(List, side.WindowType, 0, static_cast<int>(TOrvGlassType::gt3623)));
        // Only a window of undefined glass takes its conductance and shading coefficient from the
        // list; for a known glass those two keys are not read.
        if (window.GlassType() == TOrvGlassType::gtUndefined) {
            window.SetGlassConductance(GetVarNumber(List, side.WindowU));
            window.SetCarsCoeff(GetVarNumber(List, side.WindowSc));
        }
    }

    FUnderGround.SetWallArea(GetVarNumber(List, keys.UgWallArea));
    FUnderGround.SetArea(GetVarNumber(List, keys.UgArea));
    FUnderGround.SetWallHeight(GetVarNumber(List, keys.UgWallHeight));
    ReadIsolation(FUnderGround, List, keys.UnderGround);
}

void TOrvCustomBuildingSpace::loadVar(const TStringList& List)
{
    const TListKeys& keys = ListKeys();
    // This flag is only ever raised here: a list without SINGLE=1 leaves it as it was, unlike the
    // flags at the end of this method, which are also set back to false.
    if (IsOne(List, QStringLiteral("SINGLE")))
        FForceSinglezone = true;
    // MAX_AREA and NORM_AREA fill the two depth fields, while the MIN_AREA keys fill the two
    // areas.
    FTHZMaxDepth = GetVarNumber(List, QStringLiteral("MAX_AREA"));
    FTHZNormDepth = GetVarNumber(List, QStringLiteral("NORM_AREA"));
    FTHZ1MinArea = GetVarNumber(List, QStringLiteral("MIN_AREA_1"));
    FTHZ2MinArea = GetVarNumber(List, QStringLiteral("MIN_AREA_2"));

    Foccupancy.SetDensity(GetVarNumber(List, keys.OccupancyDensity));
    ReadHeatGain(Foccupancy, List, keys.Occupancy);

    // The energy source is given as a code text and not as a pick index, so it has its own lookup.
    FProcess.SetEnergySource(ProcessEnergySourceOfCode(List.Values(keys.ProcessType)));
    FProcess.SetPowerBTUH(GetVarNumber(List, keys.ProcessPower));
    ReadHeatGain(FProcess, List, keys.Process);

    FExhaustSpec.SetFlow(GetVarNumber(List, QStringLiteral("EVAC_CFM_Z_TOT")));

    // Held by reference, so the setters change the space's own lighting and not a copy.
    TOrvLightingSpec& lighting = FElectricalLoad.LightingSpec();
    lighting.SetDensity(GetVarNumber(List, keys.LightDensity));
    lighting.SetPowerFraction(GetVarNumber(List, keys.LightFraction));
    lighting.SetTypeOf(Pick<TOrvInteriorLightingType>(
        List, keys.LightType, 0, static_cast<int>(TOrvInteriorLightingType::ilRecFluorRsv)));
    lighting.SetRegulationType(Pick<TOrvInteriorLightingRegulationType>(
        List, keys.LightRegulation, 0, static_cast<int>(TOrvInteriorLightingRegulationType::ilrOccNatOnOff)));
    lighting.SetPctControled(GetVarNumber(List, keys.LightControlled));

    TOrvProcessEquipment& outlets = FElectricalLoad.OutletsSpec();
    outlets.SetDensity(GetVarNumber(List, keys.OutletsDensity));
    ReadHeatGain(outlets, List, keys.Outlets);
    loadEquipmentVar(List);

    // The space's general schedule comes first, then the override of each schedule type, which is
    // set on every turn whatever its key holds.
    FScheduleIdx = List.Values(QStringLiteral("SY_SY"));
    for (int t = 0; t < ScheduleTypeCount; ++t)
        SetOverrideScheduleIdx(static_cast<TOrvScheduleType>(t), List.Values(keys.Schedules.at(size_t(t))));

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
    // The four walls start from the same material figures, read under the tag the walls share.
    for (TOrvCustomOutsideSurface* wall : FOutsideWalls)
        InitMaterial(*wall, walls);
    FOutsideWalls.SetInfiltrationFactor(LoadValue(walls + QStringLiteral("_INF")));

    const QString windows = FOutsideWindows.SurfaceTag();
    // The file gives this resistance in metric units: 0.1 m²·K/W is stored as about 0.568
    // h·ft²·°F/Btu. The other resistances in this method are stored as read.
    FOutsideWindows.SetAirFilmRes(LoadValue(windows + QStringLiteral("_RSIAIR")) * RsiToR);
    FOutsideWindows.SetShadingCoefFactor(LoadValue(windows + QStringLiteral("_CARSF")));

    InitMaterial(FRoof, FRoof.SurfaceTag());
    // The starting roof type; ReadEnvelope replaces it with the user's pick, or with 0 if that is
    // out of range.
    FRoof.SetTypeOf(TOrvRoofType::rTypeIII);

    FAirFilmRes.Set(LoadValue(QStringLiteral("RES_FILM_H")), LoadValue(QStringLiteral("RES_FILM_V")));
    FMatRes.Set(LoadValue(QStringLiteral("RES_FL_4")), LoadValue(QStringLiteral("RES_SO_12")),
                LoadValue(QStringLiteral("RES_W_12")));

    // Occupancy, cooking and outlets start with gains from the load file; those of the process are
    // read from the user's list in loadVar.
    InitHeatGain(Foccupancy);
    InitHeatGain(FCookingSpec);
    InitHeatGain(FElectricalLoad.OutletsSpec());
    TOrvLightingSpec& lighting = FElectricalLoad.LightingSpec();
    lighting.SetPowerFraction(LoadValue(QStringLiteral("FRAC") + lighting.Tag()));
}
