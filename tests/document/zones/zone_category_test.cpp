/*
 * Checks the zone categories of a building: their option string, the limits on adding zones, and
 * the searches that run across all categories. Each test describes categories as XML fragments,
 * and the fixture puts a template category in front and loads the result into two identical
 * buildings. Every list starts with a template item at index 0, and much of what is checked is
 * whether an operation skips it, as zone searches do, or includes it, as plain indexing does.
 */
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace
{

// The number is passed as text and goes into the XML exactly as spelled.
QString N(const char* tag, const char* number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(tag), QLatin1String(number));
}

// The Id comes first and `body` follows it inside the item. Whether the result is a template or a
// real zone depends on its position alone: the first zone in a "Data" list is the template,
// whatever its Id.
QString Zone(const char* id, const QString& body = QString())
{
    return QStringLiteral("<DataItem><Id>%1</Id>%2</DataItem>").arg(QLatin1String(id), body);
}

// A level of display cases with `count` items, the template included.
QString Cases(int count)
{
    QString items;
    for (int i = 0; i < count; ++i)
        items += QStringLiteral("<DataItem/>");
    return QStringLiteral("<ZonesChilledCounters><MidTempChilledCounter><ChilledCounter><Data>%1</Data>"
                          "</ChilledCounter></MidTempChilledCounter></ZonesChilledCounters>")
        .arg(items);
}

// Installs the zone classes before a test loads its document and resets them afterwards, since
// that registration is shared by all tests in the process.
class ZoneCategoryTest : public ::testing::Test
{
protected:
    ZoneCategoryTest() { InstallZoneClasses(); }
    ~ZoneCategoryTest() override { ResetZoneClasses(); }

    // Two buildings with the same categories: the template, then one per
    // item of `categories` (its inner XML after "<Index>").
    TXMLZoneCategoryDataContainer* Categories(const QStringList& categories, int building = 0)
    {
        // The template category has the Index 7 and a single zone, T, so tests can tell whether a
        // search looks into it. The categories a test passes start at item 1.
        QString items =
            QStringLiteral("<ZoneCategoryDataItem><Index>7</Index><Data>%1</Data></ZoneCategoryDataItem>")
                .arg(Zone("T"));
        for (const QString& category : categories)
            items += QStringLiteral("<ZoneCategoryDataItem>%1</ZoneCategoryDataItem>").arg(category);
        const QString vocation =
            QStringLiteral(
                "<VocationItem><Zones><ZoneCategoryData>%1</ZoneCategoryData></Zones></VocationItem>")
                .arg(items);
        // The same building is inserted twice, so a difference between building 0 and building 1
        // can only come from position. `building` must be 0 or 1, as it is used as an index
        // without a check.
        document.LoadFromBytes(QStringLiteral("<Root>%1%1</Root>").arg(vocation).toUtf8());
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        auto* zones = TXMLNode::As<TXMLZoneCategoryContainer>(root->VocationItem()[building]->Get_Zones());
        return zones->Get_ZoneCategoryData();
    }

    TXMLDocument document;
};

TEST_F(ZoneCategoryTest, OptionsAreFlagsOfTheirOwnName)
{
    TXMLZoneCategoryDataContainer* categories =
        Categories({QStringLiteral("<Options>POOL=1|CORRIDOR=0</Options>")});
    TXMLZoneContainer* category = categories->Get_Item(1);
    EXPECT_TRUE(category->Get_POOL());
    EXPECT_FALSE(category->Get_CORRIDOR());
    EXPECT_FALSE(category->Get_CHAMBRE());
    // An existing option is changed in place, so POOL stays in front of CORRIDOR.
    category->Set_CORRIDOR(true);
    EXPECT_EQ(category->Get_Options(), QStringLiteral("POOL=1|CORRIDOR=1"));
    // Switching an option off writes "=0" and keeps the entry, while an option not yet present,
    // such as SCHEDULE_GRP, is appended at the end.
    category->Set_POOL(false);
    category->Set_SCHEDULE_GRP(12);
    EXPECT_EQ(category->Get_Options(), QStringLiteral("POOL=0|CORRIDOR=1|SCHEDULE_GRP=12"));
    EXPECT_EQ(category->Get_SCHEDULE_GRP(), 12);

    // Only the value 1 switches a flag on, so POOL=2 reads as false, and a group that is not a
    // number reads as 0. HasOption must agree with the accessor in each row.
    const struct
    {
        const char* options;
        bool pool;
        int group;
    } cases[] = {
        {"SCHEDULE_GRP=x", false, 0},
        {"POOL=2|SCHEDULE_GRP=3", false, 3},
        {"pool=1", true, 0},  // names are found in any case
        {"", false, 0},
    };
    for (const auto& c : cases) {
        category->Set_Options(QString::fromLatin1(c.options));
        EXPECT_EQ(category->Get_POOL(), c.pool) << c.options;
        EXPECT_EQ(category->HasOption(u"POOL"), c.pool) << c.options;
        EXPECT_EQ(category->Get_SCHEDULE_GRP(), c.group) << c.options;
    }
}

