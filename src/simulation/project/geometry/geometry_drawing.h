#pragma once

#include "simulation/model/sim_enums.h"
#include "simulation/project/geometry/drawing_chart.h"
#include "simulation/project/geometry/polygon_routines.h"

class TOrvCustomBuildingGeometry;
class TOrvGeometricSpace;
class TOrvMapSeries;

// How a building geometry draws itself into a chart: a plan per level
// (zones, plenums, the outline) and four elevations per level. The chart is
// the caller's; the geometry owns the series from DrawBeginSeries on:
// b the outline, b + 1 + l the zones of level l, b + F + 2 + l its plenums,
// b + 2F + 2 + 4l + d its elevation from orientation d (1 north .. 4 west),
// F being the number of floors; two fast lines follow, not counted.
class TOrvGeometryDrawing
{
public:
    explicit TOrvGeometryDrawing(TOrvCustomBuildingGeometry* cGeometry) : FGeometry(cGeometry) {}

    TOrvChart* Graf() const { return FGraf; }
    void SetGraf(TOrvChart* Value) { FGraf = Value; }
    int DrawBeginSeries() const { return FDrawBeginSeries; }
    void SetDrawBeginSeries(int Value) { FDrawBeginSeries = Value; }
    int DrawEndSeries() const { return FDrawEndSeries; }
    int DrawLevel() const { return FDrawLevel; }
    bool DrawPlenum() const { return FDrawPlenum; }
    TOrvGeometricSpace* SpaceClicked() const { return FSpaceClicked; }
    TOrvGeometricSpace* SpaceDrawn() const { return FSpaceDrawn; }
    TOrvChartColor DrawSpaceClr() const { return FDrawSpaceClr; }
    TOrvChartColor DrawClickedClr() const { return FDrawClickedClr; }
    TOrvChartColor DrawMarksClr() const { return FDrawMarksClr; }
    void SetDrawMarksClr(TOrvChartColor Value) { FDrawMarksClr = Value; }
    TOrvChartColor DrawMarkClickedClr() const { return FDrawMarkClickedClr; }
    void SetDrawMarkClickedClr(TOrvChartColor Value) { FDrawMarkClickedClr = Value; }
    TOrvChartColor DrawWindowClr() const { return FDrawWindowClr; }
    void SetDrawWindowClr(TOrvChartColor Value) { FDrawWindowClr = Value; }
    bool DrawOrtho() const { return FDrawOrtho; }
    void SetDrawOrtho(bool Value) { FDrawOrtho = Value; }
    bool DrawPerim() const { return FDrawPerim; }
    void SetDrawPerim(bool Value) { FDrawPerim = Value; }
    int DrawMode() const { return FDrawMode; }
    void SetDrawMode(int Value) { FDrawMode = Value; }

    // Rebuilds the owned series from the geometry (the end of its Execute).
    void ExecuteGraph();
    // Forgets the selection and frees the owned series; b back to 1.
    void DrawInit();
    // Shows the plan of a level (-1: the lowest), its zones or its plenums.
    void Draw(int Level, TOrvChartColor Color, bool AutoScale, bool Plenum);
    // Shows the elevations of a level (-1: every level) from a direction.
    void DrawElevation(TOrvOrientation Direction, int Level, bool Marks);
    // Writes the length of every outline edge on the chart.
    void DrawInfo();
    // Selects the space of a section of the shown level, redrawing the
    // level when it is of the other kind (zone or plenum); drawn alone in
    // Chart when one is given, else highlighted.
    void DrawSection(int Section, TOrvChartColor Color);
    void DrawSection(TOrvChart* Chart, int Section, TOrvChartColor Color);
    void UnDrawSpace();
    void DrawSeriesOff();
    void DrawSetMarks(bool On, bool AltNames);
    void DrawSetCursor(int Cursor);

    int OutlineSeriesNo() const { return FDrawBeginSeries; }
    int LevelSeriesNo(int Level, bool Plenum) const;
    int ElevationSeriesNo(int Level, TOrvOrientation Direction) const;
    TOrvMapSeries* DrawGetSerie() const { return MapSeries(OutlineSeriesNo()); }
    TOrvMapSeries* DrawGetSerie(int Level, bool Plenum) const
    {
        return MapSeries(LevelSeriesNo(Level, Plenum));
    }
    TOrvMapSeries* DrawGetSerie(int Level, TOrvOrientation Direction) const
    {
        return MapSeries(ElevationSeriesNo(Level, Direction));
    }
    bool DrawExistSerie() const { return Exists(OutlineSeriesNo()); }
    bool DrawExistSerie(int Level, bool Plenum) const { return Exists(LevelSeriesNo(Level, Plenum)); }
    bool DrawExistSerie(int Level, TOrvOrientation Direction) const
    {
        return Exists(ElevationSeriesNo(Level, Direction));
    }

    // The chart's polygon click (-1: none) and resize.
    void PolygonClick(int PolygonNo);
    void Resize();

    // A space highlighted in its level's series with Color (-1: the
    // clicked colour), or given back its colours when undrawing.
    void DrawSpace(TOrvGeometricSpace& Space, TOrvChartColor Color, bool UnDraw);
    // A space alone in Chart, which loses every series.
    void DrawSpace(TOrvChart& Chart, const TOrvGeometricSpace& Space, bool AltName) const;
    // The space's area under its mark and the length of its edges.
    void DrawSpaceInfo(TOrvChart& Chart, const TOrvGeometricSpace& Space) const;

private:
    TOrvMapSeries* MapSeries(int Index) const;
    bool Exists(int Index) const { return FGraf && Index >= 0 && Index < FGraf->SeriesCount(); }
    TOrvMapSeries* NewSeries(TOrvChart& Chart, bool Counted);
    void AddSpacePolygon(TOrvMapSeries& Series, int Level, int Section) const;
    void AddElevation(TOrvMapSeries& Series, int Level, TOrvOrientation Direction) const;
    TOrvChartPolygon* SpacePolygon(const TOrvGeometricSpace& Space) const;
    void DrawEdgeLengths(TOrvChart& Chart, const aTOrvxyzValues& Points) const;
    int LowestLevel() const;

    TOrvCustomBuildingGeometry* FGeometry;
    TOrvChart* FGraf = nullptr;
    int FDrawBeginSeries = 1;
    int FDrawEndSeries = 0;
    int FDrawLevel = -1;
    bool FDrawPlenum = false;
    TOrvGeometricSpace* FSpaceClicked = nullptr;
    TOrvGeometricSpace* FSpaceDrawn = nullptr;
    TOrvChartColor FDrawSpaceClr = 0xC0DCC0;
    TOrvChartColor FDrawClickedClr = 0xFFFF00;
    TOrvChartColor FDrawMarksClr = 0xC0C0C0;
    TOrvChartColor FDrawMarkClickedClr = 0x00FFFF;
    TOrvChartColor FDrawWindowClr = 0xF0FBFF;
    bool FDrawOrtho = true;
    bool FDrawPerim = true;
    int FDrawMode = 0;
};
