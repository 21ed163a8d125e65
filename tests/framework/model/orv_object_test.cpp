/*
 * Checks the base classes of calculation objects and their lists: titles, tags, enabled state,
 * reference numbers, ownership and listings. A listing runs from a list to its items and on to
 * their own children, writing lines to a variable list and, when it has one, nodes to a tree.
 * Lists of lists count, run and list only their enabled members. The test classes add two things:
 * a zone with children that can count its executions, and an object that counts live instances.
 */
#include "framework/model/orv_object.h"

#include "framework/model/orv_object_list_of.h"

#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "listing_test_support.h"

#include <gtest/gtest.h>

namespace
{

// A calculation object as the models write them: the listing head, its
// values sorted, then its children.
class TZone : public TOrvObjectOfList
{
public:
    // The list pointer only tells the zone where it belongs; it does not add the zone. The counter
    // is optional and must outlive the zone when given.
    explicit TZone(TOrvObjectList* cList = nullptr, const QString& cTitle = QString(),
                   int* executions = nullptr)
        : TOrvObjectOfList(cList, cTitle, QString()), FExecutions(executions)
    {
    }

    void Execute() override
    {
        if (FExecutions)
            ++*FExecutions;
    }

    void Vlist(TOrvvarList& sl) override
    {
        // The base call has to come first: it writes the title and leaves sorting on, so the
        // values below are collected together with its own lines.
        TOrvObjectOfList::Vlist(sl);
        sl.addFmt("Surface", 12.5, 1, 15);
        sl.addFmt("Hauteur", 3);
        // Writes the collected lines out before the children are listed. Without it the children's
        // titles would join the sort and lose their place below this zone.
        sl.SetGoSort(false);
        Children.Vlist(sl);
    }

    // Zones nest to any depth through this list, and an empty one ends the recursion with a title
    // and the count 0.
    TOrvObjectListOf<TZone> Children{"Equipements", ""};

private:
    int* FExecutions;
};

// Counts its live instances in the caller's integer, which must outlive them.
class TCounted : public TOrvObject0
{
public:
    explicit TCounted(int& alive) : FAlive(alive) { ++FAlive; }
    ~TCounted() override { --FAlive; }

private:
    int& FAlive;
};

} // namespace

TEST(TOrvClassVersion, VersionTextShowsTheIdOnlyWhenSet)
{
    TOrvClassVersion version;
    // Without an ID the text is major and minor only; an ID of 7 puts "7:" in front. Name and date
    // never appear in it.
    EXPECT_EQ(version.GetVersion(), "0.0");
    version.SetMajor(2);
    version.SetMinor(1);
    EXPECT_EQ(version.GetVersion(), "2.1");
    version.SetID(7);
    version.SetName("Zone");
    version.SetDate("2024-01-02");
    EXPECT_EQ(version.GetVersion(), "7:2.1");

    TOrvClassVersion copy;
    copy.Assign(version);
    EXPECT_EQ(copy.GetVersion(), "7:2.1");
    EXPECT_EQ(copy.Name(), "Zone");
    EXPECT_EQ(copy.Date(), "2024-01-02");
}

TEST(TOrvObject0, AnEmptyTitleReadsAsTheClassName)
{
    EXPECT_EQ(TOrvObject0().ObjectTitle(), "TOrvObject0");
    EXPECT_EQ(TOrvObject0("Titre").ObjectTitle(), "Titre");
    EXPECT_EQ(TZone().ObjectTitle(), "TZone");
    EXPECT_EQ(TZone().ClassName(), "TZone");
    // Class names of templates are given with their arguments, so that lists of different items
    // can be told apart in a listing.
    EXPECT_EQ(TOrvObjectListOf<TZone>().ObjectTitle(), "TOrvObjectListOf<TZone>");
    TOrvObjectListListOf<TOrvObjectListOf<TZone>> lists;
    // The only argument here is the parent list, so the title stays empty and the class name is
    // used.
    EXPECT_EQ(TOrvObjectListOf<TZone>(&lists).ObjectTitle(), "TOrvObjectListOf<TZone>");
    EXPECT_EQ(lists.ObjectTitle(), "TOrvObjectListListOf<TOrvObjectListOf<TZone>>");
    EXPECT_TRUE(TOrvObject0().Enabled());
}

