#pragma once

#include "models/modules/refrigeration/rfg_measure.h"

#include <array>
#include <memory>
#include <vector>

// The savings chain of a compressor: three lists of the measures that
// concern it (its own, those of its condensers and evaporators and of the
// zones it serves), each measure starting from the values the one before it
// left, and a fourth list for the project item's measures.

class TOrvrfgCompresseur;
class TOrvrfgProjectItem;
class TOrvrfgZone;
class TOrvrfgMesuresKomp;
class TOrvrfgMesuresList;

// The floating-head factor of a suction temperature (°F): 0.5 up to
// -40 °F, 1.0 at 0 °F, 1.5 from 30 °F, linear between and along the end
// segments outside.
double RfgFloatingHeadFactor(double Sst);

// How consecutive measures of one kind in a list combine: the group counts
// its savings once, on its last measure.
enum class TOrvrfgMesMemeMode
{
    mmNone,
    mmMaxSpecPower,   // the largest specific-power reduction
    mmMeanSpecPower,  // the mean of the specific-power reductions
    mmSumEnergy,      // the sum of the energy reductions (no kind uses it)
    mmMeanEnergy,     // the mean of the energy reductions
};

// A refrigeration measure as the compressor lists compute it. A measure
// whose owner serves several compressors is computed on one copy per
// compressor; the copies' results are added to it.
class TOrvrfgMesureKomp : public TOrvrfgMesure
{
public:
    TOrvrfgMesureKomp(TOrvrfgObjects* cObjects, int cIndexOfMes, TOrvrfgObject* cOwner);

    // The copy of Source computed on compressor Index of Count, in List.
    static std::unique_ptr<TOrvrfgMesureKomp> NewCopy(TOrvrfgMesureKomp& Source, TOrvrfgMesuresKomp& List,
                                                      int Count, int Index);

    TOrvrfgMesuresKomp* MesuresKomp() const { return FMesuresKomp; }
    void SetMesuresKomp(TOrvrfgMesuresKomp* Value) { FMesuresKomp = Value; }
    // The measure of the project's list a copy stands for; none otherwise.
    TOrvrfgMesureKomp* Source() const { return FSource; }
    int NbDuplicates() const { return FNbDuplicates; }
    int IdxDuplicate() const { return FIdxDuplicate; }

    // The chain after this measure: kW/TR, TR, kW and kWh/year.
    double SpecPower() const { return FSpecPower; }
    double Capacity() const { return FCapacity; }
    double Power() const { return FSpecPower * FCapacity; }
    double Energy() const { return FEnergy; }
    double DeltaSpecPower() const { return FDeltaSpecPower; }
    double DeltaCapacity() const { return FDeltaCapacity; }
    double DeltaEnergy() const { return FDeltaEnergy; }
    // Where the measure starts: the group's start while a group of its kind
    // is open, else the previous measure's end, the list's start for the
    // first one; 0 outside a list.
    double SpecPowerAV() const;
    double CapacityAV() const;
    double EnergyAV() const;
    // Savings on the compressor (counted on the last measure of a group),
    // on the auxiliary equipment (negative for an added consumption) and
    // other savings (no kind has any), kWh/year.
    double kWhKomp() const { return FkWhKomp; }
    double kWhAux() const { return FkWhAux; }
    double kWhAutre() const { return FkWhAutre; }
    // Power (kW) and hours of the equipment the measure acts on.
    double PuisRef() const { return FPuisRef; }
    double HrsRef() const { return FHrsRef; }

    // Two blanks, the copy's compressor number, " de " and the count.
    QString GetIdxOfNbTag() const override;
    double GetPuissance() const override { return FPuisRef; }
    double GetHrsFonctAn() const override { return FHrsRef; }
    // The consumption accumulated from the copies, else PuisRef x HrsRef.
    double GetConsommation() const override;
    // Computes the measure in its list.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgMesure::Vlist;

private:
    struct TRuleInputs;
    // The start value a measure reads: the group's, the previous measure's
    // end, or the list's start.
    double StartValue(double TOrvrfgMesureKomp::*End, double TOrvrfgMesuresKomp::*Group,
                      double (TOrvrfgMesuresKomp::*Start)(int) const) const;
    // The kind's rule: sets the deltas, kWhAux, PuisRef and HrsRef; returns
    // how the measure combines with its neighbours of the same kind.
    TOrvrfgMesMemeMode ApplyRule(const TRuleInputs& In);
    void AddCopyResults(const TOrvrfgMesureKomp& Copy);
    // Makes this copy the one of Source on compressor Index of Count.
    void TakeFrom(TOrvrfgMesureKomp& Source, int Count, int Index);

