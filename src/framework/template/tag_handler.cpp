/*
 * Replaces the tags of a template text by their replies. An expansion takes a depth level, charges
 * the text to a budget and runs the scanner, which calls back into OnTag for each tag; OnTag tries
 * a braced name, a condition word, a stored value and a command, in that order. Condition bodies
 * and loaded sections go back through ExpandInto, so nested expansions share the depth and the
 * work counters, which the outermost one resets. SET and SETV change the shared value list during
 * the scan, so the order of tags in the text matters.
 */
#include "framework/template/tag_handler.h"

#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/base/plain_text.h"
#include "framework/base/unit_conversion.h"
#include "framework/model/azimuth.h"

#include <QVarLengthArray>

#include <array>
#include <utility>

namespace
{
const QLatin1String kUnresolved(" ??? ***");

// A parameter that was not given reads as an empty view, so commands can treat their last one as
// optional.
QStringView Param(std::span<const QStringView> p, size_t index)
{
    return index < p.size() ? p[index] : QStringView();
}

// The fallback serves both a missing and an unreadable parameter; it is assigned again after a
// failed parse so the result does not depend on what the parse left behind.
int Decimals(std::span<const QStringView> p, size_t index, int fallback)
{
    int decimals = fallback;
    if (index < p.size() && !TryStrToInt(p[index], decimals))
        decimals = fallback;
    return decimals;
}

// A figure as FormatNumPoint writes it, with 15 significant digits.
void AppendNumber(TTagText& out, int decimals, double value)
{
    TNumberText text;
    FormatNumWith(text, gFileFormatSettings, 15, decimals, false, value);
    out += text.View();
}

// Names put together from pieces while they are looked up.
using TNameBuffer = QVarLengthArray<QChar, 64>;

void Append(TNameBuffer& buffer, QStringView text)
{
    buffer.append(text.data(), text.size());
}

// The view borrows the buffer's storage: it must not outlive the buffer or be kept across an
// Append, which may move the characters.
QStringView View(const TNameBuffer& buffer)
{
    return QStringView(buffer.constData(), buffer.size());
}

// Guards against a section that loads itself, directly or through others.
class TDepthGuard
{
public:
    explicit TDepthGuard(int& depth) : FDepth(depth)
    {
        // The level is counted before the test, so level 100 still runs and level 101 throws. The
        // destructor does not run when a constructor throws, hence the decrement here; without it
        // the depth would stay one too high after each such error.
        if (++FDepth > TTagHandler::MaxExpansionDepth) {
            --FDepth;
            throw ETemplateExpansionError(
                QStringLiteral("Expansion interrompue : plus de %1 niveaux de balises imbriquées "
                               "(une section s'inclut-elle elle-même ?).")
                    .arg(TTagHandler::MaxExpansionDepth));
        }
    }
    ~TDepthGuard() { --FDepth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;

private:
    int& FDepth;
};

// Feeds a scan the lines after the one it started on, each after a CR LF,
// and counts how many it took.
class TLineFeed : public ITagScanSink
{
public:
    TLineFeed(ITagScanSink& handler, std::span<const QString* const> lines) : FHandler(handler), FLines(lines)
    {
    }
    void OnTag(TTagText& out, QStringView name, std::span<const QStringView> params) override
    {
        FHandler.OnTag(out, name, params);
    }
    // The scanner asks for more when its text ends inside a tag or in the blanks after a "<".
    // False means no lines are left, and an unclosed tag is then written out as plain text.
    bool MoreText(QString& text) override
    {
        if (FNext >= FLines.size())
            return false;
        text += QLatin1String("\r\n");
        // Moving FNext with each line taken is what lets Next() name the first line that is still
        // unread.
        text += *FLines[FNext++];
        return true;
    }
    void StartAt(size_t line) { FNext = line; }
    size_t Next() const { return FNext; }

private:
    ITagScanSink& FHandler;
    std::span<const QString* const> FLines;
    size_t FNext = 0;
};
}  // namespace

TTagCommand TagCommandOf(QStringView name)
{
    // The index found here is cast straight to TTagCommand, so this order must stay that of the
    // enum: LOAD is 0, TST2V is 13. A new command goes at the same place in both.
    static constexpr std::array<quint64, 14> commands = {
        TagWordCode(u"LOAD"),  TagWordCode(u"GET"),  TagWordCode(u"CV"),   TagWordCode(u"TEST"),
        TagWordCode(u"TLOAD"), TagWordCode(u"TGET"), TagWordCode(u"SETV"), TagWordCode(u"SET"),
        TagWordCode(u"LOAD0"), TagWordCode(u"TSTV"), TagWordCode(u"LK"),   TagWordCode(u"MIN"),
        TagWordCode(u"MAX"),   TagWordCode(u"TST2V")};
    const QStringView word = detail::TrimmedBlanks(name);
    // Five is the length of the longest commands, TLOAD, LOAD0 and TST2V; a longer one would need
    // this limit raised.
    if (word.isEmpty() || word.size() > 5)
        return TTagCommand::tcNone;
    // Setting bit 0x20 folds an ASCII capital to its small letter ("L", 0x4C, becomes 0x6C), so
    // both cases pass. This is only a quick rejection before the table search; a command with a
    // new first letter needs its own case.
    switch (word[0].unicode() | 0x20) {  // every command starts with one of these
    case u'l':
    case u'g':
    case u'c':
    case u't':
    case u's':
    case u'm':
        return static_cast<TTagCommand>(TagWordIndex(word, commands));
    default:
        return TTagCommand::tcNone;
    }
}

// Both objects are borrowed and must outlive the handler. The value list is also written to, by
// SET and SETV.
TTagHandler::TTagHandler(TTagValueList& values, ITagLibraryOwner* owner) : FValues(values), FOwner(owner) {}

QString TTagHandler::Expand(const QString& text)
{
    TTagText out;
    ExpandInto(out, text);
    return out.ToString();
}

void TTagHandler::ExpandInto(TTagText& out, QStringView text)
{
    // The guard comes before StartBudget, which recognises the outermost expansion by a depth of
    // exactly 1.
    const TDepthGuard guard(FDepth);
    StartBudget();
    // The whole text is charged before the scan, so one that is too long raises the error before
    // any of its tags is answered.
    Spend(text.size(), 0);
    TTagScanner::ExpandInto(out, text, *this, FStripParamQuotes);
}

void TTagHandler::ExpandLines(std::span<const QString* const> lines, QStringList& pieces)
{
    const TDepthGuard guard(FDepth);
    StartBudget();
    qint64 characters = 0;
    // The full input is charged once up front; the CR LF pairs that join the lines are not
    // counted.
    for (const QString* line : lines)
        characters += line->size();
    Spend(characters, 0);
    TLineFeed feed(*this, lines);
    size_t i = 0;
    while (i < lines.size()) {
        const QString& line = *lines[i];
        // Without a "<" no tag can begin here, and a tag begun earlier would already have taken
        // this line in.
        if (!line.contains(u'<')) {
            pieces.append(line);
            ++i;
            continue;
        }
        // A tag or a lone "<" that runs past the line takes the next lines
        // in; the stretch ends where the scan of the joined text ends.
        TTagText out;
        // Line i is handed to the scan as its first text, so the feed must begin with the one
        // after it.
        feed.StartAt(i + 1);
        TTagScanner::ExpandInto(out, line, feed, FStripParamQuotes);
        pieces.append(out.ToString());
        i = feed.Next();
    }
}

void TTagHandler::StartBudget()
{
    // Nested expansions keep adding to the running totals; resetting them here would let sections
    // that load each other escape the limit.
    if (FDepth != 1)
        return;
    FCharacters = 0;
    FSteps = 0;
    // The name is used up by this expansion, so a later one that sets no name does not report this
    // one's.
    FSection = std::exchange(FNextSection, QString());
    FInnerSection.clear();
}

void TTagHandler::Spend(qint64 characters, qint64 steps)
{
    // The work is added first and then compared, so reaching a limit exactly is still allowed.
    FCharacters += characters;
    FSteps += steps;
    if (FCharacters <= FBudget.MaxCharacters && FSteps <= FBudget.MaxSteps)
        return;
    // A name given through SetSectionName wins over that of a loaded section; with neither, the
    // message speaks of the text in general.
    const QString& section = FSection.isEmpty() ? FInnerSection : FSection;
    const QString what = section.isEmpty() ? QStringLiteral("L'expansion du texte")
                                           : QStringLiteral("L'expansion de la section « %1 »").arg(section);
    const QString limit = FCharacters > FBudget.MaxCharacters
                              ? QStringLiteral("%1 caractères lus et produits").arg(FBudget.MaxCharacters)
                              : QStringLiteral("%1 balises traitées").arg(FBudget.MaxSteps);
    throw ETemplateExpansionError(what + QStringLiteral(" est arrêtée : elle dépasse la limite de ") + limit +
                                  QStringLiteral(" (des sections se chargent-elles les unes les autres en "
                                                 "boucle ?). Rien n'est écrit."));
}

void TTagHandler::Reply(TTagText& out, const QString& value)
{
    // Charged before it is appended, so a value that passes the limit never reaches the output.
    Spend(value.size(), 0);
    out += value;
}

const QString* TTagHandler::FindValue(QStringView name) const
{
    // Names are short: one walk finds both braces.
    qsizetype open = -1;
    qsizetype close = -1;
    for (qsizetype i = 0; i < name.size() && (open < 0 || close < 0); ++i) {
        const char16_t c = name[i].unicode();
        if (c == u'{' && open < 0)
            open = i;
        else if (c == u'}' && close < 0)
            close = i;
    }
    // With N holding "3", "A{N}B" is looked up as "A3B". A "}" that comes before the first "{"
    // makes no pair, and the name is then looked up as written.
    if (open >= 0 && close > open) {
        if (const QString* inner = FValues.FindValue(name.mid(open + 1, close - open - 1))) {
            TNameBuffer full;
            Append(full, name.left(open));
            Append(full, *inner);
            Append(full, name.mid(close + 1));
            // Once the inner name is known there is no second try with the braces: if the composed
            // name is missing, the result is nullptr. The pointer leads into FValues, not into the
            // local buffer.
            return FValues.FindValue(View(full));
        }
    }
    return FValues.FindValue(name);
}

bool TTagHandler::LookupValue(const QString& name, QString& value) const
{
    // When the name is not found, the caller's value is left untouched.
    const QString* found = FindValue(name);
    if (found)
        value = *found;
    return found != nullptr;
}

QString TTagHandler::DoTag(const QString& tagString, const QStringList& tagParams)
{
    // The views borrow the strings of tagParams, which stay alive for the whole call.
    const std::vector<QStringView> views(tagParams.cbegin(), tagParams.cend());
    TTagText out;
    OnTag(out, tagString, views);
    return out.ToString();
}

void TTagHandler::OnTag(TTagText& out, QStringView tagString, TParams tagParams)
{
    // Each tag costs a step even when its reply is empty, so sections that only load each other
    // still run into the limit.
    Spend(0, 1);
    // The scanner ends a name at the first character that is not a letter, digit or underscore, so
    // a braced name arrives in two parts: "A{N}B" as "A" and "{N}B", "{N}" as "{" and "N}". They
    // are joined again before the lookup.
    if (tagParams.size() == 1 && (tagString == u"{" || tagParams[0].startsWith(u'{'))) {
        TNameBuffer joined;
        Append(joined, tagString);
        Append(joined, tagParams[0]);
        if (const QString* value = FindValue(View(joined))) {
            Reply(out, *value);
        } else {
            out += View(joined);
            out += kUnresolved;
        }
        return;
    }
    // Condition words are tested before values, so a value that bears such a name cannot be
    // reached by a plain tag.
    const TTagConditionWord word = TagConditionWordOf(tagString);
    if (word != TTagConditionWord::cwNone) {
        Condition(out, tagString, word, tagParams);
        return;
    }
    // A stored value hides a command of the same name, and any parameters of the tag are then
    // ignored.
    if (const QString* value = FindValue(tagString)) {
        Reply(out, *value);
        return;
    }
    RunCommand(out, TagCommandOf(tagString), tagString, tagParams);
}

void TTagHandler::Condition(TTagText& out, QStringView tagString, TTagConditionWord word, TParams params)
{
    const TTagCondition::TResult result = TTagCondition::Evaluate(
        word, params, [&](QStringView term) { return ConditionTerm(tagString, term); });
    switch (result.Outcome) {
    case TTagCondition::TOutcome::coBody: {
        // The body is built from the parameters, starting where the condition ended, and its own
        // tags are then expanded one level deeper. The string must live until that scan ends,
        // since the scan works on views of it.
        QString body;
        TTagCondition::AppendBody(body, params, result.BodyStart);
        ExpandInto(out, body);
        return;
    }
    // The report goes to the owner as a line of its own, not into the reply, which stays empty.
    case TTagCondition::TOutcome::coNestingError:
        if (FOwner) {
            FOwner->TagAddOutputLine(tagString.toString() + QLatin1String(" [") + result.FaultyParameter +
                                     u']' + kUnresolved +
                                     QStringLiteral(" parenthèses : au plus %1 niveaux ouverts, "
                                                    "chaque \")\" après son \"(\"")
                                         .arg(TTagCondition::MaxOpenLevels));
        }
        return;
    // Neither case adds to the reply; a missing name has already been reported by ConditionTerm if
    // there is an owner.
    case TTagCondition::TOutcome::coNoBody:
    case TTagCondition::TOutcome::coTermFailed:
        break;
    }
}

std::optional<bool> TTagHandler::ConditionTerm(QStringView tagString, QStringView term)
{
    // The flag tells the parser whether the full set of operators applies or only equality.
    const TTagTermView parsed = ParseTagTermView(term, FOwner != nullptr);
    const QString* listed = FindValue(parsed.Name);
    if (!listed) {
        if (FOwner)
            FOwner->TagAddOutputLine(tagString.toString() + QLatin1String(" [") + parsed.Name.toString() +
                                     u']' + kUnresolved + QLatin1String("idx"));
        return std::nullopt;
    }
    return CompareTagTerm(QStringView(*listed), parsed);
}

// Uses FOwner without a test, so callers must first make sure that there is one.
void TTagHandler::ExpandSection(TTagText& out, QStringView name, bool withPrefix)
{
    const QString section = name.toString();
    const QString text = FOwner->TagSectionText(section, withPrefix);
    // Only the first section loaded in an outermost expansion is kept, as the name for a budget
    // error when none was set.
    if (FInnerSection.isEmpty())
        FInnerSection = section;
    // A section that loads itself comes back here one level deeper each time, until the depth
    // guard or the budget stops it.
    ExpandInto(out, text);
}

void TTagHandler::RunCommand(TTagText& out, TTagCommand command, QStringView tagString, TParams p)
{
    const bool full = FOwner != nullptr;
    const size_t count = p.size();
    const auto unresolved = [&]() {
        out += tagString;
        out += kUnresolved;
    };
    // "name p0 p1 ??? ***", the reply of a command whose figures do not read.
    const auto unresolvedWith = [&](QStringView first, QStringView second) {
        out += tagString;
        out += first;
        out += u' ';
        out += second;
        out += kUnresolved;
    };

    // TEST and its relatives: the chosen parameter, or nullopt when the
    // test cannot be made.
    auto choice = [&]() -> std::optional<QStringView> {
        // Nullopt (too few parameters or an unknown value name) is distinct from an empty choice:
        // callers answer the first as unresolved and the second with nothing.
        const QString* test = count < 2 ? nullptr : FindValue(p[0]);
        if (!test)
            return std::nullopt;
        // Only the exact text "0" counts as false; "0.0" and an empty value choose the first
        // alternative.
        return *test != QLatin1String("0") ? p[1] : Param(p, 2);
    };
    auto appendValueOf = [&](QStringView name) {
        // An unknown name adds nothing here, not even the unresolved mark.
        if (const QString* found = FindValue(name))
            Reply(out, *found);
    };

    switch (command) {
    case TTagCommand::tcLOAD:
    case TTagCommand::tcLOAD0:
        if (!full || count != 1)
            return unresolved();
        return ExpandSection(out, p[0], command == TTagCommand::tcLOAD);

    case TTagCommand::tcGET: {
        if (!full || count == 0)
            return unresolved();
        QString reply;
        QString section;
        // The same parameters are joined in two ways: "A" and "B" give the reply "A B" and the
        // section name "A.B".
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) {
                reply += u' ';
                section += u'.';
            }
            reply += p[i];
            section += p[i];
        }
        // A leading "#" asks for the value of the name behind it: "#N" with N holding "X" adds
        // section X and replies "X". If there is no such value the text stays as it is, "#"
        // included, and serves as both reply and section name.
        if (reply.startsWith(u'#')) {
            if (const QString* value = FindValue(QStringView(reply).mid(1)))
                reply = *value;
            section = reply;
        }
        FOwner->TagAddSectionOnce(section);
        out += reply;
        return;
    }

