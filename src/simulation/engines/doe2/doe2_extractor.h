#pragma once

#include "simulation/model/custom_report.h"
#include "simulation/project/custom_extractor.h"

#include <array>
#include <memory>

class TOrvDOE2Info;
class TOrvDOE2messages;
class TOrvDOE2rapportPSB;
class TOrvDOE2rapportHR;

// The extractor of both DOE engines. Its mode chooses which reports it
// reads; each report has its error bit (2 to 27) and its reader, made over
// the extractor and read at once, kept until the next extraction.
class TOrvDoe2Extractor : public TOrvCustomExtractor
{
public:
    static constexpr int ModeCount = 11;
    static constexpr int BitCount = 28;
    static constexpr int FirstReaderBit = 2;
    static constexpr int PsbBit = 2;
    static constexpr int InfoBit = 9;
    static constexpr int MessBit = 10;
    static constexpr int HrBit = 19;

    explicit TOrvDoe2Extractor(TOrvCustomBuilding* Building) : TOrvCustomExtractor(Building) {}
    ~TOrvDoe2Extractor() override;

    // Reads the mode's reports, each setting its bit when it could not be
    // read; bit 0 when the listing has no index.
    void Execute() override;
    void FreeReports() override;

    // Whether the mode reads the report of that bit; no mode reads bits 0
    // and 1, nor any bit of an unknown mode.
    static bool ReadsInMode(int Mode, int Bit);

    // The reader of a bit, none until it is read.
    TOrvCustomReport* Reader(int Bit) const;
    TOrvDOE2Info* Info() const;
    TOrvDOE2messages* Mess() const;
    TOrvDOE2rapportPSB* PSB() const;
    TOrvDOE2rapportHR* HR() const;
    // The messages were read.
    bool GetMessOK() const;
    // The load factor of an energy in a month (12 the year) from the
    // utility report: its energy over its peak kept all the month's hours;
    // -1 without a positive peak (the year: without a month that has one).
    double FacteurUtilisation(int Energie, int Mois) const;

    // Whether a listed "LS-B" report ("SS-J" for the systems) opens on a
    // "DESIGN DAY" line.
    static bool HasDesignDayReport(TOrvCustomExtractor& Extractor, bool SystemsReport);

private:
    std::array<std::unique_ptr<TOrvCustomReport>, BitCount - FirstReaderBit> FReaders;
};
