/*
 * Tests an editor that holds a schedule library as one flat list of text lines, in which a head
 * such as [==SY-01-OC==] opens a section that runs to the next head. The tests load or add
 * sections, edit them by their name without the brackets, and then compare the lines, the counts
 * by type code or the next free tag. The boolean that the edit calls take decides whether the
 * library is also written to the editor's file, so the tests that pass false need no file. The
 * last test condenses the schedules of a library and compares the saved file with the lines in
 * memory.
 */
#include "simulation/model/schedule_edit.h"

#include "framework/base/orv_exception.h"
#include "framework/base/short_codes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Decodes each line as UTF-8, which the accented title in the save test needs to arrive intact.
TStringList Lines(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines)
        list.Add(QString::fromUtf8(line));
    return list;
}

// Three schedules and a section of no schedule type.
TStringList SmallLibrary()
{
    // A head ends in its type code and the line that starts with a dollar sign holds the title.
    // FREE stands last on purpose for the replacing test, which needs a final section with no head
    // after it.
    return Lines({"[==SY-01-OC==]", "$ Office", "a", "[==SY-02-OC==]", "$ Shop", "b", "[==SY-03-ES==]",
                  "$ Store", "c", "[==FREE==]", "free text"});
}

// A list entry is the tag, an equals sign and the title line without its dollar sign, so SY-01-OC
// with "$ Office" reads "01= Office". A type without schedules gives an empty list.
TEST(ScheduleEdit, CountsSchedulesByTypeCode)
{
    TOrvScheduleEdit editor;
    editor.loadLib(SmallLibrary());
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stOC), 2);
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stES), 1);
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stEQ), 0);
    // The total counts sections of no schedule type too: two OC, one ES and FREE make 4.
    EXPECT_EQ(editor.TotalNbOfSchedules(), 4);
    EXPECT_EQ(editor.GetScheduleList(TOrvScheduleType::stOC).Lines(),
              QStringList({"01= Office", "02= Shop"}));
    EXPECT_EQ(editor.GetScheduleList(TOrvScheduleType::stEQ).Count(), 0);
}

// Tags are shared by the type codes: 00 is taken by an EQ, 01 and 02 by OC and 03 by an ES, so the
// first free one is 04. The position of a section does not matter, as 00 is added at the end.
TEST(ScheduleEdit, NextTagSkipsTheIdentifiersInUse)
{
    TOrvScheduleEdit editor;
    editor.loadLib(SmallLibrary());
    editor.SectionAdd(QStringLiteral("SY-00-EQ"), TStringList(), false);
    EXPECT_EQ(editor.NextTag(), QStringLiteral("04"));
}

// Tags are two base-36 digits. The first loop uses up 0 to 359, which is 00 to 9Z; the next
// number, 360, would be A0, but first digits A to K are left out, so the answer is L0, which is 21
// * 36 = 756.
TEST(ScheduleEdit, NextTagLeavesOutAToKAndEndsWhenAllAreUsed)
{
    TOrvScheduleEdit editor;
    for (int i = 0; i < 360; ++i)
        editor.SectionAdd("SY-" + IntToBase36Code(i, 2, true) + "-OC", TStringList(), false);
    EXPECT_EQ(editor.NextTag(), QStringLiteral("L0"));
    // Takes L0 to ZZ, the numbers 756 to 1295. No tag is left then and NextTag() answers with an
    // empty string, which a caller has to check before it builds a name.
    for (int i = 756; i < 1296; ++i)
        editor.SectionAdd("SY-" + IntToBase36Code(i, 2, true) + "-OC", TStringList(), false);
    EXPECT_EQ(editor.NextTag(), QString());
}

