/*
 * Decides whether a conditional tag yields its body, and builds the text of that body. Both
 * Evaluate overloads run one template that walks the parameters from left to right, asks the
 * caller's evaluator about each one that is not a condition word, and folds the answers into a
 * stack of levels until THEN. The index found there is the one to pass to Body or AppendBody. Term
 * parsing and comparison stand apart from this walk, as helpers an evaluator can use. No state is
 * kept between calls.
 */
#include "framework/template/tag_conditions.h"

#include "framework/base/number_format.h"
#include "framework/base/plain_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
enum class TPending
{
    None,
    Or,
    And,
    OrNot,
    AndNot,
};

struct TLevel
{
    bool Partial = false;
    TPending Pending = TPending::None;
};

// Folds a term into the level strictly from left to right, without precedence: true OR false AND
// false is (true OR false) AND false, hence false. With no pending operator the term replaces the
// partial result.
bool Combine(const TLevel& level, bool term)
{
    switch (level.Pending) {
    case TPending::None:
        return term;
    case TPending::Or:
        return level.Partial || term;
    case TPending::And:
        return level.Partial && term;
    case TPending::OrNot:
        return level.Partial || !term;
    case TPending::AndNot:
        return level.Partial && !term;
    }
    return term;
}

// NOT alters the operator already pending, so it follows OR or AND; a second NOT brings the plain
// operator back.
TPending Negated(TPending pending)
{
    switch (pending) {
    case TPending::Or:
        return TPending::OrNot;
    case TPending::And:
        return TPending::AndNot;
    case TPending::OrNot:
        return TPending::Or;
    case TPending::AndNot:
        return TPending::And;
    case TPending::None:
        break;
    }
    return TPending::None;
}

// Quotes every inner line of the tags nested at the first level of a body
// parameter that spans lines: a double quote goes before every CR but the
// first one at that level and after every LF; the last quote put after an
// LF becomes a blank, because the line it would open ends the tag.
void AppendQuotedNestedLines(QString& out, QStringView param)
{
    // The output may already hold earlier parameters, so positions are counted from here.
    const qsizetype start = out.size();
    out.reserve(start + param.size() + 16);
    int depth = 0;
    bool crSeen = false;
    qsizetype lastQuoteAfterLf = -1;
    for (const QChar c : param) {
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        // Only breaks directly inside a first-level tag are quoted; those outside tags or in
        // deeper ones are copied as they are.
        if (depth == 1 && c == u'\r') {
            if (crSeen)
                out.append(u'"');
            crSeen = true;
            out.append(c);
        } else if (depth == 1 && c == u'\n') {
            out.append(c);
            out.append(u'"');
            lastQuoteAfterLf = out.size() - 1;
        } else {
            out.append(c);
        }
    }
    // With breaks as CR LF, a tag holding the lines A, B and C comes out as A, "B" and C, the last
    // with a blank before it. Without any LF the index stays -1 and nothing changes.
    if (lastQuoteAfterLf >= start)
        out[lastQuoteAfterLf] = u' ';
}

// The two overloads let the template store a faulty parameter as its own string, whichever
// parameter type it walks.
QString Owned(const QString& text)
{
    return text;
}

QString Owned(QStringView text)
{
    return text.toString();
}

// Declared ahead because the Evaluate methods call it before its definition below.
template <typename Params, typename Evaluator>
TTagCondition::TResult EvaluateParams(TTagConditionWord tagWord, const Params& params,
                                      const Evaluator& evaluateTerm);
}  // namespace

// Only a to z change, whatever the locale; accented letters stay as they are.
QString TagUpperAscii(const QString& word)
{
    QString upper = word;
    for (QChar& c : upper) {
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(char16_t(c.unicode() - (u'a' - u'A')));
    }
    return upper;
}

