/*
 * Checks the typed object lists, where the type itself decides whether a list owns its items.
 * Owning lists take unique pointers and free what they hold, while views take raw pointers and
 * free nothing. The parts count themselves in an integer owned by the test, which shows when they
 * are destroyed. Compile-time checks cover the calls that must not compile, and the tests cover
 * order, sorting, lifetime and lists of lists.
 */
#include "framework/model/orv_object_list_of.h"

#include "framework/model/var_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Adds one to the caller's counter while it lives. The counter is held by reference and must
// outlive the part, so the tests declare it before their lists.
class TPart : public TOrvObjectOfList
{
public:
    TPart(TOrvObjectList* cList, const QString& cTitle, int& alive)
        : TOrvObjectOfList(cList, cTitle, QString()), FAlive(alive)
    {
        ++FAlive;
    }
    ~TPart() override { --FAlive; }

private:
    int& FAlive;
};

class TValve : public TPart
{
public:
    using TPart::TPart;
    int Size = 0;
};

// What an owning list and a view of parts share; which of the two it is
// follows from its type.
class TParts : public TOrvObjectItemsOf<TPart>
{
public:
    int NbNamed(const QString& cTitle) const
    {
        int count = 0;
        for (const TPart* part : *this)
            count += part->ObjectTitle() == cTitle ? 1 : 0;
        return count;
    }

protected:
    // Protected, so that ownership is not chosen by a caller: the owning and view aliases below
    // build on this class and pass it on.
    TParts(TOwnership cOwnership, const QString& cTitle) : TOrvObjectItemsOf(cOwnership, cTitle, QString()) {}
};

using TOwnedParts = TOrvObjectListOf<TPart, TParts>;
using TPartsView = TOrvObjectViewOf<TPart, TParts>;

// A list class named in the models: a subclass of the owning list.
class TValves : public TOrvObjectListOf<TValve>
{
public:
    // The empty title makes the list answer with its class name, "TValves", and the tag "VL" reads
    // back as "VL_".
    TValves() : TOrvObjectListOf(QString(), QStringLiteral("VL")) {}
};

// True when the list accepts the item as an rvalue. A refused call makes the concept false instead
// of stopping the build, so refusals can be asserted too.
template <class TList, class TItem>
concept CanAdd = requires(TList& list, TItem item)
{
    list.Add(std::move(item));
};

// Ownership is part of the type: an owning list takes no raw pointer, a view
// takes nothing to own, and neither takes an item of another type.
static_assert(CanAdd<TOrvObjectListOf<TPart>, std::unique_ptr<TPart>>);
// An item of a derived class is accepted where its base is expected; the reverse is refused two
// lines below.
static_assert(CanAdd<TOrvObjectListOf<TPart>, std::unique_ptr<TValve>>);
static_assert(!CanAdd<TOrvObjectListOf<TPart>, TPart*>);
static_assert(!CanAdd<TOrvObjectListOf<TValve>, std::unique_ptr<TPart>>);
static_assert(CanAdd<TOrvObjectViewOf<TPart>, TPart*>);
static_assert(!CanAdd<TOrvObjectViewOf<TPart>, std::unique_ptr<TPart>>);
static_assert(!CanAdd<TOrvObjectViewOf<TValve>, TPart*>);
// The shared base has no usable Add at all, since it does not know which of the two forms it is.
static_assert(!CanAdd<TParts, TPart*> && !CanAdd<TParts, std::unique_ptr<TPart>>);
static_assert(!CanAdd<TOrvObjectList, TPart*> && !CanAdd<TOrvObjectList, std::unique_ptr<TPart>>);
static_assert(!CanAdd<TOrvObjectListListOf<TValves>, std::unique_ptr<TOwnedParts>>);

}  // namespace

