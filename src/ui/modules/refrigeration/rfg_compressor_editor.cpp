/*
 * Presents a refrigeration compressor as an editable form: a table of fields with getters,
 * setters, limits and conditions of use, backed by free functions that hold the rules on plain
 * values. A zone's rows of time share and TR are kept as named lines in the compressor's
 * attribution list; they are read into a table by period and row, and go back through a writer
 * that sets or clears one point at a time. The attribution fields ask the logic object for its
 * selected zone at call time, so selecting another zone changes what they show without rebuilding
 * the table. Begin lists the zones and selects the first before the base class starts the edit,
 * and a change of zone or link is followed by a refill and a state update.
 */
#include "ui/modules/refrigeration/rfg_compressor_editor.h"

#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "framework/base/string_list.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_attributions.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_zone.h"

#include <algorithm>
#include <cmath>

// Type 3 needs a final HFC refrigerant and type 4 is ruled out by final ammonia; 1 and 2 are
// offered regardless. A stored type that is not offered stays in the list but inactive, so the
// form can still show it. With no HFC, final ammonia and stored type 4, the result is 1 and 2
// active, then 4 inactive, while 3 is left out.
QVector<TOrvRfgCompressorChoice> RfgCompressorTypeChoices(bool FinalHfc, bool FinalAmmonia, int StoredType,
                                                          bool English)
{
    QVector<TOrvRfgCompressorChoice> choices;
    for (int id = 1; id <= 4; ++id) {
        const bool offered = (id != 3 || FinalHfc) && (id != 4 || !FinalAmmonia);
        if (!offered && id != StoredType)
            continue;
        // The captions lie in pairs by type number, the English one second: type 3 reads index 6,
        // or 7 in English.
        const auto caption = RfgCompressorTypeCaptions[static_cast<size_t>(2 * id + (English ? 1 : 0))];
        choices.append({id, caption.toString(), offered});
    }
    return choices;
}

// Cooling types 1 and 2 exist only for a compressor with IsNew 0 in an existing building whose
// refrigerant has no limitations. Type 3 is in both lists, so it survives a switch between them,
// while 4 does not.
QVector<int> RfgCoolingTypeIDs(bool ExistingBuilding, int IsNew, bool RefrigerantHaveLimitations)
{
    if (ExistingBuilding && IsNew == 0 && !RefrigerantHaveLimitations)
        return {1, 2, 3};
    return {3, 4};
}

// Zero stands for no choice, which works because neither list of RfgCoolingTypeIDs contains it.
// With {1, 2, 3} offered, a current 3 is kept and a current 4 gives 0.
int RfgKeptChoice(const QVector<int>& Offered, int Current)
{
    return Offered.contains(Current) ? Current : 0;
}

// Small case numbers name a group directly. Larger ones open the properties when they end in 1,
// except in the 7000 and 17000 ranges: 2001 gives cgProperties, while 2002, 7001 and 17001 give
// cgNone.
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
    // The zone's own ID is added to the candidates, so the caller need not have listed it.
    // Comparing lengths is enough to refuse the line: only an owner with a longer ID than this
    // zone's takes it away.
    if (TOrvrfgCompresseur::AttribKeyOwner(Key, KnownZoneIDs + QStringList{ZoneID}).size() > ZoneID.size())
        return false;
    const int index = Lines.IndexOfName(Key);
    // An absent name gives a negative index, which is tested first so that no value is read at a
    // position that does not exist.
    return index >= 0 && RfgReadAttribValue(Lines.ValueFromIndex(index), Value);
}

}  // namespace

// Builds the key of each share and each TR from zone, period and row, and looks both up
// separately, so a row may have one without the other. A line that is absent, unreadable or
// claimed by another zone leaves its cell at zero.
TOrvRfgAttribTable RfgReadAttribRows(const TStringList& Lines, const QString& ZoneID,
                                     const QStringList& KnownZoneIDs)
{
    TOrvRfgAttribTable table{};
    for (int p = 0; p < RfgAttribPeriods; ++p)
        for (int r = 0; r < RfgAttribRows; ++r) {
            double share = 0;
            double tr = 0;
            // Shares are whole percentages in the table: a stored 33.9 becomes 33 here, and a
            // table written back carries the 33. The TR keeps its decimals.
            if (ReadOwnLine(Lines, TOrvrfgCompresseur::AttribKey(ZoneID, p, r, false), ZoneID, KnownZoneIDs,
                            share))
                table[p][r].Share = static_cast<int>(std::trunc(share));
            if (ReadOwnLine(Lines, TOrvrfgCompresseur::AttribKey(ZoneID, p, r, true), ZoneID, KnownZoneIDs,
                            tr))
                table[p][r].TR = tr;
        }
    return table;
}

// What the other rows of the period leave of 100 %. The row's own share is left out, or its
// present value would count against the one being entered. With 40, 30, 20, 0, 0 the third row may
// go up to 30; if the others already add up to 130, the result is 0 and not -30.
int RfgShareMaximum(const TOrvRfgAttribPeriod& Period, int Row)
{
    int others = 0;
    for (int r = 0; r < RfgAttribRows; ++r)
        if (r != Row)
            others += Period[r].Share;
    return std::max(0, 100 - others);
}

