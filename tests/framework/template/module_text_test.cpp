#include "framework/template/module_text.h"

#include <gtest/gtest.h>

namespace
{

TEST(ModuleText, FreeTextsComeBackAsTheyWereGiven)
{
    struct TCase
    {
        const char* Text;
        const char* Stored;
        const char* Read;  // the text itself when null
    };
    const TCase cases[] = {
        {"Pompe principale", "Pompe principale", nullptr},
        {"Ligne 1\nLigne 2", "Ligne 1\\nLigne 2", nullptr},
        {"Ligne 1\r\n[PROJ]", "Ligne 1\\n[PROJ]", "Ligne 1\n[PROJ]"},
        {"Fichier C:\\nouveau\\rapport", "Fichier C:\\\\nouveau\\\\rapport", nullptr},
        {"\\\\serveur\\partage\n", "\\\\\\\\serveur\\\\partage\\n", nullptr},
        {"fin \\", "fin \\\\", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TIniFile values;
        detail::WriteModuleText(values, QStringLiteral("PROJ"), QStringLiteral("DESC"),
                                QString::fromUtf8(c.Text));
        EXPECT_EQ(values.ReadString(QStringLiteral("PROJ"), QStringLiteral("DESC"), QString()),
                  QString::fromUtf8(c.Stored));
        EXPECT_EQ(detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("DESC")),
                  QString::fromUtf8(c.Read ? c.Read : c.Text));
    }
}

TEST(ModuleText, StoredTextsWithLoneBackslashesReadAsTheyStand)
{
    TIniFile values;
    values.SetText(QStringLiteral("[PROJ]\nDESC=C:\\temp\\a.txt\nNAME=\n"));
    EXPECT_EQ(detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("DESC")),
              "C:\\temp\\a.txt");
    EXPECT_EQ(
        detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("NAME"), QStringLiteral("x")),
        "");
    EXPECT_EQ(
        detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("ID"), QStringLiteral("a\\nb")),
        "a\\nb");
}

}  // namespace
