/*
 * Indexes the reports in the engine's table file by the number of the line that opens each one,
 * counted from 0. The constructor stores the mark that Execute searches for, and each Execute
 * rebuilds both lists.
 */
#include "simulation/engines/energyplus/eplus_simulation_report.h"

TOrvEplusSimulationReport::TOrvEplusSimulationReport(TOrvCustomExtractor* cExtractor)
    : TOrvCustomSimulationReport(cExtractor)
{
    Title.Add(QStringLiteral("REPORT:"));
}

void TOrvEplusSimulationReport::Execute()
{
    ReportsList.Clear();
    NamesList.Clear();
    const QString head = Title[0];
    const QStringList& lines = slFile.Lines();
    for (int line = 0; line < lines.size(); ++line) {
        const QStringView trimmed = QStringView(lines[line]).trimmed();
        if (!trimmed.startsWith(head, Qt::CaseInsensitive))
            continue;
        QStringView name = trimmed.mid(head.size()).trimmed();
        const qsizetype cut = name.indexOf(u'>');
        if (cut >= 0)
            name = name.left(cut);
        // Lines before the first report get an entry of their own; a file without reports gets
        // none.
        if (ReportsList.IsEmpty() && line > 0) {
            ReportsList.Add(QStringLiteral("info=0"));
            NamesList.Add(QStringLiteral("info"));
        }
        ReportsList.Add(name.toString() + u'=' + QString::number(line));
        NamesList.Add(head);
    }
    SetDefined(slFile.Count() > 1);
}