TEST_F(ZoneCategoryTest, EveryStoredOptionKeywordHasItsAccessors)
{
// Expands the option list to one string per entry by turning the name into text; the trailing
// comma separates the entries of the set's initializer. The kind of option is not used.
#define ORV_OPTION_NAME(Kind, Name) QStringLiteral(#Name),
    const QSet<QString> accessors = {TXMLZONECONTAINER_OPTIONS(ORV_OPTION_NAME)};
#undef ORV_OPTION_NAME
    QSet<QString> stored;
    for (QStringView keyword : ZoneCategoryOptionKeywords)
        stored.insert(keyword.toString());
    // Comparing sets catches a name present on one side but not on the other. Order and repeated
    // names make no difference.
    EXPECT_EQ(accessors, stored);
}

TEST_F(ZoneCategoryTest, ZonesAreAddedBelowBothMaximaInTheReferenceBuildingOnly)
{
    // The category holds the template and two real zones. A maximum of 3 leaves room for one more
    // and a maximum of 2 does not; "x" is no number and sets no limit. The last row is refused
    // because it asks the second building, not because of a count.
    const struct
    {
        const char* maxOccurs;
        int building;
        bool canAdd;
    } cases[] = {
        {"", 0, true},  // no maximum of its own: 9999
        {"x", 0, true}, {"3", 0, true}, {"2", 0, false}, {"", 1, false},
    };
    for (const auto& c : cases) {
        TXMLZoneCategoryDataContainer* categories =
            Categories({QStringLiteral("<Index>4</Index><MaxOccurs>%1</MaxOccurs><Data>%2</Data>")
                            .arg(QLatin1String(c.maxOccurs), Zone("T") + Zone("A") + Zone("B"))},
                       c.building);
        TXMLDataContainer* zones = categories->Get_Item(1)->Get_Data();
        EXPECT_EQ(zones->GetRealZoneCount(), 2);
        EXPECT_EQ(zones->CanAddZone(), c.canAdd) << c.maxOccurs << " " << c.building;
    }
    TXMLZoneCategoryDataContainer* categories = Categories({QStringLiteral("<MaxOccurs/>")});
    EXPECT_EQ(categories->Get_Item(1)->Get_MaxOccurs(), 9999);
    EXPECT_EQ(categories->Get_Item(1)->Get_MinOccurs(), 0);
}

TEST_F(ZoneCategoryTest, ZoneListsAndCategoriesAddAndInsertEmptyItems)
{
    TXMLZoneCategoryDataContainer* categories =
        Categories({QStringLiteral("<Data>%1</Data>").arg(Zone("T"))});
    TXMLDataContainer* zones = categories->Get_Item(1)->Get_Data();
    TXMLZone* last = zones->Add();
    // Index 1 is the first place after the template T. The zone added before moves from 1 to 2,
    // and asking for index 3 gives null.
    TXMLZone* first = zones->Insert(1);
    EXPECT_EQ(zones->Get_Zone(1), first);
    EXPECT_EQ(zones->Get_Zone(2), last);
    EXPECT_EQ(zones->Get_Zone(3), nullptr);
    EXPECT_TRUE(last->IsEmptyElement());
    EXPECT_EQ(last->LocalName(), QStringLiteral("DataItem"));

    TXMLZoneContainer* added = categories->Add();
    EXPECT_EQ(categories->GetZoneCategory(2), added);
    // Plain positions count the template, so Insert(0) puts the new category in front of it. The
    // total is the template, the given category and the two new ones: 4.
    TXMLZoneContainer* inserted = categories->Insert(0);
    EXPECT_EQ(categories->GetZoneCategory(0), inserted);
    EXPECT_EQ(categories->GetZoneCategory(0)->LocalName(), QStringLiteral("ZoneCategoryDataItem"));
    EXPECT_EQ(categories->Count(), 4);
}

