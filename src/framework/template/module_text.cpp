/*
 * Turns free text into a single stored line and back, and lists an ini file section by section as
 * text lines. Writing and reading pass values through the same stored form, where a leading marker
 * tells the reader whether there are escapes to undo.
 */
#include "framework/template/module_text.h"

namespace detail
{

TStringList ModuleTextLines(const TIniFile& Values)
{
    TStringList lines;
    for (const QString& section : Values.ReadSections()) {
        lines.Add(u'[' + section + u']');
        lines.AddStrings(Values.ReadSectionValues(section));
        lines.Add(QString());
    }
    return lines;
}

QString ModuleTextStored(const QString& Value)
{
    const bool escaped =
        Value.contains(u'\n') || Value.contains(u'\r') || Value.startsWith(EscapedModuleTextMarker);
    if (!escaped)
        return Value;
    QString text = Value;
    // Backslashes are doubled before the breaks become "\n", or the backslashes of those new pairs
    // would be doubled too.
    text.replace(u'\\', QStringLiteral("\\\\"));
    // Pairs go first so that CR LF gives one break, not two; every kind of break reads back as LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\\n"));
    return EscapedModuleTextMarker + text;
}

QString ModuleTextFromStored(const QString& Stored)
{
    if (!Stored.startsWith(EscapedModuleTextMarker))
        return Stored;
    QString text;
    text.reserve(Stored.size());
    for (qsizetype i = 1; i < Stored.size(); ++i) {
        const QChar next = i + 1 < Stored.size() ? Stored.at(i + 1) : QChar();
        // Pairs are consumed from left to right, so a doubled backslash followed by n gives a
        // backslash and an n, not a break.
        if (Stored.at(i) == u'\\' && (next == u'n' || next == u'\\')) {
            text += next == u'n' ? QChar(u'\n') : QChar(u'\\');
            ++i;
        } else {
            text += Stored.at(i);
        }
    }
    return text;
}

void WriteModuleText(TIniFile& Values, const QString& Section, const QString& Name, const QString& Value)
{
    Values.WriteString(Section, Name, ModuleTextStored(Value));
}

QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default)
{
    if (!Values.ValueExists(Section, Name))
        return Default;
    return ModuleTextFromStored(Values.ReadString(Section, Name, QString()));
}

}  // namespace detail
