/*
 * Builds an input file out of the sections of a text library. The library's lines lie in listLib,
 * with indexes of their section heads; a section is looked up there, expanded by PP with the
 * values put into ListVal beforehand, and its lines are appended to ListInput, which save aligns
 * and writes. Schedules and curves named on the way wait in lists of their own until addList
 * writes their sections. Their texts also go into total lists, which SaveTot writes and which can
 * run on over several inputs, since InitAll empties them only on request. FObserver, where set, is
 * told of values, sections, schedules and curves as they come.
 */
#include "framework/template/input_file.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/plain_text.h"
#include "framework/base/text_codec.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>

#include <vector>

namespace
{
const QLatin1String kCrLf("\r\n");

// An empty line counts as blank too, as the loop finds nothing against it.
bool IsBlankLine(const QString& line)
{
    for (const QChar c : line) {
        if (!detail::IsBlank(c))
            return false;
    }
    return true;
}

// One line of expanded text and the line break that ends it.
enum class TLineEnd
{
    leNone,  // the last line
    leCrLf,
    leOther,  // a lone CR or LF
};
struct TOutputLine
{
    QString Text;
    TLineEnd End;
};

// The lines of the text made of the pieces joined by CR LF, split as
// TStringList::SetText splits (at CR LF, LF or CR), each with its break.
// A piece without a break is one line, shared rather than copied.
std::vector<TOutputLine> SplitPieces(const QStringList& pieces)
{
    std::vector<TOutputLine> lines;
    lines.reserve(static_cast<size_t>(pieces.size()));
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const QString& piece = pieces[p];
        // Only the last line of a piece takes this break: CR LF if another piece follows, none
        // after the last piece.
        const TLineEnd after = p + 1 < pieces.size() ? TLineEnd::leCrLf : TLineEnd::leNone;
        const qsizetype n = piece.size();
        qsizetype start = 0;
        qsizetype end = 0;
        while (end < n && piece[end] != u'\r' && piece[end] != u'\n')
            ++end;
        if (end == n) {
            lines.push_back(TOutputLine{piece, after});
            continue;
        }
        while (true) {
            // A piece that ends with a break still gives one more, empty line: "a" and CR LF make
            // "a" and "". AddOutput removes that line at the end of the whole text.
            if (end == n) {
                lines.push_back(TOutputLine{piece.mid(start), after});
                break;
            }
            // CR LF is one break, so the search goes on two characters further. A CR at the very
            // end of a piece has no LF to pair with and counts as leOther.
            const bool crLf = piece[end] == u'\r' && end + 1 < n && piece[end + 1] == u'\n';
            lines.push_back(
                TOutputLine{piece.mid(start, end - start), crLf ? TLineEnd::leCrLf : TLineEnd::leOther});
            start = end + (crLf ? 2 : 1);
            end = start;
            while (end < n && piece[end] != u'\r' && piece[end] != u'\n')
                ++end;
        }
    }
    return lines;
}

// Every run of consecutive CR LF pairs becomes one: empty lines go, lines
// holding blanks stay.
QString RemoveEmptyLines(const QString& text)
{
    if (detail::IndexOfMark(text, u"\r\n\r\n") < 0)
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            // A pair is dropped when another one stands directly before it in the text: "a", three
            // pairs and "b" leave "a", one pair and "b". A pair at the start of the text stays, as
            // nothing precedes it.
            if (out.endsWith(kCrLf) && i >= 2 && text[i - 2] == u'\r' && text[i - 1] == u'\n') {
                ++i;
                continue;
            }
            out.append(kCrLf);
            ++i;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

QString LinesText(const TStringList& lines)
{
    return lines.Text();
}

// A template because save hands over a list of lines and SaveTot a single text.
template <typename TText> void WriteOrThrow(const QString& fileName, const TText& text)
{
    if (!WriteWindows1252File(fileName, text))
        throw EOrvException(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(fileName));
}

QString ReadLibraryText(QIODevice& stream)
{
    return DecodeText(stream.readAll(), TTextEncoding::teNone);
}
}  // namespace

