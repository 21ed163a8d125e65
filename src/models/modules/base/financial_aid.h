#pragma once

#include "framework/model/orv_object.h"
#include "framework/template/mem_ini_file.h"

#include <QString>

#include <array>

class TOrvvarList;
class TOrvPmeCustomProject;
class TOrvPmeMainProject;
class TOrvPmeProjects;
template <class Owner> class TOrvFieldTable;

// The financial-aid rule of a module project: a rate per kWh saved, limited
// by a share of the eligible costs and by a maximum, subject to a minimum of
// savings and a minimum of support. Figures are computed on each read and
// kept; while the main project is locked every figure read is the one last
// stored.
class TOrvPmeCustomFinancialAid : public TOrvObject
{
public:
    TOrvPmeCustomFinancialAid(TOrvPmeCustomProject* cProject, TOrvPmeMainProject* cMainProject,
                              const QString& cTitle);
    // An aggregate rule: no project.
    TOrvPmeCustomFinancialAid(TOrvPmeMainProject* cMainProject, const QString& cTitle);
    // The project's main project.
    explicit TOrvPmeCustomFinancialAid(TOrvPmeCustomProject* cProject,
                                       const QString& cTitle = QStringLiteral("FinancialAid"));

    TOrvPmeCustomProject* Project() const { return FProject; }
    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    // The section of the rule in the key=value text ("FINAID", "AUTFINAID"...).
    QString GetTag() const override { return FAidTag; }
    void SetAidTag(const QString& Value) { FAidTag = Value; }

    int KwhMinimum() const { return FKwhMinimum; }
    void SetKwhMinimum(int Value) { FKwhMinimum = Value; }
    double AidMaximum() const { return FAidMaximum; }  // 0 or less: no cap
    void SetAidMaximum(double Value) { FAidMaximum = Value; }
    double AidperKwh() const { return FAidperKwh; }
    void SetAidperKwh(double Value) { FAidperKwh = Value; }
    double AidMinimum() const { return FAidMinimum; }
    void SetAidMinimum(double Value) { FAidMinimum = Value; }
    double BonusDollars() const { return FBonusDollars; }
    void SetBonusDollars(double Value) { FBonusDollars = Value; }
    // Cost types 0 and 1; any other index raises EOrvException.
    double GetCostsRatio(int i) const;
    void SetCostsRatio(int i, double Value);
    void SetCostsByType(int i, double Value);

    // Virtual operations.
    virtual double GetCostsByType(int i) const;
    virtual bool GetIsValid();  // Dollars > 0
    // The three compute their figure and store it; while locked they return
    // the stored one. The support before its minimum applies.
    virtual double GetDollarsBrut();
    // The savings of the project's records.
    virtual int GetTotalKwhSavings();
    // The reference consumption of the project's records.
    virtual int GetReferenceConsumption();
    virtual QString GetBonusString() { return QString(); }
    // The ini text the rule writes into and reads from.
    virtual TOrvMemIniFile* GetValuesList();
    // The projects whose rates a single-project list copies.
    virtual TOrvPmeProjects* GetProjectList();
    virtual QString GetCateg();
    virtual QString GetDollarsFromCostsString();
    virtual void ResetResults();
    // Rates and limits from the library section "V.FINAID"; nothing while
    // the main project is locked.
    virtual void InitVar();
    // Writes the rule's figures into its section of GetValuesList().
    virtual void GetValues();
    // Reads the rule's figures back from that section.
    virtual void SetValues();
    // The keys of the figures in the rule's section; texts of older versions
    // hold the type-0 costs, ratio and support under "COST", "CRAT", "AFCST".
    static const TOrvFieldTable<TOrvPmeCustomFinancialAid>& StoredFields();

    // Copies the rates of the list's project when it holds exactly one.
    void Execute() override;

    // Computed figures. These two also store what they compute (unless locked).
    double GetDollarsFromCostsByType(int i);
    double DollarsFromKwh();
    double DollarsFromCosts();
    double Costs();
    double Dollars();
    double DollarPerKwh();
    double SavingsRatio();
    bool HaveBonus();
    bool HaveCosts() const;
    bool HaveMinimumKwh();
    bool HaveMinimumDollars();
    QString DollarsFromKwhString();
    QString DollarsMinimumString();
    QString DollarsFromCostsByTypeString(int i);

    // The support last computed or stored, as it stands.
    double StoredDollarsBrut() const { return FDollarsBrut; }

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

protected:
    bool Locked() const;
    // Computes and keeps every figure the text holds, as reading them does.
    void UpdateFigures();
    static void CheckIndex(int i);

    TOrvPmeCustomProject* FProject = nullptr;
    TOrvPmeMainProject* FMainProject = nullptr;
    int FKwhMinimum = 0;
    double FAidMaximum = 0;
    double FAidperKwh = 0;
    std::array<double, 2> FCostsRatio{};
    std::array<double, 2> FCostsByType{};
    std::array<double, 2> FDollarsFromCosts{};
    QString FAidTag;
    double FDollarsBrut = 0;
    double FDollarsFromKwh = 0;
    double FAidMinimum = 0;
    int FReferenceConsumption = 0;
    int FTotalKwhSavings = 0;
    double FBonusDollars = 0;
    // The library lacked a required rate or limit: no support is computed.
    bool FLibraryFault = false;
};