// The kind of zone decides which points are touched. For rtzProcede the rows of a period without
// operation are skipped, so their stored points stay as they were rather than being cleared. Zones
// of other kinds than the two handled here write nothing.
void RfgWriteAttribRows(IOrvRfgAttribWriter& Writer, TOrvrfgTypeZone Kind,
                        const std::array<bool, 4>& Operates, const TOrvRfgAttribTable& Rows)
{
    // A row counts as empty only when both numbers are zero, and then its point is removed instead
    // of being stored as zeros. A share of 0 with a TR of 5 is still stored.
    const auto write = [&](int Period, int Row, int Share, double TR) {
        if (Share != 0 || TR != 0)
            Writer.SetPoint(Period, Row, Share, TR);
        else
            Writer.ClearPoint(Period, Row);
        // Called after a cleared point as well as after a set one, so the writer can react to
        // both.
        Writer.RowWritten();
    };
    switch (Kind) {
    case TOrvrfgTypeZone::rtzEntrepot:
        // An rtzEntrepot zone has one point per period, at 100 % of the time, whatever share the
        // table holds. Operates is not consulted here, and since the share is never 0, a TR of 0
        // is stored too rather than clearing the point.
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

// Keeps the linked objects that really are zones, in the order of SecLinkObjects. The pointers are
// borrowed, so the list must be read again when the links change.
QVector<TOrvrfgZone*> RfgCompressorZones(const TOrvrfgCompresseur& Compresseur)
{
    QVector<TOrvrfgZone*> zones;
    for (TOrvrfgObject* object : Compresseur.SecLinkObjects())
        if (auto* zone = dynamic_cast<TOrvrfgZone*>(object))
            zones.append(zone);
    return zones;
}

// The reading counterpart of RfgWriteCompressorAttribRows. The IDs of all the zones linked to the
// compressor are gathered first, because telling whose line a key is takes the other zones' IDs as
// well.
TOrvRfgAttribTable RfgCompressorAttribRows(const TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone)
{
    QStringList known;
    for (const TOrvrfgZone* zone : RfgCompressorZones(Compresseur))
        known.append(zone->XmlID());
    TOrvRfgAttribTable table = RfgReadAttribRows(Compresseur.AttribList(), Zone.XmlID(), known);
    // Only the first row's TR is taken from the lines for such a zone. The share is forced to 100
    // and the other rows are blanked, which gives the same shape as the writer stores, even if
    // older lines say otherwise.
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

// Binds the writer interface to one compressor and one zone, so that RfgWriteAttribRows needs to
// know neither. It keeps references only and must not outlive them.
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
    // Runs the attribution again after each row, not once at the end, so it follows every single
    // point set or cleared.
    void RowWritten() override { FCompresseur.ExecuteAttrib(); }

private:
    TOrvrfgCompresseur& FCompresseur;
    const TOrvrfgZone& FZone;
};

}  // namespace

// Collects the zone's operating periods and hands them on with a writer for this compressor. The
// array has four places, so RfgAttribPeriods must not exceed 4.
void RfgWriteCompressorAttribRows(TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone,
                                  const TOrvRfgAttribTable& Rows)
{
    std::array<bool, 4> operates{};
    for (int p = 0; p < RfgAttribPeriods; ++p)
        operates[p] = Zone.PeriodeOperation(p);
    TCompressorWriter writer(Compresseur, Zone);
    RfgWriteAttribRows(writer, Zone.TypeOfZone(), operates, Rows);
}

// Gathers in one structure which parts of the form apply to the compressor. A missing project or
// project item counts as a refrigerant without limitations.
TOrvRfgCompressorAvailability RfgCompressorAvailability(const TOrvrfgCompresseur& Compresseur)
{
    const TOrvrfgProject* project = Compresseur.Project();
    const TOrvrfgProjectItem* item = project ? project->Info() : nullptr;
    TOrvRfgCompressorAvailability a;
    a.IsNew = Compresseur.IsNewEnabled();
    a.Operation = Compresseur.IsTypeVis();
    a.Limited = item && item->RefrigerantHaveLimitations();
    a.SubCooling = Compresseur.SubCoolingEnabled();
    // Builds on the line before it: the power applies only when sub-cooling is both possible and
    // switched on.
    a.SubCoolingPower = a.SubCooling && Compresseur.SubCooling();
    a.Reference = Compresseur.NeedExistingCompressor();
    return a;
}

// No period is shown without a zone or while its kind is undefined; otherwise the periods shown
// are those in which the zone operates.
std::array<bool, 4> RfgVisiblePeriods(const TOrvrfgZone* Zone)
{
    std::array<bool, 4> shown{};
    if (!Zone || Zone->TypeOfZone() == TOrvrfgTypeZone::rtzIndefini)
        return shown;
    for (int p = 0; p < RfgAttribPeriods; ++p)
        shown[p] = Zone->PeriodeOperation(p);
    return shown;
}

// Finds the former zone by its address and does not look inside it, so a zone that has left the
// list does no harm as an argument. With zones A and B, a previous B gives 1, a previous zone no
// longer listed gives 0, and an empty list gives -1.
int RfgKeptZoneIndex(const QVector<TOrvrfgZone*>& Zones, const TOrvrfgZone* Previous)
{
    for (int i = 0; i < Zones.size(); ++i)
        if (Zones[i] == Previous)
            return i;
    return Zones.isEmpty() ? -1 : 0;
}

// FieldTable and WritePart pass period and row counted from one, so table cell [0][1] belongs to
// edAttribTemps12. The two numbers are joined without a separator, so the names stay distinct only
// as long as both have one digit.
QString RfgShareControl(int Period, int Row)
{
    return QStringLiteral("edAttribTemps%1%2").arg(Period).arg(Row);
}

// Follows the numbering of RfgShareControl, so a row's share and TR are found under the same two
// digits.
QString RfgNeedControl(int Period, int Row)
{
    return QStringLiteral("edAttribTR%1%2").arg(Period).arg(Row);
}

QString RfgPeriodShareTotalControl(int Period)
{
    return QStringLiteral("edTempsTotal%1").arg(Period);
}

QString RfgPeriodMeanNeedControl(int Period)
{
    return QStringLiteral("edTRmoyen%1").arg(Period);
}

QString RfgZoneSuppliedControl(int Period)
{
    return QStringLiteral("edZoneTRfournis%1").arg(Period);
}

QString RfgCompressorSuppliedControl(int Period)
{
    return QStringLiteral("edCompTRfournis%1").arg(Period);
}

namespace
{

using enum TOrvRfgFieldKind;

// The cast is not checked at run time: the field functions below must only be given an object that
// is a compressor.
TOrvrfgCompresseur& Komp(TOrvrfgObject& Object)
{
    return static_cast<TOrvrfgCompresseur&>(Object);
}

// Gives null for a compressor without a project, so callers test the result before asking it
// anything.
const TOrvrfgProjectItem* ItemOf(const TOrvrfgCompresseur& Compresseur)
{
    const TOrvrfgProject* project = Compresseur.Project();
    return project ? project->Info() : nullptr;
}

// Turns the type choices into combo items, passing the offered flag on as the active state.
// Without a project item both refrigerant flags are false, which offers types 1, 2 and 4.
QVector<TOrvRfgChoiceItem> TypeItems(TOrvrfgObject& Object)
{
    const TOrvrfgProjectItem* item = ItemOf(Komp(Object));
    QVector<TOrvRfgChoiceItem> items;
    for (const TOrvRfgCompressorChoice& choice : RfgCompressorTypeChoices(
             item && item->GetRefrigerantIsHFC(1), item && item->FinalRefrigerantIsAmmoniac(),
             static_cast<int>(Komp(Object).CompressorType())))
        items.append({choice.ID, choice.Caption, choice.Active});
    return items;
}

// The one source of cooling types for both the getter and the item list of that field, so the two
// cannot disagree. Without a project item the list is {3, 4}.
QVector<int> CoolingIDs(TOrvrfgCompresseur& Compresseur)
{
    const TOrvrfgProjectItem* item = ItemOf(Compresseur);
    return RfgCoolingTypeIDs(item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding,
                             Compresseur.IsNew(), item && item->RefrigerantHaveLimitations());
}

bool Limited(TOrvrfgObject& Object)
{
    const TOrvrfgProjectItem* item = ItemOf(Komp(Object));
    return item && item->RefrigerantHaveLimitations();
}

// Wraps functions typed for a compressor into the general field functions that work on an object
// and a QVariant. They are captured by copy because the field outlives this call. A variant that
// is not a number reaches Set as 0, so each setter has to decide what 0 means.
TOrvRfgField Choice(const char* Control, const char* Caption, std::function<int(TOrvrfgCompresseur&)> Get,
                    std::function<void(TOrvrfgCompresseur&, int)> Set)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Kind = fkChoice;
    field.Get = [Get](TOrvrfgObject& o) { return QVariant(Get(Komp(o))); };
    field.Set = [Set](TOrvrfgObject& o, const QVariant& v) { Set(Komp(o), v.toInt()); };
    return field;
}

TOrvRfgField Check(const char* Control, const char* Caption, std::function<bool(TOrvrfgCompresseur&)> Get,
                   std::function<void(TOrvrfgCompresseur&, bool)> Set)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Kind = fkCheck;
    field.Get = [Get](TOrvrfgObject& o) { return QVariant(Get(Komp(o))); };
    field.Set = [Set](TOrvrfgObject& o, const QVariant& v) { Set(Komp(o), v.toBool()); };
    return field;
}