TOrvCustomInputFile::TOrvCustomInputFile(const QString& FileName) : PP(ListVal, this)
{
    // Engine inputs write their object names between double quotes, and the
    // libraries pass them through tags ("<#TEST F "Fan On" "Fan Off">" must
    // give a quoted name), so parameters keep their quotes here.
    PP.SetStripParamQuotes(false);
    // The class is named in the call since no override of a derived class can run while the base
    // is being constructed.
    if (!FileName.isEmpty())
        TOrvCustomInputFile::loadLib(FileName);
}

TOrvCustomInputFile::~TOrvCustomInputFile() = default;

// --- Library ---------------------------------------------------------------

void TOrvCustomInputFile::loadLib(const QString& FileName)
{
    GuardOutsideData(QStringLiteral("La lecture de la bibliothèque « %1 »").arg(FileName), [&] {
        // The file is read into a list of its own first. If it is missing or can't be read,
        // listLib and FLibFileName stay as they were and the index is built again over the old
        // lines.
        if (QFileInfo(FileName).isFile()) {
            TStringList lines;
            if (lines.LoadFromFile(FileName, TTextEncoding::teNone)) {
                FLibFileName = FileName;
                listLib = std::move(lines);
            }
        }
        InitIndexLib();
    });
}

void TOrvCustomInputFile::loadLib(QIODevice& LibStream)
{
    GuardOutsideData(QStringLiteral("La lecture d'une bibliothèque"), [&] {
        listLib.SetText(ReadLibraryText(LibStream));
        InitIndexLib();
    });
}

void TOrvCustomInputFile::loadLib(const TStringList& Tsl)
{
    listLib = Tsl;
    InitIndexLib();
}

// Both indexes point at lines of listLib, so they have to be rebuilt whenever its lines are
// replaced. They cover the same lines but different kinds of section head.
void TOrvCustomInputFile::InitIndexLib()
{
    indexLib.Clear();
    indexLib2.Clear();
    indexLib.AddHeads(listLib, TLibraryHeadKind::lhFirst);
    indexLib2.AddHeads(listLib, TLibraryHeadKind::lhSecond);
}

void TOrvCustomInputFile::AddLib(QIODevice& LibStream, const QString& cPrefixSection)
{
    TStringList lines;
    lines.SetText(ReadLibraryText(LibStream));
    AddLib(lines, cPrefixSection);
}

void TOrvCustomInputFile::AddLib(const TStringList& sl, const QString& cPrefixSection)
{
    // The prefix does more than name the added sections: it stays in force for the later section
    // lookups that use FPrefixSection.
    FPrefixSection = cPrefixSection;
    // What a library holds before its first section (its header comments)
    // belongs to no section: appended as it stands, it would end the last
    // section of the library before it, and go into every input that
    // writes that section.
    TLibrarySectionIndex added;
    added.AddHeads(sl, TLibraryHeadKind::lhFirst);
    const int from = added.Count() > 0 ? added.HeadLine(0) : sl.Count();
    const int first = listLib.Count();
    for (int line = from; line < sl.Count(); ++line)
        listLib.Add(sl[line]);
    // first is the old line count, so only the heads of the appended lines are indexed under the
    // new prefix.
    indexLib.AddHeads(listLib, TLibraryHeadKind::lhFirst, first, cPrefixSection);
}

// --- Section access --------------------------------------------------------

TStringList TOrvCustomInputFile::SectionLines(const TLibrarySectionIndex& index,
                                              const QString& SectionName) const
{
    TStringList lines;
    TLibrarySectionIndex::TRange range;
    // The range runs from Begin up to but not including End. An unknown section gives an empty
    // list here, where GetSection gives a message text.
    if (index.Find(SectionName, listLib.Count(), range)) {
        for (int i = range.Begin; i < range.End; ++i)
            lines.Add(listLib[i]);
    }
    return lines;
}

