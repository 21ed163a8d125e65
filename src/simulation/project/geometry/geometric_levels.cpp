/*
 * Holds the floor outlines of a building as a list of numbered levels, each adding its number to
 * the listing of its outline, and passes clearing and summing on to them.
 */
#include "simulation/project/geometry/geometric_levels.h"

#include "framework/model/var_list.h"

TOrvGeometricLevel::TOrvGeometricLevel(const TOrvVerticesFrame* cGeometry, const QString& cTitle)
    : TOrvGeometricVertices(cGeometry, cTitle, nullptr, nullptr)
{
}

void TOrvGeometricLevel::Vlist(TOrvvarList& sl)
{
    TOrvGeometricVertices::Vlist(sl);
    sl.addFmt(QStringLiteral("FloorNo"), FLevelNo);
    sl.addFmt(QStringLiteral("IsUnderGround"), IsUnderGround(), false);
}

TOrvGeometricLevels::TOrvGeometricLevels(const TOrvVerticesFrame* cGeometry, const QString& Suffix)
    : TOrvObjectListListOf(QStringLiteral("Levels") + Suffix), FGeometry(cGeometry)
{
}

void TOrvGeometricLevels::ClearAll()
{
    for (TOrvGeometricLevel* level : *this)
        level->ClearAll();
    Clear();
}

void TOrvGeometricLevels::ExecuteSum()
{
    // A disabled level is passed over, so this call leaves it in whatever state it had.
    for (TOrvGeometricLevel* level : *this)
        if (level->Enabled())
            level->ExecuteSum();
}