// One button of a set that shares a single number: it reads as checked when IsNew equals its own
// Value. The setter ignores the variant and stores Value whatever is passed, so it stands for
// choosing this button and cannot uncheck it.
TOrvRfgField IsNewButton(const char* Control, const char* Caption, int Value)
{
    TOrvRfgField field;
    field.Control = QString::fromLatin1(Control);
    field.Caption = QString::fromUtf8(Caption);
    field.Kind = fkRadio;
    field.Get = [Value](TOrvrfgObject& o) { return QVariant(Komp(o).IsNew() == Value); };
    field.Set = [Value](TOrvrfgObject& o, const QVariant&) { Komp(o).SetIsNew(Value); };
    field.Used = [](TOrvrfgObject& o) { return Komp(o).IsNewEnabled(); };
    return field;
}

// A read-only figure of the attribution part. Set is left empty, and OwnLayout marks it as placed
// by its own layout.
TOrvRfgField Computed(const QString& Control, const QString& Caption, const char* Unit, int Decimals,
                      std::function<double(TOrvrfgCompresseur&)> Get)
{
    TOrvRfgField field;
    field.Control = Control;
    field.Caption = Caption;
    field.Kind = fkComputed;
    field.Unit = QString::fromUtf8(Unit);
    field.Decimals = Decimals;
    field.Part = RfgGroupAttribution;
    field.OwnLayout = true;
    field.Get = [Get](TOrvrfgObject& o) { return QVariant(Get(Komp(o))); };
    return field;
}

