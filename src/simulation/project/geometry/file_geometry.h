#pragma once

#include "framework/base/string_list.h"
#include "framework/template/expand_file.h"
#include "simulation/project/geometry/building_geometry.h"

#include <QStringList>

#include <memory>

// The base of the geometries read back from an engine input instead of
// made from a footprint: the input lines go into the engine reader's
// expand file, the reader builds the spaces and surfaces, and this base
// links neighbouring surfaces and derives heights, areas and window-to-wall
// ratios from what was read.
class TOrvFileBuildingGeometry : public TOrvCustomBuildingGeometry
{
public:
    explicit TOrvFileBuildingGeometry(TOrvProject* cProject = nullptr);
    ~TOrvFileBuildingGeometry() override;

    // The base step, then the input is read.
    void ExecuteGeom() override;
    // The base step, then every indoor surface takes the surface that its
    // neighbour name names and the space it lies next to; without imported
    // materials, a surface next to a space gets its mirror in that space.
    void ExecuteSum0() override;
    // The base step, then the heights of the first plenum, underground and
    // occupied spaces, and the window-to-wall ratio of each orientation.
    void ExecuteSum() override;

    // The first level above ground; the first underground level.
    double GetArea() const override;
    double GetUnderGroundArea() const override;
    // Every level above ground.
    double GetFloorsArea() const override;
    double GetVolume() const override;
    // The plan extents of all surfaces.
    double GetLength1() const override;
    double GetWidth1() const override;
    bool GetOKLoad() const override { return FOKLoad; }
    // What the last load read but could not place (a window without a wall,
    // a surface without a space), one line each, for the building to log.
    const QStringList& LoadNotes() const { return FLoadNotes; }

    using TOrvCustomBuildingGeometry::Load;
    // Reads the geometry's engine input lines ("!***EOF MAT" emptied), else
    // its file; nothing when it has neither.
    void Load() override;
    // Starts again from nothing read and indexes the lines; the engine
    // readers go on from there and set OKLoad.
    virtual void Load(const TStringList& Lines);

    // The outer perimeter of a level traced from the bottom edges of the
    // perimeter walls of its occupied spaces, else from the edges of their
    // floors; the number of points.
    int FindPerimeter(int cLevelNo, aTOrvxyzValues& Points) const;

    // The text of each block of a found-blocks list ("name=block number"),
    // each followed by an empty line, appended to the engine input lines;
    // an entry that names no block of the file adds nothing.
    void AddBlocks(const TStringList& List);
    void AddBlocks(const TStringList& List, int no);
    // The current block's text and an empty line.
    void AddBlocks();

protected:
    // The engine reader makes the expand file it reads with.
    void SetExp(std::unique_ptr<TOrvCustomExpandFile> Value) { FExp = std::move(Value); }
    TOrvCustomExpandFile* Exp() const { return FExp.get(); }
    void AddLoadNote(const QString& Note) { FLoadNotes.append(Note); }

private:
    void LinkNeighbours();
    void Mirror(TOrvCustomBuildingSurface& Surface, TOrvGeometricSpace& Next);

    std::unique_ptr<TOrvCustomExpandFile> FExp;
    QStringList FLoadNotes;
};