TEST(TOrvObject0, RootListingIsANodeOnly)
{
    TFakeTreeSink tree;
    TOrvvarList sl(&tree);
    sl.AddNode("Parent");
    sl.AddNode("Enfant");
    TOrvObject0 object;
    // The node closes itself and the caller's form lowers one level more.
    object.Vlist(sl, true);
    EXPECT_EQ(sl.Count(), 0);
    EXPECT_EQ(Text(tree.Paths()), Text(QStringList({"Parent", "Parent/Enfant", "Parent/Enfant/TOrvObject0"})));
    // The two nodes put the level at 2. The object's own node raises it to 3 and closes again, and
    // the extra step down leaves 1.
    EXPECT_EQ(sl.Ptr(), 1);
    object.Vlist(sl);
    // Without the flag the level returns to where it was before the call.
    EXPECT_EQ(sl.Ptr(), 1);
}

TEST(TOrvObject, TagsOfObjectsAndLists)
{
    const TOrvObject object("Title", "Zone1");
    EXPECT_EQ(object.Tag0(), "Zone1");
    EXPECT_EQ(object.Tag(), "Zone1_");
    EXPECT_EQ(object.TagLogic(), "zone1_");
    EXPECT_EQ(object.ObjectTitle(), "Title");

    // A single text is the tag here, while for the root class above it is the title.
    const TOrvObject tagOnly("Zone1");
    EXPECT_EQ(tagOnly.ObjectTitle(), "TOrvObject");
    EXPECT_EQ(tagOnly.Tag(), "Zone1_");

    TOrvObject retagged("Title", "Zone1");
    // The flag decides whether the lower-case tag keeps the trailing underscore; Tag has it in
    // both cases.
    retagged.InitTags("Zone2", false);
    EXPECT_EQ(retagged.Tag(), "Zone2_");
    EXPECT_EQ(retagged.TagLogic(), "zone2");
    // An empty tag stays empty: no lone underscore is added, even with the flag set.
    retagged.InitTags("", true);
    EXPECT_EQ(retagged.Tag(), "");
    EXPECT_EQ(retagged.TagLogic(), "");

    const TOrvObjectListOf<TZone> list("Title", "Zone1");
    EXPECT_EQ(list.Tag0(), "Zone1");
    EXPECT_EQ(list.Tag(), "Zone1_");
    // For a list the lower-case tag has no underscore, unlike that of an object made with the same
    // texts.
    EXPECT_EQ(list.TagLogic(), "zone1");
    const TOrvObjectListOf<TZone> untagged("Title", "");
    EXPECT_EQ(untagged.Tag(), "");
    EXPECT_EQ(untagged.TagLogic(), "");
}

TEST(TOrvObject, ListingHeadNamesTheClassOnlyWhenTheTitleDiffers)
{
    const TCaptionLanguageScope french(TOrvLanguage::lgFrench);
    const TUserFormatSettingsScope frenchUser(FrenchUserFormatSettings());
    TOrvvarList sl;
    TOrvObject object("Zone", "Z1");
    // "Zone" is not the class name, so a ClassName line is added; under the title "TOrvObject" it
    // would say nothing new.
    object.Vlist(sl, QString("Zone"));
    sl.SetGoSort(false);
    object.Vlist(sl, QString("TOrvObject"));
    object.SetEnabled(false);
    object.Vlist(sl, QString("TOrvObject"));
    sl.SetGoSort(false);
    EXPECT_EQ(Text(sl.Lines()), Text(QStringList({"--- Zone ---=", "ClassName=TOrvObject", "Enabled=Oui",
                                       "Tag=Z1_", "Tag0=Z1", "TagLogic=z1_",
                                       "--- TOrvObject ---=", "Enabled=Oui",
                                       "--- TOrvObject ---=", "Enabled=Non", "Tag=Z1_", "Tag0=Z1",
                                       "TagLogic=z1_"})));
}

