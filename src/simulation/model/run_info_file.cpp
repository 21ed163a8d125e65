/*
 * Turns the run information of a simulated building into name=value text and back. RunInfoText
 * sends the fields through TWriter, which builds one string, and the keys with counts tell the
 * reader how many items to expect. ReadRunInfo first builds a TRunInfoIndex over the lines and
 * then asks it for each key, so the order of different keys in the file does not matter. A count
 * larger than the number of lines raises an exception, while missing or unreadable numbers mostly
 * read as 0. The index refers to the caller's lines, which must stay unchanged while it is in use.
 */
#include "simulation/model/run_info_file.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "simulation/model/run_info_values.h"

#include <QHash>

#include <algorithm>
#include <charconv>

namespace
{

// The position here is also the index into WindowsArea and WallsArea, for writing and for reading.
constexpr std::array<char, 4> kOrientations{'N', 'E', 'S', 'W'};
// Sources above this one are no heating source of the hot water.
constexpr int kMaxHotWaterSource = 8;

// The numbered keys of the file: "Z<i>", "R<j>", "T<j>", "S<j>", "ER<k>"
// and "WA<k>".
enum class TFamily
{
    Space,
    RefNo,
    Type,
    System,
    Error,
    Warning,
};
constexpr int kFamilyCount = 6;
// The position of a prefix is the index of its vector in FFamilies. Keys such as "WAN", "RF" or
// "SN" begin with a prefix too, but what follows is not a number, so they are kept as plain names.
constexpr std::array<std::string_view, kFamilyCount> kFamilyPrefixes{"Z", "R", "T", "S", "ER", "WA"};

// Writes "<key><number>=<value>" lines into one text, each followed by a
// line break.
class TWriter
{
public:
    // Expected only reserves room; the text still grows when the estimate is too low.
    explicit TWriter(qsizetype Expected) { FText.reserve(Expected); }

    // A negative Index writes the key without a number, which is how the overloads without an
    // index work. Value must hold no line break, or the rest of it would be read as another line.
    void Text(std::string_view Key, qint64 Index, QStringView Value)
    {
        FText.append(QLatin1String(Key.data(), qsizetype(Key.size())));
        if (Index >= 0) {
            // The longest qint64 takes 20 characters with its sign, so to_chars cannot run out of
            // room.
            char digits[24];
            const char* end = std::to_chars(digits, digits + sizeof(digits), Index).ptr;
            FText.append(QLatin1String(digits, end - digits));
        }
        FText.append(u'=');
        FText.append(Value);
        FText.append(QLatin1String("\r\n"));
    }
    void Text(std::string_view Key, QStringView Value) { Text(Key, -1, Value); }
    void Number(std::string_view Key, qint64 Index, double Value)
    {
        Text(Key, Index, RunInfoNumberText(Value));
    }
    void Number(std::string_view Key, double Value) { Number(Key, -1, Value); }
    void Whole(std::string_view Key, qint64 Index, double Value)
    {
        Text(Key, Index, RunInfoWholeText(Value));
    }
    void Count(std::string_view Key, qint64 Index, qint64 Value) { Text(Key, Index, QString::number(Value)); }
    void Count(std::string_view Key, qint64 Value) { Count(Key, -1, Value); }

    // Moves the text out, so this is the last call on a writer.
    QString Take() { return std::move(FText); }

private:
    QString FText;
};

// Absent messages and an empty list both write a count of 0, which ReadMessages gives back as
// absent.
void WriteMessages(TWriter& Out, std::string_view Prefix, std::string_view CountKey,
                   const std::optional<QStringList>& Messages)
{
    const qsizetype count = Messages ? Messages->size() : 0;
    Out.Count(CountKey, count);
    for (qsizetype k = 0; k < count; ++k)
        Out.Text(Prefix, k, RunInfoLineText(Messages->at(k)));
}

// Where each key the reader wants first appears, found in one pass over the
// lines: names compare without regard to case and the first line of a name
// wins, as in every name=value list of the program.
class TRunInfoIndex
{
public:
    explicit TRunInfoIndex(const TStringList& Lines) : FLines(Lines)
    {
        // A numbered key past twice the lines is never read.
        FLimit = 2 * qint64(Lines.Count()) + 1;
        // One entry per line of the file. Lines without a usable name keep 0, which is not read
        // because Find returns only lines that were noted.
        FSeparators.resize(size_t(Lines.Count()));
        for (int i = 0; i < Lines.Count(); ++i)
            Note(i);
    }

