#pragma once

#include "simulation/model/sim_enums.h"

class TOrvCustomThermalSpace;
class TOrvGeometricSpace;

// What a building space described without geometry tells the geometry that
// gives each of its thermal spaces a box. Lengths in ft, areas in ft², as
// the building model keeps them; the boxes are made in metres.
class IOrvBoxSource
{
public:
    virtual ~IOrvBoxSource() = default;

    virtual double OutsideWallHeight() const = 0;
    virtual double UnderGroundWallHeight() const = 0;
    virtual double UnderGroundWallArea() const = 0;
    virtual double UnderGroundWallLength() const = 0;
    virtual bool IsUnderGround() const = 0;
    // The building space's floor area.
    virtual double Area() const = 0;
    // For orientations north to west.
    virtual double WindowToWallRatio(TOrvOrientation Direction) const = 0;
    virtual int ThermalSpaceCount() const = 0;
    virtual TOrvCustomThermalSpace* ThermalSpace(int Index) const = 0;
    // The side of the square roof of a thermal space's box.
    virtual double RoofDim(const TOrvCustomThermalSpace& Space) const = 0;
    // A box made for one of its thermal spaces joins the building space.
    virtual void AddGeometricSpace(TOrvGeometricSpace* Space) = 0;
};
