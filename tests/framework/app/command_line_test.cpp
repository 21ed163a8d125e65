/*
 * Checks how program arguments are sorted into switches and other words, and how a switch is split
 * into name and value at its first colon. One test compares whole argument lists as text, the
 * other asks about single arguments.
 */
#include "framework/app/command_line.h"

#include <gtest/gtest.h>

namespace
{

QString Describe(const std::vector<TCommandLineSwitch>& switches)
{
    // A switch with an empty value still gets its equals sign, so "-V:" reads "V=" and differs
    // from a bare "-V".
    QStringList parts;
    for (const TCommandLineSwitch& s : switches)
        parts.append(s.HasValue ? s.Name + u'=' + s.Value : s.Name);
    return parts.join(u'|');
}

}  // namespace

TEST(CommandLine, SwitchesAndValues)
{
    const struct {
        QStringList Arguments;
        const char* Expected;
    } cases[] = {
        {{QStringLiteral("a.orvipr"), QStringLiteral("/X"), QStringLiteral("-Y:1:2")}, "X|Y=1:2"},
        {{QStringLiteral("/KDPATH:/tmp/k")}, "KDPATH=/tmp/k"},
        {{QStringLiteral("/home/u/a.orvipr")}, ""},
        {{QStringLiteral("/home/u/a:b.orvipr")}, ""},
        {{QStringLiteral("-FORCE_UPDATE")}, "FORCE_UPDATE"},
        {{QStringLiteral("/caq"), QStringLiteral("-V:")}, "caq|V="},
        {{QStringLiteral("-a/b")}, "a/b"},                      // "-" always starts a switch
        {{QStringLiteral("/"), QStringLiteral("-")}, "|"},      // empty names, as the patterns give them
        {{QStringLiteral("x:/y"), QStringLiteral("C:\\a.orvipr")}, ""},
    };
    // Two empty names joined give "|", while a list without switches gives an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(Describe(CommandLineSwitches(c.Arguments)), QString::fromUtf8(c.Expected))
            << c.Arguments.join(u' ').toStdString();
}

TEST(CommandLine, SlashStartsASwitchOnlyWithoutAnotherSlashBeforeTheColon)
{
    EXPECT_TRUE(IsSwitchArgument(QStringLiteral("/CAQ")));
    EXPECT_TRUE(IsSwitchArgument(QStringLiteral("/KDPATH:/tmp/x")));
    EXPECT_TRUE(IsSwitchArgument(QStringLiteral("-x/y:z")));
    // Its second slash has no colon before it, so this is a path and not a switch.
    EXPECT_FALSE(IsSwitchArgument(QStringLiteral("/tmp/x")));
    EXPECT_FALSE(IsSwitchArgument(QStringLiteral("a.orvipr")));
}
