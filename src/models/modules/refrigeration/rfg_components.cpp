/*
 * Implements the compressor with its equipment rules, attribution lines, checks and storage, and
 * the lists that total compressors, condensers and zones. FAttribList holds the attribution text;
 * FAttribution is derived from it and does not follow an edit until ExecuteAttrib or
 * UpdateAttributions runs. Zones are found through the secondary links. Validation gathers
 * messages from the compressor, its attributions, its measures and its reference, and the error
 * methods then read what was stored.
 */
#include "models/modules/refrigeration/rfg_components.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "framework/template/var_file.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <algorithm>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgLinkType;

// A stored enumeration text of one of the compressor's tables; a text not in
// the table reads as its first value.
template <class Enum, std::size_t N, class Getter, class Setter>
auto StoredEnum(const std::array<QStringView, N>& Table, Getter Get, Setter Set)
{
    // The table is captured by reference and must outlive the accessors, while the getter and
    // setter are copied. The position of a text is cast straight to the enumeration, so both must
    // keep the same order.
    return Via(
        [&Table, Get](const TOrvrfgCompresseur& C) {
            return Table[static_cast<std::size_t>(Get(C))].toString();
        },
        [&Table, Set](TOrvrfgCompresseur& C, const QString& Value) {
            Set(C, static_cast<Enum>(RfgStoredIndex(Table, Value)));
        });
}

}  // namespace

TOrvrfgCompresseur::TOrvrfgCompresseur(TOrvrfgObjects* cObjects) : TOrvrfgCustomCompresseur(cObjects, false)
{
    AddLinkObject(rctCondenseur, rltCommun, true, LinkObjects(), this);
    AddLinkObject(rctEvaporateur, rltFree, true, LinkObjects(), this);
    AddLinkObject(rctMesure, rltMesure, true, LinkObjects(), this);
    // Zones are reached by way of the evaporators, not linked directly. The loops over
    // SecLinkObjects below depend on this.
    SetSecLinks(rctEvaporateur, rctZone);
    FReference = std::make_unique<TOrvrfgReferenceKomp>(this);
    // The attribution list just stores the pointer here; its content comes later from
    // ExecuteAttrib, once zones are linked.
    FAttribution = std::make_unique<TOrvrfgAttribKompsList>(this);
    CreateMesures();
}

TOrvrfgCompresseur::~TOrvrfgCompresseur() = default;

// A condensing temperature of 0 counts as not given. With a maximum of 105, a temperature of 95
// gives 10, and one of 110 gives 0, not -5.
double TOrvrfgCompresseur::AbaissementSCT() const
{
    const TOrvrfgProjectItem* item = Item();
    if ((item && item->RefrigerantHaveLimitations()) || TempCondensation() == 0)
        return 0;
    return std::max(0.0, TempCondensationMax() - TempCondensation());
}

// The effective state, which can differ from the stored FIsNew. A new installation comes first and
// gives 1 even when the refrigerant has limitations; those limitations then force 0; the stored
// choice counts last.
int TOrvrfgCompresseur::IsNew() const
{
    const TOrvrfgProjectItem* item = Item();
    if (Project() && Project()->IsNewInstallation())
        return 1;
    if (item && item->RefrigerantHaveLimitations())
        return 0;
    return FIsNew;
}

// Without a project item there is no choice to offer, so the answer is false.
bool TOrvrfgCompresseur::IsNewEnabled() const
{
    const TOrvrfgProjectItem* item = Item();
    return item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding &&
           !item->RefrigerantHaveLimitations();
}

// The stored mode counts just for the types IsTypeVis accepts. The others report continuous
// operation, so message 13001 cannot arise for them and FTypeFonct keeps its value unseen.
TOrvrfgCompressorTypeFonction TOrvrfgCompresseur::TypeFonct() const
{
    return IsTypeVis() ? FTypeFonct : TOrvrfgCompressorTypeFonction::rktfContinu;
}