TEST(TOrvObjectOfList, RefNoIsTheIndexInItsList)
{
    TOrvObjectListOf<TZone> list;
    // The raw pointer is taken before the unique pointer is moved into the list, as it is needed
    // to follow the same zone afterwards.
    auto made = std::make_unique<TZone>(&list);
    TZone* first = made.get();
    EXPECT_EQ(list.Count(), 0);  // the creator adds it
    // A zone that names a list but is not in it reads -1.
    EXPECT_EQ(first->RefNo(), -1);
    list.Add(std::move(made));
    TZone* second = list.GetItem(list.Add(std::make_unique<TZone>(&list)));
    EXPECT_EQ(first->RefNo(), 0);
    EXPECT_EQ(second->RefNo(), 1);
    list.Delete(0);
    // The number is looked up at each read, not stored: once the first zone is deleted, the second
    // goes from 1 to 0.
    EXPECT_EQ(second->RefNo(), 0);

    TZone loose;
    // Without a list there is nothing to search, so the number starts at 0 and keeps what is set.
    EXPECT_EQ(loose.RefNo(), 0);
    loose.SetRefNo(5);
    EXPECT_EQ(loose.RefNo(), 5);
}

TEST(TOrvObjectList, EnabledAndCountFollowTheItems)
{
    TOrvObjectListOf<TZone> list;
    // A list is enabled when at least one item is, so an empty list is not.
    EXPECT_FALSE(list.Enabled());
    EXPECT_EQ(list.NbActives(), 0);

    int executions = 0;
    list.Add(std::make_unique<TZone>(&list, "Off", &executions));
    list.GetItem(0)->SetEnabled(false);
    EXPECT_FALSE(list.Enabled());
    list.Add(std::make_unique<TZone>(&list, "On", &executions));
    list.Add(std::make_unique<TZone>(&list, "On", &executions));
    EXPECT_TRUE(list.Enabled());
    EXPECT_EQ(list.NbActives(), 2);

    // A value written to a list lasts only until the next read.
    list.SetEnabled(false);
    EXPECT_TRUE(list.Enabled());

    list.Execute();
    // Three zones were added and one is disabled, so two run.
    EXPECT_EQ(executions, 2);
}

