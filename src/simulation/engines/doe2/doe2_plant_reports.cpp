/*
 * Turns the plant reports into name lists and figures that the getters look up. Execute21 and
 * Execute22 parse the layouts of the two engines, and what they read is added to the same members
 * from report to report. The inherited slNames ties it together: PS-D keeps "name=value" entries
 * in it, while PS-H and the DOE-2.1 side of PV-A use a name's position as the index of its
 * figures, so both must be added together.
 */
#include "simulation/engines/doe2/doe2_plant_reports.h"

#include "framework/base/number_format.h"
#include "simulation/project/project_tables.h"

#include <cmath>

namespace
{

constexpr int Year = 12;

// The water loop whose code and "-LOOP" make the name; -1 for none.
int LoopOfName(const QString& Name)
{
    // The cast needs the enum's values 0 to Doe2LoopCount - 1 to be the loops.
    for (int loop = 0; loop < Doe2LoopCount; ++loop) {
        if (Name == WaterLoopCode(static_cast<TOrvWaterLoopType>(loop)) + QStringLiteral("-LOOP")) {
            return loop;
        }
    }
    return -1;
}

const std::array<QString, 2> ModeNames{QStringLiteral("HEATING"), QStringLiteral("COOLING")};

int ModeOf(const QString& Name)
{
    for (int mode = 0; mode < 2; ++mode) {
        if (Name.compare(ModeNames[static_cast<std::size_t>(mode)], Qt::CaseInsensitive) == 0) {
            return mode;
        }
    }
    return -1;
}

}  // namespace

// PS-D -----------------------------------------------------------------------

bool TOrvDOE2rapportPSD::Execute21()
{
    // The report's number tells the layouts apart: 0 holds the loads, 1 the overloads, and later
    // ones add nothing.
    if (ReportNo() == 0) {
        ReadLoads21();
    } else if (ReportNo() == 1) {
        TrashLine(7);
        while (GetLine()) {
            const int mode = ModeOf(GetString(0));
            if (mode >= 0) {
                FOverLoaded[static_cast<std::size_t>(mode)] = GetValueOr(4, 0);
            }
        }
    }
    return true;
}

// The loads by mode: a "LOADS" line names the mode, its equipment lines
// hold two numbers, the cooling total ends them.
void TOrvDOE2rapportPSD::ReadLoads21()
{
    TrashLine(2);
    int mode = -1;
    while (GetLine()) {
        if (GetString(1) == u"LOADS") {
            // A LOADS line with another first word leaves the mode as it was.
            mode = GetString(0) == ModeNames[0] ? 0 : GetString(0) == ModeNames[1] ? 1 : mode;
        }
        if (mode == 1 && GetString(0) == u"TOTAL") {
            return;
        }
        if (mode >= 0 && PnbValues() == 2) {
            // A heating row "BOILER 1.5 0.3" becomes "HEATING.BOILER=1.5"; GetEquipmentValue
            // builds the same key to find it.
            slNames.Add(ModeNames[static_cast<std::size_t>(mode)] + u'.' + GetString(0) + u'=' +
                        GetString(1));
        }
    }
}

bool TOrvDOE2rapportPSD::Execute22()
{
    TrashLine(6);
    int loop = -1;
    while (GetLine()) {
        if (PnbStrings() == 1) {
            slNames.Add(GetString(0));
            // A name that is no water loop sets loop to -1, so its Hours line is not booked to the
            // loop before it.
            loop = LoopOfName(GetString(0));
        } else if (GetString(0) == u"Hours") {
            if (loop >= 0) {
                FLoopOverLoad[static_cast<std::size_t>(loop)] = GetValueOr(0, 0);
            }
        } else if (GetString(0) == u"SUM" && !slNames.IsEmpty()) {
            const int last = slNames.Count() - 1;
            // Completes the latest name with its figure: "PUMP-1" and a SUM line with 250 as
            // string 3 give "PUMP-1=250".
            slNames.SetStrings(last, slNames[last] + u'=' + GetString(3));
        }
    }
    return true;
}

double TOrvDOE2rapportPSD::GetEquipmentValue(const QString& Name, int Mode) const
{
    if (Mode != 0 && Mode != 1) {
        return 0;
    }
    return StrToFloatDef(slNames.Values(ModeNames[static_cast<std::size_t>(Mode)] + u'.' + Name), 0);
}

double TOrvDOE2rapportPSD::GetLoopOverLoad(int Loop) const
{
    return Loop >= 0 && Loop < Doe2LoopCount ? FLoopOverLoad[static_cast<std::size_t>(Loop)] : 0;
}

double TOrvDOE2rapportPSD::GetOverLoaded(int Mode) const
{
    return Mode == 0 || Mode == 1 ? FOverLoaded[static_cast<std::size_t>(Mode)] : 0;
}

// PS-H -----------------------------------------------------------------------

bool TOrvDOE2rapportPSH::Execute22()
{
    while (GetLine()) {
        // A report without a YR line adds neither name nor figures, which keeps the indices in
        // step. Signs are dropped: -120 is kept as 120.
        if (GetString(0) == u"YR" && PnbValues() > 0) {
            slNames.Add(GetReportName());
            FUnitLoad.push_back({std::fabs(GetValueOr(0, 0)), std::fabs(GetValueOr(1, 0))});
            break;
        }
    }
    return true;
}

double TOrvDOE2rapportPSH::GetUnitLoadOf(const QString& Name, int Column) const
{
    const int item = slNames.IndexOf(Name);
    return item >= 0 && item < static_cast<int>(FUnitLoad.size()) && (Column == 0 || Column == 1)
               ? FUnitLoad[static_cast<std::size_t>(item)][static_cast<std::size_t>(Column)]
               : 0;
}

// PV-A -----------------------------------------------------------------------

bool TOrvDOE2rapportPVA::Execute21()
{
    TrashLine(3);
    while (GetLine() && !GetString(0).contains(u"---")) {}
    while (GetLine()) {
        slNames.Add(GetString(0));
        std::vector<double>& values =
            Values.emplace_back(static_cast<std::size_t>(PnbValues() * ValuesPerVariable), 0.0);
        for (int i = 0; i < PnbValues(); ++i) {
            // Each number has a block of ValuesPerVariable slots, all 0 but the yearly one: number
            // 2 lands at 2 * ValuesPerVariable + 12.
            values[static_cast<std::size_t>(i * ValuesPerVariable + Year)] = GetValueByIndex(i);
        }
    }
    return true;
}

bool TOrvDOE2rapportPVA::Execute22()
{
    bool primary = false;
    while (!primary && GetLine()) {
        primary = GetString(1) == u"PRIMARY" && GetString(2) == u"EQUIPMENT";
    }
    if (!primary) {
        // A report without the section is no failure; the ratings stay as they were.
        return true;
    }
    TrashLine(2);
    while (GetLine() && !Pline().contains(u"***")) {
        const int loop = LoopOfName(GetString(1));
        if (loop >= 0) {
            for (double& rated : FLoopRated[static_cast<std::size_t>(loop)]) {
                // Equipment on one loop adds up, and both slots take the same number: ratings of
                // 100 and 50 leave 150 in each.
                rated += GetValueOr(0, 0);
            }
        }
    }
    return true;
}

double TOrvDOE2rapportPVA::GetLoopRatedValue(int Loop, int Index) const
{
    return Loop >= 0 && Loop < Doe2LoopCount && (Index == 0 || Index == 1)
               ? FLoopRated[static_cast<std::size_t>(Loop)][static_cast<std::size_t>(Index)]
               : 0;
}
