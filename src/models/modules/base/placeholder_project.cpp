#include "models/modules/base/placeholder_project.h"

#include "framework/template/module_text.h"

#include <QSet>

#include <vector>

namespace
{

// One section as the base wrote it, and which of its keys the stored text
// has already taken.
struct TComputedSection
{
    QString Name;
    std::vector<std::pair<QString, QString>> Keys;  // in writing order
    QSet<QString> Placed;                           // folded key names
    bool Seen = false;

    const QString* ValueOf(const QString& folded) const
    {
        for (const auto& [key, value] : Keys) {
            if (key.toCaseFolded() == folded)
                return &value;
        }
        return nullptr;
    }
};

// A number as a value text may hold it: decimal with ".", or "0x" hexadecimal.
std::optional<double> NumberOf(const QString& text)
{
    bool ok = false;
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        const qlonglong value = text.mid(2).toLongLong(&ok, 16);
        return ok ? std::optional<double>(double(value)) : std::nullopt;
    }
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The stored value already says what the base computed ("1.50" for 1.5):
// the stored line then stays as it was written.
bool SameValue(const QString& stored, const QString& computed)
{
    if (stored == computed)
        return true;
    const std::optional<double> a = NumberOf(stored);
    const std::optional<double> b = NumberOf(computed);
    return a && b && *a == *b;
}

std::vector<TComputedSection> ComputedSections(const TOrvMemIniFile& values)
{
    std::vector<TComputedSection> sections;
    for (const QString& name : values.ReadSections()) {
        TComputedSection section{name, {}, {}, false};
        const TStringList lines = values.ReadSectionValues(name);
        for (int i = 0; i < lines.Count(); ++i)
            section.Keys.emplace_back(lines.Names(i), lines.ValueFromIndex(i));
        sections.push_back(std::move(section));
    }
    return sections;
}

TComputedSection* FindSection(std::vector<TComputedSection>& sections, const QString& name)
{
    for (TComputedSection& section : sections) {
        if (section.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

}  // namespace

TStringList TOrvPmePlaceholderProject::GetValues()
{
    TStringList computed = TOrvPmeCustomProject::GetValues();
    if (FStoredText.Count() == 0)
        return computed;
    std::vector<TComputedSection> sections = ComputedSections(Values());

    TStringList text;
    QStringList block;  // the current section's lines, its head first
    TComputedSection* current = nullptr;
    // Ends the current section: base keys it lacked go after its last line
    // that is not blank.
    const auto closeBlock = [&] {
        if (current) {
            qsizetype at = block.size();
            while (at > 1 && block.at(at - 1).trimmed().isEmpty())
                --at;
            for (const auto& [key, value] : current->Keys) {
                if (!current->Placed.contains(key.toCaseFolded())) {
                    current->Placed.insert(key.toCaseFolded());
                    block.insert(at++, key + u'=' + value);
                }
            }
        }
        for (const QString& line : std::as_const(block))
            text.Add(line);
        block.clear();
    };

    for (int i = 0; i < FStoredText.Count(); ++i) {
        const QString& line = FStoredText[i];
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            closeBlock();
            current = FindSection(sections, trimmed.mid(1, trimmed.size() - 2).trimmed());
            if (current)
                current->Seen = true;
            block.append(line);
            continue;
        }
        const qsizetype separator = trimmed.indexOf(u'=');
        if (current && separator >= 0 && !trimmed.startsWith(u';')) {
            const QString key = trimmed.left(separator).trimmed();
            const QString folded = key.toCaseFolded();
            const QString* value = current->ValueOf(folded);
            // The first line of a key is the one readers take; later
            // repetitions stay as they are.
            if (value && !current->Placed.contains(folded)) {
                current->Placed.insert(folded);
                block.append(SameValue(trimmed.mid(separator + 1).trimmed(), *value) ? line
                                                                                     : key + u'=' + *value);
                continue;
            }
        }
        block.append(line);
    }
    closeBlock();

    for (const TComputedSection& section : sections) {
        if (section.Seen)
            continue;
        text.Add(u'[' + section.Name + u']');
        for (const auto& [key, value] : section.Keys)
            text.Add(key + u'=' + value);
        text.Add(QString());
    }
    return text;
}

void TOrvPmePlaceholderProject::SetValues(const TStringList& sl)
{
    TOrvPmeCustomProject::SetValues(sl);
    FStoredText = sl;
    Values().Clear();
}

void TOrvPmePlaceholderProject::ExecuteMeasures()
{
    EEEmeasures().SetAidPerKwh(FinancialAid() ? FinancialAid()->AidperKwh() : 0.0);
}