TTagConditionWord TagConditionWordOf(QStringView text)
{
    // The order must match TTagConditionWord, since the index found is cast to it: IFNOT is 0,
    // THEN is 8, and no match gives -1, which is cwNone.
    static constexpr std::array<quint64, 9> words = {
        TagWordCode(u"IFNOT"), TagWordCode(u"IF"),  TagWordCode(u"OR"),
        TagWordCode(u"AND"),   TagWordCode(u"NOT"), TagWordCode(u"("),
        TagWordCode(u")"),     TagWordCode(u"IFF"), TagWordCode(u"THEN")};
    const QStringView word = detail::TrimmedBlanks(text);
    if (word.isEmpty() || word.size() > 5)  // most tags: value names, longer than any word
        return TTagConditionWord::cwNone;
    // Setting bit 0x20 folds upper case to lower ("I" 0x49 becomes 0x69) and leaves the
    // parentheses, which already have it, unchanged. This is only a quick filter; the table lookup
    // decides.
    switch (word[0].unicode() | 0x20) {  // every word starts with one of these
    case u'i':
    case u'o':
    case u'a':
    case u'n':
    case u't':
    case u'(':
    case u')':
        return static_cast<TTagConditionWord>(TagWordIndex(word, words));
    default:
        return TTagConditionWord::cwNone;
    }
}

TTagOperator TagOperatorOf(QStringView text)
{
    // Same order as TTagOperator, for the same kind of cast.
    static constexpr std::array<quint64, 6> operators = {TagWordCode(u"LT"), TagWordCode(u"LE"),
                                                         TagWordCode(u"NE"), TagWordCode(u"EQ"),
                                                         TagWordCode(u"GE"), TagWordCode(u"GT")};
    return static_cast<TTagOperator>(TagWordIndex(text, operators));
}

TTagTermView ParseTagTermView(QStringView term, bool allowOperators)
{
    // In the operator form the operator gives way to "=": the name stands
    // before the first "%", the value after the second.
    TTagTermView parsed;
    const qsizetype eq = term.indexOf(u'=');
    // An "=" wins over any "%", so "A%GT%B=4" has the name "A%GT%B". The name is not trimmed,
    // unlike the value.
    if (eq >= 0) {
        parsed.Name = term.left(eq);
        parsed.Value = detail::TrimmedBlanks(term.mid(eq + 1));
        return parsed;
    }
    const qsizetype first = term.indexOf(u'%');
    const qsizetype second = first < 0 ? -1 : term.indexOf(u'%', first + 1);
    if (!allowOperators || second < 0)
        return parsed;
    // For "X%GT%4" the signs are at 1 and 4, so the two characters from 2 give GT, the name is "X"
    // and the value "4".
    parsed.Operator = TagOperatorOf(term.mid(first + 1, second - first - 1));
    parsed.Name = term.left(first);
    parsed.Value = detail::TrimmedBlanks(term.mid(second + 1));
    return parsed;
}

TTagTerm ParseTagTerm(QStringView term, bool allowOperators)
{
    const TTagTermView parsed = ParseTagTermView(term, allowOperators);
    return TTagTerm{parsed.Name.toString(), parsed.Value.toString(), parsed.Operator};
}

bool CompareTagTerm(const QString& listed, const TTagTerm& term)
{
    return CompareTagTerm(QStringView(listed), TTagTermView{term.Name, term.Value, term.Operator});
}

bool CompareTagTerm(QStringView listed, const TTagTermView& term)
{
    // Without an operator "4" and "4.0" differ; with EQ they compare as numbers and are equal.
    if (term.Operator == TTagOperator::toNone)
        return listed == term.Value;
    double a = 0;
    double b = 0;
    int order = 0;
    bool numbersEqual = false;
    if (TryStrToFloat(listed, a, gFileFormatSettings) && TryStrToFloat(term.Value, b, gFileFormatSettings)) {
        order = a < b ? -1 : (a > b ? 1 : 0);
        // The tolerance serves EQ and NE only; the ordering operators use the exact order.
        numbersEqual = std::fabs(a - b) <= 1e-6;
    } else {
        // One text that is no number makes both compare as text, so "10" comes before "9a".
        order = listed.compare(term.Value, Qt::CaseSensitive);
        numbersEqual = order == 0;
    }
    switch (term.Operator) {
    case TTagOperator::toLT:
        return order < 0;
    case TTagOperator::toLE:
        return order <= 0;
    case TTagOperator::toNE:
        return !numbersEqual;
    case TTagOperator::toEQ:
        return numbersEqual;
    case TTagOperator::toGE:
        return order >= 0;
    case TTagOperator::toGT:
        return order > 0;
    case TTagOperator::toNone:
        break;
    }
    return false;
}

TTagCondition::TResult TTagCondition::Evaluate(TTagConditionWord tagWord, const QStringList& params,
                                               const TTermEvaluator& evaluateTerm)
{
    return EvaluateParams(tagWord, params, evaluateTerm);
}

