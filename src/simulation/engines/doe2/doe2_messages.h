#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/custom_report.h"

#include <array>

// The warnings, errors, cautions, internal errors and function errors of a
// DOE run, each kind in its own list of at most 20 texts; past them a
// counter line tells how many more there were.
class TOrvDOE2messages : public TOrvCustomReport
{
public:
    static constexpr int KindCount = 5;
    static constexpr int MaxMessages = 20;

    explicit TOrvDOE2messages(IOrvReportSource* cExtractor);

    // Reads the message lists of a DOE-2.1 listing or the "ATTN" report of
    // a DOE-2.2 one; defined when there is nothing to read.
    void Read();
    // Kind 1 warning, 2 error, 3 caution, 4 internal, 5 function error;
    // nothing for an empty text or another kind.
    void AddMessage(int Kind, const QString& Text);

    // The list of kind 1 to 5.
    const TStringList& Messages(int Kind) const;
    const TStringList& Warnings() const { return FLists[0]; }
    const TStringList& Errors() const { return FLists[1]; }
    const TStringList& Cautions() const { return FLists[2]; }
    const TStringList& Internals() const { return FLists[3]; }
    const TStringList& FunctErr() const { return FLists[4]; }

private:
    void ReadDoe21();
    void ReadDoe21Entry();
    void ReadDoe22();
    // The first marker's kind that the line holds (0 for none) and where.
    int KindOf(const QString& Line, qsizetype& At) const;

    std::array<int, KindCount> FlgList{};
    std::array<TStringList, KindCount> FLists;
    // Messages past the 20 kept, by kind.
    std::array<int, KindCount> FBeyond{};
};