bool TOrvrfgCompresseur::SubCoolingEnabled() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() || (item && item->GetRefrigerantIsHFC(1));
}

// State 2 from IsNew is what asks for an existing compressor; the values 0 and 1 do not.
bool TOrvrfgCompresseur::NeedExistingCompressor() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() && item && item->TypeOfProj() == TOrvProjectType::ptExistingBuilding && IsNew() == 2;
}

bool TOrvrfgCompresseur::IsLinkedToEntrepot() const
{
    for (const TOrvrfgObject* zone : SecLinkObjects())
        if (const auto* z = dynamic_cast<const TOrvrfgZone*>(zone); z && z->IsEntrepot())
            return true;
    return false;
}

// Lowest zone temperature the suction temperature allows. A suction of -10, a library value of 8
// and a difference of 2 give -4. GetPrimaryLinksInvalid repeats this formula on values passed to
// it, so the two must change together.
double TOrvrfgCompresseur::TminZones() const
{
    return TempSatSuccion() + RfgLibValue(rctCompresseur, QStringLiteral("DTZ")) - FDeltaTssT;
}

double TOrvrfgCompresseur::TotalCapacityCond() const
{
    double total = 0;
    if (const TOrvrfgLinks* condensers = LinkList(rctCondenseur))
        for (const TOrvrfgObject* object : *condensers)
            if (const auto* condenser = dynamic_cast<const TOrvrfgCondenseur*>(object))
                total += condenser->TotalCapacity() * condenser->GetCompressorHoursShare(this);
    // A condenser may serve several compressors, so it counts by this compressor's share of hours:
    // a capacity of 200 at a share of 0.25 adds 50.
    return total;
}

// The mean rate is a fraction and the library value a percentage, hence the factor of 100. A
// compressor that does not run at part load gives no warning.
bool TOrvrfgCompresseur::WarningFonctChargPart() const
{
    return IsChargPartielle() &&
           FAttribution->TauxChargeMoyen() * 100 < RfgLibValue(rctCompresseur, QStringLiteral("WFCHA"));
}

double TOrvrfgCompresseur::GetHrsFonctAn() const
{
    return FAttribution->HrsFonctAn();
}

// Writes the two lines of a point and leaves FAttribution as it was, so the caller has to rebuild
// it before reading new figures.
void TOrvrfgCompresseur::SetAttribPoint(const TOrvrfgZone& Zone, int Period, int Point, double Temps,
                                        double TRrequis)
{
    // Up to 15 significant digits, in the user's format without thousands separators. The decimal
    // sign may be a comma, which RfgReadAttribValue accepts when the line is read back.
    const auto number = [](double Value) {
        return FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0, gUserNoThousandsFormatSettings);
    };
    FAttribList.SetValues(AttribKey(Zone.XmlID(), Period, Point, false), number(Temps));
    FAttribList.SetValues(AttribKey(Zone.XmlID(), Period, Point, true), number(TRrequis));
}

void TOrvrfgCompresseur::ClearAttribPoint(const TOrvrfgZone& Zone, int Period, int Point)
{
    // The name is looked up again after each deletion, because the same name may occur more than
    // once and deleting shifts the lines that follow.
    for (const bool tr : {false, true})
        for (int i = FAttribList.IndexOfName(AttribKey(Zone.XmlID(), Period, Point, tr)); i >= 0;
             i = FAttribList.IndexOfName(AttribKey(Zone.XmlID(), Period, Point, tr)))
            FAttribList.Delete(i);
}

// Time takes the even number and TR the odd one after it. For zone Z1, period 2, point 3, the
// names are Z126 and Z127. Nothing separates the ID from the number, which is why AttribKeyOwner
// is needed.
QString TOrvrfgCompresseur::AttribKey(const QString& ZoneID, int Period, int Point, bool TR)
{
    return ZoneID + QString::number(10 * Period + 2 * Point + (TR ? 1 : 0));
}

