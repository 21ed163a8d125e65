// Hourly report request lines, one per input line: each request asks each
// of its variables once for its section and item, none of them 0, and the
// counts by section add up to the requests.
#include "fuzz_support.h"

#include "simulation/model/hvac_systems.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_project.h"
#include "support/model_doubles.h"

#include <algorithm>
#include <set>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};
    building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false);
    TOrvHourlyReports reports{&building, nullptr};
    const QStringList lines = fuzz::Text(data, size).split(u'\n');
    // Far more lines than any library or modification file holds.
    if (lines.size() > 10000)
        return 0;
    for (const QString& line : lines)
        reports.Add(line);
    const std::vector<rHourlyReport>& requests = reports.Requests();
    FUZZ_PROMISE(reports.TotalVar() == int(requests.size()));
    FUZZ_PROMISE(reports.GetnbVar(0) + reports.GetnbVar(1) + reports.GetnbVar(2) == reports.TotalVar());
    std::set<std::pair<QString, int>> asked;
    for (const rHourlyReport& request : requests) {
        FUZZ_PROMISE(request.TypeOf >= 0 && request.TypeOf <= 2);
        FUZZ_PROMISE(request.VarNb == int(request.VarNo.size()));
        FUZZ_PROMISE(request.VarList.isEmpty() ? request.VarNb == 0
                                               : request.VarList.count(u',') + 1 == request.VarNb);
        for (const int number : request.VarNo) {
            FUZZ_PROMISE(number != 0);
            FUZZ_PROMISE(asked.emplace(QString::number(request.TypeOf) + u'\t' + request.VarType, number).second);
        }
    }
    for (int s = 0; s <= 3; ++s)
        FUZZ_PROMISE(reports.GetNbBlocks(s) <= reports.TotalVar());
    return 0;
}
