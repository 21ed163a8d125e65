/*
 * Holds the shared caption language and project type, and looks up captions for booleans, project
 * types, months and days. The language is read at each call, so texts already returned do not
 * follow a later switch.
 */
#include "framework/base/orv_types.h"

TOrvLanguage gCaptionLanguage = TOrvLanguage::lgFrench;
TOrvProjectType gProjectType = TOrvProjectType::ptUndefined;

QString BooleanText(bool value)
{
    return CaptionOf(BooleanTexts, value ? 1 : 0);
}

QString ProjectTypeText(TOrvProjectType value)
{
    return CaptionOf(ProjectTypeTexts, static_cast<int>(value));
}

QString MonthText(TOrvMonth value)
{
    // mTot is a valid value too: in English it reads entry 12 * 2 + 1 = 25, the table's last.
    return CaptionOf(MonthTexts, static_cast<int>(value));
}

QString MonthShortText(TOrvMonth value)
{
    return CaptionOf(MonthShortTexts, static_cast<int>(value));
}

QString DayText(int dayFromSunday)
{
    return CaptionOf(DayTexts, dayFromSunday);
}
