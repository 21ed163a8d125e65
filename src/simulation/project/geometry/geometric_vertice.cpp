/*
 * Derives the geometry of one polygon segment, from its stored start to an end point handed in by
 * the caller. ExecuteSum first places both ends in the absolute frame, then takes lengths,
 * middles, plan direction and slope from them. The accessors, the listing and the length text only
 * read these results, so they hold the values of the last sum.
 */
#include "simulation/project/geometry/geometric_vertice.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/project/geometry/geometric_vertices.h"

#include <cmath>
#include <numbers>

namespace
{

// Start (1, 2, 0) with delta (4, 0, 2) gives (3, 2, 1).
rTOrvxyzValues HalfwayFrom(const rTOrvxyzValues& start, const rTOrvxyzValues& delta)
{
    return {start.x + delta.x / 2.0, start.y + delta.y / 2.0, start.z + delta.z / 2.0};
}

double Sign(double value)
{
    return value > 0.0 ? 1.0 : value < 0.0 ? -1.0 : 0.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

QString TwoDecimals(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 2, gUserNoThousandsFormatSettings);
}

}  // namespace

TOrvGeometricVertice::TOrvGeometricVertice(TOrvObjectList* cList, TOrvGeometricVertices* cVertices,
                                           const rTOrvxyzValues& cStart)
    : TOrvObjectOfList(cList), FVertices(cVertices),
      FGeometricSpace(cVertices ? cVertices->GeometricSpace() : nullptr)
{
    // Only the relative start is known here; the end and all derived values wait for ExecuteSum.
    FValues.Start = cStart;
}

rTOrvxyzValues TOrvGeometricVertice::ToAbsolute(const rTOrvxyzValues& Point) const
{
    return FVertices ? FVertices->ToAbsolute(Point) : Point;
}

void TOrvGeometricVertice::ExecuteSum(const rTOrvxyzValues& End)
{
    FValues.Zend = End;
    FValuesAbs.Start = ToAbsolute(FValues.Start);
    FValuesAbs.Zend = ToAbsolute(FValues.Zend);
    // Vector3D also hands back the length through its last argument, so FModule is the absolute
    // 3-D length, with the frame's scale included.
    FValuesAbs.Delta = Vector3D(FValuesAbs.Start, FValuesAbs.Zend, FModule);
    // The relative length is dropped; only the relative delta is kept. Both deltas must be set
    // before the middles, which are computed from them.
    double length = 0.0;
    FValues.Delta = Vector3D(FValues.Start, FValues.Zend, length);
    FValues.Middle = HalfwayFrom(FValues.Start, FValues.Delta);
    FValuesAbs.Middle = HalfwayFrom(FValuesAbs.Start, FValuesAbs.Delta);

    rTOrvSegmentDirection direction;
    // The return value is the plan length, while the angles come back in direction. Both are
    // measured on the absolute ends, so the azimuth includes the rotation of the list and of the
    // frame.
    FModuleXY = SegmentDirectionXY(FValuesAbs.Start, FValuesAbs.Zend, direction);
    FAzimuthRad = direction.AngleRad;
    FAzimuth = direction.AngleDeg;
    FAzimuth360 = direction.Angle360;
    FAzimuthIs45 = IsMultipleOf45(FAzimuth);

    const double rise = FValuesAbs.Delta.z;
    // A segment without plan length is given its slope by the sign of the rise: 90 degrees up, -90
    // down, and 0 when both ends coincide. Otherwise a rise of 3 over a plan length of 4 gives
    // about 36.87 degrees.
    FInclinaisonRad = FModuleXY != 0.0 ? std::atan2(rise, FModuleXY) : Sign(rise) * std::numbers::pi / 2.0;
    FInclinaison = Degrees(FInclinaisonRad);
}

int TOrvGeometricVertice::GetRefNo() const
{
    // The position is looked up at each call, so the number follows changes in the list; a loose
    // segment falls back on its stored number.
    return FList ? FList->IndexOf(this) + 1 : FrefNo;
}

QString TOrvGeometricVertice::GetTag() const
{
    return QString::number(GetRefNo());
}

void TOrvGeometricVertice::Vlist(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt four{.Decimals = 4};
    TOrvObjectOfList::Vlist(sl);
    sl.addFmt(QStringLiteral("Start"), Start(), 2, sep);
    sl.addFmt(QStringLiteral("Middle"), Middle(), 2, sep);
    sl.addFmt(QStringLiteral("Zend"), Zend(), 2, sep);
    sl.addFmt(QStringLiteral("Delta"), Delta(), 2, sep);
    sl.addFmt(QStringLiteral("Module"), FModule, four);
    sl.addFmt(QStringLiteral("ModuleXY"), FModuleXY, four);
    sl.addFmt(QStringLiteral("Azimuth"), FAzimuth, four);
    sl.addFmt(QStringLiteral("Inclinaison"), FInclinaison, four);
    sl.addFmt(QStringLiteral("StartAbs"), StartAbs(), 2, sep);
    sl.addFmt(QStringLiteral("MiddleAbs"), MiddleAbs(), 2, sep);
    sl.addFmt(QStringLiteral("ZendAbs"), ZendAbs(), 2, sep);
    sl.addFmt(QStringLiteral("Azimuth360"), FAzimuth360, four);
    sl.addFmt(QStringLiteral("ModuleFmt"), ModuleFmt());
    sl.addFmt(QStringLiteral("AzimuthIs45"), FAzimuthIs45, false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.SetGoSort(false);
}

QString TOrvGeometricVertice::ModuleFmt() const
{
    return SegmentLengthText(FModuleXY, FAzimuth, FAzimuthIs45);
}

QString SegmentLengthText(double Length, double Azimuth, bool AzimuthIs45)
{
    // With a point as decimal separator, a length of 5 reads "5.00" at 90 degrees and "5.00 @
    // 30.00º" at 30 degrees.
    QString text = TwoDecimals(Length);
    if (!AzimuthIs45)
        text += QStringLiteral(" @ ") + TwoDecimals(Azimuth) + QStringLiteral("º");
    return text;
}