TEST(TOrvObjectList, OwningListFreesItsItemsAndAViewDoesNot)
{
    int alive = 0;
    {
        TOrvObjectListOf<TCounted> owner;
        TOrvObjectViewOf<TCounted> view;
        EXPECT_TRUE(owner.OwnsObjects());
        EXPECT_FALSE(view.OwnsObjects());
        // Each object is owned by one list and only referred to by the other. The view is declared
        // second and so is destroyed first.
        for (int i = 0; i < 3; ++i)
            view.Add(owner.GetItem(owner.Add(std::make_unique<TCounted>(alive))));
        view.Delete(0);
        view.Clear();
        EXPECT_EQ(alive, 3);
        owner.Delete(0);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(TOrvObjectList, EmptyListListsItsTitleWithZero)
{
    TOrvvarList sl;
    TOrvObjectListOf<TZone> list("Zones", "");
    list.Vlist(sl);
    // The title line is written even with no items, with the count 0 as its value.
    EXPECT_EQ(Text(sl.Lines()), Text(QStringList({"--- Zones ---=0"})));
}

TEST(TOrvObjectList, RefNoOfAListIsItsIndexInTheListOfLists)
{
    TOrvObjectListListOf<TOrvObjectListOf<TZone>> lists;
    auto* first = lists.Add(std::make_unique<TOrvObjectListOf<TZone>>(&lists));
    auto* second = lists.Add(std::make_unique<TOrvObjectListOf<TZone>>("B", "", &lists));
    EXPECT_EQ(first->GetRefNo(), 0);
    EXPECT_EQ(second->GetRefNo(), 1);
    EXPECT_EQ(second->List(), &lists);
    // A list without a parent reads 0, while one that names a parent but was never added to it
    // reads -1, as for zones.
    EXPECT_EQ(TOrvObjectListOf<TZone>().GetRefNo(), 0);
    const TOrvObjectListOf<TZone> stray(&lists);
    EXPECT_EQ(stray.GetRefNo(), -1);
}

TEST(TOrvObjectListList, RunsAndCountsItsEnabledLists)
{
    TOrvObjectListListOf<TOrvObjectListOf<TZone>> lists("Niveaux");
    int executions = 0;
    auto* empty = lists.Add(std::make_unique<TOrvObjectListOf<TZone>>("Vide", ""));
    static_cast<void>(empty);
    auto* full = lists.Add(std::make_unique<TOrvObjectListOf<TZone>>("Plein", ""));
    full->Add(std::make_unique<TZone>(full, "Z", &executions));
    EXPECT_TRUE(lists.Enabled());
    // "Vide" has no items and so is not enabled; only "Plein" counts and runs.
    EXPECT_EQ(lists.NbActives(), 1);
    lists.Execute();
    EXPECT_EQ(executions, 1);
    lists.Clear();
    EXPECT_FALSE(lists.Enabled());
}

TEST(TOrvObjectListList, ListingFollowsTheProtocol)
{
    const TCaptionLanguageScope french(TOrvLanguage::lgFrench);
    const TUserFormatSettingsScope frenchUser(FrenchUserFormatSettings());
    TFakeTreeSink tree;
    TOrvvarList sl(&tree, false, true, false);
    // Init places the root node at level 0, the level the listing has to return to at the end.
    sl.Init("Projet");

    TOrvObjectListListOf<TOrvObjectListOf<TZone>> lists("Niveaux");
    lists.Add(std::make_unique<TOrvObjectListOf<TZone>>("Vide", ""));
    auto* zones = lists.Add(std::make_unique<TOrvObjectListOf<TZone>>("Zones", ""));
    TZone* zone = zones->GetItem(zones->Add(std::make_unique<TZone>(zones, "Zone1")));
    // The disabled zone is left out of the lines, the nodes and the counts: "Zones" shows 1
    // although it holds two.
    zones->GetItem(zones->Add(std::make_unique<TZone>(zones, "Zone2")))->SetEnabled(false);
    zone->Children.Add(std::make_unique<TZone>(&zone->Children, "Evap"));

    lists.Vlist(sl);
    // "Vide" is skipped as a disabled member of a list of lists, but the empty "Equipements" of
    // "Evap" appears with 0, because a zone lists its children without asking whether they are
    // enabled. "Hauteur" comes before "Surface" through the sort, against the order of writing.
    EXPECT_EQ(Text(sl.Lines()), Text(QStringList({"--- Niveaux ---=1",
                                       "--- Zones ---=1",
                                       "--- Zone1 ---=",
                                       "ClassName=TZone",
                                       "Enabled=Oui",
                                       "Hauteur=3",
                                       "Surface=12.5",
                                       "--- Equipements ---=1",
                                       "--- Evap ---=",
                                       "ClassName=TZone",
                                       "Enabled=Oui",
                                       "Hauteur=3",
                                       "Surface=12.5",
                                       "--- Equipements ---=0"})));
    // Nodes carry the count in brackets, and an empty list has none: the last "Equipements" stands
    // alone.
    EXPECT_EQ(Text(tree.Paths()), Text(QStringList({"Projet", "Projet/Niveaux (1)", "Projet/Niveaux (1)/Zones (1)",
                                         "Projet/Niveaux (1)/Zones (1)/Zone1",
                                         "Projet/Niveaux (1)/Zones (1)/Zone1/Equipements (1)",
                                         "Projet/Niveaux (1)/Zones (1)/Zone1/Equipements (1)/Evap",
                                         "Projet/Niveaux (1)/Zones (1)/Zone1/Equipements (1)/Evap/"
                                         "Equipements"})));
    // Every level opened by the listing is closed again, down to the root.
    EXPECT_EQ(sl.Ptr(), 0);
}
