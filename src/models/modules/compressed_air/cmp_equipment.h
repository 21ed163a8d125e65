#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "models/modules/base/working_periods.h"

#include <QString>

class TOrvMemIniFile;
class TOrvvarList;
template <class Owner> class TOrvFieldTable;
class TOrvcmpCustomMeasure;
class TOrvCmpEquipmentItems;

// A piece of equipment of a measure: a compressor, a dryer, a drain or a
// reservoir, in one of the measure's equipment lists.
class TOrvCmpEquipmentItem : public TOrvObjectOfList
{
public:
    TOrvCmpEquipmentItem(TOrvcmpCustomMeasure* cMeasure, TOrvCmpEquipmentItems* cItems);

    TOrvcmpCustomMeasure* Measure() const { return FMeasure; }
    TOrvCmpEquipmentItems* Items() const { return FItems; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    double Php() const { return FPhp; }
    void SetPhp(double Value) { FPhp = Value; }
    double Flow() const { return FFlow; }
    void SetFlow(double Value) { FFlow = Value; }
    double Capacity() const { return FCapacity; }
    void SetCapacity(double Value) { FCapacity = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    QString Title() const { return GetTitle(); }
    // Valid when empty; otherwise a name and the figures the measure's type needs.
    bool IsValid() const;

    // Anything entered.
    bool GetEnabled() const override;
    // The list's tag and the position + 1 ("EQU1").
    QString GetTag() const override;
    int GetRefNo() const override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    virtual QString GetTitle() const { return GetTag(); }

    // Keys "NAM", "PHP", "FLO", "CAP", each followed by the tag, in the
    // measure's section. Only an enabled item is written.
    static const TOrvFieldTable<TOrvCmpEquipmentItem>& StoredFields();
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section);
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const;

protected:
    friend class TOrvCmpEquipmentItems;
    // The four keys under the given tag.
    void WriteKeys(TOrvMemIniFile& Values, const QString& Section, const QString& tag) const;

    TOrvCmpEquipmentItems* FItems = nullptr;
    QString FName;
    double FFlow = 0;
    double FPhp = 0;
    QString FDescription;
    double FCapacity = 0;
    TOrvcmpCustomMeasure* FMeasure = nullptr;
};

// The one new piece of equipment of a measure, switched on by the measure
// table rather than by its content.
class TOrvCmpEquipmentNewItem : public TOrvCmpEquipmentItem
{
public:
    TOrvCmpEquipmentNewItem(TOrvcmpCustomMeasure* cMeasure, const QString& cDescription, const QString& cTag);

    bool GetEnabled() const override { return FEnabled; }
    int GetRefNo() const override { return 0; }
    QString GetTag() const override { return Ftag; }
    QString GetTitle() const override { return FDescription; }
    void Vlist(TOrvvarList& sl) override;
    using TOrvCmpEquipmentItem::Vlist;

private:
    QString Ftag;
};

// A list of equipment of a measure: the existing ("EQU") or the kept ("EQK") one.
class TOrvCmpEquipmentItems : public TOrvObjectListOf<TOrvCmpEquipmentItem>
{
public:
    TOrvCmpEquipmentItems(TOrvcmpCustomMeasure* cMeasure, bool cMustHaveOne, const QString& cTag,
                          const QString& cTitle);

    TOrvcmpCustomMeasure* Measure() const { return FMeasure; }
    const QString& Name() const { return FName; }
    const QString& Description() const { return FDescription; }
    bool MustHaveOne() const { return FMustHaveOne; }
    TOrvCmpEquipmentItem* AddItem(const QString& cName, double cCapacity, double cPhp, double cFlow);

    // Sums over the valid items.
    double TotalFlow() const;
    double TotalPowerHP() const;
    double TotalCapacity() const;
    bool IsValid() const { return GetIsValid(); }
    int NbEnabledItems() const;

    // The flag the measure list sets from the measure table.
    bool GetEnabled() const override { return FEnabled; }
    QString GetTag() const override { return FTag; }
    void Vlist(TOrvvarList& sl) override;
    virtual bool GetIsValid() const;

    // "NB" followed by the list tag: the number of items stored.
    static const TOrvFieldTable<TOrvCmpEquipmentItems>& StoredFields();
    // "NB" + tag items, each under its position.
    void LoadVar(const TOrvMemIniFile& Values, const QString& Section);
    // Only when enabled: the enabled items, renumbered 1 to n, so that an
    // emptied item before filled ones does not hide them on reading.
    void SaveVar(TOrvMemIniFile& Values, const QString& Section) const;

private:
    double SumOfValid(double (TOrvCmpEquipmentItem::*Figure)() const) const;

    TOrvcmpCustomMeasure* FMeasure = nullptr;
    QString FName;
    QString FDescription;
    bool FMustHaveOne = false;
};

// The working periods of a measure, kept in the measure's variable list,
// with 0, 2400, 4600, 6800 and 8760 hours a year for 0 to 4 shifts.
class TOrvCmpWorkingPeriods : public TOrvPmeWorkingPeriods
{
public:
    TOrvCmpWorkingPeriods(TOrvcmpCustomMeasure* cMeasure, bool cEnabled);

    TOrvcmpCustomMeasure* Measure() const { return FMeasure; }
    // A stored number of shifts the hours table has no entry for is not
    // taken: the period reads as without shifts.
    void RefuseUnknownShifts();

private:
    TOrvcmpCustomMeasure* FMeasure = nullptr;
};
