#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"

#include <QString>

#include <vector>

class TOrvvarList;
class TOrvPmeCustomProject;
class TOrvPmeWorkingPeriods;
template <class Owner> class TOrvFieldTable;

// One working period: a number of months worked with a number of shifts.
class TOrvPmeWorkingPeriod : public TOrvObjectOfList
{
public:
    explicit TOrvPmeWorkingPeriod(TOrvPmeWorkingPeriods* cPeriods);

    TOrvPmeWorkingPeriods* Periods() const { return FPeriods; }
    int NumberOfMonths() const { return FNumberOfMonths; }
    int NumberOfShifts() const { return FNumberOfShifts; }
    int MaxNumberOfMonths() const { return FMaxNumberOfMonths; }
    // Both store the value and redistribute the months of the list.
    void SetNumberOfMonths(int Value);
    void SetNumberOfShifts(int Value);

    // 0 when disabled, else months / 12 × the list's hours for its shifts;
    // a number of shifts the list has no hours for raises EOrvException.
    double Hours() const;
    bool IsValid() const { return FNumberOfMonths >= 1 && FNumberOfShifts >= 1; }
    QString Name() const;    // "Période no " + (RefNo + 1)
    QString TagIni() const;  // the list's tag + RefNo
    // Stored in the owner's variables under TagIni + "M" and TagIni + "S".
    static const TOrvFieldTable<TOrvPmeWorkingPeriod>& StoredFields();

    int GetRefNo() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    friend class TOrvPmeWorkingPeriods;

    TOrvPmeWorkingPeriods* FPeriods = nullptr;
    int FNumberOfMonths = 0;
    int FNumberOfShifts = 0;
    int FMaxNumberOfMonths = 0;
};

// Working periods that share the 12 months of a year in list order: each
// period may use only the months that the periods before it left.
class TOrvPmeWorkingPeriods : public TOrvObjectListOf<TOrvPmeWorkingPeriod>
{
public:
    // cSLvar: the owner's variable list in which the periods are stored (not owned).
    TOrvPmeWorkingPeriods(TOrvPmeCustomProject* cProject, int cNbPeriods, int cNbShifts,
                          TOrvvarList* cSLvar, bool cEnabled);

    TOrvPmeWorkingPeriod* NewPeriod();

    int MaxNumberOfShifts() const { return FMaxNumberOfShifts; }
    // Also sizes HoursByShift to Value + 1 entries.
    void SetMaxNumberOfShifts(int Value);
    // Yearly hours for each number of shifts, 0 to MaxNumberOfShifts; filled by the owner.
    std::vector<int>& HoursByShift() { return FHoursByShift; }
    const std::vector<int>& HoursByShift() const { return FHoursByShift; }
    TOrvPmeCustomProject* Project() const { return FProject; }
    TOrvvarList* SLvar() const { return FSLvar; }

    // The sum of the periods' hours, rounded to a whole number (halves to even).
    virtual int GetTotalHours() const;
    int TotalMonths() const;
    // A validated project keeps the last value; otherwise false exactly when
    // the list is enabled and its total hours are 0 or less.
    bool IsValid() const;

    // Keys TagIni + "M" (months) and TagIni + "S" (shifts) of SLvar.
    void LoadVar();
    void SaveVar();

    bool GetEnabled() const override { return FFixedEnabled; }
    // Distributes the 12 months over the periods.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvPmeCustomProject* FProject = nullptr;
    TOrvvarList* FSLvar = nullptr;
    int FMaxNumberOfShifts = 0;
    std::vector<int> FHoursByShift;
    bool FFixedEnabled = true;
    mutable bool FIsValid = true;
};
