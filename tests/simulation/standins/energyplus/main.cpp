// A stand-in for the EnergyPlus engine, for tests only: the engine is not
// installed here. One program run by the two generated batch files,
// "Epl-run1.bat" (argument "expand") and "Epl-run2.bat" (argument
// "simulate"), in the results folder. Like the engine's batch files it
// reads its environment: "epin" and "epout" (the run's file name F without
// extension), "epinext" (the input's extension), "epPath" and "epwthr". It
// prints what it received, one "ENV name=value" line each, so that the
// run's log shows it.
//
// Expansion: reads F + "." + epinext and writes "in.idf", the input with
// each "HVACTemplate:..." object replaced by the authored expanded objects
// of expansions.idf (its section for the template's class, else for the
// class's first word after "HVACTemplate:"), with "<N>" the template's
// name, "<Z>" its zone ("Zone Name" field), "<T>" its system (a field
// named "... System Name") and "<HEATCOIL>" the coil class of its "Heating
// Coil Type" (HotWater, Electric, Gas; water when none).
//
// Simulation: reads "in.idf", prints "Simulation at MM/DD" lines (a design
// day first, then the first day of each month of the run period) and
// writes F + ".expidf" (the input it ran), F + ".err", "eplusout.end" and
// the reports F + ".eio", F + "Meter.csv", F + ".csv", F + "table.tab",
// named after the input's zones ("Zone"), systems ("AirLoopHVAC"), fans,
// coils, pumps, boilers and chillers, upper case as the engine writes them.
//
// Formula (all in the engine's units):
//   A(z)   the zone's "Floor Area" field when it is a number, else the sum
//          of the areas of its "BuildingSurface:Detailed" floors (m²);
//   L(z)   its lighting power, the sum over its "Lights" objects of
//          "Watts per Zone Floor Area" × A(z) + "Lighting Level" (W).
// Fields are found by their "!-" comments, or by their place in the
// engine's object when an object has no comment.
//   h(m)   the hours of month m within the input's "RunPeriod" (a 365-day
//          year; the whole year without run period).
//   Interior lights and facility electricity of month m: Σ L(z) × h(m) ×
//   3600 J; the hourly electricity Σ L(z) × 3600 J; the outside dry-bulb
//   temperature 2 × month − 10 °C. Zone design loads: heating 50 × A(z),
//   cooling 30 × A(z) + L(z) W. Each system serves an equal share S of the
//   building's area: its supply and return fans 0.005 × S m³/s, its heating
//   coils 50 × S W, its cooling coils 30 × S W. Boilers share the heating
//   loads, chillers the cooling loads; each pump 0.00002 × A m³/s. Hours
//   with unmet set points: 0.
//
// "standin.ini" in the working folder, one word a line, for the
// simulation step unless the line begins with "expand " (the expansion
// step) or "simulate ":
//   fatal            the error file ends with a fatal line; no reports
//   severe <text>    the error file lists a severe error with that text
//   internal         the console's last line is a "forrtl: error"
//   crash            exit 3 at once, no file written
//   hang             sleeps ten minutes first
//   noexpand         the expansion writes no "in.idf"

#include "../standin_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using standin::ReadLines;
using standin::SleepSeconds;
using standin::Trim;
using standin::WriteLines;

constexpr std::array<int, 12> MonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

struct TOptions
{
    bool Fatal = false;
    bool Internal = false;
    bool Crash = false;
    bool Hang = false;
    bool NoExpand = false;
    std::vector<std::string> Severe;
};

std::string Lower(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Text;
}

std::string Upper(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text;
}

bool StartsWith(const std::string& Text, const std::string& Head)
{
    return Text.rfind(Head, 0) == 0;
}

TOptions ReadOptions(const std::string& Step)
{
    TOptions options;
    bool found = false;
    for (std::string line : ReadLines("standin.ini", found)) {
        line = Trim(line);
        std::string step = "simulate";
        for (const std::string head : {"expand ", "simulate "}) {
            if (StartsWith(line, head)) {
                step = Trim(head);
                line = Trim(line.substr(head.size()));
            }
        }
        if (line == "noexpand")
            options.NoExpand = Step == "expand";
        if (step != Step)
            continue;
        if (line == "fatal")
            options.Fatal = true;
        else if (line == "internal")
            options.Internal = true;
        else if (line == "crash")
            options.Crash = true;
        else if (line == "hang")
            options.Hang = true;
        else if (StartsWith(line, "severe "))
            options.Severe.push_back(Trim(line.substr(7)));
    }
    return options;
}

