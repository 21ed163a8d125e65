/*
 * Tests the condition language of tags from its smallest piece upwards: splitting a term into
 * name, operator and value, comparing that term with a listed value, combining truths over nested
 * levels, and rewriting the body that follows THEN. The combining tests replace term lookup by a
 * table of letters, so they depend on neither term syntax nor a value list.
 */
#include "framework/template/tag_conditions.h"

#include "framework/template/tag_scanner.h"

#include <QMap>

#include <gtest/gtest.h>

namespace
{
using TOutcome = TTagCondition::TOutcome;

// Terms are single letters looked up in a table of truths.
TTagCondition::TResult Evaluate(TTagConditionWord word, const char* params,
                                const QMap<QString, bool>& truths = {})
{
    // The callback's empty optional means that the term cannot be decided, which is different from
    // false: it makes the whole evaluation end in coTermFailed.
    return TTagCondition::Evaluate(word, TTagScanner::SplitParameters(QString::fromUtf8(params)),
                                   [&](const QString& term) -> std::optional<bool> {
                                       if (!truths.contains(term))
                                           return std::nullopt;
                                       return truths.value(term);
                                   });
}

TEST(TagCondition, CombinesTermsLevelByLevel)
{
    // Terms combine from left to right within a level. In T AND NOT NOT F the two NOTs cancel,
    // leaving T AND F, which is false. NOT needs a pending operator, so a leading one is ignored
    // and NOT F stays false. In F OR F T the OR still applies to the last term, giving true.
    const QMap<QString, bool> truths{{"T", true}, {"F", false}};
    struct TCase
    {
        const char* Params;
        bool Body;
    } cases[] = {
        {"T THEN", true},
        {"F OR T THEN", true},
        {"T AND F THEN", false},
        {"F OR F T THEN", true},  // the pending OR stays set
        {"T AND NOT F THEN", true},
        {"T AND NOT NOT F THEN", false},  // NOT toggles
        {"NOT F THEN", false},            // no pending operator: no effect
        {"( F AND T ) OR T THEN", true},
        {"T AND ( F OR F ) THEN", false},
        {"IF T IFNOT IFF THEN", true},  // condition words among the terms are ignored
        {"T ( F THEN", true},           // an unclosed level leaves the outer result
        {"T", false},                   // no THEN
    };
    for (const TCase& c : cases) {
        const auto result = Evaluate(TTagConditionWord::cwIF, c.Params, truths);
        EXPECT_EQ(result.Outcome == TOutcome::coBody, c.Body) << c.Params;
    }
    // BodyStart is an index into the parameters: F is 0, THEN is 1, so the body begins at 2.
    EXPECT_EQ(Evaluate(TTagConditionWord::cwIFNOT, "F THEN x", truths).BodyStart, 2);
    EXPECT_EQ(Evaluate(TTagConditionWord::cwIFF, "F THEN", truths).Outcome, TOutcome::coBody);
    EXPECT_EQ(Evaluate(TTagConditionWord::cwOR, "F THEN", truths).Outcome, TOutcome::coBody);
    // Q is not in the table. The failure is reported although T has already made the OR true, so
    // terms are not skipped once the result is known.
    EXPECT_EQ(Evaluate(TTagConditionWord::cwIF, "T OR Q THEN", truths).Outcome, TOutcome::coTermFailed);
}

// Nine opening parentheses are accepted and the tenth is the fault, named as such in
// FaultyParameter. A closing one with nothing open gives the same outcome, so the parameter is
// what tells the two cases apart.
TEST(TagCondition, NineOpenLevelsAtMost)
{
    const QMap<QString, bool> truths{{"T", true}};
    EXPECT_EQ(Evaluate(TTagConditionWord::cwIF, "( ( ( ( ( ( ( ( ( T ) ) ) ) ) ) ) ) ) THEN", truths).Outcome,
              TOutcome::coBody);
    const auto deep =
        Evaluate(TTagConditionWord::cwIF, "( ( ( ( ( ( ( ( ( ( T ) ) ) ) ) ) ) ) ) THEN", truths);
    EXPECT_EQ(deep.Outcome, TOutcome::coNestingError);
    EXPECT_EQ(deep.FaultyParameter.toStdString(), "(");
    const auto unmatched = Evaluate(TTagConditionWord::cwIF, "T ) THEN", truths);
    EXPECT_EQ(unmatched.Outcome, TOutcome::coNestingError);
    EXPECT_EQ(unmatched.FaultyParameter.toStdString(), ")");
}

TEST(TagCondition, TermForms)
{
    struct TCase
    {
        const char* Term;
        bool Operators;
        const char* Name;
        const char* Value;
        TTagOperator Operator;
    } cases[] = {
        {"A=1", true, "A", "1", TTagOperator::toNone},     {"A= 1 ", true, "A", "1", TTagOperator::toNone},
        {"A=b=c", true, "A", "b=c", TTagOperator::toNone}, {"X%GT%4", true, "X", "4", TTagOperator::toGT},
        {"X%le%4", true, "X", "4", TTagOperator::toLE},    {"X% GT%4", true, "X", "4", TTagOperator::toNone},
        {"X%ZZ%4", true, "X", "4", TTagOperator::toNone},  {"X%GT%4", false, "", "", TTagOperator::toNone},
        {"X%GT", true, "", "", TTagOperator::toNone},      {"word", true, "", "", TTagOperator::toNone},
    };
    for (const TCase& c : cases) {
        const TTagTerm term = ParseTagTerm(QString::fromUtf8(c.Term), c.Operators);
        EXPECT_EQ(term.Name.toStdString(), c.Name) << c.Term;
        EXPECT_EQ(term.Value.toStdString(), c.Value) << c.Term;
        EXPECT_EQ(term.Operator, c.Operator) << c.Term;
    }
}

TEST(TagCondition, ComparesNumbersWhenBothReadElseCharacterCodes)
{
    struct TCase
    {
        const char* Listed;
        TTagOperator Operator;
        const char* Value;
        bool Expected;
    } cases[] = {
        {"10", TTagOperator::toGT, "9", true},  // numbers, not texts
        {"10", TTagOperator::toLT, "9", false},
        {"1.0000005", TTagOperator::toEQ, "1", true},
        {"1.00001", TTagOperator::toEQ, "1", false},
        {"1.00001", TTagOperator::toNE, "1", true},
        {"2", TTagOperator::toLE, "2", true},
        {"2", TTagOperator::toGE, "2.5", false},
        {"abc", TTagOperator::toLT, "abd", true},
        {"B", TTagOperator::toLT, "a", true},     // character codes: upper case first
        {"10", TTagOperator::toGT, "x9", false},  // one side not a number: texts
        {"1,5", TTagOperator::toEQ, "1,5", true},
        {"abc", TTagOperator::toNone, "abc", true},
        {"abc", TTagOperator::toNone, "ABC", false},
        {"1.0", TTagOperator::toNone, "1", false},
    };
    for (const TCase& c : cases) {
        const TTagTerm term{QStringLiteral("N"), QString::fromUtf8(c.Value), c.Operator};
        EXPECT_EQ(CompareTagTerm(QString::fromUtf8(c.Listed), term), c.Expected)
            << c.Listed << " op " << static_cast<int>(c.Operator) << " " << c.Value;
    }
}

TEST(TagCondition, BodyRewriting)
{
    struct TCase
    {
        QStringList Params;
        const char* Expected;
    } cases[] = {
        {{"one", "two"}, "one\r\ntwo"},
        {{" x ", "", "'q'", "y"}, "x\r\n\"q\"\r\ny"},
        {{"a", ""}, "a\r\n"},
        {{"<#T a\r\nb c\r\nd>"}, "<#T a\r\n\"b c\"\r\n d>"},
        {{"<#T a\r\nb>"}, "<#T a\r\n b>"},
        {{"<#T 'k' a\r\nb>"}, "<#T 'k' a\r\n b>"},  // single quotes stay in a spanning parameter
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TTagCondition::Body(c.Params, 0).toStdString(), c.Expected)
            << c.Params.join(u'|').toStdString();
}
}  // namespace