// The attribution of the zone in a period; none without one.
const TOrvrfgAttribKomp* PeriodAttribution(const TOrvrfgCompresseur& Compresseur, const TOrvrfgZone* Zone,
                                           int Period)
{
    // Null comes back when there is no zone, when the zone has no attribution, or when the period
    // lies past the end; the callers show 0 for it.
    const TOrvrfgAttribKomps* attributions = Zone ? Compresseur.Attribution().FindByZone(Zone) : nullptr;
    return attributions && Period < attributions->Count() ? attributions->GetItem(Period) : nullptr;
}

}  // namespace

// Builds the whole table once. Logic is captured as a bare pointer by the attribution fields, so
// the table must not be used after the logic object is gone.
QVector<TOrvRfgField> TOrvRfgCompressorLogic::FieldTable(TOrvRfgCompressorLogic* Logic)
{
    QVector<TOrvRfgField> fields = RfgIdentityFields();

    TOrvRfgField type = Choice(
        "cboType", "Type", [](TOrvrfgCompresseur& k) { return static_cast<int>(k.CompressorType()); },
        [](TOrvrfgCompresseur& k, int v) {
            // A value outside 1 to 4, such as the 0 of an empty selection, is ignored and the
            // stored type stays.
            if (v >= 1 && v <= 4)
                k.SetCompressorType(static_cast<TOrvrfgCompressorType>(v));
        });
    // The list is computed for the object at hand because it depends on the project's refrigerant
    // and on the type stored.
    type.ItemsOf = TypeItems;
    fields << type;
    fields << RfgNumberField(
        "edNbCompresseur", "Nombre de compresseurs", fkInteger, "", 0, 1, 99,
        [](TOrvrfgObject& o) { return double(o.NumberOf()); },
        [](TOrvrfgObject& o, double v) { o.SetNumberOf(int(v)); });
    // The three buttons write 0, 1 and 2 to the same IsNew. The choice reaches further than the
    // buttons: in an existing building without limitations, going from 0 to 1 changes the cooling
    // types offered from {1, 2, 3} to {3, 4}.
    fields << IsNewButton("rbExistant", "Existant", 0) << IsNewButton("rbAjout", "Ajout", 1)
           << IsNewButton("rbRemplacement", "Remplacement", 2);

    // The operation and cooling fields share this condition: both are in use only while IsTypeVis
    // holds.
    const auto screw = [](TOrvrfgObject& o) { return Komp(o).IsTypeVis(); };
    TOrvRfgField operation = Choice(
        "cboTypeFonctionnement", "Type de fonctionnement",
        [](TOrvrfgCompresseur& k) { return static_cast<int>(k.TypeFonct()); },
        [](TOrvrfgCompresseur& k, int v) {
            if (v >= 1 && v <= 2)
                k.SetTypeFonct(static_cast<TOrvrfgCompressorTypeFonction>(v));
        });
    // Indexes 2 and 4 are twice the item numbers 1 and 2, the same layout as the type captions.
    operation.Items = {{1, RfgCompressorOperationCaptions[2].toString()},
                       {2, RfgCompressorOperationCaptions[4].toString()}};
    operation.Used = screw;
    fields << operation;

    // A cooling type the list no longer offers shows no selection, and the
    // next change of the properties leaves the type undefined.
    TOrvRfgField cooling = Choice(
        "cboTypeRefroidissement", "Type de refroidissement",
        [](TOrvrfgCompresseur& k) { return RfgKeptChoice(CoolingIDs(k), static_cast<int>(k.TypeRefroi())); },
        [](TOrvrfgCompresseur& k, int v) {
            // Unlike the compressor type, 0 is accepted here: it is what the getter gives for a
            // type no longer offered. A stored 4 with {1, 2, 3} offered reads as 0 and, once
            // written, becomes 0.
            if (v >= 0 && v <= 4)
                k.SetTypeRefroi(static_cast<TOrvrfgCompressorTypeRefroi>(v));
        });
    cooling.ItemsOf = [](TOrvrfgObject& o) {
        QVector<TOrvRfgChoiceItem> items;
        for (int id : CoolingIDs(Komp(o)))
            items.append({id, RfgCompressorCoolingCaptions[static_cast<size_t>(2 * id)].toString()});
        return items;
    };
    cooling.Used = screw;
    fields << cooling;

    TOrvRfgField sst = RfgNumberField(
        "edTempSatureeSST", "Température de saturation à l'aspiration SST", fkNumber, "°F", 0, -45, 45,
        [](TOrvrfgObject& o) { return Komp(o).TempSatSuccion(); },
        [](TOrvrfgObject& o, double v) { Komp(o).SetTempSatSuccion(v); });
    TOrvRfgField rise = RfgNumberField(
        "edAugmTempSST", "Augmentation de la température d'aspiration", fkNumber, "°F", 0, 0, 5,
        [](TOrvrfgObject& o) { return Komp(o).DeltaTssT(); },
        [](TOrvrfgObject& o, double v) { Komp(o).SetDeltaTssT(v); });
    TOrvRfgField sct = RfgNumberField(
        "edTempCondensationSCT", "Température de saturation à la condensation SCT", fkNumber, "°F", 0, 0, 105,
        [](TOrvrfgObject& o) { return Komp(o).TempCondensation(); },
        [](TOrvrfgObject& o, double v) { Komp(o).SetTempCondensation(v); });
    // Limitations of the refrigerant take these two temperatures out of use; the suction
    // temperature has no such condition.
    rise.Used = sct.Used = [](TOrvrfgObject& o) { return !Limited(o); };
    fields << sst << rise << sct;

    // The motor efficiency is a fraction in the model and a percentage on the form: 0.915 shows as
    // 91.5. It is calculated, so it has no setter.
    fields << RfgNumberField(
                  "edPuissanceParCompresseur", "Puissance par compresseur", fkNumber, "BHP", 2, 0, 999.9,
                  [](TOrvrfgObject& o) { return Komp(o).PuissanceBHP(); },
                  [](TOrvrfgObject& o, double v) { Komp(o).SetPuissanceBHP(v); })
           << RfgNumberField(
                  "edRendementMoteur", "Rendement du moteur", fkComputed, "%", 1, 0, 0,
                  [](TOrvrfgObject& o) { return Komp(o).PolyEfficiency() * 100; }, nullptr)
           << RfgNumberField(
                  "edCapaciteCompresseur", "Capacité par compresseur", fkNumber, "TR", 2, 0, 9999.99,
                  [](TOrvrfgObject& o) { return Komp(o).CapacityTR(); },
                  [](TOrvrfgObject& o, double v) { Komp(o).SetCapacityTR(v); });

    TOrvRfgField subCooling = Check(
        "chkSousRefroidissement", "Sous-refroidissement",
        [](TOrvrfgCompresseur& k) { return k.SubCooling(); },
        [](TOrvrfgCompresseur& k, bool v) { k.SetSubCooling(v); });
    subCooling.Used = [](TOrvrfgObject& o) { return Komp(o).SubCoolingEnabled(); };
    TOrvRfgField auxPower = RfgNumberField(
        "edPuissMotAux", "Puissance du sous-refroidissement par compresseur", fkNumber, "kW", 1, 0, 99.9,
        [](TOrvrfgObject& o) { return Komp(o).AuxPower(); },
        [](TOrvrfgObject& o, double v) { Komp(o).SetAuxPower(v); });
    // The same double condition as SubCoolingPower in RfgCompressorAvailability; a change to one
    // has to be made in the other.
    auxPower.Used = [](TOrvrfgObject& o) { return Komp(o).SubCoolingEnabled() && Komp(o).SubCooling(); };
    fields << subCooling << auxPower
           << Check(
                  "chkEconomizer", "Économiseur", [](TOrvrfgCompresseur& k) { return k.Economizer(); },
                  [](TOrvrfgCompresseur& k, bool v) { k.SetEconomizer(v); });

    // The replaced compressor.
    const auto reference = [](TOrvrfgObject& o) -> TOrvrfgReferenceKomp& { return Komp(o).Reference(); };
    // The identity fields are reused for the replaced compressor, so their captions and behaviour
    // follow the main ones.
    const QVector<TOrvRfgField> identity = RfgIdentityFields();
    // Counting starts at 1 to leave out the first identity field, which has no counterpart for the
    // replaced unit.
    for (int i = 1; i < identity.size(); ++i) {
        // Description, model number and manufacturer of the replaced unit.
        TOrvRfgField field = identity[i];
        // Swaps the two-letter prefix for edRef, so a name edX becomes edRefX and does not collide
        // with the main compressor's control. It relies on the identity names having a prefix of
        // exactly two characters.
        field.Control.replace(0, 2, QStringLiteral("edRef"));
        field.Part = RfgGroupReference;
        // Calls the original getter on the replaced compressor instead of the one edited. The
        // function is copied into the capture because the identity list is local to this call.
        field.Get = [reference, get = identity[i].Get](TOrvrfgObject& o) { return get(reference(o)); };
        field.Set = [reference, set = identity[i].Set](TOrvrfgObject& o, const QVariant& v) {
            set(reference(o), v);
        };
        fields << field;
    }
    fields << RfgNumberField(
                  "edRefPuissanceParCompresseur", "Puissance par compresseur", fkNumber, "BHP", 2, 0, 999.9,
                  [reference](TOrvrfgObject& o) { return reference(o).PuissanceBHP(); },
                  [reference](TOrvrfgObject& o, double v) { reference(o).SetPuissanceBHP(v); },
                  RfgGroupReference)
           << RfgNumberField(
                  "edRefRendementMoteur", "Rendement du moteur", fkComputed, "%", 1, 0, 0,
                  [reference](TOrvrfgObject& o) { return reference(o).PolyEfficiency() * 100; }, nullptr,
                  RfgGroupReference)
           << RfgNumberField(
                  "edRefCapaciteCompresseur", "Capacité par compresseur", fkNumber, "TR", 2, 0, 9999.99,
                  [reference](TOrvrfgObject& o) { return reference(o).CapacityTR(); },
                  [reference](TOrvrfgObject& o, double v) { reference(o).SetCapacityTR(v); },
                  RfgGroupReference);

    // The rows of the zone shown, read from the compressor's lines. They are
    // written together by WritePart (a row's share and TR make one point),
    // so a single row's setter does nothing.
    const auto row = [Logic](TOrvrfgObject& o, int p, int r) {
        // Looks the zone up and reads the lines again at each call, so the field follows the
        // current selection and the lines as they stand. Without a zone the row is all zeros.
        const TOrvrfgZone* zone = Logic->Zone();
        return zone ? RfgCompressorAttribRows(Komp(o), *zone)[p][r] : TOrvRfgAttribRow{};
    };
    const auto kind = [Logic] {
        const TOrvrfgZone* zone = Logic->Zone();
        return zone ? zone->TypeOfZone() : TOrvrfgTypeZone::rtzIndefini;
    };
    for (int p = 0; p < RfgAttribPeriods; ++p)
        for (int r = 0; r < RfgAttribRows; ++r) {
            TOrvRfgField share = RfgNumberField(
                "", "% temps", fkInteger, "%", 0, 0, 100,
                [row, p, r](TOrvrfgObject& o) { return double(row(o, p, r).Share); },
                [](TOrvrfgObject&, double) {}, RfgGroupAttribution);
            // The name is set afterwards because it is put together from the indexes, raised by
            // one to count from one.
            share.Control = RfgShareControl(p + 1, r + 1);
            share.OwnLayout = true;
            // An enclosure's share is prescribed.
            share.Used = [Logic, kind, p](TOrvrfgObject&) {
                return kind() == TOrvrfgTypeZone::rtzProcede && Logic->VisiblePeriods()[p];
            };
            // The five shares of a period never exceed 100 %.
            share.MaxOf = [Logic, p, r](TOrvrfgObject& o) {
                // The limit comes from the rows stored in the compressor's lines, without row r
                // itself. For other kinds of zone it stays at 100, which leaves room for the
                // prescribed 100 % of an rtzEntrepot zone.
                const TOrvrfgZone* zone = Logic->Zone();
                if (!zone || zone->TypeOfZone() != TOrvrfgTypeZone::rtzProcede)
                    return 100.0;
                return double(RfgShareMaximum(RfgCompressorAttribRows(Komp(o), *zone)[p], r));
            };
            TOrvRfgField need = RfgNumberField(
                "", "Besoins en TR", fkNumber, "TR", 2, 0, 9999.99,
                [row, p, r](TOrvrfgObject& o) { return row(o, p, r).TR; }, [](TOrvrfgObject&, double) {},
                RfgGroupAttribution);
            need.Control = RfgNeedControl(p + 1, r + 1);
            need.OwnLayout = true;
            // An rtzEntrepot zone uses only its first row, in line with RfgWriteAttribRows, which
            // stores no other row for it.
            need.Used = [Logic, kind, p, r](TOrvrfgObject&) {
                const TOrvrfgTypeZone k = kind();
                return Logic->VisiblePeriods()[p] &&
                       (k == TOrvrfgTypeZone::rtzProcede || (k == TOrvrfgTypeZone::rtzEntrepot && r == 0));
            };
            fields << share << need;
        }

    // The analysis figures.
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        // These figures come from the compressor's attribution objects and not from the lines the
        // row fields read. A period without one shows 0.
        fields << Computed(RfgPeriodShareTotalControl(p + 1), QStringLiteral("% temps total"), "%", 0,
                           [Logic, p](TOrvrfgCompresseur& k) {
                               const TOrvrfgAttribKomp* a = PeriodAttribution(k, Logic->Zone(), p);
                               return a ? a->TotalTemps() : 0.0;
                           })
               << Computed(RfgPeriodMeanNeedControl(p + 1), QStringLiteral("Besoins en TR moyen"), "TR", 2,
                           [Logic, p](TOrvrfgCompresseur& k) {
                               const TOrvrfgAttribKomp* a = PeriodAttribution(k, Logic->Zone(), p);
                               return a ? a->RequisTRmoyen() : 0.0;
                           });
    }
    // The zone's figures take no account of the compressor passed in; they depend on the selected
    // zone alone and show 0 without one.
    fields << Computed(QStringLiteral("edZoneBesoinsTR"), QStringLiteral("Besoins en TR"), "TR", 2,
                       [Logic](TOrvrfgCompresseur&) {
                           const TOrvrfgZone* zone = Logic->Zone();
                           return zone ? zone->RequisRefrig().ChargeTotaleNette() : 0.0;
                       })
           << Computed(QStringLiteral("edZoneTRmoyen"), QStringLiteral("TR moyen fournis"), "TR", 2,
                       [Logic](TOrvrfgCompresseur&) {
                           const TOrvrfgZone* zone = Logic->Zone();
                           return zone ? zone->TRfournisMoyen() : 0.0;
                       });
    for (int p = 0; p < RfgAttribPeriods; ++p)
        fields << Computed(RfgZoneSuppliedControl(p + 1), QStringLiteral("TR fournis"), "TR", 2,
                           [Logic, p](TOrvrfgCompresseur&) {
                               const TOrvrfgZone* zone = Logic->Zone();
                               return zone ? zone->TRfournis(p) : 0.0;
                           });
    // The compressor's own figures do not depend on the selected zone, so they keep their values
    // when none is selected.
    fields << Computed(QStringLiteral("edCompBesoinsTR"), QStringLiteral("Besoins en TR"), "TR", 2,
                       [](TOrvrfgCompresseur& k) { return k.TotalTR(); })
           << Computed(QStringLiteral("edCompTRmoyen"), QStringLiteral("TR moyen fournis"), "TR", 2,
                       [](TOrvrfgCompresseur& k) { return k.Attribution().RequisTRmoyen(); });
    for (int p = 0; p < RfgAttribPeriods; ++p)
        fields << Computed(RfgCompressorSuppliedControl(p + 1), QStringLiteral("TR fournis"), "TR", 2,
                           [p](TOrvrfgCompresseur& k) { return k.Attribution().GetRequisTR(p); });
    return fields;
}