// SY-02-OC shrinks from two lines to one, so the head of SY-03-ES moves from index 6 to 5. The
// section must still be found there with its own lines.
TEST(ScheduleEdit, ReplacingKeepsAnInnerSectionInPlaceAndAppendsTheLast)
{
    TOrvScheduleEdit editor;
    editor.loadLib(SmallLibrary());
    editor.SectionReplace(QStringLiteral("SY-02-OC"), Lines({"$ Shop 2"}), false);
    // The last section has no following head to mark its end, so its range runs to the end of the
    // list.
    editor.SectionReplace(QStringLiteral("FREE"), Lines({"new", "notes"}), false);
    // Replacing a name that is not in the library adds nothing; the expected lines hold no
    // SY-99-OC.
    editor.SectionReplace(QStringLiteral("SY-99-OC"), Lines({"never"}), false);
    EXPECT_EQ(editor.Library().Lines(),
              QStringList({"[==SY-01-OC==]", "$ Office", "a", "[==SY-02-OC==]", "$ Shop 2", "[==SY-03-ES==]",
                           "$ Store", "c", "[==FREE==]", "new", "notes"}));
    EXPECT_EQ(editor.GetStrings(QStringLiteral("SY-03-ES")).Lines(), QStringList({"$ Store", "c"}));
}

// Removing an absent name changes nothing, so the total drops by one only, from 4 to 3.
TEST(ScheduleEdit, RemovingTakesTheHeadAndItsLines)
{
    TOrvScheduleEdit editor;
    editor.loadLib(SmallLibrary());
    editor.SectionRemove(QStringLiteral("SY-01-OC"), false);
    editor.SectionRemove(QStringLiteral("absent"), false);
    EXPECT_FALSE(editor.SectionExists(QStringLiteral("SY-01-OC")));
    // The second head has come up to index 0, which shows that the first head and both of its
    // lines are gone.
    EXPECT_EQ(editor.Library()[0], QStringLiteral("[==SY-02-OC==]"));
    EXPECT_EQ(editor.TotalNbOfSchedules(), 3);
}

// Index 3 is the line of the SY-02-OC head, so the new section falls between two whole sections.
// Its head takes index 3, its line index 4, and the section before it keeps its two lines.
TEST(ScheduleEdit, InsertingPutsTheHeadBeforeItsLines)
{
    TOrvScheduleEdit editor;
    editor.loadLib(SmallLibrary());
    editor.InsertSection(QStringLiteral("SY-05-EQ"), 3, false, Lines({"$ Plant"}));
    EXPECT_EQ(editor.Library()[3], QStringLiteral("[==SY-05-EQ==]"));
    EXPECT_EQ(editor.GetStrings(QStringLiteral("SY-05-EQ")).Lines(), QStringList({"$ Plant"}));
    EXPECT_EQ(editor.GetStrings(QStringLiteral("SY-01-OC")).Lines(), QStringList({"$ Office", "a"}));
}

// The first editor saves through the true flag and is destroyed at the end of its block. The
// second one gets its content from the file in its constructor, as no load call follows. The
// accented title shows that writing and reading use the same encoding.
TEST(ScheduleEdit, SavedLibraryReadsBack)
{
    // Deletes the folder and the saved file when the test ends.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("schedules.txt"));
    {
        TOrvScheduleEdit editor(fileName);
        editor.loadLib(SmallLibrary());
        editor.SectionAdd(QStringLiteral("SY-04-EQ"), Lines({"$ Équipement"}), true);
    }
    TOrvScheduleEdit editor(fileName);
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stEQ), 1);
    EXPECT_EQ(editor.GetScheduleList(TOrvScheduleType::stEQ).Lines(), QStringList({"04= Équipement"}));
}

// The section is added in memory before the save is tried, and the exception does not undo it.
// After a failed save the library in memory is therefore ahead of the file.
TEST(ScheduleEdit, AFailedSaveIsReportedAndKeepsTheLibrary)
{
    TOrvScheduleEdit editor(QStringLiteral("/no-such-folder/schedules.txt"));
    editor.loadLib(SmallLibrary());
    EXPECT_THROW(editor.SectionAdd(QStringLiteral("SY-04-EQ"), Lines({"$ Plant"}), true), EOrvException);
    EXPECT_TRUE(editor.SectionExists(QStringLiteral("SY-04-EQ")));
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stEQ), 1);
}

}  // namespace

