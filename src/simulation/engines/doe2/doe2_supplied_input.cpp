// A DOE-2.1 input text supplied whole: the program's own run commands,
// report requests and report blocks take the place of those it carries.
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_engine_files.h"
#include "simulation/engines/doe2/doe2_supplied_input_file.h"
#include "simulation/engines/doe2/doe2_types.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_project.h"

#include <iterator>

namespace
{

QString Latin(const char* Text)
{
    return QLatin1String(Text);
}

}  // namespace

void TOrvDOE2Calculation::PrepareInput()
{
    TOrvCustomCalculation::PrepareInput();
    if (TypeOf() == TOrvCalculationType::ctDOE22 || Project() == nullptr || Project()->InputFileMode() == 2)
        return;
    TOrvInputFile& input = EngineInputFile();
    // A text past the bounds is run as it stands, never edited.
    if (EngineTextTooLarge(input.ListInput)) {
        AddRunError(RunErrorStepException, EngineFileTooLargeText(input.FileName()));
        return;
    }
    auto* building = dynamic_cast<TOrvDoe2Building*>(Building());
    TOrvDoe2SuppliedInput file(this, input.ListInput);
    file.SetDelStrg(QStringLiteral("$"));

    // 1. The program writes its own run commands.
    for (const char* command : {"TITLE", "SAVE-FILES ON", "ABORT ERRORS", "DIAGNOSTIC CAUTIONS"})
        file.DeleteFound(file.FindBlocks(Latin(command), QStringLiteral("LOADS")), 0);
    file.DeleteFound(file.FindBlocks(QStringLiteral("INPUT LOADS"), QString()), 1);

    // 2. The report blocks become hourly-report requests.
    TStringList requests;
    const TStringList blocks = file.FindBlocks(QStringLiteral("REPORT-BLOCK"), QString());
    for (int i = 0; i < blocks.Count(); ++i) {
        if (file.GetBlock(blocks, i) < 0)
            continue;
        const QString section = blocks[i].section(u'.', 0, 0);
        const QString type = file.GetValue(QStringLiteral("VARIABLE-TYPE"));
        const QString variables =
            file.GetValue(QStringLiteral("VARIABLE-LIST"), {QStringLiteral("("), QStringLiteral(")")});
        if (!type.isEmpty() && !variables.isEmpty())
            requests.Add(section.left(1) + u'\t' + type + u'\t' + variables);
        if (section.startsWith(u'P') && building != nullptr)
            building->SetNeedPlant(true);
        file.DeleteBlock(blocks, i);
    }
    if (building != nullptr)
        building->SetHourlyReports(requests);

    // 3. Each section's own report command and hourly reports go, with
    // the schedules of those reports.
    for (const char* name : Doe2SectionNames) {
        const QString section = Latin(name);
        const TStringList reports = file.FindBlocks(section + QStringLiteral("-REPORT"), section);
        for (int i = 0; i < reports.Count(); ++i)
            file.DeleteBlock(reports, i);
        const TStringList hourly = file.FindBlocks(QStringLiteral("HOURLY-REPORT"), section);
        for (int i = 0; i < hourly.Count(); ++i) {
            if (file.GetBlock(hourly, i) < 0)
                continue;
            const QString schedule = file.GetValue(QStringLiteral("REPORT-SCHEDULE"), {QStringLiteral("\"")});
            const int scheduleBlock = file.FindBlock(schedule, QStringLiteral("SCHEDULE.") + section);
            if (!schedule.isEmpty() && scheduleBlock >= 0)
                file.DeleteBlock(scheduleBlock);
            file.DeleteBlock(hourly, i);
        }
    }

    // 4 and 5. Each section ends with the program's report block and its
    // requests; the last sections first, so that the blocks before keep
    // their places.
    file.AddListVal(QStringLiteral("RFRQ"), QStringLiteral("HOURLY"));
    for (auto section = Doe2SectionNames.rbegin(); section != Doe2SectionNames.rend(); ++section) {
        const QString name = Latin(*section);
        const int end = file.FindBlock(QStringLiteral("END.") + name, QString());
        if (end < 0)
            continue;
        TStringList lines;
        file.AddListVal(QStringLiteral("SECTION"), name);
        if (file.GetSectionPP(QStringLiteral("REPORT.0")))
            lines.AddStrings(file.GetStringsBlok());
        if (building != nullptr) {
            input.ListInput.Clear();
            building->ExecuteHourlyReports(
                static_cast<TOrvDoe2SectionType>(std::distance(section, Doe2SectionNames.rend()) - 1));
            lines.AddStrings(input.ListInput);
        }
        file.InsertBlock(end, lines);
    }

    // 6.
    input.ListInput = file.Lines();
}