    TOrvrfgMesuresKomp* FMesuresKomp = nullptr;
    TOrvrfgMesureKomp* FSource = nullptr;
    double FDeltaEnergy = 0;
    double FDeltaCapacity = 0;
    double FDeltaSpecPower = 0;
    double FkWhAux = 0;
    double FEnergy = 0;
    double FSpecPower = 0;
    double FCapacity = 0;
    double FkWhAutre = 0;
    double FPuisRef = 0;
    double FHrsRef = 0;
    double FkWhKomp = 0;
    int FNbDuplicates = 0;
    int FIdxDuplicate = 0;

    friend class TOrvrfgMesuresKomp;
};

// One of a compressor's measure lists (or the project item's): the
// measures of its kind that are active, in computation order, with the
// chain's start (index 0) and end (index 1) values.
class TOrvrfgMesuresKomp : public TOrvrfgMesuresView
{
public:
    TOrvrfgMesuresKomp(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur,
                       TOrvrfgMesuresListType cTypeOfList);
    ~TOrvrfgMesuresKomp() override;

    TOrvrfgCompresseur* Compresseur() const { return FCompresseur; }
    TOrvrfgMesureKomp* Mesure(int Index) const { return static_cast<TOrvrfgMesureKomp*>(GetItem(Index)); }

    // Index 0 the start of the chain, 1 its end; kWh/year, TR, kW/TR.
    double Energy(int Index) const { return FEnergy.at(Slot(Index)); }
    void SetEnergy(int Index, double Value) { FEnergy.at(Slot(Index)) = Value; }
    double Capacity(int Index) const { return FCapacity.at(Slot(Index)); }
    void SetCapacity(int Index, double Value) { FCapacity.at(Slot(Index)) = Value; }
    double SpecPower(int Index) const { return GetSpecPower(Index); }
    void SetSpecPower(int Index, double Value) { FSpecPower.at(Slot(Index)) = Value; }

    // Empties the list and gathers the active measures of its kind (copies
    // for those whose owner serves several compressors), sorted by OrdMes,
    // then by xml id descending.
    virtual void CollectMesures();
    // The savings of the list, kWh/year.
    virtual double GetkWhKomp() const;
    virtual double GetSpecPower(int Index) const { return FSpecPower.at(Slot(Index)); }
    double kWhKomp() const { return GetkWhKomp(); }
    double GetkWhAux() const;
    double GetkWhAutre() const;
    double kWhAux() const { return GetkWhAux(); }
    double kWhAutre() const { return GetkWhAutre(); }
    double GetkWhTotal() const { return GetkWhKomp() + GetkWhAux() + GetkWhAutre(); }
    double kWhTotal() const { return GetkWhTotal(); }
    // The consumption of the equipment of the measures, kWh/year.
    double ConsRefMesTot() const;
    // What 1: capacity, 2: energy, 3: power (kW) at Index; 0 otherwise.
    double GetValue(int Index, int What) const;
    // The consumption of the measures of that kind.
    double GetConsRefMes(TOrvrfgTypeMesure Kind) const;
    // Closes the group and zeroes its sums and start values.
    void ResetMeme();
    // The compressor's list of that kind; none for the project item's list.
    TOrvrfgMesuresKomp* GetSiblingList(TOrvrfgMesuresListType TypeOfList) const;
    // The measures replaced by their copies during the last collection.
    const TOrvrfgMesuresView& MesTemp() const { return *FMesTemp; }
    const TOrvrfgOwnMesures& MesDuplicate() const { return *FMesDuplicate; }

    // Collects, computes every measure in order, then adds each copy's
    // results to the measure it stands for.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

    // Drops the measure, and the copies standing for it, from the list.
    void Forget(const TOrvrfgMesure* Measure);

    // The state of the group of same-kind measures being computed.
    bool MesMemeON = false;
    double MesMemeSum = 0;
    int MesMemeNb = 0;
    double NivMemeSpecPower = 0;
    double NivMemeCapacity = 0;
    double NivMemeEnergy = 0;

protected:
    // Adds the active measures of Source's objects of the list's kind.
    void CollectFrom(const TOrvrfgMesuresView& Measures);
    // Replaces the collected measures whose owner serves several
    // compressors by their copies for this compressor, then sorts.
    void MakeCopies();

private:
    static std::size_t Slot(int Index);
    double SumOf(double (TOrvrfgMesureKomp::*Figure)() const) const;

