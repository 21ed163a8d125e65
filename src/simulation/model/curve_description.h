#pragma once

#include "framework/base/date_time.h"
#include "framework/base/sim_types.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// Fit types of a performance curve, in their stored order.
enum class TOrvCurveFitType
{
    cftUndefined,
    cftLinear,
    cftBiLinear,
    cftBiLinearT,
    cftCubic,
    cftCubicT,
    cftQuadratic,
    cftQuadraticT,
    cftBiQuadratic,
    cftBiQuadraticT,
    cftBiQuadraticDTT,
    cftBiQuadraticRatioDT,
};

// One performance curve of an engine library: its fit type, coefficients
// or data points, output limits and title. It reads a curve in DOE-2 or in
// EnergyPlus syntax, writes it as a DOE-2.2 curve-fit command, and lays a
// grid of points over it for drawing.
class TOrvCurveDescription : public TOrvObject
{
public:
    // An output limit of this value is none.
    static constexpr double NoLimit = 999999999;
    static constexpr int MaxCoefficients = 6;
    static constexpr int MaxGridPoints = 100;

    struct TGridAxis
    {
        double Min = 0;
        double Max = 0;
        double Step = 0;
        int NbPoints = 0;
    };
    enum class TAxis
    {
        axX,
        axY,
    };
    using TDataPoint = std::array<double, 3>;  // independent 1, independent 2, dependent

    explicit TOrvCurveDescription(TOrvCalculationType cTypeOfCalc = TOrvCalculationType::ctUndefined);

    void Clear();
    // The DOE-2 reader for DOE-2 and DOE-2.2, the EnergyPlus reader for
    // EnergyPlus; nothing for another type.
    void Load(const TStringList& Lines);
    // The section prefix of the calculation type + cName of the model input
    // file, when it holds that section.
    void Load(const QString& cName);
    void LoadDoe2Text(const TStringList& Lines);
    void LoadEplusText(const TStringList& Lines);
    // The DOE-2.2 text for DOE-2.2, an empty text for any other type.
    QString Save() const { return Save(FTypeOfCalc); }
    QString Save(TOrvCalculationType cTypeOfCalc) const;
    QString SaveDoe22Text() const;

    // Number of points of a grid axis: at least 2; the step follows.
    void SetNbPoints(TAxis Axis, int Value);
    // Builds the grid: the data points, else each axis from its minimum by
    // its step, 2 to 100 points.
    void Execute() override;

    static int CoefficientCount(TOrvCurveFitType Type);
    static QString Doe22Word(TOrvCurveFitType Type);

    TOrvCalculationType TypeOfCalc() const { return FTypeOfCalc; }
    void SetTypeOfCalc(TOrvCalculationType Value) { FTypeOfCalc = Value; }
    TOrvCurveFitType TypeOf() const { return FtypeOf; }
    const QString& Title() const { return Ftitle; }
    const QString& Name() const { return FName; }
    TDateTime ModifDate() const { return FModifDate; }
    double OutputMin() const { return FOutputMin; }
    double OutputMax() const { return FOutputMax; }
    bool IsBI() const;
    int NbData() const { return FNbData; }
    bool HaveData() const { return FNbData > 0; }
    const std::array<double, MaxCoefficients>& Coef() const { return FCoef; }
    const std::vector<TDataPoint>& Data() const { return FData; }
    // The non-blank lines of the last DOE-2 text read.
    const TStringList& List() const { return FList; }
    TGridAxis& Grid(TAxis Axis) { return Axis == TAxis::axX ? FVg[0] : FVg[1]; }
    const std::vector<double>& Xg() const { return FXg; }
    const std::vector<double>& Yg() const { return FYg; }

private:
    void AddCoefficients(QStringView Text, int& Count);
    void AddDataPoints(QStringView Text);
    void SetDataColumn(QStringView Keyword, QStringView Text);

    TOrvCurveFitType FtypeOf = TOrvCurveFitType::cftUndefined;
    QString Ftitle;
    TDateTime FModifDate = 0;
    QString FName;
    TStringList FList;
    int FNbData = 0;
    int FNbData2 = 3;
    double FOutputMax = NoLimit;
    double FOutputMin = NoLimit;
    TOrvCalculationType FTypeOfCalc;
    std::array<double, MaxCoefficients> FCoef{};
    std::vector<TDataPoint> FData;
    std::array<TGridAxis, 2> FVg;
    std::vector<double> FXg;
    std::vector<double> FYg;
};