TEST_F(ZoneCategoryTest, LookUpsReadTheRealZonesOnly)
{
    // The first Z1 in category 4 is its template and the second is a real zone, so a search by
    // this Id shows whether templates are skipped. Z2 has a name with the "§ " prefix and Z3 one
    // without.
    TXMLZoneCategoryDataContainer* categories = Categories({
        QStringLiteral("<Index>4</Index><Data>%1</Data>")
            .arg(Zone("Z1") + Zone("Z1") + Zone("Z2", QStringLiteral("<DisplayName>§ Salle</DisplayName>"))),
        QStringLiteral("<Index>5</Index><Data>%1</Data>")
            .arg(Zone("T") + Zone("Z3", QStringLiteral("<DisplayName>Hall</DisplayName>"))),
    });
    TXMLDataContainer* four = categories->Get_Item(1)->Get_Data();
    TXMLDataContainer* five = categories->Get_Item(2)->Get_Data();
    // Kept to compare at the end: searching must not create or change elements, even when nothing
    // is found.
    const QString before = categories->XmlText();

    EXPECT_EQ(categories->FindZoneById(QStringLiteral("Z1")), four->Get_Zone(1));
    EXPECT_EQ(categories->FindZoneById(QStringLiteral("z1")), nullptr);
    EXPECT_EQ(categories->FindZoneById(QStringLiteral("T")), nullptr);  // a template
    EXPECT_EQ(categories->FindZoneById(QString()), nullptr);
    // The "§ " prefix is ignored on both sides: "Salle" finds the stored "§ Salle", and "§ Hall"
    // finds the stored "Hall". Upper and lower case still matter.
    EXPECT_EQ(categories->FindZoneByName(QStringLiteral("Salle")), four->Get_Zone(2));
    EXPECT_EQ(categories->FindZoneByName(QStringLiteral("§ Hall")), five->Get_Zone(1));
    EXPECT_EQ(categories->FindZoneByName(QStringLiteral("salle")), nullptr);
    EXPECT_EQ(categories->FindZoneByName(QString()), nullptr);
    // Unlike the zone searches, this one includes the template: Index 7 returns item 0.
    EXPECT_EQ(categories->FindCategoryByIndex(7), categories->Get_Item(0));
    EXPECT_EQ(categories->FindCategoryByIndex(5), categories->Get_Item(2));
    EXPECT_EQ(categories->FindCategoryByIndex(0), nullptr);
    // Positions run on through the categories without their templates: Z1 is 0, Z2 is 1 and Z3 is
    // 2. Positions outside that range give null, negative ones included.
    EXPECT_EQ(categories->GetZoneCount(), 3);
    EXPECT_EQ(categories->GetZone(0), four->Get_Zone(1));
    EXPECT_EQ(categories->GetZone(2), five->Get_Zone(1));
    EXPECT_EQ(categories->GetZone(3), nullptr);
    EXPECT_EQ(categories->GetZone(-1), nullptr);
    EXPECT_EQ(categories->XmlText(), before);
}

