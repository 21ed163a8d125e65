#pragma once

#include "framework/model/orv_object.h"
#include "simulation/project/geometry/polygon_routines.h"

#include <QString>

class TOrvGeometricSpace;
class TOrvGeometricVertices;

// One vertex of a polygon with the segment that starts at it and ends at the
// next vertex: relative and absolute points, lengths, plan direction and
// slope. A vertex without a vertex list (a loose segment) is its own
// absolute frame.
class TOrvGeometricVertice : public TOrvObjectOfList
{
public:
    TOrvGeometricVertice(TOrvObjectList* cList, TOrvGeometricVertices* cVertices,
                         const rTOrvxyzValues& cStart);

    // Computes the segment's values for the given end point (relative).
    void ExecuteSum(const rTOrvxyzValues& End);

    // Index in its list + 1.
    int GetRefNo() const override;
    // The RefNo as text.
    QString GetTag() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    TOrvGeometricVertices* Vertices() const { return FVertices; }
    TOrvGeometricSpace* GeometricSpace() const { return FGeometricSpace; }

    const rTOrvxyzValues& Start() const { return FValues.Start; }
    const rTOrvxyzValues& Zend() const { return FValues.Zend; }
    const rTOrvxyzValues& Middle() const { return FValues.Middle; }
    const rTOrvxyzValues& Delta() const { return FValues.Delta; }
    const rTOrvxyzValues& StartAbs() const { return FValuesAbs.Start; }
    const rTOrvxyzValues& ZendAbs() const { return FValuesAbs.Zend; }
    const rTOrvxyzValues& MiddleAbs() const { return FValuesAbs.Middle; }
    const rTOrvxyzValues& DeltaAbs() const { return FValuesAbs.Delta; }
    double Module() const { return FModule; }
    double ModuleXY() const { return FModuleXY; }
    double AzimuthRad() const { return FAzimuthRad; }
    double Azimuth() const { return FAzimuth; }
    double Azimuth360() const { return FAzimuth360; }
    bool AzimuthIs45() const { return FAzimuthIs45; }
    double InclinaisonRad() const { return FInclinaisonRad; }
    double Inclinaison() const { return FInclinaison; }
    // The plan length as text, with the direction when it is not a multiple
    // of 45 degrees (written when asked: sums run far more often than it is read).
    QString ModuleFmt() const;

private:
    rTOrvxyzValues ToAbsolute(const rTOrvxyzValues& Point) const;

    TOrvGeometricVertices* FVertices = nullptr;
    TOrvGeometricSpace* FGeometricSpace = nullptr;
    rTOrvverticesValues FValues;
    rTOrvverticesValues FValuesAbs;
    double FModule = 0.0;
    double FModuleXY = 0.0;
    double FAzimuthRad = 0.0;
    double FAzimuth = 0.0;
    double FAzimuth360 = 0.0;
    bool FAzimuthIs45 = true;
    double FInclinaisonRad = 0.0;
    double FInclinaison = 0.0;
};

// A plan length with 2 decimals in the user's settings, followed by " @ "
// and the direction with 2 decimals and "º" when the direction is not a
// multiple of 45 degrees.
QString SegmentLengthText(double Length, double Azimuth, bool AzimuthIs45);