    case TTagCommand::tcCV: {
        if (count < 2)
            return unresolved();
        int kind = -1;
        if (!TryStrToInt(p[0], kind) || kind < 0)
            return unresolvedWith(p[0], p[1]);
        // The parameter may name a value or be the figure itself; a stored value takes precedence.
        const QString* named = FindValue(p[1]);
        const QStringView text = named ? QStringView(*named) : p[1];
        double number = 0;
        if (!TryStrToFloat(text, number, gFileFormatSettings)) {
            // A stored text that is not a number passes through unconverted, while an unreadable
            // literal is marked as unresolved.
            if (named)
                out += text;
            else
                unresolvedWith(p[0], p[1]);
            return;
        }
        AppendNumber(out, Decimals(p, 2, 6), ConvertUnitByCode(kind, number));
        return;
    }

    case TTagCommand::tcLK: {
        if (count < 2)
            return unresolved();
        int table = -1;
        int index = 0;
        const QString* named = FindValue(p[1]);
        const QStringView text = named ? QStringView(*named) : p[1];
        // A negative table number is refused here; a negative index is passed on to
        // LookupTableText.
        if (!TryStrToInt(p[0], table) || table < 0 || !TryStrToInt(text, index))
            return unresolvedWith(p[0], p[1]);
        out += LookupTableText(table, index);
        return;
    }

