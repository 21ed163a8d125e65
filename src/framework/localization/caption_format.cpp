/*
 * Finds the format markers in caption texts and replaces them with arguments. Counting and filling
 * both go through WalkMarkers, so they agree on what a marker is.
 */
#include "framework/localization/caption_format.h"

#include "framework/localization/velta_localizer.h"

#include <array>

namespace
{
#define ORV_CAPTION_FORMAT_USE(handle, record, arguments) TCaptionFormatUse{&record, arguments},
const TCaptionFormatUse kUses[] = {ORV_FORMATTED_CAPTIONS(ORV_CAPTION_FORMAT_USE)};
#undef ORV_CAPTION_FORMAT_USE

bool IsTypeLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case u'd':
    case u'u':
    case u'e':
    case u'f':
    case u'g':
    case u'n':
    case u'm':
    case u'p':
    case u's':
    case u'x':
        return true;
    default:
        return false;
    }
}

// The end of the marker that starts at the "%" at `at` (one past its type
// letter), or -1 when no marker starts there.
qsizetype MarkerEnd(QStringView text, qsizetype at)
{
    // The optional parts are consumed in a fixed order, so "%1:-8.2f" at 0 gives 8. A width
    // without an index, as in "%8d", is taken by the first digits() call.
    qsizetype i = at + 1;
    const auto digits = [&] {
        while (i < text.size() && text[i].isDigit())
            ++i;
    };
    digits();
    if (i < text.size() && text[i] == u':')
        ++i;
    if (i < text.size() && text[i] == u'-')
        ++i;
    digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        digits();
    }
    return i < text.size() && IsTypeLetter(text[i]) ? i + 1 : -1;
}

// Walks the markers of a text: onText for the plain runs, onMarker for each
// marker.
template <typename OnText, typename OnMarker>
void WalkMarkers(QStringView text, OnText onText, OnMarker onMarker)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'%') {
            // For "50%%" the run passed on is "50%", and the next run starts after the second
            // sign.
            onText(text.mid(start, i + 1 - start));  // keeps one "%"
            start = i + 2;
            ++i;
            continue;
        }
        const qsizetype end = MarkerEnd(text, i);
        // start does not move, so a "%" that opens no marker stays in the plain run.
        if (end < 0)
            continue;
        onText(text.mid(start, i - start));
        onMarker(text.mid(i, end - i));
        start = end;
        // The loop's own increment then lands on end, so adjacent markers are both found.
        i = end - 1;
    }
    onText(text.mid(start));
}
}  // namespace

std::span<const TCaptionFormatUse> CaptionFormatUses()
{
    return kUses;
}

int CaptionMarkerCount(QStringView text)
{
    int count = 0;
    WalkMarkers(
        text, [](QStringView) {}, [&](QStringView) { ++count; });
    return count;
}

QString FormatCaptionText(QStringView text, const QStringList& arguments)
{
    QString out;
    qsizetype next = 0;
    // Arguments are used by position and a marker's index, width and precision are not applied:
    // "%1:s %0:s" with A and B gives "A B". Surplus arguments are dropped.
    WalkMarkers(
        text, [&](QStringView plain) { out += plain; },
        [&](QStringView marker) { out += next < arguments.size() ? QStringView(arguments[next++]) : marker; });
    return out;
}

QString FormatCaptionArgs(const TResStringRec& rec, const QStringList& arguments)
{
    return FormatCaptionText(VeltaLocalizer().GetRessString(rec), arguments);
}
