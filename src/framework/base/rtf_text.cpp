/*
 * Turns RTF bytes into an HTML fragment that keeps bold, italic, underline and line breaks. Read
 * walks the bytes once; braces push and pop a stack of states, and control words change the state
 * on top. Plain bytes gather in FBytes until a brace, a change of look or other output forces them
 * to be decoded, and Text then writes them, opening or closing tags where the wanted look differs
 * from FOpen, the look the HTML is in. MessageTextToHtml sends data here only when it starts with
 * the RTF marker.
 */
#include "framework/base/rtf_text.h"

#include "framework/base/html_text.h"
#include "framework/base/text_codec.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// A message never nests groups this deep; deeper groups are read as part of
// the one at this depth, so a hostile file cannot grow the state stack.
constexpr int MaxGroupDepth = 64;

// Settings that last until the end of their group: a new group starts with a copy of the outer
// state, and closing it brings the outer one back.
struct TRtfState
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Skip = false;    // a destination whose text is not shown
    int UnicodeSkip = 1;  // characters standing in for each \uN

    // Skip and UnicodeSkip are left out because they have no tags.
    bool SameLook(const TRtfState& Other) const
    {
        return Bold == Other.Bold && Italic == Other.Italic && Underline == Other.Underline;
    }
};

bool IsSkippedDestination(const QByteArray& Word)
{
    static const char* const Skipped[] = {"fonttbl",  "colortbl", "stylesheet", "info",         "pict",
                                          "header",   "footer",   "listtable",  "latentstyles", "themedata",
                                          "xmlnstbl", "rsidtbl",  "generator"};
    for (const char* name : Skipped) {
        if (Word == name)
            return true;
    }
    return false;
}

// Keeps a reference to the bytes, which must outlive the reader. The position and output are not
// reset, so one reader serves one Read.
class TRtfReader
{
public:
    explicit TRtfReader(const QByteArray& Rtf) : FRtf(Rtf) {}

    QString Read()
    {
        // This base state is never popped, so State() has an entry even when closing braces
        // outnumber opening ones.
        FStates.push_back({});
        while (FPos < FRtf.size()) {
            const char c = FRtf[FPos++];
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ControlSymbolOrWord();
                break;
            case '\r':
            case '\n':
                break;
            default:
                TextByte(c);
            }
        }
        EndSurrogate();
        FlushBytes();
        CloseLook();
        return FHtml;
    }

