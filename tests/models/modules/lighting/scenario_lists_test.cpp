/*
 * Exercises the five dependent choice lists that lead a user to one scenario: existing type,
 * existing category, action, new type and new category. The lists read the scenarios from a small
 * XML database and filter them by zone kind, then by each choice in turn; a list left with a
 * single entry is chosen by itself. Results go back through the zone interface, as a scenario
 * number and a type and category for each luminaire. A fake zone stores those calls, so the tests
 * can compare what the lists show with what they told the zone.
 */
#include "models/modules/lighting/scenario_lists.h"

#include "framework/model/var_list.h"

#include <gtest/gtest.h>

namespace
{

// Lamp types 1 "T12", 2 "T8", 3 "DEL"; categories 1 "4 pi", 2 "8 pi",
// 3 "100 W"; luminaires 11 (T12 4 pi), 12 (T12 8 pi), 21 (T8 4 pi),
// 22 (T8 8 pi), 31 (DEL 100 W).
const char* const kDatabase =
    "<Xel-Eclairage>"
    "<LampTypes>"
    "<LampType><ID>1</ID><Name>T12</Name></LampType>"
    "<LampType><ID>2</ID><Name>T8</Name></LampType>"
    "<LampType><ID>3</ID><Name>DEL</Name></LampType>"
    "</LampTypes>"
    "<LampCategories>"
    "<LampCategory><ID>1</ID><Name>4 pi</Name></LampCategory>"
    "<LampCategory><ID>2</ID><Name>8 pi</Name></LampCategory>"
    "<LampCategory><ID>3</ID><Name>100 W</Name></LampCategory>"
    "</LampCategories>"
    "<Luminaires>"
    "<Luminaire><ID>11</ID><lampTypeID>1</lampTypeID><lampCategeoryID>1</lampCategeoryID></Luminaire>"
    "<Luminaire><ID>12</ID><lampTypeID>1</lampTypeID><lampCategeoryID>2</lampCategeoryID></Luminaire>"
    "<Luminaire><ID>21</ID><lampTypeID>2</lampTypeID><lampCategeoryID>1</lampCategeoryID></Luminaire>"
    "<Luminaire><ID>22</ID><lampTypeID>2</lampTypeID><lampCategeoryID>2</lampCategeoryID></Luminaire>"
    "<Luminaire><ID>31</ID><lampTypeID>3</lampTypeID><lampCategeoryID>3</lampCategeoryID></Luminaire>"
    "</Luminaires>"
    "<Scenarios>"
    "<Scenario><ID>1</ID><lumiBeforeID>11</lumiBeforeID><lumiAfterID>21</lumiAfterID><ActionNo>2</ActionNo>"
    "<okIntZone>TRUE</okIntZone></Scenario>"
    "<Scenario><ID>2</ID><lumiBeforeID>11</lumiBeforeID><lumiAfterID>21</lumiAfterID><ActionNo>3</ActionNo>"
    "<okIntZone>TRUE</okIntZone></Scenario>"
    "<Scenario><ID>3</ID><lumiBeforeID>12</lumiBeforeID><lumiAfterID>22</lumiAfterID><ActionNo>3</ActionNo>"
    "<okIntZone>TRUE</okIntZone></Scenario>"
    "<Scenario><ID>4</ID><lumiBeforeID>11</lumiBeforeID><lumiAfterID>31</lumiAfterID><ActionNo>3</ActionNo>"
    "<okExtZone>TRUE</okExtZone></Scenario>"
    "<Scenario><ID>5</ID><lumiBeforeID>21</lumiBeforeID><lumiAfterID>21</lumiAfterID><ActionNo>1</ActionNo>"
    "<okNewC>TRUE</okNewC></Scenario>"
    "<Scenario><ID>6</ID><lumiBeforeID>12</lumiBeforeID><lumiAfterID>21</lumiAfterID><ActionNo>3</ActionNo>"
    "<okNewC>TRUE</okNewC></Scenario>"
    "<Scenario><ID>7</ID><lumiBeforeID>11</lumiBeforeID><lumiAfterID>21</lumiAfterID><ActionNo>3</ActionNo>"
    "<okNewC>TRUE</okNewC></Scenario>"
    "<Scenario><ID>8</ID><lumiBeforeID>11</lumiBeforeID><lumiAfterID>22</lumiAfterID><ActionNo>3</ActionNo>"
    "<okNewC>TRUE</okNewC></Scenario>"
    "</Scenarios>"
    "</Xel-Eclairage>";

// A zone that records what the lists ask of it.
class TFakeZone : public IOrvEclScenarioListZone
{
public:
    // The zone owns the parsed database and hands out a bare pointer to it, so it has to outlive
    // the lists built on it. The tests declare the zone first for that reason.
    TFakeZone() : Database(OpenLightingDatabase(QString::fromUtf8(kDatabase))) {}

