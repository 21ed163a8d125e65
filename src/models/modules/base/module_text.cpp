/*
 * Turns ini values into the text form that is stored, and restores the line breaks of free texts
 * read back.
 */
#include "models/modules/base/module_text.h"

namespace detail
{

TStringList ModuleTextLines(const TIniFile& Values)
{
    TStringList lines;
    for (const QString& section : Values.ReadSections()) {
        lines.Add(u'[' + section + u']');
        lines.AddStrings(Values.ReadSectionValues(section));
        // The empty line follows every section, the last one included.
        lines.Add(QString());
    }
    return lines;
}

QString ReadModuleText(const TIniFile& Values, const QString& Section, const QString& Name,
                       const QString& Default)
{
    QString text = Values.ReadString(Section, Name, Default);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace detail
