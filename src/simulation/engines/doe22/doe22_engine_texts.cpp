// Schedules and curves of a DOE-2.2 input in the engine's own form.
#include "simulation/engines/doe22/doe22_calculation.h"
#include "simulation/engines/doe22/doe22_schedule_list.h"
#include "simulation/model/curve_description.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/model_input_file.h"

void TOrvDOE22Calculation::TransformSchedule(const QString& Field, const QString& SchName, const QString& Title,
                                             const QString& SectionText)
{
    TOrvInputFile& input = EngineInputFile();
    // The list holds the schedules already written into this input. A second use adds only the
    // reference, so the schedule is not defined twice.
    if (input.ListSCH2input.IndexOf(SchName) >= 0) {
        input.addText(Field, SchName);
        return;
    }
    if (!SchName.startsWith(QLatin1String("SY"))) {
        input.AddSchedule(Field, SchName, true);
        return;
    }
    // The last two characters of the name are the schedule's type code, which the list needs from
    // the start.
    TOrvDoe22ScheduleList list(SchName.right(2));
    list.LoadExpand(SchName, SectionText);
    list.Compress(2);
    // The title goes in before any template is expanded, and an empty one falls back to the
    // schedule's own.
    input.addText(QStringLiteral("TITLE"), Title.isEmpty() ? list.Title() : Title);
    if (input.SectionPfxExists(QStringLiteral("SCH.0")))
        input.AddSection(QStringLiteral("SCH.0"), false);
    TStringList text = list.WriteSchedule(SchName);
    input.addText(Field, SchName);
    // Recording the name is what makes the next call for this schedule take the short way out
    // above.
    input.ListSCH2input.Add(SchName);
    list.SetsTag1(list.Tag());
    list.BuildScheduleText(false);
    // The text is aligned before it is both appended to the input and kept in the schedule totals,
    // so the two hold the same lines.
    input.Align(text);
    input.ListInput.AddStrings(text);
    input.AddScheduleTot(SchName, list.stFinal().Text(), text.Text());
}

void TOrvDOE22Calculation::TransformCurve(const QString& CrvName)
{
    // The base's work comes first and stands even when the library has no section of that name;
    // only the rewritten curve is then left out.
    TOrvCustomCalculation::TransformCurve(CrvName);
    TOrvInputFile& input = EngineInputFile();
    if (!input.SectionExists(CrvName))
        return;
    TStringList lines;
    lines.SetText(input.GetSectionPP(CrvName));
    // The description is read as DOE-2.1 text and saved as DOE-2.2 text, which goes both to the
    // input and to the curve totals.
    TOrvCurveDescription curve(TOrvCalculationType::ctDOE2);
    curve.LoadDoe2Text(lines);
    const QString text = curve.SaveDoe22Text();
    input.AddSectionString(text);
    input.AddCurveTot(CrvName, text);
}
