/*
 * Tests the checks that bring a value element into its permitted state: numbers, dates, booleans,
 * integers, texts and list choices. Each case builds a small element from XML, runs one check and
 * then looks at both the returned TValueCheckResult and what is left in the element. List checks
 * find their list through the registered document host, and version comparisons can consult that
 * host's template version, so the fixture installs a fake one around each test. Dialogs go to a
 * scripted backend, which lets a test answer them in advance and count them.
 */
#include "document/core/value_checks.h"

#include "document/core/document_host.h"
#include "document/core/document_versions.h"
#include "document/core/item_list.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

// Makes a TXMLElementVokelle for each child whatever its name, so that ChildByName can hand out
// "E" under that type.
class TXMLTestHolder : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLElementVokelle>; }
};

// One value element "E" read from its XML.
class ValueElement
{
public:
    // The wrapper root is opened as TXMLTestHolder because the holder's factory decides the type
    // of the child. The pointer stays owned by doc, which must therefore live as long as this
    // object.
    explicit ValueElement(const QByteArray& xml)
    {
        doc.LoadFromBytes("<Root>" + xml + "</Root>");
        element = doc.DocumentElementAs<TXMLTestHolder>(u"Root")->ChildByName<TXMLElementVokelle>(u"E");
    }
    TXMLElementVokelle& operator*() const { return *element; }
    QString Number() const
    {
        const TXMLNode* number = element->FindChildNode(u"ValueDouble");
        return number ? number->Text() : QStringLiteral("<none>");
    }

    TXMLDocument doc;
    TXMLElementVokelle* element = nullptr;
};

// A host with one list "Couleur": 7 "Rouge" (its default), 8 "Vert" replaced
// by 9 "Bleu".
class FakeHost : public IOrvDocumentHost
{
public:
    FakeHost() : colours(QStringLiteral("Couleur"))
    {
        colours.AddItem(7, QStringLiteral("Rouge"), QStringLiteral("Red"), 0);
        colours.AddItem(8, QStringLiteral("Vert"), QStringLiteral("Green"), 9);
        colours.AddItem(9, QStringLiteral("Bleu"), QStringLiteral("Blue"), 0);
        // This default serves CheckListChoiceOrDefault; CheckListChoice gets its fallback from the
        // caller instead.
        colours.SetDefaultID(7);
    }
    // Ignores case in the name and returns null for other names, which is how the tests provoke a
    // missing list.
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        return Name.compare(colours.Name(), Qt::CaseInsensitive) == 0 ? &colours : nullptr;
    }
    QString TemplateVersion() const override { return templateVersion; }

    // Mutable because the const lookup above has to return a pointer that is not const.
    mutable TOrvItemList colours;
    // Tests overwrite this to see how the template's version sways a comparison.
    QString templateVersion = QStringLiteral("2.1");
};

// Registers the host for the length of one test. The destructor body unregisters it before the
// members are destroyed, so no pointer to a dead host remains. The dialog scope is declared after
// the backend it refers to, and so is destroyed before it.
class ValueChecksTest : public ::testing::Test
{
protected:
    ValueChecksTest() { SetOrvDocumentHost(&host); }
    ~ValueChecksTest() override { SetOrvDocumentHost(nullptr); }

    FakeHost host;
    TScriptedDialogBackend dialogs;
    TKestoDialogBackendScope dialogScope{dialogs};
};

}  // namespace

