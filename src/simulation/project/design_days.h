#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>

#include <array>

class TOrvProject;

// The two sizing design days of a project (mode 0 heating, 1 cooling):
// fourteen climatic values, a day and month per mode, a name and an
// abbreviation, from the reference city or from design-day lines the user
// gives for a custom weather file.
class TOrvDesignDays : public TOrvObject
{
public:
    static constexpr int ValueCount = 14;

    explicit TOrvDesignDays(TOrvProject* cProject);

    TOrvProject* Project() const { return Fproject; }
    // Both modes have custom lines.
    bool HaveCustomValues() const;
    // Modes other than 0 and 1 are ignored (none read).
    void LoadCustomValues(int Mode, const TStringList& Lines);
    const TStringList& GetCustomValues(int Mode) const;
    void ClearCustomValues();
    // 0 past the last value.
    double GetValue(int Index) const;
    int GetDay(int Mode) const;
    int GetMonth(int Mode) const;
    const QString& Name() const { return FName; }
    const QString& Abrev() const { return FAbrev; }

private:
    std::array<TStringList, 2> FCustomValues;
    std::array<double, ValueCount> FValues{};
    QString FName;
    QString FAbrev;
    TOrvProject* Fproject;
    std::array<int, 2> FDay{};
    std::array<int, 2> FMonth{};
};
