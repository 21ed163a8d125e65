/*
 * Exercises the path from a numbered message to its final text and, for certain numbers, to a
 * prevalidation item. The fixture connects an in-memory catalogue and item store to a services
 * object, then AddError is called and both the list and the store are read back. The last tests
 * work without the fixture: they cover the absence of services, the numbers that make items, and
 * parameter replacement by itself.
 */
#include "models/modules/base/msg_validation_list.h"

#include "models/modules/base/memory_services.h"

#include <gtest/gtest.h>

namespace
{

QString Param(QStringView name, const char* value)
{
    return TOrvPmeMsgParams::Make(name, QString::fromUtf8(value));
}

class MsgValidationList : public testing::Test
{
protected:
    MsgValidationList()
    {
        Hints.Add({10203, QStringLiteral("Zone [ZoneName] trop froide\r\n"),
                   QStringLiteral("La zone [zonename] de [ObjectID]"), QStringLiteral("Zone [ZONENAME] too cold"),
                   QString(), QStringLiteral("Vérifier [ZoneName]")});
        Hints.Add({10103, QStringLiteral("Compresseur [ObjectName]"), QString(), QString(), QString(), QString()});
        Services.SetHints(&Hints);
        Services.SetPrevalidationItems(&Items);
    }

    // Services receives the addresses of Hints and Items, so both are declared before it and
    // destroyed after it.
    TOrvPmeMemoryHintsCatalogue Hints;
    TOrvPmeMemoryPrevalidationItems Items;
    TOrvPmeMemoryApplicationServices Services;
    TOrvPmeMsgValidationList List;
};

TEST_F(MsgValidationList, PrevalidationMessageMakesOrUpdatesOneItemPerObject)
{
    const QStringList values{Param(TOrvPmeMsgParams::ZoneName, "Chambre 1"),
                             Param(TOrvPmeMsgParams::ObjectID, "C12")};
    List.AddError(10203, values);
    List.AddError(10203, values);
    List.AddError(10203, {QStringLiteral("objectid=C13")});

    // Three calls give three messages but two items, because the second call has the same key,
    // C12_10203, as the first. The third, with a lower-case parameter name, makes C13_10203.
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(List.Strings(0), "Zone Chambre 1 trop froide");
    EXPECT_EQ(List.Numbers(0), 10203);
    ASSERT_EQ(Items.Count(), 2);
    const TOrvPmeMemoryPrevalidationItem& item = Items.Item(0);
    EXPECT_EQ(item.UID, "C12_10203");
    EXPECT_EQ(item.ID, 10203);
    // The item keeps the line break that ends the catalogue title, while the list text above has
    // lost it.
    EXPECT_EQ(item.Name, "Zone Chambre 1 trop froide\r\n");
    EXPECT_EQ(item.Description, "La zone Chambre 1 de C12");
    EXPECT_EQ(item.Solution, "Vérifier [ZoneName]");
    EXPECT_FALSE(item.Valid);
    EXPECT_EQ(item.MessageType, 2);
    EXPECT_EQ(Items.Item(1).UID, "C13_10203");
}

TEST_F(MsgValidationList, OtherHundredsMakeNoItem)
{
    List.AddError(10103, {Param(TOrvPmeMsgParams::ObjectName, "K1"), Param(TOrvPmeMsgParams::ObjectID, "C1")});
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Strings(0), "Compresseur K1");
    EXPECT_EQ(Items.Count(), 0);
}

TEST_F(MsgValidationList, WithoutObjectIdTheKeyIsTheNumberAlone)
{
    List.AddError(10203, {});
    ASSERT_EQ(Items.Count(), 1);
    EXPECT_EQ(Items.Item(0).UID, "_10203");
}

TEST_F(MsgValidationList, TheKeyTakesTheObjectIdAsItStands)
{
    // Chained QString::arg calls would take %1 and %2 inside the object id for place markers, so
    // the key must be built in a way that leaves them alone.
    List.AddError(10203, {Param(TOrvPmeMsgParams::ObjectID, "C%2 %1")});
    ASSERT_EQ(Items.Count(), 1);
    EXPECT_EQ(Items.Item(0).UID, "C%2 %1_10203");
}

TEST_F(MsgValidationList, MessagesAreKeptWithoutCatalogueEntryCatalogueOrDocument)
{
    // The steps build on each other: a number the catalogue lacks, then no item store, then no
    // catalogue. The second message still gets its catalogue title, with [ZoneName] left in
    // because no such parameter is passed.
    List.AddError(10999, {Param(TOrvPmeMsgParams::ObjectID, "C12")});
    Services.SetPrevalidationItems(nullptr);
    List.AddError(10203, {Param(TOrvPmeMsgParams::ObjectID, "C12")});
    Services.SetHints(nullptr);
    List.AddError(10203, {Param(TOrvPmeMsgParams::ObjectID, "C12")});

    EXPECT_EQ(List.Texts(), (QStringList{QStringLiteral("Message d'erreur #10999 non trouvé !"),
                                         QStringLiteral("Zone [ZoneName] trop froide"),
                                         QStringLiteral("Message d'erreur #10203 non trouvé !")}));
    EXPECT_EQ(Items.Count(), 0);
}

TEST(MsgValidationListServices, NoServicesStillCountsTheMessage)
{
    // A precondition: the list below must find no services object, whatever ran earlier in the
    // same process.
    ASSERT_EQ(PmeApplicationServices(), nullptr);
    TOrvPmeMsgValidationList list;
    list.AddError(30201, {});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), "Message d'erreur #30201 non trouvé !");
}

TEST(MsgValidationListServices, PrevalidationNumbers)
{
    // The hundreds digit decides: 10299 / 100 is 102, which ends in 2, while 20001 / 100 is 200,
    // which ends in 0. A negative number is refused even with the right digit.
    for (const int no : {10203, 10299, 30200, 200})
        EXPECT_TRUE(TOrvPmeMsgValidationList::IsPreValidWarning(no)) << no;
    for (const int no : {10103, 10303, 20000, 20001, -10203})
        EXPECT_FALSE(TOrvPmeMsgValidationList::IsPreValidWarning(no)) << no;
}

TEST(HintParameters, EachParameterReplacedInOrderWhateverTheCase)
{
    TOrvPmeHint hint{1, QStringLiteral("[A] et [a]"), QStringLiteral("[B]"), QStringLiteral("[b]"),
                     QStringLiteral("[A]"), QStringLiteral("[A]")};
    // Parameters apply one after the other to the text already changed: [A] becomes [B], then b=2
    // turns that [B] into 2. The entry without an equals sign has no effect.
    ApplyHintParameters(hint, {QStringLiteral("A=[B]"), QStringLiteral("b=2"), QStringLiteral("sans égal")});
    EXPECT_EQ(hint.Title, "2 et 2");
    EXPECT_EQ(hint.Text, "2");
    EXPECT_EQ(hint.EnglishTitle, "2");
    EXPECT_EQ(hint.EnglishText, "2");
    EXPECT_EQ(hint.Solution, "[A]");
}

}  // namespace
