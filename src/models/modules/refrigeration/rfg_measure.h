#pragma once

#include "models/modules/refrigeration/rfg_object.h"

#include <QStringView>

#include <array>

template <class Owner> class TOrvFieldTable;

class TOrvCustomVarFile;

// One kind of the measure catalogue.
struct TOrvrfgMesureCatalogueRow
{
    QStringView Name;        // French
    QStringView ShortName;   // French
    QStringView Code;        // programme measure code
    QStringView NameE;       // English
    QStringView ShortNameE;  // English
    int IDmes;
    TOrvrfgMesuresListType TypeOfMesList;
    int OrdMes;
    bool IsAuto;
    bool MustDuplicate;
    bool NoDivideKwh;
    TOrvrfgComponentType TypeOwner;
    bool IsMultiple;
    bool EnabledV3;  // offered in a project under the version-3 rules
};

// The 24 kinds, indexed by TOrvrfgTypeMesure.
const std::array<TOrvrfgMesureCatalogueRow, RfgMeasureKindCount>& RfgMeasureCatalogue();
const TOrvrfgMesureCatalogueRow& RfgMeasureRow(TOrvrfgTypeMesure Kind);

class TOrvrfgMesure;

// The user inputs of one measure.
class TOrvrfgMesInputVar : public TOrvObject
{
public:
    explicit TOrvrfgMesInputVar(TOrvrfgMesure* cMesure);

    TOrvrfgMesure* Mesure() const { return FMesure; }
    // Every number 0, OnOFF false, no description, no selection (-1).
    void ClearValues();
    // Every input of Source, then the defaults of the kind.
    void CopyFrom(const TOrvrfgMesInputVar& Source);
    // Floating head pressure: the lowest condensing temperature of the final
    // refrigerant family, and the entered temperature raised to it.
    void ApplyDefaults();
    // The checks of the kind, into the measure's error list (cleared first);
    // true when none was added.
    bool GetIsValid() const;
    bool IsValid() const { return GetIsValid(); }
    // The motor efficiency (fraction) of the pump of kind 22: its entered
    // efficiency (%) and its power (hp) through the project's rule.
    double GetPolyEfficiency() const;
    double PolyEfficiency() const { return GetPolyEfficiency(); }
    // The inputs in the owner's key=value lines, for a measure that is not
    // automatic: "MES" + S (checked), and when checked "M" + S + one letter
    // per input (S: the kind on two digits, then the index).
    void SaveInputs(TOrvvarList& Lines) const;
    // Reads them back; a measure not stored as checked gets cleared inputs.
    void LoadInputs(const TOrvvarList& Lines);
    // "080" for the first floating-head measure.
    QString StorageSuffix() const;
    static const TOrvFieldTable<TOrvrfgMesInputVar>& StoredFields();

    double Energie = 0;
    double Puissance = 0;
    double Temperature = 0;
    int NbHeures = 0;
    int NumberOf = 0;
    QString Desc;
    double Pourcentage = 0;
    bool OnOFF = false;
    double Ratio = 0;
    int Selection = -1;
    double MinTemperature = 0;
    double GetResistance(int Index) const;
    void SetResistance(int Index, double Value);
    // The inputs the measure's kind uses: with Mode 1 under fixed keys (the
    // listing), with Mode 0 under the measure captions (the reports).
    void Varlist(TOrvvarList& List, int Mode) const;
    void Vlist(TOrvvarList& sl) override { Varlist(sl, 1); }
    using TOrvObject::Vlist;

private:
    TOrvrfgMesure* FMesure = nullptr;
    std::array<double, 2> FResistance{};
};

// An energy-efficiency measure attached to one component. Created inactive
// by its owner, one per catalogue kind of the owner's type (three of a
// multiple kind).
class TOrvrfgMesure : public TOrvrfgObject
{
public:
    TOrvrfgMesure(TOrvrfgObjects* cObjects, int cIndexOfMes, TOrvrfgObject* cOwner);
    ~TOrvrfgMesure() override;

