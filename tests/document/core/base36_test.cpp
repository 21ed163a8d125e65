/*
 * Checks the conversion between integers and base 36 text in both directions, including padding,
 * bad characters and the upper limit of a 32-bit integer.
 */
#include "document/core/base36.h"

#include "document/core/programme_blocks.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

TEST(Base36Test, TextToInteger)
{
    // "1Z" is 1 * 36 + 35 = 71 and "A1" is 10 * 36 + 1 = 361. Lower case counts as upper case,
    // leading zeros add nothing and empty text is 0.
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"", 0}, {"1Z", 71}, {"zz", 1295}, {"A1", 361}, {"0010", 36}, {"ZIK0ZJ", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(Base36ToInt(QString::fromUtf8(c.text)), c.value) << c.text;

    for (const char* bad : {"é", "-1", "1 2"}) {
        try {
            Base36ToInt(QString::fromUtf8(bad));
            // Reached only when nothing was thrown.
            ADD_FAILURE() << bad;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "Caractère invalide pour nombre en base 36");
        }
    }
    // One more than 2147483647, the largest value accepted above.
    EXPECT_THROW(Base36ToInt(QStringLiteral("ZIK0ZK")), EIntOverflow);
}

TEST(Base36Test, IntegerToTextPadsToTheMinimumOfItsFourPositions)
{
    const struct
    {
        int value;
        int minDigits;
        const char* text;
    } cases[] = {
        {5, 2, "05"},
        {0, 0, ""},
        {0, 2, "00"},
        {46655, 2, "ZZZ"},
        {35, 1, "Z"},
        {36, 0, "10"},
        {361, 4, "00A1"},
        {7, 9, "0007"},
        {1679615, 2, "ZZZZ"},
        // Past the four positions every digit is kept, so the text reads
        // back as the value.
        {1679616, 2, "10000"},
        {2147483647, 0, "ZIK0ZJ"},
    };
    for (const auto& c : cases) {
        // minDigits is a minimum, and padding stops at four: 7 with 9 asked for gives "0007".
        const QString text = IntToBase36(c.value, c.minDigits);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value << " min " << c.minDigits;
        EXPECT_EQ(Base36ToInt(text), c.value) << c.value;
    }
    // A negative value has no digits: it writes as 0.
    EXPECT_EQ(IntToBase36(-5, 2), "00");
    EXPECT_EQ(IntToBase36Len2(5), "05");
    EXPECT_EQ(IntToBase36Len2(1295), "ZZ");
    // 1296 is 36 * 36 and needs a third digit, so the two-digit form grows and does not cut.
    EXPECT_EQ(IntToBase36Len2(1296), "100");
}