bool TOrvCustomInputFile::SectionExists(const QString& SectionName) const
{
    return indexLib.Contains(SectionName);
}

TStringList TOrvCustomInputFile::GetStrings(const QString& SectionName) const
{
    return SectionLines(indexLib, SectionName);
}

TStringList TOrvCustomInputFile::GetStrings2(const QString& SectionName) const
{
    return SectionLines(indexLib2, SectionName);
}

// Merges sections of "key=value" lines, the later ones changing the earlier. A known key gets the
// new value in its old place, a known key with an empty value is removed, and other lines are
// appended; case does not matter in keys. A=1, B=2, C=3 followed by b=5, A=, D=4 gives B=5, C=3,
// D=4.
TStringList TOrvCustomInputFile::GetStrings(const QStringList& SectionNames) const
{
    struct TLine
    {
        QString Text;
        bool Deleted = false;
    };
    std::vector<TLine> lines;
    QHash<detail::TCaseInsensitiveKey, size_t> keys;  // first line of each key
    for (qsizetype s = 0; s < SectionNames.size(); ++s) {
        const TStringList section = GetStrings(SectionNames[s]);
        for (const QString& line : section.Lines()) {
            const qsizetype eq = line.indexOf(u'=');
            const detail::TCaseInsensitiveKey key{eq < 0 ? QString() : line.left(eq)};
            // Lines of the first section and lines without "=" are never matched, so they are
            // taken as they stand, repeated keys included.
            const auto it = (s == 0 || eq < 0) ? keys.end() : keys.find(key);
            if (it == keys.end()) {
                // Of repeated keys the first line is the one a later section changes.
                if (eq >= 0 && !keys.contains(key))
                    keys.insert(key, lines.size());
                lines.push_back(TLine{line});
                continue;
            }
            const QString value = line.mid(eq + 1);
            if (value.isEmpty()) {
                // A later line of the same key, if any, becomes the present one.
                const size_t deleted = *it;
                // The line is only marked, because keys holds positions in lines that an erasure
                // would shift.
                lines[deleted].Deleted = true;
                keys.erase(it);
                // If the first section holds A=1 and A=2, one "A=" removes A=1 and leaves the key
                // pointing at A=2, which a second "A=" would then remove.
                for (size_t j = deleted + 1; j < lines.size(); ++j) {
                    const qsizetype other = lines[j].Text.indexOf(u'=');
                    if (!lines[j].Deleted && other >= 0 &&
                        key == detail::TCaseInsensitiveKey{lines[j].Text.left(other)}) {
                        keys.insert(key, j);
                        break;
                    }
                }
            } else {
                // The key keeps the spelling of its first line; only what follows the "=" changes.
                lines[*it].Text = lines[*it].Text.left(lines[*it].Text.indexOf(u'=') + 1) + value;
            }
        }
    }
    TStringList merged;
    for (const TLine& line : lines) {
        if (!line.Deleted)
            merged.Add(line.Text);
    }
    return merged;
}

TStringList TOrvCustomInputFile::GetStrings(const QString& SectionName1, const QString& SectionName2) const
{
    // The lines of SectionName1, found by the second index, serve as a small library of their own,
    // in which SectionName2 is then looked up by the first index.
    TOrvCustomInputFile subLibrary;
    subLibrary.loadLib(GetStrings2(SectionName1));
    return subLibrary.GetStrings(SectionName2);
}

QString TOrvCustomInputFile::GetSection(const QString& SectionName1, const QString& SectionName2) const
{
    TOrvCustomInputFile subLibrary;
    subLibrary.loadLib(GetStrings2(SectionName1));
    return subLibrary.GetSection(SectionName2);
}

void TOrvCustomInputFile::SetStrings(TStringList& sl, const QString& SectionName) const
{
    sl.Clear();
    sl.AddStrings(GetStrings(SectionName));
}

void TOrvCustomInputFile::SetStrings2(TStringList& sl, const QString& SectionName) const
{
    sl.Clear();
    sl.AddStrings(GetStrings2(SectionName));
}

