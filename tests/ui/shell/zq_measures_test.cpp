/*
 * Checks the measure table returned by rTOrvMeasureZq against its enumeration. The first test
 * proves the rule that the second builds on: a record's index equals its enumerator's value. The
 * second can therefore reach records either by fixed position or by casting an enumerator, and
 * compares their codes and texts with literals.
 */
#include "ui/shell/zq_measures.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

QString Desc(int Index)
{
    return rTOrvMeasureZq()[Index].Desc.toString();
}

TEST(ZqMeasureTableTest, OneRecordPerEnumeratorInOrder)
{
    const auto table = rTOrvMeasureZq();
    // ASSERT rather than EXPECT, because the loop below indexes the table up to the enumerator
    // count and must not run on a shorter one.
    ASSERT_EQ(table.size(), 218u);
    ASSERT_EQ(OrvMeasureZqCount, 218);
    QSet<QString> codes;
    const QRegularExpression shape(QStringLiteral("^[A-Z]{3}[0-9]{4}$"));
    for (int i = 0; i < OrvMeasureZqCount; ++i) {
        EXPECT_EQ(static_cast<int>(table[i].Code), i);
        EXPECT_TRUE(shape.match(table[i].CodeStr).hasMatch()) << table[i].CodeStr.toString().toStdString();
        EXPECT_FALSE(table[i].Desc.isEmpty());
        codes.insert(table[i].CodeStr.toString());
    }
    // A set drops duplicates, so a code used twice would leave fewer than 218 entries.
    EXPECT_EQ(codes.size(), 218);
}

TEST(ZqMeasureTableTest, ThePlacesAndTextsTheProgrammeListGives)
{
    const auto table = rTOrvMeasureZq();
    EXPECT_EQ(table[0].CodeStr, u"CVC1101");
    EXPECT_EQ(table[114].CodeStr, u"CVC1103");
    EXPECT_EQ(table[115].Code, TOrvMeasureZq::mzqSCO0000);
    EXPECT_EQ(table[115].CodeStr, u"SCO0000");
    EXPECT_EQ(table[215].CodeStr, u"RAU1201");
    EXPECT_EQ(table[217].Code, TOrvMeasureZq::mzqSAX0002);
    // Descriptions may repeat between measures; only the codes are unique.
    EXPECT_EQ(Desc(static_cast<int>(TOrvMeasureZq::mzqCVC1101)),
              Desc(static_cast<int>(TOrvMeasureZq::mzqCVC1206)));
    // The trailing space belongs to the expected text.
    EXPECT_EQ(Desc(static_cast<int>(TOrvMeasureZq::mzqSME0099)), QStringLiteral("Autre mesure "));
    EXPECT_EQ(Desc(static_cast<int>(TOrvMeasureZq::mzqSEC0000)),
              QString::fromUtf8("Mesure automatisée à définir par l'analyste"));
    EXPECT_EQ(Desc(static_cast<int>(TOrvMeasureZq::mzqPRE0006)),
              QString::fromUtf8("Refroidissement par thermosiphon plutôt que par injection de liquide"));
}

}  // namespace