    TOrvrfgCompresseur* FCompresseur = nullptr;
    std::array<double, 2> FEnergy{};
    std::array<double, 2> FCapacity{};
    std::array<double, 2> FSpecPower{};
    std::unique_ptr<TOrvrfgMesuresView> FMesTemp;
    std::unique_ptr<TOrvrfgOwnMesures> FMesDuplicate;
};

// The compressor measures justified by its technical sheet: collected, not
// computed; its energies come from the two other lists.
class TOrvrfgMesuresFic : public TOrvrfgMesuresKomp
{
public:
    TOrvrfgMesuresFic(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur);
    // The reference's energy less the actual compressor's, both after the
    // load reductions.
    double GetkWhKomp() const override { return Energy(0) - Energy(1); }
    void Execute() override { CollectMesures(); }
};

// The reference compressor serving the zone loads before and after the
// load-reduction measures.
class TOrvrfgMesuresRef : public TOrvrfgMesuresKomp
{
public:
    TOrvrfgMesuresRef(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur);

    // The reference energy of state 0 (after the load reductions) or 1
    // (before them) for the compressor's zone Index.
    double consZone(int State, int Index) const;
    int ZoneCount() const { return static_cast<int>(FConsZone[0].size()); }
    double GetkWhKomp() const override { return Energy(1) - Energy(0); }
    void Execute() override;
    // With, for a compressor of several zones, each zone's energy per state.
    void Vlist(TOrvvarList& sl) override;

private:
    // The reference energy of the compressor for zone Z in state s.
    double ZoneEnergy(const TOrvrfgZone& Zone, int State, double RefKwTR) const;

    std::array<std::vector<double>, 2> FConsZone;
};

// The actual compressor and the system-efficiency measures.
class TOrvrfgMesuresEff : public TOrvrfgMesuresKomp
{
public:
    TOrvrfgMesuresEff(TOrvrfgObjectsList* cComponents, TOrvrfgCompresseur* cCompresseur);
    void Execute() override;
};

// The project item's measures (no catalogue kind belongs to it today).
class TOrvrfgMesuresProj : public TOrvrfgMesuresKomp
{
public:
    TOrvrfgMesuresProj(TOrvrfgObjectsList* cComponents, TOrvrfgProjectItem* cProjetItem);
    TOrvrfgProjectItem* ProjetItem() const { return FProjetItem; }
    // The valid measures of the project item.
    void CollectMesures() override;

private:
    TOrvrfgProjectItem* FProjetItem = nullptr;
};

// The three lists of one compressor: technical sheet, reference, efficient.
class TOrvrfgMesuresList : public TOrvrfgObjectsList
{
public:
    explicit TOrvrfgMesuresList(TOrvrfgCompresseur* cCompresseur);
    ~TOrvrfgMesuresList() override;

    TOrvrfgCompresseur* Compresseur() const { return FCompresseur; }
    TOrvrfgMesuresFic& Fic() const { return *FFic; }
    TOrvrfgMesuresRef& Ref() const { return *FRef; }
    TOrvrfgMesuresEff& Eff() const { return *FEff; }
    // The first list of that kind; none when there is none.
    TOrvrfgMesuresKomp* GetList(TOrvrfgMesuresListType TypeOfList) const;

    // Sums over the three lists: 0 kWhKomp, 1 kWhAux, 2 ConsRefMesTot,
    // 3 kWhAutre; 0 for any other index.
    double GetByIndex(int Index) const;
    double kWhKomp() const { return GetByIndex(0); }
    double kWhAux() const { return GetByIndex(1); }
    double ConsRefMesTot() const { return GetByIndex(2); }
    double KwhAutre() const { return GetByIndex(3); }
    double kWhTotal() const { return GetByIndex(0) + GetByIndex(1) + GetByIndex(3); }
    // The reference before (Avant) and after (Ref) the load reductions, the
    // compressor of the technical sheet and after the efficiency measures.
    double ConsKompAvant() const;
    double ConsKompRef() const;
    double ConsKompFicTech() const;
    double ConsKompEffMes() const;
    double GetConsRefMes(TOrvrfgTypeMesure Kind) const;
    // Active measures that are not automatic.
    int NbNoAuto() const;
    // The totals, then the three lists.
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvrfgCompresseur* FCompresseur = nullptr;
    TOrvrfgMesuresFic* FFic = nullptr;
    TOrvrfgMesuresRef* FRef = nullptr;
    TOrvrfgMesuresEff* FEff = nullptr;
};