// Condensing rewrites each schedule inside its own section and then writes the library to the
// editor's file. The three schedules cover two flat periods, one value for the whole year, and a
// text that already has day and week blocks; the free section between them must pass through as it
// is.
TEST(ScheduleEdit, CompressAllCondensesEverySchedule)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("schedules.lib");
    TOrvScheduleEdit editor;
    editor.loadLib(Lines({"[==SY-01-OC==]",
                          "$ Office",
                          "SY-01-OC = SCHEDULE",
                          "THRU JUN 30 (ALL) (1,24) (1)",
                          "THRU DEC 31 (ALL) (1,24) (0)",
                          "..",
                          "[==FREE==]",
                          "free text",
                          "[==SY-02-EC==]",
                          "$ Light",
                          "SY-02-EC = SCHEDULE",
                          "THRU DEC 31 (ALL) (1,24) (0.5)",
                          "..",
                          "[==SY-03-PC==]",
                          "$ Heat",
                          "SD0301PC = DAY-SCHEDULE",
                          "(1,24)",
                          "( 18, 18, 18, 18, 18, 18, 18, 18, 21, 21, 21, 21,",
                          "  21, 21, 21, 21, 21, 18, 18, 18, 18, 18, 18, 18 )",
                          "..",
                          "SW0301PC = WEEK-SCHEDULE",
                          "(ALL) SD0301PC",
                          "..",
                          "SY-03-PC = SCHEDULE",
                          "THRU DEC 31",
                          "SW0301PC",
                          ".."}));
    // This editor was created without a file name, so the name has to be set before CompressALL(),
    // which saves.
    editor.SetFileName(file);
    editor.CompressALL();

    // The two periods differ, so the full form is written although each day is flat. Days and
    // weeks are numbered from 00 and named by tag, number and type code: tag 01 with number 00
    // gives SD-0100-OC.
    EXPECT_EQ(editor.GetStrings("SY-01-OC").Lines(), QStringList({"$ Office",
                                                                  " ",
                                                                  "SD-0100-OC = DAY-SCHEDULE",
                                                                  "(1,24) (1.00)",
                                                                  "..",
                                                                  " ",
                                                                  "SD-0101-OC = DAY-SCHEDULE",
                                                                  "(1,24) (0.00)",
                                                                  "..",
                                                                  " ",
                                                                  "SW-0100-OC = WEEK-SCHEDULE",
                                                                  "(ALL) SD-0100-OC  ",
                                                                  "..",
                                                                  " ",
                                                                  "SW-0101-OC = WEEK-SCHEDULE",
                                                                  "(ALL) SD-0101-OC  ",
                                                                  "..",
                                                                  " ",
                                                                  "SY-01-OC = SCHEDULE",
                                                                  "THRU JUN 30 ",
                                                                  "SW-0100-OC",
                                                                  "THRU DEC 31 ",
                                                                  "SW-0101-OC",
                                                                  "..",
                                                                  " "}));
    // One value for all hours of the year needs no day or week blocks and stays in the short form;
    // 0.5 is written with two decimals.
    EXPECT_EQ(editor.GetStrings("SY-02-EC").Lines(),
              QStringList(
                  {"$ Light", " ", "SY-02-EC = SCHEDULE", "THRU DEC 31", "(ALL) (1,24) (0.50)", "..", " "}));
    // The day that was numbered 01 in the input is renumbered from 00, so its name changes along
    // with the style of the dashes.
    EXPECT_TRUE(editor.GetStrings("SY-03-PC").Lines().contains("SD-0300-PC = DAY-SCHEDULE"));
    EXPECT_EQ(editor.GetStrings("FREE").Lines(), QStringList({"free text"}));
    EXPECT_EQ(editor.GetNbOfSchedules(TOrvScheduleType::stOC), 1);

    // The file must hold the same lines as the library in memory, condensed sections included.
    TStringList saved;
    ASSERT_TRUE(saved.LoadFromFile(file));
    EXPECT_EQ(saved.Lines(), editor.Library().Lines());
}