// The longest matching ID wins: with Z1 and Z12, the name Z126 belongs to Z12. Among IDs of equal
// length the first one stays, and no match gives an empty text.
QString TOrvrfgCompresseur::AttribKeyOwner(const QString& Name, const QStringList& ZoneIDs)
{
    QString owner;
    for (const QString& id : ZoneIDs)
        if (!id.isEmpty() && id.size() > owner.size() && Name.startsWith(id, Qt::CaseInsensitive))
            owner = id;
    return owner;
}

// Expects a name that begins with ZoneID, since it cuts off that many characters without comparing
// them. With Z1, the name Z127 gives 27, while Z140 gives -1 because 39 is the last number of the
// four periods.
int TOrvrfgCompresseur::AttribKeyNumber(const QString& Name, const QString& ZoneID)
{
    int n = -1;
    const QString rest = Name.mid(ZoneID.size());
    const bool digits =
        !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    if (ZoneID.isEmpty() || !digits || !TryStrToInt(rest, n) || n < 0 || n > 39)
        return -1;
    return n;
}

QStringList TOrvrfgCompresseur::AttribZoneIDs() const
{
    QStringList ids;
    for (const TOrvrfgObject* object : SecLinkObjects())
        if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(object))
            ids.append(zone->XmlID());
    return ids;
}

// Logs the doubtful lines and changes nothing. With zones Z1 and Z12, the line Z126 reads as
// number 26 of one and number 6 of the other, so it is reported and named as belonging to Z12.
void TOrvrfgCompresseur::WarnAmbiguousAttribKeys() const
{
    const QStringList ids = AttribZoneIDs();
    for (int i = 0; i < FAttribList.Count(); ++i) {
        const QString name = FAttribList.Names(i);
        const auto readers = std::count_if(ids.begin(), ids.end(), [&](const QString& Id) {
            return name.startsWith(Id, Qt::CaseInsensitive) && AttribKeyNumber(name, Id) >= 0;
        });
        if (readers > 1)
            qCWarning(lcOrvModels).noquote()
                << QStringLiteral(
                       "attribution line \"%1\" of compressor %2 may belong to more than one zone: read as "
                       "zone %3's")
                       .arg(name, XmlID(), AttribKeyOwner(name, ids));
    }
}

// Removes the lines that no linked zone can use: those without an owner, without a valid number,
// or for a period in which the zone does not operate.
void TOrvrfgCompresseur::CleanAttribList()
{
    std::vector<const TOrvrfgZone*> zones;
    QStringList ids;
    for (const TOrvrfgObject* object : SecLinkObjects())
        if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(object)) {
            zones.push_back(zone);
            ids.append(zone->XmlID());
        }
    // Runs from the end so that a deletion does not shift the lines still to be examined.
    for (int i = FAttribList.Count() - 1; i >= 0; --i) {
        const QString name = FAttribList.Names(i);
        const QString owner = AttribKeyOwner(name, ids);
        const auto zone = std::find_if(zones.begin(), zones.end(),
                                       [&](const TOrvrfgZone* Zone) { return Zone->XmlID() == owner; });
        const int n = AttribKeyNumber(name, owner);
        const int period = n / 10;
        // The order of the tests matters: the zone must be found before it is used, and a number
        // of -1 is refused before its period means anything. A warehouse keeps just the first
        // point of a period, so 20 and 21 stay and 22 to 29 go.
        const bool keep = zone != zones.end() && n >= 0 && (*zone)->PeriodeOperation(period) &&
                          (!(*zone)->IsEntrepot() || n % 10 <= 1);
        if (!keep)
            FAttribList.Delete(i);
    }
}

void TOrvrfgCompresseur::ExecuteAttrib()
{
    FAttribution->Execute();
}

