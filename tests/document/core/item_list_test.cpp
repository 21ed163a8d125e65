/*
 * Checks a named list of entries with an ID, French and English descriptions and an optional
 * replacement ID. The fixture fills one list with three entries, two of them sharing ID 5, and the
 * tests look entries up by position, by ID and by the low bits of a flagged ID. A failed lookup by
 * ID raises, while IndexOfID returns -1.
 */
#include "document/core/item_list.h"

#include "framework/base/orv_exception.h"
#include "framework/localization/velta_localizer.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class ItemListTest : public ::testing::Test
{
protected:
    ItemListTest()
    {
        list.AddItem(5, QStringLiteral("Électricité"), QStringLiteral("Electricity"), 0);
        list.AddItem(7, QStringLiteral("Mazout"), QStringLiteral("Oil"), 5);
        // The repeated ID is accepted and stored, so Count is 3, but lookups by ID 5 keep
        // returning the first entry. This one can be reached only by position.
        list.AddItem(5, QStringLiteral("Double"), QStringLiteral("Duplicate"), 0);
        list.SetDefaultID(7);
    }
    ~ItemListTest() override { ResetVeltaLocalizer(); }

    static QString ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const EOrvException& e) {
            return e.Message();
        }
        return QStringLiteral("(no error)");
    }

    TOrvItemList list{QStringLiteral("HeatingEnergy")};
};

}  // namespace

TEST_F(ItemListTest, EntriesKeepTheirOrderAndTheFirstMatchWins)
{
    EXPECT_EQ(list.Name(), "HeatingEnergy");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOfID(5), 0);
    EXPECT_EQ(list.IndexOfID(6), -1);
    EXPECT_EQ(list.GetItemByID(5).Description, "Électricité");
    EXPECT_EQ(list.GetItem(2).DescriptionEn, "Duplicate");

    const TOrvItemOfList obsolete = list.DefaultItem();
    EXPECT_EQ(obsolete.ID, 7);
    // A replacement ID of 0 means none: entry 7 points to 5 and counts as replaced, entry 0 does
    // not.
    EXPECT_EQ(obsolete.ReplacedByID, 5);
    EXPECT_TRUE(obsolete.IsReplaced());
    EXPECT_FALSE(list.GetItem(0).IsReplaced());
}

TEST_F(ItemListTest, MaskedLookupIgnoresFlagBitsAboveTheId)
{
    const int flagged = 5 | 0x400000;  // 4194309
    // The flag is bit 22. Keeping 22 bits retains bits 0 to 21 and leaves 5; keeping 23 retains
    // the flag, and 4194309 is not in the list.
    EXPECT_EQ(list.GetItemByMaskedID(flagged, 22).ID, 5);
    EXPECT_EQ(ErrorOf([&] { list.GetItemByMaskedID(flagged, 23); }), "Erreur ID invalide");
    // 32 is the widest count accepted and uses the whole integer.
    EXPECT_EQ(list.GetItemByMaskedID(7, 32).ID, 7);
    // The value is -249: all bits above the low eight are set, and masking to 8 bits still leaves
    // 7.
    EXPECT_EQ(list.GetItemByMaskedID((-1 & ~0xFF) | 7, 8).ID, 7);
}

TEST_F(ItemListTest, Errors)
{
    const struct
    {
        const char* name;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"unknown ID", [&] { list.GetItemByID(6); }, "Erreur ID invalide"},
        {"no bits", [&] { list.GetItemByMaskedID(5, 0); }, "NbBits invalide"},
        {"too many bits", [&] { list.GetItemByMaskedID(5, 33); }, "NbBits invalide"},
        {"default not in the list",
         [&] {
             // An ID that is not in the list is accepted here; the error comes only when the
             // default entry is asked for.
             list.SetDefaultID(9);
             list.DefaultItem();
         },
         "Erreur ID invalide"},
        {"index past the end", [&] { list.GetItem(3); }, "Index de liste hors limites (3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.action), c.message) << c.name;
    // An empty list checks its bit count before anything else.
    EXPECT_EQ(ErrorOf([] { TOrvItemList(QStringLiteral("x")).GetItemByMaskedID(1, 0); }), "NbBits invalide");
    EXPECT_EQ(TOrvItemList(QStringLiteral("x")).DefaultID(), 0);
}
