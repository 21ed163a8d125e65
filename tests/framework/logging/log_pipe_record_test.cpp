/*
 * Pins the binary form of the records sent through the log pipe, byte by byte, then the way back
 * through decoding and description. The builders give a record of 529 bytes whatever the command:
 * a code byte, the fields of that command, then zeros. Texts sit in slots of 256 bytes, a length
 * byte followed by up to 255 Windows-1252 characters. The decoder refuses a wrong size or an
 * unknown code, and its result feeds the one-line description.
 */
#include "framework/logging/log_pipe_record.h"

#include <QFile>

#include <gmock/gmock.h>

namespace
{
namespace Record = KestoLogPipeRecord;
using Code = TKestoLogPipeCode;

// 2013-03-05 12:00:00 as a day count: 41338.5.
constexpr TDateTime Noon20130305 = 41338.5;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Every byte from `from` on is zero.
bool ZerosFrom(const QByteArray& record, int from)
{
    // The loop does not run when `from` is at or past the end, so that case answers true.
    for (int at = from; at < record.size(); ++at)
        if (record[at] != '\0')
            return false;
    return true;
}

// The code is at 0, the time at 1 to 8, the message slot at 9 to 264, the type at 265 and the
// level at 266.
TEST(LogPipeRecord, EntryHasTheExactLayout)
{
    const QByteArray record = Record::Entry(Code::lpcAddToLog, Noon20130305, QStringLiteral("abc"),
                                            TKestoMsgType::kmtWarning, TKestoMsgLevel::kmlTestsLevel);

    ASSERT_EQ(record.size(), 529);
    EXPECT_EQ(record.left(1), Hex("00"));
    EXPECT_EQ(record.mid(1, 8), Hex("00000000502fe440"));  // 41338.5, little-endian
    // The literal is split because a, b and c are hex digits: "\x03abc" would be read as a single
    // escape.
    EXPECT_EQ(record.mid(9, 4), QByteArray("\x03" "abc"));
    // The length byte at 9 and three characters end at 12, so the rest of the slot must be zero
    // from 13.
    EXPECT_TRUE(ZerosFrom(record.left(265), 13));
    EXPECT_EQ(record[265], '\x01');
    EXPECT_EQ(record[266], '\x01');
    EXPECT_TRUE(ZerosFrom(record, 267));
}

// The value slot starts at 9 + 256 = 265, where Entry has its type, and moves type and level to
// 265 + 256 = 521 and 522. The é takes one byte, so the length is 5 and not the 6 of UTF-8.
TEST(LogPipeRecord, EntryExCarriesTheValueAfterTheMessage)
{
    const QByteArray record = Record::EntryEx(Noon20130305, QStringLiteral("Débit"),
                                              QStringLiteral("12,5"), TKestoMsgType::kmtError,
                                              TKestoMsgLevel::kmlEndUserLevel);

    EXPECT_EQ(record[0], '\x01');
    EXPECT_EQ(record.mid(9, 6), QByteArray("\x05" "D\xE9" "bit"));
    EXPECT_EQ(record.mid(265, 5), QByteArray("\x04" "12,5"));
    EXPECT_EQ(record[521], '\x02');
    EXPECT_EQ(record[522], '\x02');
    EXPECT_TRUE(ZerosFrom(record, 523));
}

TEST(LogPipeRecord, ShortTextsAreWindows1252CutTo255Bytes)
{
    struct Case
    {
        const char* name;
        QString text;
        QByteArray expected;  // length byte and characters
    };
    // The sizes are given because the constructor would otherwise stop at a zero byte and make the
    // "empty" case an array of no bytes. 300 characters are cut to 255, the most a length byte can
    // count, and a character missing from the code page becomes a question mark.
    const Case cases[] = {
        {"accent", QStringLiteral("é"), QByteArray("\x01\xE9", 2)},
        {"euro", QStringLiteral("€"), QByteArray("\x01\x80", 2)},
        {"unmappable", QStringLiteral("\u4E2D"), QByteArray("\x01?", 2)},
        {"empty", QString(), QByteArray("\x00", 1)},
        {"300 characters", QString(300, u'x'), QByteArray("\xFF") + QByteArray(255, 'x')},
    };
    for (const Case& c : cases)
    {
        const QByteArray record = Record::Text(Code::lpcDateFormat, c.text);
        EXPECT_EQ(record.mid(1, c.expected.size()), c.expected) << c.name;
        // With 300 characters this starts at 1 + 256 = 257, just past the slot.
        EXPECT_TRUE(ZerosFrom(record, 1 + c.expected.size())) << c.name;
    }
}

TEST(LogPipeRecord, ShortRecordsUseOnlyTheirBytes)
{
    struct Case
    {
        const char* name;
        QByteArray record;
        QByteArray head;  // the code and the bytes the command uses
    };
    // Sets travel as bit masks. Warning is 1 and error is 2 as single values, so the pair gives 2
    // + 4 = 0x06.
    const Case cases[] = {
        {"ClearLog", Record::Bare(Code::lpcClearLog), Hex("04")},
        {"IncStepProgressGroup", Record::Bare(Code::lpcIncStepProgressGroup), Hex("0c")},
        {"Show", Record::Bare(Code::lpcShow), Hex("11")},
        {"Hide", Record::Bare(Code::lpcHide), Hex("12")},
        {"EndGroup collapse", Record::Flag(Code::lpcEndGroup, true), Hex("0301")},
        {"auto-scroll off", Record::Flag(Code::lpcAutoScroll, false), Hex("0e00")},
        {"columns date+timer",
         Record::Byte(Code::lpcColumns,
                      TKestoLogColumns{TKestoLogColumn::klcDate, TKestoLogColumn::klcTimer}.Bits()),
         Hex("0511")},
        {"buttons clear+close",
         Record::Byte(Code::lpcButtons,
                      TKestoLogButtons{TKestoLogButton::klbClear, TKestoLogButton::klbClose}.Bits()),
         Hex("0609")},
        {"types warning+error",
         Record::Byte(Code::lpcDisplayMsgType,
                      TKestoMsgTypes{TKestoMsgType::kmtWarning, TKestoMsgType::kmtError}.Bits()),
         Hex("0806")},
        {"language English", Record::Byte(Code::lpcLanguage, quint8(TKestoLangue::klEN)), Hex("1001")},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(c.record.size(), 529) << c.name;
        EXPECT_EQ(c.record.left(c.head.size()), c.head) << c.name;
        EXPECT_TRUE(ZerosFrom(c.record, c.head.size())) << c.name;
    }
}

// This record has no time: the title slot follows the code at 1 to 256, then come the step count
// as four little-endian bytes at 257 and the flag at 261.
TEST(LogPipeRecord, ProgressGroupCarriesTitleStepsAndExpandedFlag)
{
    const QByteArray record = Record::ProgressGroup(QStringLiteral("Calcul"), 12, true);

    EXPECT_EQ(record[0], '\x0a');
    EXPECT_EQ(record.mid(1, 7), QByteArray("\x06" "Calcul"));
    EXPECT_EQ(record.mid(257, 4), Hex("0c000000"));
    EXPECT_EQ(record[261], '\x01');
    EXPECT_TRUE(ZerosFrom(record, 262));
}

TEST(LogPipeRecord, DecodeReadsBackWhatWasWritten)
{
    TKestoLogPipeRecordData data;
    ASSERT_TRUE(DecodeLogPipeRecord(
        Record::EntryEx(Noon20130305, QStringLiteral("Débit"), QStringLiteral("€ 3"),
                        TKestoMsgType::kmtWarning, TKestoMsgLevel::kmlDevLevel),
        data));
    EXPECT_EQ(data.Code, Code::lpcAddToLogEx);
    EXPECT_DOUBLE_EQ(data.Time, Noon20130305);
    EXPECT_EQ(data.Msg, QStringLiteral("Débit"));
    EXPECT_EQ(data.Value, QStringLiteral("€ 3"));
    // Type and level come back as numbers: 1 is kmtWarning and 0 is kmlDevLevel.
    EXPECT_EQ(data.MsgType, 1);
    EXPECT_EQ(data.MsgLevel, 0);

    // A negative count shows that the four bytes are read back as a signed number.
    ASSERT_TRUE(DecodeLogPipeRecord(Record::ProgressGroup(QStringLiteral("P"), -3, false), data));
    EXPECT_EQ(data.Count, -3);
    EXPECT_FALSE(data.Flag);
}

TEST(LogPipeRecord, DecodeRefusesWhatIsNotARecord)
{
    TKestoLogPipeRecordData data;
    QString error;
    // One byte short. The code byte 0 would be valid, so the size is what gets it refused.
    EXPECT_FALSE(DecodeLogPipeRecord(QByteArray(528, '\0'), data, &error));
    EXPECT_EQ(error, QStringLiteral("Enregistrement de 528 octets au lieu de 529."));

    QByteArray unknown(529, '\0');
    // The length is right this time, so the code decides: Hide is 0x12, which is 18, and 19 is the
    // next value.
    unknown[0] = char(19);
    EXPECT_FALSE(DecodeLogPipeRecord(unknown, data, &error));
    EXPECT_EQ(error, QStringLiteral("Code de commande inconnu : 19."));
}

TEST(LogPipeRecord, DescriptionShowsTimeTypeLevelAndText)
{
    TKestoLogPipeRecordData data;
    ASSERT_TRUE(DecodeLogPipeRecord(Record::Entry(Code::lpcAddGroup, Noon20130305,
                                                  QStringLiteral("Bâtiment"),
                                                  TKestoMsgType::kmtError,
                                                  TKestoMsgLevel::kmlEndUserLevel),
                                    data));
    // A group is announced by "Groupe : ". The type is shown as a word and the level as its
    // number.
    EXPECT_EQ(DescribeLogPipeRecord(data),
              QStringLiteral("Groupe : 2013-03-05 12:00:00 [Erreur, niveau 2] Bâtiment"));
}

TEST(LogPipeRecord, ASendersControlCharactersCannotForgeLinesOrDriveTheTerminal)
{
    // A record whose text holds a line break and a forged entry, and whose
    // value clears the screen.
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/hostile/log_record_control_characters.bin"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    TKestoLogPipeRecordData data;
    ASSERT_TRUE(DecodeLogPipeRecord(fixture.readAll(), data));
    EXPECT_EQ(DescribeLogPipeRecord(data),
              QStringLiteral("2013-03-05 12:00:00 [Information, niveau 0] a\\r\\n2013-03-05 12:00:00 [Erreur, "
                             "niveau 2] faux = \\u001b[2J\\tb"));
}
}  // namespace