// The base class is built first, so FieldTable receives this before FZones and FZoneIndex exist.
// That works because the table only stores the pointer; reading the zone while building it would
// touch members not yet constructed.
TOrvRfgCompressorLogic::TOrvRfgCompressorLogic() : TOrvRfgEditorLogic(FieldTable(this), {}, true) {}

// Null when no object is being edited, so callers test it. The cast relies on Begin having been
// given a compressor.
TOrvrfgCompresseur* TOrvRfgCompressorLogic::Compresseur() const
{
    return static_cast<TOrvrfgCompresseur*>(Object());
}

// The zones are set before the base class begins, so that a field read from then on finds the
// first zone selected. The analysis mode is taken once here and kept for the whole edit; a later
// change in the main project has no effect on WritePart until the next Begin.
void TOrvRfgCompressorLogic::Begin(TOrvrfgObject& Object, int Cas)
{
    auto& compresseur = Komp(Object);
    const TOrvrfgProject* project = compresseur.Project();
    FAnalysisMode = project && project->MainProject() && project->MainProject()->AnalysisMode();
    FZones = RfgCompressorZones(compresseur);
    FZoneIndex = FZones.isEmpty() ? -1 : 0;
    TOrvRfgEditorLogic::Begin(Object, Cas);
}

// Drops the borrowed zone pointers once the base class has finished with the edit; from then on
// Zone gives null.
void TOrvRfgCompressorLogic::End()
{
    TOrvRfgEditorLogic::End();
    FZones.clear();
    FZoneIndex = -1;
}

