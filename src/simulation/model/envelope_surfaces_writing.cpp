/*
 * Writes the materials, layers and surface sections of the envelope into the engine input file.
 * Each writer first sets values under keys and then adds the section that goes with them, so
 * values must precede their AddSection. Names built from TagMat() tie a material to the layer that
 * uses it and to the construction of the surface. A building space starts the material pass for
 * its outside walls and roof, and Writes() decides for each surface whether anything goes out.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"

// The name follows from TagMat() alone: tag "A" gives layer "LAY-A" and material "MAT-A", and
// surfaces with the same tag share both.
QString TOrvCustomOutsideSurface::LayerName() const
{
    return QStringLiteral("LAY-") + TagMat();
}

QString TOrvCustomOutsideSurface::MaterialName() const
{
    return QStringLiteral("MAT-") + TagMat();
}

// Used for walls, while roofs take VerticalFilm(); both fall back to 0 when the surface belongs to
// no space.
double TOrvCustomOutsideSurface::HorizontalFilm() const
{
    return FBuildingSpace ? FBuildingSpace->AirFilmRes().Horizontal() : 0;
}

double TOrvCustomOutsideSurface::VerticalFilm() const
{
    return FBuildingSpace ? FBuildingSpace->AirFilmRes().Vertical() : 0;
}

// The common first step for walls and roofs, which add their layer afterwards so that its material
// is already in the file. Floors and windows replace it entirely.
void TOrvCustomOutsideSurface::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    if (!Writes(OverrideEnabled))
        return;
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("MAT"), MaterialName());
    input.addValue(QStringLiteral("EP_MAT"), IsolationTickness(), 4);
    input.addValue(QStringLiteral("CO_MAT"), Conductivity());
    input.addValue(QStringLiteral("DE_MAT"), Density());
    input.addValue(QStringLiteral("SH_MAT"), SpecificHeat());
    input.AddSection(QStringLiteral("MAT2"), false);
}

// Tests Enabled() directly instead of Writes(), so no override can force a construction out.
// Without a space or a building nothing is written.
void TOrvCustomOutsideSurface::ExecuteConst()
{
    if (Enabled() && FBuildingSpace && FBuildingSpace->Building())
        FBuildingSpace->Building()->ExecuteConstruction(TagMat(), -1);
}

// Makes no check of its own on whether the surface is enabled; that is left to the caller. The
// surface code ends each key and names the section: code "X" fills "NAME_X" and "TYPE_X", then
// adds section "X1".
void TOrvCustomOutsideSurface::ExecuteSection(const QString& TagSect)
{
    const QString code = SurfaceTag2();
    const IOrvGeometricSpace* geometric = FBuildingSpace ? FBuildingSpace->GeometricSpace() : nullptr;
    // A geometric space supplies the name by surface type, and TagSect is then ignored. Otherwise
    // code "X" with TagSect "-3" gives "X-3".
    const QString name = geometric ? geometric->SurfaceTagOfType(FSurfaceType) : code + TagSect;
    const QString tagConst = FBuildingSpace && FBuildingSpace->Building() ? FBuildingSpace->Building()->GetTagConst()
                                                                          : QStringLiteral("CST");
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("TAGSU"), code);
    input.addText(QStringLiteral("NAME_") + code, name);
    input.addText(QStringLiteral("TYPE_") + code, SurfaceKeywordOf(FSurfaceType));
    input.addValue(QStringLiteral("GEOM_") + code, 0);
    input.addValue(QStringLiteral("CONS_") + code, tagConst + u'-' + TagMat());
    input.AddSection(code + u'1', false);
}

void TOrvOutsideWall::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    // The base method makes the same test but returns nothing, so without this one a skipped wall
    // would still get its layer section.
    if (!Writes(OverrideEnabled))
        return;
    TOrvCustomOutsideSurface::ExecuteMat(OverrideEnabled, false);
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("LAY_4"), LayerName());
    input.addValue(QStringLiteral("RES_FILM"), HorizontalFilm());
    input.addValue(QStringLiteral("LAY_3_MAT"), MaterialName());
    input.AddSection(QStringLiteral("LAY4") + SurfaceTag2(), false);
}

void TOrvRoof::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    if (!Writes(OverrideEnabled))
        return;
    TOrvCustomOutsideSurface::ExecuteMat(OverrideEnabled, false);
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("LAY_3"), LayerName());
    input.addValue(QStringLiteral("RES_FILM"), VerticalFilm());
    input.addValue(QStringLiteral("LAY_2_MAT"), MaterialName());
    input.AddSection(QStringLiteral("LAY3") + SurfaceTag2(), false);
}

// A floor's material is given by its resistance alone. The second form skips that definition and
// adds only a layer section, with ".2" at the end of its name, so it relies on the first form
// having written the material.
void TOrvFloor::ExecuteMat(bool OverrideEnabled, bool GoSecondForm)
{
    if (!Writes(OverrideEnabled))
        return;
    TOrvInputFile& input = EngineInputFile();
    if (!GoSecondForm) {
        input.addValue(QStringLiteral("MAT"), MaterialName());
        input.addValue(QStringLiteral("RES_MAT"), MaterialResistance());
        input.AddSection(QStringLiteral("MAT1"), false);
    }
    input.addValue(QStringLiteral("LAY_3"), LayerName());
    input.addValue(QStringLiteral("RES_FILM"), InsideFilmRes());
    input.addValue(QStringLiteral("LAY_1_MAT"), MaterialName());
    // A fixed name, not derived from TagMat(); this method does not define that material.
    input.addText(QStringLiteral("LAY_2_MAT"), QStringLiteral("MAT-B"));
    input.AddSection(QStringLiteral("LAY3") + SurfaceTag2() + (GoSecondForm ? QStringLiteral(".2") : QString()), false);
}

// Windows have no material or layer, only glass values under keys that begin with the surface
// code. Code "X" and tag "A" put "X-A" under "X_1" and add section "X1".
void TOrvOutsideWindow::ExecuteMat(bool OverrideEnabled, bool /*GoSecondForm*/)
{
    if (!Writes(OverrideEnabled))
        return;
    const QString code = SurfaceTag();
    TOrvInputFile& input = EngineInputFile();
    input.addValue(code + QStringLiteral("_1"), code + u'-' + GetTag());
    input.addValue(code + QStringLiteral("_GCON"), GlassConductance(), 4);
    input.addValue(code + QStringLiteral("_COND"), ComputedGlassConductance(), 4);
    input.addValue(code + QStringLiteral("_SC"), ShadingCoeff(), 4);
    input.addValue(code + QStringLiteral("_SHGC"), CarsCoeff(), 4);
    input.AddSection(code + u'1', false);
}

void TOrvCustomOutsideSurfaces::ExecuteMat() const
{
    // Passing false for the override leaves the decision to each surface's Writes(); an empty list
    // adds nothing.
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ExecuteMat(false, false);
}

void TOrvCustomOutsideSurfaces::ExecuteConst() const
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ExecuteConst();
}

void TOrvCustomBuildingSpace::ExecuteMat()
{
    // Added once only, since this method can run for several spaces writing to the same input.
    EngineInputFile().addSectionOnce(QStringLiteral("MATB"));
    FOutsideWalls.ExecuteMat();
    const IOrvGeometricSpace* geometric = IsNonGeometric() ? nullptr : GeometricSpace();
    // A non-geometric space always offers its roof; a geometric one does so only if its geometry
    // exists and reports a roof.
    if (IsNonGeometric() || (geometric && geometric->HaveRoof()))
        FRoof.ExecuteMat(false, false);
}
