#pragma once

#include "framework/base/date_time.h"
#include "simulation/model/custom_report.h"

#include <QString>

#include <array>
#include <vector>

// The readers of the loads reports of a DOE run. Each reads its listed
// reports when it is made (Read), the same way for both engines, and is
// not defined when the report is missing.

// The spaces of the building (report LV-B): their figures and totals.
class TOrvDOE2rapportLVB : public TOrvCustomReport
{
public:
    struct TSpace
    {
        QString Name;
        double Multiplier = 0;
        bool TypeExt = false;
        double Azimuth = 0;
        double Lighting = 0;
        double People = 0;
        double Equip = 0;
        QString Infiltration;
        double AirChanges = 0;
        double Area = 0;
        double Volume = 0;
    };

    explicit TOrvDOE2rapportLVB(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("LV-B"))
    {
    }
    void Read();

    int NbOfSpaces() const { return static_cast<int>(FSpaces.size()); }
    int NbOfSpacesExt() const { return FNbOfSpacesExt; }
    int NbOfSpacesInt() const { return FNbOfSpacesInt; }
    // Space i; an empty one outside.
    TSpace Space(int i) const;
    double TotalArea() const { return FTotalArea; }
    double TotalPeople() const { return FTotalPeople; }
    double TotalVolume() const { return FTotalVolume; }

private:
    bool ReadSpaces(long long& Announced);

    std::vector<TSpace> FSpaces;
    int FNbOfSpacesExt = 0;
    int FNbOfSpacesInt = 0;
    double FTotalArea = 0;
    double FTotalPeople = 0;
    double FTotalVolume = 0;
};

// The conductances of the envelope (report LV-D).
class TOrvDOE2rapportLVD : public TOrvCustomReport
{
public:
    static constexpr int UvalueCount = 11;
    explicit TOrvDOE2rapportLVD(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("LV-D"))
    {
    }
    void Read();
    // 2 and 1 the walls, 3 the roof, 5 the walls below grade; 0 outside.
    double GetUvalue(int Index) const;

private:
    std::array<double, UvalueCount> FUvalues{};
};

// The peak loads of the spaces and of the building (report LS-A).
class TOrvDOE2rapportLSA : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportLSA(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("LS-A"))
    {
    }
    void Read();
    // Mode 0 heating, 1 cooling.
    double GetPeakLoad(int Mode) const;
    int NbOfSpaces() const { return static_cast<int>(FLoadValues.size()); }
    // Value 0 or 1 of space i.
    double SpaceLoad(int i, int Kind) const;
    double TotalLoad() const { return FTotalLoadValues; }
    double SumLoad() const { return FSumLoad; }

private:
    std::vector<QString> FNames;
    std::vector<std::array<double, 2>> FLoadValues;
    std::array<double, 2> FPeakLoadValues{};
    double FTotalLoadValues = 0;
    double FSumLoad = 0;
};

// The peak load components of each space (report LS-B), from the design
// days when the listing has them.
class TOrvDOE2rapportLSB : public TOrvCustomReport
{
public:
    explicit TOrvDOE2rapportLSB(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("LS-B"))
    {
    }
    void Read();
    // Mode 0 heating, 1 cooling; kind 0 sensible, 1 latent; 0 for an
    // absent space.
    double GetSpaceLoad(const QString& Name, int Mode, int Kind) const;
    int NbOfSpaces() const { return static_cast<int>(FSpaces.size()); }
    double Area(int i) const;
    double Volume(int i) const;

private:
    struct TSpace
    {
        QString Name;
        double Area = 0;
        double Volume = 0;
        std::array<double, 4> TotalValues{};
    };
    void ReadSpace();

    std::vector<TSpace> FSpaces;
};

// The building's peak load components at the heating and cooling peaks
// (report LS-C).
class TOrvDOE2rapportLSC : public TOrvCustomReport
{
public:
    static constexpr int ComponentCount = 12;
    explicit TOrvDOE2rapportLSC(IOrvReportSource* cExtractor)
        : TOrvCustomReport(cExtractor, QStringLiteral("LS-C"))
    {
    }
    void Read();
    // Mode 0 heating, 1 cooling; 0 when not read.
    TDateTime GetPeakDate(int Mode) const;
    // Kind 0 sensible, 1 latent.
    double GetPeakComponent(int Component, int Mode, int Kind) const;

private:
    bool ReadReport();

    std::array<TDateTime, 2> FPeakDate{};
    std::array<std::array<std::array<double, 2>, 2>, ComponentCount> FPeakLoad{};
};
