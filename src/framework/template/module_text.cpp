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

void WriteModuleText(TIniFile& Values, const QString& Section, const QString& Name, const QString& Value)
{
    const bool escaped =
        Value.contains(u'\n') || Value.contains(u'\r') || Value.startsWith(EscapedModuleTextMarker);
    if (!escaped) {
        Values.WriteString(Section, Name, Value);
        return;
    }
    QString text = Value;
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\\n"));
    Values.WriteString(Section, Name, EscapedModuleTextMarker + text);
}

QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default)
{
    if (!Values.ValueExists(Section, Name))
        return Default;
    const QString stored = Values.ReadString(Section, Name, QString());
    if (!stored.startsWith(EscapedModuleTextMarker))
        return stored;
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 1; i < stored.size(); ++i) {
        const QChar next = i + 1 < stored.size() ? stored.at(i + 1) : QChar();
        if (stored.at(i) == u'\\' && (next == u'n' || next == u'\\')) {
            text += next == u'n' ? QChar(u'\n') : QChar(u'\\');
            ++i;
        } else {
            text += stored.at(i);
        }
    }
    return text;
}

}  // namespace detail
