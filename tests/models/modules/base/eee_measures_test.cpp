/*
 * Checks the lists of measure records and the records themselves. An own list creates and owns its
 * records and can merge those with the same code; a collecting list only points to the enabled
 * records of other lists. Both sum their records, with an exception when a sum leaves the int
 * range. The remaining tests write records to MES0, MES1 and so on, read them back, also from
 * damaged text, and check how the date of a record follows its text.
 */
#include "models/modules/base/eee_measures.h"

#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"
#include "framework/template/module_text.h"
#include "support/stored_fields_round_trip.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

std::unique_ptr<TOrvPmeOwnEEEmeasures> OwnList()
{
    // The list is built with null as its argument, so these tests need no project around it.
    return std::make_unique<TOrvPmeOwnEEEmeasures>(nullptr);
}

std::unique_ptr<TOrvPmeCollectedEEEmeasures> CollectingList()
{
    return std::make_unique<TOrvPmeCollectedEEEmeasures>(nullptr);
}

// True when AddMeasure accepts a pointer to an existing record. It lets a test state that such a
// call must not compile, which a direct call could show only by breaking the build.
template <class TList>
concept CanCollect = requires(TList& list, TOrvPmeEEEmeasure* record)
{
    list.AddMeasure(record);
};

TEST(EEEmeasures, OneRecordPerCodeOrPerReport)
{
    auto byCode = OwnList();
    // With false, a second record of the same code is added into the first, which keeps its name:
    // 1000 + 500 savings, 5000 + 2000 for each reference and 4000 + 1500 optimized.
    byCode->SetDuplicateMes(false);
    byCode->AddMeasure(QStringLiteral("Éclairage"), QStringLiteral("SRE0001"), 1000, 5000, 4000, 5000);
    byCode->AddMeasure(QStringLiteral("Éclairage bis"), QStringLiteral("SRE0001"), 500, 2000, 1500, 2000);
    // Codes are compared with regard to case, so this one starts a record of its own.
    byCode->AddMeasure(QStringLiteral("Autre"), QStringLiteral("sre0001"), 1, 1);
    ASSERT_EQ(byCode->Count(), 2);
    const TOrvPmeEEEmeasure* record = byCode->GetItem(0);
    EXPECT_EQ(record->Name(), "Éclairage");
    EXPECT_EQ(record->NumberOf(), 2);
    EXPECT_EQ(record->KwhSavings(), 1500);
    EXPECT_EQ(record->ReferenceConsumption(), 7000);
    EXPECT_EQ(record->ReferenceConsumption2(), 7000);
    EXPECT_EQ(record->OptimizedConsumption(), 5500);

    // Without that switch a repeated code makes a new record, and GetMeasure needs the name as
    // well to tell them apart.
    auto byReport = OwnList();
    byReport->AddMeasure(QStringLiteral("A"), QStringLiteral("SRE0001"), 1000, 5000);
    byReport->AddMeasure(QStringLiteral("B"), QStringLiteral("SRE0001"), 500, 2000);
    ASSERT_EQ(byReport->Count(), 2);
    EXPECT_EQ(byReport->GetItem(1)->NumberOf(), 1);
    EXPECT_EQ(byReport->GetMeasure(QStringLiteral("B"), QStringLiteral("SRE0001")), byReport->GetItem(1));
    EXPECT_EQ(byReport->KwhSavings(), 1500);
    EXPECT_EQ(byReport->NumberOf(), 2);
}

TEST(EEEmeasures, MinusOneStandsForTheReferenceAndItsRemainder)
{
    auto list = OwnList();
    // The last two arguments are left out. The second reference then equals the first, 1000, and
    // the optimized consumption is what the savings leave of it, 1000 - 300 = 700.
    const TOrvPmeEEEmeasure* record = list->AddMeasure(QStringLiteral("A"), QStringLiteral("C"), 300, 1000);
    EXPECT_EQ(record->ReferenceConsumption2(), 1000);
    EXPECT_EQ(record->OptimizedConsumption(), 700);
    // Here -1 asks for the remainder of the second reference, not the first: 400 - 300 = 100. The
    // ratio uses the same base, 300 / 400 = 0.75.
    record = list->AddMeasure(QStringLiteral("B"), QStringLiteral("D"), 300, 1000, -1, 400);
    EXPECT_EQ(record->ReferenceConsumption2(), 400);
    EXPECT_EQ(record->OptimizedConsumption(), 100);
    EXPECT_DOUBLE_EQ(record->SavingsRatio(), 0.75);
}

