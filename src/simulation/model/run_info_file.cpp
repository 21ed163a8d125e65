#include "simulation/model/run_info_file.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "simulation/model/run_info_values.h"

namespace
{

constexpr std::array<QLatin1Char, 4> kOrientations{QLatin1Char('N'), QLatin1Char('E'), QLatin1Char('S'),
                                                   QLatin1Char('W')};
// Sources above this one are no heating source of the hot water.
constexpr int kMaxHotWaterSource = 8;

// Writes "<key>=<value>" lines onto the list.
class TWriter
{
public:
    explicit TWriter(TStringList& Lines) : FLines(Lines) {}

    void Text(const QString& Key, const QString& Value) { FLines.Add(Key + u'=' + Value); }
    void Number(const QString& Key, double Value) { Text(Key, RunInfoNumberText(Value)); }
    void Whole(const QString& Key, double Value) { Text(Key, RunInfoWholeText(Value)); }
    void Count(const QString& Key, qsizetype Value) { Text(Key, QString::number(Value)); }

private:
    TStringList& FLines;
};

QString Key(const QString& Prefix, qsizetype Index)
{
    return Prefix + QString::number(Index);
}

void WriteMessages(TWriter& Out, const QString& Prefix, const std::optional<QStringList>& Messages)
{
    const QStringList list = Messages.value_or(QStringList());
    Out.Count(Prefix + QStringLiteral("N"), list.size());
    for (qsizetype k = 0; k < list.size(); ++k)
        Out.Text(Key(Prefix, k), RunInfoLineText(list.at(k)));
}

// A count of items beyond the lines of the file cannot be honest: refused
// before anything is made of it.
int CheckedCount(const TStringList& Lines, const QString& Name, const QString& FileName)
{
    const int count = RunInfoCount(Lines, Name);
    if (count > Lines.Count())
        throw EOrvException(QStringLiteral("Le fichier d'information de simulation « %1 » est invalide : "
                                           "%2=%3 dépasse le nombre de lignes du fichier.")
                                .arg(FileName, Name, QString::number(count)));
    return count;
}

std::optional<QStringList> ReadMessages(const TStringList& Lines, const QString& Prefix,
                                        const QString& FileName)
{
    const int count = CheckedCount(Lines, Prefix + QStringLiteral("N"), FileName);
    if (count == 0)
        return std::nullopt;
    QStringList messages;
    for (int k = 0; k < count; ++k) {
        const QString text = Lines.Values(Key(Prefix, k));
        if (!text.trimmed().isEmpty())
            messages.append(text);
    }
    return messages;
}

// Each space takes the next key "Z<i>" that exists, the search going no
// further than twice the count.
QStringList ReadSpaceNames(const TStringList& Lines, const QString& FileName)
{
    const int count = CheckedCount(Lines, QStringLiteral("ZN"), FileName);
    const qint64 last = 2 * static_cast<qint64>(count);
    QStringList names;
    qint64 i = 0;
    for (int z = 0; z < count; ++z) {
        QString name;
        for (; i <= last; ++i) {
            const QString key = Key(QStringLiteral("Z"), i);
            if (Lines.IndexOfName(key) >= 0) {
                name = Lines.Values(key);
                ++i;
                break;
            }
        }
        names.append(name);
    }
    return names;
}

}  // namespace

