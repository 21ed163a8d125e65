#pragma once

#include "framework/base/date_time.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "framework/model/var_list.h"
#include "framework/template/mem_ini_file.h"
#include "models/modules/base/pme_project_type.h"

#include <QString>
#include <QStringList>

#include <memory>

class TOrvPmeCustomProject;
class TOrvPmeMainProject;
class TOrvPmeEEEmeasure;
class TOrvPmeEEEmeasures;
template <class Owner> class TOrvFieldTable;

// The descriptive fields of a programme measure record, stored under the keys
// "EQU0" to "EQU6" of the record's section.
class TOrvPmeInfoMeasure : public TOrvObject
{
public:
    explicit TOrvPmeInfoMeasure(TOrvPmeEEEmeasure* cMeasure);

    TOrvPmeEEEmeasure* Measure() const { return FMeasure; }
    QString GetTag() const override { return QStringLiteral("EQU"); }

    const QString& Equipment() const { return FEquipment; }
    void SetEquipment(const QString& Value) { FEquipment = Value; }
    const QString& System() const { return FSystem; }
    void SetSystem(const QString& Value) { FSystem = Value; }
    const QString& EquipmentNumber() const { return FEquipmentNumber; }
    void SetEquipmentNumber(const QString& Value) { FEquipmentNumber = Value; }
    const QString& EquipmentHP() const { return FEquipmentHP; }
    void SetEquipmentHP(const QString& Value) { FEquipmentHP = Value; }
    const QString& EquipmentMeter() const { return FEquipmentMeter; }
    void SetEquipmentMeter(const QString& Value) { FEquipmentMeter = Value; }

    TDateTime Date() const { return FDate; }
    const QString& DateString() const { return FDateString; }
    // The date, and as text its month name in the main project's language,
    // a blank and its year; a value outside the years 1 to 9999 clears both.
    void SetDate(TDateTime x);
    // The text; when it is a French month name, a blank and a year (2000 when
    // that is no number), the date becomes the first day of that month.
    void SetDateString(const QString& s);

    // The keys "EQU0" to "EQU6" the fields are stored under.
    static const TOrvFieldTable<TOrvPmeInfoMeasure>& StoredFields();
    void WriteValues(TOrvMemIniFile& Values, const QString& Section) const;
    void ReadValues(const TOrvMemIniFile& Values, const QString& Section);

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    TOrvPmeEEEmeasure* FMeasure = nullptr;
    QString FEquipment;
    QString FSystem;
    QString FEquipmentNumber;
    QString FEquipmentHP;
    QString FEquipmentMeter;
    TDateTime FDate = 0;
    QString FDateString;
};

// One programme measure record: a measure code with its yearly savings, the
// consumption it applies to and its eligible costs.
class TOrvPmeEEEmeasure : public TOrvObjectOfList
{
public:
    TOrvPmeEEEmeasure(TOrvPmeEEEmeasures* cMeasures, TOrvPmeCustomProject* cProject);

    TOrvPmeEEEmeasures* Measures() const { return FMeasures; }
    TOrvPmeCustomProject* Project() const { return FProject; }
    TOrvPmeInfoMeasure& Info() { return *FInfo; }
    const TOrvPmeInfoMeasure& Info() const { return *FInfo; }

    const QString& HalvekCode() const { return FHalvekCode; }
    void SetHalvekCode(const QString& Value) { FHalvekCode = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // How many measures of the code the record stands for.
    int NumberOf() const { return FNumberOf; }
    void SetNumberOf(int Value) { FNumberOf = Value; }
    int KwhSavings() const { return FKwhSavings; }
    void SetKwhSavings(int Value) { FKwhSavings = Value; }
    int ReferenceConsumption() const { return FReferenceConsumption; }
    void SetReferenceConsumption(int Value) { FReferenceConsumption = Value; }
    double Costs() const { return FCosts; }
    void SetCosts(double Value) { FCosts = Value; }
    int OptimizedConsumption() const { return FOptimizedConsumption; }
    void SetOptimizedConsumption(int Value) { FOptimizedConsumption = Value; }
    // The consumption of the equipment the measure acts on.
    int ReferenceConsumption2() const { return FReferenceConsumption2; }
    void SetReferenceConsumption2(int Value) { FReferenceConsumption2 = Value; }
    // The figures added to the record's; EOrvException beyond 32 bits.
    void AddFigures(int cNumberOf, int cKwh, int cRef, int cRef2, int cOpt);

    TOrvPmeProjectType TypeOf() const;
    QString Categ() const;      // caption of the project's type
    QString CategType() const;  // tag of the project's type
    double SavingsRatio() const;   // KwhSavings / ReferenceConsumption2, 0 when that is 0
    double FinancialAid() const;   // KwhSavings × the AidPerKwh of its list
    // Rebuilt on each call: name, code, enabled, category, number, savings,
    // reference consumption.
    TOrvvarList& ListValues();

    int GetRefNo() const override;  // index in its own list
    QString GetTag() const override;  // the list's tag + RefNo: "MES0"

    // The figures stored in the record's section, its info fields aside.
    static const TOrvFieldTable<TOrvPmeEEEmeasure>& StoredFields();
    // Writes the record into its section, reads it back from there (or
    // from the named section).
    void WriteValues(TOrvMemIniFile& Values) const;
    void ReadValues(const TOrvMemIniFile& Values);
    void ReadValues(const TOrvMemIniFile& Values, const QString& Section);

    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    TOrvPmeEEEmeasures* FMeasures = nullptr;
    TOrvPmeCustomProject* FProject = nullptr;
    QString FHalvekCode;
    QString FName;
    int FNumberOf = 1;
    int FKwhSavings = 0;
    int FReferenceConsumption = 0;
    double FCosts = 0;
    int FOptimizedConsumption = 0;
    int FReferenceConsumption2 = 0;
    std::unique_ptr<TOrvPmeInfoMeasure> FInfo;
    TOrvvarList FListValues;
};

// What the two kinds of programme measure record lists share: a module
// project's own list (TOrvPmeOwnEEEmeasures), which makes and owns its
// records, and a collecting list of the main project
// (TOrvPmeCollectedEEEmeasures), which refers to records of the projects'
// own lists.
class TOrvPmeEEEmeasures : public TOrvObjectItemsOf<TOrvPmeEEEmeasure>
{
public:
    TOrvPmeCustomProject* Project() const { return FProject; }
    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    void SetMainProject(TOrvPmeMainProject* Value) { FMainProject = Value; }
    // One record per report (true) or one record per code (false).
    bool DuplicateMes() const { return FDuplicateMes; }
    void SetDuplicateMes(bool Value) { FDuplicateMes = Value; }
    double AidPerKwh() const { return FAidPerKwh; }
    void SetAidPerKwh(double Value) { FAidPerKwh = Value; }
    QString GetTag() const override { return QStringLiteral("MES"); }

