/*
 * Checks how one text value can hold alternatives and how the right one is picked. A value is
 * split by project type at ";", by calculation type at "!", by rule type at the broken bar and by
 * index at "|", in that order. The static functions work on a given text or line; a TOrvvarFile
 * built on library sections finds the line by name first and then applies the same choice. Types
 * left out come from global defaults, which one test changes and resets.
 */
#include "simulation/model/sim_var_file.h"

#include "framework/model/text_lines.h"
#include "framework/template/input_file.h"
#include "support/process_state.h"

#include <array>
#include <climits>

#include <gtest/gtest.h>

namespace
{

constexpr int Existing = static_cast<int>(TOrvProjectType::ptExistingBuilding);
constexpr int NewConstruction = static_cast<int>(TOrvProjectType::ptNewConstruction);

TEST(SimVarFile, AlternativeOfAValue)
{
    struct TCase
    {
        const char* Value;
        int Index, Project, Calculation, Rule;
        const char* Expected;
    };
    const TCase cases[] = {
        {"10|20;30|40", 1, NewConstruction, 1, 1, "20"},
        {"10|20;30|40", 0, Existing, 1, 1, "30"},
        {"a;b;c", 0, Existing, 1, 1, "b;c"},  // the whole text after the first ";"
        {"a|b", 3, Existing, 1, 1, "b"},      // past the last item: the last one
        {"a|b|c", -1, Existing, 1, 1, "b"},   // a negative index skips like index 1
        {"a!b", 0, Existing, 3, 1, "b"},
        {"a!b!c", 0, Existing, 1, 1, "a"},
        {"a!b!c", 0, Existing, 2, 1, "b"},
        {"a!b!c", 0, Existing, -4, 1, "b"},  // a type below 1 reads as the second part
        {"x\u00A6y", 0, Existing, 1, 2, "y"},
        {"x\u00A6y\u00A6z", 0, Existing, 1, 9, "z"},
        {"plain", 7, NewConstruction, 3, 4, "plain"},
        {"", 2, Existing, 2, 2, ""},
        // Outermost first: project, calculation, rule, then the item.
        {"0;a|b!c\u00A6d|e", 1, Existing, 2, 2, "e"},
        {"0;a|b!c\u00A6d|e", 1, Existing, 1, 2, "b"},
        {"0;a|b!c\u00A6d|e", 1, NewConstruction, 2, 2, "0"},
    };
    for (const TCase& c : cases) {
        const QString value = QString::fromUtf8(c.Value);
        EXPECT_EQ(TOrvvarFile::GetVar(value, c.Index, c.Project, c.Calculation, c.Rule).toStdString(),
                  c.Expected)
            << c.Value << " index " << c.Index << " types " << c.Project << c.Calculation << c.Rule;
    }
}

TEST(SimVarFile, ATypeOfZeroTakesItsLookupDefault)
{
    const QString value = QStringLiteral("n;a!b\u00A6c\u00A6d");
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the globals are changed.
    test_support::TResetAtExit reset{"project type", "simulation look-up types"};
    // Defaults still 0: any type but new construction, and the second parts.
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0), QStringLiteral("c"));
    EXPECT_EQ(TOrvvarFile::GetVar(QStringLiteral("a\u00A6b"), 0), QStringLiteral("b"));

    LookupCalculationType = TOrvCalculationType::ctDOE2;
    // The first calculation part is "a", which has no rule mark, so the rule default plays no
    // role.
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0), QStringLiteral("a"));
    LookupCalculationType = TOrvCalculationType::ctEPlus;
    LookupRuleType = TOrvRuleType::rtDovra;
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0), QStringLiteral("d"));
    // A type given wins over its default.
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0, Existing, 2, 1), QStringLiteral("b"));
    gProjectType = TOrvProjectType::ptNewConstruction;
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0), QStringLiteral("n"));
    // The project type given skips "n", while the calculation and rule defaults set above still
    // apply and lead to "d".
    EXPECT_EQ(TOrvvarFile::GetVar(value, 0, Existing), QStringLiteral("d"));
}