private:
    TRtfState& State() { return FStates.back(); }

    void OpenGroup()
    {
        // Must come before the group can set Skip, or Text would drop bytes that were read outside
        // it.
        FlushBytes();
        if (static_cast<int>(FStates.size()) < MaxGroupDepth)
            FStates.push_back(FStates.back());
        else
            ++FFlattened;
        FGroupStart = true;
    }

    void CloseGroup()
    {
        // The bytes must be written while the inner state is still on top, or they would take the
        // outer group's look.
        FlushBytes();
        FGroupStart = false;
        // Flattened groups are the innermost, so they close first. With 70 groups open, 63 have
        // their own state above the base one and 7 are counted here; the first 7 closing braces
        // only lower the count.
        if (FFlattened > 0)
            --FFlattened;
        else if (FStates.size() > 1)
            FStates.pop_back();
        // A "}" beyond the outermost group closes nothing.
    }

    void ControlSymbolOrWord()
    {
        if (FPos >= FRtf.size())
            return;
        const char c = FRtf[FPos];
        // Read and cleared together, so that a second control in the same group does not count as
        // its start.
        const bool groupStart = FGroupStart;
        FGroupStart = false;
        if (IsLetter(c)) {
            ControlWord(groupStart);
            return;
        }
        ++FPos;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            TextByte(c);
            break;
        case '\'':
            HexByte();
            break;
        case '~':
            Text(QChar(0x00A0));
            break;
        case '_':
            Text(QChar(u'-'));
            break;
        case '*':
            // The star marks a destination that a reader may ignore. Nested groups copy Skip, so
            // the whole group stays hidden until its closing brace.
            if (groupStart)
                State().Skip = true;
            break;
        case '\r':
        case '\n':
            Break();
            break;
        default:
            break;  // "\-" and the other symbols show nothing
        }
    }

    void ControlWord(bool GroupStart)
    {
        const qsizetype start = FPos;
        while (FPos < FRtf.size() && IsLetter(FRtf[FPos]) && FPos - start < 32)
            ++FPos;
        const QByteArray word = FRtf.mid(start, FPos - start);
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (FPos < FRtf.size() && FRtf[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        int digits = 0;
        while (FPos < FRtf.size() && FRtf[FPos] >= '0' && FRtf[FPos] <= '9') {
            // Ten digits at most enter the value, so it cannot overflow; the rest are still
            // consumed and do not show up as text.
            if (digits++ < 10)
                param = param * 10 + (FRtf[FPos] - '0');
            hasParam = true;
            ++FPos;
        }
        if (negative)
            param = -param;
        // One blank ends the control word and belongs to it; a second one is text.
        if (FPos < FRtf.size() && FRtf[FPos] == ' ')
            ++FPos;

        if (GroupStart && IsSkippedDestination(word)) {
            State().Skip = true;
            return;
        }
        // A bare "\b" or "\b1" switches on, "\b0" switches off.
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "line") {
            Break();
        } else if (word == "tab") {
            Text(QChar(0x2003));  // HTML folds a tab into one blank; an em space keeps it wide
        } else if (word == "b") {
            // Bytes gathered so far still belong to the old look, so they are written before the
            // flag changes.
            FlushBytes();
            State().Bold = on;
        } else if (word == "i") {
            FlushBytes();
            State().Italic = on;
        } else if (word == "ul") {
            FlushBytes();
            State().Underline = on;
        } else if (word == "ulnone") {
            FlushBytes();
            State().Underline = false;
        } else if (word == "plain") {
            FlushBytes();
            State().Bold = State().Italic = State().Underline = false;
        } else if (word == "uc") {
            State().UnicodeSkip = hasParam && param >= 0 && param <= 8 ? static_cast<int>(param) : 1;
        } else if (word == "u" && hasParam) {
            FlushBytes();
            // RTF writes codes above 32767 as negative 16-bit numbers: -3913 + 65536 = 61623,
            // which is U+F0B7.
            Unicode(static_cast<char16_t>(param < 0 ? param + 65536 : param));
            SkipFallback(State().UnicodeSkip);
        }
    }

    // A character beyond the first 65,536 comes as two \uN, a high and a low
    // surrogate; the high one waits for its partner. A surrogate without
    // its partner is no text: it reads as the replacement character.
    void Unicode(char16_t Code)
    {
        if (State().Skip)
            return;
        if (QChar::isLowSurrogate(Code) && FHighSurrogate != 0) {
            const QChar pair[] = {QChar(std::exchange(FHighSurrogate, 0)), QChar(Code)};
            Text(QString(pair, 2));
            return;
        }
        EndSurrogate();
        if (QChar::isHighSurrogate(Code))
            FHighSurrogate = Code;
        else
            Text(QChar(QChar::isLowSurrogate(Code) ? char16_t(QChar::ReplacementCharacter) : Code));
    }

    void EndSurrogate()
    {
        if (FHighSurrogate != 0) {
            // Cleared before the call because Text calls EndSurrogate again, which would otherwise
            // never end.
            FHighSurrogate = 0;
            Text(QChar(QChar::ReplacementCharacter));
        }
    }

    // The characters that stand in for a \uN for readers without Unicode.
    void SkipFallback(int Count)
    {
        // A "\'xx" counts as one character. A brace or another control ends the skipping early and
        // is left for the main loop, so group nesting stays right.
        for (int i = 0; i < Count && FPos < FRtf.size(); ++i) {
            const char c = FRtf[FPos];
            if (c == '{' || c == '}')
                return;
            if (c == '\\' && FPos + 1 < FRtf.size() && FRtf[FPos + 1] == '\'')
                FPos += 4;
            else if (c == '\\')
                return;
            else
                ++FPos;
        }
        // A "\'" cut short by the end of the data makes the step of 4 overshoot.
        FPos = std::min(FPos, FRtf.size());
    }

    void HexByte()
    {
        if (FPos + 2 > FRtf.size())
            return;
        bool ok = false;
        const int value = FRtf.mid(FPos, 2).toInt(&ok, 16);
        // Both characters are used up even when they are not hexadecimal; they then give no text.
        FPos += 2;
        if (ok)
            TextByte(static_cast<char>(value));
    }

    // Text bytes are Windows-1252; they are gathered and decoded together.
    void TextByte(char c)
    {
        if (State().Skip)
            return;
        // A waiting high surrogate came before this byte, so its replacement character must be
        // written first.
        EndSurrogate();
        FBytes.append(c);
    }

    void FlushBytes()
    {
        if (FBytes.isEmpty())
            return;
        // FBytes is emptied before Text runs, since Text flushes again and would otherwise repeat
        // the same bytes.
        const QByteArray bytes = std::exchange(FBytes, {});
        Text(FromWindows1252(bytes));
    }

    void Break()
    {
        // Pending text goes out before the line break. Open tags stay open across it.
        EndSurrogate();
        FlushBytes();
        if (!State().Skip)
            FHtml += QStringLiteral("<br>");
    }

    void Text(const QString& Plain)
    {
        EndSurrogate();
        FlushBytes();
        if (State().Skip || Plain.isEmpty())
            return;
        // Tags change only when there is text to show, and all are closed before new ones open,
        // which keeps the nesting valid: "\b x\i y" gives "<b>x</b><b><i>y</i></b>".
        if (!FOpen.SameLook(State())) {
            CloseLook();
            FOpen = State();
            if (FOpen.Bold)
                FHtml += QStringLiteral("<b>");
            if (FOpen.Italic)
                FHtml += QStringLiteral("<i>");
            if (FOpen.Underline)
                FHtml += QStringLiteral("<u>");
        }
        FHtml += HtmlEscaped(Plain);
    }

    void CloseLook()
    {
        // Closes in the reverse of the order in which Text opens.
        if (FOpen.Underline)
            FHtml += QStringLiteral("</u>");
        if (FOpen.Italic)
            FHtml += QStringLiteral("</i>");
        if (FOpen.Bold)
            FHtml += QStringLiteral("</b>");
        FOpen = {};
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    const QByteArray& FRtf;
    qsizetype FPos = 0;
    std::vector<TRtfState> FStates;
    int FFlattened = 0;
    bool FGroupStart = false;
    QByteArray FBytes;
    char16_t FHighSurrogate = 0;  // waiting for its low surrogate
    TRtfState FOpen;
    QString FHtml;
};

}  // namespace

QString RtfToHtml(const QByteArray& Rtf)
{
    return TRtfReader(Rtf).Read();
}

QString MessageTextToHtml(const QByteArray& Data)
{
    // The marker must be at the very first byte; with a blank before it, the data is read as UTF-8
    // instead.
    if (Data.startsWith("{\\rtf"))
        return RtfToHtml(Data);
    return QString::fromUtf8(Data);
}
