/*
 * Exercises the links between components, what follows from them, and the identifiers under which
 * components are found. Most tests add named objects to one project, link or unlink them, then
 * look at both ends, because a link is held in the lists of both objects. Others check the error
 * numbers, the stored fields and the names. The last test runs a long random sequence of
 * additions, renames and removals and compares the lookups of the lists with plain scans after
 * each step.
 */
#include "rfg_test_support.h"

#include "models/modules/base/memory_services.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using enum TOrvrfgComponentType;

// A project with its item and the objects a test adds, none linked by default.
class RfgLinks : public TRfgTest
{
protected:
    // The project item is added here, before a test can add any component.
    RfgLinks() : Project(NewProject()) { Project.NewObject(rctProjet); }

    TOrvrfgObject* Add(TOrvrfgComponentType TypeOf, const QString& Name)
    {
        TOrvrfgObject* object = Project.NewObject(TypeOf);
        object->SetName(Name);
        return object;
    }
    // Looks in both directions: each object must appear in the other's list for its type. A link
    // recorded on one side alone counts as not linked.
    static bool Linked(const TOrvrfgObject* A, const TOrvrfgObject* B)
    {
        return A->LinkList(B->TypeOf())->Contains(B) && B->LinkList(A->TypeOf())->Contains(A);
    }

    TOrvrfgProject& Project;
};

}  // namespace

TEST_F(RfgLinks, AnEvaporatorServesOneZone)
{
    TOrvrfgObject* first = Add(rctZone, "Chambre A");
    TOrvrfgObject* second = Add(rctZone, "Chambre B");
    TOrvrfgObject* evaporator = Add(rctEvaporateur, "E1");
    first->Link(evaporator, true);
    // The evaporator already serves the first zone, so this call must change nothing: it is not
    // moved to the second zone, nor shared.
    second->Link(evaporator, true);
    EXPECT_TRUE(Linked(first, evaporator));
    EXPECT_FALSE(second->LinkList(rctEvaporateur)->Contains(evaporator));
    EXPECT_FALSE(second->CanLink(evaporator));

    // The states run parallel to the lines, one number per evaporator offered. Seen from the
    // second zone E1 has state 2 and its line names the zone that holds it; seen from the first
    // zone it has state 1.
    aTOrvrfgLinkState states;
    const TStringList lines = second->GetListeLinks(0, states);
    ASSERT_EQ(lines.Count(), 1);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(lines[0], "E1: 0,0 kW; Déjà relié: avec Chambre A: 0,0 TR @ 0 °F");
    // The same vector is passed again and its first entry goes from 2 to 1, so the call replaces
    // earlier contents and does not append to them.
    first->GetListeLinks(0, states);
    EXPECT_EQ(states[0], 1);
}

TEST_F(RfgLinks, CompressorsSharingACondenserShareAllCondensers)
{
    TOrvrfgObject* c1 = Add(rctCompresseur, "C1");
    TOrvrfgObject* c2 = Add(rctCompresseur, "C2");
    TOrvrfgObject* k1 = Add(rctCondenseur, "K1");
    TOrvrfgObject* k2 = Add(rctCondenseur, "K2");
    c1->Link(k1, true);
    c2->Link(k2, true);
    // From here both compressors share K1, which joins their two groups. C1 must then gain K2 as
    // well, although no call links that pair.
    c2->Link(k1, true);
    for (TOrvrfgObject* c : {c1, c2})
        for (TOrvrfgObject* k : {k1, k2})
            EXPECT_TRUE(Linked(c, k)) << c->Name().toStdString() << k->Name().toStdString();
}

TEST_F(RfgLinks, SecondaryLinksFollowTheEvaporators)
{
    TOrvrfgObject* zone = Add(rctZone, "Z");
    TOrvrfgObject* e1 = Add(rctEvaporateur, "E1");
    TOrvrfgObject* e2 = Add(rctEvaporateur, "E2");
    TOrvrfgObject* compressor = Add(rctCompresseur, "C");
    zone->Link(e1, true);
    compressor->Link(e1, true);
    // No call links the zone and the compressor directly. The secondary link comes from E1, which
    // both have, and must show on both sides.
    EXPECT_TRUE(compressor->SecLinkObjects().Contains(zone));
    EXPECT_TRUE(zone->SecLinkObjects().Contains(compressor));
    // A second path through E2: unlinking E1 keeps the zone reached.
    zone->Link(e2, true);
    ASSERT_TRUE(Linked(zone, e2));
    compressor->Link(e2, true);
    compressor->Unlink(e1);
    EXPECT_TRUE(compressor->SecLinkObjects().Contains(zone));
    EXPECT_TRUE(zone->SecLinkObjects().Contains(compressor));
    // E2 was the last evaporator common to both, so the secondary link must now disappear from the
    // zone as well as from the compressor.
    compressor->Unlink(e2);
    EXPECT_FALSE(compressor->SecLinkObjects().Contains(zone));
    EXPECT_FALSE(zone->SecLinkObjects().Contains(compressor));
}

