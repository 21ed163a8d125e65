// A stand-in for the two DOE-2.1 programs, for tests only: the engine is not
// installed here. Built twice, as "doebdl" (DOE2_STANDIN_BDL) and "doesim";
// built with DOE2_STANDIN_DOE22 it plays the DOE-2.2 programs (see below).
// Like the engine it reads nothing but the file assignments of its
// environment ("input2.tmp", "weather.bin", "<program>.out", "<program>.log",
// "dsnfil.tmp", "ldsout.tmp") and files named there, relative to its working
// folder.
//
// doebdl echoes the input as its output (the processed input) and logs.
// doesim writes the listing: the authored listing of the fixtures (marked
// as authored on its first line) with the input's first system in the
// system reports' heads and the monthly
// electricity of the utility report from the formula below; after an input
// without a SYSTEMS section it writes the two design files, which keep the
// spaces for the systems run ("SPACE name area lighting equipment"), and a
// systems run without them fails. A section asking
// hourly reports ("HR<section> = HOURLY-REPORT") also gets its data file
// "CEC<section>_01.dat" of 8,760 lines of 3 columns (hour, 1, 2).
//
// Formula (the listing's "JAN" and "FEB" electricity, kWh): the sum over the
// spaces of the input or of the design files of AREA (ft²) × (LIGHTING-W/AREA + EQUIPMENT-W/AREA) (W/ft²)
// × the month's hours (744, 672) / 1000, written with one decimal; the year
// line is their sum.
//
// As DOE-2.2 (one input holding every section, names in double quotes) it
// lists the DOE-2.2 authored listing, whose messages stand below the rule
// under its "REPORT- ATTN" head, writes the engine's report files ("DOEHRREP.sin",
// "DOEREP.srp", "DOEREP.erp", "DOEHRREP.lin", "DOEREP.lrp") and, for the
// hourly reports of LOADS ("HR0") and SYSTEMS ("HR1"), the data files
// "CEC1_01.DAT", and "CEC2_01.DAT" with "CEC2_02.DAT". Its utility report
// takes the formula on the "KWH" line of the electricity meter: each
// month's kWh from the month's hours (744, 672, 744, 720, ...), then the
// year's (8,760 h), each with one decimal.
//
// "standin.ini" in the working folder picks a failure, one word a line:
//   fatal            the log holds "ERRORS NO SIMULATION", no listing
//   internal         the last console line is "*ERR* ..."
//   crash            exit 3 at once, no file written
//   hang             sleeps ten minutes first
//   nolisting        doesim writes no listing
//   message <text>   doesim lists the text in its message list
// A line may start with the program's name to concern that program alone
// ("doesim crash"). An input holding the missing-section mark "???" fails
// as fatal.

#include "../standin_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

using standin::Contains;
using standin::ReadLines;
using standin::SleepSeconds;
using standin::Trim;
using standin::WriteLines;

#ifdef DOE2_STANDIN_BDL
const std::string Program = "doebdl";
#else
const std::string Program = "doesim";
#endif
#ifdef DOE2_STANDIN_DOE22
constexpr bool Doe22 = true;
#else
constexpr bool Doe22 = false;
#endif

struct TOptions
{
    bool Fatal = false;
    bool Internal = false;
    bool Crash = false;
    bool Hang = false;
    bool NoListing = false;
    std::vector<std::string> Messages;
};

TOptions ReadOptions()
{
    TOptions options;
    std::ifstream ini("standin.ini");
    for (std::string line; std::getline(ini, line);) {
        line = Trim(line);
        for (const std::string& name : {std::string("doebdl "), std::string("doesim ")}) {
            if (line.rfind(name, 0) == 0) {
                if (name != Program + " ")
                    line.clear();
                else
                    line = Trim(line.substr(name.size()));
            }
        }
        if (line == "fatal")
            options.Fatal = true;
        else if (line == "internal")
            options.Internal = true;
        else if (line == "crash")
            options.Crash = true;
        else if (line == "hang")
            options.Hang = true;
        else if (line == "nolisting")
            options.NoListing = true;
        else if (line.rfind("message ", 0) == 0)
            options.Messages.push_back(Trim(line.substr(8)));
    }
    return options;
}

// A space of the input: "<name> = SPACE" opens it, its keys follow as
// "KEY = value" until the next command.
struct TSpace
{
    std::string Name;
    double Area = 0;
    double Lighting = 0;
    double Equipment = 0;
};

// The line's words, the double quotes around DOE-2.2 names left out.
std::vector<std::string> Words(const std::string& Line)
{
    std::vector<std::string> words;
    std::istringstream stream(Line);
    for (std::string word; stream >> word;) {
        if (word.size() > 2 && word.front() == '"' && word.back() == '"')
            word = word.substr(1, word.size() - 2);
        words.push_back(word);
    }
    return words;
}

