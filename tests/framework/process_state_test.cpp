/*
 * Checks the table of process-wide values that tests can describe and reset: describing a value
 * leaves it unchanged, and after a change its reset brings back the description it had at the
 * start.
 */
#include "support/process_state.h"

#include "framework/base/kesto_desktop.h"
#include "framework/base/orv_types.h"

#include <gtest/gtest.h>

namespace
{

const test_support::TProcessValue& ValueNamed(const std::string& Name)
{
    for (const test_support::TProcessValue& value : test_support::ProcessValues())
        if (value.Name == Name)
            return value;
    // A misspelt name in the cases ends the test with an exception instead of silently skipping
    // the case.
    throw std::logic_error("no process value " + Name);
}

TEST(ProcessState, ReadingAValueChangesNothing)
{
    for (const test_support::TProcessValue& value : test_support::ProcessValues())
        EXPECT_EQ(value.Describe(), value.Describe()) << value.Name;
}

TEST(ProcessState, AChangeShowsAndTheResetPutsTheStartValueBack)
{
    // The reset in the loop takes this local object out of the global again before it is
    // destroyed.
    THeadlessDesktop desktop;
    const struct
    {
        const char* Name;
        std::function<void()> Change;
    } cases[] = {
        {"caption language", [] { gCaptionLanguage = TOrvLanguage::lgEnglish; }},
        {"project type", [] { gProjectType = TOrvProjectType::ptNewConstruction; }},
        {"desktop", [&] { SetKestoDesktop(&desktop); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const test_support::TProcessValue& value = ValueNamed(c.Name);
        const std::string start = value.Describe();
        c.Change();
        EXPECT_NE(value.Describe(), start);
        value.Reset();
        EXPECT_EQ(value.Describe(), start);
    }
}

}  // namespace
