/*
 * Builds a table that spreads a building's heating and cooling peaks over seven rows and five
 * energy-and-mode columns, and saves it as text. GetInfluence computes one cell, Text lays the
 * cells out under a head line, and SaveFile writes that text under the name from GetFileName.
 * Nothing is cached: the separator, the file suffix and the building's loads are read again at
 * each call.
 */
#include "simulation/project/influence_results.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_enums.h"

#include <array>
#include <cmath>

namespace
{

// Two titles per row, French then English. The same row number picks the title here and the load
// component in GetInfluence, so reordering the pairs would put figures under the wrong names.
inline constexpr std::array<QStringView, TOrvInfluenceResults::RowCount * 2> RowTitles{
    u"Toît",           u"Roof",           u"Murs",         u"Walls",       u"Fenêtres",
    u"Windows",        u"Dalle",          u"Floor",        u"Occupation",  u"Occupation",
    u"Gains Internes", u"Internal Gains", u"Infiltration", u"Infiltration"};

// Paired like the row titles; mode 0 is heating and mode 1 cooling.
inline constexpr std::array<QStringView, 4> ModeTitles{u"Chauffage", u"Heating", u"Climatisation",
                                                       u"Cooling"};

struct TColumn
{
    int Energy;
    int Mode;
};
// Electricity meets both peaks; the fuels heat only.
inline constexpr std::array<TColumn, 5> Columns{{{1, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}};

QChar Separator(const QString& Tag)
{
    const TOrvvarFile* file = VarBuilding();
    // The variable's name is the object's tag followed by SEP; a code of 59, for instance, gives a
    // semicolon.
    const int code = file ? file->GetVarI(Tag + QStringLiteral("SEP"), 0) : -1;
    // A code that names no printable separator (none, or past one byte)
    // gives a tab, as a missing one does.
    return code >= 1 && code <= 255 ? QChar(code) : QChar(u'\t');
}

}  // namespace

TOrvInfluenceResults::TOrvInfluenceResults(TOrvCustomBuilding* cBuilding)
    : TOrvObject(QStringLiteral("INFLU")), FBuilding(cBuilding)
{
}

double TOrvInfluenceResults::GetInfluence(int Energy, int Mode, int Row) const
{
    if (!FBuilding) {
        return 0;
    }
    // The row's share adds both parts of its component, 0 and 1.
    const double share = FBuilding->GetSimulatedPeakLoadComponent(Row, Mode, 0) +
                         FBuilding->GetSimulatedPeakLoadComponent(Row, Mode, 1);
    // The month in which the mode peaks; the load and the energy's percentage are both taken from
    // it so that they describe the same peak.
    const int month = FBuilding->SimulatedPeakModeMonth(Mode);
    const double load = FBuilding->GetSimulatedModeMonthlyLoad(Mode, month);
    const TOrvUsageID usage = Mode == 1 ? TOrvUsageID::ueSpaceCool : TOrvUsageID::ueSpaceHeat;
    const double percent = FBuilding->GetPeakBreakDownPourcentage(Energy, usage, month);
    // With a share of 30, a load of 120 and 40 percent, the influence is 40 * 0.25 = 10. A zero
    // load skips the division and leaves percent times share.
    const double influence = percent * (load != 0 ? share / load : share);
    // The magnitude is tested, so -0.005 becomes 0 as well, while -0.5 is kept.
    return std::fabs(influence) < 0.01 ? 0 : influence;
}

QString TOrvInfluenceResults::Text() const
{
    const QChar separator = Separator(Tag0());
    TStringList lines;
    QString head = QStringLiteral("Influence");
    // The head and the rows walk the same Columns array, which keeps captions and figures aligned.
    for (const TColumn& column : Columns) {
        head += separator + EnergyTypeCaption(static_cast<TOrvEnergyType>(column.Energy)) + u' ' +
                CaptionOf(ModeTitles, column.Mode);
    }
    lines.Add(head);
    for (int row = 0; row < RowCount; ++row) {
        QString line = CaptionOf(RowTitles, row);
        for (const TColumn& column : Columns) {
            // Two decimals match the hundredth under which GetInfluence returns 0.
            line += separator + FloatToStrF(GetInfluence(column.Energy, column.Mode, row),
                                            TFloatFormat::ffFixed, 15, 2, gUserNoThousandsFormatSettings);
        }
        lines.Add(line);
    }
    return lines.Text();
}

bool TOrvInfluenceResults::SaveFile() const
{
    TStringList lines;
    lines.SetText(Text());
    return lines.SaveToFile(GetFileName());
}

QString TOrvInfluenceResults::GetFileName() const
{
    const TOrvvarFile* file = VarBuilding();
    // The suffix is looked up under the tag followed by FIC. It is appended to the building's file
    // name, or stands alone when there is no building.
    const QString suffix = file ? file->GetVarS(Tag0() + QStringLiteral("FIC"), 0) : QString();
    return (FBuilding ? FBuilding->GetFileName() : QString()) + suffix;
}
