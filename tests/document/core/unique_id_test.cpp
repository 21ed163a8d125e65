/*
 * Checks the 14-character identifier built from a date, a time and three random base-36 digits.
 * Passing the clock and the draw function in makes the exact text predictable, while the calls
 * without arguments use the program's own sources. TOrvUniqueIdSource adds memory to this: it
 * draws again when an identifier would repeat within the same millisecond.
 */
#include "document/core/unique_id.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(UniqueIdTest, ClockPartsThenRandomDigits)
{
    // Digits run 0 to 9 then a to z, so year 26 after 2000 is q, followed by month 3, day 5 and
    // hour 7. Minutes, seconds and milliseconds stay decimal and padded: 08, 09, 012. The draws 0,
    // 10 and 35 end the text as 0az.
    const QDateTime now(QDate(2026, 3, 5), QTime(7, 8, 9, 12));
    QList<quint32> bounds;
    int next = 0;
    const quint32 draws[] = {0, 10, 35};
    const QString id = GenerateUniqueID(now, [&](quint32 bound) {
        bounds << bound;
        return draws[next++];
    });
    EXPECT_EQ(id, "q357"
                  "08"
                  "09"
                  "012"
                  "0az");
    EXPECT_EQ(bounds, QList<quint32>({36, 36, 36}));
}

TEST(UniqueIdTest, EndsOfTheDigitRange)
{
    const auto zero = [](quint32) { return 0u; };
    EXPECT_EQ(GenerateUniqueID(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), zero), "0110"
                                                                                 "00"
                                                                                 "00"
                                                                                 "000"
                                                                                 "000");
    // The largest parts still fit one digit each: year 35 is z, month 12 is c, day 31 is v and
    // hour 23 is n.
    EXPECT_EQ(GenerateUniqueID(QDateTime(QDate(2035, 12, 31), QTime(23, 59, 59, 999)), zero), "zcvn"
                                                                                              "59"
                                                                                              "59"
                                                                                              "999"
                                                                                              "000");
    // Past the 36 year digits the year wraps.
    EXPECT_EQ(GenerateUniqueID(QDateTime(QDate(2036, 1, 1), QTime(0, 0)), zero).left(1), "0");
}

TEST(UniqueIdTest, ClockAndRandomOfTheProgram)
{
    // Four base-36 clock digits, then 2 + 2 + 3 decimal ones, then the three random digits.
    const QString id = GenerateUniqueID();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-z]{4}[0-9]{7}[0-9a-z]{3}$")).match(id).hasMatch())
        << id.toStdString();
}

TEST(UniqueIdTest, SourceDrawsAgainRatherThanRepeatWithinAMillisecond)
{
    QDateTime now(QDate(2026, 3, 5), QTime(7, 8, 9, 12));
    // The second identifier first draws the first one's digits again.
    QList<quint32> draws = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0};
    // The clock lambda captures now by reference, so moving now forward later is seen by the
    // source.
    TOrvUniqueIdSource source([&] { return now; }, [&](quint32) { return draws.takeFirst(); });
    EXPECT_EQ(source.Next(), "q35708090120"
                             "00");
    EXPECT_EQ(source.Next(), "q35708090120"
                             "05");
    // A new millisecond may take digits the previous one gave.
    now = now.addMSecs(1);
    EXPECT_EQ(source.Next(), "q35708090130"
                             "00");
    // Twelve draws make three identifiers of three digits plus the one rejected set; an empty list
    // proves there was exactly one redraw.
    EXPECT_TRUE(draws.isEmpty());
}

TEST(UniqueIdTest, ProgramIdentifiersNeverRepeat)
{
    QSet<QString> seen;
    for (int i = 0; i < 20000; ++i) {
        // Three random digits give only 46656 endings, so calls falling in the same millisecond
        // could easily collide without the redraw.
        const QString id = GenerateUniqueID();
        ASSERT_FALSE(seen.contains(id)) << id.toStdString();
        seen.insert(id);
    }
}