    int IDmes() const { return FIDmes; }
    int OrdMes() const { return FOrdMes; }
    bool IsAuto() const { return FIsAuto; }
    TOrvrfgTypeMesure TypeOfMes() const { return FTypeOfMes; }
    TOrvrfgComponentType TypeOwner() const { return FTypeOwner; }
    TOrvrfgMesuresListType TypeOfMesList() const { return FTypeOfMesList; }
    bool MustDuplicate() const { return FMustDuplicate; }
    bool NoDivideKwH() const { return FNoDivideKwh; }
    bool IsMultiple() const { return FIsMultiple; }
    double EconomieskWh() const { return FEconomieskWh; }
    void SetEconomieskWh(double Value) { FEconomieskWh = Value; }
    int IndexOfMes() const { return FIndexOfMes; }
    double DeltaTR() const { return FDeltaTR; }
    void SetDeltaTR(double Value) { FDeltaTR = Value; }
    const QString& CODmes() const { return FCODmes; }
    bool EnabMes() const { return FEnabMes; }
    TOrvrfgMesInputVar& InputVar() const { return *FInputVar; }

    // Kind, a new xml id unique in its list, and the catalogue's values;
    // names in the main project's language.
    void SetTypeMes(TOrvrfgTypeMesure Kind);
    // The catalogue's version-3 flag in a version-3 project, true otherwise.
    void UpdateEnabMes();

    // ".n" for a multiple kind.
    QString MultTag() const;
    QString IdxOfNbTag() const { return GetIdxOfNbTag(); }
    QString NameTypeMes() const;
    QString LongNameTypeMes() const;
    QString DescIdx() const;
    QString ShortNameTypeMes() const;

    QString GetName() const override;
    QString GetDesc() const override;
    QString GetTagName() const override { return RfgCaption(TOrvrfgComponentType::rctMesure); }
    QString GetTagSuff() const override;
    QString GetLongName() const override;
    QString GetTVname() const override;
    int GetDrawIdxImg() const override { return GetIsValid() ? 0 : 1; }
    // Placed around the owner by its rank among the owner's measures.
    void ResetDrawPos() override;
    QPoint GetDrawPos() const override;
    // The description, one word per line.
    void DrawName(const TOrvrfgDrawPass& Pass) override;
    // The measure's number.
    const TStringList& GetDrawInfoText(int Period) override;
    // Automatic or checked, and applicable; a measure found not active is
    // unchecked.
    bool GetIsActive() const override;
    // The kind is offered in this project and no rule of the kind objects.
    bool GetIsEnabled() const override;
    // Inactive: valid. Active: valid when the owner has no error of its own.
    bool GetIsValid() const override;
    bool GetIsActiveAndValid() const override;
    int GetNbErrors() const override { return ErrorsList().Count(); }
    // Checking a measure applies the defaults of its inputs.
    void SetIsChecked(bool Value) override;
    // Items of the measure library values named by the kind number and
    // Name ("12MIN" for the hot-gas defrost kind).
    int GetLibVarI(const QString& Name, int Index) const;
    double GetLibVarF(const QString& Name, int Index) const;
    // "-n" when several active measures of the kind are in the measure's
    // list, n its position among them; empty otherwise.
    QString indexTag() const;
    void CreateMesures() override {}
    void RemoveMesures() override {}
    TOrvrfgObject* LinkDisponible() override { return nullptr; }
    void Execute() override {}
    void ErrList(TOrvrfgVarList& List) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;

    virtual QString GetIdxOfNbTag() const { return QString(); }

protected:
    // The messages of the kind's applicability rules, into the enabled list.
    void AddApplicabilityMessages() const;
    // The kind and the catalogue's values, the identifier left as it is.
    void ApplyCatalogue(TOrvrfgTypeMesure Kind);

private:
    bool Validity(bool Start) const;
    void AddFloatingHeadMessages() const;