double KeyValue(const std::vector<std::string>& Words, const std::string& Key, double Old)
{
    for (size_t i = 0; i + 2 < Words.size(); ++i)
        if (Words[i] == Key && Words[i + 1] == "=")
            return std::strtod(Words[i + 2].c_str(), nullptr);
    return Old;
}

void ReadNames(const std::vector<std::string>& Input, std::vector<TSpace>& Spaces,
               std::vector<std::string>& Systems)
{
    TSpace* space = nullptr;
    for (const std::string& line : Input) {
        const std::vector<std::string> words = Words(line);
        if (words.size() >= 3 && words[1] == "=") {
            space = nullptr;
            if (words[2] == "SPACE") {
                Spaces.push_back(TSpace{words[0]});
                space = &Spaces.back();
            } else if (words[2] == "SYSTEM") {
                Systems.push_back(words[0]);
            }
        }
        if (space != nullptr) {
            space->Area = KeyValue(words, "AREA", space->Area);
            space->Lighting = KeyValue(words, "LIGHTING-W/AREA", space->Lighting);
            space->Equipment = KeyValue(words, "EQUIPMENT-W/AREA", space->Equipment);
        }
    }
}

std::string OneDecimal(double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", Value);
    return text;
}

// The first word of a line replaced, the line's indent kept.
std::string WithFirstWord(const std::string& Line, const std::string& Word)
{
    const auto start = Line.find_first_not_of(' ');
    const auto end = Line.find(' ', start);
    return Line.substr(0, start) + Word + (end == std::string::npos ? std::string() : Line.substr(end));
}

std::string ReplaceAll(std::string Text, const std::string& From, const std::string& To)
{
    for (auto at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

// The spaces of a LOADS run, one "SPACE name area lighting equipment" line
// each, as the design file keeps them for the systems run.
std::vector<std::string> DesignLines(const std::vector<TSpace>& Spaces)
{
    std::vector<std::string> lines{"LOADS DESIGN DATA OF THE STAND-IN"};
    for (const TSpace& space : Spaces) {
        std::ostringstream line;
        line << "SPACE " << space.Name << ' ' << space.Area << ' ' << space.Lighting << ' '
             << space.Equipment;
        lines.push_back(line.str());
    }
    return lines;
}

std::vector<TSpace> DesignSpaces(const std::string& FileName)
{
    bool found = false;
    std::vector<TSpace> spaces;
    for (const std::string& line : ReadLines(FileName, found)) {
        const std::vector<std::string> words = Words(line);
        if (words.size() == 5 && words[0] == "SPACE")
            spaces.push_back(TSpace{words[1], std::strtod(words[2].c_str(), nullptr),
                                    std::strtod(words[3].c_str(), nullptr),
                                    std::strtod(words[4].c_str(), nullptr)});
    }
    return spaces;
}

// The DOE-2.2 utility report's energy line of a meter drawing Watts all
// year: "KWH", each month's kWh, the year's.
std::string Doe22Energy(double Watts)
{
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string line = "  KWH";
    for (int days : Days)
        line += "  " + OneDecimal(Watts * days * 24 / 1000);
    return line + "  " + OneDecimal(Watts * 8760 / 1000);
}

std::vector<std::string> Listing(const std::vector<std::string>& Input, const std::vector<TSpace>& Spaces,
                                 const TOptions& Options)
{
    bool found = false;
    std::vector<std::string> lines = ReadLines(DOE2_STANDIN_LISTING, found);
    std::vector<TSpace> spaces = Spaces;
    std::vector<std::string> systems;
    ReadNames(Input, spaces, systems);
    double watts = 0;
    for (const TSpace& space : spaces)
        watts += space.Area * (space.Lighting + space.Equipment);
    const double kwh[2] = {watts * 744 / 1000, watts * 672 / 1000};
    std::vector<std::string> listing;
    bool utility = false;
    bool electricity = false;
    int month = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.find("REPORT- ") != std::string::npos)
            utility = line.find("REPORT- PS-B ") != std::string::npos;
        const std::string word = Trim(line);
        if (Doe22 && utility && !spaces.empty()) {
            if (electricity && word.rfind("KWH ", 0) == 0)
                line = Doe22Energy(watts);
            const std::vector<std::string> words = Words(line);
            electricity = words.size() == 2 && words[1] == "ELECTRICITY";
        } else if (utility && !spaces.empty()) {
            if (word == "JAN" || word == "FEB" || word == "YEAR") {
                month = word == "JAN" ? 0 : word == "FEB" ? 1 : 2;
            } else if (month >= 0) {
                line = WithFirstWord(line, OneDecimal(month < 2 ? kwh[month] : kwh[0] + kwh[1]));
                month = -1;
            }
        }
        if (!systems.empty())
            line = ReplaceAll(line, "SYS-1", systems.front());
        listing.push_back(line);
        // DOE-2.2 lists its messages below the rule under the report's head.
        if (word == "MESSAGE LIST FROM SIM" ||
            (Doe22 && i > 0 && lines[i - 1].find("REPORT- ATTN") != std::string::npos))
            for (const std::string& message : Options.Messages)
                listing.push_back("  " + message);
    }
    return listing;
}

