/*
 * Tests TOrvCustomVarFile, which reads variables of the form "name=item|item" from named sections
 * and hands out single items as text or numbers, with -1 where no number can be read. The sections
 * come either from a shared TOrvCustomInputFile, with heads like "[==COEF==]", or from the
 * object's own text, with heads like "[A]". The fixture's two sections share names, so that the
 * order of merging shows in the values. The last tests go the other way and turn edited variables
 * back into a library.
 */
#include "framework/template/var_file.h"

#include "framework/template/input_file.h"

#include <array>

#include "framework/model/text_lines.h"

#include <gtest/gtest.h>

namespace
{
class VarFile : public testing::Test
{
protected:
    VarFile()
    {
        // The blanks in this text are test data. A comment is cut off together with the blank
        // before it, so COP reads "2.5|3.1", while lines without a comment keep their trailing
        // blanks.
        Library.loadLib(TextLines("[==COEF==]\n"
                                  "COP=2.5|3.1 // reference\n"
                                  "GAP =4\n"
                                  "N= 12 \n"
                                  "ITEMS=1| 12|x|\n"
                                  "TAIL=kept  \n"
                                  "EMPTY=\n"
                                  "[==OVER==]\n"
                                  "cop=9\n"
                                  "N=\n"
                                  "NEW=5\n"));
    }
    TOrvCustomInputFile Library;
};

TEST_F(VarFile, ItemsOfAVariable)
{
    const TOrvCustomVarFile vars(&Library, QStringLiteral("COEF"));
    // "1| 12|x|" has four items, the last one empty, so index 9 gives "" rather than "x". Blanks
    // around a number do not prevent GetVarF from reading it, but a word or an empty item gives
    // -1.
    struct TCase
    {
        const char* Name;
        int Index;
        double Float;
        const char* Text;
    } cases[] = {
        {"COP", 0, 2.5, "2.5"}, {"cop", 1, 3.1, "3.1"},    {"COP", 2, 3.1, "3.1"},  // past the last item: the
                                                                                    // last one
        {"GAP", 0, -1, ""},  // blank before "=": not that name
        {"N", 0, 12, " 12 "},   {"ITEMS", 1, 12, " 12"},   {"ITEMS", 2, -1, "x"},  {"ITEMS", 3, -1, ""},
        {"ITEMS", 9, -1, ""},   {"TAIL", 0, -1, "kept  "},  // no comment: not trimmed
        {"EMPTY", 0, -1, ""},   {"MISSING", 0, -1, ""},
    };
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        EXPECT_EQ(vars.GetVarS(name, c.Index).toStdString(), c.Text) << c.Name << c.Index;
        EXPECT_DOUBLE_EQ(vars.GetVarF(name, c.Index), c.Float) << c.Name << c.Index;
    }
    EXPECT_EQ(vars.GetVarI(QStringLiteral("N"), 0), 12);
    // "2.5" is not rounded or cut to an integer; it counts as no number.
    EXPECT_EQ(vars.GetVarI(QStringLiteral("COP"), 0), -1);
    EXPECT_EQ(vars.GetLine(QStringLiteral("COP")).toStdString(), "2.5|3.1");
}

