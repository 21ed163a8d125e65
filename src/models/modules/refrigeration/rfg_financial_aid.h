#pragma once

#include "models/modules/base/financial_aid.h"
#include "models/modules/refrigeration/rfg_object.h"

#include <memory>

class TOrvrfgProject;

// The financial-aid rule of a refrigeration project: the savings of each
// compressor are capped at a share of its reference consumption, the sum of
// compressor and auxiliary savings at a share of the plant's reference
// consumption, and the load-reduction savings are added outside the caps.
// Rates follow the programme version (3, earlier, or the other utility's
// edition). Every figure is a 32-bit whole number of kWh per year: a value
// out of that range raises instead of wrapping.
class TOrvrfgFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    explicit TOrvrfgFinancialAid(TOrvrfgProject* cProject);
    ~TOrvrfgFinancialAid() override;

    TOrvrfgProject* RfgProject() const { return FRfgProject; }
    TOrvrfgMsgValidationList& ErrorsList() const { return *FErrorsList; }
    // Shares (fractions) of the compressors' and the plant's reference
    // consumption that the savings may reach.
    double PourcMaxConsKomps() const { return FPourcMaxConsKomps; }
    double PourcMaxConsTotal() const { return FPourcMaxConsTotal; }

    // The figures. Those kept in the project's text are the stored ones
    // while the main project is locked.
    int GetEconKomps();
    bool GetEconKompsLimited();
    QString GetEconKompsLimitedMessg() const;
    int GetEconAuxAut();
    int GetEconReducCharge();
    int GetEconAutNoImpak() const;
    int GetEconomies1();
    int GetEconomies2();
    int GetEconomies3();

    // The captions of the aid summary (8 lines for the other utility's
    // edition, 11 under the version-3 rules, else 9).
    TStringList GetListeItems();
    // The same lines with "=" and their figures; FmtNoSpace: no thousand
    // separators. A capped compressor adds the cap notice.
    TStringList GetListeAppui(bool FmtNoSpace);

    // Version 3: only the project's own kind of costs, at that kind's ratio.
    double GetCostsByType(int i) const override;
    int GetReferenceConsumption() override;
    int GetTotalKwhSavings() override;
    QString GetDollarsFromCostsString() override;
    void ResetResults() override;
    // The rates of the common rules, then the caps and the rates of the
    // programme version from the refrigeration values ("V.PROJ").
    void InitVar() override;
    void GetValues() override;
    void SetValues() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvPmeCustomFinancialAid::Vlist;

    // The figures of the rule in its section of the project's text.
    static const TOrvFieldTable<TOrvrfgFinancialAid>& StoredFields();

private:
    // The rates of the version and of the project's kind, from the values
    // read by InitVar; computed once, so that no figure depends on the order
    // in which others are read.
    void ApplyRates();
    bool IsV3() const;
    bool IsKR() const;
    int TypeNo() const;

    TOrvrfgProject* FRfgProject = nullptr;
    std::unique_ptr<TOrvrfgMsgValidationList> FErrorsList;
    double FPourcMaxConsKomps = 0;
    double FPourcMaxConsTotal = 0;
    int FEconKomps = 0;
    int FEconReducCharge = 0;
    int FEconAuxAut = 0;
    int FEconomies2 = 0;
    bool FEconKompsLimited = false;
    // The library's "AFRAT" 1 and 2, "AFKWH" 0 to 2 and "AFMIN" 0.
    std::array<double, 2> FLibCostsRatio{};
    std::array<double, 3> FLibAidperKwh{};
    double FLibAidMinimum = 0;
    // A required refrigeration value was missing or negative: no support.
    bool FRfgValuesFault = false;
};
