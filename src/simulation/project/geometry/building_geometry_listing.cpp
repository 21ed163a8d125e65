/*
 * Lists the state of a building geometry as names and values. Vlist writes the building's own
 * values first, then those per orientation and per level, and last lets the levels, spaces and
 * surfaces add theirs to the same list. Dimensions are read through the getters and not from the
 * fields, so one that the footprint type does not use shows as 0 even when a value is stored.
 * Extents, section counts and children reflect the last time the geometry was built and summed.
 */
#include "framework/model/var_list.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/project_tables.h"

void TOrvCustomBuildingGeometry::Vlist(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt four{.Decimals = 4};
    // Four decimals show a length to a tenth of a millimetre.
    const auto real = [&sl, &four](const char* key, double value) {
        sl.addFmt(QString::fromLatin1(key), value, four);
    };
    const auto flag = [&sl](const char* key, bool value) {
        sl.addFmt(QString::fromLatin1(key), value, false);
    };
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("TypeOf"), CaptionOf(BuildingGeometryTypeTexts, static_cast<int>(FTypeOf)));
    real("Area", Area());
    flag("IsValid", IsValid());
    real("NormDepth", NormDepth());
    real("WallsHeight", FWallsHeight);
    real("PlenumHeight", FPlenumHeight);
    real("LevelHeight", LevelHeight());
    real("UnderGroundHeight", FUnderGroundHeight);
    sl.addFmt(QStringLiteral("ZoneLayout"), TableText(BuildingZoneLayoutTypeCodes, FZoneLayout));
    sl.addFmt(QStringLiteral("NbOfFloors"), FNbOfFloors);
    real("Length1", Length1());
    real("Length2", Length2());
    real("Width1", Width1());
    real("Width2", Width2());
    // An end stored smaller than the minimum depth is listed with the raised value that the getter
    // returns.
    real("End1", End1());
    real("End2", End2());
    real("OffSet1", OffSet1());
    real("OffSet2", OffSet2());
    real("OffSet3", OffSet3());
    real("Length", Length());
    real("Width", Width());
    real("Height", Height());
    flag("Ismax", IsMax());
    flag("HavePlenum", HavePlenum());
    flag("HaveBottomPlenum", HaveBottomPlenum());
    flag("HaveUnderGround", HaveUnderGround());
    sl.addFmt(QStringLiteral("TypeOfCalc"), CalculationTypeTag(TypeOfCalc()));
    sl.addFmt(QStringLiteral("FileName"), FFileName);
    real("FloorsArea", FloorsArea());
    real("Volume", Volume());
    flag("IsNonGeometric", FIsNonGeometric);
    // False for a template even when the import flag is set, because the accessor also asks for a
    // file geometry.
    flag("ImportMaterials", ImportMaterials());
    flag("IsFromFile", IsFromFile());
    flag("IsTemplate", IsTemplate());
    real("BottomAxisMin", BottomAxisMin());
    real("BottomAxisMax", BottomAxisMax());
    real("LeftAxisMin", LeftAxisMin());
    real("LeftAxisMax", LeftAxisMax());
    real("TotalWallsArea", TotalWallsArea());
    real("TotalWindowsArea", TotalWindowsArea());
    real("TotalWallsLength", TotalWallsLength());
    real("TotalWindowToWallRatio", TotalWindowToWallRatio());
    // Tells only the unit of the input; the lengths listed here are metres either way.
    flag("DimensionsIP", FDimensionsIP);
    real("MinDepth", FMinDepth);
    sl.addFmt(QStringLiteral("Mode22"), FMode22);
    real("UnderGroundArea", UnderGroundArea());
    real("TotalArea", TotalArea());
    // LoadVar fills this field only for a geometry without a project; otherwise it hands the
    // azimuth to the project.
    real("Azimuth", FAzimuth);
    flag("WorldCoordinates", FFrame.WorldCoordinates);
    sl.addFmt(QStringLiteral("VerticesTranslation"), FFrame.VerticesTranslation, 2, sep);
    sl.addFmt(QStringLiteral("VerticesScale"), FFrame.VerticesScale, 2, sep);
    real("VerticesRotationXY", FFrame.VerticesRotationXY);
    flag("GoQuellin", FGoQuellin);
    // Index 0 is not one of the four compass sides, so it gets no wall length.
    for (int o = 0; o <= 4; ++o) {
        const QString letter = u'[' + OrientationCodes[static_cast<std::size_t>(o)].toString() + u']';
        if (o > 0)
            sl.addFmt(QStringLiteral("WallsLength") + letter, GetSideLength(static_cast<TOrvOrientation>(o)),
                      four);
        sl.addFmt(QStringLiteral("WindowToWallRatio") + letter, WindowToWallRatio(o), four);
        sl.addFmt(QStringLiteral("WallsArea") + letter, WallsArea(o), four);
        sl.addFmt(QStringLiteral("WindowsArea") + letter, WindowsArea(o), four);
    }
    if (IsDefined())
        VlistLevels(sl);
    sl.SetGoSort(false);
    FLevels.Vlist(sl);
    FLevels2.Vlist(sl);
    FGeometricSpaces.Vlist(sl);
    FSurfaces.Vlist(sl);
}

void TOrvCustomBuildingGeometry::VlistLevels(TOrvvarList& sl)
{
    const TOrvNumFmt four{.Decimals = 4};
    // Level 0 is the underground one: two floors list levels 0, 1 and 2 with an underground and 1
    // and 2 without.
    for (int l = HaveUnderGround() ? 0 : 1; l <= FNbOfFloors; ++l) {
        const QString at = QStringLiteral("[%1]").arg(l);
        // The accessors also answer for a level outside the arrays, so this works before any
        // section has been counted.
        sl.addFmt(QStringLiteral("NbOfSections") + at, NbOfSections(l));
        sl.addFmt(QStringLiteral("NbOfPlenumSections") + at, NbOfPlenumSections(l));
        sl.addFmt(QStringLiteral("NbOfTotalSections") + at, NbOfTotalSections(l));
        sl.addFmt(QStringLiteral("HavePlenumOnLevel") + at, HavePlenumOnLevel(l), false);
        sl.addFmt(QStringLiteral("HavePlenumSections") + at, HavePlenumSections(l), false);
        sl.addFmt(QStringLiteral("PlenumSectionNo") + at, PlenumSectionNo(l));
        sl.addFmt(QStringLiteral("SectionBeginNo") + at, SectionBeginNo(l));
        const rFloorDimValues dim = FloorDim(l);
        // Each suffix closes the bracket, which gives names such as FloorsDim[2].Level.
        const QString floor = QStringLiteral("FloorsDim[%1").arg(l);
        sl.addFmt(floor + QStringLiteral("].Level"), dim.Level, four);
        sl.addFmt(floor + QStringLiteral("].PlenumLevel"), dim.PlenumLevel, four);
        sl.addFmt(floor + QStringLiteral("].Height"), dim.Height, four);
        sl.addFmt(floor + QStringLiteral("].PlenumHeight"), dim.PlenumHeight, four);
    }
}
