#include "framework/template/tag_handler.h"

#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/base/plain_text.h"
#include "framework/base/unit_conversion.h"
#include "framework/model/azimuth.h"
#include "framework/template/tag_scanner.h"

#include <array>

namespace
{
const QLatin1String kUnresolved(" ??? ***");

// Whole-number parameters (unit kinds, table codes, indexes, decimals).
bool ReadInteger(const QString& text, int& value)
{
    return TryStrToInt(text, value);
}

QString Param(const QStringList& p, int index)
{
    return index < p.size() ? p[index] : QString();
}

int Decimals(const QStringList& p, int index, int fallback)
{
    int decimals = fallback;
    if (index < p.size() && !ReadInteger(p[index], decimals))
        decimals = fallback;
    return decimals;
}

// Guards against a section that loads itself, directly or through others.
class TDepthGuard
{
public:
    explicit TDepthGuard(int& depth) : FDepth(depth)
    {
        if (++FDepth > TTagHandler::MaxExpansionDepth) {
            --FDepth;
            throw EOrvException(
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
}  // namespace

TTagCommand TagCommandOf(const QString& name)
{
    static const std::array<const char*, 14> commands = {"LOAD", "GET",  "CV",  "TEST",  "TLOAD",
                                                         "TGET", "SETV", "SET", "LOAD0", "TSTV",
                                                         "LK",   "MIN",  "MAX", "TST2V"};
    const QString word = detail::TrimBlanks(name);
    if (word.size() > 5)
        return TTagCommand::tcNone;
    const QString upper = TagUpperAscii(word);
    for (size_t i = 0; i < commands.size(); ++i) {
        if (upper == QLatin1String(commands[i]))
            return static_cast<TTagCommand>(i);
    }
    return TTagCommand::tcNone;
}

TTagHandler::TTagHandler(TTagValueList& values, ITagLibraryOwner* owner) : FValues(values), FOwner(owner) {}

QString TTagHandler::Expand(const QString& text)
{
    const TDepthGuard guard(FDepth);
    return TTagScanner::Expand(
        text, [this](const QString& name, const QStringList& params) { return DoTag(name, params); },
        FStripParamQuotes);
}

bool TTagHandler::LookupValue(const QString& name, QString& value) const
{
    const qsizetype open = name.indexOf(u'{');
    const qsizetype close = name.indexOf(u'}');
    if (open >= 0 && close > open) {
        QString inner;
        if (FValues.Find(name.mid(open + 1, close - open - 1), inner))
            return FValues.Find(name.left(open) + inner + name.mid(close + 1), value);
    }
    return FValues.Find(name, value);
}

QString TTagHandler::DoTag(const QString& tagString, const QStringList& tagParams)
{
    QString value;
    if (tagParams.size() == 1 && (tagString == QLatin1String("{") || tagParams[0].startsWith(u'{'))) {
        const QString joined = tagString + tagParams[0];
        return LookupValue(joined, value) ? value : joined + kUnresolved;
    }
    const TTagConditionWord word = TagConditionWordOf(tagString);
    if (word != TTagConditionWord::cwNone)
        return Condition(tagString, word, tagParams);
    if (LookupValue(tagString, value))
        return value;
    return RunCommand(TagCommandOf(tagString), tagString, tagParams);
}

QString TTagHandler::Condition(const QString& tagString, TTagConditionWord word, const QStringList& params)
{
    const TTagCondition::TResult result = TTagCondition::Evaluate(
        word, params, [&](const QString& term) { return ConditionTerm(tagString, term); });
    switch (result.Outcome) {
    case TTagCondition::TOutcome::coBody:
        return Expand(TTagCondition::Body(params, result.BodyStart));
    case TTagCondition::TOutcome::coNestingError:
        if (FOwner) {
            FOwner->TagAddOutputLine(tagString + QLatin1String(" [") + result.FaultyParameter + u']' +
                                     kUnresolved +
                                     QStringLiteral(" parenthèses : au plus %1 niveaux ouverts, "
                                                    "chaque \")\" après son \"(\"")
                                         .arg(TTagCondition::MaxOpenLevels));
        }
        return QString();
    case TTagCondition::TOutcome::coNoBody:
    case TTagCondition::TOutcome::coTermFailed:
        break;
    }
    return QString();
}

std::optional<bool> TTagHandler::ConditionTerm(const QString& tagString, const QString& term)
{
    const TTagTerm parsed = ParseTagTerm(term, FOwner != nullptr);
    QString listed;
    if (!LookupValue(parsed.Name, listed)) {
        if (FOwner)
            FOwner->TagAddOutputLine(tagString + QLatin1String(" [") + parsed.Name + u']' + kUnresolved +
                                     QLatin1String("idx"));
        return std::nullopt;
    }
    return CompareTagTerm(listed, parsed);
}

QString TTagHandler::ExpandSection(const QString& name, bool withPrefix)
{
    return Expand(FOwner->TagSectionText(name, withPrefix));
}

QString TTagHandler::RunCommand(TTagCommand command, const QString& tagString, const QStringList& p)
{
    const QString unresolved = tagString + kUnresolved;
    const bool full = FOwner != nullptr;
    const int count = static_cast<int>(p.size());
    QString value;

    // TEST and its relatives: the chosen parameter, or nullopt when the
    // test cannot be made.
    auto choice = [&]() -> std::optional<QString> {
        QString test;
        if (count < 2 || !LookupValue(p[0], test))
            return std::nullopt;
        return test != QLatin1String("0") ? p[1] : Param(p, 2);
    };
    auto valueOf = [&](const QString& name) {
        QString found;
        LookupValue(name, found);
        return found;
    };

    switch (command) {
    case TTagCommand::tcLOAD:
    case TTagCommand::tcLOAD0:
        if (!full || count != 1)
            return unresolved;
        return ExpandSection(p[0], command == TTagCommand::tcLOAD);

    case TTagCommand::tcGET: {
        if (!full || count == 0)
            return unresolved;
        QString reply = p.join(u' ');
        QString section = p.join(u'.');
        if (reply.startsWith(u'#')) {
            if (LookupValue(reply.mid(1), value))
                reply = value;
            section = reply;
        }
        FOwner->TagAddSectionOnce(section);
        return reply;
    }

    case TTagCommand::tcCV: {
        if (count < 2)
            return unresolved;
        const QString fallback = tagString + p[0] + u' ' + p[1] + kUnresolved;
        int kind = -1;
        if (!ReadInteger(p[0], kind) || kind < 0)
            return fallback;
        const bool named = LookupValue(p[1], value);
        const QString text = named ? value : p[1];
        double number = 0;
        if (!TryStrToFloat(text, number, gFileFormatSettings))
            return named ? text : fallback;
        return FormatNumPoint(15, Decimals(p, 2, 6), false, ConvertUnitByCode(kind, number));
    }

    case TTagCommand::tcLK: {
        if (count < 2)
            return unresolved;
        int table = -1;
        int index = 0;
        const QString text = LookupValue(p[1], value) ? value : p[1];
        if (!ReadInteger(p[0], table) || table < 0 || !ReadInteger(text, index))
            return tagString + p[0] + u' ' + p[1] + kUnresolved;
        return LookupTableText(table, index);
    }

    case TTagCommand::tcMIN:
    case TTagCommand::tcMAX: {
        if (count < 2)
            return QString();
        double number = 0;
        double bound = 0;
        if (!LookupValue(p[0], value) || !TryStrToFloat(value, number, gFileFormatSettings) ||
            !TryStrToFloat(p[1], bound, gFileFormatSettings))
            return tagString + u' ' + p[0] + kUnresolved;
        const double result =
            command == TTagCommand::tcMIN ? std::max(number, bound) : std::min(number, bound);
        return FormatNumPoint(15, Decimals(p, 2, 2), false, result);
    }

    case TTagCommand::tcTEST: {
        const std::optional<QString> chosen = choice();
        return chosen ? *chosen : unresolved;
    }

    case TTagCommand::tcTLOAD:
    case TTagCommand::tcTGET: {
        const std::optional<QString> chosen = choice();
        if (!chosen)
            return unresolved;
        if (!full || chosen->isEmpty())
            return QString();
        if (command == TTagCommand::tcTLOAD)
            return ExpandSection(*chosen, true);
        FOwner->TagAddSectionOnce(*chosen);
        return *chosen;
    }

    case TTagCommand::tcTSTV: {
        if (count < 2 || !LookupValue(p[0], value))
            return unresolved;
        return value != QLatin1String("0") ? p[1] : valueOf(Param(p, 2));
    }

    case TTagCommand::tcTST2V: {
        const std::optional<QString> chosen = choice();
        return chosen ? valueOf(*chosen) : unresolved;
    }

    case TTagCommand::tcSET:
        if (!full || count < 2)
            return unresolved;
        FValues.AddText(p[0], p.mid(1).join(u' '));
        return QString();

    case TTagCommand::tcSETV:
        if (!full || count < 2)
            return unresolved;
        if (!LookupValue(p[1], value))
            return tagString + u' ' + p[1] + kUnresolved;
        FValues.AddText(p[0], value);
        return QString();

    case TTagCommand::tcNone:
        break;
    }
    return unresolved;
}