TEST(TOrvObjectListOf, ItemsComeBackWithTheirOwnTypeInOrder)
{
    int alive = 0;
    TValves valves;
    // Add returns the index of the new item, which GetItem turns into a typed pointer.
    for (int size : {10, 20, 30})
        valves.GetItem(valves.Add(std::make_unique<TValve>(&valves, QString(), alive)))->Size = size;

    std::vector<int> sizes;
    for (TValve* valve : valves)
        sizes.push_back(valve->Size);
    EXPECT_EQ(sizes, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(valves.GetItem(2)->RefNo(), 2);
    EXPECT_EQ(valves.ObjectTitle(), "TValves");
    EXPECT_EQ(valves.Tag(), "VL_");

    valves.Delete(1);
    EXPECT_EQ(alive, 2);
    // With 20 removed from 10, 20, 30, the item 30 moves from index 2 to 1.
    EXPECT_EQ(valves.GetItem(1)->Size, 30);
    EXPECT_EQ(valves.begin(), valves.begin());
    EXPECT_NE(valves.begin(), valves.end());
    EXPECT_EQ(TOrvObjectListOf<TValve>().begin(), TOrvObjectListOf<TValve>().end());
}

TEST(TOrvObjectListOf, SortingKeepsTheOrderOfEqualItemsAndStalesPositionTables)
{
    int alive = 0;
    TValves valves;
    for (int size : {30, 10, 20, 10})
        valves.GetItem(valves.Add(std::make_unique<TValve>(&valves, QString::number(size), alive)))->Size =
            size;
    // Remembers the 10 added first, so that a stable sort can be told from one that swaps the two
    // equal items.
    TValve* firstTen = valves.GetItem(1);
    const quint64 removals = valves.Removals();

    valves.Sort([](const TValve& a, const TValve& b) { return a.Size < b.Size; });

    std::vector<int> sizes;
    for (TValve* valve : valves)
        sizes.push_back(valve->Size);
    EXPECT_EQ(sizes, (std::vector<int>{10, 10, 20, 30}));
    EXPECT_EQ(valves.GetItem(0), firstTen);
    EXPECT_EQ(valves.IndexOf(firstTen), 0);
    // Sorting frees nothing, yet the removal counter must change: whoever keeps positions compares
    // it to learn that they are out of date.
    EXPECT_NE(valves.Removals(), removals);
    EXPECT_EQ(alive, 4);
}

TEST(TOrvObjectListOf, TheOwningFormOfASharedClassFreesItsItemsAndTheViewDoesNot)
{
    int alive = 0;
    {
        TOwnedParts owned("Pièces");
        TPartsView named("Nommées");
        for (const char* title : {"Joint", "Vis", "Joint"}) {
            TPart* part = owned.GetItem(owned.Add(std::make_unique<TPart>(&owned, title, alive)));
            if (part->ObjectTitle() == "Joint")
                named.Add(part);
        }
        EXPECT_TRUE(owned.OwnsObjects());
        EXPECT_FALSE(named.OwnsObjects());
        EXPECT_EQ(owned.NbNamed("Joint"), 2);
        EXPECT_EQ(named.NbNamed("Joint"), 2);
        EXPECT_EQ(named.Count(), 2);

        // The view lists the shared items under its own title.
        TOrvvarList sl;
        named.Vlist(sl);
        EXPECT_EQ(sl.Strings(0), "--- Nommées ---=2");

        // The view is emptied before the owner deletes a part, so it holds no pointer to a freed
        // one.
        named.Clear();
        EXPECT_EQ(alive, 3);
        owned.Delete(0);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(TOrvObjectListListOf, ListsComeBackWithTheirOwnType)
{
    int alive = 0;
    TOrvObjectListListOf<TValves> lists("Réseaux");
    // Unlike a list of items, a list of lists returns the typed pointer from Add, not an index.
    TValves* first = lists.Add(std::make_unique<TValves>());
    lists.Add(std::make_unique<TValves>());
    first->Add(std::make_unique<TValve>(first, QString(), alive));

    int count = 0;
    for (TValves* valves : lists)
        count += valves->Count();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(lists.GetItem(0), first);
    EXPECT_EQ(lists.GetItem(1)->Count(), 0);
    // The second list is empty and therefore not active, which leaves one.
    EXPECT_EQ(lists.NbActives(), 1);
    lists.Clear();
    EXPECT_EQ(alive, 0);
}
