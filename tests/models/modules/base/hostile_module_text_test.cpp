// Module texts come from documents a user opens or receives: damaged ones
// must load what they hold, with a warning, in bounded time and memory.
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Uses EXPECT and not ASSERT, because a googletest ASSERT can only leave a function that returns
// nothing. An unreadable file is reported as a failure and the test goes on with the lines it has.
TStringList HostileText(const char* name)
{
    TStringList lines;
    EXPECT_TRUE(
        lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/") + QString::fromLatin1(name)));
    return lines;
}

class HostileModuleText : public TModuleLibraryTest
{
protected:
    TOrvPmeMainProject Main;
};

TEST_F(HostileModuleText, AMeasureSectionAtTheEndOfTheIntegersLeavesTheOthersRead)
{
    // The number in the section's name is 2147483647, the largest 32-bit int, so counting one
    // further would overflow. That section is left out and named in the single warning, while A
    // and B are read.
    TOrvPmeCustomProject* project = Main.AddProject(HostileText("measure_section_past_int.txt"));
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->EEEmeasures().Count(), 2);
    EXPECT_EQ(project->EEEmeasures().GetItem(0)->Name(), "A");
    EXPECT_EQ(project->EEEmeasures().GetItem(1)->Name(), "B");
    ASSERT_EQ(Main.LoadWarnings().size(), 1);
    EXPECT_TRUE(Main.LoadWarnings().at(0).contains(QStringLiteral("« MES2147483647 »")))
        << Main.LoadWarnings().at(0).toStdString();
}

TEST_F(HostileModuleText, AHugeMeasureCountMakesRecordsOnlyForItsSections)
{
    // The text announces 2,000,000,000 measures and holds two sections. The records follow the
    // sections found, so memory and time do not grow with the announced count.
    TOrvPmeCustomProject* project = Main.AddProject(HostileText("measure_count_past_sections.txt"));
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->EEEmeasures().Count(), 2);
    EXPECT_EQ(project->EEEmeasures().GetItem(0)->Name(), "A");
    EXPECT_EQ(project->EEEmeasures().GetItem(1)->Name(), "Z");
    ASSERT_EQ(Main.LoadWarnings().size(), 1);
    EXPECT_TRUE(Main.LoadWarnings().at(0).endsWith(
        QStringLiteral("Le texte annonce 2000000000 mesures mais n'en contient que 2 : seules celles-ci "
                       "sont lues.")))
        << Main.LoadWarnings().at(0).toStdString();
}

}  // namespace