    case TTagCommand::tcMIN:
    case TTagCommand::tcMAX: {
        if (count < 2)
            return;
        double number = 0;
        double bound = 0;
        const QString* value = FindValue(p[0]);
        // The first parameter must name a stored value, whereas the bound is read as a literal
        // number.
        if (!value || !TryStrToFloat(*value, number, gFileFormatSettings) ||
            !TryStrToFloat(p[1], bound, gFileFormatSettings)) {
            out += tagString;
            out += u' ';
            out += p[0];
            out += kUnresolved;
            return;
        }
        // MIN sets the lowest figure allowed and MAX the highest, hence the crossed functions: for
        // a value of 3 and a bound of 5, MIN gives 5 and MAX gives 3.
        const double result =
            command == TTagCommand::tcMIN ? std::max(number, bound) : std::min(number, bound);
        AppendNumber(out, Decimals(p, 2, 2), result);
        return;
    }

    case TTagCommand::tcTEST: {
        const std::optional<QStringView> chosen = choice();
        if (!chosen)
            return unresolved();
        // The chosen parameter is written as it stands, without a value lookup; TSTV and TST2V do
        // the lookups.
        out += *chosen;
        return;
    }

    case TTagCommand::tcTLOAD:
    case TTagCommand::tcTGET: {
        const std::optional<QStringView> chosen = choice();
        if (!chosen)
            return unresolved();
        // An empty choice means there is nothing to load or add, as when the value is "0" and no
        // third parameter was given.
        if (!full || chosen->isEmpty())
            return;
        if (command == TTagCommand::tcTLOAD)
            return ExpandSection(out, *chosen, true);
        FOwner->TagAddSectionOnce(chosen->toString());
        out += *chosen;
        return;
    }