QString RunInfoLineText(const QString& Text)
{
    QString line = Text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    line.replace(QLatin1String("\n\n"), QLatin1String(". "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

void WriteRunInfo(const TOrvRunInfo& Info, TStringList& Lines)
{
    TWriter out(Lines);
    for (size_t c = 0; c < Info.CookingPower.size(); ++c)
        out.Whole(Key(QStringLiteral("P"), qsizetype(c) + 5), Info.CookingPower.at(c));
    for (size_t s = 0; s < Info.ProcessPower.size(); ++s)
        out.Whole(Key(QStringLiteral("P4"), qsizetype(s) + 1), Info.ProcessPower.at(s));
    for (size_t o = 0; o < kOrientations.size(); ++o) {
        out.Number(QStringLiteral("G") + kOrientations.at(o), Info.WindowsArea.at(o));
        out.Number(QStringLiteral("W") + kOrientations.at(o), Info.WallsArea.at(o));
    }
    out.Number(QStringLiteral("FL"), Info.FloorArea);
    out.Number(QStringLiteral("RF"), Info.RoofArea);
    out.Number(QStringLiteral("UF"), Info.UnderGroundFloorArea);
    out.Number(QStringLiteral("UW"), Info.UnderGroundWallsArea);
    out.Number(QStringLiteral("PL"), Info.PlenumsArea);
    out.Count(QStringLiteral("HW"), Info.HotWaterSource.value_or(0));
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m)
        out.Number(Key(QStringLiteral("REFG"), m), Info.CorrRefgKwh.at(size_t(m)));
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m)
        out.Number(Key(QStringLiteral("HEAT"), m), Info.CorrSpaceHeat.at(size_t(m)));
    out.Count(QStringLiteral("ZN"), Info.SpaceNames.size());
    for (qsizetype i = 0; i < Info.SpaceNames.size(); ++i)
        out.Text(Key(QStringLiteral("Z"), i), RunInfoLineText(Info.SpaceNames.at(i)));
    out.Count(QStringLiteral("SN"), qsizetype(Info.Systems.size()));
    for (size_t j = 0; j < Info.Systems.size(); ++j) {
        const TOrvRunInfoSystem& system = Info.Systems.at(j);
        out.Count(Key(QStringLiteral("R"), qsizetype(j)), system.RefNo);
        out.Count(Key(QStringLiteral("T"), qsizetype(j)), system.TypeOf);
        out.Text(Key(QStringLiteral("S"), qsizetype(j)), RunInfoLineText(system.Name));
    }
    WriteMessages(out, QStringLiteral("ER"), Info.Errors);
    WriteMessages(out, QStringLiteral("WA"), Info.Warnings);
}

TOrvRunInfo ReadRunInfo(const TStringList& Lines, const QString& FileName)
{
    TOrvRunInfo info;
    for (size_t c = 0; c < info.CookingPower.size(); ++c) {
        double& power = info.CookingPower.at(c);
        if (TryRunInfoNumber(Lines, Key(QStringLiteral("P"), qsizetype(c) + 5), power))
            continue;
        // The older files kept the power in kW under "P2" for electricity.
        power = RunInfoNumber(Lines, Key(QStringLiteral("P"), qsizetype(c) + 2));
        if (c == 0)
            power *= 3412.969;
        info.OlderCookingPower.at(c) = true;
    }
    for (size_t s = 0; s < info.ProcessPower.size(); ++s)
        info.ProcessPower.at(s) = RunInfoNumber(Lines, Key(QStringLiteral("P4"), qsizetype(s) + 1));
    const int source = StrToIntDef(Lines.Values(QStringLiteral("HW")).trimmed(), 0);
    if (source >= 0 && source <= kMaxHotWaterSource)
        info.HotWaterSource = source;
    for (size_t o = 0; o < kOrientations.size(); ++o) {
        info.WindowsArea.at(o) = RunInfoNumber(Lines, QStringLiteral("G") + kOrientations.at(o));
        info.WallsArea.at(o) = RunInfoNumber(Lines, QStringLiteral("W") + kOrientations.at(o));
    }
    info.FloorArea = RunInfoNumber(Lines, QStringLiteral("FL"));
    info.RoofArea = RunInfoNumber(Lines, QStringLiteral("RF"));
    info.UnderGroundFloorArea = RunInfoNumber(Lines, QStringLiteral("UF"));
    info.UnderGroundWallsArea = RunInfoNumber(Lines, QStringLiteral("UW"));
    info.PlenumsArea = RunInfoNumber(Lines, QStringLiteral("PL"));
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        info.CorrRefgKwh.at(size_t(m)) = RunInfoNumber(Lines, Key(QStringLiteral("REFG"), m));
        info.CorrSpaceHeat.at(size_t(m)) = RunInfoNumber(Lines, Key(QStringLiteral("HEAT"), m));
    }
    info.SpaceNames = ReadSpaceNames(Lines, FileName);
    const int systems = CheckedCount(Lines, QStringLiteral("SN"), FileName);
    for (int j = 0; j < systems; ++j)
        info.Systems.push_back({StrToIntDef(Lines.Values(Key(QStringLiteral("R"), j)).trimmed(), 0),
                                StrToIntDef(Lines.Values(Key(QStringLiteral("T"), j)).trimmed(), 0),
                                Lines.Values(Key(QStringLiteral("S"), j))});
    info.Errors = ReadMessages(Lines, QStringLiteral("ER"), FileName);
    info.Warnings = ReadMessages(Lines, QStringLiteral("WA"), FileName);
    return info;
}
