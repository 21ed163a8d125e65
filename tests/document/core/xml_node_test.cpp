/*
 * Checks the tree of XML nodes through a few small typed classes: how children are found or made,
 * how long wrappers live, how nodes are copied, and how changes are tracked or refused. The tables
 * of children give the test classes typed getters and setters, and Load hands back the root as
 * TXMLTestRoot. An element has one wrapper, owned by its document, and a deleted element leaves a
 * dead wrapper until CollectGarbage runs. The later tests work on plain nodes and cover the
 * revision of a document, the stamp of an element's children and the read-only state.
 */
#include "document/core/xml_node.h"

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node_collection.h"

#include <QSet>

#include <functional>

#include <gtest/gtest.h>

namespace
{

class TXMLTestZone;
using TXMLTestZones = TXMLNodeCollection<TXMLTestZone, u"Zone">;

// A row gives the kind, the tag and the class of the child, with void for kinds that hold a plain
// value. X is a parameter, so the same rows can be expanded into different code.
#define TXMLTESTZONE_CHILDREN(X)                                                                             \
    X(Text, Id, void)                                                                                        \
    X(Value, ZonesArea, TXMLElementVokelle)                                                                  \
    X(Integer, Floors, void)

class TXMLTestZone : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLTestZone, TXMLTESTZONE_CHILDREN)
};

// One row of each kind used in these tests, so that a single class reaches every sort of getter.
#define TXMLTESTBUILDING_CHILDREN(X)                                                                         \
    X(Text, Name, void)                                                                                      \
    X(Integer, Index, void)                                                                                  \
    X(Boolean, New, void)                                                                                    \
    X(Value, Surface, TXMLElementVokelle)                                                                    \
    X(Element, Study, TXMLTestZone)                                                                          \
    X(List, Zones, TXMLTestZones)

class TXMLTestBuilding : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLTestBuilding, TXMLTESTBUILDING_CHILDREN)
};

class TXMLTestRoot : public TXMLNode
{
public:
    // The buildings stand directly under the root with no list element around them. The None
    // policy makes an index past the end give null, where the Zones collection throws.
    TXMLItems<TXMLTestBuilding, TXMLOutOfRange::None> Buildings()
    {
        return TXMLItems<TXMLTestBuilding, TXMLOutOfRange::None>(this, u"Building");
    }
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        return tag == u"Building" ? &TXMLNodeFactoryOf<TXMLTestBuilding> : nullptr;
    }
};

// The returned root belongs to the document, so doc must outlive it.
TXMLTestRoot* Load(TXMLDocument& doc, const char* xml)
{
    doc.LoadFromBytes(xml);
    return doc.DocumentElementAs<TXMLTestRoot>(u"Root");
}

}  // namespace

TEST(XmlNodeTest, GettersCreateMissingChildrenWithTheirClass)
{
    TXMLDocument doc;
    TXMLTestRoot* root = Load(doc, "<Root><Building><Name>A</Name><Index>3</Index></Building></Root>");
    TXMLTestBuilding* building = root->Buildings()[0];
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->Get_Name(), "A");
    EXPECT_EQ(building->Get_Index(), 3);
    // New is absent from the loaded text and reads as false.
    EXPECT_FALSE(building->Get_New());
    building->Set_New(true);
    building->Set_Index(7);
    // These getters never answer null for a missing child: they add it. The saved text below
    // therefore ends with Surface, Study and Zones, all empty.
    EXPECT_NE(building->Get_Surface(), nullptr);
    EXPECT_NE(building->Get_Study(), nullptr);
    EXPECT_EQ(building->Get_Zones()->Count(), 0);
    EXPECT_EQ(
        doc.SaveToBytes(),
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Building><Name>A</Name><Index>7</Index>"
        "<New>1</New><Surface/><Study/><Zones/></Building></Root>");
    EXPECT_EQ(root->Buildings()[5], nullptr);
}

