#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/results_faces.h"

#include <QString>

class TOrvCustomBuilding;

// The table of what each part of the envelope and the loads weighs in the
// peak demand of a building's heating and cooling, by energy, written
// beside the building's files after a DOE-2 run.
class TOrvInfluenceResults : public TOrvObject, public IOrvInfluenceResults
{
public:
    static constexpr int RowCount = 7;

    explicit TOrvInfluenceResults(TOrvCustomBuilding* cBuilding);

    // Influence of row Row (roof, walls, windows, floor, occupancy, internal
    // gains, infiltration) on the peak of energy Energy (1 to 4) in mode
    // Mode (0 heating, 1 cooling); 0 below a hundredth.
    double GetInfluence(int Energy, int Mode, int Row) const;
    // The table: a head line and one line per row, the columns separated by
    // the building variables' separator.
    QString Text() const;
    // Writes the table as GetFileName; false when it could not be written.
    bool SaveFile() const override;
    // The building's file name followed by the building variables' suffix.
    QString GetFileName() const;
    QString FileName() const override { return GetFileName(); }
    void Vlist(TOrvvarList& List) override { TOrvObject::Vlist(List); }
    TOrvCustomBuilding* Building() const { return FBuilding; }

private:
    TOrvCustomBuilding* FBuilding = nullptr;
};