TEST_F(RfgLinks, LinkingFromTheEvaporatorSideAlsoGivesSecondaryLinks)
{
    TOrvrfgObject* zone = Add(rctZone, "Z");
    TOrvrfgObject* evaporator = Add(rctEvaporateur, "E");
    TOrvrfgObject* compressor = Add(rctCompresseur, "C");
    compressor->Link(evaporator, true);
    // The evaporator already has its compressor when the zone arrives, and the call is made on the
    // evaporator. The secondary link must therefore come from links that exist already, whichever
    // end starts the new one.
    evaporator->Link(zone, true);
    EXPECT_TRUE(zone->SecLinkObjects().Contains(compressor));
    EXPECT_TRUE(compressor->SecLinkObjects().Contains(zone));
}

TEST_F(RfgLinks, UnlinkAllKeepsTheMeasures)
{
    TOrvrfgObject* compressor = Add(rctCompresseur, "C");
    TOrvrfgObject* condenser = Add(rctCondenseur, "K");
    compressor->Link(condenser, true);
    // Measures sit in a link list of the compressor like other linked objects, under rctMesure.
    // UnlinkAll has to pass over that list, or the compressor would lose them.
    const int measures = compressor->LinkList(rctMesure)->Count();
    ASSERT_GT(measures, 0);
    compressor->UnlinkAll();
    EXPECT_FALSE(compressor->IsConnected() && compressor->HasLinkOfType(rctCondenseur));
    EXPECT_FALSE(condenser->HasLinkOfType(rctCompresseur));
    EXPECT_EQ(compressor->LinkList(rctMesure)->Count(), measures);
}

TEST_F(RfgLinks, RemovingAnObjectTakesItsLinksAndMeasures)
{
    TOrvrfgObject* compressor = Add(rctCompresseur, "C");
    TOrvrfgObject* condenser = Add(rctCondenseur, "K");
    compressor->Link(condenser, true);
    // Both counts are taken before the removal, since the condenser must not be used afterwards.
    // The project list has to shrink by exactly the condenser's own measures, leaving those of the
    // compressor in place.
    const int before = Project.Mesures().Count();
    const int own = condenser->Mesures().Count();
    ASSERT_TRUE(Project.Components().RemoveObject(condenser->XmlID()));
    EXPECT_EQ(Project.Mesures().Count(), before - own);
    EXPECT_FALSE(compressor->HasLinkOfType(rctCondenseur));
    // An identifier that no object carries gives false and is not an error.
    EXPECT_FALSE(Project.Components().RemoveObject(QStringLiteral("absent")));
}

TEST_F(RfgLinks, CommonChecks)
{
    TOrvPmeMemoryHintsCatalogue hints;
    TOrvrfgObject* evaporator = Add(rctEvaporateur, "E");
    EXPECT_EQ(evaporator->NumberOf(), 0);
    EXPECT_FALSE(evaporator->IsValid());
    QList<int> numbers;
    // The error list is read after IsValid, which fills it. The order of the numbers is part of
    // what is compared: the checks common to components come before those of the evaporator
    // itself.
    for (int i = 0; i < evaporator->ErrorsList().Count(); ++i)
        numbers.append(evaporator->ErrorsList().Numbers(i));
    // No compressor, no zone, no manufacturer, no model, no unit; then the
    // evaporator's own: no fan, no fan power.
    EXPECT_EQ(numbers, (QList<int>{19001, 19001, 19005, 19004, 19002, 18000, 18001}));
    // The fan fields belong to TOrvrfgCondEvap, so the pointer is cast down; this holds because an
    // evaporator object is of that class.
    auto* fans = static_cast<TOrvrfgCondEvap*>(evaporator);
    fans->SetNbOfVentilators(2);
    fans->SetVentilatorPower(1);
    evaporator->SetNumberOf(2);
    evaporator->SetManufacturier("M");
    evaporator->SetNoModele("X");
    evaporator->Link(Add(rctZone, "Z"), true);
    evaporator->Link(Add(rctCompresseur, "C"), true);
    EXPECT_TRUE(evaporator->IsValid());
    // A name made of blanks counts as no name. Everything else is filled in by now, so this error
    // is the first in the list.
    evaporator->SetName("  ");
    EXPECT_FALSE(evaporator->IsValid());
    EXPECT_EQ(evaporator->ErrorsList().Numbers(0), 19006);
}

