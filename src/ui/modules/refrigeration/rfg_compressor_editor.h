#pragma once

#include "models/modules/refrigeration/rfg_types.h"
#include "ui/modules/refrigeration/rfg_editor.h"
#include "ui/modules/refrigeration/rfg_link_list.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

class TStringList;
class TOrvrfgCompresseur;
class TOrvrfgZone;

// What the compressor editor decides without widgets: the choices its lists
// offer, the group a case code opens, and the zone attribution rows it reads
// from and writes to the compressor's attribution lines.

// The compressor types offered (1 screw, 2 open reciprocal, 3 scroll, 4
// semi-hermetic piston): scroll only under a final HFC refrigerant, piston
// only when the final family is not ammonia. A stored type no longer
// offered stays shown, as an inactive item, so that writing the properties
// does not silently replace it.
struct TOrvRfgCompressorChoice
{
    int ID = 0;
    QString Caption;
    bool Active = true;
};
QVector<TOrvRfgCompressorChoice> RfgCompressorTypeChoices(bool FinalHfc, bool FinalAmmonia, int StoredType,
                                                          bool English = false);

// The cooling types offered: an existing compressor of an existing building
// whose refrigerant has no limitations gets 1, 2 and 3; every other case,
// an undefined project kind included, gets 3 and 4.
QVector<int> RfgCoolingTypeIDs(bool ExistingBuilding, int IsNew, bool RefrigerantHaveLimitations);
// The selection kept when still offered, else none (0).
int RfgKeptChoice(const QVector<int>& Offered, int Current);

enum class TOrvRfgCompressorGroup
{
    cgNone,
    cgProperties,
    cgErrors,
    // Both link groups.
    cgLinks,
};
// 1 properties, 2 errors, 3 the links; above 1000 properties when the code
// ends in 1 and its thousands are neither 7 nor 17; else none.
TOrvRfgCompressorGroup RfgCompressorGroupOfCase(int Cas);

// One row of a period's load profile as the editor shows it.
struct TOrvRfgAttribRow
{
    int Share = 0;  // % of the period's time
    double TR = 0;
};
inline constexpr int RfgAttribPeriods = 4;
inline constexpr int RfgAttribRows = 5;
using TOrvRfgAttribPeriod = std::array<TOrvRfgAttribRow, RfgAttribRows>;
using TOrvRfgAttribTable = std::array<TOrvRfgAttribPeriod, RfgAttribPeriods>;

// The rows of one zone read from attribution lines; a missing line reads
// 0. Line names do not mark where the zone ID ends, so a line whose name
// starts with a longer known zone ID ("Z12..." beside "Z1") belongs to that
// zone and is not read for the shorter one.
TOrvRfgAttribTable RfgReadAttribRows(const TStringList& Lines, const QString& ZoneID,
                                     const QStringList& KnownZoneIDs);

// The largest share a row may take: 100 less the period's other shares.
int RfgShareMaximum(const TOrvRfgAttribPeriod& Period, int Row);

// Where a zone's rows are written: the compressor in the editor, a
// recording fake in tests.
class IOrvRfgAttribWriter
{
public:
    virtual ~IOrvRfgAttribWriter() = default;
    virtual void SetPoint(int Period, int Row, double Share, double TR) = 0;
    virtual void ClearPoint(int Period, int Row) = 0;
    // After each row written.
    virtual void RowWritten() = 0;
};

// Writes the shown rows of a zone. An enclosure stores row 1 at 100 % with
// its TR in all four periods, shown or not; a process stores the five rows
// of each period it operates in. A row at 0 % and 0 TR loses its lines.
// A zone of undefined kind writes nothing.
void RfgWriteAttribRows(IOrvRfgAttribWriter& Writer, TOrvrfgTypeZone Kind,
                        const std::array<bool, 4>& Operates, const TOrvRfgAttribTable& Rows);

// The rows of a zone as the editor shows them (an enclosure's row 1 at
// 100 %, its other rows at 0), read from the compressor.
TOrvRfgAttribTable RfgCompressorAttribRows(const TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone);
// Writes the rows into the compressor, rebuilding its attributions after
// each row.
void RfgWriteCompressorAttribRows(TOrvrfgCompresseur& Compresseur, const TOrvrfgZone& Zone,
                                  const TOrvRfgAttribTable& Rows);
// The zones the compressor serves through its evaporators.
QVector<TOrvrfgZone*> RfgCompressorZones(const TOrvrfgCompresseur& Compresseur);

