#pragma once

#include "simulation/project/geometry/file_geometry.h"

#include <QHash>

#include <vector>

class TOrvGeometricLevel;

// The geometry of a building read back from a DOE-2.2 input: its floors
// become the levels, its spaces with their polygons the geometric spaces,
// and the walls, windows, roofs, floors and ceilings after each space that
// space's surfaces. Lengths are read in feet.
class TOrvDoe22BuildingGeometry : public TOrvFileBuildingGeometry
{
public:
    explicit TOrvDoe22BuildingGeometry(TOrvProject* cProject = nullptr);

    using TOrvFileBuildingGeometry::Load;
    // Reads the floors in ascending height and what follows each of them;
    // OKLoad when at least one space was read.
    void Load(const TStringList& Lines) override;
    // Finds the blocks to read and copies the polygons (and the imported
    // materials) to the input lines; false when the input has no polygon.
    bool LoadBlocks();
    // Records a block to read (1 floor, 2 space, 3 surface); Load copies it
    // to the input lines when it reads it, in the same order.
    void RegisterBlock(int Kind, int BlockNo);
    int NbBlc() const { return static_cast<int>(FIdxBlc.size()); }

private:
    // The state of a level while its blocks are read.
    struct TLevelState
    {
        int No = -1;
        int SpaceCounter = -1;
        int PlenumCount = 0;
        bool FirstIsPlenum = false;
        bool Renumber = false;
        int SectionBase = 1;
        double Z = 0.0;
        TOrvGeometricLevel* Level = nullptr;
    };

    void IndexCommands();
    void ReadFloor();
    void ReadSpace();
    void ReadSurface(int Command);
    void NumberSections(const TLevelState& Level);
    // Appends the points of the polygon of that name to Vertices; false when
    // there is no such polygon. The current block may change.
    bool ReadPolygon(const QString& Name, TOrvGeometricVertices& Vertices);

    std::vector<int> FIdxBlc;
    std::vector<int> FTypBlc;
    // The command of each block: 0 none read here, else its place in the
    // command table.
    std::vector<int> FCommands;
    // Polygon block numbers by name, case-folded.
    QHash<QString, int> FPolygons;
    // The points of each polygon read, by block number, in metres.
    QHash<int, aTOrvxyzValues> FPolygonPoints;

    int FLevelCount = -1;
    bool FUnderGroundSeen = false;
    TLevelState FLevel;
    TOrvGeometricSpace* FSpace = nullptr;
    TOrvCustomBuildingSurface* FLastWall = nullptr;
};