TEST_F(RfgLinks, NamesAndIdentifiers)
{
    TOrvrfgObject* compressor = Add(rctCompresseur, "123456789012345");
    // Fifteen characters are the limit: a name of that length is kept whole, and one of sixteen is
    // cut to fifteen and followed by three dots.
    EXPECT_EQ(compressor->ShortName(), "123456789012345");
    compressor->SetName("1234567890123456");
    EXPECT_EQ(compressor->ShortName(), "123456789012345...");
    Add(rctCompresseur, "C2");
    // Item 1 in the list is number 2 in the text, since shown numbers start at 1.
    EXPECT_EQ(Project.Compresseurs().GetItem(1)->TagSuff(), "Compresseur n° 2");
    EXPECT_EQ(Project.Compresseurs().GetItem(1)->LongName(), "Compresseur n° 2 : C2");
    const QString id = compressor->XmlID();
    EXPECT_EQ(Project.Compresseurs().FindByID(id), 0);
    // The probe is the same identifier in the other letter case. FindByID compares exactly and
    // answers -1, unlike IDClashes, which ignores case.
    EXPECT_EQ(Project.Compresseurs().FindByID(id.toLower() == id ? id.toUpper() : id.toLower()), -1);
    EXPECT_EQ(Project.Components().FindObjectFromID(id), compressor);
}

TEST_F(RfgLinks, ObjectFieldsRoundTrip)
{
    TOrvrfgObject* zone = Add(rctCompresseur, "Chambre\nfroide");
    zone->SetDesc("Desc");
    zone->SetNoModele("M-1");
    zone->SetManufacturier("Fab");
    zone->SetNumberOf(7);
    // SaveVar must run before the lines are copied, since it writes the fields into SLvar; LoadVar
    // does the reverse on the other object. The line break in the name has to survive both steps.
    zone->SaveVar();
    TOrvrfgObject* copy = Add(rctCompresseur, "Autre");
    copy->SLvar().Clear();
    copy->SLvar().AddStrings(zone->SLvar());
    copy->LoadVar();
    EXPECT_EQ(copy->Name(), "Chambre\nfroide");
    EXPECT_EQ(copy->Desc(), "Desc");
    EXPECT_EQ(copy->NoModele(), "M-1");
    EXPECT_EQ(copy->Manufacturier(), "Fab");
    EXPECT_EQ(copy->NumberOf(), 7);
    // A negative number of units is not taken.
    copy->SLvar().Clear();
    // With this as the one line left, the name has no key to be read from and keeps its value, and
    // so does the number, because -2 is refused.
    copy->SLvar().Add("NB=-2");
    copy->LoadVar();
    EXPECT_EQ(copy->NumberOf(), 7);
    EXPECT_EQ(copy->Name(), "Chambre\nfroide");
}

TEST_F(RfgLinks, IndexFieldsRoundTrip)
{
    TOrvrfgObject* zone = Add(rctZone, "Z");
    TOrvrfgObject* evaporator = Add(rctEvaporateur, "E");
    zone->Link(evaporator, true);
    zone->SetDrawOfs(0, 1.25);
    zone->SetDrawOfs(1, -2);
    // The result is dropped: the call is made for its effect on the object, before Write stores
    // the link identifiers.
    zone->GetLinkIDs(0);
    TOrvMemIniFile values;
    TOrvrfgObject::IndexFields().Write(*zone, values, "XZONE0");
    values.WriteString("XZONE1", "XOFS", "1000");
    TOrvrfgObject* copy = Add(rctZone, "Copie");
    TOrvrfgObject::IndexFields().Read(*copy, values, "XZONE0");
    EXPECT_EQ(copy->XmlID(), zone->XmlID());
    EXPECT_DOUBLE_EQ(copy->DrawXofs(), 1.25);
    EXPECT_DOUBLE_EQ(copy->DrawYofs(), -2);
    EXPECT_EQ(copy->LinkIDs(0).Lines(), QStringList{evaporator->XmlID()});
    // An offset of 1000 is not accepted and gives 0. The copy held 1.25 from the first read, so 0
    // also shows that a refused value resets the field and does not leave the old one.
    TOrvrfgObject::IndexFields().Read(*copy, values, "XZONE1");
    EXPECT_DOUBLE_EQ(copy->DrawXofs(), 0);
}

