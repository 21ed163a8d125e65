#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

// Named values that any part of the program may leave with the application
// object for another to pick up. Names ignore letter case and are kept sorted.
class TKestoVariableRepository
{
public:
    bool Contains(const QString& name) const { return FList.count(name) != 0; }
    QVariant Value(const QString& name, const QVariant& fallback = {}) const;
    void SetValue(const QString& name, const QVariant& value);
    void Remove(const QString& name) { FList.erase(name); }
    QStringList Names() const;

private:
    struct CaseInsensitiveLess
    {
        bool operator()(const QString& a, const QString& b) const
        {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }
    };

    std::map<QString, QVariant, CaseInsensitiveLess> FList;
};