    bool Has(std::string_view Name, qint64 Index = -1) const { return Find(Name, Index) >= 0; }
    QStringView Value(std::string_view Name, qint64 Index = -1) const
    {
        const int line = Find(Name, Index);
        // The view points into the stored line and copies nothing, so it must not outlive the
        // list. For "FL=12" the separator is at 2 and the view starts at 3.
        return line < 0 ? QStringView() : QStringView(FLines[line]).mid(FSeparators.at(size_t(line)) + 1);
    }
    double Number(std::string_view Name, qint64 Index = -1) const
    {
        double value = 0;
        return TryRunInfoNumberText(Value(Name, Index), value) ? value : 0;
    }
    int Integer(std::string_view Name, qint64 Index = -1) const
    {
        return StrToIntDef(Value(Name, Index).trimmed().toString(), 0);
    }

private:
    // The longest name a key of the file can have.
    static constexpr size_t kMaxName = 16;
    using TName = std::array<char, kMaxName>;

    // Names must be given in upper case, as they are compared with folded keys. A family prefix
    // with an index is looked up in its vector, and other names in the hash with the number
    // appended, so "P" and 5 look for "P5". The result is -1 when nothing was noted.
    int Find(std::string_view Name, qint64 Index) const
    {
        if (Index >= 0) {
            const auto family = std::find(kFamilyPrefixes.begin(), kFamilyPrefixes.end(), Name);
            if (family != kFamilyPrefixes.end()) {
                const std::vector<int>& lines = FFamilies.at(size_t(family - kFamilyPrefixes.begin()));
                return Index < qint64(lines.size()) ? lines.at(size_t(Index)) : -1;
            }
        }
        QByteArray key(Name.data(), qsizetype(Name.size()));
        if (Index >= 0)
            key += QByteArray::number(Index);
        return FNames.value(key, -1);
    }

    // The line's name folded to upper-case ASCII into Buffer; empty for a
    // name no key of the file can have.
    static std::string_view Folded(QStringView Name, TName& Buffer)
    {
        // Checked before the loop, as Buffer.at would throw past its 16 characters.
        if (size_t(Name.size()) > kMaxName)
            return {};
        for (qsizetype i = 0; i < Name.size(); ++i) {
            const char16_t c = Name[i].unicode();
            if (c >= 0x80)
                return FoldedOther(Name, Buffer);
            Buffer.at(size_t(i)) = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
        }
        return std::string_view(Buffer.data(), size_t(Name.size()));
    }
    // Letters outside ASCII may fold onto the letters of a key.
    static std::string_view FoldedOther(QStringView Name, TName& Buffer)
    {
        // The long s, for one, folds to a plain "s" and can so complete a key. Folding may change
        // the length, hence the second check, and a name that still holds a letter outside ASCII
        // matches no key.
        const QString folded = Name.toString().toCaseFolded();
        if (size_t(folded.size()) > kMaxName)
            return {};
        for (qsizetype i = 0; i < folded.size(); ++i) {
            const char16_t c = folded[i].unicode();
            if (c >= 0x80)
                return {};
            Buffer.at(size_t(i)) = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
        }
        return std::string_view(Buffer.data(), size_t(folded.size()));
    }

    void Note(int Line)
    {
        const QString& text = FLines[Line];
        const qsizetype separator = text.indexOf(u'=');
        // A line without "=" or with nothing before it has no name and is passed over.
        if (separator <= 0)
            return;
        TName buffer;
        const std::string_view name = Folded(QStringView(text).left(separator), buffer);
        if (name.empty())
            return;
        FSeparators.at(size_t(Line)) = int(separator);
        // A numbered key of a family stays out of the hash, since Find looks for it in the vectors
        // alone.
        if (NoteNumbered(name, Line))
            return;
        const QByteArray key(name.data(), qsizetype(name.size()));
        // The test keeps the first line of a repeated name, because insert would replace it.
        if (!FNames.contains(key))
            FNames.insert(key, Line);
    }

