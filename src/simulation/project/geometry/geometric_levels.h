#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/project/geometry/geometric_vertices.h"

#include <QString>

// The outline of one floor of a building: 0 the underground level, 1 upward
// the floors.
class TOrvGeometricLevel : public TOrvGeometricVertices
{
public:
    TOrvGeometricLevel(const TOrvVerticesFrame* cGeometry, const QString& cTitle);

    int LevelNo() const { return FLevelNo; }
    void SetLevelNo(int Value) { FLevelNo = Value; }
    bool IsUnderGround() const { return FLevelNo == 0; }

    // The outline's listing, then "FloorNo" and "IsUnderGround".
    void Vlist(TOrvvarList& sl) override;

private:
    int FLevelNo = 0;
};

// The levels of a geometry; a geometry keeps two such lists, told apart by
// the suffix of their title.
class TOrvGeometricLevels : public TOrvObjectListListOf<TOrvGeometricLevel>
{
public:
    TOrvGeometricLevels(const TOrvVerticesFrame* cGeometry, const QString& Suffix);

    const TOrvVerticesFrame* Geometry() const { return FGeometry; }

    // Empties every level's outline, then removes the levels.
    void ClearAll();
    // Sums every enabled level.
    void ExecuteSum();

private:
    const TOrvVerticesFrame* FGeometry = nullptr;
};
