/*
 * Reduces a locale to one of the program's two languages, reading the default locale afresh on
 * every call.
 */
#include "framework/base/kesto_langue.h"

int PrimaryLanguageOf(quint32 localeId)
{
    return static_cast<int>(localeId & 0x3FF);
}

TKestoLangue LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::English ? TKestoLangue::klEN : TKestoLangue::klFR;
}

TKestoLangue GetUserLanguage()
{
    return LanguageOfLocale(QLocale());
}