TTagCondition::TResult TTagCondition::Evaluate(TTagConditionWord tagWord, std::span<const QStringView> params,
                                               const TTermViewEvaluator& evaluateTerm)
{
    return EvaluateParams(tagWord, params, evaluateTerm);
}

namespace
{
template <typename Params, typename Evaluator>
TTagCondition::TResult EvaluateParams(TTagConditionWord tagWord, const Params& params,
                                      const Evaluator& evaluateTerm)
{
    using TResult = TTagCondition::TResult;
    using TOutcome = TTagCondition::TOutcome;
    constexpr int MaxOpenLevels = TTagCondition::MaxOpenLevels;
    TResult result;
    // One slot for the outermost level plus one for each level that may be open; the check at "("
    // keeps depth within it.
    std::array<TLevel, MaxOpenLevels + 1> levels{};
    int depth = 0;
    auto addTerm = [&](bool term) { levels[depth].Partial = Combine(levels[depth], term); };
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const auto& param = params[i];
        switch (TagConditionWordOf(param)) {
        case TTagConditionWord::cwOR:
            levels[depth].Pending = TPending::Or;
            continue;
        case TTagConditionWord::cwAND:
            levels[depth].Pending = TPending::And;
            continue;
        case TTagConditionWord::cwNOT:
            levels[depth].Pending = Negated(levels[depth].Pending);
            continue;
        case TTagConditionWord::cwOpen:
            if (depth == MaxOpenLevels) {
                result.Outcome = TOutcome::coNestingError;
                result.FaultyParameter = Owned(param);
                return result;
            }
            // The slot may hold the result of an earlier group, so it is reset before use.
            levels[++depth] = TLevel{};
            continue;
        case TTagConditionWord::cwClose:
            if (depth == 0) {
                result.Outcome = TOutcome::coNestingError;
                result.FaultyParameter = Owned(param);
                return result;
            }
            // Depth drops first so that the group's result is combined by the operator pending
            // outside it; the closed slot is still readable. An empty group counts as false.
            --depth;
            addTerm(levels[depth + 1].Partial);
            continue;
        case TTagConditionWord::cwIF:
        case TTagConditionWord::cwIFNOT:
        case TTagConditionWord::cwIFF:
            continue;
        case TTagConditionWord::cwTHEN: {
            const bool outer = levels[0].Partial;
            // IF needs a true result, IFNOT a false one, and any other tag word goes on
            // regardless. Terms before THEN have been evaluated even then, so a failed term still
            // stops the tag.
            const bool goOn = tagWord == TTagConditionWord::cwIF      ? outer
                              : tagWord == TTagConditionWord::cwIFNOT ? !outer
                                                                      : true;
            if (goOn) {
                result.Outcome = TOutcome::coBody;
                // When THEN is the last parameter this equals the parameter count, and AppendBody
                // then adds nothing.
                result.BodyStart = i + 1;
            }
            return result;
        }
        case TTagConditionWord::cwNone:
            break;
        }
        // There is no short circuit: in "false AND x", x is still evaluated and can end the walk
        // with coTermFailed.
        const std::optional<bool> term = evaluateTerm(param);
        if (!term) {
            result.Outcome = TOutcome::coTermFailed;
            return result;
        }
        addTerm(*term);
    }
    return result;
}
}  // namespace

QString TTagCondition::Body(const QStringList& params, int bodyStart)
{
    // The views point into the strings of params, which outlive this call.
    std::vector<QStringView> views(params.cbegin(), params.cend());
    QString body;
    AppendBody(body, views, bodyStart);
    return body;
}

// Adds to what body already holds. bodyStart must not be negative, so use the BodyStart of a
// coBody result, not its default of -1.
void TTagCondition::AppendBody(QString& body, std::span<const QStringView> params, int bodyStart)
{
    const int last = static_cast<int>(params.size()) - 1;
    for (int i = bodyStart; i <= last; ++i) {
        const QStringView param = detail::TrimmedBlanks(params[i]);
        if (param.isEmpty())
            continue;
        if (param.contains(u'\r') || param.contains(u'\n')) {
            AppendQuotedNestedLines(body, param);
        } else {
            // Quotes are replaced from this position on, leaving the text that was in body before
            // untouched.
            const qsizetype start = body.size();
            body += param;
            std::replace(body.begin() + start, body.end(), u'\'', u'"');
        }
        // The test goes by position, not by what follows: "x" and then an empty last parameter
        // still gives "x" with CR LF.
        if (i < last)
            body += QLatin1String("\r\n");
    }
}