    // A family prefix followed by digits as a number writes them ("0" or
    // no leading zero).
    bool NoteNumbered(std::string_view Name, int Line)
    {
        for (size_t f = 0; f < kFamilyPrefixes.size(); ++f) {
            const std::string_view prefix = kFamilyPrefixes.at(f);
            if (!Name.starts_with(prefix))
                continue;
            const std::string_view digits = Name.substr(prefix.size());
            // "Z01" is refused here and kept as a plain name, so it does not stand for "Z1".
            if (digits.empty() || (digits.size() > 1 && digits.front() == '0') ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            qint64 index = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // A number at or past the limit is dropped, yet the key still counts as handled. This
            // bounds the vectors by the size of the file: ten lines give a limit of 21 and so the
            // indexes 0 to 20.
            if (index < FLimit) {
                std::vector<int>& lines = FFamilies.at(f);
                // Grows to at least index + 1 and otherwise doubles, capped at the limit, with -1
                // marking numbers not seen. From 4 entries, index 4 leads to 8 and index 15 to 16.
                if (qint64(lines.size()) <= index)
                    lines.resize(
                        size_t(std::min(FLimit, std::max<qint64>(index + 1, 2 * qint64(lines.size())))), -1);
                if (lines.at(size_t(index)) < 0)
                    lines.at(size_t(index)) = Line;
            }
            return true;
        }
        return false;
    }

    const TStringList& FLines;
    qint64 FLimit = 0;
    QHash<QByteArray, int> FNames;
    std::vector<int> FSeparators;
    std::array<std::vector<int>, kFamilyCount> FFamilies;
};

// A count of items beyond the lines of the file cannot be honest: refused
// before anything is made of it.
int CheckedCount(const TRunInfoIndex& Index, std::string_view Name, int LineCount, const QString& FileName)
{
    const int count = RunInfoCountText(Index.Value(Name));
    if (count > LineCount)
        throw EOrvException(
            QStringLiteral("Le fichier d'information de simulation « %1 » est invalide : "
                           "%2=%3 dépasse le nombre de lignes du fichier.")
                .arg(FileName, QLatin1String(Name.data(), qsizetype(Name.size())), QString::number(count)));
    return count;
}

std::optional<QStringList> ReadMessages(const TRunInfoIndex& Index, std::string_view Prefix,
                                        std::string_view CountKey, int LineCount, const QString& FileName)
{
    const int count = CheckedCount(Index, CountKey, LineCount, FileName);
    if (count == 0)
        return std::nullopt;
    QStringList messages;
    for (int k = 0; k < count; ++k) {
        const QStringView text = Index.Value(Prefix, k);
        // Missing and blank messages are skipped, so the list can be shorter than the count: a
        // count of 3 with only ER0 and ER2 gives two messages. It may even be empty, yet present.
        if (!text.trimmed().isEmpty())
            messages.append(text.toString());
    }
    return messages;
}

// Each space takes the next key "Z<i>" that exists, the search going no
// further than twice the count.
QStringList ReadSpaceNames(const TRunInfoIndex& Index, int LineCount, const QString& FileName)
{
    const int count = CheckedCount(Index, "ZN", LineCount, FileName);
    // CheckedCount has held the count to the number of lines, so this bound stays below the
    // index's limit.
    const qint64 last = 2 * qint64(count);
    QStringList names;
    qint64 i = 0;
    for (int z = 0; z < count; ++z) {
        QString name;
        for (; i <= last; ++i) {
            if (Index.Has("Z", i)) {
                // The increment makes the next space start after the key just taken. With ZN=2 and
                // the keys Z1 and Z3, the search goes up to 4 and the spaces take Z1 and then Z3.
                name = Index.Value("Z", i++).toString();
                break;
            }
        }
        // A space for which no key is left gets an empty name, so the list has as many entries as
        // the count.
        names.append(name);
    }
    return names;
}

// The view refers to Buffer, so a second call with the same buffer changes the key; use each key
// before asking for the next.
std::string_view OrientationKey(char Kind, char Orientation, std::array<char, 2>& Buffer)
{
    Buffer = {Kind, Orientation};
    return std::string_view(Buffer.data(), Buffer.size());
}

}  // namespace

QString RunInfoLineText(const QString& Text)
{
    if (!std::any_of(Text.cbegin(), Text.cend(), [](QChar c) { return c == u'\n' || c == u'\r'; }))
        return Text;
    QString line = Text;
    // The pairs are reduced first so that a blank line shows as two "\n" whatever its line ends:
    // "a\r\n\r\nb" becomes "a. b", and a single break becomes a space.
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    line.replace(QLatin1String("\n\n"), QLatin1String(". "));
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

QString RunInfoText(const TOrvRunInfo& Info)
{
    // An estimate to save reallocations: a fixed part, 40 characters a system, and 12 beyond the
    // length of each text for its key and line end.
    qsizetype expected = 2000 + 40 * qsizetype(Info.Systems.size());
    for (const QStringList* texts :
         {&Info.SpaceNames, Info.Errors ? &*Info.Errors : nullptr, Info.Warnings ? &*Info.Warnings : nullptr})
        for (const QString& text : texts ? *texts : QStringList())
            expected += text.size() + 12;
    TWriter out(expected);
    // The numbering starts at 5, as in ReadRunInfo; lower numbers after "P" belong to the older
    // form that is read there.
    for (size_t c = 0; c < Info.CookingPower.size(); ++c)
        out.Whole("P", qint64(c) + 5, Info.CookingPower.at(c));
    for (size_t s = 0; s < Info.ProcessPower.size(); ++s)
        out.Whole("P4", qint64(s) + 1, Info.ProcessPower.at(s));
    std::array<char, 2> key{};
    for (size_t o = 0; o < kOrientations.size(); ++o) {
        out.Number(OrientationKey('G', kOrientations.at(o), key), Info.WindowsArea.at(o));
        out.Number(OrientationKey('W', kOrientations.at(o), key), Info.WallsArea.at(o));
    }
    out.Number("FL", Info.FloorArea);
    out.Number("RF", Info.RoofArea);
    out.Number("UF", Info.UnderGroundFloorArea);
    out.Number("UW", Info.UnderGroundWallsArea);
    out.Number("PL", Info.PlenumsArea);
    // An absent source is written as 0 and therefore reads back as source 0.
    out.Count("HW", Info.HotWaterSource.value_or(0));
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m)
        out.Number("REFG", m, Info.CorrRefgKwh.at(size_t(m)));
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m)
        out.Number("HEAT", m, Info.CorrSpaceHeat.at(size_t(m)));
    out.Count("ZN", Info.SpaceNames.size());
    for (qsizetype i = 0; i < Info.SpaceNames.size(); ++i)
        out.Text("Z", i, RunInfoLineText(Info.SpaceNames.at(i)));
    out.Count("SN", qsizetype(Info.Systems.size()));
    for (size_t j = 0; j < Info.Systems.size(); ++j) {
        const TOrvRunInfoSystem& system = Info.Systems.at(j);
        out.Count("R", qint64(j), system.RefNo);
        out.Count("T", qint64(j), system.TypeOf);
        out.Text("S", qint64(j), RunInfoLineText(system.Name));
    }
    WriteMessages(out, "ER", "ERN", Info.Errors);
    WriteMessages(out, "WA", "WAN", Info.Warnings);
    return out.Take();
}

