// A DOE-2.2 input text supplied whole: one text holding every section, whose
// meters, report blocks and report commands the program takes over.
#include "simulation/engines/doe2/doe2_engine_files.h"
#include "simulation/engines/doe2/doe2_supplied_input_file.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/engines/doe22/doe22_calculation.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_project.h"

#include <array>

namespace
{

QString Word(const char* Text)
{
    return QLatin1String(Text);
}

QString Unquoted(const TOrvDoe2SuppliedInput& File, const QString& Key)
{
    return File.GetValue(Key, {QStringLiteral("\"")});
}

// The meters the text defines: "ELEC-METER" for electricity, "FUEL-METER"
// of natural gas, propane or fuel oil for the others; a building's meters
// of energies 1 to 4 are on only when the text defines them.
std::array<QString, 4> ReadMeters(TOrvDoe2SuppliedInput& File, TOrvCustomBuilding* Building)
{
    std::array<QString, 4> meters{QStringLiteral("M0"), QStringLiteral("M1"), QStringLiteral("M2"),
                                  QStringLiteral("M3")};
    const auto enable = [Building](int Energy, bool On) {
        if (Building != nullptr)
            Building->SetDisableMeter(Energy, !On);
    };
    for (int energy = 1; energy <= 4; ++energy)
        enable(energy, false);
    const TStringList electric = File.FindBlocks(QStringLiteral("ELEC-METER"), QString());
    if (electric.Count() > 0) {
        meters[0] = electric.Names(0);
        enable(1, true);
    }
    const TStringList fuels = File.FindBlocks(QStringLiteral("FUEL-METER"), QString());
    for (int i = 0; i < fuels.Count(); ++i) {
        if (File.GetBlock(fuels, i) < 0)
            continue;
        const QString type = Unquoted(File, QStringLiteral("TYPE"));
        for (int energy : {2, 3, 4}) {
            if (type == Doe2FuelNames[static_cast<size_t>(energy)]) {
                meters[static_cast<size_t>(energy - 1)] = fuels.Names(i);
                enable(energy, true);
            }
        }
    }
    return meters;
}

// Each report block becomes a request of the systems' hourly reports, its
// meter named as the program names it.
TStringList TakeReportBlocks(TOrvDoe2SuppliedInput& File, const std::array<QString, 4>& Meters)
{
    TStringList requests;
    const TStringList blocks = File.FindBlocks(QStringLiteral("REPORT-BLOCK"), QString());
    for (int i = 0; i < blocks.Count(); ++i) {
        if (File.GetBlock(blocks, i) < 0)
            continue;
        QString type = Unquoted(File, QStringLiteral("VARIABLE-TYPE"));
        for (size_t m = 0; m < Meters.size(); ++m) {
            if (type == Meters[m]) {
                type = QStringLiteral("METER-") + QString::number(m);
                break;
            }
        }
        const QString variables =
            File.GetValue(QStringLiteral("VARIABLE-LIST"), {QStringLiteral("("), QStringLiteral(")")});
        if (!type.isEmpty() && !variables.isEmpty())
            requests.Add(QStringLiteral("S\t") + type + u'\t' + variables);
        File.DeleteBlock(blocks, i);
    }
    return requests;
}

// The values of a key of the named block of that command, the block
// deleted; none when there is no such block.
QStringList TakeNamed(TOrvDoe2SuppliedInput& File, const QString& Name, const QString& Command,
                      const QString& Key)
{
    const int block = File.FindBlock(Name, Command);
    if (Name.isEmpty() || block < 0)
        return {};
    File.GetBlock(block);
    QStringList values;
    const TStringList found = Key.isEmpty() ? TStringList() : File.GetValues(Key);
    for (const QString& value : found.Lines())
        if (!value.trimmed().isEmpty())
            values << value.trimmed();
    File.DeleteBlock(block);
    return values;
}

// Each hourly report goes, with its schedule, the schedule's weeks and
// their days.
void TakeHourlyReports(TOrvDoe2SuppliedInput& File)
{
    const TStringList reports = File.FindBlocks(QStringLiteral("HOURLY-REPORT"), QString());
    for (int i = 0; i < reports.Count(); ++i) {
        if (File.GetBlock(reports, i) < 0)
            continue;
        const QString schedule = Unquoted(File, QStringLiteral("REPORT-SCHEDULE"));
        File.DeleteBlock(reports, i);
        const QStringList weeks = TakeNamed(File, schedule, QStringLiteral("SCHEDULE-PD"),
                                            QStringLiteral("WEEK-SCHEDULES"));
        for (const QString& week : weeks) {
            const QStringList days = TakeNamed(File, week, QStringLiteral("WEEK-SCHEDULE-PD"),
                                               QStringLiteral("DAY-SCHEDULES"));
            for (const QString& day : days)
                TakeNamed(File, day, QStringLiteral("DAY-SCHEDULE-PD"), QString());
        }
    }
}

}  // namespace

void TOrvDOE22Calculation::PrepareInput()
{
    TOrvDOE2Calculation::PrepareInput();
    if (Project() == nullptr || Project()->InputFileMode() == 2)
        return;
    TOrvInputFile& input = EngineInputFile();
    // A text past the bounds is run as it stands, never edited.
    if (EngineTextTooLarge(input.ListInput)) {
        AddRunError(RunErrorStepException, EngineFileTooLargeText(input.FileName()));
        return;
    }
    TOrvDoe22Building* building = GetBuilding();
    TOrvDoe2SuppliedInput file(this, input.ListInput);
    file.SetDelStrg(QStringLiteral("$"));

    // The program writes its own run commands: a second one goes.
    for (const char* command : Doe22KeptCommands)
        file.DeleteFound(file.FindBlocks(Word(command), QString()), 1);

    const std::array<QString, 4> meters = ReadMeters(file, Building());
    const TStringList requests = TakeReportBlocks(file, meters);
    if (Building() != nullptr)
        Building()->SetHourlyReports(requests);

    for (const char* section : Doe2SectionNames) {
        const int report = file.FindBlock(Word(section) + QStringLiteral("-REPORT"), QString());
        if (report >= 0)
            file.DeleteBlock(report);
    }
    TakeHourlyReports(file);

    // The building's hourly reports and the program's report block end the
    // text.
    const int end = file.FindBlock(QStringLiteral("END"), QString());
    if (end >= 0) {
        TStringList lines;
        if (building != nullptr) {
            input.ListInput.Clear();
            building->ExecuteHourlyReports(TOrvDoe2SectionType::dstLOADS);
            building->ExecuteHourlyReports(TOrvDoe2SectionType::dstSYSTEMS);
            lines.AddStrings(input.ListInput);
        }
        if (file.GetSectionPP(QStringLiteral("REPORT.0")))
            lines.AddStrings(file.GetStringsBlok());
        file.InsertBlock(end, lines);
    }
    input.ListInput = file.Lines();
}
