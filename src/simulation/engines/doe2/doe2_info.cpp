/*
 * Finds the first line bearing the engine's mark, then reads the run's identity from that line and
 * the two after it. The steps of the head depend on this order, since each read moves the position
 * on.
 */
#include "simulation/engines/doe2/doe2_info.h"

#include "framework/base/orv_exception.h"
#include "simulation/model/report_source.h"

namespace
{

const QString EngineMark = QStringLiteral("DOE-2.");
const QString WeatherMark = QStringLiteral("WEATHER FILE-");

}  // namespace

void TOrvDOE2Info::Read()
{
    SetDefined(false);
    // Without an extractor the list is empty, so the scan finds nothing and the reader still ends
    // up defined.
    slReport = Extractor() ? Extractor()->Listing() : TStringList();
    Reset();
    try {
        const QStringList& lines = slReport.Lines();
        for (int line = 0; line < lines.size(); ++line) {
            if (lines[line].contains(EngineMark)) {
                ReadHead(line);
                break;
            }
        }
    } catch (const EOrvException&) {
        return;
    }
    SetDefined(true);
}

void TOrvDOE2Info::ReadHead(int Line)
{
    // Goes back to the line the scan found, so that it can now be split into strings.
    SetPptr(Line);
    GetLine();
    int mark = 0;
    while (mark < PnbStrings() && !GetString(mark).contains(EngineMark)) {
        ++mark;
    }
    // The engine's mark, then month, day and year, then the time.
    if (PnbStrings() > mark + 3) {
        // The day comes before the month here, and a month "3" becomes "03".
        FDate = GetString(mark + 2) + u'-' + GetString(mark + 1).rightJustified(2, u'0') + u'-' +
                GetString(mark + 3);
    }
    if (PnbStrings() > mark + 4) {
        FHeure = GetString(mark + 4);
        // A colon at index 1 means a one-digit hour: "9:05" becomes "09:05".
        if (FHeure.indexOf(u':') == 1) {
            FHeure.prepend(u'0');
        }
    }

    // The product line: fields of 40 characters, the label and the version
    // in the last two.
    GetLine(40);
    FVokelle.clear();
    FCalcul.clear();
    FVersion.clear();
    const int count = PnbStrings();
    if (count == 3) {
        FVokelle = GetString(1);
    }
    FCalcul = GetString(count - 2);
    FVersion = GetString(count - 1);

    if (!GetIsEof()) {
        GetLineOnly();
        const qsizetype weather = Pline().indexOf(WeatherMark);
        if (weather >= 0) {
            // Keeps the rest of the line after the mark, without the spaces around it.
            FMeteo = Pline().mid(weather + WeatherMark.size()).trimmed();
        }
    }
}