    case TTagCommand::tcTSTV: {
        const QString* value = count < 2 ? nullptr : FindValue(p[0]);
        if (!value)
            return unresolved();
        // The two branches differ: the second parameter is literal text, the third is the name of
        // a value.
        if (*value != QLatin1String("0"))
            out += p[1];
        else
            appendValueOf(Param(p, 2));
        return;
    }

    case TTagCommand::tcTST2V: {
        const std::optional<QStringView> chosen = choice();
        if (!chosen)
            return unresolved();
        // Unlike in TSTV, both alternatives are value names here.
        appendValueOf(*chosen);
        return;
    }

    case TTagCommand::tcSET: {
        if (!full || count < 2)
            return unresolved();
        QString value;
        // The scanner has already split the text at its blanks, so the words are joined again with
        // one space each: "a   b" is stored as "a b" unless it was quoted.
        for (size_t i = 1; i < count; ++i) {
            if (i > 1)
                value += u' ';
            value += p[i];
        }
        FValues.AddText(p[0].toString(), value);
        return;
    }

    case TTagCommand::tcSETV: {
        if (!full || count < 2)
            return unresolved();
        const QString* value = FindValue(p[1]);
        if (!value) {
            out += tagString;
            out += u' ';
            out += p[1];
            out += kUnresolved;
            return;
        }
        // A copy: storing the value may move the one it was read from.
        const QString copy = *value;
        FValues.AddText(p[0].toString(), copy);
        return;
    }

    case TTagCommand::tcNone:
        break;
    }
    // Reached only for tcNone, since every command case returns by itself; an unknown tag thus
    // stays visible in the output.
    unresolved();
}