void WriteHourlyFile(const std::string& Name)
{
    std::ofstream file(Name);
    for (int hour = 1; hour <= 8760; ++hour)
        file << hour << " 1 2\n";
}

void WriteHourlyFiles(const std::vector<std::string>& Input)
{
    for (int section = 0; section < 3; ++section) {
        if (!Contains(Input, "HR" + std::to_string(section) + " = HOURLY-REPORT"))
            continue;
        if (!Doe22)
            WriteHourlyFile("CEC" + std::to_string(section) + "_01.dat");
        else if (section == 0)
            WriteHourlyFile("CEC1_01.DAT");
        else if (section == 1)
            for (const char* name : {"CEC2_01.DAT", "CEC2_02.DAT"})
                WriteHourlyFile(name);
    }
}

void WriteReportFiles()
{
    for (const char* name : {"DOEHRREP.sin", "DOEREP.srp", "DOEREP.erp", "DOEHRREP.lin", "DOEREP.lrp"})
        WriteLines(name, {std::string("REPORT FILE OF THE STAND-IN ") + name});
}

std::string Value(const std::map<std::string, std::string>& Values, const std::string& Key)
{
    const auto found = Values.find(Key);
    return found == Values.end() ? std::string() : found->second;
}

}  // namespace

int main()
{
    const TOptions options = ReadOptions();
    if (options.Crash)
        return 3;
    if (options.Hang)
        SleepSeconds(600);
    std::vector<std::string> entries;
    const std::map<std::string, std::string> values = standin::Environment(entries);

    std::vector<std::string> log{Program + " STAND-IN"};
    char folder[4096] = {};
    log.push_back(std::string("WORKING FOLDER ") + (getcwd(folder, sizeof folder) != nullptr ? folder : "?"));
    log.push_back("ASSIGNMENTS " + std::to_string(entries.size()));
    for (const std::string& entry : entries)
        log.push_back("  " + entry);

    bool found = false;
    const std::vector<std::string> input = ReadLines(Value(values, "input2.tmp"), found);
    bool fatal = options.Fatal;
    if (!found) {
        log.push_back("INPUT FILE NOT FOUND");
        fatal = true;
    }
    if (Contains(input, "???")) {
        log.push_back("UNDEFINED COMMAND ???");
        fatal = true;
    }
    const bool systemsRun = Contains(input, "INPUT SYSTEMS");
    const std::string designFiles[2] = {Value(values, "dsnfil.tmp"), Value(values, "ldsout.tmp")};
    if (!fatal && Program == "doesim" && systemsRun) {
        for (const std::string& design : designFiles) {
            bool present = false;
            ReadLines(design, present);
            if (!present) {
                log.push_back("LOADS DESIGN FILE MISSING " + design);
                fatal = true;
            }
        }
    }
    if (fatal)
        log.push_back("  *** ERRORS NO SIMULATION ***");

    const std::string output = Value(values, Program + ".out");
    if (!fatal && Program == "doebdl") {
        std::vector<std::string> processed{"DOEBDL STAND-IN PROCESSED INPUT"};
        processed.insert(processed.end(), input.begin(), input.end());
        WriteLines(output, processed);
    }
    if (!fatal && Program == "doesim") {
        std::vector<TSpace> spaces;
        std::vector<std::string> systems;
        if (systemsRun) {
            spaces = DesignSpaces(designFiles[0]);
        } else {
            ReadNames(input, spaces, systems);
            for (const std::string& design : designFiles)
                WriteLines(design, DesignLines(spaces));
            spaces.clear();
        }
        if (!options.NoListing)
            WriteLines(output, Listing(input, spaces, options));
        WriteHourlyFiles(input);
        if (Doe22)
            WriteReportFiles();
    }
    WriteLines(Value(values, Program + ".log"), log);
    std::printf("%s done\n", Program.c_str());
    if (options.Internal)
        std::printf("*ERR* stand-in internal error\n");
    return 0;
}