class SimVarFileSection : public testing::Test
{
protected:
    SimVarFileSection()
    {
        // The blanks around the 7s differ on purpose of the trimming checks, and COP ends in a
        // remark that must not reach its value. V.SYS3 spells cop in lower case to meet the same
        // name in V.SYS.
        Library.loadLib(TextLines("[==V.SYS==]\n"
                                  "COP=2.5|3.5;1.5|2 // by project type\n"
                                  "N= 7 \n"
                                  "LEAD= 7\n"
                                  "TRAIL=7 \n"
                                  "WORD=x\n"
                                  "LIST=1|2!10|20\n"
                                  "[==V.SYS3==]\n"
                                  "cop=4\n"
                                  "OWN=3\n"));
    }
    TOrvCustomInputFile Library;
};

TEST_F(SimVarFileSection, TypedValues)
{
    const TOrvvarFile vars(&Library, QStringLiteral("V.SYS"));
    EXPECT_EQ(vars.GetVarS(QStringLiteral("COP"), 1, Existing, 1, 1), QStringLiteral("2"));
    // Names are found whatever their case.
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("cop"), 1, NewConstruction, 1, 1), 3.5);
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("COP"), 0, Existing, 1, 1), 1.5);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("N"), 0), 7);  // trimmed
    EXPECT_EQ(vars.GetVarI(QStringLiteral("LIST"), 1, Existing, 2, 1), 20);

    struct TUnread
    {
        const char* Name;
        int Index;
        double Float;
        int Integer;
    };
    // -1 stands for a value that is absent or cannot be read as the type asked for. The 1.5 of COP
    // reads as a float but not as an integer; it is not rounded.
    for (const TUnread& c :
         {TUnread{"ABSENT", 0, -1, -1}, TUnread{"WORD", 0, -1, -1}, TUnread{"COP", 0, 1.5, -1}}) {
        const QString name = QString::fromLatin1(c.Name);
        EXPECT_DOUBLE_EQ(vars.GetVarF(name, c.Index, Existing, 1, 1), c.Float) << c.Name;
        EXPECT_EQ(vars.GetVarI(name, c.Index, Existing, 1, 1), c.Integer) << c.Name;
    }

    // A line already read is not trimmed: blanks before the digits only.
    EXPECT_EQ(TOrvvarFile::GetVarIL(vars.GetLine(QStringLiteral("LEAD")), 0), 7);
    EXPECT_EQ(TOrvvarFile::GetVarIL(vars.GetLine(QStringLiteral("TRAIL")), 0), -1);
    // Calculation 2 leaves "x|30", and index 4 is past its end, so the last item is read; the
    // unreadable "x" does no harm.
    EXPECT_EQ(TOrvvarFile::GetVarIL(QStringLiteral("1|2!x|30"), 4, Existing, 2, 1), 30);
    EXPECT_DOUBLE_EQ(TOrvvarFile::GetVarFL(QStringLiteral("1|2!x|30.5"), 4, Existing, 2, 1), 30.5);
}

TEST_F(SimVarFileSection, ArraysFromOneLine)
{
    const TOrvvarFile vars(&Library, QStringLiteral("V.SYS"));
    std::array<double, 3> floats{};
    vars.GetVarFA(QStringLiteral("LIST"), floats, Existing, 2, 1);
    // The array's size sets how many indexes are read, so a slot past the last item repeats it:
    // "10|20" fills three slots as 10, 20, 20.
    EXPECT_EQ(floats, (std::array<double, 3>{10, 20, 20}));
    std::array<int, 3> integers{};
    vars.GetVarIA(QStringLiteral("COP"), integers, Existing, 1, 1);
    // Slots are converted one by one: 1.5 gives -1 in its own slot and the 2 after it is still
    // read.
    EXPECT_EQ(integers, (std::array<int, 3>{-1, 2, 2}));
    std::array<QString, 2> texts;
    vars.GetVarSA(QStringLiteral("LIST"), texts, Existing, 1, 1);
    EXPECT_EQ(texts, (std::array<QString, 2>{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(SimVarFileSection, MergedSectionsTheLaterWinsAndNewNamesAreAppended)
{
    const TOrvvarFile vars(&Library, QStringList{QStringLiteral("V.SYS"), QStringLiteral("V.SYS3")});
    // The 4 replaces the whole COP line, alternatives included, so index and project type no
    // longer matter.
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("COP"), 1, NewConstruction, 1, 1), 4);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("OWN"), 0), 3);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("N"), 0), 7);
    EXPECT_EQ(vars.Variables().Names(vars.Variables().Count() - 1), QStringLiteral("OWN"));
}

}  // namespace
