/*
 * Exercises TOrvMemIniFile on text given in memory: first how numbers are read and written while
 * French user settings are in force, then how a list of lines is merged into a section that
 * already has keys.
 */
#include "framework/template/mem_ini_file.h"

#include "framework/base/format_settings.h"

#include <gtest/gtest.h>

namespace
{
TEST(MemIniFile, FloatsUseAPointWhateverTheUserLocale)
{
    // Under these settings a decimal is shown with a comma, which is what makes the test
    // meaningful: A=0.25 must read, and B=0,25 must fall back to the default.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TOrvMemIniFile ini;
    ini.SetText(QStringLiteral("[PROJ]\r\nA=0.25\r\nB=0,25\r\nC=\r\nD= 1.5 \r\n"));
    // The default of -1 occurs nowhere in the text, so getting it back proves that the reading was
    // refused. An empty value counts as unreadable, while blanks around 1.5 do not matter.
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PROJ"), QStringLiteral("A"), -1), 0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PROJ"), QStringLiteral("B"), -1), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PROJ"), QStringLiteral("C"), -1), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PROJ"), QStringLiteral("D"), -1), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PROJ"), QStringLiteral("NONE"), 7), 7);

    struct TCase
    {
        double Value;
        const char* Text;
    } cases[] = {
        {0.25, "0.25"}, {1.0 / 3.0, "0.333333333333333"}, {1234567.5, "1234567.5"}, {-2, "-2"},
        {1e-5, "1E-5"},
    };
    // The same key W is overwritten on each turn. One third shows the limit of fifteen significant
    // digits.
    for (const TCase& c : cases) {
        ini.WriteFloat(QStringLiteral("PROJ"), QStringLiteral("W"), c.Value);
        EXPECT_EQ(ini.ReadString(QStringLiteral("PROJ"), QStringLiteral("W"), QString()).toStdString(),
                  c.Text);
    }
}

TEST(MemIniFile, WriteTstringsSetsOnlyTheGivenKeys)
{
    TOrvMemIniFile ini;
    ini.SetText(QStringLiteral("[S]\r\nA=old\r\nKEEP=yes\r\n"));
    TStringList lines;
    // The empty line and the line of blanks must add no key, and B=x=y splits at its first equals
    // sign. A is replaced where it stands, KEEP survives and B goes to the end.
    lines.SetText(QStringLiteral("A=1\r\n\r\n   \r\nB=x=y\r\n"));
    ini.WriteTstrings(QStringLiteral("S"), lines);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("S")).Lines().join(u'|').toStdString(),
              "A=1|KEEP=yes|B=x=y");
}
}  // namespace