TEST_F(ValueChecksTest, NumberIsClampedAndTheResultTellsWhichBoundActed)
{
    // The result compares the number stored with the number read. With crossed bounds 10 and 5
    // both inputs end at 5, yet 1 counts as raised and 7 as lowered. Missing or unreadable numbers
    // take the default 180 and still count as kept. Rounding counts too: 0.30000000000000004
    // becomes 0.3, which is lower.
    const struct
    {
        QByteArray xml;
        double lower;
        double upper;
        const char* stored;
        TValueCheckResult result;
    } cases[] = {
        {"<E/>", 32, 212, "180", vcrKept},
        {"<E><ValueDouble>20</ValueDouble></E>", 32, 212, "32", vcrRaised},
        {"<E><ValueDouble>300</ValueDouble></E>", 32, 212, "212", vcrLowered},
        {"<E><ValueDouble>abc</ValueDouble></E>", 32, 212, "180", vcrKept},
        {"<E><ValueDouble>1</ValueDouble></E>", 10, 5, "5", vcrRaised},
        {"<E><ValueDouble>7</ValueDouble></E>", 10, 5, "5", vcrLowered},
        {"<E><ValueDouble>-4</ValueDouble></E>", NoLowerBound, NoUpperBound, "-4", vcrKept},
        // Within the bounds, a number stored in another form is written in
        // the file's form, and one beyond 15 digits as it reads back.
        {"<E><ValueDouble>5.50</ValueDouble></E>", 0, 10, "5.5", vcrKept},
        {"<E><ValueDouble>0.30000000000000004</ValueDouble></E>", 0, 10, "0.3", vcrLowered},
    };
    for (const auto& c : cases) {
        ValueElement e(c.xml);
        EXPECT_EQ(ClampElementValue(*e, false, 180, c.lower, c.upper), c.result) << c.xml.constData();
        EXPECT_EQ(e.Number(), c.stored) << c.xml.constData();
        // The false passed as second argument means that no DefMod may be recorded.
        EXPECT_FALSE((*e).HasDefModValueDouble());
    }
}

TEST_F(ValueChecksTest, NumberRecordsItsDefaultOnlyOnce)
{
    // What gets recorded is the element's own 7, not the default 180, and Mod starts at 0.
    ValueElement fresh("<E><ValueDouble>7</ValueDouble></E>");
    EXPECT_EQ(ClampElementValue(*fresh, true, 180, 0, 100), vcrKept);
    EXPECT_EQ((*fresh).Get_DefModValueDouble(), 7);
    EXPECT_EQ((*fresh).Attribute(u"Mod"), "0");

    // An earlier DefMod of 3 survives although the value is 7, and so does Mod, so running the
    // check again does not lose the first record.
    ValueElement recorded("<E Mod=\"1\"><ValueDouble DefMod=\"3\">7</ValueDouble></E>");
    ClampElementValue(*recorded, true, 180, 0, 100);
    EXPECT_EQ((*recorded).Get_DefModValueDouble(), 3);
    EXPECT_EQ((*recorded).Attribute(u"Mod"), "1");
}

TEST_F(ValueChecksTest, PEBCNumberTakesTheDefaultWhenEmpty)
{
    // The ordinary ValueDouble of 50 lies above the bound 10 but is neither used nor clamped; the
    // PEBC number has its own child and takes the default 4.
    ValueElement empty("<E><ValueDouble>50</ValueDouble></E>");
    EXPECT_EQ(ClampPEBCValue(*empty, 4, 0, 10), vcrKept);
    EXPECT_EQ((*empty).Get_PEBCValueDouble(), 4);
    EXPECT_EQ(empty.Number(), "50");

    ValueElement high("<E><PEBCValueDouble>11</PEBCValueDouble></E>");
    EXPECT_EQ(ClampPEBCValue(*high, 4, 0, 10), vcrLowered);
    EXPECT_EQ((*high).Get_PEBCValueDouble(), 10);
}

TEST_F(ValueChecksTest, DateIsClampedAndWrittenAsDottedText)
{
    // Day 45000 is 2023-03-15; 46000 is 2025-12-10.
    ValueElement e("<E><ValueDouble>46000</ValueDouble><Value>x</Value></E>");
    // The number leads and the text follows: 46000 is cut to 45000, and the old "x" gives way to
    // the date of that day.
    EXPECT_EQ(ClampElementDate(*e, 0, 0, 45000), vcrLowered);
    EXPECT_EQ((*e).Get_Value(), "2023.03.15");
    EXPECT_EQ((*e).Get_ValueDouble(), 45000);
}