int TOrvRfgCompressorLogic::GroupOfCase(int Cas) const
{
    switch (RfgCompressorGroupOfCase(Cas)) {
    case TOrvRfgCompressorGroup::cgProperties:
        return RfgGroupProperties;
    case TOrvRfgCompressorGroup::cgErrors:
        return RfgGroupErrors;
    case TOrvRfgCompressorGroup::cgLinks:
        return RfgGroupLinks;
    default:
        return RfgGroupNone;
    }
}

// The links case opens two groups at once: the condenser links count as open whenever
// RfgGroupLinks is the open group.
bool TOrvRfgCompressorLogic::IsOpenGroup(int Group) const
{
    if (OpenGroup() == RfgGroupLinks && Group == RfgGroupCondenserLinks)
        return true;
    return TOrvRfgEditorLogic::IsOpenGroup(Group);
}

QString TOrvRfgCompressorLogic::GroupCaption(int Group) const
{
    switch (Group) {
    case RfgGroupReference:
        return QStringLiteral("Compresseurs existants");
    case RfgGroupLinks:
        return QStringLiteral("Liens - Évaporateurs");
    case RfgGroupCondenserLinks:
        return QStringLiteral("Liens - Condenseurs");
    case RfgGroupAttribution:
        return QStringLiteral("Attribution des compresseurs");
    default:
        return TOrvRfgEditorLogic::GroupCaption(Group);
    }
}