TEST(XmlNodeTest, OneWrapperPerElementWhateverThePath)
{
    TXMLDocument doc;
    TXMLTestRoot* root = Load(doc, "<Root><Building><Surface><Value>1</Value></Surface></Building></Root>");
    TXMLElementVokelle* surface = root->Buildings()[0]->Get_Surface();
    int told = 0;
    surface->SetOnChange({[&](TXMLNode*) { ++told; }, nullptr});
    // Another path: through the plain child walk, then the parent chain.
    TXMLNode* other = doc.DocumentElement()->ChildElements()[0]->FindChildNode(u"Surface");
    // The pointers are equal, not just the content. That is why the handler set through the first
    // path hears the change made through the second.
    EXPECT_EQ(other, surface);
    EXPECT_EQ(other->ParentNode()->ParentNode(), root);
    TXMLNode::As<TXMLElementVokelle>(other)->Set_Value(QStringLiteral("2"));
    EXPECT_EQ(told, 1);
    // As checks the real class of the wrapper and throws on a mismatch instead of returning null.
    EXPECT_THROW(TXMLNode::As<TXMLTestZone>(other), EOrvException);
}

TEST(XmlNodeTest, ReadingAValueNeverCreatesButWritingDoes)
{
    TXMLDocument doc;
    TXMLTestRoot* root = Load(doc, "<Root><Building><Surface/></Building></Root>");
    TXMLElementVokelle* surface = root->Buildings()[0]->Get_Surface();
    // The three readers answer with empty text, 0 and false for children or attributes that are
    // absent, and the element stays empty afterwards.
    EXPECT_EQ(surface->Get_Value(), "");
    EXPECT_EQ(surface->Get_ValueDouble(), 0);
    EXPECT_FALSE(surface->Get_Mod());
    EXPECT_TRUE(surface->IsEmptyElement());
    // FindChild only looks, whereas Get_Study would have added the element.
    EXPECT_EQ(root->Buildings()[0]->FindChild<TXMLTestZone>(u"Study"), nullptr);
    surface->Set_ValueDouble(2);
    EXPECT_FALSE(surface->IsEmptyElement());
    EXPECT_TRUE(
        doc.SaveToBytes().endsWith("<Surface><ValueDouble>2</ValueDouble></Surface></Building></Root>"));
}

TEST(XmlNodeTest, AHandlerMayDeleteItsOwnElement)
{
    TXMLDocument doc;
    TXMLTestRoot* root =
        Load(doc, "<Root><Building><Surface><ValueDouble DefMod=\"1\">1</ValueDouble></Surface>"
                  "</Building></Root>");
    TXMLTestBuilding* building = root->Buildings()[0];
    TXMLElementVokelle* surface = building->Get_Surface();
    int told = 0;
    surface->SetOnChange({[&](TXMLNode* sender) {
                              ++told;
                              // The second event arrives with the element already deleted, so
                              // without this test the handler would ask for the same deletion
                              // twice.
                              if (sender->IsAlive())
                                  building->DeleteChild(sender);
                          },
                          nullptr});
    // The first event (from "Mod") deletes the element; the setter goes on
    // with a dead wrapper and raises its second event safely.
    surface->Set_ValueDouble(5);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(surface->IsAlive());
    // A dead wrapper can still be called; it reads 0 and not the 5 just set.
    EXPECT_EQ(surface->Get_ValueDouble(), 0);
    EXPECT_EQ(doc.DeadWrapperCount(), 2);  // the element and its ValueDouble
    // Once the dead wrappers are collected, surface must not be used any more.
    doc.CollectGarbage();
    EXPECT_EQ(doc.DeadWrapperCount(), 0);
    // A fresh getter makes a fresh element.
    EXPECT_NE(building->Get_Surface(), nullptr);
    EXPECT_TRUE(building->Get_Surface()->IsAlive());
}