TEST_F(ValueChecksTest, BooleanIsWrittenAsOneOrZeroAndTheNumberCleared)
{
    // A text that is neither 0 nor 1 counts as true, so 2 becomes 1. The default applies only
    // without a text: an explicit 0 stays 0 even when the default is true.
    const struct
    {
        QByteArray xml;
        bool def;
        const char* value;
    } cases[] = {
        {"<E><Value>2</Value><ValueDouble>5</ValueDouble></E>", false, "1"},
        {"<E/>", false, "0"},
        {"<E/>", true, "1"},
        {"<E><Value>0</Value></E>", true, "0"},
    };
    for (const auto& c : cases) {
        ValueElement e(c.xml);
        EXPECT_EQ(NormalizeElementBoolean(*e, c.def), vcrKept);
        EXPECT_EQ((*e).Get_Value(), c.value) << c.xml.constData();
        // A ValueDouble left empty and one that is absent both count as cleared.
        EXPECT_TRUE(e.Number() == "" || e.Number() == "<none>") << c.xml.constData();
    }
}

TEST_F(ValueChecksTest, IntegerReadsTheTextOnlyAndIsClamped)
{
    // Both an absent and an unreadable text take the default 3 and report vcrKept, while 9 and -2
    // are pulled to the bounds 5 and 0.
    const struct
    {
        QByteArray xml;
        const char* value;
        TValueCheckResult result;
    } cases[] = {
        {"<E><Value>9</Value></E>", "5", vcrLowered},
        {"<E><Value>-2</Value></E>", "0", vcrRaised},
        {"<E/>", "3", vcrKept},
        {"<E><Value>abc</Value></E>", "3", vcrKept},
        {"<E><Value>4</Value><ValueDouble>1</ValueDouble></E>", "4", vcrKept},
    };
    for (const auto& c : cases) {
        ValueElement e(c.xml);
        EXPECT_EQ(ClampElementInteger(*e, 3, 0, 5), c.result) << c.xml.constData();
        EXPECT_EQ((*e).Get_Value(), c.value) << c.xml.constData();
        // Matters for the last case, where the old number 1 contradicts the text 4 and must not
        // survive the check.
        EXPECT_NE(e.Number(), "1");
    }
}

TEST_F(ValueChecksTest, TextTakesTheDefaultOnlyWhenEmpty)
{
    ValueElement empty("<E/>");
    FillElementText(*empty, QStringLiteral("Défaut"));
    EXPECT_EQ((*empty).Get_Value(), "Défaut");
    ValueElement kept("<E><Value>Mien</Value></E>");
    FillElementText(*kept, QStringLiteral("Défaut"));
    EXPECT_EQ((*kept).Get_Value(), "Mien");
}