// Only the replaced compressor's group can be hidden: it needs an object being edited that calls
// for an existing compressor.
bool TOrvRfgCompressorLogic::IsGroupShown(int Group) const
{
    if (Group == RfgGroupReference)
        return Compresseur() && Compresseur()->NeedExistingCompressor();
    return true;
}

TOrvRfgLinkList TOrvRfgCompressorLogic::Links(TOrvrfgComponentType PartnerType) const
{
    return Compresseur() ? RfgLinkList(*Compresseur(), PartnerType) : TOrvRfgLinkList{};
}

// Links or unlinks the partner at Index and returns true only when the link was passed on to the
// compressor. Index counts in the list as Links builds it now, so the caller's list must have the
// same order. On false nothing has changed.
bool TOrvRfgCompressorLogic::SetLinked(TOrvrfgComponentType PartnerType, int Index, bool State)
{
    TOrvrfgCompresseur* compresseur = Compresseur();
    // While the controls are being filled with data, their change signals must not be taken for
    // the user's own clicks.
    if (!compresseur || NuvControlParameters().DisplayingData())
        return false;
    const TOrvRfgLinkList list = Links(PartnerType);
    if (Index < 0 || Index >= list.Items.size())
        return false;
    TOrvrfgObject* partner = list.Items[Index].Partner;
    const bool evaporator = PartnerType == TOrvrfgComponentType::rctEvaporateur;
    // Only removing an evaporator asks first; adding one, or changing a condenser's link, goes
    // ahead at once. Any answer other than yes leaves the link in place.
    if (evaporator && !State &&
        ShowMessageDlg(RfgUnlinkEvaporatorQuestion.toString(), TMsgDlgType::mtConfirmation,
                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    compresseur->Link(partner, State);
    // Comes after Link, so that the attribution and the zone list are worked out from the new
    // links, and before Refill, so that the fields are filled for the zone that is then selected.
    if (evaporator) {
        compresseur->ExecuteAttrib();
        FillZones();
    }
    Refill();
    UpdateState();
    return true;
}

// The selected zone is noted before the list is replaced, since Zone reads the old list. If that
// zone is still linked it stays selected, even at another index; otherwise the first is taken, or
// none if the list is empty.
void TOrvRfgCompressorLogic::FillZones()
{
    const TOrvrfgZone* previous = Zone();
    FZones = Compresseur() ? RfgCompressorZones(*Compresseur()) : QVector<TOrvrfgZone*>{};
    FZoneIndex = RfgKeptZoneIndex(FZones, previous);
}

// One caption per entry of FZones in the same order, so a caption's position is the index
// SelectZone expects.
QStringList TOrvRfgCompressorLogic::ZoneCaptions() const
{
    QStringList captions;
    for (const TOrvrfgZone* zone : FZones)
        captions.append(zone->FmtNameTR());
    return captions;
}

// Checks the index against the list at every call; -1 gives null, which the fields treat as no
// zone selected.
TOrvrfgZone* TOrvRfgCompressorLogic::Zone() const
{
    return FZoneIndex >= 0 && FZoneIndex < FZones.size() ? FZones[FZoneIndex] : nullptr;
}

// An index outside the list clears the selection instead of being refused: with two zones, index 2
// is stored as -1, and the attribution fields then show zeros.
void TOrvRfgCompressorLogic::SelectZone(int Index)
{
    if (!Object())
        return;
    FZoneIndex = Index >= 0 && Index < FZones.size() ? Index : -1;
    Refill();
    UpdateState();
}

// The selected zone's own label comes first, then the project's label for the period, and an empty
// text when there is neither.
QString TOrvRfgCompressorLogic::PeriodCaption(int Period) const
{
    if (const TOrvrfgZone* zone = Zone())
        return zone->PeriodeLabel(Period);
    const TOrvrfgCompresseur* compresseur = Compresseur();
    const TOrvrfgProjectItem* item = compresseur ? ItemOf(*compresseur) : nullptr;
    return item ? item->RequisOperation().GetPeriodLabel(Period) : QString();
}

QString TOrvRfgCompressorLogic::ZoneCaption() const
{
    const TOrvrfgZone* zone = Zone();
    return zone ? zone->LongName() : QString();
}

QString TOrvRfgCompressorLogic::CompressorCaption() const
{
    return Compresseur() ? Compresseur()->LongName() : QString();
}

// The attribution is written as a whole whichever control changed, since a share and its TR form
// one point; Control matters only to the other parts. Without a zone nothing is written.
void TOrvRfgCompressorLogic::WritePart(int Part, const QString& Control)
{
    if (Part != RfgGroupAttribution) {
        TOrvRfgEditorLogic::WritePart(Part, Control);
        return;
    }
    TOrvrfgCompresseur* compresseur = Compresseur();
    const TOrvrfgZone* zone = Zone();
    if (!compresseur || !zone)
        return;
    TOrvRfgAttribTable rows{};
    // Takes all the rows from the form's values under the names FieldTable gave them. A value that
    // does not convert counts as 0, so an rtzProcede row with both fields empty has its point
    // cleared in an operating period.
    for (int p = 0; p < RfgAttribPeriods; ++p)
        for (int r = 0; r < RfgAttribRows; ++r)
            rows[p][r] = {Values().value(RfgShareControl(p + 1, r + 1)).toInt(),
                          Values().value(RfgNeedControl(p + 1, r + 1)).toDouble()};
    RfgWriteCompressorAttribRows(*compresseur, *zone, rows);
    // The project is recalculated only in analysis mode, and after the rows are written so that it
    // works with the new ones.
    if (FAnalysisMode)
        if (TOrvrfgProject* project = compresseur->Project())
            project->Execute();
}

QString TOrvRfgCompressorLogic::StrayText(const QString& Control) const
{
    return QStringLiteral("erreur : ") + Control;
}
