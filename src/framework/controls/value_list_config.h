#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace detail
{
// One row of a named grid configuration, as its XML element gives it.
struct TValueListConfigRow
{
    QString Desc;
    QString Name;
    std::optional<QString> EditMask;
    std::optional<bool> ReadOnly;          // "1", "O" or "Y" exactly: true
    std::optional<QStringList> PickList;   // from "List": "a|b|c" or "@name"
};

// The rows of every "Configuration" element named configName (exactly) of
// the configuration file, in document order. A "List" beginning with "@"
// takes the "Desc" of each child of the element of that name under
// "Listes". Document type declarations and entities are not processed.
// Raises EValueListError when the file cannot be read or parsed.
std::vector<TValueListConfigRow> ReadValueListConfig(const QString& fileName,
                                                     const QString& configName);
}  // namespace detail
