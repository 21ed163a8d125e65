/*
 * Tests field tables that describe once how an object's members map to keys, then drive both Write
 * and Read from that description. TSample covers the kinds of rows and accessors, TItem the
 * numbered keys, fixed decimals and caption Booleans. The same tables are run against an ini
 * section and against a flat variable list, where a prefix takes the place of the section. Rows
 * are handled in table order, which fixes the order of the output and lets one row default to the
 * reading of an earlier one.
 */
#include "framework/template/stored_fields.h"

#include "framework/base/format_settings.h"

#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// One field of every kind and of every way to reach it.
class TSample
{
public:
    static const TOrvFieldTable<TSample>& StoredFields()
    {
        using T = TSample;
        // Older and DefaultFrom qualify the row just before them, so moving a row means moving its
        // qualifiers with it: COST and COUT belong to COST0, not to COST1. TYPE has a getter and a
        // null setter, hence it is written but never read. The defaults given here, such as 1 for
        // NBOF and true for ENA, differ on purpose from the member initialisers below, so a test
        // can tell a default that was applied from a member left alone.
        static const auto table = TOrvFieldTable<T>()
                                      .Plain("TYPE", Via(&T::Tag, nullptr))
                                      .Text("NAME", &T::FName)
                                      .Integer("NBOF", &T::FCount, 1)
                                      .Float("FLOW", Via(&T::Flow, &T::SetFlow))
                                      .Float("COST0", At(&T::FCosts, 0))
                                      .Older("COST")
                                      .Older("COUT")
                                      .Float("COST1", At(&T::FCosts, 1))
                                      .Bool("ENA", &T::FEnabled, true)
                                      .Date("DATE", &T::FDate)
                                      .Plain("ID", &T::FId, QStringLiteral("?"))
                                      .Integer("CREF", &T::FRef)
                                      .Integer("CREF2", &T::FRef2)
                                      .DefaultFrom(&T::FRef);
        return table;
    }

    QString Tag() const { return QStringLiteral("POMPE"); }
    double Flow() const { return FFlow; }
    // Clamping negatives makes it visible whether a reading went through the setter or straight to
    // the member.
    void SetFlow(double Value) { FFlow = Value < 0 ? 0 : Value; }

    QString FName;
    int FCount = 0;
    double FFlow = 0;
    std::array<double, 2> FCosts{};
    bool FEnabled = false;
    double FDate = 0;
    QString FId;
    int FRef = 0;
    int FRef2 = 0;
};

const QString kSection = QStringLiteral("PUMP");

TEST(StoredFields, WritesEveryRowInOrderInItsOwnForm)
{
    TSample sample;
    // Holds both a backslash and a line break, so the NAME row must use the marked, escaped form
    // of module texts.
    sample.FName = QStringLiteral("Pompe C:\\eau\nnord");
    sample.FCount = 3;
    sample.SetFlow(2.5);
    sample.FCosts = {1000, 0.1};
    sample.FEnabled = true;
    sample.FDate = 45000.5;
    sample.FId = QStringLiteral("A1");
    sample.FRef = -7;
    sample.FRef2 = 8;
    TOrvMemIniFile values;
    TSample::StoredFields().Write(sample, values, kSection);
    // The whole text is compared, which also proves that the older keys COST and COUT are not
    // written and that numbers use a point.
    EXPECT_EQ(values.Text(),
              QStringLiteral("[PUMP]\r\nTYPE=POMPE\r\nNAME=\uE000Pompe C:\\\\eau\\nnord\r\nNBOF=3\r\n"
                             "FLOW=2.5\r\nCOST0=1000\r\nCOST1=0.1\r\nENA=1\r\n"
                             "DATE=45000.5\r\nID=A1\r\nCREF=-7\r\nCREF2=8\r\n"));
}

TEST(StoredFields, AbsentKeysTakeTheirDefaults)
{
    TSample sample;
    // Starting values that differ from the defaults show that Read overwrites a member even when
    // its key is absent.
    sample.FName = QStringLiteral("avant");
    sample.FRef = 5;
    TOrvMemIniFile values;
    values.SetText(QStringLiteral("[PUMP]\nCREF=40\nFLOW=-3\n"));
    TSample::StoredFields().Read(sample, values, kSection);
    EXPECT_EQ(sample.FName, QString());
    EXPECT_EQ(sample.FCount, 1);
    EXPECT_EQ(sample.Flow(), 0);  // through the setter, which clamps
    EXPECT_EQ(sample.FCosts[0], 0);
    EXPECT_TRUE(sample.FEnabled);
    EXPECT_EQ(sample.FId, QStringLiteral("?"));
    EXPECT_EQ(sample.FRef, 40);
    // FRef2 must get 40, the value just read for CREF, and not the 5 that FRef held before. This
    // works only while the CREF row precedes the CREF2 row.
    EXPECT_EQ(sample.FRef2, 40);  // defaults to the reading before it
}