TEST(EEEmeasures, CollectingSkipsDisabledRecordsAndOwnsNothing)
{
    auto own = OwnList();
    // The rate is set on the own list only, yet the collecting list pays 4000 kWh x 0.10 = 400 for
    // the records it points to.
    own->SetAidPerKwh(0.10);
    own->AddMeasure(QStringLiteral("A"), QStringLiteral("C1"), 1000, 4000);
    own->AddMeasure(QStringLiteral("B"), QStringLiteral("C2"), 2000, 4000)->SetEnabled(false);
    own->AddMeasure(QStringLiteral("C"), QStringLiteral("C3"), 3000, 4000);

    auto collected = CollectingList();
    collected->AddMeasures(*own);
    ASSERT_EQ(collected->Count(), 2);
    EXPECT_EQ(collected->KwhSavings(), 4000);
    EXPECT_DOUBLE_EQ(collected->FinancialAid(), 400);
    // Destroying the collecting list must leave the three records alive in their own list.
    collected.reset();
    EXPECT_EQ(own->Count(), 3);
    // The tag follows the record's place in its own list, 2, although it was second, at 1, in the
    // collecting one.
    EXPECT_EQ(own->GetItem(2)->GetTag(), "MES2");
}

TEST(EEEmeasures, SumsBeyond32BitsAreErrors)
{
    auto own = OwnList();
    own->SetDuplicateMes(false);
    // Merging adds at once, so the sum, one above the int maximum, already throws in AddMeasure.
    own->AddMeasure(QStringLiteral("A"), QStringLiteral("C"), std::numeric_limits<int>::max() - 1, 0, 0, 0);
    EXPECT_THROW(own->AddMeasure(QStringLiteral("A"), QStringLiteral("C"), 2, 0, 0, 0), EOrvException);

    auto other = OwnList();
    other->AddMeasure(QStringLiteral("B"), QStringLiteral("D"), 2, 0, 0, 0);
    // These records stay separate and each value fits, so adding succeeds and only the later sum
    // over the list throws.
    other->AddMeasure(QStringLiteral("B"), QStringLiteral("D"), std::numeric_limits<int>::max(), 0, 0, 0);
    EXPECT_THROW(other->KwhSavings(), EOrvException);
}

TEST(EEEmeasures, ARecordOfAnotherListCannotBeTakenOver)
{
    // Only a collecting list takes records of other lists, and it owns none.
    static_assert(!CanCollect<TOrvPmeOwnEEEmeasures>);
    static_assert(CanCollect<TOrvPmeCollectedEEEmeasures>);
    EXPECT_TRUE(OwnList()->OwnsObjects());
    EXPECT_FALSE(CollectingList()->OwnsObjects());
}

TEST(EEEmeasures, TextRoundTripKeepsRecordsInOrder)
{
    auto list = OwnList();
    for (int i = 0; i < 3; ++i) {
        TOrvPmeEEEmeasure* record = list->AddMeasure(QStringLiteral("Mesure %1").arg(i),
                                                     QStringLiteral("SRE000%1").arg(i), 100 * (i + 1), 1000, -1, 500);
        // For the third record this is 2469, which is written without a decimal point.
        record->SetCosts(1234.5 * i);
        record->Info().SetSystem(QStringLiteral("Système\nsur deux lignes"));
        record->Info().SetEquipmentHP(QStringLiteral("25"));
        record->Info().SetDate(EncodeDate(2012, 3, 15));
    }
    list->GetItem(1)->SetEnabled(false);
    TOrvMemIniFile text;
    list->WriteValues(text, QStringLiteral("PROJ"));
    EXPECT_EQ(text.ReadSections(), (QStringList{QStringLiteral("PROJ"), QStringLiteral("MES0"),
                                                QStringLiteral("MES1"), QStringLiteral("MES2")}));
    // A text with a line break is stored on a single line: the break becomes a backslash and "n",
    // with the character U+E000 in front. Reading restores the real break, as checked below.
    EXPECT_EQ(text.ReadString(QStringLiteral("MES1"), QStringLiteral("EQU0"), QString()),
              "\uE000Système\\nsur deux lignes");
    EXPECT_EQ(text.ReadString(QStringLiteral("MES2"), QStringLiteral("COST"), QString()), "2469");

    auto read = OwnList();
    read->ReadValues(text, QStringLiteral("PROJ"));
    ASSERT_EQ(read->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TOrvPmeEEEmeasure* record = read->GetItem(i);
        EXPECT_EQ(record->Name(), QStringLiteral("Mesure %1").arg(i));
        EXPECT_EQ(record->HalvekCode(), QStringLiteral("SRE000%1").arg(i));
        // Only the record disabled before writing comes back disabled, so ENA travels with each
        // record separately.
        EXPECT_EQ(record->Enabled(), i != 1);
        EXPECT_EQ(record->NumberOf(), 1);
        EXPECT_EQ(record->KwhSavings(), 100 * (i + 1));
        EXPECT_EQ(record->ReferenceConsumption(), 1000);
        EXPECT_EQ(record->ReferenceConsumption2(), 500);
        EXPECT_DOUBLE_EQ(record->Costs(), 1234.5 * i);
        EXPECT_EQ(record->Info().System(), "Système\nsur deux lignes");
        EXPECT_EQ(record->Info().EquipmentHP(), "25");
        // The month text wins over the stored day.
        EXPECT_EQ(record->Info().DateString(), "Mars 2012");
        EXPECT_DOUBLE_EQ(record->Info().Date(), EncodeDate(2012, 3, 1));
    }
}