    const TXMLXelEclairageType* ScenarioDatabase() const override { return Database.get(); }
    TOrveclZoneType ZoneTypeOf() const override { return TypeOf; }
    // The flag counts for an interior zone alone; with another kind the lists are told that it is
    // no new construction.
    bool ZoneIsNew() const override { return IsNew && TypeOf == TOrveclZoneType::ecztInterior; }
    bool ProjectLocked() const override { return Locked; }
    void SetZoneScenarioID(int Value) override
    {
        ScenarioID = Value;
        // Counting the calls reveals a repeated setting of the same number, which ScenarioID alone
        // would hide.
        ++ScenarioSettings;
    }
    void SetLuminaireByTypCat(TOrveclLuminaireType Kind, int TypID, int CatID) override
    {
        // Slot 0 is the existing luminaire and slot 1 the new one.
        Bound[Kind == TOrveclLuminaireType::ecltBefore ? 0 : 1] = {TypID, CatID};
    }

    IXMLXelEclairageType Database;
    TOrveclZoneType TypeOf = TOrveclZoneType::ecztInterior;
    bool IsNew = false;
    bool Locked = false;
    // -99 means that the lists never called; they report -1 themselves when no scenario fits, so
    // the two cases stay apart.
    int ScenarioID = -99;
    int ScenarioSettings = 0;
    std::array<std::pair<int, int>, 2> Bound{{{-99, -99}, {-99, -99}}};
};

QStringList Texts(const TOrvEclScenIDlist& lists, TOrveclListType ListType)
{
    QStringList texts;
    for (const TOrveclListItem& item : lists.GetList(ListType))
        texts.append(item.Text);
    return texts;
}

using enum TOrveclListType;

TEST(ScenarioLists, ChoicesNarrowTheListsDownToOneScenario)
{
    TFakeZone zone;
    TOrvEclScenIDlist lists(zone);
    // An interior zone keeps scenarios 1, 2 and 3. They all start from a T12 luminaire, 11 or 12,
    // which differ in category.
    lists.Execute();
    // A single existing type is chosen by itself; two categories wait for a choice.
    EXPECT_EQ(Texts(lists, ecliBeforeTyp), QStringList{"T12"});
    EXPECT_EQ(lists.GetListID(ecliBeforeTyp), 1);
    EXPECT_EQ(Texts(lists, ecliBeforeCat), (QStringList{"4 pi", "8 pi"}));
    EXPECT_EQ(lists.GetListIndex(ecliBeforeCat), -1);
    EXPECT_EQ(lists.GetListCount(ecliAction), 0);
    EXPECT_EQ(zone.ScenarioID, -1);
    // A half-made choice is passed on at once, with -1 for the category still missing.
    EXPECT_EQ(zone.Bound[0], std::make_pair(1, -1));

    // 4 pi leaves scenarios 1 and 2, which differ in their action, so the scenario stays open at
    // -1.
    lists.SelectListItem(ecliBeforeCat, 0);
    EXPECT_EQ(zone.Bound[0], std::make_pair(1, 1));
    EXPECT_EQ(Texts(lists, ecliAction),
              (QStringList{"Remplacement un pour un des luminaires", "Réagencement des luminaires"}));
    EXPECT_EQ(lists.GetNbOfIDscen(ecliAction), 2);
    EXPECT_EQ(zone.ScenarioID, -1);

    lists.SelectListItem(ecliAction, 1);
    // The identifier is the action number of the database, not the position in the list, which is
    // 1.
    EXPECT_EQ(lists.GetListID(ecliAction), 3);
    EXPECT_EQ(lists.GetListValue(ecliAfterTyp), "T8");
    EXPECT_EQ(lists.GetListValue(ecliAfterCat), "4 pi");
    // Both remaining lists have one entry each, from luminaire 21, and choosing them by themselves
    // completes scenario 2.
    EXPECT_EQ(zone.ScenarioID, 2);

    // Another existing category keeps the action whose name is still offered.
    lists.SelectListItem(ecliBeforeCat, 1);
    EXPECT_EQ(lists.GetListValue(ecliAction), "Réagencement des luminaires");
    EXPECT_EQ(zone.ScenarioID, 3);
    lists.SelectListItem(ecliBeforeCat, 0);
    // Back at 4 pi the action is again the second of two entries. It is found by its name; keeping
    // the former index 0 would have switched to one-for-one replacement.
    EXPECT_EQ(lists.GetListIndex(ecliAction), 1);
    EXPECT_EQ(zone.ScenarioID, 2);
}

TEST(ScenarioLists, AZoneKindNoScenarioAllowsGetsEmptyListsAndNoScenario)
{
    TFakeZone zone;
    // No scenario in the database is open to this kind, which must empty all five lists and not
    // leave older entries behind.
    zone.TypeOf = TOrveclZoneType::ecztExitSigns;
    TOrvEclScenIDlist lists(zone);
    lists.Execute();
    for (TOrveclListType list : {ecliBeforeTyp, ecliBeforeCat, ecliAction, ecliAfterTyp, ecliAfterCat})
        EXPECT_EQ(lists.GetListCount(list), 0) << static_cast<int>(list);
    EXPECT_EQ(zone.ScenarioID, -1);

    zone.TypeOf = TOrveclZoneType::ecztExterior;
    // The lists do not watch the zone: after a change of kind they have to be executed again.
    // Scenario 4 is the one exterior scenario, so each list chooses its single entry.
    lists.Execute();
    EXPECT_EQ(Texts(lists, ecliAfterTyp), QStringList{"DEL"});
    EXPECT_EQ(zone.ScenarioID, 4);
}

TEST(ScenarioLists, NewConstructionOffersTheActionsAndTakesTheScenarioOfTheChosenText)
{
    TFakeZone zone;
    zone.IsNew = true;
    TOrvEclScenIDlist lists(zone);
    // New construction keeps scenarios 5 to 8. The existing luminaire plays no part, so the first
    // two lists stay empty although the scenarios name one.
    lists.Execute();
    EXPECT_EQ(lists.GetListCount(ecliBeforeTyp), 0);
    EXPECT_EQ(lists.GetListCount(ecliBeforeCat), 0);
    // Scenarios 6, 7 and 8 give one action text, shown once.
    EXPECT_EQ(Texts(lists, ecliAction), (QStringList{"Régulation", "Installation de luminaires"}));

    lists.SelectListItem(ecliAction, 1);
    EXPECT_EQ(Texts(lists, ecliAfterTyp), QStringList{"T8"});
    // Scenarios 6 and 7 both give "4 pi", scenario 8 "8 pi": the second item
    // is scenario 8, not the second scenario kept.
    EXPECT_EQ(Texts(lists, ecliAfterCat), (QStringList{"4 pi", "8 pi"}));
    // The index here counts the scenarios kept, 6, 7 and 8, and not the texts shown; using the
    // item's position would pick scenario 7 for "8 pi".
    EXPECT_EQ(lists.GetIDscen(ecliAfterCat, 1), 7);
    lists.SelectListItem(ecliAfterCat, 1);
    EXPECT_EQ(zone.ScenarioID, 8);
    lists.SelectListItem(ecliAfterCat, 0);
    // Where one text stands for several scenarios, the first one kept wins: 6 and not 7.
    EXPECT_EQ(zone.ScenarioID, 6);
}

TEST(ScenarioLists, ALockedProjectShowsOnlyTheStoredChoices)
{
    TFakeZone zone;
    TOrvEclScenIDlist lists(zone);
    lists.Execute();
    lists.SelectListItem(ecliBeforeCat, 0);
    lists.SelectListItem(ecliAction, 1);
    ASSERT_EQ(zone.ScenarioID, 2);
    // The number of calls is noted before locking, to prove that a locked project is displayed
    // without writing to the zone.
    const int settings = zone.ScenarioSettings;

    zone.Locked = true;
    lists.Execute();
    EXPECT_EQ(Texts(lists, ecliAction), QStringList{"Réagencement des luminaires"});
    // The stored action was item 1 and becomes item 0, as it is now alone in its list. Its
    // identifier 3 does not change.
    EXPECT_EQ(lists.GetListIndex(ecliAction), 0);
    EXPECT_EQ(lists.GetListID(ecliAction), 3);
    EXPECT_EQ(Texts(lists, ecliAfterCat), QStringList{"4 pi"});
    EXPECT_EQ(zone.ScenarioSettings, settings);
}

TEST(ScenarioLists, StoredChoicesBindBothLuminaires)
{
    TFakeZone zone;
    TOrvEclScenIDlist lists(zone);
    // The five numbers follow the order of the lists: existing type 1 and category 2, action 3,
    // new type 2 and category 2. They are saved under SID0 to SID4 in that order.
    lists.SetValuesFromScen({1, 2, 3, 2, 2});
    TOrvvarList stored;
    lists.SaveVar(stored);
    EXPECT_EQ(stored.GetVarI(QStringLiteral("SID0"), -9), 1);
    EXPECT_EQ(stored.GetVarI(QStringLiteral("SID4"), -9), 2);

    TOrvEclScenIDlist restored(zone);
    // Loading is enough to bind both luminaires; no Execute() is needed.
    restored.LoadVar(stored);
    EXPECT_EQ(restored.GetListID(ecliAction), 3);
    EXPECT_EQ(zone.Bound[0], std::make_pair(1, 2));
    EXPECT_EQ(zone.Bound[1], std::make_pair(2, 2));

    TOrvEclScenIDlist empty(zone);
    // Missing entries read as -1, and that is also passed to the zone, where it replaces the
    // earlier binding (2, 2).
    empty.LoadVar(TOrvvarList());
    EXPECT_EQ(empty.GetListID(ecliBeforeTyp), -1);
    EXPECT_EQ(zone.Bound[1], std::make_pair(-1, -1));
}

TEST(ScenarioLists, TextsAndIdentifiersOfAScenario)
{
    TFakeZone zone;
    // These lookups go straight to the database, so they work on a constant object whose lists
    // were never filled.
    const TOrvEclScenIDlist lists(zone);
    // Scenario 8 leads to luminaire 22, whose category is 2; its existing luminaire 11 gives the
    // "T12" below.
    EXPECT_EQ(lists.GetIDOfScenario(ecliAfterCat, 8), 2);
    EXPECT_EQ(lists.GetTextOfScenario(ecliBeforeTyp, 8), "T12");
    EXPECT_EQ(lists.GetTextOfScenario(ecliAction, 1), "Remplacement un pour un des luminaires");
    // Unknown scenarios, identifiers and positions give -1 or an empty text and no exception,
    // unlike the caption functions for enumeration values.
    EXPECT_EQ(lists.GetIDOfScenario(ecliAction, 99), -1);
    EXPECT_EQ(lists.GetTextOfScenario(ecliAction, -1), "");
    EXPECT_EQ(lists.GetTextOfID(ecliAction, 7), "");
    EXPECT_EQ(lists.GetTextOfID(ecliAfterCat, 3), "100 W");
    EXPECT_EQ(lists.GetIDscen(ecliAction, -1), -1);
}

}  // namespace