// The order matters: the zones are checked, unusable lines are removed, the profiles are rebuilt
// from the remaining lines, and validation then fills the messages. Its result is dropped because
// the stored messages are what is wanted here.
void TOrvrfgCompresseur::UpdateAttributions()
{
    CheckTzones();
    CleanAttribList();
    ExecuteAttrib();
    FAttribution->GetIsValid();
}

// The base class runs before the reference and the measures. There is no call here to rebuild the
// attributions; ExecuteAttrib does that.
void TOrvrfgCompresseur::Execute()
{
    TOrvrfgCustomCompresseur::Execute();
    FReference->Execute();
    MesuresList().Execute();
}

void TOrvrfgCompresseur::InitVar()
{
    TOrvrfgCustomCompresseur::InitVar();
    FReference->InitVar();
    FAttribution->InitVar();
}

// Does nothing without a project, since the warnings go to the project's list. The rates must be
// up to date, so the attributions are rebuilt beforehand.
void TOrvrfgCompresseur::AddWarnings()
{
    TOrvrfgProject* project = Project();
    if (!project)
        return;
    if (WarningFonctChargPart())
        project->Warnings().AddError(
            RfgMsg<13200>,
            {QStringLiteral("ObjectID=") + XmlID(), QStringLiteral("ObjectName=") + GetName(),
             QStringLiteral("Valeur1=") + RfgFixed(FAttribution->TauxChargeMoyen() * 100, 1),
             QStringLiteral("Critere=") + RfgFixed(RfgLibValue(rctCompresseur, QStringLiteral("WFCHA")), 0)});
    if (WarningRendement())
        project->Warnings().AddError(
            RfgMsg<13202>, {QStringLiteral("ObjectID=") + XmlID(), QStringLiteral("ObjectName=") + GetName(),
                            QStringLiteral("Valeur1=") + RfgFixed(kWTR(), 2),
                            QStringLiteral("Valeur2=") + RfgFixed(FReference->kWTR(), 2)});
    FAttribution->AddWarnings();
}

// Goes through all the checks instead of stopping at the first failure, so that one call gathers
// the messages for the user. A failed check here adds a message without changing result; the final
// count of messages is what makes it fail.
bool TOrvrfgCompresseur::GetIsValid() const
{
    bool result = TOrvrfgCustomCompresseur::GetIsValid();
    if (CompressorType() == TOrvrfgCompressorType::rktIndefini)
        AddError(RfgMsg<13000>);
    if (IsTypeVis() && TypeRefroi() == TOrvrfgCompressorTypeRefroi::rktrIndefini)
        AddError(RfgMsg<13002>);
    if (TypeFonct() == TOrvrfgCompressorTypeFonction::rktfIndefini)
        AddError(RfgMsg<13001>);
    if (SubCooling() && FAuxPower == 0)
        AddError(RfgMsg<13007>);
    // The zones are checked one by one first. Only when they pass is the sum of their needs
    // compared with the compressor's capacity, since two zones can each fit alone and exceed it
    // together.
    if (FAttribution->GetIsValid()) {
        if (const TOrvrfgRequisOperation* requisites = FAttribution->RequisOper())
            for (int i = 0; i < requisites->NbPeriods(); ++i) {
                const double required = FAttribution->GetRequisTR(i);
                // A margin of 0.1 TR absorbs rounding: a capacity of 100 accepts a need of 100.05
                // but not one of 100.2.
                if (TotalTR() + 0.1 >= required)
                    continue;
                AddError(RfgMsg<13008>,
                         {QStringLiteral("PeriodName=") + requisites->GetPeriodLabel(i),
                          QStringLiteral("ZoneChargeTotale=(") + RfgCaptionLine(rctProjet, 29) +
                              QStringLiteral(": ") + RfgFixed(TotalTR(), 1) + QStringLiteral(" TR  ") +
                              RfgCaptionLine(rctZone, 55) + QStringLiteral(": ") + RfgFixed(required, 1) +
                              QStringLiteral(" TR)")});
            }
    } else {
        result = false;
    }
    bool measuresValid = true;
    // The call stands before the && so that a measure is still checked after an earlier one has
    // failed.
    for (TOrvrfgMesure* measure : Mesures())
        measuresValid = measure->IsValid() && measuresValid;
    // Evaluated on its own line because the && chain below would skip it after a failure, and its
    // messages would then be outdated.
    const bool referenceValid = FReference->GetIsValid();
    return measuresValid && result && referenceValid && ErrorsList().Count() == 0;
}

