/*
 * Checks the two directions between Dovra schedule codes such as "A1" and numbers 4201 to 4219.
 * Several codes share a number, so the way back also needs the zone's category to choose between
 * them. Values outside the tables raise an error that names the refused value.
 */
#include "document/core/dovra_schedule_codes.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

TEST(DovraScheduleCodesTest, CodesInEitherCaseGiveTheirNumber)
{
    // A1 and A5 both give 4201, and A3 and A4 both give 4211, so the original code cannot be
    // recovered from the number alone. The lower case entries show that case is ignored.
    const struct
    {
        const char* code;
        int number;
    } cases[] = {
        {"A1", 4201}, {"a5", 4201}, {"A2", 4202}, {"B1", 4203}, {"c1", 4204}, {"D1", 4205},
        {"D3", 4205}, {"D2", 4205}, {"F1", 4206}, {"G1", 4207}, {"H1", 4208}, {"J1", 4209},
        {"K1", 4210}, {"A3", 4211}, {"A4", 4211}, {"C3", 4212}, {"F2", 4213}, {"G2", 4214},
        {"C2", 4215}, {"D4", 4216}, {"J2", 4217}, {"C4", 4218}, {"g3", 4219},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DovraScheduleCodeToNumber(QString::fromLatin1(c.code)), c.number) << c.code;

    // "A1 " differs from a valid code only by its trailing space: the text is not trimmed before
    // the lookup.
    for (const char* unknown : {"", "A6", "A1 ", "E1"}) {
        try {
            DovraScheduleCodeToNumber(QString::fromLatin1(unknown));
            ADD_FAILURE() << unknown;
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Horaire inconnu pour le Dovra : ") + unknown);
        }
    }
}

TEST(DovraScheduleCodesTest, NumbersGiveTheCodeOfTheZoneCategory)
{
    const struct
    {
        int number;
        const char* inCategory24;
        const char* elsewhere;
    } cases[] = {
        {4201, "A5", "A1"}, {4202, "A2", "A2"}, {4203, "B1", "B1"}, {4204, "C1", "C1"}, {4205, "D1", "D3"},
        {4206, "F1", "F1"}, {4207, "G1", "G1"}, {4208, "H1", "H1"}, {4209, "J1", "J1"}, {4210, "K1", "K1"},
        {4211, "A4", "A3"}, {4212, "C3", "C3"}, {4213, "F2", "F2"}, {4214, "G2", "G2"}, {4215, "C2", "C2"},
        {4216, "D2", "D4"}, {4217, "J2", "J2"}, {4218, "C4", "C4"}, {4219, "G3", "G3"},
    };
    for (const auto& c : cases) {
        // Index 24123 divided by 1000 is category 24, where 4201 gives A5; index 1200 is category
        // 1, where it gives A1.
        EXPECT_EQ(DovraScheduleNumberToCode(24123, c.number), c.inCategory24) << c.number;
        EXPECT_EQ(DovraScheduleNumberToCode(1200, c.number), c.elsewhere) << c.number;
    }
    // The category is its index's thousands.
    EXPECT_EQ(DovraScheduleNumberToCode(24000, 4216), "D2");
    // 24999 is the last index of category 24; 23999 and 25000 lie just outside it and get D4 in
    // place of D2.
    EXPECT_EQ(DovraScheduleNumberToCode(24999, 4216), "D2");
    EXPECT_EQ(DovraScheduleNumberToCode(23999, 4216), "D4");
    EXPECT_EQ(DovraScheduleNumberToCode(25000, 4216), "D4");

    // 4200 and 4220 border the valid range on either side, and -4201 shows that the sign is not
    // dropped.
    for (const int invalid : {4230, 4200, 4220, 0, -4201}) {
        try {
            DovraScheduleNumberToCode(24123, invalid);
            ADD_FAILURE() << invalid;
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("horaire Dovra  #%1 invalide").arg(invalid));
        }
    }
}
