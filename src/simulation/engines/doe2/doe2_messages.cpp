/*
 * Sorts the messages of a DOE listing into five lists by the marker found in a line. Read picks
 * the parser for the engine; both parsers gather a message from its marker line up to the next
 * marker and hand it to AddMessage, which drops empty texts and caps the list. The reader starts
 * out defined, is undefined while messages are being parsed, and is defined again when the parser
 * reaches its end.
 */
#include "simulation/engines/doe2/doe2_messages.h"

#include "framework/base/orv_exception.h"
#include "simulation/engines/doe2/doe2_report_heads.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/report_source.h"

namespace
{

// The index is the kind less one. KindOf tries them in this order, so a line with two markers
// takes the kind that stands first here, not the one printed first.
inline constexpr std::array<QStringView, TOrvDOE2messages::KindCount> Markers{
    u"**WARNING**", u"**ERROR**", u"**CAUTION**", u"CURINV:", u"*** FUNCTION ERROR"};
constexpr int InternalKind = 4;
constexpr int FunctionErrorKind = 5;
// The longest text kept after a DOE-2.1 marker.
constexpr int MaxDoe21Text = 80;

// The interface text that counts the messages left out.
QString BeyondCaption()
{
    // With no table, or one of fewer than five entries, the counter line is still written, as
    // "=3".
    const TStringList* table = StringTable();
    return table && table->Count() > 4 ? (*table)[4] : QString();
}

}  // namespace

TOrvDOE2messages::TOrvDOE2messages(IOrvReportSource* cExtractor) : TOrvCustomReport(cExtractor, QString())
{
    for (int kind = 0; kind < KindCount; ++kind) {
        FlgList[static_cast<std::size_t>(kind)] =
            static_cast<int>(Markers[static_cast<std::size_t>(kind)].size());
    }
    SetDefined(true);
}

const TStringList& TOrvDOE2messages::Messages(int Kind) const
{
    // Static because a reference to it is returned.
    static const TStringList none;
    return Kind >= 1 && Kind <= KindCount ? FLists[static_cast<std::size_t>(Kind - 1)] : none;
}

void TOrvDOE2messages::AddMessage(int Kind, const QString& Text)
{
    if (Text.isEmpty() || Kind < 1 || Kind > KindCount) {
        return;
    }
    const auto k = static_cast<std::size_t>(Kind - 1);
    TStringList& list = FLists[k];
    if (list.Count() < MaxMessages) {
        list.Add(Text);
        return;
    }
    // The counter takes index 20, after the texts, and is then rewritten in place: 23 warnings
    // leave 20 texts and one counter ending in "=3".
    ++FBeyond[k];
    const QString counter = BeyondCaption() + u'=' + QString::number(FBeyond[k]);
    if (FBeyond[k] == 1) {
        list.Add(counter);
    } else {
        list.SetStrings(MaxMessages, counter);
    }
}

int TOrvDOE2messages::KindOf(const QString& Line, qsizetype& At) const
{
    for (int kind = 0; kind < KindCount; ++kind) {
        At = Line.indexOf(Markers[static_cast<std::size_t>(kind)]);
        if (At >= 0) {
            return kind + 1;
        }
    }
    return 0;
}

void TOrvDOE2messages::Read()
{
    if (!Extractor()) {
        return;
    }
    try {
        switch (Extractor()->TypeOfCalc()) {
        case TOrvCalculationType::ctDOE2:
            ReadDoe21();
            break;
        case TOrvCalculationType::ctDOE22:
            ReadDoe22();
            break;
        default:
            break;
        }
    } catch (const EOrvException&) {
        SetDefined(false);
    }
}

void TOrvDOE2messages::ReadDoe21()
{
    bool listed = false;
    for (std::size_t head = 2; head < Doe2ReportHeads.size(); ++head) {
        const QString id = Doe2ReportHeads[head].toString();
        if (!Extractor()->ListReports(id)) {
            continue;
        }
        if (!listed) {
            listed = true;
            SetDefined(false);
        }
        for (int no = 0; no < Extractor()->ListedReportCount(); ++no) {
            GetReport(no);
            ReadDoe21Entry();
        }
    }
    SetDefined(true);
}

void TOrvDOE2messages::ReadDoe21Entry()
{
    int kind = 0;
    QString text;
    while (!GetIsEof()) {
        GetLineOnly();
        const QString& line = Pline();
        qsizetype at = -1;
        const int found = KindOf(line, at);
        if (found == 0) {
            text += u'\n' + line;
            continue;
        }
        // A new marker closes the message before it, so this must come before kind and text are
        // replaced. Lines ahead of the first marker carry kind 0, which AddMessage ignores.
        AddMessage(kind, text);
        kind = found;
        // An internal message keeps its whole line; the others keep up to 80 characters after the
        // marker. "**ERROR**" has 9 characters, so found at position 2 its text starts at 11.
        // Later lines are added uncut.
        text = kind == InternalKind
                   ? line
                   : line.mid(at + FlgList[static_cast<std::size_t>(kind - 1)], MaxDoe21Text);
        if (kind != FunctionErrorKind && text.startsWith(u'*') && text.endsWith(u'*')) {
            text.clear();
        }
    }
    AddMessage(kind, text);
}

void TOrvDOE2messages::ReadDoe22()
{
    if (!GetReport(QStringLiteral("ATTN"))) {
        return;
    }
    SetDefined(false);
    TrashLine(2);
    int kind = 0;
    bool open = false;
    QString text;
    // A line is tested as the engine wrote it: one that opens with a star
    // at its first column is a frame of stars, not a text.
    while (GetLine()) {
        const QString& line = Pline();
        qsizetype at = -1;
        // Tested first, so a FATAL DESIGN line is filed as a function error whatever marker it
        // also holds.
        const int found = line.contains(u"FATAL DESIGN") ? FunctionErrorKind : KindOf(line, at);
        if (found == 0) {
            for (int i = 0; i < PnbStrings(); ++i) {
                if (i == 0 && !text.isEmpty()) {
                    text += u'\n';
                }
                text += GetString(i) + u' ';
            }
            continue;
        }
        // Text gathered before the first marker is dropped: open is still false and text is
        // replaced below.
        if (open) {
            AddMessage(kind, text);
        }
        open = true;
        kind = found;
        text = line.startsWith(u'*') ? QString() : line.trimmed();
    }
    if (open) {
        AddMessage(kind, text);
    }
    SetDefined(true);
}
