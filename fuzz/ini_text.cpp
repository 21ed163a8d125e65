// Ini texts: read and written back unchanged, and every key found by name
// is the first line of that name in the first section of that name.
#include "fuzz_support.h"

#include "framework/base/ini_file.h"
#include "framework/template/module_text.h"

namespace
{

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TIniFile ini;
        ini.SetText(text);
        TStringList lines;
        lines.SetText(text);
        FUZZ_PROMISE(ini.Text() == lines.Text());

        // What the hashed look-ups answer is what a plain scan finds.
        const QStringList sections = ini.ReadSections();
        for (const QString& section : sections) {
            for (const QString& other : sections)
                FUZZ_PROMISE(&section == &other || !SameName(section, other));
            const TStringList values = ini.ReadSectionValues(section);
            for (int i = 0; i < values.Count(); ++i) {
                const QString name = values.Names(i);
                FUZZ_PROMISE(ini.ReadString(section, name, QStringLiteral("\x01")) ==
                             values.ValueFromIndex(i));
                for (int j = 0; j < i; ++j)
                    FUZZ_PROMISE(!SameName(values.Names(j), name));
            }
        }

        // A free text comes back from the module text as it was written,
        // each line break as "\n" (values lose the blanks around them, as
        // every ini value does), and the text still reads the same afterwards.
        detail::WriteModuleText(ini, QStringLiteral("FUZZ"), QStringLiteral("TEXT"), text);
        QString lineBreaks = text;
        lineBreaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (text.trimmed() == text)
            FUZZ_PROMISE(detail::ReadModuleText(ini, QStringLiteral("FUZZ"), QStringLiteral("TEXT")) ==
                         lineBreaks);
        TIniFile copy;
        copy.SetText(ini.Text());
        FUZZ_PROMISE(copy.Text() == ini.Text());
        FUZZ_PROMISE(detail::ModuleTextLines(copy) == detail::ModuleTextLines(ini));
    });
    return 0;
}
