/*
 * Checks how the engine's warnings, errors, cautions, internal errors and function errors are
 * sorted into lists by kind, for both listing formats. The fixture loads the interface texts, then
 * Read extracts a listing in loads mode and hands back the message object of the extractor.
 * DOE-2.1 messages come from message lists inside the reports, DOE-2.2 messages from the ATTN
 * report. The other tests fix the limit of twenty texts for a kind, with one more entry that
 * counts the rest, and the use of the object without an extractor.
 */
#include "simulation/engines/doe2/doe2_messages.h"

#include "framework/model/text_lines.h"
#include "simulation/engines/doe2/doe2_test_run.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

class Doe2Messages : public testing::Test
{
protected:
    // The texts are global state, so they are set for each test. The fifth one, "Messages omis",
    // is the label that the counting entry starts with in the tests below.
    Doe2Messages()
    {
        VarLibrary().loadLib(TextLines("[==V.STRG-F==]\nFroid\nChaud\nA\nB\nMessages omis\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }
    // The messages of a listing of that engine, read by the extractor's
    // loads mode.
    const TOrvDOE2messages& Read(TOrvCalculationType Type, const QStringList& Lines)
    {
        // Replaces the run of an earlier call, so a reference returned before this point must no
        // longer be used.
        Run = std::make_unique<TDoe2TestRun>(Type);
        Run->Extractor.Extract(TStringList(Lines), 1, QString(), true);
        // ASSERT_NE does not compile in a function that returns a value, hence EXPECT_NE.
        EXPECT_NE(Run->Extractor.Mess(), nullptr);
        return *Run->Extractor.Mess();
    }

    // Declared before Run, so it is destroyed after it: the run is gone by the time the shared
    // files named here are reset.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    std::unique_ptr<TDoe2TestRun> Run;
};

TEST_F(Doe2Messages, ReadsTheMessageListsOfADoe21Listing)
{
    // The lists span two reports and mix the kinds, so the order of the lines differs from the
    // order of the checks. Indents of the following lines are trimmed, but the space right after a
    // marker stays.
    const TOrvDOE2messages& messages =
        Read(TOrvCalculationType::ctDOE2, {"REPORT- LV-A GENERAL",
                                           "1",
                                           "",
                                           "  MESSAGE LIST FROM BDL",
                                           "  **WARNING** SPACE S1 HAS NO WALL  ",
                                           "   MORE ON S1",
                                           "   AND ON S2",
                                           "**ERROR*********",
                                           "lost after a line of stars",
                                           " **CAUTION** LOW FLOW",
                                           "",
                                           "",
                                           "",
                                           "REPORT- LS-A",
                                           "2",
                                           " CURINV: BAD INDEX 4",
                                           "  in LS-C",
                                           "",
                                           "",
                                           "",
                                           " *** FUNCTION ERROR*** IN F1 ***",
                                           "",
                                           "",
                                           ""});
    EXPECT_TRUE(messages.Defined());
    EXPECT_TRUE(Run->Extractor.GetMessOK());
    // The marker's text with the lines that follow it.
    EXPECT_EQ(messages.Warnings().Lines(), QStringList{" SPACE S1 HAS NO WALL\nMORE ON S1\nAND ON S2"});
    // A text of stars is dropped; the lines after it are the message.
    EXPECT_EQ(messages.Errors().Lines(), QStringList{"\nlost after a line of stars"});
    // The report's last lines are its own until the three before the next head.
    EXPECT_EQ(messages.Cautions().Lines(), QStringList{" LOW FLOW\n"});
    // An internal error keeps its whole line; the entries read in order of
    // their kind's head.
    EXPECT_EQ(messages.Internals().Lines(), QStringList{"CURINV: BAD INDEX 4\nin LS-C\n"});
    // A function error keeps a text of stars.
    EXPECT_EQ(messages.FunctErr().Lines(), QStringList{"*** IN F1 ***\n\n\n"});
    // Kinds count from 1, and the addresses are compared to show that Messages(1) is the same list
    // as Warnings() and not a copy. A kind past the last one answers an empty list.
    EXPECT_EQ(&messages.Messages(1), &messages.Warnings());
    EXPECT_TRUE(messages.Messages(6).IsEmpty());
}

TEST_F(Doe2Messages, KeepsTwentyTextsOfAKindAndCountsTheOthers)
{
    QStringList lines{"REPORT- LV-A", "1", "MESSAGE LIST FROM SIM"};
    for (int i = 1; i <= 25; ++i)
        lines << QStringLiteral("**WARNING** W%1").arg(i);
    const TOrvDOE2messages& messages = Read(TOrvCalculationType::ctDOE2, lines);
    // Twenty texts and the counting entry make 21, and 25 - 20 gives the 5 in its text. ASSERT
    // stops the test here if the count is wrong, since indexes 19 and 20 are read next.
    ASSERT_EQ(messages.Warnings().Count(), 21);
    EXPECT_EQ(messages.Warnings()[19], " W20");
    EXPECT_EQ(messages.Warnings()[20], "Messages omis=5");
}

TEST_F(Doe2Messages, ADoe21ListingWithoutMessagesIsRead)
{
    // Finding no message is a valid result: the object is defined and its lists are empty.
    const TOrvDOE2messages& messages = Read(TOrvCalculationType::ctDOE2, {"REPORT- LV-A", "1", "2"});
    EXPECT_TRUE(messages.Defined());
    for (int kind = 1; kind <= TOrvDOE2messages::KindCount; ++kind)
        EXPECT_TRUE(messages.Messages(kind).IsEmpty()) << kind;
}

TEST_F(Doe2Messages, ReadsTheAttentionReportOfADoe22Listing)
{
    // Unlike DOE-2.1, the first line of a message keeps its marker. Following lines are split at
    // commas and equal signs and joined again with a space after each word, so "more, on=Z1"
    // becomes "more on Z1 ". FATAL DESIGN outweighs the CAUTION marker and sends the text to the
    // function errors.
    const TOrvDOE2messages& messages =
        Read(TOrvCalculationType::ctDOE22,
             {"REPORT- ATTN Messages", "  head of the table", "", "  lost before any message",
              "  **WARNING** zone Z1 (2 W/m2)", "  more, on=Z1", "*** **ERROR** stars open an empty text",
              "  its only line", "  **CAUTION** FATAL DESIGN loop", "  **ERROR** last", "", "", "",
              "REPORT- LV-A", "1"});
    EXPECT_TRUE(messages.Defined());
    EXPECT_EQ(messages.Warnings().Lines(), QStringList{"**WARNING** zone Z1 (2 W/m2)\nmore on Z1 "});
    EXPECT_EQ(messages.Errors().Lines(), (QStringList{"its only line ", "**ERROR** last"}));
    EXPECT_TRUE(messages.Cautions().IsEmpty());
    EXPECT_EQ(messages.FunctErr().Lines(), QStringList{"**CAUTION** FATAL DESIGN loop"});
}

TEST_F(Doe2Messages, ADoe22ListingWithoutAttentionReportIsRead)
{
    // The marker stands in LV-A, which is not the attention report, so it must not be taken as a
    // message.
    const TOrvDOE2messages& messages =
        Read(TOrvCalculationType::ctDOE22, {"REPORT- LV-A", "  **WARNING** not a message list", "1"});
    EXPECT_TRUE(messages.Defined());
    EXPECT_TRUE(messages.Warnings().IsEmpty());
}

TEST_F(Doe2Messages, AFloodOfMessagesKeepsTwentyOfEachKind)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/hostile/doe2_listing_message_flood.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TStringList lines;
    // Latin-1 maps each byte to one character, so no byte of the file can fail to decode.
    lines.SetText(QString::fromLatin1(file.readAll()));
    for (const TOrvCalculationType type : {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctDOE22}) {
        const TOrvDOE2messages& messages = Read(type, lines.Lines());
        EXPECT_TRUE(messages.Defined());
        // Counts the kinds that overflowed. Without it the limit of 21 would also hold for a file
        // from which nothing was read.
        int full = 0;
        for (int kind = 1; kind <= TOrvDOE2messages::KindCount; ++kind) {
            const TStringList& list = messages.Messages(kind);
            EXPECT_LE(list.Count(), 21) << kind;
            if (list.Count() == 21 && list[20].startsWith(QStringLiteral("Messages omis=")))
                ++full;
        }
        EXPECT_GT(full, 0) << static_cast<int>(type);
    }
}

TEST(Doe2MessagesAlone, AddsOnlyTextsOfAKind)
{
    // An empty text and the kinds 0 and 6 are ignored. Read without an extractor defines the
    // object and keeps what was added before it.
    TOrvDOE2messages messages(nullptr);
    messages.AddMessage(2, QString());
    messages.AddMessage(0, QStringLiteral("x"));
    messages.AddMessage(6, QStringLiteral("x"));
    messages.AddMessage(3, QStringLiteral("c"));
    messages.Read();
    EXPECT_TRUE(messages.Defined());
    EXPECT_TRUE(messages.Errors().IsEmpty());
    EXPECT_EQ(messages.Cautions().Lines(), QStringList{"c"});
    // Without the interface texts the counter still counts.
    for (int i = 0; i < 21; ++i)
        messages.AddMessage(3, QStringLiteral("c"));
    // One text and 21 more make 22, of which 20 are kept, so 2 are counted. The label is empty
    // because this test does not use the fixture that loads it.
    EXPECT_EQ(messages.Cautions()[20], "=2");
}

}  // namespace