    int FIDmes = 0;
    int FOrdMes = 0;
    bool FIsAuto = false;
    TOrvrfgTypeMesure FTypeOfMes = TOrvrfgTypeMesure::rmIndefini;
    TOrvrfgComponentType FTypeOwner = TOrvrfgComponentType::rctindefini;
    TOrvrfgMesuresListType FTypeOfMesList = TOrvrfgMesuresListType::rmltIndefini;
    bool FMustDuplicate = false;
    bool FNoDivideKwh = false;
    std::unique_ptr<TOrvrfgMesInputVar> FInputVar;
    bool FIsMultiple = false;
    double FEconomieskWh = 0;
    int FIndexOfMes = 0;
    double FDeltaTR = 0;
    QString FCODmes;
    bool FEnabMes = false;
};

// The class of every measure (rfg_measure_lists.h).
class TOrvrfgMesureKomp;

// A list of measures: the project's owns them (TOrvrfgOwnMesures, list kind
// rmltGeneric); an object's own list and the lists of a search only refer to
// them (TOrvrfgMesuresView).
class TOrvrfgMesures : public TOrvObjectItemsOf<TOrvrfgMesure, TOrvrfgObjects>
{
public:
    TOrvrfgMesuresListType TypeOfList() const { return FTypeOfList; }

    TOrvrfgMesure* FindItemByTypeMes(TOrvrfgTypeMesure Kind) const;
    TOrvrfgMesure* FindItemByTypeMes(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner, int Index) const;
    // A view of the owner's measures of that kind.
    std::unique_ptr<TOrvrfgMesuresView> FindItemsByTypeMes(TOrvrfgTypeMesure Kind,
                                                           const TOrvrfgObject* Owner) const;
    int FindNumberOfTypeMes(TOrvrfgTypeMesure Kind) const;
    int FindNumberOfTypeMes(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner) const;
    int IndexOfTypeMes(const TOrvrfgObject* Owner, TOrvrfgTypeMesure Kind) const;
    int NbActivesAndValid() const;
    int NbNoAuto() const;
    // Active and valid measures of the group (0, 1, 2 for list kinds 2, 3, 4).
    int GetNbByType(int Group) const;
    // For each catalogue kind of the group, in catalogue order, that has
    // active and valid measures: "long name of the kind=their number".
    TStringList GetListAndNumberByType(int Group) const;
    void RemoveItem(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner, int Index);
    void RemoveListItems(const TOrvrfgObject* Owner, TOrvrfgMesuresListType ListType);
    void ResetResults();
    double EconomiesKwh() const;
    // Item of the measure library value named by the kind number and Suffix.
    static int GetLibVarI(TOrvrfgTypeMesure Kind, const QString& Suffix, int Item);
    static double GetLibVarF(TOrvrfgTypeMesure Kind, const QString& Suffix, int Item);

    QString GetTagName() const override;
    void Execute() override {}
    void LoadVar() override {}
    void SaveVar() override {}
    void ErrList(TOrvrfgVarList& List) override;
    void Vlist(TOrvvarList& sl) override;
    // Unlinks the measure from its owner, then takes it out of the list.
    bool RemoveObject(TOrvrfgObject* Object) override;

protected:
    TOrvrfgMesures(TOwnership cOwnership, TOrvrfgObjectsList* cComponents,
                   TOrvrfgMesuresListType cTypeOfList);

private:
    TOrvrfgMesuresListType FTypeOfList;
};

using TOrvrfgOwnMesures = TOrvObjectListOf<TOrvrfgMesure, TOrvrfgMesures>;

// Sort order of a compressor measure list: OrdMes ascending, then xml id
// descending; 0 when both are equal.
int CompareMesuresByOrder(const TOrvrfgMesure* A, const TOrvrfgMesure* B);
// Sort order of the project's list before its listing: kind, then the
// owner's reference number.
int CompareMesuresByKind(const TOrvrfgMesure* A, const TOrvrfgMesure* B);