// Ids are found and drawn from tables kept beside the lists. Under a frozen
// clock and a random source of sixteen characters, collisions are frequent:
// through any sequence of additions, renames and removals, every id drawn is
// free in its list, and a list and a view of it find the first object of an
// id, and tell an id that begins a code or is begun by it, as a scan in
// order does.
TEST_F(RfgLinks, IdsStayUniqueAndFoundThroughAddsRenamesAndRemovals)
{
    // A fixed seed gives the same numbers on each run, so the step printed by a failure can be
    // reached again. pick answers 0 to bound - 1 and needs a bound above 0.
    std::mt19937 random(11);
    const auto pick = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const QDateTime frozen(QDate(2026, 3, 4), QTime(5, 6, 7, 8));
    Main.SetUniqueCodeSources(
        {[frozen] { return frozen; }, [&](int bound) { return pick(std::min(bound, 16)); }});
    // With the clock frozen, the first eight characters serve as the fixed part of the codes built
    // here. anyCode adds two characters out of sixteen, which leaves 256 codes, few enough for
    // chosen codes to meet existing ones often.
    const QString stamp = Main.NewCode([](const QString&) { return false; }).left(8);
    const QString alphabet = QStringLiteral("0123456789ABCDEF");
    const auto anyCode = [&] { return stamp + alphabet[pick(16)] + alphabet[pick(16)]; };

    TOrvrfgObject* zone = Add(rctZone, "Z");
    TOrvrfgObjects& evaporators = *Project.Components().GetListByType(rctEvaporateur);
    // Each evaporator added below is linked to this zone, so the zone's list must hold the same
    // evaporators as the project's and answer the same questions.
    TOrvrfgObjects& served = *zone->LinkList(rctEvaporateur);
    // The reference answer for a lookup: the first object in list order with exactly this
    // identifier, or null. Renames can give two objects the same one, so being first matters.
    const auto firstWith = [](const TOrvrfgObjects& List, const QString& Id) -> TOrvrfgObject* {
        for (TOrvrfgObject* object : List)
            if (object->XmlID() == Id)
                return object;
        return nullptr;
    };
    // The reference answer for a clash: one of the two strings begins the other, whatever the
    // case. With an id "AB12", both "ab1" and "AB12F" clash. Empty ids are skipped, because any
    // string starts with an empty one and every code would clash.
    const auto clashesByScan = [](const TOrvrfgObjects& List, const QString& Code) {
        for (const TOrvrfgObject* object : List) {
            const QString& id = object->XmlID();
            if (!id.isEmpty() &&
                (Code.startsWith(id, Qt::CaseInsensitive) || id.startsWith(Code, Qt::CaseInsensitive)))
                return true;
        }
        return false;
    };
    for (int step = 0; step < 600; ++step) {
        // Below three evaporators the step always adds. From 3 to 25, actions 0 and 3 both add, so
        // half the steps do. Above 25, action 3 is no longer drawn, and additions and removals
        // become equally likely.
        const int action = evaporators.Count() < 3 ? 0 : pick(evaporators.Count() > 25 ? 3 : 4);
        if (action == 0 || action == 3) {
            // The ids are collected before the new object exists; taken afterwards, the list would
            // contain its own id and the check would always fail.
            QStringList before;
            for (const TOrvrfgObject* object : evaporators)
                before.append(object->XmlID());
            TOrvrfgObject* added = Project.NewObject(rctEvaporateur);
            ASSERT_FALSE(before.contains(added->XmlID())) << "step " << step;
            zone->Link(added, true);
        } else if (action == 1) {
            // Some ids in small letters and shorter, which begin others.
            const QString code = pick(3) == 0 ? anyCode().toLower().left(9) : anyCode();
            // The rename is made on the object and not through a list, and may repeat an id
            // already in use. The lookups of both lists must follow it all the same.
            evaporators.GetItem(pick(evaporators.Count()))->SetXmlID(code);
        } else {
            ASSERT_TRUE(Project.Components().RemoveObject(evaporators.GetItem(pick(evaporators.Count()))));
        }
        for (int probe = 0; probe < 8; ++probe) {
            // The first probe uses an id known to be present, so a hit is tested at each step; the
            // other seven are random and may find nothing.
            const QString id =
                probe == 0 && evaporators.Count() > 0 ? evaporators.GetItem(0)->XmlID() : anyCode();
            ASSERT_EQ(evaporators.GetObject(id), firstWith(evaporators, id)) << "step " << step;
            ASSERT_EQ(served.GetObject(id), firstWith(served, id)) << "step " << step;
            // Walks the lists in the order of Components and keeps the first match, which is the
            // object FindObjectFromID must return.
            TOrvrfgObject* anywhere = nullptr;
            for (const TOrvrfgObjects* list : Project.Components())
                anywhere = anywhere ? anywhere : firstWith(*list, id);
            ASSERT_EQ(Project.Components().FindObjectFromID(id), anywhere) << "step " << step;
            // Half of the codes are the beginning of an id in small letters, from one character to
            // its full length; the others are an id with one more character. This tests both
            // directions of a clash.
            const QString code =
                pick(2) ? id.left(1 + pick(static_cast<int>(id.size()))).toLower() : id + alphabet[pick(16)];
            ASSERT_EQ(evaporators.IDClashes(code), clashesByScan(evaporators, code)) << "step " << step;
            ASSERT_EQ(served.IDClashes(code), clashesByScan(served, code)) << "step " << step;
        }
    }
}