TEST_F(ValueChecksTest, ListChoiceDropsTheFlagBitAndFallsBackToTheDefault)
{
    // 4194311 is 4194304 + 7, that is bit 22 set on top of identifier 7. Once the bit is dropped,
    // 7 is in the list, so the fallback 9 stays unused.
    ValueElement flagged("<E><ValueDouble>4194311</ValueDouble></E>");
    EXPECT_EQ(CheckListChoice(*flagged, QStringLiteral("Couleur"), 9, QString()), vcrKept);
    EXPECT_EQ(flagged.Number(), "7");
    EXPECT_EQ((*flagged).Get_Value(), "Rouge");

    ValueElement absent("<E><ValueDouble>42</ValueDouble><Value>?</Value></E>");
    // The lower-case list name is found as well. Identifier 42 is not in the list, so both number
    // and text are rewritten from item 9.
    EXPECT_EQ(CheckListChoice(*absent, QStringLiteral("couleur"), 9, QString()), vcrListDefault);
    EXPECT_EQ(absent.Number(), "9");
    EXPECT_EQ((*absent).Get_Value(), "Bleu");

    // An element without a number also takes the default but reports vcrKept; vcrListDefault marks
    // a choice that was there and had to be given up.
    ValueElement empty("<E/>");
    EXPECT_EQ(CheckListChoice(*empty, QStringLiteral("Couleur"), 7, QString()), vcrKept);
    EXPECT_EQ((*empty).Get_Value(), "Rouge");
    // Falling back to a default shows no dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ValueChecksTest, ReplacedListChoiceMovesToItsReplacementAndTellsTheUser)
{
    ValueElement e("<E><ValueDouble>8</ValueDouble></E>");
    // The answer is queued first because the dialog opens inside the check.
    dialogs.Answer(QStringLiteral("OK"));
    EXPECT_EQ(CheckListChoice(*e, QStringLiteral("Couleur"), 7, QString()), vcrKept);
    EXPECT_EQ(e.Number(), "9");
    EXPECT_EQ((*e).Get_Value(), "Bleu");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const TKestoTaskDialog& shown = dialogs.Shown()[0];
    // Instruction and content are joined so that the test does not depend on which of them carries
    // the sentence.
    EXPECT_TRUE((shown.Instruction + shown.Content)
                    .contains(QStringLiteral(
                        "Le choix pour \"Vert\" comme  n'existe plus, il a été remplacé par \"Bleu\"")))
        << (shown.Instruction + shown.Content).toStdString();

    // CheckListChoiceOrDefault makes the same move from 8 to 9 in silence: the count below is
    // still the one dialog from before.
    ValueElement quiet("<E><ValueDouble>8</ValueDouble></E>");
    EXPECT_EQ(CheckListChoiceOrDefault(*quiet, QStringLiteral("Couleur"), false), vcrKept);
    EXPECT_EQ(quiet.Number(), "9");
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(ValueChecksTest, ListChoiceOrDefaultUsesTheListDefaultAndCanKeepUnset)
{
    ValueElement unset("<E><ValueDouble>-1</ValueDouble><Value>x</Value></E>");
    // With true as last argument, -1 stands for "not chosen" and the element is left untouched,
    // which lets the next call start from the same -1.
    EXPECT_EQ(CheckListChoiceOrDefault(*unset, QStringLiteral("Couleur"), true), vcrKept);
    EXPECT_EQ(unset.Number(), "-1");
    EXPECT_EQ((*unset).Get_Value(), "x");

    // With false, the same -1 is replaced by the list's default 7.
    EXPECT_EQ(CheckListChoiceOrDefault(*unset, QStringLiteral("Couleur"), false), vcrListDefault);
    EXPECT_EQ(unset.Number(), "7");
    EXPECT_EQ((*unset).Get_Value(), "Rouge");

    // These forms are put right yet report vcrKept: no number takes the default 7, 4194313 loses
    // its flag bit and gives 9, 9.4 rounds to 9, and a missing text is filled in from the list.
    const struct
    {
        QByteArray xml;
        const char* number;
    } rewritten[] = {
        {"<E/>", "7"},
        {"<E><ValueDouble>4194313</ValueDouble><Value>Bleu</Value></E>", "9"},
        {"<E><ValueDouble>9.4</ValueDouble><Value>Bleu</Value></E>", "9"},
        {"<E><ValueDouble>9</ValueDouble></E>", "9"},
    };
    for (const auto& c : rewritten) {
        ValueElement e(c.xml);
        EXPECT_EQ(CheckListChoiceOrDefault(*e, QStringLiteral("Couleur"), false), vcrKept)
            << c.xml.constData();
        EXPECT_EQ(e.Number(), c.number) << c.xml.constData();
        EXPECT_EQ((*e).Get_Value(), QString::fromLatin1(c.number) == "7" ? "Rouge" : "Bleu")
            << c.xml.constData();
    }
}

TEST_F(ValueChecksTest, MissingListOrDefaultOutsideTheListRaises)
{
    ValueElement e("<E><ValueDouble>7</ValueDouble></E>");
    try {
        // The host returns null for "Forme", and the check turns that into an exception naming the
        // list.
        CheckListChoice(*e, QStringLiteral("Forme"), 1, QString());
        FAIL() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Liste Forme non existante");
    }
    EXPECT_THROW(CheckListChoiceOrDefault(*e, QStringLiteral("Forme"), true), EOrvException);

    // Without a registered host there is no list to search, which raises the same exception type.
    SetOrvDocumentHost(nullptr);
    EXPECT_THROW(CheckListChoice(*e, QStringLiteral("Couleur"), 7, QString()), EOrvException);
    // The host has to be back for the last check; otherwise that would raise for want of a host
    // and prove nothing about the default.
    SetOrvDocumentHost(&host);

    ValueElement absent("<E><ValueDouble>42</ValueDouble></E>");
    // Neither 42 nor the fallback 5 is in the list, so there is no item to write.
    EXPECT_THROW(CheckListChoice(*absent, QStringLiteral("Couleur"), 5, QString()), EOrvException);
}

TEST(AddInfoOrderTest, IdsCompareWithAsciiCaseFolded)
{
    TXMLDocument doc;
    doc.LoadFromBytes("<Root><C><ID>abc</ID></C><C><ID>ABC</ID></C><C><ID>abd</ID></C><C/></Root>");
    // These pointers refer to nodes of doc and are valid only while it lives.
    const std::vector<TXMLNode*> items = doc.DocumentElement()->ChildElements();
    EXPECT_EQ(CompareAddInfoContentByID(*items[0], *items[1]), 0);
    EXPECT_LT(CompareAddInfoContentByID(*items[1], *items[2]), 0);
    EXPECT_GT(CompareAddInfoContentByID(*items[2], *items[0]), 0);
    // The fourth item has no ID and sorts before those that have one.
    EXPECT_LT(CompareAddInfoContentByID(*items[3], *items[0]), 0);
}

TEST_F(ValueChecksTest, VersionsCountOnlyAsWholeNumbers)
{
    // A text that is no whole number counts as 0. So 2.0 equals 4.1, and 2.1 ranks above -1 but
    // 2.8 below 3. A plus sign is accepted.
    const struct
    {
        const char* a;
        const char* b;
        int result;
    } numbers[] = {
        {"", "2.1", 0}, {"12", "9", 1}, {"2.0", "4.1", 0}, {"3", "2.8", 1}, {"-1", "2.1", -1}, {"+4", "4", 0},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(CompareVersionNumbers(c.a, c.b), c.result) << c.a << " " << c.b;

    EXPECT_EQ(CompareVersion("2.0", "4.1", true), 0);
    // With true the host's template version has a say. The template's 2.1 counts as 0, below 3,
    // and the answer is 1; without the template the same pair gives -1.
    EXPECT_EQ(CompareVersion("2.1", "3", true), 1);
    EXPECT_EQ(CompareVersion("2.1", "3", false), -1);
    // A template at 5 has passed version 3, so the plain comparison decides again.
    host.templateVersion = QStringLiteral("5");
    EXPECT_EQ(CompareVersion("2.1", "3", true), -1);
}

TEST_F(ValueChecksTest, DottedVersionsCompareComponentByComponent)
{
    // Components compare as numbers, so 10.0 ranks above 9.9 although it sorts lower as text.
    // Missing or unreadable components count as 0, which makes 3, 3.0 and 3.x equal.
    const struct
    {
        const char* a;
        const char* b;
        int result;
    } versions[] = {
        {"2.1", "3.0", -1}, {"3", "3.0", 0}, {"3.0.1", "3.0", 1},
        {"10.0", "9.9", 1}, {"", "0", 0},    {"3.x", "3", 0},
    };
    for (const auto& c : versions)
        EXPECT_EQ(CompareDottedVersions(c.a, c.b), c.result) << c.a << " " << c.b;

    host.templateVersion = QStringLiteral("2.1");
    // Equal versions still give 1 while the template, at 2.1, is older than 3.0; at 4.1 below they
    // give 0.
    EXPECT_EQ(CompareDottedVersion("3.0", "3.0", true), 1);
    EXPECT_EQ(CompareDottedVersion("3.0", "3.0", false), 0);
    host.templateVersion = QStringLiteral("4.1");
    EXPECT_EQ(CompareDottedVersion("3.0", "3.0", true), 0);
}