// An input object: its class, its fields with the comment that names each,
// and the lines it spans.
struct TField
{
    std::string Value;
    std::string Comment;
};

struct TObject
{
    std::string Class;
    std::vector<TField> Fields;
    size_t FirstLine = 0;
    size_t LastLine = 0;

    std::string Name() const { return Fields.empty() ? std::string() : Fields.front().Value; }
    // The first field whose comment holds Part (letter case ignored).
    std::string Field(const std::string& Part, const std::string& Default = {}) const
    {
        for (const TField& field : Fields)
            if (Lower(field.Comment).find(Lower(Part)) != std::string::npos)
                return field.Value;
        return Default;
    }
    // The same, else the field at Position (from 0 at the name) of an
    // object written without comments.
    std::string Field(const std::string& Part, size_t Position, const std::string& Default) const
    {
        for (const TField& field : Fields)
            if (!field.Comment.empty())
                return Field(Part, Default);
        return Position < Fields.size() ? Fields[Position].Value : Default;
    }
    bool Is(const std::string& Kind) const { return Lower(Class) == Lower(Kind); }
    bool IsA(const std::string& Head) const { return StartsWith(Lower(Class), Lower(Head)); }
};

std::vector<TObject> ParseObjects(const std::vector<std::string>& Lines)
{
    std::vector<TObject> objects;
    bool open = false;
    std::string token;
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::string& line = Lines[i];
        const auto bang = line.find('!');
        const std::string content = line.substr(0, bang);
        // Only a "!-" comment names the line's last field, as the engine's
        // own files do; a plain "!" comment is a note ("Zone,...;  ! label").
        std::string comment;
        if (bang != std::string::npos && line.compare(bang, 2, "!-") == 0)
            comment = Trim(line.substr(bang + 2));
        int fieldsHere = 0;
        for (char c : content) {
            if (c != ',' && c != ';') {
                token += c;
                continue;
            }
            if (!open) {
                objects.push_back(TObject{Trim(token), {}, i, i});
                open = true;
            } else {
                objects.back().Fields.push_back(TField{Trim(token), {}});
                ++fieldsHere;
            }
            token.clear();
            if (c == ';') {
                objects.back().LastLine = i;
                open = false;
            }
        }
        if (fieldsHere > 0)
            objects.back().Fields.back().Comment = comment;
        token += ' ';
        if (!open && Trim(token).empty())
            token.clear();
    }
    return objects;
}

double Number(const std::string& Text, double Default)
{
    char* end = nullptr;
    const double value = std::strtod(Text.c_str(), &end);
    return end == Text.c_str() || !std::isfinite(value) ? Default : value;
}