// Counts stored messages and validates nothing, so the number is that of the last GetIsValid. The
// messages of the measures are not added here.
int TOrvrfgCompresseur::GetNbErrorsOfObject() const
{
    const QString what = QStringLiteral("NbErrors");
    return detail::CheckedAdd(detail::CheckedAdd(ErrorsList().Count(), FAttribution->NbErrors(), what),
                              FReference->ErrorsList().Count(), what);
}

// The attributions append to the compressor's own error list, after the base class has done its
// part.
void TOrvrfgCompresseur::ExecuteErrors()
{
    TOrvrfgCustomCompresseur::ExecuteErrors();
    FAttribution->ExecuteErrors();
    FReference->ExecuteErrors();
}

void TOrvrfgCompresseur::ErrList(TOrvrfgVarList& List)
{
    TOrvrfgCustomCompresseur::ErrList(List);
    FAttribution->ErrList(List);
    FReference->ErrList(List);
}

// Tests values before they are stored: Value1 stands where TminZones uses the suction temperature
// and Value2 where it uses FDeltaTssT. Text is added to Message, after what the base class may
// have written, and the base result stands when no zone is too cold.
bool TOrvrfgCompresseur::GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                                QString& Message) const
{
    bool invalid = TOrvrfgCustomCompresseur::GetPrimaryLinksInvalid(TypeOf, Value1, Value2, Message);
    if (TypeOf != rctEvaporateur)
        return invalid;
    // With -10, a library value of 8 and 2, the limit is -4: a zone at -6 is named, and one at
    // exactly -4 is accepted.
    const double lowest = Value1 + RfgLibValue(rctCompresseur, QStringLiteral("DTZ")) - Value2;
    QStringList names;
    for (const TOrvrfgObject* object : SecLinkObjects())
        if (const auto* zone = dynamic_cast<const TOrvrfgZone*>(object); zone && zone->Temperature() < lowest)
            names.append(zone->LongName());
    if (names.isEmpty())
        return invalid;
    // More than one zone takes the plural article and an added "s"; the names then follow, one to
    // a line.
    const bool several = names.size() > 1;
    Message += RfgWithArticle(RfgArticle(rctZone, several ? 2 : 1), RfgCaption(rctZone).toLower()) +
               (several ? QStringLiteral("s") : QString()) + QStringLiteral("\r\n");
    for (const QString& name : names)
        Message += name + QStringLiteral("\r\n");
    Message += RfgCaptionLine(rctProjet, 58);
    return true;
}

