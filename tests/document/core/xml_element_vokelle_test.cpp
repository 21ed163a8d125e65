/*
 * Checks an element that holds a value as text and as a number, with a PEBC counterpart, defaults
 * and bounds: what its setters write, how often they raise its two events, and how its readers
 * convert and step the value. ValueElement loads one E under a Root, asks for its wrapper, then
 * attaches a counter to each event. The table tests build a new one per case and compare the saved
 * XML, the counts or the results read. Two tests install user format settings for their duration,
 * French in one and English in the other.
 */
#include "document/core/xml_element_vokelle.h"

#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Gives TXMLElementVokelle for whatever tag is asked, so the element under test needs no table of
// children in its parent.
class TXMLTestHolder : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLElementVokelle>; }
};

// One value element `<E>` loaded from its XML, with counted events.
class ValueElement
{
public:
    // The handlers are attached after the load, so only what a test does later is counted. They
    // capture this, so the object must stay where it was built. The second part of each handler,
    // also this, names its owner.
    explicit ValueElement(const QByteArray& xml)
    {
        doc.LoadFromBytes("<Root>" + xml + "</Root>");
        element = doc.DocumentElementAs<TXMLTestHolder>(u"Root")->ChildByName<TXMLElementVokelle>(u"E");
        element->SetOnChange({[this](TXMLNode*) { ++changes; }, this});
        element->SetOnPEBCChange({[this](TXMLNode*) { ++pebcChanges; }, this});
    }
    // The element's XML as saved.
    QByteArray Xml() const
    {
        // Cuts from the first E tag up to the closing Root, which leaves out the byte order mark,
        // the declaration and the root.
        const QByteArray saved = doc.SaveToBytes();
        const qsizetype start = saved.indexOf("<E");
        return saved.mid(start, saved.lastIndexOf("</Root>") - start);
    }

    TXMLDocument doc;
    TXMLElementVokelle* element = nullptr;
    int changes = 0;
    int pebcChanges = 0;
};

}  // namespace