    // First record with that code (letter case counts), none when absent.
    TOrvPmeEEEmeasure* GetMeasure(const QString& cCode) const;
    TOrvPmeEEEmeasure* GetMeasure(const QString& cName, const QString& cCode) const;

    // Sums over the records.
    int KwhSavings() const;
    int ReferenceConsumption() const;
    int OptimizedConsumption() const;
    int NumberOf() const;
    double Costs() const;
    double FinancialAid() const;
    double SavingsRatio() const;

    // "NBOFMES" in section ProjSection, then one section per record.
    void WriteValues(TOrvMemIniFile& Values, const QString& ProjSection) const;

    void Vlist(TOrvvarList& sl) override;

protected:
    TOrvPmeEEEmeasures(TOwnership cOwnership, TOrvPmeCustomProject* cProject,
                       TOrvPmeMainProject* cMainProject);

private:
    // The sum of one whole-number figure of the records; EOrvException beyond 32 bits.
    int SumOf(int (TOrvPmeEEEmeasure::*Figure)() const, const QString& What) const;

    TOrvPmeCustomProject* FProject = nullptr;
    TOrvPmeMainProject* FMainProject = nullptr;
    bool FDuplicateMes = true;
    double FAidPerKwh = 0;
};

// A module project's own record list: the models report their measures into
// it and it owns the records it makes.
class TOrvPmeOwnEEEmeasures : public TOrvObjectListOf<TOrvPmeEEEmeasure, TOrvPmeEEEmeasures>
{
public:
    // cProject may be none (a list on its own makes its records itself).
    explicit TOrvPmeOwnEEEmeasures(TOrvPmeCustomProject* cProject);

    // A new record of this list (number 1) with these values.
    TOrvPmeEEEmeasure* AppendRecord(const QString& cName, const QString& cCode, int cKwh, int cRef);

    // Reports a measure: a new record, or with DuplicateMes off the record
    // of that code counted once more; then the figures are added. cRef2 -1
    // stands for cRef, cOpt -1 for cRef2 − cKwh. A sum beyond 32 bits
    // raises EOrvException.
    TOrvPmeEEEmeasure* AddMeasure(const QString& cName, const QString& cCode, int cKwh, int cRef,
                                  int cOpt = -1, int cRef2 = -1);

    // Appends the "NBOFMES" records of the text, each reading its section
    // "MESn" (n from the list's count on). Only sections the text holds make
    // records; a count above them and sections past it come back as load
    // warnings (French), never as records.
    QStringList ReadValues(const TOrvMemIniFile& Values, const QString& ProjSection);

private:
    // A new record made by the project, or by the list without one.
    TOrvPmeEEEmeasure* NewRecord(const QString& cName, const QString& cCode);
};

// A collecting list of the main project: the enabled records of the
// projects' own lists, which it refers to without owning them.
class TOrvPmeCollectedEEEmeasures : public TOrvObjectViewOf<TOrvPmeEEEmeasure, TOrvPmeEEEmeasures>
{
public:
    explicit TOrvPmeCollectedEEEmeasures(TOrvPmeMainProject* cMainProject);

    // Collects a record of another list: none for a disabled record; the
    // record itself, or with DuplicateMes off its figures added to the record
    // of the same code.
    TOrvPmeEEEmeasure* AddMeasure(TOrvPmeEEEmeasure* cMes);
    void AddMeasures(const TOrvPmeEEEmeasures& cMess);
};