TStringList TOrvCustomInputFile::GetLines(const QString& SectionName) const
{
    TStringList lines = GetStrings(SectionName);
    for (int i = 0; i < lines.Count(); ++i) {
        const qsizetype comment = lines[i].indexOf(QLatin1String("//"));
        if (comment >= 0)
            lines.SetStrings(i, lines[i].left(comment));
    }
    return lines;
}

QString TOrvCustomInputFile::GetSection(const QString& SectionName) const
{
    TLibrarySectionIndex::TRange range;
    // A missing section is no error: this text takes its place and so shows up in the output.
    if (!indexLib.Find(SectionName, listLib.Count(), range))
        return QStringLiteral("Section \"%1\" ??? ***").arg(SectionName);
    QString text;
    const bool dropBlank = FDelimiter.isNull();
    bool first = true;
    for (int i = range.Begin; i < range.End; ++i) {
        const QString& line = listLib[i];
        // Without a delimiter blank lines are left out, except a blank first line.
        if (dropBlank && i > range.Begin && IsBlankLine(line))
            continue;
        // A flag is needed because the first line may be empty, and testing the text for emptiness
        // would then lose the CR LF after it.
        if (!first)
            text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

QString TOrvCustomInputFile::GetSectionPP(const QString& SectionName)
{
    // Blank library lines are already gone at this point, but a tag that expands to nothing can
    // leave an empty line, hence the second removal. The text is returned, not added to ListInput.
    const QString text = PP.Expand(GetSection(SectionName));
    return FDelimiter.isNull() ? RemoveEmptyLines(text) : text;
}

// --- Values ----------------------------------------------------------------

void TOrvCustomInputFile::addText(const QString& Field, const QString& value)
{
    ListVal.AddText(Field, value);
    if (FObserver && !Field.isEmpty())
        FObserver->ValueWritten(Field, value);
}

void TOrvCustomInputFile::AddFigure(const QString& Field, QStringView value)
{
    // The number overloads pass a view of a buffer on their own stack, so ListVal must hold a copy
    // of the characters.
    ListVal.AddCopiedText(Field, value);
    if (FObserver && !Field.isEmpty())
        FObserver->ValueWritten(Field, value.toString());
}

void TOrvCustomInputFile::addValue(const QString& Field, const QString& value)
{
    // The current suffix is attached to the value: Pump becomes Pump.3 when Fsuf is 3.
    addText(Field, value + u'.' + QString::number(Fsuf));
}

void TOrvCustomInputFile::addValue(const QString& field, double value)
{
    TNumberText text;
    FloatToStrF(text, value, TFloatFormat::ffGeneral, 8, 0, gFileFormatSettings);
    AddFigure(field, text.View());
}

void TOrvCustomInputFile::addValue(const QString& field, int value)
{
    // Sixteen characters are enough for any 32-bit int, the longest being the 11 of -2147483648,
    // so to_chars has no failure to check. It writes no closing null; the length comes from the
    // end pointer.
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    char16_t text[16];
    std::copy(digits, end, text);
    AddFigure(field, QStringView(text, end - digits));
}

void TOrvCustomInputFile::addValue(const QString& field, double value, int digits)
{
    TNumberText text;
    FloatToStrF(text, value, TFloatFormat::ffFixed, 15, digits, gFileFormatSettings);
    AddFigure(field, text.View());
}

void TOrvCustomInputFile::addValue(const QString& field, bool value)
{
    AddFigure(field, value ? QStringView(u"1") : QStringView(u"0"));
}

void TOrvCustomInputFile::addValue(const QString& field, bool value, const QString& sT, const QString& sF)
{
    addText(field, value ? sT : sF);
}

// --- Output ----------------------------------------------------------------

void TOrvCustomInputFile::RecordSection(const QString& SectionName)
{
    // The list keeps the sections in the order they were added, while the set lets addSectionOnce
    // look a name up without regard to case.
    ListSECTinput.Add(SectionName);
    FSectionsAdded.insert(detail::TCaseInsensitiveKey{SectionName});
    if (FObserver)
        FObserver->SectionAdded(SectionName);
}

QString TOrvCustomInputFile::AddSection(const QString& SectionName, bool Trimm)
{
    return LinesText(AddSectionSL(SectionName, Trimm));
}

TStringList TOrvCustomInputFile::AddSectionSL(const QString& SectionName, bool Trimm)
{
    // A depth above 0 means that a tag of a running expansion asked for this section. The
    // outermost call already holds the guard and the undoing of the output, and an exception goes
    // up to it.
    if (PP.Depth() > 0)
        return ExpandSectionSL(SectionName, Trimm);
    // An expansion stopped half-way leaves nothing of itself in the output,
    // the sections it added once included.
    const int outputBefore = ListInput.Count();
    try {
        PP.SetSectionName(SectionName);
        return GuardOutsideData(
            [&] { return QStringLiteral("L'expansion de la section « %1 »").arg(SectionName); },
            [&] { return ExpandSectionSL(SectionName, Trimm); });
    } catch (const EOrvException&) {
        // Lines are taken off the end until the old count is reached, which leaves the output of
        // earlier sections untouched.
        while (ListInput.Count() > outputBefore)
            ListInput.Delete(ListInput.Count() - 1);
        throw;
    }
}

TStringList TOrvCustomInputFile::ExpandSectionSL(const QString& SectionName, bool Trimm)
{
    // Recorded before the expansion, so a section that asks for itself through addSectionOnce is
    // not entered again.
    RecordSection(SectionName);
    TLibrarySectionIndex::TRange range;
    // When the section is not found, the message text of GetSection goes through the same
    // expansion and output.
    if (!indexLib.Find(FPrefixSection, SectionName, listLib.Count(), range))
        return AddStringSL(GetSection(FPrefixSection + SectionName), Trimm ? 1 : 0);
    // The lines GetSection would join, expanded where they lie: a line
    // without a tag reaches the output as the library's own string.
    const QStringList& library = listLib.Lines();
    const bool dropBlank = FDelimiter.isNull();
    // These pointers lead into the lines of listLib, so the library must not change until
    // ExpandLines has returned.
    std::vector<const QString*> source;
    source.reserve(static_cast<size_t>(range.End - range.Begin));
    for (int i = range.Begin; i < range.End; ++i) {
        if (dropBlank && i > range.Begin && IsBlankLine(library[i]))
            continue;
        source.push_back(&library[i]);
    }
    QStringList pieces;
    pieces.reserve(static_cast<qsizetype>(source.size()));
    // Lines that tags write to ListInput during this call come before the lines of the section
    // itself, which are added only afterwards.
    PP.ExpandLines(source, pieces);
    return AddOutput(pieces, Trimm ? 1 : 0);
}

void TOrvCustomInputFile::addSectionOnce(const QString& SectionName)
{
    if (!FSectionsAdded.contains(detail::TCaseInsensitiveKey{SectionName}))
        AddSection(SectionName, false);
}

void TOrvCustomInputFile::addSectionCond(const QString& SectionName, bool LoadOnce)
{
    if (LoadOnce)
        addSectionOnce(SectionName);
    else
        AddSection(SectionName, false);
}

QString TOrvCustomInputFile::AddSectionString(const QString& sLines)
{
    return LinesText(AddStringSL(sLines, 0));
}

QString TOrvCustomInputFile::AddSection(const TStringList& SectionLines)
{
    return AddSectionString(SectionLines.Text());
}

TStringList TOrvCustomInputFile::AddStringSL(const QString& sLines, int TrimMode)
{
    return AddOutput(QStringList{PP.Expand(sLines)}, TrimMode);
}

// TrimMode 1 drops the blank lines between the first and the last line, 0 reduces a run of blank
// lines to its first, and another value keeps them. For the lines "a", " ", " ", "b", " " mode 1
// leaves "a", "b", " " and mode 0 leaves "a", " ", "b", " ". The result holds just the lines added
// by this call.
TStringList TOrvCustomInputFile::AddOutput(const QStringList& pieces, int TrimMode)
{
    std::vector<TOutputLine> split = SplitPieces(pieces);
    // Without a delimiter every run of CR LF pairs counts as one: an empty
    // line between two CR LF goes.
    if (FDelimiter.isNull()) {
        size_t kept = 0;
        for (size_t i = 0; i < split.size(); ++i) {
            // Looking back at split[i - 1] is valid although lines have been moved: kept never
            // passes i, and moving a line out leaves its End in place. An empty first line, or one
            // that follows a lone LF, stays.
            const bool emptyBetweenCrLf = i > 0 && split[i].Text.isEmpty() &&
                                          split[i].End == TLineEnd::leCrLf &&
                                          split[i - 1].End == TLineEnd::leCrLf;
            if (!emptyBetweenCrLf)
                split[kept++] = std::move(split[i]);
        }
        split.resize(kept);
    }
    // A final line break makes no empty line.
    if (!split.empty() && split.back().End == TLineEnd::leNone && split.back().Text.isEmpty())
        split.pop_back();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(split.size()));
    const int last = static_cast<int>(split.size()) - 1;
    bool previousBlank = false;
    for (int i = 0; i <= last; ++i) {
        QString& line = split[i].Text;
        const bool blank = IsBlankLine(line);
        const bool skip = blank && i > 0 && ((TrimMode == 1 && i < last) || (TrimMode == 0 && previousBlank));
        // Set for skipped lines as well, so that a third blank line in a row is dropped like the
        // second.
        previousBlank = blank;
        if (!skip)
            lines.append(std::move(line));
    }
    ListInput.AddStrings(lines);
    return TStringList(lines);
}

// --- Schedules and curves --------------------------------------------------

void TOrvCustomInputFile::AddSchedule(const QString& field, const QString& name, bool addTotal)
{
    // The field is written even when the name is empty, which replaces an earlier value; only the
    // request for a schedule is left out.
    addText(field, name);
    if (name.isEmpty())
        return;
    // The digit after "=" tells AddSchedules whether the schedule goes into the totals as well.
    ListSCH.Add(name + (addTotal ? QLatin1String("=1") : QLatin1String("=0")));
    if (FObserver)
        FObserver->ScheduleNoted(name);
}

void TOrvCustomInputFile::AddScheduleIdx(const QString& field, const QString& idx, bool addTotal)
{
    if (idx.isEmpty())
        return;
    // The name is made of both ends of the field: ABCDEF with idx 7 gives AB-7-EF. An empty idx
    // leaves the field as it was.
    AddSchedule(field, field.left(2) + u'-' + idx + u'-' + field.right(2), addTotal);
}

void TOrvCustomInputFile::AddCurve(const QString& field, const QString& name)
{
    addText(field, name);
    if (name.isEmpty())
        return;
    ListCRV.Add(name);
    if (FObserver)
        FObserver->CurveNoted(name);
}

// Takes the schedule's text from the caller instead of the library. The field is set on each call
// with a name, but the text is kept only the first time that name comes; it waits in ListSCH2
// until addList.
void TOrvCustomInputFile::AddSchedule2(const QString& field, const QString& name, const QString& schedule)
{
    if (name.isEmpty())
        return;
    addText(field, name);
    if (ListSCH2input.IndexOf(name) >= 0)
        return;
    ListSCH2input.Add(name);
    if (FObserver)
        FObserver->ScheduleNoted(name);
    TStringList lines;
    lines.SetText(schedule);
    ListSCH2.AddStrings(lines);
    AddScheduleTot(name, schedule);
}

void TOrvCustomInputFile::AddSchedulePP(const QString& field, const QString& name, const QString& section)
{
    // Set before the section is expanded, so that its tags can already use the field, and also
    // because AddSchedule2 leaves the field alone when the name is empty.
    addText(field, name);
    AddSchedule2(field, name, GetSectionPP(FPrefixSection + section));
}

void TOrvCustomInputFile::addList()
{
    // Schedules come before curves, so a curve named by a schedule section is still written in
    // this call. The waiting lists are emptied at the end, but the lists of names already written
    // stay, which keeps a later call from writing them twice.
    AddSchedules();
    AddCurves();
    ListInput.AddStrings(ListSCH2);
    ListCRV.Clear();
    ListSCH.Clear();
    ListSCH2.Clear();
}

void TOrvCustomInputFile::AddSchedules()
{
    // Sections written here may name further schedules: the count is read
    // again on every turn so that they are written too.
    for (int i = 0; i < ListSCH.Count(); ++i) {
        const QString name = ListSCH.Names(i);
        if (ListSCHinput.IndexOf(name) >= 0)
            continue;
        AddSection(name, false);
        ListSCHinput.Add(name);
        if (ListSCH.ValueFromIndex(i) == QLatin1String("1"))
            AddScheduleTot(name);
    }
}

void TOrvCustomInputFile::AddCurves()
{
    for (int i = 0; i < ListCRV.Count(); ++i) {
        const QString name = ListCRV[i];
        // A curve without a section is passed over, whereas a schedule without one puts the
        // message text of GetSection into the output.
        if (ListCRVinput.IndexOf(name) >= 0 || !SectionExists(name))
            continue;
        AddSection(name, false);
        ListCRVinput.Add(name);
        AddCurveTot(name);
    }
}

// --- Totals ----------------------------------------------------------------

void TOrvCustomInputFile::AddScheduleTot(const QString& name, const QString& sectionGra,
                                         const QString& SectionTxt)
{
    // The first text given for a name wins; later ones are ignored until the totals are cleared.
    if (name.isEmpty() || ListSCHtotIdx.IndexOfName(name) >= 0)
        return;
    // The description stands between the first two "$" of the graphic
    // section, or runs from its first "$" (or its start) to the line end.
    const qsizetype dollar = sectionGra.indexOf(u'$');
    // "x $Office$ y" gives Office. With a single "$" the text after it up to the line end is
    // taken, and without any "$" the whole first line. If there is no line break either, the
    // description stays empty.
    const qsizetype start = dollar < 0 ? 0 : dollar + 1;
    qsizetype end = sectionGra.indexOf(u'$', start);
    if (end < 0) {
        const qsizetype cr = sectionGra.indexOf(u'\r', start);
        const qsizetype lf = sectionGra.indexOf(u'\n', start);
        // Takes whichever of CR and LF comes first, or the only one present; -1 remains when both
        // are missing.
        end = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
    }
    const QString description = end < 0 ? QString() : sectionGra.mid(start, end - start);
    const QString head = QStringLiteral("[==%1==]").arg(name);
    ListSCHtotIdx.Add(name + u'=' + description);
    // The head line marks where the text of each schedule starts in the total list.
    ListSCHtotGra.Add(head);
    ListSCHtotGra.Add(sectionGra);
    if (!SectionTxt.isEmpty()) {
        ListSCHtotTxt.Add(head);
        ListSCHtotTxt.Add(SectionTxt);
    }
}

void TOrvCustomInputFile::AddScheduleTot(const QString& name)
{
    AddScheduleTot(name, GetSection(name), QString());
}

void TOrvCustomInputFile::AddCurveTot(const QString& name, const QString& section)
{
    if (name.isEmpty() || ListCrvtotIdx.IndexOfName(name) >= 0)
        return;
    ListCrvtotIdx.Add(name + QLatin1String("=1"));
    ListCRVtot.Add(QStringLiteral("[==%1==]").arg(name));
    ListCRVtot.Add(section);
}

void TOrvCustomInputFile::AddCurveTot(const QString& name)
{
    AddCurveTot(name, GetSectionPP(FPrefixSection + name));
}

void TOrvCustomInputFile::SaveTot(const QString& cFileName) const
{
    // The file names are the base name with an ending: a base of "run" gives runsi.txt, runss.txt
    // and so on. The first file that can't be written throws, and those after it are not written.
    WriteOrThrow(cFileName + QLatin1String("si.txt"), ListSCHtotIdx.Text());
    WriteOrThrow(cFileName + QLatin1String("ss.txt"), ListSCHtotGra.Text());
    WriteOrThrow(cFileName + QLatin1String("st.txt"), ListSCHtotTxt.Text());
    WriteOrThrow(cFileName + QLatin1String("ci.txt"), ListCrvtotIdx.Text());
    WriteOrThrow(cFileName + QLatin1String("ct.txt"), ListCRVtot.Text());
}

// --- Life cycle ------------------------------------------------------------

void TOrvCustomInputFile::InitAll(const QString& cFileName, const QString& cPrefixSection, QChar cDelimiter,
                                  bool ClearTot)
{
    FFileName = cFileName;
    FPrefixSection = cPrefixSection;
    FDelimiter = cDelimiter;
    Fsuf = 0;
    // Empties the output and the record of what was written, but not the library or its indexes,
    // so one loaded library can serve several inputs. The totals go only with ClearTot.
    clearAll();
    if (ClearTot) {
        ListSCHtotIdx.Clear();
        ListSCHtotGra.Clear();
        ListSCHtotTxt.Clear();
        ListCrvtotIdx.Clear();
        ListCRVtot.Clear();
    }
}

void TOrvCustomInputFile::clearAll()
{
    ListInput.Clear();
    clearCS();
    clear();
}

void TOrvCustomInputFile::clearCS()
{
    // The list and the set of added sections must be emptied together with the output: a name left
    // in the set would make addSectionOnce skip a section that the new input lacks.
    ListSECTinput.Clear();
    FSectionsAdded.clear();
    ListCRV.Clear();
    ListCRVinput.Clear();
    ListSCH.Clear();
    ListSCHinput.Clear();
    ListSCH2.Clear();
    ListSCH2input.Clear();
}

// Lines up the delimiter in one column, which takes two passes because the widest head is known
// only after all lines are read. With "=" as delimiter, "a = 1" and "long=2" become "a    = 1" and
// "long =2".
void TOrvCustomInputFile::Align(TStringList& sl) const
{
    if (FDelimiter.isNull())
        return;
    struct TPart
    {
        int Line;
        QString Head;
        QString Tail;
    };
    std::vector<TPart> parts;
    qsizetype width = 0;
    for (int i = 0; i < sl.Count(); ++i) {
        const QString trimmed = detail::TrimBlanks(sl[i]);
        const qsizetype at = trimmed.indexOf(FDelimiter);
        // Lines without the delimiter, or starting with it, keep their text and indentation and
        // don't count for the width.
        if (at <= 0)
            continue;
        TPart part{i, detail::TrimBlanks(QStringView(trimmed).left(at)), trimmed.mid(at + 1)};
        width = std::max(width, part.Head.size());
        parts.push_back(std::move(part));
    }
    for (const TPart& part : parts)
        sl.SetStrings(part.Line, part.Head.leftJustified(width, u' ') + u' ' + FDelimiter + part.Tail);
}

void TOrvCustomInputFile::save()
{
    // The aligned lines replace those in ListInput. Aligning them again changes nothing, so save
    // may be called more than once.
    Align(ListInput);
    WriteOrThrow(FFileName, ListInput.Lines());
}

// --- The tag handler's view of this object ---------------------------------

QString TOrvCustomInputFile::TagSectionText(const QString& name, bool withPrefix)
{
    return GetSection(withPrefix ? FPrefixSection + name : name);
}

void TOrvCustomInputFile::TagAddSectionOnce(const QString& name)
{
    addSectionOnce(name);
}

void TOrvCustomInputFile::TagAddOutputLine(const QString& line)
{
    // Goes straight into the output without expansion or blank line handling.
    ListInput.Add(line);
}