TEST_F(VarFile, ItemSelectionOfAValueText)
{
    // An index past the end gives the last item and a negative one the first, so no index fails.
    // Empty items count: "a|" has two.
    struct TCase
    {
        const char* Value;
        int Index;
        const char* Item;
    } cases[] = {
        {"1|2|3", 0, "1"},       {"1|2|3", 1, "2"}, {"1|2|3", 2, "3"}, {"1|2|3", 5, "3"},
        {"single", 4, "single"}, {"|a", 0, ""},     {"a|", 1, ""},     {"1|2|3", -1, "1"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TOrvCustomVarFile::GetVar(QString::fromUtf8(c.Value), c.Index).toStdString(), c.Item)
            << c.Value << " " << c.Index;
    // A blank before the digits is refused here, although GetVarI reads " 12 " as 12 in the test
    // above.
    EXPECT_EQ(TOrvCustomVarFile::GetVarIL(QStringLiteral("5| 12"), 1), -1);
    EXPECT_EQ(TOrvCustomVarFile::GetVarIL(QStringLiteral("5|12"), 1), 12);
    EXPECT_EQ(TOrvCustomVarFile::GetVarIL(QStringLiteral("$1F"), 0), -1);
    EXPECT_DOUBLE_EQ(TOrvCustomVarFile::GetVarFL(QStringLiteral("5| 1.5 "), 1), 1.5);
    // The decimal separator is the point, so a comma makes the item unreadable.
    EXPECT_DOUBLE_EQ(TOrvCustomVarFile::GetVarFL(QStringLiteral("1,5"), 0), -1);
}

TEST_F(VarFile, ArrayFilledFromTheItems)
{
    const TOrvCustomVarFile vars(&Library, QStringLiteral("COEF"));
    std::array<double, 4> values{};
    // The array is longer than the two items, and the last item fills the remaining slots.
    vars.GetVarFA(QStringLiteral("COP"), values);
    EXPECT_EQ(values, (std::array<double, 4>{2.5, 3.1, 3.1, 3.1}));
}

TEST_F(VarFile, SectionsMergedByName)
{
    // The later section wins, whatever the case of the name: "cop=9" hides "2.5|3.1". Even the
    // empty N of OVER beats 12, which leaves no number and hence -1.
    const TOrvCustomVarFile vars(&Library, QStringList{"COEF", "OVER"});
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("COP"), 0), 9);
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("N"), 0), -1);
    EXPECT_DOUBLE_EQ(vars.GetVarF(QStringLiteral("NEW"), 0), 5);
    TOrvCustomVarFile other(&Library, QStringLiteral("OVER"));
    // Added afterwards, COEF now overrides OVER. Item 1 tells them apart, because "cop=9" would
    // have given 9.
    other.GetStrings(QStringLiteral("COEF"));
    EXPECT_DOUBLE_EQ(other.GetVarF(QStringLiteral("COP"), 1), 3.1);
}

TEST_F(VarFile, OwnTextWithBracketHeads)
{
    // "[C]=no head" has text after its bracket and so stays a plain line of section B. The second
    // [A] is ignored, and the constructor drops blank lines.
    TOrvCustomVarFile vars(TextLines("[A]\nX=1\n\n  \nY=2\n[ B ]\nX=3\n[C]=no head\nZ=4\n[A]\nX=dup"),
                           QStringLiteral("a"));
    EXPECT_EQ(JoinedLines(vars.Variables()), "X=1|Y=2");
    vars.SetVL(QStringLiteral("B"), false);
    EXPECT_EQ(JoinedLines(vars.Variables()), "X=3|[C]=no head|Z=4");
    // With false the blank lines of the section are kept, as the two middle entries show.
    vars.SetVL(QStringLiteral("A"), false);
    EXPECT_EQ(JoinedLines(vars.Variables()), "X=1||  |Y=2");
    vars.SetVL(QStringLiteral("NONE"), true);
    EXPECT_EQ(vars.Variables().Count(), 0);

    // The edited text carries its own head, since UpdateLib makes it the new library text, in
    // which SetVL then looks for NEW.
    vars.Variables().SetText(QStringLiteral("[NEW]\r\nQ=7"));
    vars.UpdateLib();
    vars.SetVL(QStringLiteral("NEW"), true);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("Q"), 0), 7);
}

TEST_F(VarFile, VariablesBecomeTheLibrary)
{
    TOrvCustomVarFile vars(&Library, QStringLiteral("COEF"));
    vars.Variables().SetText(QStringLiteral("[==FRESH==]\r\nK=1"));
    // This replaces the whole content of the library that was passed in, so COEF is gone and FRESH
    // is there.
    vars.UpdateVarLib();
    EXPECT_TRUE(Library.SectionExists(QStringLiteral("FRESH")));
    EXPECT_FALSE(Library.SectionExists(QStringLiteral("COEF")));
}
}  // namespace