std::string Fixed(double Value, int Decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", Decimals, Value);
    return text;
}

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    for (auto at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

// Expansion --------------------------------------------------------------

std::map<std::string, std::vector<std::string>> ReadExpansions()
{
    std::map<std::string, std::vector<std::string>> sections;
    bool found = false;
    std::vector<std::string>* section = nullptr;
    for (const std::string& line : ReadLines(EPLUS_STANDIN_EXPANSIONS, found)) {
        if (StartsWith(line, "[") && line.back() == ']') {
            section = &sections[line.substr(1, line.size() - 2)];
            continue;
        }
        if (section != nullptr)
            section->push_back(line);
    }
    return sections;
}

std::string HeatingCoilClass(const TObject& Template)
{
    const std::string kind = Lower(Template.Field("Heating Coil Type"));
    if (kind == "electric")
        return "Coil:Heating:Electric";
    if (kind == "gas")
        return "Coil:Heating:Gas";
    return "Coil:Heating:Water";
}

// The system of a zone template: its field named "... System Name" (not
// the dedicated outdoor-air one), else its second field.
std::string SystemOf(const TObject& Template)
{
    bool commented = false;
    for (const TField& field : Template.Fields) {
        commented = commented || !field.Comment.empty();
        if (Lower(field.Comment).find("system name") != std::string::npos &&
            Lower(field.Comment).find("dedicated") == std::string::npos)
            return field.Value;
    }
    return !commented && Template.Fields.size() > 1 ? Template.Fields[1].Value : std::string();
}

std::vector<std::string> Expanded(const TObject& Template,
                                  const std::map<std::string, std::vector<std::string>>& Sections)
{
    const std::string kind = Template.Class.substr(std::string("HVACTemplate:").size());
    auto section = Sections.find(kind);
    if (section == Sections.end())
        section = Sections.find(kind.substr(0, kind.find(':')));
    std::vector<std::string> lines{"! " + Template.Class + " " + Template.Name() +
                                   " expanded by the stand-in"};
    if (section == Sections.end())
        return lines;
    for (std::string line : section->second) {
        line = Replaced(line, "<N>", Template.Name());
        line = Replaced(line, "<Z>", Template.Field("Zone Name", Template.Name()));
        line = Replaced(line, "<T>", SystemOf(Template));
        line = Replaced(line, "<HEATCOIL>", HeatingCoilClass(Template));
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Expand(const std::vector<std::string>& Input)
{
    const auto sections = ReadExpansions();
    const std::vector<TObject> objects = ParseObjects(Input);
    std::vector<std::string> output;
    size_t next = 0;
    for (const TObject& object : objects) {
        if (!object.IsA("HVACTemplate:") || object.FirstLine < next)
            continue;
        output.insert(output.end(), Input.begin() + static_cast<long>(next),
                      Input.begin() + static_cast<long>(object.FirstLine));
        const std::vector<std::string> expanded = Expanded(object, sections);
        output.insert(output.end(), expanded.begin(), expanded.end());
        next = object.LastLine + 1;
    }
    output.insert(output.end(), Input.begin() + static_cast<long>(std::min(next, Input.size())), Input.end());
    return output;
}

// Simulation -------------------------------------------------------------

struct TZone
{
    std::string Name;
    double Area = 0;
    double Lighting = 0;
};

// The area of a surface's polygon from its vertex fields (x, y, z after
// the field that counts them).
double SurfaceArea(const TObject& Surface)
{
    size_t first = 0;
    while (first < Surface.Fields.size() &&
           Lower(Surface.Fields[first].Comment).find("number of vertices") == std::string::npos)
        ++first;
    // Without comments the count stands after the view factor.
    if (first == Surface.Fields.size())
        first = 9;
    std::vector<std::array<double, 3>> points;
    for (size_t i = first + 1; i + 2 < Surface.Fields.size(); i += 3)
        points.push_back({Number(Surface.Fields[i].Value, 0), Number(Surface.Fields[i + 1].Value, 0),
                          Number(Surface.Fields[i + 2].Value, 0)});
    std::array<double, 3> normal{};
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
        normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
        normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]) / 2;
}

std::vector<TZone> Zones(const std::vector<TObject>& Objects)
{
    std::vector<TZone> zones;
    for (const TObject& object : Objects) {
        if (!object.Is("Zone"))
            continue;
        TZone zone{object.Name(), Number(object.Field("Floor Area", 9, ""), -1), 0};
        if (zone.Area < 0) {
            zone.Area = 0;
            for (const TObject& surface : Objects)
                if (surface.Is("BuildingSurface:Detailed") &&
                    Lower(surface.Field("Surface Type", 1, "")) == "floor" &&
                    surface.Field("Zone Name", 3, "") == zone.Name)
                    zone.Area += SurfaceArea(surface);
        }
        zones.push_back(zone);
    }
    for (const TObject& lights : Objects) {
        if (!lights.Is("Lights"))
            continue;
        const std::string name = lights.Field("Zone", 1, "");
        for (TZone& zone : zones)
            if (zone.Name == name)
                zone.Lighting += Number(lights.Field("Watts per Zone Floor Area", 5, ""), 0) * zone.Area +
                                 Number(lights.Field("Lighting Level", 4, ""), 0);
    }
    return zones;
}

// Days of the 365-day year from the run period's first to its last.
struct TPeriod
{
    int BeginMonth = 1;
    int BeginDay = 1;
    int EndMonth = 12;
    int EndDay = 31;

    int DayOfYear(int Month, int Day) const
    {
        int day = Day;
        for (int m = 1; m < Month; ++m)
            day += MonthDays.at(static_cast<size_t>(m - 1));
        return day;
    }
    // The hours of month m (1..12) within the period.
    int Hours(int Month) const
    {
        const int first = std::max(DayOfYear(BeginMonth, BeginDay), DayOfYear(Month, 1));
        const int last =
            std::min(DayOfYear(EndMonth, EndDay), DayOfYear(Month, MonthDays.at(size_t(Month - 1))));
        return std::max(last - first + 1, 0) * 24;
    }
};

TPeriod Period(const std::vector<TObject>& Objects)
{
    TPeriod period;
    for (const TObject& object : Objects) {
        if (!object.Is("RunPeriod"))
            continue;
        const auto month = [&](const char* Field, size_t Position, int Default) {
            const int value = static_cast<int>(Number(object.Field(Field, Position, ""), Default));
            return value >= 1 && value <= 12 ? value : Default;
        };
        period.BeginMonth = month("Begin Month", 1, 1);
        period.EndMonth = month("End Month", 3, 12);
        period.BeginDay = std::clamp(static_cast<int>(Number(object.Field("Begin Day", 2, ""), 1)), 1,
                                     MonthDays.at(size_t(period.BeginMonth - 1)));
        period.EndDay = std::clamp(static_cast<int>(Number(object.Field("End Day", 4, ""), 31)), 1,
                                   MonthDays.at(size_t(period.EndMonth - 1)));
        break;
    }
    return period;
}

std::string TwoDigits(int Value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", Value);
    return text;
}

struct TReports
{
    std::vector<TZone> Zones;
    std::vector<TObject> Objects;
    TPeriod Period;
    double Area = 0;
    double Lighting = 0;
    double Heating = 0;
    double Cooling = 0;
    double Share = 0;
    std::vector<std::string> Systems;

    explicit TReports(const std::vector<std::string>& Input) : Objects(ParseObjects(Input))
    {
        Zones = ::Zones(Objects);
        Period = ::Period(Objects);
        for (const TZone& zone : Zones) {
            Area += zone.Area;
            Lighting += zone.Lighting;
            Heating += 50 * zone.Area;
            Cooling += 30 * zone.Area + zone.Lighting;
        }
        for (const TObject& object : Objects)
            if (object.Is("AirLoopHVAC"))
                Systems.push_back(object.Name());
        Share = Systems.empty() ? 0 : Area / static_cast<double>(Systems.size());
    }
    // The objects whose class begins with Head.
    std::vector<const TObject*> Of(const std::string& Head) const
    {
        std::vector<const TObject*> found;
        for (const TObject& object : Objects)
            if (object.IsA(Head))
                found.push_back(&object);
        return found;
    }
    // Whether the component belongs to a system: its name begins with the
    // system's name and a blank.
    bool OfSystem(const TObject& Component) const
    {
        for (const std::string& system : Systems)
            if (StartsWith(Component.Name(), system + " "))
                return true;
        return false;
    }

    std::vector<std::string> Eio() const
    {
        std::vector<std::string> lines{
            "Program Version,EnergyPlus stand-in",
            "! <Zone Sizing Information>, Zone Name, Load Type, Calc Des Load {W}, User Des Load {W}"};
        for (const TZone& zone : Zones) {
            const std::string name = Upper(zone.Name);
            lines.push_back(" Zone Sizing Information, " + name + ", Cooling, " +
                            Fixed(30 * zone.Area + zone.Lighting) + ", " +
                            Fixed(30 * zone.Area + zone.Lighting));
            lines.push_back(" Zone Sizing Information, " + name + ", Heating, " + Fixed(50 * zone.Area) +
                            ", " + Fixed(50 * zone.Area));
        }
        lines.push_back("! <Component Sizing Information>, Component Type, Component Name, "
                        "Input Field Description, Value");
        const auto line = [&](const TObject& Object, const std::string& Field, double Value) {
            lines.push_back(" Component Sizing Information, " + Object.Class + ", " + Upper(Object.Name()) +
                            ", " + Field + ", " + Fixed(Value, 5));
        };
        for (const TObject* fan : Of("Fan:"))
            if (OfSystem(*fan))
                line(*fan, "Design Size Maximum Flow Rate [m3/s]", 0.005 * Share);
        for (const TObject* coil : Of("Coil:Heating:"))
            if (OfSystem(*coil))
                line(*coil, "Design Size Nominal Capacity [W]", 50 * Share);
        for (const TObject* coil : Of("Coil:Cooling:"))
            if (OfSystem(*coil))
                line(*coil, "Design Size Gross Rated Total Cooling Capacity [W]", 30 * Share);
        for (const TObject* pump : Of("Pump:"))
            line(*pump, "Rated Flow Rate [m3/s]", 0.00002 * Area);
        const auto boilers = Of("Boiler:");
        for (const TObject* boiler : boilers)
            line(*boiler, "Nominal Capacity [W]", Heating / static_cast<double>(boilers.size()));
        const auto chillers = Of("Chiller:");
        for (const TObject* chiller : chillers)
            line(*chiller, "Reference Capacity [W]", Cooling / static_cast<double>(chillers.size()));
        return lines;
    }

    std::vector<std::string> Meters() const
    {
        std::vector<std::string> lines{
            "Date/Time,InteriorLights:Electricity [J](Monthly),Electricity:Facility [J](Monthly)"};
        for (int month = 1; month <= 12; ++month) {
            const int hours = Period.Hours(month);
            if (hours == 0)
                continue;
            const std::string joules = Fixed(Lighting * hours * 3600, 1);
            lines.push_back(std::string(MonthNames.at(size_t(month - 1))) + "," + joules + "," + joules);
        }
        return lines;
    }

    std::vector<std::string> Hourly() const
    {
        std::vector<std::string> lines{
            "Date/Time,Environment:Site Outdoor Air Drybulb Temperature [C](Hourly),"
            "Electricity:Facility [J](Hourly)"};
        const std::string joules = Fixed(Lighting * 3600, 1);
        for (int month = 1; month <= 12; ++month) {
            const std::string temperature = Fixed(2.0 * month - 10, 1);
            for (int day = 1; day <= MonthDays.at(size_t(month - 1)); ++day) {
                const int n = Period.DayOfYear(month, day);
                if (n < Period.DayOfYear(Period.BeginMonth, Period.BeginDay) ||
                    n > Period.DayOfYear(Period.EndMonth, Period.EndDay))
                    continue;
                for (int hour = 1; hour <= 24; ++hour)
                    lines.push_back(" " + TwoDigits(month) + "/" + TwoDigits(day) + "  " + TwoDigits(hour) +
                                    ":00:00," + temperature + "," + joules);
            }
        }
        return lines;
    }

    std::vector<std::string> Table() const
    {
        std::vector<std::string> lines{
            "Program Version:EnergyPlus stand-in",
            "Tabular Output Report in Format: tab",
            "",
            "REPORT:\tAnnual Building Utility Performance Summary",
            "FOR:\tEntire Facility",
            "",
            "Building Area",
            "\t\tArea [m2]",
            "\tTotal Building Area\t" + Fixed(Area),
            "\tNet Conditioned Building Area\t" + Fixed(Area),
            "",
            "REPORT:\tSystem Summary",
            "FOR:\tEntire Facility",
            "",
            "Time Setpoint Not Met",
            "\t\tDuring Heating [hr]\tDuring Cooling [hr]\tDuring Occupied Heating [hr]"
            "\tDuring Occupied Cooling [hr]"};
        for (const TZone& zone : Zones)
            lines.push_back("\t" + Upper(zone.Name) + "\t0.00\t0.00\t0.00\t0.00");
        lines.insert(lines.end(), {"\tFacility\t0.00\t0.00\t0.00\t0.00", "", "REPORT:\tEquipment Summary",
                                   "FOR:\tEntire Facility", "", "Central Plant",
                                   "\t\tType\tNominal Capacity [W]\tNominal Efficiency [W/W]"});
        const auto boilers = Of("Boiler:");
        for (const TObject* boiler : boilers)
            lines.push_back("\t" + Upper(boiler->Name()) + "\t" + boiler->Class + "\t" +
                            Fixed(Heating / static_cast<double>(boilers.size())) + "\t0.80");
        const auto chillers = Of("Chiller:");
        for (const TObject* chiller : chillers)
            lines.push_back("\t" + Upper(chiller->Name()) + "\t" + chiller->Class + "\t" +
                            Fixed(Cooling / static_cast<double>(chillers.size())) + "\t3.20");
        lines.insert(
            lines.end(),
            {"", "Fans", "\t\tType\tTotal Efficiency [W/W]\tDelta Pressure [pa]\tMax Air Flow Rate [m3/s]"});
        for (const TObject* fan : Of("Fan:"))
            if (OfSystem(*fan))
                lines.push_back("\t" + Upper(fan->Name()) + "\t" + fan->Class + "\t0.70\t600.00\t" +
                                Fixed(0.005 * Share, 4));
        lines.insert(lines.end(), {"", "Heating Coils", "\t\tType\tNominal Total Capacity [W]"});
        for (const TObject* coil : Of("Coil:Heating:"))
            if (OfSystem(*coil))
                lines.push_back("\t" + Upper(coil->Name()) + "\t" + coil->Class + "\t" + Fixed(50 * Share));
        lines.insert(lines.end(), {"", "Cooling Coils", "\t\tType\tNominal Total Capacity [W]"});
        for (const TObject* coil : Of("Coil:Cooling:"))
            if (OfSystem(*coil))
                lines.push_back("\t" + Upper(coil->Name()) + "\t" + coil->Class + "\t" + Fixed(30 * Share));
        lines.push_back("");
        return lines;
    }

    void PrintProgress() const
    {
        std::printf("Starting Simulation at 01/21 for WINTER DESIGN DAY\n");
        std::printf("Starting Simulation at %s/%s for RUN PERIOD 1\n", TwoDigits(Period.BeginMonth).c_str(),
                    TwoDigits(Period.BeginDay).c_str());
        for (int month = Period.BeginMonth + 1; month <= Period.EndMonth; ++month)
            std::printf("Continuing Simulation at %s/01 for RUN PERIOD 1\n", TwoDigits(month).c_str());
        std::fflush(stdout);
    }
};

std::vector<std::string> ErrorFile(const TOptions& Options, bool Fatal)
{
    std::vector<std::string> lines{"Program Version,EnergyPlus stand-in,"};
    for (const std::string& severe : Options.Severe)
        lines.push_back("   ** Severe  ** " + severe);
    if (Fatal)
        lines.push_back("   **  Fatal  ** Stand-in fatal error: program terminated");
    lines.push_back("   ************* EnergyPlus " +
                    std::string(Fatal ? "Terminated" : "Completed Successfully") + "-- 0 Warning; " +
                    std::to_string(Options.Severe.size()) + " Severe Errors.");
    return lines;
}

std::string EndLine(const TOptions& Options, bool Fatal)
{
    const std::string counts = " 0 Warning; " + std::to_string(Options.Severe.size()) +
                               " Severe Errors; Elapsed Time=00hr 00min  1.00sec";
    return Fatal ? "EnergyPlus Terminated--Fatal Error Detected." + counts
                 : "EnergyPlus Completed Successfully--" + counts;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string step = argc > 1 ? argv[1] : "";
    if (step != "expand" && step != "simulate") {
        std::fprintf(stderr, "usage: %s expand|simulate\n", argc > 0 ? argv[0] : "eplus");
        return 2;
    }
    const TOptions options = ReadOptions(step);
    if (options.Crash)
        return 3;
    if (options.Hang)
        SleepSeconds(600);
    std::printf("EnergyPlus stand-in, %s step\n", step.c_str());
    std::vector<std::string> entries;
    const std::map<std::string, std::string> environment = standin::Environment(entries);
    for (const std::string& entry : entries)
        std::printf("ENV %s\n", entry.c_str());
    const auto value = [&](const std::string& Name) {
        const auto found = environment.find(Name);
        return found == environment.end() ? std::string() : found->second;
    };
    const std::string file = value("epout");
    bool fatal = options.Fatal;
    bool found = false;
    if (step == "expand") {
        const std::vector<std::string> input = ReadLines(value("epin") + "." + value("epinext"), found);
        if (!found)
            std::printf("Input file not found: %s.%s\n", value("epin").c_str(), value("epinext").c_str());
        if (!options.NoExpand && found && !fatal)
            WriteLines("in.idf", Expand(input));
        if (fatal || !options.Severe.empty())
            WriteLines(file + ".err", ErrorFile(options, fatal));
    } else {
        const std::vector<std::string> input = ReadLines("in.idf", found);
        if (!found) {
            std::printf("Expanded input not found: in.idf\n");
            fatal = true;
        }
        const TReports reports(input);
        if (!fatal) {
            reports.PrintProgress();
            WriteLines(file + ".expidf", input);
            WriteLines(file + ".eio", reports.Eio());
            WriteLines(file + "Meter.csv", reports.Meters());
            WriteLines(file + ".csv", reports.Hourly());
            WriteLines(file + "table.tab", reports.Table());
        }
        WriteLines(file + ".err", ErrorFile(options, fatal));
        WriteLines("eplusout.end", {EndLine(options, fatal)});
    }
    if (options.Internal)
        std::printf("forrtl: error (65): floating invalid  stand-in\n");
    std::printf("EnergyPlus stand-in done\n");
    return 0;
}
