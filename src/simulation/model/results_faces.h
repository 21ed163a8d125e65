#pragma once

#include "framework/base/string_list.h"

#include <QString>

class TOrvvarList;

// What the simulated building uses of the result readers of its run. They
// live above the model (simulation/project and the engines) and implement
// these; the building owns one of each and lists them.

// Reads the engine's reports of a run.
class IOrvExtractor
{
public:
    virtual ~IOrvExtractor() = default;
    // The code of the error that stopped the reading; 0 for none.
    virtual int ErrCode() const = 0;
    virtual bool RunOK() const = 0;
};

// The hourly reports asked of the engine and their results.
class IOrvHourlyReports
{
public:
    virtual ~IOrvHourlyReports() = default;
    // One request line.
    virtual void Add(const QString& Line) = 0;
    virtual QString Tag() const = 0;
    virtual void Load() = 0;
    // The result columns held.
    virtual int NbResults() const = 0;
    virtual void Execute() = 0;
    // Whether engine section 0 to 3 (LOADS, SYSTEMS, PLANT, ECONOMICS) has
    // an active request.
    virtual bool GetHaveItems(int Section) const = 0;
    // The results file of kind 0 (spreadsheet form) or 1 (plain form).
    virtual QString GetResultsFilename(int Kind) const = 0;
    virtual void AddResultsInfo(TStringList& Lines) const = 0;
    virtual void AddDates() = 0;
    virtual void Vlist(TOrvvarList& List) = 0;
};

// The monthly demand estimated from the hourly results.
class IOrvEstimatedDemand
{
public:
    virtual ~IOrvEstimatedDemand() = default;
    virtual void Execute() = 0;
    // Month 0 to 11.
    virtual double GetPercentile(int Month) const = 0;
    virtual double GetStatisticalMarker(int Marker, int Month) const = 0;
    // Its lines of the building's run information, and their reading back.
    virtual void SaveResults(TStringList& Lines) const = 0;
    virtual void LoadResults(const TStringList& Lines) = 0;
    virtual void Vlist(TOrvvarList& List) = 0;
};

// The hourly-analysis file: a fixed export of a few hourly results.
class IOrvHourlyAnalysisFile
{
public:
    virtual ~IOrvHourlyAnalysisFile() = default;
    // Writes the file in the place of the old one.
    virtual void Execute() = 0;
    virtual QString FileName() const = 0;
    virtual void Vlist(TOrvvarList& List) = 0;
};

// The table of what each part of the envelope and the loads weighs in the
// building's peaks.
class IOrvInfluenceResults
{
public:
    virtual ~IOrvInfluenceResults() = default;
    // False when the table could not be written.
    virtual bool SaveFile() const = 0;
    virtual QString FileName() const = 0;
    virtual void Vlist(TOrvvarList& List) = 0;
};
