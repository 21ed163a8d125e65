#include "ui/modules/refrigeration/rfg_compressor_editor.h"

#include "framework/base/string_list.h"
#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_zone.h"

#include <algorithm>
#include <cmath>

QVector<TOrvRfgCompressorChoice> RfgCompressorTypeChoices(bool FinalHfc, bool FinalAmmonia, int StoredType,
                                                          bool English)
{
    QVector<TOrvRfgCompressorChoice> choices;
    for (int id = 1; id <= 4; ++id) {
        const bool offered = (id != 3 || FinalHfc) && (id != 4 || !FinalAmmonia);
        if (!offered && id != StoredType)
            continue;
        const auto caption = RfgCompressorTypeCaptions[static_cast<size_t>(2 * id + (English ? 1 : 0))];
        choices.append({id, caption.toString(), offered});
    }
    return choices;
}

QVector<int> RfgCoolingTypeIDs(bool ExistingBuilding, int IsNew, bool RefrigerantHaveLimitations)
{
    if (ExistingBuilding && IsNew == 0 && !RefrigerantHaveLimitations)
        return {1, 2, 3};
    return {3, 4};
}

int RfgKeptChoice(const QVector<int>& Offered, int Current)
{
    return Offered.contains(Current) ? Current : 0;
}

TOrvRfgCompressorGroup RfgCompressorGroupOfCase(int Cas)
{
    switch (Cas) {
    case 1:
        return TOrvRfgCompressorGroup::cgProperties;
    case 2:
        return TOrvRfgCompressorGroup::cgErrors;
    case 3:
        return TOrvRfgCompressorGroup::cgLinks;
    default:
        break;
    }
    const int thousands = Cas / 1000;
    if (Cas > 1000 && Cas % 10 == 1 && thousands != 7 && thousands != 17)
        return TOrvRfgCompressorGroup::cgProperties;
    return TOrvRfgCompressorGroup::cgNone;
}

namespace
{

// The line of that name, unless a longer known zone ID claims it.
bool ReadOwnLine(const TStringList& Lines, const QString& Key, const QString& ZoneID,
                 const QStringList& KnownZoneIDs, double& Value)
{
    for (const QString& other : KnownZoneIDs)
        if (other.size() > ZoneID.size() && Key.startsWith(other, Qt::CaseInsensitive))
            return false;
    const int index = Lines.IndexOfName(Key);
    return index >= 0 && RfgReadAttribValue(Lines.ValueFromIndex(index), Value);
}

}  // namespace

TOrvRfgAttribTable RfgReadAttribRows(const TStringList& Lines, const QString& ZoneID,
                                     const QStringList& KnownZoneIDs)
{
    TOrvRfgAttribTable table{};
    for (int p = 0; p < RfgAttribPeriods; ++p)
        for (int r = 0; r < RfgAttribRows; ++r) {
            double share = 0;
            double tr = 0;
            if (ReadOwnLine(Lines, TOrvrfgCompresseur::AttribKey(ZoneID, p, r, false), ZoneID, KnownZoneIDs,
                            share))
                table[p][r].Share = static_cast<int>(std::trunc(share));
            if (ReadOwnLine(Lines, TOrvrfgCompresseur::AttribKey(ZoneID, p, r, true), ZoneID, KnownZoneIDs,
                            tr))
                table[p][r].TR = tr;
        }
    return table;
}

int RfgShareMaximum(const TOrvRfgAttribPeriod& Period, int Row)
{
    int others = 0;
    for (int r = 0; r < RfgAttribRows; ++r)
        if (r != Row)
            others += Period[r].Share;
    return std::max(0, 100 - others);
}