TEST_F(ZoneCategoryTest, ZonesOfASystem)
{
    const auto served = [](const char* id, const char* indirect, const char* area) {
        return Zone(
            id,
            QStringLiteral("<CVC>S1</CVC><IsIndirectCVC>%1</IsIndirectCVC>").arg(QLatin1String(indirect)) +
                N("ZonesArea", area));
    };
    // Two zones are there to be left out: the template T, although it names S1, and B, which has
    // the largest area, 90, but belongs to S2. Among the zones of S1, C and D tie at 80.
    TXMLZoneCategoryDataContainer* categories =
        Categories({QStringLiteral("<Data>%1</Data>")
                        .arg(Zone("T", QStringLiteral("<CVC>S1</CVC>")) + served("A", "-1", "50") +
                             Zone("B", QStringLiteral("<CVC>S2</CVC>") + N("ZonesArea", "90")) +
                             served("C", "1", "80") + served("D", "", "80") + served("E", "0", "20"))});
    // Turns a null result into "none", so that found and not found can be compared in the same
    // way.
    const auto id = [](TXMLZone* zone) { return zone ? zone->Get_Id() : QStringLiteral("none"); };
    const QString s1 = QStringLiteral("S1");

    // Starting at -1 shows that both counts are assigned by the call and not added to what was
    // there.
    int direct = -1, indirect = -1;
    // S1 serves A, C, D and E. Only C, with the value 1, is indirect; -1, an empty value and 0 all
    // count as direct, giving 3 and 1.
    EXPECT_EQ(categories->CountZonesOfCVC(s1, direct, indirect), 4);
    EXPECT_EQ(direct, 3);
    EXPECT_EQ(indirect, 1);
    // A zone at -1 is direct for the counts and for the look-up alike.
    EXPECT_EQ(id(categories->GetDirectZoneOfCVC(s1, 0)), QStringLiteral("A"));
    // Positions count within the chosen kind: the direct zones are A, D and E, so 2 is E. Among
    // all zones of S1, position 1 is C.
    EXPECT_EQ(id(categories->GetDirectZoneOfCVC(s1, 2)), QStringLiteral("E"));
    EXPECT_EQ(id(categories->GetDirectZoneOfCVC(s1, 3)), QStringLiteral("none"));
    EXPECT_EQ(id(categories->GetIndirectZoneOfCVC(s1, 0)), QStringLiteral("C"));
    EXPECT_EQ(id(categories->GetIndirectZoneOfCVC(s1, 1)), QStringLiteral("none"));
    EXPECT_EQ(id(categories->GetZoneOfCVC(s1, 1)), QStringLiteral("C"));
    // Equal areas: the first met stays.
    EXPECT_EQ(id(categories->GetLargestZoneOfCVC(s1)), QStringLiteral("C"));
    EXPECT_EQ(id(categories->GetLargestZoneOfCVC(QStringLiteral("S9"))), QStringLiteral("none"));
    EXPECT_EQ(id(categories->FindOtherZoneOfCVC(s1, QStringLiteral("A"))), QStringLiteral("C"));
    EXPECT_EQ(id(categories->FindOtherZoneOfCVC(QStringLiteral("S2"), QStringLiteral("B"))),
              QStringLiteral("none"));
}

TEST_F(ZoneCategoryTest, DisplayCasesBeyondTheFirstAreCountedInDisplayCaseCategories)
{
    TXMLZoneCategoryDataContainer* categories = Categories({
        QStringLiteral("<Options>CHILLED_COUNTER=1</Options><Data>%1</Data>")
            .arg(Zone("T", Cases(5)) + Zone("A", Cases(3)) + Zone("B", Cases(2)) + Zone("C", Cases(1)) +
                 Zone("D")),
        QStringLiteral("<Options>CHILLED_COUNTER=0</Options><Data>%1</Data>")
            .arg(Zone("T") + Zone("E", Cases(4))),
    });
    // Each zone counts its items less the template: A gives 2, B gives 1, C and D give 0, together
    // 3. The five items of the template zone T are left out.
    EXPECT_EQ(categories->Get_Item(1)->Get_Data()->GetChilledCounterCountExcept(QString()), 3);
    // The zone list counts without looking at the category's option, so E gives 4 - 1 = 3 here.
    // The total over all categories does look at it and leaves E out, since CHILLED_COUNTER is 0.
    EXPECT_EQ(categories->Get_Item(2)->Get_Data()->GetChilledCounterCountExcept(QString()), 3);
    EXPECT_EQ(categories->GetChilledCounterCount(QString()), 3);
    // The named zone is excluded: 3 less the 2 of A leaves the 1 of B.
    EXPECT_EQ(categories->GetChilledCounterCount(QStringLiteral("A")), 1);
}

}  // namespace
