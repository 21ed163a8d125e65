#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <span>

// The nine words of a tag condition, in their table order.
enum class TTagConditionWord
{
    cwNone = -1,
    cwIFNOT,
    cwIF,
    cwOR,
    cwAND,
    cwNOT,
    cwOpen,   // "("
    cwClose,  // ")"
    cwIFF,
    cwTHEN,
};

// The six comparison operators of a condition term ("X%GT%4"), in table order.
enum class TTagOperator
{
    toNone = -1,
    toLT,
    toLE,
    toNE,
    toEQ,
    toGE,
    toGT,
};

// A word as the tag language compares it: ASCII letters upper-cased.
QString TagUpperAscii(const QString& word);

// A word of one to eight ASCII characters packed in a number, letters a to
// z upper-cased, so that the keywords of the tag language are found by
// comparing numbers; 0 for any other text.
constexpr quint64 TagWordCode(QStringView word)
{
    if (word.isEmpty() || word.size() > 8)
        return 0;
    quint64 code = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t u = word[i].unicode();
        if (u == 0 || u > 0x7F)
            return 0;
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        code = code << 8 | u;
    }
    return code;
}

// The index of the word in a table of upper-case keywords, or -1.
// Keywords are at most five characters long, so a longer word is none.
template <size_t N> constexpr int TagWordIndex(QStringView word, const std::array<quint64, N>& codes)
{
    if (word.size() > 5)
        return -1;
    const quint64 code = TagWordCode(word);
    for (size_t i = 0; i < N; ++i) {
        if (code != 0 && code == codes[i])
            return static_cast<int>(i);
    }
    return -1;
}

// The condition word of a text (trimmed first); cwNone when it is none.
TTagConditionWord TagConditionWordOf(QStringView text);
// The operator of a text (not trimmed); toNone when it is none.
TTagOperator TagOperatorOf(QStringView text);

// One condition term split into its parts: "name=value" (value trimmed),
// or, when operators are allowed and the term holds no "=" but two "%",
// "name%OP%value" (an unknown operator text makes an equality). A term of
// neither form has an empty name.
struct TTagTerm
{
    QString Name;
    QString Value;
    TTagOperator Operator = TTagOperator::toNone;  // toNone: exact equality
};
TTagTerm ParseTagTerm(QStringView term, bool allowOperators);
// The same parts as views of the term text, valid while it lives.
struct TTagTermView
{
    QStringView Name;
    QStringView Value;
    TTagOperator Operator = TTagOperator::toNone;
};
TTagTermView ParseTagTermView(QStringView term, bool allowOperators);

// Compares a listed value with a term value by the term's operator: exact
// text equality without one; numbers when both texts read as numbers (EQ
// within 1e-6); otherwise character codes.
bool CompareTagTerm(const QString& listed, const TTagTerm& term);
bool CompareTagTerm(QStringView listed, const TTagTermView& term);

// Evaluates the condition of an IF, IFNOT or IFF tag. Terms are combined
// level by level: each level keeps a pending operator (OR, AND, OR NOT,
// AND NOT, which stays set after use) and a partial result; "(" opens a
// level, ")" closes one into its enclosing level; IF, IFNOT and IFF among
// the parameters are ignored. At most nine levels may be open besides the
// outermost one.
class TTagCondition
{
public:
    enum class TOutcome
    {
        coBody,         // go on with the parameters after THEN
        coNoBody,       // the test decided against the body, or no THEN
        coTermFailed,   // the term evaluator gave up (missing value name)
        coNestingError  // more than nine open "(" or a ")" without its "("
    };
    struct TResult
    {
        TOutcome Outcome = TOutcome::coNoBody;
        int BodyStart = -1;       // first body parameter when coBody
        QString FaultyParameter;  // the parameter of a nesting error
    };
    // True or false for a term; nullopt stops the condition.
    using TTermEvaluator = std::function<std::optional<bool>(const QString& term)>;
    using TTermViewEvaluator = std::function<std::optional<bool>(QStringView term)>;

    static constexpr int MaxOpenLevels = 9;

    static TResult Evaluate(TTagConditionWord tagWord, const QStringList& params,
                            const TTermEvaluator& evaluateTerm);
    // The same over parameters the scanner hands out without copies.
    static TResult Evaluate(TTagConditionWord tagWord, std::span<const QStringView> params,
                            const TTermViewEvaluator& evaluateTerm);

    // The body text from the parameters after THEN, ready to be expanded:
    // each parameter trimmed; in a one-line parameter single quotes become
    // double quotes (a tag nested in a body quotes its own parameters with
    // single quotes); in a parameter spanning lines, every inner line of a
    // tag nested in it becomes one double-quoted parameter of that tag;
    // non-empty parameters but the last are followed by CR LF.
    static QString Body(const QStringList& params, int bodyStart);
    static void AppendBody(QString& body, std::span<const QStringView> params, int bodyStart);
};