void RfgWriteAttribRows(IOrvRfgAttribWriter& Writer, TOrvrfgTypeZone Kind,
                        const std::array<bool, 4>& Operates, const TOrvRfgAttribTable& Rows)
{
    const auto write = [&](int Period, int Row, int Share, double TR) {
        if (Share != 0 || TR != 0)
            Writer.SetPoint(Period, Row, Share, TR);
        else
            Writer.ClearPoint(Period, Row);
        Writer.RowWritten();
    };
    switch (Kind) {
    case TOrvrfgTypeZone::rtzEntrepot:
        for (int p = 0; p < RfgAttribPeriods; ++p)
            write(p, 0, 100, Rows[p][0].TR);
        break;
    case TOrvrfgTypeZone::rtzProcede:
        for (int p = 0; p < RfgAttribPeriods; ++p)
            if (Operates[p])
                for (int r = 0; r < RfgAttribRows; ++r)
                    write(p, r, Rows[p][r].Share, Rows[p][r].TR);
        break;
    default:
        break;
    }
}

QVector<TOrvrfgZone*> RfgCompressorZones(const TOrvrfgCompresseur& Compresseur)
{
    QVector<TOrvrfgZone*> zones;
    for (TOrvrfgObject* object : Compresseur.SecLinkObjects())
        if (auto* zone = dynamic_cast<TOrvrfgZone*>(object))
            zones.append(zone);
    return zones;
}

TOrvRfgAttribTable RfgCompressorAttribRows(const TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone)
{
    QStringList known;
    for (const TOrvrfgZone* zone : RfgCompressorZones(Compresseur))
        known.append(zone->XmlID());
    TOrvRfgAttribTable table = RfgReadAttribRows(Compresseur.AttribList(), Zone.XmlID(), known);
    if (Zone.IsEntrepot())
        for (TOrvRfgAttribPeriod& period : table) {
            period[0].Share = 100;
            for (int r = 1; r < RfgAttribRows; ++r)
                period[r] = {};
        }
    return table;
}

namespace
{

class TCompressorWriter : public IOrvRfgAttribWriter
{
public:
    TCompressorWriter(TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone)
        : FCompresseur(Compresseur), FZone(Zone)
    {
    }
    void SetPoint(int Period, int Row, double Share, double TR) override
    {
        FCompresseur.SetAttribPoint(FZone, Period, Row, Share, TR);
    }
    void ClearPoint(int Period, int Row) override { FCompresseur.ClearAttribPoint(FZone, Period, Row); }
    void RowWritten() override { FCompresseur.ExecuteAttrib(); }

private:
    TOrvrfgCompresseur& FCompresseur;
    const TOrvrfgZone& FZone;
};

}  // namespace

void RfgWriteCompressorAttribRows(TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone,
                                  const TOrvRfgAttribTable& Rows)
{
    std::array<bool, 4> operates{};
    for (int p = 0; p < RfgAttribPeriods; ++p)
        operates[p] = Zone.PeriodeOperation(p);
    TCompressorWriter writer(Compresseur, Zone);
    RfgWriteAttribRows(writer, Zone.TypeOfZone(), operates, Rows);
}

TOrvRfgCompressorAvailability RfgCompressorAvailability(const TOrvrfgCompresseur& Compresseur)
{
    const TOrvrfgProject* project = Compresseur.Project();
    const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
    TOrvRfgCompressorAvailability a;
    a.IsNew = Compresseur.IsNewEnabled();
    a.Operation = Compresseur.IsTypeVis();
    a.Limited = item && item->RefrigerantHaveLimitations();
    a.SubCooling = Compresseur.SubCoolingEnabled();
    a.SubCoolingPower = a.SubCooling && Compresseur.SubCooling();
    a.Reference = Compresseur.NeedExistingCompressor();
    return a;
}

std::array<bool, 4> RfgVisiblePeriods(const TOrvrfgZone* Zone)
{
    std::array<bool, 4> shown{};
    if (!Zone || Zone->TypeOfZone() == TOrvrfgTypeZone::rtzIndefini)
        return shown;
    for (int p = 0; p < RfgAttribPeriods; ++p)
        shown[p] = Zone->PeriodeOperation(p);
    return shown;
}

int RfgKeptZoneIndex(const QVector<TOrvrfgZone*>& Zones, const TOrvrfgZone* Previous)
{
    for (int i = 0; i < Zones.size(); ++i)
        if (Zones[i] == Previous)
            return i;
    return Zones.isEmpty() ? -1 : 0;
}