// The table is built once and shared by the compressors for reading and writing. Where Via joins a
// getter and a member, the effective value is written and the raw member is read back: NEWC stores
// 1 in a new installation even if FIsNew holds 0.
const TOrvFieldTable<TOrvrfgCompresseur>& TOrvrfgCompresseur::StoredFields()
{
    using C = TOrvrfgCompresseur;
    static const auto table =
        TOrvFieldTable<C>()
            .Plain("TYPE", StoredEnum<TOrvrfgCompressorType>(
                               RfgCompressorTypeStored, [](const C& O) { return O.CompressorType(); },
                               [](C& O, TOrvrfgCompressorType V) { O.FCompressorType = V; }))
            .Plain("TYPR", StoredEnum<TOrvrfgCompressorTypeRefroi>(
                               RfgCompressorCoolingStored, [](const C& O) { return O.FTypeRefroi; },
                               [](C& O, TOrvrfgCompressorTypeRefroi V) { O.FTypeRefroi = V; }))
            .Float("SST", &C::FTempSatSuccion)
            .Decimals(4)
            .Float("SCT", Via(&C::TempCondensation, &C::FTempCondensation))
            .Decimals(4)
            .Float("BHP", &C::FPuissanceBHP)
            .Decimals(4)
            .Float("EFF", Via(&C::Efficiency, &C::FEfficiency))
            .Decimals(4)
            .Float("TR", &C::FCapacityTR)
            .Decimals(4)
            .Plain("TYPF", StoredEnum<TOrvrfgCompressorTypeFonction>(
                               RfgCompressorOperationStored, [](const C& O) { return O.TypeFonct(); },
                               [](C& O, TOrvrfgCompressorTypeFonction V) { O.FTypeFonct = V; }))
            .Integer("NEWC", Via(&C::IsNew, &C::FIsNew))
            .Bool("SUBC", Via(&C::SubCooling, &C::FSubCooling))
            .Bool("ECON", &C::FEconomizer)
            .Float("DSST", &C::FDeltaTssT)
            .Decimals(4)
            .Float("PAUX", &C::FAuxPower)
            .Decimals(4);
    return table;
}

void TOrvrfgCompresseur::LoadVar()
{
    TOrvrfgCustomCompresseur::LoadVar();
    // Read before the older NEW entry is examined, so that NEW, when present, overrides NEWC.
    StoredFields().Read(*this, SLvar(), QString());
    // Older lists say only whether the compressor is kept.
    if (SLvar().IndexOfName(QStringLiteral("NEW")) >= 0)
        FIsNew = SLvar().GetVarB(QStringLiteral("NEW"), false) ? 0 : 1;
    // The reference reads its own fields from a copy of the same lines. It is cleared first so
    // that lines of an earlier load do not mix with them.
    FReference->SLvar().Clear();
    FReference->SLvar().AddStrings(SLvar());
    FReference->LoadVar();
}

void TOrvrfgCompresseur::SaveVar()
{
    TOrvrfgCustomCompresseur::SaveVar();
    StoredFields().Write(*this, SLvar(), QString());
    // The reference fills its own list, which is then appended, so both sets of fields end in one
    // list, as LoadVar expects.
    FReference->SaveVar();
    SLvar().AddStrings(FReference->SLvar());
}

// Copies effective values through the getters for the state, the operating mode and subcooling, so
// the copy holds what the source showed and not its hidden stored choice. A source of another
// class passes through the base part alone. No attribution lines are copied in this block.
void TOrvrfgCompresseur::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgCustomCompresseur::Assign(Source);
    if (const auto* other = dynamic_cast<const TOrvrfgCompresseur*>(&Source)) {
        FIsNew = other->IsNew();
        FTypeFonct = other->TypeFonct();
        FDeltaTssT = other->FDeltaTssT;
        FSubCooling = other->SubCooling();
        FAuxPower = other->FAuxPower;
        FEconomizer = other->FEconomizer;
        FReference->Assign(other->Reference());
    }
}

// ---------------------------------------------------------------------------

TOrvrfgProjectItems::TOrvrfgProjectItems(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctProjet)
{
    // The draw orders run from 0 to 4: projects, zones, evaporators, compressors, condensers. They
    // have to stay distinct to keep that sequence.
    SetDrawOrder(0);
}

TOrvrfgZones::TOrvrfgZones(TOrvrfgObjectsList* cComponents) : TOrvrfgObjectsOf(cComponents, rctZone)
{
    SetDrawOrder(1);
}

TOrvrfgEvaporateurs::TOrvrfgEvaporateurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctEvaporateur)
{
    SetDrawOrder(2);
}

TOrvrfgCompresseurs::TOrvrfgCompresseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCompresseur)
{
    SetDrawOrder(3);
}

TOrvrfgCompresseur* TOrvrfgCompresseurs::Compresseur(int Index) const
{
    // Every object of this list was made as a compressor by AddObject.
    return static_cast<TOrvrfgCompresseur*>(GetItem(Index));
}

