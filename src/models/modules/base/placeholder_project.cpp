#include "models/modules/base/placeholder_project.h"

#include "framework/template/module_text.h"

namespace
{

bool IsBaseSection(const QString& section)
{
    if (section.compare(QStringLiteral("PROJ"), Qt::CaseInsensitive) == 0
        || section.compare(QStringLiteral("FINAID"), Qt::CaseInsensitive) == 0)
        return true;
    if (!section.startsWith(QStringLiteral("MES"), Qt::CaseInsensitive))
        return false;
    bool number = false;
    section.mid(3).toInt(&number);
    return number;
}

}  // namespace

TStringList TOrvPmePlaceholderProject::GetValues()
{
    TStringList lines = TOrvPmeCustomProject::GetValues();
    lines.AddStrings(FModelSections);
    return lines;
}

void TOrvPmePlaceholderProject::SetValues(const TStringList& sl)
{
    TOrvPmeCustomProject::SetValues(sl);
    FModelSections.Clear();
    TOrvMemIniFile kept;
    for (const QString& section : Values().ReadSections()) {
        if (!IsBaseSection(section)) {
            const TStringList values = Values().ReadSectionValues(section);
            for (int i = 0; i < values.Count(); ++i)
                kept.WriteString(section, values.Names(i), values.ValueFromIndex(i));
        }
    }
    FModelSections = detail::ModuleTextLines(kept);
    Values().Clear();
}
