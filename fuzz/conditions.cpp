// Conditions of IF, IFNOT and IFF tags: terms, operators and nesting.
#include "fuzz_support.h"

#include "framework/template/tag_conditions.h"
#include "framework/template/tag_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        const QStringList params = TTagScanner::SplitParameters(text);
        // Shared by the three evaluations below and never reset between them, hence the factor 3
        // in the last promise: two parameters allow six calls in all.
        int terms = 0;
        const auto evaluate = [&](const QString& term) -> std::optional<bool> {
            ++terms;
            const TTagTerm parsed = ParseTagTerm(term, true);
            // A term without a name has no truth value, so the evaluator is told neither true nor
            // false.
            if (parsed.Name.isEmpty())
                return std::nullopt;
            return CompareTagTerm(QStringLiteral("5"), parsed);
        };
        for (const TTagConditionWord word :
             {TTagConditionWord::cwIF, TTagConditionWord::cwIFNOT, TTagConditionWord::cwIFF}) {
            const TTagCondition::TResult result = TTagCondition::Evaluate(word, params, evaluate);
            if (result.Outcome == TTagCondition::TOutcome::coBody) {
                FUZZ_PROMISE(result.BodyStart >= 0 && result.BodyStart <= params.size());
                // The start may equal the number of parameters, so Body must also accept a body
                // that holds none.
                TTagCondition::Body(params, result.BodyStart);
            }
        }
        FUZZ_PROMISE(terms <= 3 * params.size());
    });
    return 0;
}