TEST(XmlElementVokelleTest, SettersWriteAndRaiseTheirEvents)
{
    const struct
    {
        const char* name;
        // Defaults show the role of Mod. A default of 5 over a value of 7 replaces the value and
        // writes Mod as 0. If Mod is already 1, the 7 is kept and only the default is stored.
        QByteArray before;
        std::function<void(TXMLElementVokelle&)> action;
        QByteArray after;
        // The new value is written even when no event follows. Text differing only in ASCII case,
        // or a number within the tolerance such as 1 and 1.0000000000001, raises nothing, while É
        // to é counts as a change. One call can raise several: changing a number that has a
        // default also writes Mod, which makes two.
        int changes;
        // The PEBC side has no tolerance: the same tiny step raises its event once. The raw setter
        // raises it even when 4 replaces 4.
        int pebcChanges;
    } cases[] = {
        {"text in another ASCII case", "<E><Value>ABC</Value></E>", [](auto& e) { e.Set_Value("abc"); },
         "<E><Value>abc</Value></E>", 0, 0},
        {"accented letter case counts", "<E><Value>É</Value></E>", [](auto& e) { e.Set_Value("é"); },
         "<E><Value>é</Value></E>", 1, 0},
        {"zero on empty", "<E/>", [](auto& e) { e.Set_ValueDouble(0); },
         "<E><ValueDouble>0</ValueDouble></E>", 0, 0},
        {"within the tolerance", "<E><ValueDouble>1</ValueDouble></E>",
         [](auto& e) { e.Set_ValueDouble(1.0000000000001); },
         "<E><ValueDouble>1.0000000000001</ValueDouble></E>", 0, 0},
        {"PEBC side differs exactly", "<E><PEBCValueDouble>1</PEBCValueDouble></E>",
         [](auto& e) { e.Set_PEBCValueDouble(1.0000000000001); },
         "<E><PEBCValueDouble>1.0000000000001</PEBCValueDouble></E>", 0, 1},
        {"changed number with a default", "<E><ValueDouble DefMod=\"1\">1</ValueDouble></E>",
         [](auto& e) { e.Set_ValueDouble(2); }, "<E Mod=\"1\"><ValueDouble DefMod=\"1\">2</ValueDouble></E>",
         2, 0},
        {"number default equal to the value", "<E><ValueDouble>5</ValueDouble></E>",
         [](auto& e) { e.Set_DefModValueDouble(5); },
         "<E Mod=\"1\"><ValueDouble DefMod=\"5\">5</ValueDouble></E>", 2, 0},
        {"number default other than the value", "<E><ValueDouble>7</ValueDouble></E>",
         [](auto& e) { e.Set_DefModValueDouble(5); },
         "<E Mod=\"0\"><ValueDouble DefMod=\"5\">5</ValueDouble></E>", 3, 0},
        {"number default on empty", "<E/>", [](auto& e) { e.Set_DefModValueDouble(5); },
         "<E><ValueDouble DefMod=\"5\">5</ValueDouble></E>", 2, 0},
        {"number default on a kept value", "<E Mod=\"1\"><ValueDouble>7</ValueDouble></E>",
         [](auto& e) { e.Set_DefModValueDouble(5); },
         "<E Mod=\"1\"><ValueDouble DefMod=\"5\">7</ValueDouble></E>", 1, 0},
        {"text default other than the value", "<E><Value>a</Value></E>",
         [](auto& e) { e.Set_DefModValue("b"); }, "<E Mod=\"0\"><Value DefMod=\"b\">b</Value></E>", 3, 0},
        {"integer into Value", "<E><ValueDouble>3</ValueDouble></E>", [](auto& e) { e.Set_ValueInteger(5); },
         "<E><ValueDouble>3</ValueDouble><Value>5</Value></E>", 1, 0},
        {"Boolean", "<E><Value>1</Value></E>", [](auto& e) { e.Set_ValueBoolean(true); },
         "<E><Value>1</Value></E>", 1, 0},
        {"raw PEBC number unchanged", "<E><PEBCValueDouble>4</PEBCValueDouble></E>",
         [](auto& e) { e.Set_RawPEBCValueDouble(4); }, "<E><PEBCValueDouble>4</PEBCValueDouble></E>", 0, 1},
        {"PropChanged false removes", "<E PropChanged=\"1\"/>", [](auto& e) { e.Set_PropChanged(false); },
         "<E/>", 0, 0},
        {"flags and bounds raise nothing", "<E/>",
         [](auto& e) {
             // None of these five setters raises an event. The bounds and the mask go into
             // attributes, the other two into child elements.
             e.Set_Min(12.5);
             e.Set_Max(1e20);
             e.Set_PropChangedMask(3);
             e.Set_Validated(1);
             e.Set_NameDisplay("Surface");
         },
         "<E Min=\"12.5\" Max=\"1E20\" "
         "PropChangedMask=\"3\"><Validated>1</Validated><NameDisplay>Surface</NameDisplay>"
         "</E>",
         0, 0},
        {"copy of another element's values", "<E><Value>x</Value></E>",
         [](auto& e) {
             // The source document is gone before the result is compared, so the copied values
             // must belong to the target. The source has no PEBCValueDouble, which comes out as an
             // empty element, and each event is raised once for the whole copy.
             TXMLDocument source;
             source.LoadFromBytes(
                 "<S><ValueDouble>2</ValueDouble><Value>y</Value><PEBCValue>z</PEBCValue></S>");
             e.CopyValuesFrom(*source.DocumentElement());
         },
         "<E><Value>y</Value><ValueDouble>2</ValueDouble><PEBCValue>z</PEBCValue><PEBCValueDouble/></E>", 1,
         1},
    };
    for (const auto& c : cases) {
        // A new element for each case keeps the counts from adding up.
        ValueElement v(c.before);
        c.action(*v.element);
        EXPECT_EQ(v.Xml(), c.after) << c.name;
        EXPECT_EQ(v.changes, c.changes) << c.name;
        EXPECT_EQ(v.pebcChanges, c.pebcChanges) << c.name;
    }
}

