#pragma once

#include "framework/base/orv_types.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"

#include <array>

class TOrvrfgProjectItem;

// The operating periods of a project: up to four named periods with their
// weekly hours, which the zones and compressor attributions refer to.
class TOrvrfgRequisOperation : public TOrvObject
{
public:
    static constexpr int PeriodCount = 4;

    explicit TOrvrfgRequisOperation(TOrvrfgProjectItem* cProjectItem);

    TOrvrfgProjectItem* ProjectItem() const { return FProjectItem; }
    // Line 21 of the project caption list.
    QString Name() const;
    TOrvrfgMsgValidationList& ErrorsList() const { return *FErrorsList; }

    // 168 outside 0..3.
    double GetHrsSemPer(int Index) const;
    void SetHrsSemPer(int Index, double Value);  // ignored outside 0..3
    QString GetPeriodName(int Index) const;      // empty outside 0..3
    void SetPeriodName(int Index, const QString& Value);
    // "Période n° 1" ... for 0..3, "Annuel" otherwise (caption language).
    static QString GetDefaultPeriodName(int Index);
    // First 8 characters of the name, " (", whole weekly hours, "h)".
    QString GetPeriodLabel(int Index) const;
    bool GetPeriodActive(int Index) const;
    double GetHrsAnPer(int Index) const;  // weekly hours * 365 / 7
    double TotHrsSemPer() const;
    int NbPeriods() const;  // periods with hours > 0
    int NbErrors() const { return FErrorsList->Count(); }

    // Message 10001 when no period has hours; true when none was added.
    bool CheckValues();
    // The periods' names and weekly hours in the item's key=value lines.
    static const TOrvFieldTable<TOrvrfgRequisOperation>& StoredFields();
    void ExecuteErrors();
    void ErrList(TOrvrfgVarList& List);
    void LoadVar(const TOrvvarList& Lines);
    void SaveVar(TOrvvarList& Lines) const;
    void InitVar() {}
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    static bool InRange(int Index) { return Index >= 0 && Index < PeriodCount; }

    TOrvrfgProjectItem* FProjectItem = nullptr;
    std::array<rTOrvrfgRequisOper, PeriodCount> FPeriods;
    std::unique_ptr<TOrvrfgMsgValidationList> FErrorsList;
};

// What concerns the project as a whole: kind, refrigerants before and
// after, reference curve, costs and operating periods.
class TOrvrfgProjectItem : public TOrvrfgObject
{
public:
    explicit TOrvrfgProjectItem(TOrvrfgObjects* cObjects);
    ~TOrvrfgProjectItem() override;

    TOrvProjectType TypeOfProj() const { return FTypeOfProj; }
    void SetTypeOfProj(TOrvProjectType Value) { FTypeOfProj = Value; }
    int TypeNo() const { return static_cast<int>(FTypeOfProj) - 1; }
    TOrvrfgRequisOperation& RequisOperation() const { return *FRequisOperation; }
    TOrvrfgMesuresProj& MesuresProj() const { return *FMesuresProj; }
    TOrvrfgOrvReference ReferenceCurve() const { return FReferenceCurve; }
    void SetReferenceCurve(TOrvrfgOrvReference Value) { FReferenceCurve = Value; }
    // Chooses the programme curve of a version-3 project from the lowest
    // suction temperature of the compressors and the zones' total load;
    // no curve in other projects.
    void ExecuteReference();

    int CostsEquipments() const { return FCostsEquipments; }
    void SetCostsEquipments(int Value) { FCostsEquipments = Value; }
    int CostsInstallation() const { return FCostsInstallation; }
    void SetCostsInstallation(int Value) { FCostsInstallation = Value; }
    int CostsOthers() const { return FCostsOthers; }
    void SetCostsOthers(int Value) { FCostsOthers = Value; }
    int CostsEngineering() const { return FCostsEngineering; }
    void SetCostsEngineering(int Value) { FCostsEngineering = Value; }
    int TotalCosts() const
    {
        return FCostsEquipments + FCostsInstallation + FCostsOthers + FCostsEngineering;
    }

    // Family and refrigerant before (0) and after (1) the project; a new
    // construction answers the final value for both.
    TOrvrfgTypeRefrigerant GetRefrigerant(int Index) const;
    void SetRefrigerant(int Index, TOrvrfgTypeRefrigerant Value);
    TOrvrfgIDrefrigerant GetIDrefrigerant(int Index) const;
    void SetIDrefrigerant(int Index, TOrvrfgIDrefrigerant Value);
    bool GetRefrigerantIsHFC(int Index) const;

    bool RefrigerantValidInputs() const;
    bool RefrigerantIsNotAdmissible() const;
    bool RefrigerantHaveLimitations() const;
    bool NewProjectIsOK() const { return RefrigerantValidInputs() && !RefrigerantIsNotAdmissible(); }
    bool FinalRefrigerantIsAmmoniac() const
    {
        return GetRefrigerant(1) == TOrvrfgTypeRefrigerant::rtrfAmmoniac;
    }

    QString GetName() const override;
    void SetName(const QString& Value) override;
    QString GetDesc() const override;
    void SetDesc(const QString& Value) override;
    QString GetManufacturier() const override { return QStringLiteral("s/o"); }
    QString GetNoModele() const override { return QStringLiteral("s/o"); }
    QString GetTagSuff() const override { return GetTagName(); }
    // The project kind, the final refrigerant family and refrigerant.
    const TStringList& GetDrawInfoText(int Period) override;
    double GetHrsFonctAn() const override;
    TOrvrfgObject* LinkDisponible() override { return nullptr; }
    void Execute() override;
    void ExecuteErrors() override;
    void ErrList(TOrvrfgVarList& List) override;
    int GetNbErrorsOfObject() const override;
    void InitVar() override;
    bool GetIsValid() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;
    // Kind, refrigerants and costs in the item's key=value lines.
    static const TOrvFieldTable<TOrvrfgProjectItem>& StoredFields();

private:
    static std::size_t Slot(int Index);
    bool IsNewConstruction() const { return FTypeOfProj == TOrvProjectType::ptNewConstruction; }
    bool IsV3() const;

    TOrvProjectType FTypeOfProj = TOrvProjectType::ptUndefined;
    std::unique_ptr<TOrvrfgRequisOperation> FRequisOperation;
    std::unique_ptr<TOrvrfgMesuresProj> FMesuresProj;
    TOrvrfgOrvReference FReferenceCurve = TOrvrfgOrvReference::rorIndefini;
    int FCostsEquipments = 0;
    int FCostsInstallation = 0;
    int FCostsOthers = 0;
    int FCostsEngineering = 0;
    std::array<TOrvrfgTypeRefrigerant, 2> FRefrigerant{};
    std::array<TOrvrfgIDrefrigerant, 2> FIDrefrigerant{};
};
