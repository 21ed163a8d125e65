#pragma once

#include "simulation/project/geometry/file_geometry.h"

#include <QHash>

#include <utility>
#include <vector>

// The geometry of a building read back from an EnergyPlus input: zones,
// building surfaces and windows become geometric spaces and surfaces, and
// storeys, plenums and sections follow from the zones' names or from their
// heights. The blocks read are copied to the geometry's input lines.
class TOrvEplusBuildingGeometry : public TOrvFileBuildingGeometry
{
public:
    explicit TOrvEplusBuildingGeometry(TOrvProject* cProject = nullptr);

    // Per storey: the occupied part for a section other than 0, the plenum
    // for section 0, both for -1.
    double FindFloorHeight(int noLevel, int NoSection) const override;
    double FindFloorLevel(int noLevel, int NoSection, bool IsTop) const override;

    using TOrvFileBuildingGeometry::Load;
    void Load(const TStringList& Lines) override;

    // The major EnergyPlus version of the input read; 5 when unreadable.
    int VersionIdf() const { return FVersionIdf; }

private:
    // Field values of the current block, comments left out.
    std::vector<QString> Fields() const;
    // The class of every block, in file order.
    void IndexClasses();
    std::vector<int> BlocksOf(const QString& Class) const;
    void CopyMaterials();
    void ReadHead();
    void ReadZones();
    void ReadSurfaces();
    void ReadWindows();
    void NumberByOrder();
    void NumberByHeights();
    void TraceStoreys();

    int FVersionIdf = 0;
    // Naming of the zones: -1 unread, 0 numbered by order (no geometry), 1
    // by level and section, 2 free names.
    int FNaming = -1;
    QHash<QString, TOrvGeometricSpace*> FSpacesByName;
    std::vector<std::pair<QString, int>> FBlockClasses;
};
