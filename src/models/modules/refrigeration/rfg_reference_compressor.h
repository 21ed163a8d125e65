#pragma once

#include "models/modules/refrigeration/rfg_compressor_base.h"

#include <memory>

class TOrvrfgCompresseur;
class TOrvrfgVarList;

// The baseline a compressor's savings are counted against. It belongs to one
// compressor and is in no component list: it shares its owner's list for
// its type, library and project, and derives most of its values from its
// owner and the programme rules. Its own data are those of the existing
// unit (description, model, manufacturer, bhp, efficiency and TR).
class TOrvrfgReferenceKomp : public TOrvrfgCustomCompresseur
{
public:
    explicit TOrvrfgReferenceKomp(TOrvrfgCompresseur* cCompresseur);

    TOrvrfgCompresseur* Compresseur() const { return FCompresseur; }

    TOrvrfgTypeConfigKomp Configuration() const;
    TOrvCondenserType Condenseur() const;
    TOrvrfgTypeScenarioReference Scenario() const;
    TOrvrfgTypeRefrigerant Refrigerant() const;
    // Compressor library value "CREF" at Index (0..3): the power and
    // temperature thresholds of the configuration and scenario rules.
    double GetReferenceCriterion(int Index) const;
    // The programme requirements of the reference, as report lines (the
    // caller owns the list).
    std::unique_ptr<TOrvrfgVarList> GetListExigences() const;

    double GetkWTR() const override;
    double GetTempCondensation() const override;
    double GetTempSatSuccion() const override;
    TOrvrfgCompressorTypeRefroi GetTypeRefroi() const override;
    double GetPolyEfficiency() const override;
    // The owner's name; the tag is compressor caption 56 (version 3) or 54.
    QString GetName() const override;
    QString GetTagName() const override;
    // Only outside the version-3 rules, or for a replacement that needs the
    // existing unit's data.
    bool GetIsActive() const override;
    // When active, the owner's checks of the shared data (the existing
    // unit's description, model and manufacturer must be given).
    bool GetIsValid() const override;
    void Execute() override {}
    void InitVar() override {}
    // Each message into the owner's error lines after the tag name.
    void ExecuteErrors() override;
    void ErrList(TOrvrfgVarList& List) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;
    // The "REF" keys among the owner's lines.
    void LoadVar() override;
    void SaveVar() override;

    static const TOrvFieldTable<TOrvrfgReferenceKomp>& StoredFields();

private:
    // The zone rule of the configuration: a single unit outside when every
    // zone served is warmer than the threshold.
    TOrvrfgTypeConfigKomp ZoneRule() const;

    TOrvrfgCompresseur* FCompresseur = nullptr;
};
