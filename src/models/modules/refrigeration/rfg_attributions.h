#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object_list_of.h"
#include "models/modules/refrigeration/rfg_object.h"

#include <array>
#include <memory>
#include <vector>

class TOrvrfgCompresseur;
class TOrvrfgZone;
class TOrvrfgAttribKomps;
class TOrvrfgAttribKompsList;
class TOrvrfgRequisOperation;
class TOrvrfgVarList;

// Periods and codes of the per-period queries: 0..3 a project period,
// otherwise one of these.
inline constexpr int RfgAnnualMean = -1;        // the mean over the year
inline constexpr int RfgOperatingMean = -2;     // the mean over the operating periods
inline constexpr int RfgNonOperatingLoad = -3;  // the load outside the operating hours

// One point of a load profile: a share of the period's time (%) at a
// required capacity (TR).
struct rTOrvrfgAttribItem
{
    double Temps = 0;
    double TRrequis = 0;
};

// What one compressor gives one zone in one period: up to five profile
// points. Its period is its position in the zone's list.
class TOrvrfgAttribKomp : public TOrvObjectOfList
{
public:
    explicit TOrvrfgAttribKomp(TOrvrfgAttribKomps* cAttribKomps);

    TOrvrfgAttribKomps* AttribKomps() const { return FAttribKomps; }
    TOrvrfgCompresseur* Compresseur() const;
    TOrvrfgZone* Zone() const;
    int Period() const { return RefNo(); }

    int NbOfItems() const { return static_cast<int>(FItems.size()); }
    const std::vector<rTOrvrfgAttribItem>& Items() const { return FItems; }
    void AddItem(double cTemps, double cTRrequis);
    // Both ignored outside 0..NbOfItems - 1.
    void updateItem(int no, double cTemps, double cTRrequis);
    void DeleteItem(int no);
    // Column 0 the time share, 1 the TR; -1 outside the points.
    double GetItemValue(int Item, int Column) const;
    // One line per point: "<caption 53> n° 1=50% @ 80,0 TR".
    TStringList GetProfils() const;

    double TotalTemps() const;
    double TotalTR() const;
    // The largest TR of the points.
    double RequisTR() const;
    double TempsTRTotal() const;
    // Shares of the compressor's total TR.
    double TauxChargeMoyen() const;
    double RequisTRmoyen() const;
    double RequisTRpc() const;
    // Share of the net loads of every zone the compressor serves.
    double TauxUtilisation() const;
    double HrsFonctAn() const;
    bool WarningTauxUtilisation() const;
    // The period label and tag of the project's operating requisites.
    QString Info() const;
    QString TagName() const;

    // Points given, TR given, and the zone operates in the period.
    bool GetEnabled() const override;
    // Rebuilds the points from the compressor's attribution lines.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    TOrvrfgAttribKomps* FAttribKomps = nullptr;
    std::vector<rTOrvrfgAttribItem> FItems;
};

// The attributions of one zone: one item per project period.
class TOrvrfgAttribKomps : public TOrvObjectListOf<TOrvrfgAttribKomp>
{
public:
    // RivalIds: the IDs of the compressor's zones that begin with this
    // zone's own (letter case ignored), in their order, its own among them:
    // the only ones that can own a line named by this zone's ID and a number.
    TOrvrfgAttribKomps(TOrvrfgAttribKompsList* cAttribKompsList, TOrvrfgZone* cZone, QStringList cRivalIds);
    ~TOrvrfgAttribKomps() override;

    TOrvrfgAttribKompsList* AttribKompsList() const { return FAttribKompsList; }
    TOrvrfgCompresseur* Compresseur() const;
    TOrvrfgZone* Zone() const { return FZone; }
    const QStringList& RivalIds() const { return FRivalIds; }
    TOrvrfgMsgValidationList& ErrorsList() const { return *FErrorsList; }
    int NbErrors() const { return FErrorsList->Count(); }
    // 1 for a warehouse, else 0.
    int TypeOf() const { return FTypeOf; }
    // Compressor caption 27.
    QString Name() const { return FName; }

    double HrsFonctAn() const;
    double GetHrsFonctAnPer(int p) const;
    double GetRequisTRmoyenPer(int p) const;
    double RequisTRmoyen() const { return GetRequisTRmoyenPer(RfgAnnualMean); }
    double GetRequisTRratio(int p) const;
    double TauxChargeMoyen() const;

    // 13006 without hours, 13009 per period needing more than the
    // compressor's TR; true without messages.
    bool GetIsValid() const;
    // Every period, enabled or not.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    void InitVar() {}
    // While the periods run: the first line of the compressor's list named
    // by this zone's ID and the number N (letter case ignored), -1 when none.
    int LineOfNumber(int N) const;

private:
    TOrvrfgAttribKompsList* FAttribKompsList = nullptr;
    TOrvrfgZone* FZone = nullptr;
    QStringList FRivalIds;
    // The lines of each number, found in one pass over the list at every
    // Execute rather than by a look-up for each number of each period.
    std::array<int, 40> FLineOfNumber{};
    std::unique_ptr<TOrvrfgMsgValidationList> FErrorsList;
    int FTypeOf = 0;
    QString FName;
};

// A compressor's attributions: one list per zone it serves, in the order of
// its zones, rebuilt from its attribution lines.
class TOrvrfgAttribKompsList : public TOrvObjectListListOf<TOrvrfgAttribKomps>
{
public:
    explicit TOrvrfgAttribKompsList(TOrvrfgCompresseur* cCompresseur);

    TOrvrfgCompresseur* Compresseur() const { return FCompresseur; }
    TOrvrfgRequisOperation* RequisOper() const;
    int NbErrors() const;

    // Rebuilds every zone's list from the attribution lines.
    void Execute();
    // The last list of that zone; none when the zone has none.
    TOrvrfgAttribKomps* FindByZone(const TOrvrfgZone* Zone) const;
    double GetRequisTR(int p) const;
    double RequisTRmoyen() const { return GetRequisTR(RfgAnnualMean); }
    double GetTauxChargeMoyenPer(int p) const;
    double TauxChargeMoyen() const { return GetTauxChargeMoyenPer(RfgAnnualMean); }
    // The part-load factor of the specific power: 1 unless the compressor
    // runs at part load.
    double GetFacteurChargePer(int p) const;
    double FacteurChargeMoyen() const { return GetFacteurChargePer(RfgAnnualMean); }
    // The largest of the zones' hours.
    double HrsFonctAn() const;
    // The zone's share of the compressor's mean required TR.
    double GetRatioTRmoyen(const TOrvrfgZone* Zone) const;
    // Every zone checked; true when all pass (and without zones).
    bool GetIsValid() const;
    void AddWarnings();
    void ExecuteErrors();
    void ErrList(TOrvrfgVarList& List);
    void Vlist(TOrvvarList& sl);
    void InitVar() {}

private:
    TOrvrfgCompresseur* FCompresseur = nullptr;
};

// A number of an attribution line, written with "." or "," as its decimal
// separator (files written under another locale read right).
bool RfgReadAttribValue(const QString& Text, double& Value);