TEST(XmlNodeTest, CollectionsAndDeepCopies)
{
    TXMLDocument doc;
    TXMLTestRoot* root = Load(doc, "<Root><Building><Zones><Zone><Id>t</Id><Floors>2</Floors></Zone></Zones>"
                                   "</Building></Root>");
    TXMLTestZones* zones = root->Buildings()[0]->Get_Zones();
    ASSERT_EQ(zones->Count(), 1);
    TXMLTestZone* model = zones->Get_Item(0);
    TXMLTestZone* added = TXMLNode::As<TXMLTestZone>(zones->AppendDeepCopy(*model));
    added->Set_Id(QStringLiteral("a"));
    // Goes between the model and the first copy, so the ids now run t, b, a and the copy moves
    // from index 1 to 2.
    TXMLTestZone* first = zones->Insert(1);
    first->Set_Id(QStringLiteral("b"));
    EXPECT_EQ(zones->Count(), 3);
    EXPECT_EQ(zones->IndexOf(added), 2);
    // The copy brought the floors along, while its new id left the model at t.
    EXPECT_EQ(added->Get_Floors(), 2);
    EXPECT_EQ(model->Get_Id(), "t");
    // Three zones have indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(zones->Get_Item(3), EOrvException);

    // Across documents: fresh wrappers, no handlers.
    TXMLDocument other;
    TXMLTestRoot* otherRoot = Load(other, "<Root><Building><Zones/></Building></Root>");
    // This getter also adds ZonesArea to the model, so the copy made next has that child. Had the
    // handler come along with it, the write to the copy would fail the test.
    model->Get_ZonesArea()->SetOnChange({[](TXMLNode*) { FAIL(); }, nullptr});
    TXMLTestZones* otherZones = otherRoot->Buildings()[0]->Get_Zones();
    TXMLTestZone* copied = TXMLNode::As<TXMLTestZone>(otherZones->AppendDeepCopy(*model));
    EXPECT_EQ(copied->OwnerDocument(), &other);
    copied->Get_ZonesArea()->Set_Value(QStringLiteral("9"));

    // Remove returns the index the zone had, or -1 when it is not in the list. The second call can
    // still pass first because its wrapper has not been collected.
    EXPECT_EQ(zones->Remove(first), 1);
    EXPECT_EQ(zones->Remove(first), -1);
    // Takes out the model, which brings the copy to index 0.
    zones->Delete(0);
    EXPECT_EQ(zones->Get_Item(0), added);
    zones->Clear();
    EXPECT_EQ(zones->Count(), 0);
    EXPECT_TRUE(zones->IsEmptyElement());
}

TEST(XmlNodeTest, EveryClassTableHasUniqueTags)
{
    // With an empty registry the loop would check nothing and the test would pass.
    ASSERT_FALSE(RegisteredXMLClasses().empty());
    for (const TXMLClassEntry& entry : RegisteredXMLClasses()) {
        QSet<QString> tags;
        for (const TXMLChildRow& row : entry.Rows()) {
            // Rows are looked up by tag, so two rows with one tag in a class could not be told
            // apart.
            EXPECT_FALSE(tags.contains(row.Tag.toString()))
                << entry.Name.toString().toStdString() << " " << row.Tag.toString().toStdString();
            tags.insert(row.Tag.toString());
        }
    }
}

TEST(XmlNodeTest, TheRevisionGrowsWithEveryChangeAndOnlyThen)
{
    TXMLDocument doc;
    doc.LoadFromBytes("<Root><A x=\"1\"><B>t</B></A><C/></Root>");
    TXMLNode* root = doc.DocumentElement();
    TXMLNode* a = root->FindChildNode(u"A");
    quint64 revision = doc.Revision();
    // Each call also makes the current revision the new baseline, so a check sees only what
    // happened since the one before.
    auto changed = [&] {
        const bool grew = doc.Revision() > revision;
        revision = doc.Revision();
        return grew;
    };
    EXPECT_EQ(a->FindChildNode(u"B")->Text(), QStringLiteral("t"));
    EXPECT_EQ(a->Attribute(u"x"), QStringLiteral("1"));
    root->ChildElements();
    EXPECT_FALSE(changed());
    // B exists, so ChildNode merely finds it. The same call for the missing D further down adds an
    // element and moves the revision.
    a->ChildNode(u"B");
    EXPECT_FALSE(changed());

    a->FindChildNode(u"B")->SetText(QStringLiteral("u"));
    EXPECT_TRUE(changed());
    a->SetAttribute(u"x", QStringLiteral("2"));
    EXPECT_TRUE(changed());
    a->RemoveAttribute(u"x");
    EXPECT_TRUE(changed());
    a->ChildNode(u"D");
    EXPECT_TRUE(changed());
    root->AppendDeepCopy(*a);
    EXPECT_TRUE(changed());
    root->MoveChildBefore(root->FindChildNode(u"C"), a);
    EXPECT_TRUE(changed());
    root->DeleteChild(a);
    EXPECT_TRUE(changed());
    // A load must raise the number as well, not start it again, or a reader that kept an old
    // revision could take the new content for the old.
    doc.LoadFromBytes("<Root/>");
    EXPECT_TRUE(changed());
}