TEST(StoredFields, OlderKeysAreReadWhenTheKeyIsAbsent)
{
    struct TCase
    {
        const char* Text;
        double Cost0;
    };
    // Keys are tried as COST0, then COST, then COUT, and the first one present decides. With
    // COST=abc the search ends there and gives 0, although COUT=3 would read.
    const TCase cases[] = {
        {"COST0=1\nCOST=2\nCOUT=3", 1},
        {"COST=2\nCOUT=3", 2},
        {"COUT=3", 3},
        {"COST=abc\nCOUT=3", 0},  // the key found does not read: the default
        {"AUTRE=4", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TOrvMemIniFile values;
        values.SetText(QStringLiteral("[PUMP]\n") + QString::fromLatin1(c.Text));
        TSample sample;
        TSample::StoredFields().Read(sample, values, kSection);
        EXPECT_EQ(sample.FCosts[0], c.Cost0);
    }
}

TEST(StoredFields, WrittenOnlyRowsAreNotRead)
{
    TOrvMemIniFile values;
    // AUTRE differs from what Tag() returns, so writing the object again shows whether the stored
    // text had any influence. Reading must also cope with the null setter.
    values.SetText(QStringLiteral("[PUMP]\nTYPE=AUTRE\n"));
    TSample sample;
    TSample::StoredFields().Read(sample, values, kSection);
    TOrvMemIniFile written;
    TSample::StoredFields().Write(sample, written, kSection);
    EXPECT_EQ(written.ReadString(kSection, QStringLiteral("TYPE"), QString()), QStringLiteral("POMPE"));
}

TEST(StoredFields, EveryFieldComesBack)
{
    TSample source;
    TSample fresh;
    test_support::ExpectFieldsRoundTrip(TSample::StoredFields(), source, fresh);
}

// Numbered items: fixed decimals, caption Booleans and a key suffix.
class TItem
{
public:
    // Decimals(4) belongs to AF and Older("HR") to RH. A key suffix applies to older names as
    // well: with suffix 1, the hours are looked for in RH1 and then HR1.
    static const TOrvFieldTable<TItem>& StoredFields()
    {
        using T = TItem;
        static const auto table = TOrvFieldTable<T>()
                                      .Float("AF", &T::FFlow)
                                      .Decimals(4)
                                      .YesNo("SEL", &T::FSelected)
                                      .Integer("RH", &T::FHours)
                                      .Older("HR");
        return table;
    }

    double FFlow = 0;
    bool FSelected = false;
    int FHours = 0;
};

TEST(StoredFields, FixedDecimalsCaptionBooleansAndKeySuffix)
{
    TItem item;
    // Has five decimals, one more than the row keeps, so it is stored rounded as 1234.5679 and the
    // reading below expects that value, not the original.
    item.FFlow = 1234.56789;
    item.FSelected = true;
    item.FHours = 800;
    TOrvMemIniFile values;
    TItem::StoredFields().Write(item, values, kSection, QStringLiteral("3"));
    EXPECT_EQ(values.Text(), QStringLiteral("[PUMP]\r\nAF3=1234.5679\r\nSEL3=Oui\r\nRH3=800\r\n"));

    TItem fresh;
    TItem::StoredFields().Read(fresh, values, kSection, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(fresh.FFlow, 1234.5679);
    EXPECT_TRUE(fresh.FSelected);
    EXPECT_EQ(fresh.FHours, 800);

    TOrvMemIniFile prefixed;
    // For an ini file the suffix comes before the prefix in the arguments, so a prefix alone needs
    // an empty suffix ahead of it. The variable list overloads take them the other way round,
    // prefix first.
    TItem::StoredFields().Write(item, prefixed, kSection, QString(), QStringLiteral("L0"));
    EXPECT_EQ(prefixed.ReadString(kSection, QStringLiteral("L0RH"), QString()), QStringLiteral("800"));
    TItem again;
    TItem::StoredFields().Read(again, prefixed, kSection, QString(), QStringLiteral("L0"));
    EXPECT_EQ(again.FHours, 800);
}

TEST(StoredFields, CaptionBooleansReadInEitherLanguageAndAsNumbers)
{
    struct TCase
    {
        const char* Text;
        bool Selected;
    };
    // Oui, yes, TRUE and 1 count as true whatever the language in force. An unknown word such as
    // vrai reads as false, and the HR1 row has no SEL1 key at all.
    const TCase cases[] = {{"SEL1=Oui", true},  {"SEL1=yes", true}, {"SEL1=TRUE", true},  {"SEL1=1", true},
                           {"SEL1=Non", false}, {"SEL1=0", false},  {"SEL1=vrai", false}, {"HR1=7", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TOrvMemIniFile values;
        values.SetText(QStringLiteral("[PUMP]\n") + QString::fromLatin1(c.Text));
        TItem item;
        // Starts from the opposite of the expected value, so a Read that leaves the member alone
        // fails.
        item.FSelected = !c.Selected;
        TItem::StoredFields().Read(item, values, kSection, QStringLiteral("1"));
        // An absent key takes the default (false).
        EXPECT_EQ(item.FSelected, c.Selected);
    }
    TOrvMemIniFile older;
    older.SetText(QStringLiteral("[PUMP]\nHR1=7"));
    TItem item;
    TItem::StoredFields().Read(item, older, kSection, QStringLiteral("1"));
    EXPECT_EQ(item.FHours, 7);
}

TEST(StoredFields, NumberedItemFieldsComeBack)
{
    TItem source;
    TItem fresh;
    test_support::ExpectFieldsRoundTrip(TItem::StoredFields(), source, fresh);
}

// The variable list decides the number form itself: with its point flag on, FLOW is 1234.5 even
// under French settings, and with it off 1234,5. Both forms must read back to the same number
// under the flag they were written with.
TEST(StoredFields, AVariableListTakesTheRowsAfterAPrefixWithItsOwnNumbers)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TSample sample;
    sample.FName = QStringLiteral("Pompe\nord");
    sample.FCount = 3;
    sample.SetFlow(1234.5);
    sample.FCosts = {0.25, 0};
    sample.FEnabled = false;
    for (const bool point : {true, false}) {
        SCOPED_TRACE(point);
        TOrvvarList vars;
        vars.SetFloatUsePoint(point);
        TSample::StoredFields().Write(sample, vars, QStringLiteral("P1"));
        const QString flow = point ? QStringLiteral("1234.5") : QStringLiteral("1234,5");
        // Only the first five rows are compared, as they hold the texts whose form is in question.
        // The name is still marked and escaped here, so a variable stays on one line.
        EXPECT_EQ(vars.Lines().mid(0, 5),
                  (QStringList{QStringLiteral("P1TYPE=POMPE"),
                               QStringLiteral("P1NAME=") + detail::EscapedModuleTextMarker +
                                   QStringLiteral("Pompe\\nord"),
                               QStringLiteral("P1NBOF=3"), QStringLiteral("P1FLOW=") + flow,
                               QStringLiteral("P1COST0=") + (point ? "0.25" : "0,25")}));
        EXPECT_EQ(vars.GetVarS(QStringLiteral("P1ENA"), QString()), QStringLiteral("0"));

        TSample read;
        TSample::StoredFields().Read(read, vars, QStringLiteral("P1"));
        EXPECT_EQ(read.FName, sample.FName);
        EXPECT_EQ(read.Flow(), 1234.5);
        EXPECT_EQ(read.FCosts[0], 0.25);
        EXPECT_FALSE(read.FEnabled);
    }
}

TEST(StoredFields, AVariableListReadsOlderKeysAndItsOwnTruthTexts)
{
    TOrvvarList vars;
    // The prefix goes in front of older keys too, so P1COST feeds COST0. ENA is a plain Bool row,
    // yet it accepts oui when it comes from a variable list.
    vars.SetText(QStringLiteral("P1COST=7\nP1ENA=oui\nP1NBOF=abc\n"));
    TSample sample;
    TSample::StoredFields().Read(sample, vars, QStringLiteral("P1"));
    EXPECT_EQ(sample.FCosts[0], 7);
    EXPECT_TRUE(sample.FEnabled);
    EXPECT_EQ(sample.FCount, 1);  // a text that does not read: the default
}

TEST(StoredFields, AVariableListTakesDecimalsSuffixesAndCaptionBooleansToo)
{
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    TItem item;
    item.FFlow = 1234.56789;
    item.FSelected = true;
    TOrvvarList vars;
    // The row fixes how many decimals are kept and the list fixes the separator: 1234.56789
    // becomes 1234,5679.
    vars.SetFloatUsePoint(false);
    TItem::StoredFields().Write(item, vars, QStringLiteral("P"), QStringLiteral("3"));
    EXPECT_EQ(vars.Lines(), (QStringList{QStringLiteral("PAF3=1234,5679"), QStringLiteral("PSEL3=Oui"),
                                         QStringLiteral("PRH3=0")}));
    TItem fresh;
    TItem::StoredFields().Read(fresh, vars, QStringLiteral("P"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(fresh.FFlow, 1234.5679);
    EXPECT_TRUE(fresh.FSelected);
}

TEST(StoredFields, EveryFieldComesBackThroughAVariableList)
{
    TSample source;
    TSample fresh;
    // Names the storage type explicitly, so the same helper goes through a variable list, with P1
    // as prefix, instead of what it uses by default.
    test_support::ExpectFieldsRoundTrip<TOrvvarList>(TSample::StoredFields(), source, fresh,
                                                     QStringLiteral("P1"));
}

}  // namespace