double TOrvrfgCompresseurs::PuissanceBHP() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Compresseur(i)->TotalBHP();
    return total;
}

double TOrvrfgCompresseurs::CapacityTR() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Compresseur(i)->TotalTR();
    return total;
}

// Total power over total capacity, so large units weigh more. 100 kW for 100 TR and 60 kW for 20
// TR give 160 / 120, about 1.33, and not 2, the mean of the two rates.
double TOrvrfgCompresseurs::kWTR() const
{
    const double capacity = CapacityTR();
    return capacity == 0 ? 0 : Puissance() / capacity;
}

double TOrvrfgCompresseurs::MinimalTemperature() const
{
    // An empty list returns this starting value of 999, so callers have to allow for it.
    double lowest = 999;
    for (int i = 0; i < Count(); ++i)
        lowest = std::min(lowest, Compresseur(i)->TempSatSuccion());
    return lowest;
}

// Treats the compressors one after the other, since each has its own lines and messages.
void TOrvrfgCompresseurs::UpdateAttributions()
{
    for (int i = 0; i < Count(); ++i)
        Compresseur(i)->UpdateAttributions();
}

TOrvrfgCondenseurs::TOrvrfgCondenseurs(TOrvrfgObjectsList* cComponents)
    : TOrvrfgObjectsOf(cComponents, rctCondenseur)
{
    SetDrawOrder(4);
}

TOrvrfgCondenseur* TOrvrfgCondenseurs::Condenseur(int Index) const
{
    // Every object of this list was made as a condenser by AddObject.
    return static_cast<TOrvrfgCondenseur*>(GetItem(Index));
}

double TOrvrfgCondenseurs::PumpKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->PumpKW();
    return total;
}

double TOrvrfgCondenseurs::VentilatorKW() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->VentilatorKW();
    return total;
}

// Counts each condenser in full, unlike TotalCapacityCond of a compressor, which takes a share by
// hours.
double TOrvrfgCondenseurs::TotalCapacity() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Condenseur(i)->TotalCapacity();
    return total;
}

TOrvrfgZone* TOrvrfgZones::Zone(int Index) const
{
    // Every object of this list was made as a zone by AddObject.
    return static_cast<TOrvrfgZone*>(GetItem(Index));
}

bool TOrvrfgZones::EntrepotExists() const
{
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            return true;
    return false;
}

// True for an empty list. HaveProcessOnly is true there as well, so both can hold at once and
// neither proves that a zone exists.
bool TOrvrfgZones::HaveEntrepotsOnly() const
{
    for (int i = 0; i < Count(); ++i)
        if (!Zone(i)->IsEntrepot())
            return false;
    return true;
}

bool TOrvrfgZones::HaveProcessOnly() const
{
    return !EntrepotExists();
}

double TOrvrfgZones::MinTemperature() const
{
    // An empty list gives 0 here, so the large starting value below does not reach the caller.
    if (Count() == 0)
        return 0;
    double lowest = 99999;
    for (int i = 0; i < Count(); ++i)
        lowest = std::min(lowest, Zone(i)->Temperature());
    return lowest;
}

// Zones that are not warehouses are left out, even if they have a floor area.
double TOrvrfgZones::SuperficiePlancher() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (Zone(i)->IsEntrepot())
            total += Zone(i)->SuperficiePlancher();
    return total;
}

// Adds the net load of the whole list, served by a compressor or not; TauxUtilisation uses the
// same figure but just for the zones of one compressor.
double TOrvrfgZones::ChargeTotaleNette() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleNette();
    return total;
}

// Same loop as ChargeTotaleNette but on the total refrigeration load, so the two results must not
// be swapped.
double TOrvrfgZones::ChargeTotale() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Zone(i)->RequisRefrig().ChargeTotaleRefrigeration();
    return total;
}