// What a reader derived from an element's children stays good while the
// stamp stays: it moves when a child element comes or goes, by any path,
// and only then.
TEST(XmlNodeTest, TheChildrenStampMovesWhenAChildElementComesOrGoes)
{
    struct Case
    {
        const char* Change;
        // The first argument is the element whose stamp is watched; the second is D, which has one
        // child E and serves as the source of copies.
        std::function<void(TXMLNode& a, TXMLNode& other)> Apply;
        // A move leaves the stamp alone, since the same children remain in another order. A reader
        // that depends on their order cannot rely on the stamp.
        bool Moves;
    };
    const Case cases[] = {
        {"append", [](TXMLNode& a, TXMLNode&) { a.AppendChild(u"N"); }, true},
        {"insert before", [](TXMLNode& a, TXMLNode&) { a.InsertChildBefore(u"N", a.FindChildNode(u"C")); },
         true},
        {"deep copy", [](TXMLNode& a, TXMLNode& other) { a.AppendDeepCopy(other); }, true},
        {"text of a missing child", [](TXMLNode& a, TXMLNode&) { a.SetChildText(u"N", QStringLiteral("1")); },
         true},
        {"delete", [](TXMLNode& a, TXMLNode&) { a.DeleteChild(a.FindChildNode(u"B")); }, true},
        {"copy content", [](TXMLNode& a, TXMLNode& other) { a.CopyContentFrom(other); }, true},
        {"text of a present child", [](TXMLNode& a, TXMLNode&) { a.SetChildText(u"B", QStringLiteral("u")); },
         false},
        {"own text", [](TXMLNode& a, TXMLNode&) { a.SetText(QStringLiteral("t")); }, false},
        {"attribute", [](TXMLNode& a, TXMLNode&) { a.SetAttribute(u"x", QStringLiteral("2")); }, false},
        {"move",
         [](TXMLNode& a, TXMLNode&) { a.MoveChildBefore(a.FindChildNode(u"C"), a.FindChildNode(u"B")); },
         false},
        {"grandchild", [](TXMLNode& a, TXMLNode&) { a.FindChildNode(u"B")->AppendChild(u"N"); }, false},
        {"reads",
         [](TXMLNode& a, TXMLNode&) {
             // Neither call adds anything, as C is already there.
             a.ChildElements();
             a.ChildNode(u"C");
         },
         false},
    };
    for (const Case& c : cases) {
        // A new document for each case, so one change cannot affect the next.
        TXMLDocument doc;
        doc.LoadFromBytes("<Root><A x=\"1\"><B>t</B><C/></A><D><E/></D></Root>");
        TXMLNode* root = doc.DocumentElement();
        TXMLNode* a = root->FindChildNode(u"A");
        const quint64 stamp = a->ChildrenStamp();
        c.Apply(*a, *root->FindChildNode(u"D"));
        EXPECT_EQ(a->ChildrenStamp() != stamp, c.Moves) << c.Change;
    }
}

