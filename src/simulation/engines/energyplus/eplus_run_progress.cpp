// The EnergyPlus calculation's progress, read from the engine's console
// output.
#include "framework/base/format_settings.h"
#include "simulation/engines/energyplus/eplus_calculation.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString ProgressMark = QStringLiteral("Simulation at");

// The number of a text, 1 when it is none.
int NumberOrOne(const QString& Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    return ok ? value : 1;
}

}  // namespace

void TOrvEplusCalculation::ParseRunProgress(const QString& Chunk, int& RunNo, QString& Msg, int& SecondsLeft)
{
    Msg.clear();
    const qsizetype at = Chunk.indexOf(ProgressMark);
    if (at < 0)
        return;
    QString date = Chunk.mid(at + ProgressMark.size() + 1);
    const auto blank = std::find_if(date.cbegin(), date.cend(), [](QChar c) { return c.isSpace(); });
    date.truncate(blank - date.cbegin());
    const qsizetype slash = date.indexOf(u'/');
    const int month = NumberOrOne(date.left(std::max<qsizetype>(slash, 0)));
    const int day = NumberOrOne(slash < 0 ? QString() : date.mid(slash + 1, 2));
    // A month that does not exist says nothing of the run.
    if (month < 1 || month > 12)
        return;

    TOrvRunProgress& progress = RunProgress();
    if (month < progress.RunUpdateMonth && progress.RunUpdateMonth != 12) {
        // A new period of the engine within the step, such as the sizing
        // periods before the run period.
        progress.RunUpdateMonth = 0;
        progress.RunStartTime = 0;
    }
    int startYear = 0;
    int startMonth = 0;
    int startDay = 0;
    DecodeDate(StartDate(), startYear, startMonth, startDay);
    const int year = startYear + (month < progress.RunUpdateMonth ? 1 : 0);
    TDateTime reached = 0;
    if (!TryEncodeDate(year, month, day, reached))
        return;
    Msg = FormatDateTime(QStringLiteral("d mmmm yyyy"), reached, gUserFormatSettings);

    const TDateTime now = Now();
    if (progress.RunStartTime == 0) {
        RunNo = 0;
        SecondsLeft = 0;
        progress.RunStartTime = now;
        progress.RunUpdateMonth = 0;
    } else {
        RunNo = std::max(static_cast<int>(std::lround(reached - StartDate())), 1);
        const double secondsPerRun = (now - progress.RunStartTime) * 86400 / RunNo;
        // A day past the period's end leaves no time, never less.
        SecondsLeft = static_cast<int>(std::lround(std::max(GetTotalRuns() - RunNo, 0) * secondsPerRun));
    }
    progress.RunUpdateMonth = std::max<quint16>(progress.RunUpdateMonth, static_cast<quint16>(month));
    progress.RunUpdateTime = now;
    progress.RunUpdateNo = RunNo;
}
