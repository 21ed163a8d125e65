#pragma once

#include "document/core/engine_services.h"

class TOrvCustomCalculation;
class TOrvCustomRule;
class TStringList;

// The programme rules of a calculation, in the order the calculation made
// them; the calculation owns them, and this walks those of the rule
// classes (a rule of another class takes no part).
class TOrvRules
{
public:
    explicit TOrvRules(TOrvCustomCalculation& Calculation) : FCalculation(Calculation) {}

    TOrvCustomCalculation& Calculation() const { return FCalculation; }
    int Count() const;
    TOrvCustomRule* GetRule(int Index) const;
    TOrvCustomRule* FindRule(TOrvRuleType Type) const;
    TOrvCustomRule* Gistol() const { return FindRule(TOrvRuleType::rtGistol); }
    TOrvCustomRule* Gistol2() const { return FindRule(TOrvRuleType::rtGistol2); }
    TOrvCustomRule* DovraAS() const { return FindRule(TOrvRuleType::rtDovraAS); }
    TOrvCustomRule* Dovra() const { return FindRule(TOrvRuleType::rtDovra); }
    TOrvCustomRule* OrvNC() const { return FindRule(TOrvRuleType::rtOrvnc); }
    TOrvCustomRule* Orvnecb() const { return FindRule(TOrvRuleType::rtOrvnecb); }

    // Each enabled rule in turn while the calculation may go on: its run,
    // then at once its aid, so that a failure or a stop skips the later
    // rules.
    void Execute();
    // Every rule, enabled or not.
    void PrepareBuildings();
    void LoadVar(const TStringList& List);
    void ResetAddon();
    void Assign();
    void DeleteResultFiles();
    // The enabled rules only.
    bool GetIsValid() const;
    void ExecuteInfo(TStringList& List);
    void ExecuteInfoFinAid(TStringList& List);
    void LoadInfo(const TStringList& List);
    void ResetFinancialAid();
    void ComputeFinancialAid();
    void AddRunSummary(TStringList& Lines);
    int GetTotalDOE2Runs() const;

private:
    template <class F> void ForEach(bool EnabledOnly, F Action) const;

    TOrvCustomCalculation& FCalculation;
};
