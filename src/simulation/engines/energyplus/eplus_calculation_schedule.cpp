// The EnergyPlus calculation's project schedules in EnergyPlus form.
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_schedule_list.h"
#include "simulation/model/global_input_files.h"

namespace
{

// Project schedules are named "SY-..."; the library holds the others.
const QString ProjectSchedulePrefix = QStringLiteral("SY");
// Digits of the day and week identifiers of a compressed schedule.
constexpr int IdentifierDigits = 2;

}  // namespace

void TOrvEplusCalculation::TransformSchedule(const QString& Field, const QString& SchName,
                                             const QString& Title, const QString& SectionText)
{
    TOrvInputFile& input = EngineInputFile();
    if (input.ListSCH2input.IndexOf(SchName) >= 0) {
        input.addText(Field, SchName);
        return;
    }
    if (!SchName.startsWith(ProjectSchedulePrefix)) {
        input.AddSchedule(Field, SchName, true);
        return;
    }
    TOrvEplusScheduleList list(SchName.right(2), this);
    list.LoadExpand(SchName, SectionText);
    list.Compress(IdentifierDigits);
    input.addText(QStringLiteral("TITLE"), Title.isEmpty() ? list.Title() : Title);
    TStringList text = list.EplusScheduleText();
    input.addText(Field, SchName);
    input.ListSCH2input.Add(SchName);
    list.SetsTag1(list.Tag());
    list.BuildScheduleText(true);
    input.Align(text);
    input.AddScheduleTot(SchName, list.stFinal().Text(), text.Text());
}
