/*
 * Checks how TKestoOptions reads its ini-like text, answers lookups and writes itself back to
 * lines. OptionsOf turns a text into options through SetLines, and the tests then ask for switches
 * and values by name.
 */
#include "framework/app/kesto_options.h"

#include <gtest/gtest.h>

namespace
{

TKestoOptions OptionsOf(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    TKestoOptions options;
    options.SetLines(lines);
    return options;
}

}  // namespace

TEST(KestoOptions, SwitchTexts)
{
    // Section and key names match in either letter case, and 2 counts as on. The default answers
    // when the key is missing, commented out, in another section or not a whole number; the two
    // "yes" rows differ only in that default.
    const struct {
        const char* Text;
        bool Default;
        bool Expected;
    } cases[] = {
        {"[switches]\ncheck_is_latest_version = 2", false, true},
        {"[Switches]\nCHECK_IS_LATEST_VERSION=0", true, false},
        {"[Switches]\nCHECK_IS_LATEST_VERSION=yes", false, false},  // no whole number: the default
        {"[Switches]\nCHECK_IS_LATEST_VERSION=yes", true, true},
        {"[Switches]\n  ; CHECK_IS_LATEST_VERSION=1\n\n", false, false},  // a comment
        {"[Values]\nCHECK_IS_LATEST_VERSION=1", false, false},        // another section
        {"", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionsOf(QString::fromUtf8(c.Text))
                      .GetSwitchState(QStringLiteral("CHECK_IS_LATEST_VERSION"), c.Default),
                  c.Expected)
            << c.Text;
}

TEST(KestoOptions, ValuesSetAndListed)
{
    // Blanks around section names, keys and values are dropped, while those inside a key, as in
    // SHOW TAB DEBUG, stay.
    TKestoOptions options = OptionsOf(QStringLiteral(
        "  [Values]  \n LATEST_VERSION_INFO_URL =  https://example.test/v.txt \n[Switches]\nSHOW TAB DEBUG = 0\n"));
    EXPECT_EQ(options.GetParamValue(QStringLiteral("latest_version_info_url")),
              QStringLiteral("https://example.test/v.txt"));
    EXPECT_EQ(options.GetParamValue(QStringLiteral("missing"), QStringLiteral("def")), QStringLiteral("def"));

    options.SetSwitchState(QStringLiteral("x"), true);
    options.SetParamValue(QStringLiteral("Y"), QStringLiteral("1:2"));
    EXPECT_TRUE(options.GetSwitchState(QStringLiteral("X")));

    TStringList listed;
    // List appends: the line already present stays first.
    listed.Add(QStringLiteral("before"));
    options.List(listed);
    // Each section ends with an empty line, and names keep the spelling they were given, even when
    // looked up in another case.
    EXPECT_EQ(listed.Lines(), QStringList({QStringLiteral("before"), QStringLiteral("[Values]"),
                                           QStringLiteral("LATEST_VERSION_INFO_URL=https://example.test/v.txt"),
                                           QStringLiteral("Y=1:2"), QString(), QStringLiteral("[Switches]"),
                                           QStringLiteral("SHOW TAB DEBUG=0"), QStringLiteral("x=1"), QString()}));
}