TOrvRunInfo ReadRunInfo(const TStringList& Lines, const QString& FileName)
{
    const TRunInfoIndex index(Lines);
    const int lineCount = Lines.Count();
    TOrvRunInfo info;
    for (size_t c = 0; c < info.CookingPower.size(); ++c) {
        double& power = info.CookingPower.at(c);
        // A readable number goes straight into the field, even when it is 0. Only a missing or
        // unreadable one leads to the older key.
        if (TryRunInfoNumberText(index.Value("P", qint64(c) + 5), power))
            continue;
        // The older files kept the power in kW under "P2" for electricity.
        power = index.Number("P", qint64(c) + 2);
        // Only the first entry, the electric one, is converted: 2 kW gives 6825.938.
        if (c == 0)
            power *= 3412.969;
        info.OlderCookingPower.at(c) = true;
    }
    for (size_t s = 0; s < info.ProcessPower.size(); ++s)
        info.ProcessPower.at(s) = index.Number("P4", qint64(s) + 1);
    const int source = index.Integer("HW");
    // A number outside 0 to 8 leaves the source absent, whereas a missing or unreadable key reads
    // as 0 and is kept.
    if (source >= 0 && source <= kMaxHotWaterSource)
        info.HotWaterSource = source;
    std::array<char, 2> key{};
    for (size_t o = 0; o < kOrientations.size(); ++o) {
        info.WindowsArea.at(o) = index.Number(OrientationKey('G', kOrientations.at(o), key));
        info.WallsArea.at(o) = index.Number(OrientationKey('W', kOrientations.at(o), key));
    }
    info.FloorArea = index.Number("FL");
    info.RoofArea = index.Number("RF");
    info.UnderGroundFloorArea = index.Number("UF");
    info.UnderGroundWallsArea = index.Number("UW");
    info.PlenumsArea = index.Number("PL");
    for (int m = 0; m < TOrvRunInfo::MonthCount; ++m) {
        info.CorrRefgKwh.at(size_t(m)) = index.Number("REFG", m);
        info.CorrSpaceHeat.at(size_t(m)) = index.Number("HEAT", m);
    }
    info.SpaceNames = ReadSpaceNames(index, lineCount, FileName);
    const int systems = CheckedCount(index, "SN", lineCount, FileName);
    // Each system counted gets an entry, with 0 or an empty name for the keys it lacks, so
    // positions keep matching the numbers in the file.
    for (int j = 0; j < systems; ++j)
        info.Systems.push_back(
            {index.Integer("R", j), index.Integer("T", j), index.Value("S", j).toString()});
    info.Errors = ReadMessages(index, "ER", "ERN", lineCount, FileName);
    info.Warnings = ReadMessages(index, "WA", "WAN", lineCount, FileName);
    return info;
}
