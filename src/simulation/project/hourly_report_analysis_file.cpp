/*
 * Writes selected hourly results of a building to a text file, one line per hour under a line of
 * titles. Execute reads the file name, separator and titles from the building variables, looks up
 * the result index of each column, removes the old file and then writes the new one. Titles and
 * indexes are matched by position alone.
 */
#include "simulation/project/hourly_report_analysis_file.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_calculation.h"

#include <QFile>

namespace
{

constexpr int kElectricity = 1;
constexpr int kOutdoorTemperature = 4;

}  // namespace

TOrvHourlyReportAnalysisFile::TOrvHourlyReportAnalysisFile(TOrvCustomBuilding* Building)
    : TOrvObject(QStringLiteral("ASH")), FBuilding(Building)
{
}

// Null without a building, or when its hourly reports are of another class; Execute then writes no
// file.
TOrvHourlyReports* TOrvHourlyReportAnalysisFile::Reports() const
{
    return FBuilding ? dynamic_cast<TOrvHourlyReports*>(FBuilding->HourlyReports()) : nullptr;
}

void TOrvHourlyReportAnalysisFile::Execute()
{
    const TOrvvarFile* variables = VarBuilding();
    const QString name = Tag();
    FFileName = (FBuilding ? FBuilding->PathRES() : QString()) +
                (variables ? variables->GetVarS(name + QStringLiteral("FIC"), 0) : QString());
    const int separator = variables ? variables->GetVarI(name + QStringLiteral("SEP"), 0) : -1;
    // A code outside 1 to 65535 gives a null character, and the fields are then joined with
    // nothing between them.
    FSeparator = separator > 0 && separator <= 0xFFFF ? QChar(separator) : QChar();
    FTitles.Clear();
    const QString titles = variables ? variables->GetLine(name + QStringLiteral("TIT")) : QString();
    // Splitting an empty string would still give one empty title, and the file would be written
    // with it.
    if (!titles.isEmpty())
        for (const QString& title : titles.split(u'|'))
            FTitles.Add(title);

    const TOrvHourlyReports* reports = Reports();
    const auto* calculation =
        FBuilding ? dynamic_cast<const TOrvCustomCalculation*>(FBuilding->Calculation()) : nullptr;
    ItemIndx.clear();
    if (reports && calculation) {
        // The order of these calls is the order of the columns: hourly items 0 to 3, then
        // electricity, then outdoor temperature.
        for (int item = 0; item < 4; ++item)
            ItemIndx.push_back(reports->FindItem(calculation->GetHourlyItemName(item)));
        ItemIndx.push_back(reports->FindItem(calculation->GetEnergyItemName(kElectricity)));
        ItemIndx.push_back(reports->FindItem(calculation->GetHourlyItemName(kOutdoorTemperature)));
    }

    // Done before the checks below, so that no outdated file remains when there is nothing to
    // write.
    if (!FFileName.isEmpty())
        QFile::remove(FFileName);
    if (FTitles.Count() == 0 || !reports || reports->NbResults() == 0 || FFileName.isEmpty())
        return;
    const QString separatorText = FSeparator.isNull() ? QString() : QString(FSeparator);
    TStringList lines;
    lines.Add(FTitles.Lines().join(separatorText));
    for (int hour = 0; hour < reports->NbValues(); ++hour) {
        QStringList fields;
        for (int column = 0; column < FTitles.Count(); ++column) {
            // The number of titles sets the number of columns; a title beyond the known items gets
            // -1.
            const int index = column < int(ItemIndx.size()) ? ItemIndx[size_t(column)] : -1;
            double value = -1;
            if (index >= 0) {
                const rHourlyReportResults& result = reports->Result(index);
                // Both limits are needed, because the result's count and its vector can differ:
                // after a reset the count is 0 while the vector holds one placeholder.
                if (hour < result.nbValues && size_t(hour) < result.values.size())
                    value = result.values[size_t(hour)];
            }
            fields << FloatToStrF(value, TFloatFormat::ffGeneral, 12, 3, gFileFormatSettings);
        }
        lines.Add(fields.join(separatorText));
    }
    lines.SaveToFile(FFileName);
}

void TOrvHourlyReportAnalysisFile::Vlist(TOrvvarList& List)
{
    TOrvObject::Vlist(List, ClassName());
    List.addFmt(QStringLiteral("Separator"), QString(FSeparator));
    List.addFmt(QStringLiteral("FileName"), FFileName);
    List.SetGoSort(false);
    List.DecLevel();
}