// Which property fields are used, and whether the replaced compressor's
// group shows, for the compressor as it stands.
struct TOrvRfgCompressorAvailability
{
    bool IsNew = false;      // the three radio buttons
    bool Operation = false;  // operation and cooling types: screw only
    bool Limited = false;    // SST rise and SCT not used
    bool SubCooling = false;
    bool SubCoolingPower = false;
    bool Reference = false;
};
TOrvRfgCompressorAvailability RfgCompressorAvailability(const TOrvrfgCompresseur& Compresseur);

// The period groups shown for a zone: those it operates in, for a process
// or an enclosure; none without a zone or for a zone of undefined kind.
std::array<bool, 4> RfgVisiblePeriods(const TOrvrfgZone* Zone);
// After a refill of the zone list: the zone selected before when still
// listed, else the first, else none (-1).
int RfgKeptZoneIndex(const QVector<TOrvrfgZone*>& Zones, const TOrvrfgZone* Previous);

// Asked before an evaporator's link is removed.
inline constexpr QStringView RfgUnlinkEvaporatorQuestion =
    u"Attention, si vous désactivez le lien avec un évaporateur, vous perdrez les attributions pour les "
    u"procédés et entrepôts reliés. Désirez-vous vraiment supprimer le lien ? ";
// Shown at "Ajout" while it has the focus.
inline constexpr QStringView RfgAddedCompressorHint =
    u"Veuillez modéliser le système existant auquel est rattaché votre ajout";

// The groups of the compressor editor beside properties, errors and the
// evaporator links (RfgGroupLinks).
inline constexpr int RfgGroupReference = 3;
inline constexpr int RfgGroupCondenserLinks = 4;
inline constexpr int RfgGroupAttribution = 5;

// The controls of the attribution rows (period and row from 1) and of the
// analysis figures (period from 1).
QString RfgShareControl(int Period, int Row);
QString RfgNeedControl(int Period, int Row);
QString RfgPeriodShareTotalControl(int Period);
QString RfgPeriodMeanNeedControl(int Period);
QString RfgZoneSuppliedControl(int Period);
QString RfgCompressorSuppliedControl(int Period);

// The compressor editor without widgets: properties, the replaced
// compressor, links with evaporators and condensers, and the attribution
// of its capacity to the zones it serves, period by period.
class TOrvRfgCompressorLogic : public TOrvRfgEditorLogic
{
public:
    TOrvRfgCompressorLogic();

    void Begin(TOrvrfgObject& Object, int Cas) override;
    void End() override;
    int GroupOfCase(int Cas) const override;
    bool IsOpenGroup(int Group) const override;
    QString GroupCaption(int Group) const override;
    bool IsGroupShown(int Group) const override;

    TOrvrfgCompresseur* Compresseur() const;
    // Taken when the editor opens: the figures and the recalculation after
    // an attribution change.
    bool AnalysisMode() const { return FAnalysisMode; }

    // The link lists: evaporators or condensers.
    TOrvRfgLinkList Links(TOrvrfgComponentType PartnerType) const;
    // Ticks or unticks a partner. Unticking an evaporator asks first; No
    // keeps the link (false). An evaporator's change rebuilds the
    // attributions and refills the zone list.
    bool SetLinked(TOrvrfgComponentType PartnerType, int Index, bool State);

    // The zones served, their captions, and the one shown (-1: none).
    const QVector<TOrvrfgZone*>& Zones() const { return FZones; }
    QStringList ZoneCaptions() const;
    int ZoneIndex() const { return FZoneIndex; }
    TOrvrfgZone* Zone() const;
    // Shows another zone (its rows read again, nothing written).
    void SelectZone(int Index);
    // The period groups shown, and their captions: the zone's period
    // labels, or the project's while no zone is shown.
    std::array<bool, 4> VisiblePeriods() const { return RfgVisiblePeriods(Zone()); }
    QString PeriodCaption(int Period) const;
    QString ZoneCaption() const;
    QString CompressorCaption() const;

    static QVector<TOrvRfgField> FieldTable(TOrvRfgCompressorLogic* Logic);

protected:
    void WritePart(int Part, const QString& Control) override;
    QString StrayText(const QString& Control) const override;

private:
    void FillZones();

    bool FAnalysisMode = false;
    QVector<TOrvrfgZone*> FZones;
    int FZoneIndex = -1;
};