TEST(EEEmeasures, ReadingDefaultsAndADamagedCount)
{
    TOrvMemIniFile text;
    // The announced count must not drive the reading: it ends with the sections present and
    // reports the difference in a warning. The keys left out show the defaults: enabled, a number
    // of 0, and a second reference equal to CREF.
    text.SetText(QStringLiteral("[PROJ]\nNBOFMES=2000000000\n[MES0]\nNAME=A\nCREF=700\n[MES1]\nENA=0\n"));
    auto list = OwnList();
    const QStringList warnings = list->ReadValues(text, QStringLiteral("PROJ"));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(warnings, QStringList{QStringLiteral(
                            "Le texte annonce 2000000000 mesures mais n'en contient que 2 : seules celles-ci "
                            "sont lues.")});
    EXPECT_TRUE(list->GetItem(0)->Enabled());
    EXPECT_EQ(list->GetItem(0)->NumberOf(), 0);
    EXPECT_EQ(list->GetItem(0)->ReferenceConsumption2(), 700);
    EXPECT_FALSE(list->GetItem(1)->Enabled());

    // A negative count is taken as 0, and the section left over is named in a warning instead of
    // being read.
    text.SetText(QStringLiteral("[PROJ]\nNBOFMES=-3\n[MES0]\nNAME=A\n"));
    auto none = OwnList();
    EXPECT_EQ(none->ReadValues(text, QStringLiteral("PROJ")),
              QStringList{
                  QStringLiteral("Sections de mesures au-delà du nombre annoncé (0) ignorées : « MES0 ».")});
    EXPECT_EQ(none->Count(), 0);
}

TEST(EEEmeasures, EveryStoredFieldOfARecordComesBack)
{
    // Both records receive a pointer to this list, so it is declared first and is destroyed after
    // them.
    auto list = OwnList();
    TOrvPmeEEEmeasure source(list.get(), nullptr);
    TOrvPmeEEEmeasure fresh(list.get(), nullptr);
    test_support::ExpectFieldsRoundTrip(TOrvPmeEEEmeasure::StoredFields(), source, fresh);
}

TEST(InfoMeasure, EveryStoredFieldComesBack)
{
    TOrvPmeInfoMeasure source(nullptr);
    TOrvPmeInfoMeasure fresh(nullptr);
    test_support::ExpectFieldsRoundTrip(TOrvPmeInfoMeasure::StoredFields(), source, fresh);
}

TEST(InfoMeasure, DateTextOfAFrenchMonthSetsTheDate)
{
    struct TCase
    {
        const char* Text;
        TDateTime Date;
    };
    // A date other than the expected ones, so a case that leaves the date alone can be told from
    // one that sets or clears it.
    const TDateTime stored = EncodeDate(2010, 6, 20);
    // The month has to be a French name followed by a second word. A word that is no number gives
    // the year 2000, whereas a missing year changes nothing.
    const TCase cases[] = {
        {"Mars 2012", EncodeDate(2012, 3, 1)},
        {"décembre 2011", EncodeDate(2011, 12, 1)},
        {"DÉCEMBRE 2011", stored},  // accented letters must match
        {"février 2013", EncodeDate(2013, 2, 1)},
        {"Mars deux", EncodeDate(2000, 3, 1)},
        {"March 2012", stored},
        {"Mars", stored},
        {"", stored},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TOrvPmeInfoMeasure info(nullptr);
        info.SetDate(stored);
        EXPECT_EQ(info.DateString(), "Juin 2010");
        info.SetDateString(QString::fromUtf8(c.Text));
        // The text is kept as it was given even when no date can be read from it, so text and date
        // may then differ.
        EXPECT_EQ(info.DateString(), QString::fromUtf8(c.Text));
        EXPECT_DOUBLE_EQ(info.Date(), c.Date);
    }
}

TEST(InfoMeasure, AStoredValueOutsideTheCalendarIsNoDate)
{
    // 3e6 is finite and not huge, so a test for infinity would let it through, and a NaN makes
    // ordinary comparisons false. Both must end as date 0 with an empty text.
    for (const double value : {1e308, -1e308, std::numeric_limits<double>::quiet_NaN(), 3e6}) {
        TOrvPmeInfoMeasure info(nullptr);
        info.SetDate(value);
        EXPECT_DOUBLE_EQ(info.Date(), 0) << value;
        EXPECT_EQ(info.DateString(), "") << value;
    }
}

}  // namespace