// A wrapper made again for an element, once the first is gone, does not
// carry the stamp the first one had.
TEST(XmlNodeTest, AWrapperMadeAgainHasAStampOfItsOwn)
{
    TXMLDocument doc;
    doc.LoadFromBytes("<Root><A/></Root>");
    // Only the number is kept, because the load below ends the life of this wrapper.
    const quint64 first = doc.DocumentElement()->FindChildNode(u"A")->ChildrenStamp();
    doc.LoadFromBytes("<Root><A/></Root>");
    // With the first wrapper collected, the new one might even get its address, so the stamp must
    // differ by itself.
    doc.CollectGarbage();
    EXPECT_NE(doc.DocumentElement()->FindChildNode(u"A")->ChildrenStamp(), first);
}

TEST(XmlNodeTest, AReadOnlyElementAndEverythingBelowItRefuseEveryChange)
{
    const char* xml = "<Root><A x=\"1\"><B>t<C/></B><E/></A><D/></Root>";
    TXMLDocument doc;
    doc.LoadFromBytes(xml);
    TXMLNode* root = doc.DocumentElement();
    TXMLNode* a = root->FindChildNode(u"A");
    TXMLNode* b = a->FindChildNode(u"B");
    TXMLNode* c = b->FindChildNode(u"C");
    // Set on A alone; B and C are covered because they lie below it.
    a->SetNodeReadOnly(true);
    // The state lives in the wrapper: the saved text does not carry it.
    const QByteArray saved = doc.SaveToBytes();

    const struct
    {
        const char* Change;
        // The last two changes are asked of the root, which is not read-only: an element is
        // protected against its parent as well. The child added to C shows that the state reaches
        // two levels down.
        std::function<void()> Run;
    } refused[] = {
        {"text", [&] { b->SetText(QStringLiteral("u")); }},
        {"text emptied", [&] { b->SetText(QString()); }},
        {"bytes", [&] { b->SetTextBytes("u"); }},
        {"attribute set", [&] { a->SetAttribute(u"x", QStringLiteral("2")); }},
        {"attribute removed", [&] { a->RemoveAttribute(u"x"); }},
        {"child added", [&] { c->AppendChild(u"N"); }},
        {"child inserted", [&] { a->InsertChildBefore(u"N", b); }},
        {"copy appended", [&] { b->AppendDeepCopy(*root->FindChildNode(u"D")); }},
        {"content copied", [&] { c->CopyContentFrom(*root->FindChildNode(u"D")); }},
        {"child moved", [&] { a->MoveChildBefore(a->FindChildNode(u"E"), b); }},
        {"child deleted", [&] { b->DeleteChild(c); }},
        {"element itself deleted", [&] { root->DeleteChild(a); }},
        {"element itself moved", [&] { root->MoveChildBefore(a, nullptr); }},
    };
    for (const auto& change : refused) {
        SCOPED_TRACE(change.Change);
        EXPECT_THROW(change.Run(), EXMLReadOnlyNode);
        // A refusal must come before any part of the change, so the bytes stay the same after each
        // one.
        EXPECT_EQ(doc.SaveToBytes(), saved);
        EXPECT_TRUE(c->IsAlive());
    }

    // Reads go on, a getter still makes what it reads, elements beside it
    // change freely, and the state can be lifted.
    EXPECT_EQ(b->Text(), QStringLiteral("t"));
    EXPECT_TRUE(a->ChildNode(u"F")->IsAlive());
    root->FindChildNode(u"D")->SetText(QStringLiteral("d"));
    // Changing the order around A is allowed, as long as A is not the element being moved.
    root->MoveChildBefore(root->FindChildNode(u"D"), a);
    EXPECT_TRUE(a->IsNodeReadOnly());
    // Tells only the state set on the node itself. B answers false although its changes were
    // refused, so a caller who wants to know whether a change is possible must look at the parents
    // too.
    EXPECT_FALSE(b->IsNodeReadOnly());
    a->SetNodeReadOnly(false);
    b->SetText(QStringLiteral("u"));
    root->DeleteChild(a);
    EXPECT_EQ(doc.SaveToBytes(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                            "<Root><D>d</D></Root>"));
}
