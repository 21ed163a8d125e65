/*
 * Trims text and cuts it at "!", which opens a comment; StripCommentAndSeparators builds on the
 * text half of StripComment.
 */
#include "framework/base/text_clean.h"

#include "framework/base/plain_text.h"

QString StripComment(const QString& S, bool After)
{
    const QString text = detail::TrimBlanks(S);
    const qsizetype mark = text.indexOf(u'!');
    if (After)
        // The comment is written "! text": the blank after the mark goes too.
        return mark < 0 ? QString() : detail::TrimBlanks(QStringView(text).mid(mark + 2));
    return mark < 0 ? text : detail::TrimBlanks(QStringView(text).left(mark));
}

QString StripCommentAndSeparators(const QString& S)
{
    QString text = StripComment(S, false);
    // Separators become blanks before the last trim, so those at the ends vanish too: ",a;b,"
    // gives "a b".
    text.replace(u',', u' ').replace(u';', u' ');
    return detail::TrimBlanks(text);
}

QString SanitizeName(const QString& S)
{
    return QString(S).replace(u'$', u'_').left(70);
}
