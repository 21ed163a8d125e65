// The template engine: a library text expanded section by section with the
// whole tag language (values, conditions, nested sections).
#include "fuzz_support.h"

#include "framework/template/input_file.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TOrvCustomInputFile file;
        // A small budget keeps each run short; the default is far larger.
        file.SetExpansionBudget({.MaxCharacters = 4 * 1024 * 1024, .MaxSteps = 200'000});
        file.loadLib(lines);
        file.InitAll(QString(), QString(), QChar(), true);
        file.addValue(QStringLiteral("A"), 1);
        file.addValue(QStringLiteral("B"), QStringLiteral("texte"));
        static const QRegularExpression head(QStringLiteral(R"(\[==(.*?)==\])"));
        int sections = 0;
        for (auto match = head.globalMatch(text); match.hasNext() && sections < 8; ++sections)
            file.AddSection(match.next().captured(1), false);
        file.Expand(text.left(4096));
    });
    return 0;
}
