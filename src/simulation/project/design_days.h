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

    // The values of the custom lines when both modes hold a whole design
    // day (fields 0 to 11, a real day and month), else those of the
    // reference city in the variable library; then the values computed
    // from them (9 to 13).
    void LoadValues();
    // The sizing values of one mode into the engine input's values
    // ("SP_D", "SP_M", "SP_T", "SP_S", "SP_0" to "SP_6").
    void ExecuteMode(int Mode);
    // Every design-day value into the engine input's values ("DD_V",
    // "DD_W", per mode "DD_RP", "DD_D", "DD_M" and the week texts, then
    // "DD_0" to "DD_13").
    void Execute() override;
    // The mode's design day as "JAN 21,2012", the year of the current
    // calculation's run period.
    QString GetRunPeriodText(int Mode) const;
    // Day k (0 or 1) of the mode's run-period week, in the same form.
    QString GetRunPeriodWeekText(int Mode, int k) const;

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    // Month (1 to 12) and day as the engine reads them.
    QString DayText(int Month, int Day) const;
    bool LoadCustomValues();
    void LoadLibraryValues();
    void ComputeValues();

    std::array<TStringList, 2> FCustomValues;
    std::array<double, ValueCount> FValues{};
    QString FName;
    QString FAbrev;
    TOrvProject* Fproject;
    std::array<int, 2> FDay{};
    std::array<int, 2> FMonth{};
};
