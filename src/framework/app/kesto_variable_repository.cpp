/*
 * Keeps named values in one sorted map whose comparison ignores letter case.
 */
#include "framework/app/kesto_variable_repository.h"

QVariant TKestoVariableRepository::Value(const QString& name, const QVariant& fallback) const
{
    const auto found = FList.find(name);
    return found == FList.end() ? fallback : found->second;
}

void TKestoVariableRepository::SetValue(const QString& name, const QVariant& value)
{
    // The first spelling of a name stays: after "Path", setting "PATH" replaces the value, but
    // Names still answers "Path".
    FList.insert_or_assign(name, value);
}

QStringList TKestoVariableRepository::Names() const
{
    QStringList names;
    for (const auto& entry : FList)
        names.append(entry.first);
    return names;
}
