#pragma once

#include <QLocale>
#include <QtGlobal>

// Language of the application object and of its dialogs.
enum class TKestoLangue
{
    klFR,
    klEN,
};

// The primary language of a Windows locale identifier: its low 10 bits
// (9 is English). Locale identifiers still reach us from older files.
int PrimaryLanguageOf(quint32 localeId);

// English for an English locale, French for every other one.
TKestoLangue LanguageOfLocale(const QLocale& locale);

// The language of the user's default locale (QLocale(), which tests pin with
// QLocale::setDefault).
TKestoLangue GetUserLanguage();

// Whoever decides the program's language (the application object, which sits
// above the code that asks); asked on each lookup.
class ILanguageSource
{
public:
    virtual ~ILanguageSource() = default;
    virtual TKestoLangue LanguageID() const = 0;
};
