/*
 * Reads a building geometry from a name=value list and writes its part of the engine input.
 * LoadVar converts feet to metres on reading and bounds values that are out of range with a
 * warning, so the stored dimensions share one unit whatever the list used. It also keeps the
 * engine input text that follows the keys, and ExecuteMaterials later copies the material lines
 * out of that text, so it has to run after the text is in place.
 */
#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/sim_project.h"

#include <algorithm>
#include <cmath>

namespace
{

// About 0.3048.
constexpr double MetresPerFoot = 1.0 / 3.280839895013;
// A number written with "."; unreadable or not finite reads 0.
double ReadNumber(const TStringList& Values, const QString& Key)
{
    const double value = StrToFloatDef(Values.Values(Key), 0.0);
    return std::isfinite(value) ? value : 0.0;
}

// Fallback when the key is missing, 0 when unreadable.
int ReadInteger(const TStringList& Values, const QString& Key, int Fallback)
{
    const QString text = Values.Values(Key);
    if (text.isEmpty())
        return Fallback;
    int value = 0;
    return TryStrToInt(text, value) ? value : 0;
}

// Relies on ReadNumber having turned NaN into 0, since clamp cannot order a NaN.
template <class T> T Bounded(const QString& Key, T Value, T Low, T High)
{
    const T bounded = std::clamp(Value, Low, High);
    if (bounded != Value)
        qCWarning(lcOrvSimulation) << "geometry key" << Key << "out of range, bounded to" << bounded;
    return bounded;
}

bool IsOne(const TStringList& Values, const QString& Key)
{
    return Values.Values(Key) == QStringLiteral("1");
}

// The result is cast to an enumeration, so a code table must keep the order of its enumeration.
// Text that matches no code gives 0, the same as the first entry.
template <std::size_t N> int CodeIndex(const std::array<QStringView, N>& Codes, const QString& Text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (Codes[i].compare(Text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return 0;
}

}  // namespace

void TOrvCustomBuildingGeometry::LoadVar(const TStringList& Values)
{
    double f = 1.0;
    if (IsOne(Values, QStringLiteral("GIP"))) {
        FDimensionsIP = true;
        f = MetresPerFoot;
    }
    FTypeOf = static_cast<TOrvBuildingGeometryType>(
        CodeIndex(BuildingGeometryTypeCodes, Values.Values(QStringLiteral("GTYP"))));
    FZoneLayout = static_cast<TOrvBuildingZoneLayoutType>(
        CodeIndex(BuildingZoneLayoutTypeCodes, Values.Values(QStringLiteral("GLAY"))));
    FMode22 = ReadInteger(Values, QStringLiteral("GMODE"), -1);
    // Only "1" changes this flag; with any other value it keeps its earlier state.
    if (IsOne(Values, QStringLiteral("GOFF")))
        FFrame.WorldCoordinates = true;
    // The factor comes before the bounds because those are in metres: 10 with GIP set becomes
    // 3.048, and a negative value becomes 0.
    const auto scaled = [&Values, f](const char* key, double Max) {
        const QString name = QString::fromLatin1(key);
        return Bounded(name, ReadNumber(Values, name) * f, 0.0, Max);
    };
    const auto length = [&scaled](const char* key) { return scaled(key, MaxLength); };
    const auto height = [&scaled](const char* key) { return scaled(key, MaxHeight); };
    FLength1 = length("GLEN1");
    FWidth1 = length("GWID1");
    FLength2 = length("GLEN2");
    FWidth2 = length("GWID2");
    FEnd1 = length("GEND1");
    FEnd2 = length("GEND2");
    FOffSet1 = length("GOFS1");
    FOffSet2 = length("GOFS2");
    FOffSet3 = length("GOFS3");
    // A missing count means one floor, an unreadable one means 0.
    FNbOfFloors =
        Bounded(QStringLiteral("GNBFL"), ReadInteger(Values, QStringLiteral("GNBFL"), 1), 0, MaxFloors);
    FWallsHeight = height("GWALH");
    FPlenumHeight = height("GPLEH");
    FUnderGroundHeight = height("GUDGH");
    if (IsOne(Values, QStringLiteral("GPLEB")))
        FHaveBottomPlenum = true;
    const QString letters = QStringLiteral("NESW");
    // A window covers at most its wall.
    for (int o = 1; o <= 4; ++o) {
        // Percent in the list, fraction in the field: 40 is stored as 0.4, and 120 is bounded to
        // 100 and stored as 1.
        const QString key = QStringLiteral("GWTW") + letters[o - 1];
        FWindowToWallRatio[static_cast<std::size_t>(o)] =
            Bounded(key, ReadNumber(Values, key), 0.0, 100.0) / 100.0;
    }
    FFileName = Values.Values(QStringLiteral("GFIC"));
    if (IsOne(Values, QStringLiteral("GMAT")))
        FImportMaterials = true;
    // The lines after GIDF are copied as they stand, so ordinary keys belong before it. Without a
    // positive GIDF the former text stays.
    if (ReadInteger(Values, QStringLiteral("GIDF"), 0) > 0) {
        slOutIdf.Clear();
        for (int i = Values.IndexOfName(QStringLiteral("GIDF")) + 1; i < Values.Count(); ++i)
            slOutIdf.Add(Values[i]);
    }
    // The azimuth is the project's; a geometry on its own keeps it.
    const double azimuth = ReadNumber(Values, QStringLiteral("GAZIM"));
    if (FProject)
        FProject->SetAzimuth(azimuth);
    else
        FAzimuth = azimuth;
}

void TOrvCustomBuildingGeometry::ExecuteInput()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(Tag0(), FMode22);
    input.addText(Tag() + QStringLiteral("TAG"), Tag0());
    input.addValue(Tag() + QStringLiteral("LVNO"), 0);
}

void TOrvCustomBuildingGeometry::ExecuteMaterials()
{
    if (!ImportMaterials())
        return;
    // The marker line itself is not copied.
    const int end = slOutIdf.IndexOf(QStringLiteral("!***EOF MAT"));
    for (int i = 0; i < end; ++i)
        EngineInputFile().ListInput.Add(slOutIdf[i]);
}