TEST(XmlElementVokelleTest, Readers)
{
    // French settings use a decimal comma, so the Min text 12,5 below must read as 12.5.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    ValueElement v(
        "<E Min=\"12,5\" PropChanged=\"1\"><ValueDouble New=\"3\" Exist=\"2\" Def=\"1\">5</ValueDouble>"
        "<Value>7</Value></E>");
    TXMLElementVokelle& e = *v.element;
    // The argument decides which child is read. ValueDouble holds 5: with 5 as argument the text
    // in Value gives 7, with 0 the number itself comes back.
    EXPECT_EQ(e.ValueAsInteger(5), 7);
    EXPECT_EQ(e.ValueAsInteger(0), 5);
    EXPECT_DOUBLE_EQ(e.Get_Min(), 12.5);
    EXPECT_TRUE(e.Get_HasMin());
    EXPECT_FALSE(e.Get_HasMax());
    // With no Max the reader still returns a number, close to the largest double, so Get_HasMax is
    // what tells whether a bound was set.
    EXPECT_DOUBLE_EQ(e.Get_Max(), 1.7e308);
    EXPECT_TRUE(e.Get_PropChanged());
    EXPECT_DOUBLE_EQ(e.GetDefault(), 1);

    const struct
    {
        QByteArray xml;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        int asInteger;
        // Whole multiples of 65536 drop out of an id: 4194314 is 64 * 65536 + 10 and gives 10. The
        // empty element gives 0, not the 99 passed in.
        int id;
    } numbers[] = {
        {"<E><ValueDouble>2.5</ValueDouble></E>", 2, 2},
        {"<E><ValueDouble>3.5</ValueDouble></E>", 4, 4},
        {"<E><ValueDouble>4194314</ValueDouble></E>", 4194314, 10},
        {"<E/>", 0, 0},
    };
    for (const auto& n : numbers) {
        ValueElement w(n.xml);
        EXPECT_EQ(w.element->ValueAsInteger(0), n.asInteger) << n.xml.constData();
        EXPECT_EQ(w.element->ValueAsId(99), n.id) << n.xml.constData();
    }
    // The stored 65546 is 65536 + 10. Only the stored side is reduced, so it matches 10 and not
    // the full number.
    ValueElement id("<E><ValueDouble>65546</ValueDouble></E>");
    EXPECT_FALSE(id.element->IsSameId(65546));
    EXPECT_TRUE(id.element->IsSameId(10));

    // A lone space counts as no number, so the readers below return the fallback they are given.
    ValueElement empty("<E Min=\"\"><ValueDouble> </ValueDouble></E>");
    // An empty Min reads as the smallest positive double, and Get_HasMin reports no bound for it.
    EXPECT_EQ(empty.element->Get_Min(), 4.9406564584124654e-324);
    EXPECT_FALSE(empty.element->Get_HasMin());
    EXPECT_TRUE(empty.element->IsEmpty());
    EXPECT_DOUBLE_EQ(empty.element->ValueAsDouble(-999), -999);
    EXPECT_FALSE(empty.element->ValueAsBoolean(false));
    EXPECT_TRUE(empty.element->ValueAsBoolean(true));

    ValueElement defaults("<E><ValueDouble New=\"3\" Exist=\"2\"/></E>");
    // With no number of its own, the element falls back on its attributes: true takes Exist, false
    // takes New.
    EXPECT_DOUBLE_EQ(defaults.element->GetValueOrDefault(true), 2);
    EXPECT_DOUBLE_EQ(defaults.element->GetValueOrDefault(false), 3);
    ValueElement date("<E><ValueDouble>45000.75</ValueDouble></E>");
    // The fraction is cut, not rounded, which would give 45001.
    EXPECT_DOUBLE_EQ(date.element->ValueAsDate(0), 45000);
}

