/*
 * Pins down the stored form of free texts that may hold line breaks, which an ini value cannot
 * carry as they are. WriteModuleText stores a plain text unchanged and escapes the others behind a
 * leading U+E000 mark; ReadModuleText undoes the escapes only when it meets that mark. The second
 * test relies on this to keep unmarked values with backslashes intact.
 */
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
    // Backslashes alone do not call for the mark; a line break or a leading mark does. Once
    // marked, backslashes are doubled so that a real backslash followed by n differs from an
    // escaped break. CR, LF and CR LF are all stored as one \n escape, so a text with CR comes
    // back with LF. A text that starts with the mark gets a second one, and reading drops just the
    // first.
    const TCase cases[] = {
        {"Pompe principale", "Pompe principale", nullptr},
        {"Fichier C:\\nouveau\\rapport", "Fichier C:\\nouveau\\rapport", nullptr},
        {"\\\\serveur\\partage", "\\\\serveur\\partage", nullptr},
        {"fin \\", "fin \\", nullptr},
        {"Ligne 1\nLigne 2", "\uE000Ligne 1\\nLigne 2", nullptr},
        {"Ligne 1\r\n[PROJ]", "\uE000Ligne 1\\n[PROJ]", "Ligne 1\n[PROJ]"},
        {"C:\\nouveau\rsuite", "\uE000C:\\\\nouveau\\nsuite", "C:\\nouveau\nsuite"},
        {"\\\\serveur\\partage\n", "\uE000\\\\\\\\serveur\\\\partage\\n", nullptr},
        {"\uE000 commence par la marque", "\uE000\uE000 commence par la marque", nullptr},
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

TEST(ModuleText, TextsOfEarlierVersionsReadAsTheyStandAndAreWrittenBackUnchanged)
{
    // DESC holds a backslash followed by n, from the folder name nouveau. Without the mark it must
    // stay two characters and not turn into a line break.
    const QString earlier =
        QStringLiteral("[PROJ]\nDESC=C:\\nouveau\\a.txt\nNAME=\\\\serveur\\partage\nVIDE=\n");
    TIniFile values;
    values.SetText(earlier);
    const QString desc = detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("DESC"));
    const QString name = detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("NAME"));
    EXPECT_EQ(desc, "C:\\nouveau\\a.txt");
    EXPECT_EQ(name, "\\\\serveur\\partage");
    // A key that is present but empty gives the empty text, not the default x.
    EXPECT_EQ(
        detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("VIDE"), QStringLiteral("x")),
        "");
    // ID is absent, so the default comes back as passed, with its backslash and n not decoded.
    EXPECT_EQ(
        detail::ReadModuleText(values, QStringLiteral("PROJ"), QStringLiteral("ID"), QStringLiteral("a\\nb")),
        "a\\nb");

    // Writes what was read into a second copy, so that the stored values can be compared with
    // those of the untouched first one.
    TIniFile again;
    again.SetText(earlier);
    detail::WriteModuleText(again, QStringLiteral("PROJ"), QStringLiteral("DESC"), desc);
    detail::WriteModuleText(again, QStringLiteral("PROJ"), QStringLiteral("NAME"), name);
    EXPECT_EQ(again.ReadString(QStringLiteral("PROJ"), QStringLiteral("DESC"), QString()),
              values.ReadString(QStringLiteral("PROJ"), QStringLiteral("DESC"), QString()));
    EXPECT_EQ(again.ReadString(QStringLiteral("PROJ"), QStringLiteral("NAME"), QString()),
              values.ReadString(QStringLiteral("PROJ"), QStringLiteral("NAME"), QString()));
}

}  // namespace
