/*
 * Turns three kinds of month text into one zero-based index by searching a table or by reading a
 * date. Failure is the in-range value 12, not -1, so the answer can index a 13-row table
 * unchecked.
 */
#include "framework/base/month_lookup.h"

#include "framework/base/date_time.h"
#include "framework/base/plain_text.h"
#include "framework/base/text_lookup.h"

namespace
{

constexpr int kNoMonth = 12;

}  // namespace

int MonthIndexOfAbbrev(const QString& S)
{
    return IndexOfTextInArray(MonthCodes, S, kNoMonth);
}

int MonthIndexOfName(const QString& S, TOrvLanguage Language)
{
    const QString name = detail::TrimBlanks(S);
    const int column = static_cast<int>(Language);
    // MonthTexts holds the languages side by side for each month: March (2) in column 1 is entry
    // 5. Stopping at 12 leaves out the rows after December.
    for (int month = 0; month < kNoMonth; ++month)
        if (detail::SameTextAscii(MonthTexts[static_cast<std::size_t>(month * 2 + column)], name))
            return month;
    return kNoMonth;
}

int MonthIndexOfDateText(const QString& S, const TFormatSettings& Settings)
{
    TDateTime value = 0;
    if (TryStrToDateTime(S, value, Settings) || TryStrToDate(S, value, Settings)) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(value, year, month, day);
        return month - 1;
    }
    // Reached when the text is no complete date: "3/15" gives 3, hence index 2, while "13/1" gives
    // 12.
    const qsizetype slash = S.indexOf(u'/');
    if (slash < 0)
        return kNoMonth;
    bool ok = false;
    const int month = detail::TrimBlanks(QStringView(S).left(slash)).toInt(&ok, 10);
    // Callers index 13-row month tables with the answer: a number that is
    // no month must not lead them past the end.
    return ok && month >= 1 && month <= 12 ? month - 1 : kNoMonth;
}
