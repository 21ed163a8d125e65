/*
 * Runs CheckSpecialField over a table of kinds and texts, then over kinds it does not know. A bad
 * text for a known kind only returns false, whereas an unknown kind raises EOrvException.
 */
#include "document/core/special_field_check.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

TEST(SpecialFieldCheckTest, KindsTable)
{
    // Near misses show that length alone is not enough: kind 7 takes 1234567891 but not
    // 1234567890, and kind 9 wants ZQ or OE in capitals. Padding with spaces does not make up a
    // missing character. Kinds 0, 4, 10 and 11 accept an empty text.
    const struct
    {
        int kind;
        const char* text;
        bool passes;
    } cases[] = {
        {1, "H2X 1Y4", true},
        {1, "H2X    ", false},
        {1, "       ", false},
        {1, "H2X 1  ", false},
        {9, "ZQ1234567", true},
        {9, "OE1234567", true},
        {9, "AB1234567", false},
        {9, "zq1234567", false},
        {9, " ZQ1234567", false},
        {9, "ZQ123456", false},
        {9, "ZQ123456 ", false},
        {2, "1234567890123", true},
        {2, "123456789012", false},
        {3, "1234567890", true},
        {3, "123456789", false},
        {5, "1234567", true},
        {5, " 123456 ", false},
        {6, "12345678", true},
        {6, "1234567", false},
        {7, "1234567891", true},
        {7, "1234567890", false},
        {8, "nom@exemple.qc.ca", true},
        {8, "nom.exemple.qc.ca", false},
        {0, "", true},
        {4, "", true},
        {10, "", true},
        {11, "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSpecialField(QString::fromUtf8(c.text), c.kind), c.passes)
            << "kind " << c.kind << " text \"" << c.text << "\"";
}

TEST(SpecialFieldCheckTest, UnknownKindIsAnError)
{
    // The text would pass as kind 9, so the exception can only come from the kind.
    for (const int kind : {12, 99, -1}) {
        try {
            CheckSpecialField(QStringLiteral("ZQ1234567"), kind);
            FAIL() << "kind " << kind << " was accepted";
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Type de validation champ spéciaux invalide."));
        }
    }
}