TEST(XmlElementVokelleTest, ChangesWithinBounds)
{
    const struct
    {
        double start;
        double lower;
        double upper;
        double stored;
        // 1 when the stored value changed, 0 when the bounds left it as it was. Ten percent more
        // takes 95 to 104.5, which is held to 100, while 100 stays at 100. With crossed bounds the
        // lower one wins: 104.5 ends at 50, not 40.
        int result;
    } cases[] = {
        {95, 0, 100, 100, 1},
        {100, 0, 100, 100, 0},
        {95, 50, 40, 50, 1},
    };
    for (const auto& c : cases) {
        ValueElement v("<E><ValueDouble>" + QByteArray::number(c.start) + "</ValueDouble></E>");
        EXPECT_EQ(v.element->ChangeByPercent(10, c.lower, c.upper), c.result) << c.start;
        EXPECT_DOUBLE_EQ(v.element->Get_ValueDouble(), c.stored) << c.start;
    }
    ValueElement v("<E><ValueDouble>4</ValueDouble></E>");
    // 4 + 3 is 7, held to the upper bound of 5; the average of 5 and 7 is then 6.
    EXPECT_EQ(v.element->ChangeByAmount(3, 0, 5), 1);
    EXPECT_DOUBLE_EQ(v.element->Get_ValueDouble(), 5);
    EXPECT_EQ(v.element->AverageWith(7), 1);
    EXPECT_DOUBLE_EQ(v.element->Get_ValueDouble(), 6);
}

TEST(XmlElementVokelleTest, StepToNearest)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    TStringList table(QStringList{QStringLiteral("1=10"), QStringLiteral("2=12"), QStringLiteral("3=14")});
    ValueElement v("<E><ValueDouble>1</ValueDouble></E>");
    // Goes in as a percentage and comes back as the fraction really reached. From 10, a rise of 30
    // percent aims at 13; 12 and 14 are equally near and the earlier row is taken, so the step is
    // 2 / 10 = 0.2.
    double percent = 30;
    EXPECT_EQ(v.element->StepToNearest(table, percent), 1);
    EXPECT_EQ(v.element->ValueAsInteger(0), 2);
    EXPECT_DOUBLE_EQ(percent, 0.2);

    // The current row holds 0, from which no relative step can be worked out: nothing changes and
    // percent comes back as 0.
    TStringList zero(QStringList{QStringLiteral("1=0"), QStringLiteral("2=1")});
    ValueElement z("<E><ValueDouble>1</ValueDouble></E>");
    percent = 10;
    EXPECT_EQ(z.element->StepToNearest(zero, percent), 0);
    EXPECT_EQ(percent, 0);

    // 9 names no row of the table, so there is no starting point and the call throws.
    ValueElement missing("<E><ValueDouble>9</ValueDouble></E>");
    EXPECT_THROW(missing.element->StepToNearest(table, percent), EConvertError);
    // Ten percent above 10 is 11, the row named x. That name is no number, so the call throws and
    // the element keeps its 1.
    TStringList bad(QStringList{QStringLiteral("1=10"), QStringLiteral("x=11")});
    ValueElement b("<E><ValueDouble>1</ValueDouble></E>");
    percent = 10;
    EXPECT_THROW(b.element->StepToNearest(bad, percent), EConvertError);
    EXPECT_EQ(b.element->ValueAsInteger(0), 1);
}

TEST(XmlElementVokelleTest, HandlersBelongToTheirOwners)
{
    ValueElement v("<E/>");
    int other = 0;
    // Only the address of this variable matters: it identifies the owner of a handler.
    const int owner = 0;
    v.element->ClearOnChange(&owner);  // not its handler: kept
    v.element->Set_ValueInteger(1);
    EXPECT_EQ(v.changes, 1);
    // There is one handler per event, so this one replaces the counter in ValueElement although
    // their owners differ.
    v.element->SetOnChange({[&](TXMLNode*) { ++other; }, &owner});
    v.element->Set_ValueInteger(2);
    EXPECT_EQ(v.changes, 1);
    EXPECT_EQ(other, 1);
    v.element->ClearOnChange(&owner);
    v.element->Set_ValueInteger(3);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(v.element->GetOnChange());
}
