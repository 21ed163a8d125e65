/*
 * Reads and writes ini numbers through one fixed format, and stores key=value lines one by one
 * through WriteString.
 */
#include "framework/template/mem_ini_file.h"

#include "framework/base/number_format.h"
#include "framework/base/plain_text.h"

double TOrvMemIniFile::ReadFloat(const QString& Section, const QString& Name, double Default) const
{
    return FloatFrom(FindValue(Section, Name), Default);
}

double TOrvMemIniFile::FloatFrom(const std::optional<QString>& Text, double Default)
{
    double value = Default;
    // Default is returned by name, so whatever a failed conversion leaves in value does not get
    // out.
    return Text && TryStrToFloat(*Text, value, gFileFormatSettings) ? value : Default;
}

void TOrvMemIniFile::WriteFloat(const QString& Section, const QString& Name, double Value)
{
    WriteString(Section, Name, FloatToStr(Value, gFileFormatSettings));
}

void TOrvMemIniFile::WriteTstrings(const QString& Section, const TStringList& list)
{
    for (const QString& line : list.Lines()) {
        if (detail::TrimBlanks(line).isEmpty())
            continue;
        // Only the first "=" splits: "a=b=c" passes "b=c" under key "a", with neither part trimmed
        // here.
        const qsizetype eq = line.indexOf(u'=');
        WriteString(Section, eq < 0 ? QString() : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
    }
}
