/*
 * Holds the table of energy measures, the state of one measure and the searches and counts over a
 * list of them. A measure copies its settings from the table row of its kind. Applicability
 * messages and programme rules decide whether it is enabled; being active also takes the automatic
 * flag or a tick, and being valid takes good input and an owner without errors. These tests
 * rebuild message lists, and asking whether a measure is active can clear its tick. Removal
 * detaches a measure from project and owner before the list lets go of it.
 */
#include "models/modules/refrigeration/rfg_measure.h"

#include "framework/base/orv_exception.h"
#include "framework/template/var_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_var_list.h"

namespace
{

using enum TOrvrfgMesuresListType;
// The kinds of component that can own a measure, short enough for the table. kNone appears only in
// row 0, the undefined kind.
constexpr TOrvrfgComponentType kNone = TOrvrfgComponentType::rctindefini;
constexpr TOrvrfgComponentType kComp = TOrvrfgComponentType::rctCompresseur;
constexpr TOrvrfgComponentType kCond = TOrvrfgComponentType::rctCondenseur;
constexpr TOrvrfgComponentType kEvap = TOrvrfgComponentType::rctEvaporateur;
constexpr TOrvrfgComponentType kZone = TOrvrfgComponentType::rctZone;

// Columns: names (French, French short, code, English, English short),
// IDmes, list, OrdMes, automatic, duplicate, no divide, owner, multiple,
// offered under the version-3 rules.
constexpr std::array<TOrvrfgMesureCatalogueRow, RfgMeasureKindCount> kCatalogue{{
    {u"Non défini", u"Non défini", u"SRE0000", u"Undefined", u"Undefined", 0, rmltIndefini, 24, false, false,
     false, kNone, false, false},
    {u"Refroidissement par thermosiphon plutôt que par injection de liquide", u"Thermosiphon", u"SRE0012",
     u"Thermosiphon cooling instead of liquid injection", u"Thermosiphon", 1, rmltFichTech, 17, true, false,
     false, kComp, false, true},
    {u"Élévation de la température d'aspiration", u"Élévation SST", u"SRE0014",
     u"Increased suction temperature", u"SST Increasing", 2, rmltFichTech, 18, true, false, false, kComp,
     false, true},
    {u"Abaissement de la température nominale de condensation", u"Abaissement SCT", u"SRE0015",
     u"Lowering of condensing temperature", u"SCT Lowering", 3, rmltFichTech, 19, true, false, false, kComp,
     false, true},
    {u"Conversion d’un système HFC à un système à l’ammoniac", u"HFC/HCFC à ammoniac", u"SRE0020",
     u"Conversion from halocarbon to ammonia", u"Halocarbon to ammonia", 4, rmltFichTech, 20, true, false,
     false, kComp, false, true},
    {u"Utilisation d’un compresseur plus efficace", u"Compresseur plus efficace", u"SRE0009",
     u"Use of a more efficient compressor", u"Efficient compressor", 5, rmltFichTech, 21, true, false, false,
     kComp, false, true},
    // The programme's code table gives subcooling SRE0008 (SRE0007 is the
    // electronic expansion valves).
    {u"Utilisation du sous-refroidissement", u"Sous-refroidissement", u"SRE0008", u"Use of liquid subcooling",
     u"Subcooling", 6, rmltEfficace, 0, true, false, false, kComp, false, true},
    {u"Autre mesure pour compresseur justifiée par une fiche technique", u"Autre mesure compresseur",
     u"SRE0022", u"Other compressor ECM justified by a technical specification", u"Other compressor ECM", 7,
     rmltFichTech, 22, false, false, false, kComp, true, false},
    {u"Utilisation d’une pression de condensation variable", u"Pression condensation variable", u"SRE0011",
     u"Use of floating head pressure (reduced minimum condensing pressure)", u"Floating head pressure", 8,
     rmltEfficace, 6, false, true, false, kCond, false, true},
    {u"Suralimentation des évaporateurs par une pompe à liquide centrifuge ou hermétique",
     u"Suralimentation évaporateurs", u"SRE0026",
     u"Overfeeding of evaporators with a centrifugal or hermetically sealed pump", u"Evaporators overfeeding",
     9, rmltEfficace, 5, false, true, false, kEvap, false, false},
    {u"Remplacement des soupapes de détente thermostatique par des soupapes électroniques pour systèmes à "
     u"détente directe (DX)",
     u"Soupapes électroniques", u"SRE0007",
     u"Replacement of thermostatic relief valves with with electronic valves on direct expansion systems",
     u"Electronic valves", 10, rmltEfficace, 4, false, true, false, kEvap, false, true},
    {u"Réduction de la durée du dégivrage au moyen de sondes ou d’autres dispositifs",
     u"Contrôle dégivrage sondes", u"SRE0027", u"Sensor-based defrost controls", u"Defrost controls", 11,
     rmltEfficace, 3, false, true, false, kEvap, false, true},
    {u"Dégivrage par gaz chauds plutôt que par résistance électrique", u"Dégivrage gaz chauds", u"SRE0028",
     u"Hot-gas defrosting in place of electric defrosting", u"Hot-gas defrosting", 12, rmltEfficace, 2, false,
     true, false, kEvap, false, false},
    {u"Utilisation d’une commande de vitesse sur les moteurs du ventilateur du condenseur",
     u"Contrôle vitesse condenseur", u"SRE0029", u"Use of a speed control on the condenser fan motors",
     u"Speed control", 13, rmltEfficace, 1, false, true, false, kCond, false, true},
    {u"Tout type de commande des ventilateurs des évaporateurs selon la charge", u"Contrôle ventilateurs",
     u"SRE0023", u"Evaporator control based on required load", u"Evaporator control", 14, rmltEfficace, 8,
     false, true, false, kEvap, false, true},
    {u"Contrôle du chauffage sous dalle par un système de gestion centralisé (SGC)",
     u"Contrôle chauffage dalle", u"SRE0003",
     u"Underfloor heating control based on central control system (CCS)", u"Underfloor heating", 15,
     rmltEfficace, 9, false, true, false, kZone, false, false},
    {u"Contrôle des câbles chauffants des drains d’évaporateur par un système de gestion centralisé (SGC)",
     u"Contrôle câbles chauffants", u"SRE0031", u"Control of evaporator drains heating cables using CCS",
     u"Heating cables control", 16, rmltEfficace, 10, false, true, false, kEvap, false, false},
    {u"Contrôle de multiples compresseurs par un système de gestion centralisé (SGC)",
     u"Contrôle compresseurs", u"SRE0004", u"Control of multiple compressors using CCS",
     u"Compressors control", 17, rmltEfficace, 7, false, false, false, kComp, false, false},
    {u"Amélioration de l’isolation thermique des espaces réfrigérés", u"Isolation thermique", u"SRE0019",
     u"Improvement of thermal insulation in refrigerated enclosures", u"Thermal insulation", 18,
     rmltReference, 13, false, true, true, kZone, false, false},
    {u"Installation de portes à action rapide permettant de réduire les infiltrations",
     u"Portes à action rapide", u"SRE0032", u"Installation of fast-acting doors to reduce infiltration",
     u"Fast-acting doors", 19, rmltReference, 14, false, true, true, kZone, false, false},
    {u"Éclairage efficace menant à une réduction de la charge de réfrigération", u"Éclairage efficace",
     u"SRE0001", u"Reduction of internal heat gain in refrigerated spaces - Efficient lighting",
     u"Efficient lighting", 20, rmltReference, 15, false, true, true, kZone, false, true},
    {u"Autre mesure permettant une réduction de la charge de réfrigération", u"Réduction charge", u"SRE0099",
     u"Reduction of internal heat gain in refrigerated spaces - Other charges", u"Heat gain reduction", 21,
     rmltReference, 16, false, true, true, kZone, false, true},
    {u"Installation d’un EFV sur les pompes des circuits secondaires", u"EFV pompes circuits secondaires",
     u"SRE0018", u"Installation of VFD on secondary circuit pumps", u"VFD on secondary pumps", 22,
     rmltEfficace, 12, false, true, false, kZone, false, true},
    {u"Utilisation d'un économiseur", u"Économiseur", u"SRE0008", u"Economizer use", u"Economizer", 23,
     rmltFichTech, 23, true, false, false, kComp, false, true},
}};

// Without a project or a main project the answer is false, and the measures then take their French
// names.
bool IsEnglish(const TOrvrfgProject* Project)
{
    const TOrvPmeMainProject* main = Project ? Project->MainProject() : nullptr;
    return main && main->Language() == TOrvLanguage::lgEnglish;
}

}  // namespace

// The position of a row is the number of its kind: RfgMeasureRow and GetListAndNumberByType index
// the array with it. A row added or moved without the matching enumerator would give measures the
// settings of another kind.
const std::array<TOrvrfgMesureCatalogueRow, RfgMeasureKindCount>& RfgMeasureCatalogue()
{
    return kCatalogue;
}

const TOrvrfgMesureCatalogueRow& RfgMeasureRow(TOrvrfgTypeMesure Kind)
{
    // The bounds are tested on the signed number, before the cast to an unsigned index, where -1
    // would become a huge value. A number outside the table raises, so the reference returned
    // always points to a real row.
    const int index = static_cast<int>(Kind);
    if (index < 0 || index >= RfgMeasureKindCount)
        throw ENoCaseForValue(index, QStringLiteral("RfgMeasureRow"));
    return kCatalogue[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------
// TOrvrfgMesInputVar

TOrvrfgMesInputVar::TOrvrfgMesInputVar(TOrvrfgMesure* cMesure) : FMesure(cMesure)
{
    // A new set of values and a cleared one are the same, because both come from this method.
    ClearValues();
}

// Has to cover every entered value: a field added to the class but not here would start undefined
// and survive a reset. CopyFrom needs the same addition.
void TOrvrfgMesInputVar::ClearValues()
{
    Energie = 0;
    Puissance = 0;
    Temperature = 0;
    NbHeures = 0;
    NumberOf = 0;
    Desc.clear();
    Pourcentage = 0;
    OnOFF = false;
    Ratio = 0;
    // The cleared selection is -1 and not 0, so it can be told from a choice with index 0.
    Selection = -1;
    MinTemperature = 0;
    FResistance = {};
}

// Copies the entered values but not FMesure, so the target goes on belonging to its own measure.
void TOrvrfgMesInputVar::CopyFrom(const TOrvrfgMesInputVar& Source)
{
    Energie = Source.Energie;
    Puissance = Source.Puissance;
    Temperature = Source.Temperature;
    NbHeures = Source.NbHeures;
    NumberOf = Source.NumberOf;
    Desc = Source.Desc;
    Pourcentage = Source.Pourcentage;
    OnOFF = Source.OnOFF;
    Ratio = Source.Ratio;
    Selection = Source.Selection;
    MinTemperature = Source.MinTemperature;
    FResistance = Source.FResistance;
    // Runs last, once all the values are in place; called earlier, its results would be
    // overwritten by the copy.
    ApplyDefaults();
}

// Two resistances exist, at index 0 and 1. Any other index raises, here and in SetResistance,
// which then leaves both values as they were.
double TOrvrfgMesInputVar::GetResistance(int Index) const
{
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgMesInputVar.GetResistance"));
    return FResistance[static_cast<std::size_t>(Index)];
}

void TOrvrfgMesInputVar::SetResistance(int Index, double Value)
{
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgMesInputVar.SetResistance"));
    FResistance[static_cast<std::size_t>(Index)] = Value;
}

// ---------------------------------------------------------------------------
// TOrvrfgMesure

TOrvrfgMesure::TOrvrfgMesure(TOrvrfgObjects* cObjects, int cIndexOfMes, TOrvrfgObject* cOwner)
    : TOrvrfgObject(cObjects, cOwner), FInputVar(std::make_unique<TOrvrfgMesInputVar>(this)),
      FIndexOfMes(cIndexOfMes)
{
    // A new measure starts without a tick, so one that is not automatic stays inactive until it is
    // chosen. The kind is not set here either: SetTypeMes or ApplyCatalogue has to follow.
    FIsChecked = false;
    using enum TOrvrfgComponentType;
    // Prepares a link list for each kind of component a measure can be tied to, the project
    // included, before any partner is linked.
    for (TOrvrfgComponentType partner : {rctProjet, rctCondenseur, rctCompresseur, rctEvaporateur, rctZone})
        AddLinkObject(partner, TOrvrfgLinkType::rltMesure, false, LinkObjects(), this);
}

TOrvrfgMesure::~TOrvrfgMesure() = default;

// Gives the measure a new id and then its kind. To set the kind and keep the id, call
// ApplyCatalogue alone.
void TOrvrfgMesure::SetTypeMes(TOrvrfgTypeMesure Kind)
{
    // The project hands out the code when the measure has both a project and a list. Otherwise the
    // code only has to be unique within the measure's own list, and without a list no id counts as
    // taken.
    if (Project() && Objects())
        SetXmlID(Project()->NewCode(*Objects()));
    else
        SetXmlID(NewUniqueCode([list = Objects()](const QString& id) { return list && list->IDExists(id); }));
    ApplyCatalogue(Kind);
}

// Copies the row of the kind into the measure. The id, the tick and the entered values are left
// alone, so it can be applied to a measure that already holds data.
void TOrvrfgMesure::ApplyCatalogue(TOrvrfgTypeMesure Kind)
{
    // Raises for an unknown kind before any field has changed, so the measure keeps its former
    // kind whole.
    const TOrvrfgMesureCatalogueRow& row = RfgMeasureRow(Kind);
    FTypeOfMes = Kind;
    FIDmes = row.IDmes;
    FCODmes = row.Code.toString();
    FOrdMes = row.OrdMes;
    FIsAuto = row.IsAuto;
    FIsMultiple = row.IsMultiple;
    FTypeOfMesList = row.TypeOfMesList;
    FMustDuplicate = row.MustDuplicate;
    FNoDivideKwh = row.NoDivideKwh;
    FTypeOwner = row.TypeOwner;
    // Must come after FTypeOfMes is set, because it looks up the row of that kind again.
    UpdateEnabMes();
    // The names are chosen here, in the language of the moment, and stored. After a change of
    // language they stay as they are until the kind is applied again.
    const bool english = IsEnglish(Project());
    FName = (english ? row.NameE : row.Name).toString();
    FDesc = (english ? row.ShortNameE : row.ShortName).toString();
}

// Only the version-3 rules can withhold a kind. Kind 9, the overfeeding of evaporators, is false
// in that column: it is off in a version-3 project and on in others, as well as without a project.
void TOrvrfgMesure::UpdateEnabMes()
{
    FEnabMes = Project() && Project()->IsV3() ? RfgMeasureRow(FTypeOfMes).EnabledV3 : true;
}

bool TOrvrfgMesure::GetIsEnabled() const
{
    // The reasons are rebuilt at each call, and clearing them first keeps old ones from adding up.
    // A caller that holds on to the list sees it change whenever the state is asked again.
    EnabledList().Clear();
    AddApplicabilityMessages();
    // A kind withheld by the programme rules gives false even with no reason in the list, so an
    // empty list alone does not mean that the measure is enabled.
    return EnabledList().Count() == 0 && FEnabMes;
}

bool TOrvrfgMesure::GetIsActive() const
{
    // An automatic measure needs no tick. For one that is neither automatic nor ticked
    // GetIsEnabled is not called, so EnabledList then still holds the outcome of an earlier test.
    const bool active = (FIsAuto || FIsChecked) && GetIsEnabled();
    // The question changes the measure: if it is not active its tick is dropped. A ticked measure
    // that stops being applicable, once asked, does not come back by itself when it applies again;
    // it has to be ticked anew.
    if (!active)
        const_cast<TOrvrfgMesure*>(this)->FIsChecked = false;
    return active;
}

// Start is the answer for an inactive measure, which is not checked at all. GetIsValid passes
// true, so such a measure does no harm; GetIsActiveAndValid passes false, so it is not counted.
bool TOrvrfgMesure::Validity(bool Start) const
{
    // Cleared before the test for activity, so that a measure that has become inactive keeps no
    // messages from the time it was active.
    ErrorsList().Clear();
    bool valid = Start;
    if (GetIsActive()) {
        const bool inputs = FInputVar->GetIsValid();
        // Good input is not enough: an error on the owning component makes the measure invalid
        // too. A measure without an owner depends on its input alone.
        valid = inputs && (!OwnerObject() || OwnerObject()->NbErrorsOfObject() == 0);
    }
    return valid;
}

bool TOrvrfgMesure::GetIsValid() const
{
    return Validity(true);
}

bool TOrvrfgMesure::GetIsActiveAndValid() const
{
    return Validity(false);
}

// Numbers the measures of a kind that may occur several times, counted from 1: index 0 gives ".1".
// In the table only kind 7, the other compressor measure, is of that sort; the rest get an empty
// text.
QString TOrvrfgMesure::MultTag() const
{
    return FIsMultiple ? u'.' + QString::number(FIndexOfMes + 1) : QString();
}

QString TOrvrfgMesure::NameTypeMes() const
{
    return FName;
}

QString TOrvrfgMesure::ShortNameTypeMes() const
{
    return FDesc;
}

QString TOrvrfgMesure::GetName() const
{
    return NameTypeMes() + MultTag() + GetIdxOfNbTag();
}

QString TOrvrfgMesure::GetDesc() const
{
    return ShortNameTypeMes() + MultTag() + GetIdxOfNbTag();
}

// Differs from GetDesc only by the index tag, placed between the number of a multiple measure and
// the last tag.
QString TOrvrfgMesure::DescIdx() const
{
    return ShortNameTypeMes() + MultTag() + indexTag() + GetIdxOfNbTag();
}

QString TOrvrfgMesure::GetTagSuff() const
{
    return GetTagName() + u' ' + RfgNumberWord() + QString::number(FIDmes);
}

QString TOrvrfgMesure::GetLongName() const
{
    return GetTagSuff() + QStringLiteral(" : ") + GetName();
}

// Leaves out the tags that tell single measures apart, so the text is the same for all measures of
// a kind. GetListAndNumberByType relies on this when it lets one measure name the whole group.
QString TOrvrfgMesure::LongNameTypeMes() const
{
    return GetTagSuff() + QStringLiteral(" : ") + NameTypeMes();
}

// Adds the owner's name, since the short name is the same for each component that has this
// measure; without an owner the part after the slash is empty.
QString TOrvrfgMesure::GetTVname() const
{
    return GetDesc() + QStringLiteral(" / ") + (OwnerObject() ? OwnerObject()->Name() : QString());
}

void TOrvrfgMesure::ErrList(TOrvrfgVarList& List)
{
    List.AddListErrNode(QString(), GetLongName(), TStringList(ErrorsList().Texts()), GetNbErrors());
    List.DecLevel();
}

// ---------------------------------------------------------------------------
// TOrvrfgMesures

TOrvrfgMesures::TOrvrfgMesures(TOwnership cOwnership, TOrvrfgObjectsList* cComponents,
                               TOrvrfgMesuresListType cTypeOfList)
    : TOrvObjectItemsOf(cOwnership, cComponents, TOrvrfgComponentType::rctMesure), FTypeOfList(cTypeOfList)
{
    SetDrawListNo(1);
    SetFmtListe(1);
}

// Gives the first match in list order, whoever owns it and whether it is active or not, or null if
// there is none.
TOrvrfgMesure* TOrvrfgMesures::FindItemByTypeMes(TOrvrfgTypeMesure Kind) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->TypeOfMes() == Kind)
            return GetItem(i);
    return nullptr;
}

TOrvrfgMesure* TOrvrfgMesures::FindItemByTypeMes(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner,
                                                 int Index) const
{
    // Owner and index are both needed for a kind that an owner can have several times. A null
    // owner matches only measures without one.
    for (int i = 0; i < Count(); ++i) {
        TOrvrfgMesure* measure = GetItem(i);
        if (measure->TypeOfMes() == Kind && measure->OwnerObject() == Owner && measure->IndexOfMes() == Index)
            return measure;
    }
    return nullptr;
}

std::unique_ptr<TOrvrfgMesuresView> TOrvrfgMesures::FindItemsByTypeMes(TOrvrfgTypeMesure Kind,
                                                                       const TOrvrfgObject* Owner) const
{
    // The result is never null, only empty when nothing matches. The measures found still belong
    // to this list, so the view must not be used after they are removed.
    auto found = std::make_unique<TOrvrfgMesuresView>(Components(), FTypeOfList);
    for (TOrvrfgMesure* measure : *this)
        if (measure->TypeOfMes() == Kind && measure->OwnerObject() == Owner)
            found->Add(measure);
    return found;
}

int TOrvrfgMesures::FindNumberOfTypeMes(TOrvrfgTypeMesure Kind) const
{
    int n = 0;
    // The kind is compared first, so IsActive, which can clear a tick, is asked only of measures
    // of that kind.
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->TypeOfMes() == Kind && GetItem(i)->IsActive() ? 1 : 0;
    return n;
}

int TOrvrfgMesures::FindNumberOfTypeMes(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner) const
{
    int n = 0;
    // As above, but only for one owner; the activity test again comes last and leaves the measures
    // of other owners alone.
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->TypeOfMes() == Kind && GetItem(i)->OwnerObject() == Owner && GetItem(i)->IsActive()
                 ? 1
                 : 0;
    return n;
}

// Finds the first measure of the kind at this owner and pays no heed to its index among several.
// Gives -1 if there is none.
int TOrvrfgMesures::IndexOfTypeMes(const TOrvrfgObject* Owner, TOrvrfgTypeMesure Kind) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->TypeOfMes() == Kind && GetItem(i)->OwnerObject() == Owner)
            return i;
    return -1;
}

// Each measure is tested anew, so counting also rebuilds its error messages and can clear ticks.
int TOrvrfgMesures::NbActivesAndValid() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->IsActiveAndValid() ? 1 : 0;
    return n;
}

int TOrvrfgMesures::NbNoAuto() const
{
    int n = 0;
    // Counts the active measures that the user had to tick, as an automatic one is active without
    // it.
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->IsActive() && !GetItem(i)->IsAuto() ? 1 : 0;
    return n;
}

int TOrvrfgMesures::GetNbByType(int Group) const
{
    const TOrvrfgMesuresListType wanted = MesuresTypeToListType(Group);
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->TypeOfMesList() == wanted && GetItem(i)->IsActiveAndValid() ? 1 : 0;
    // A group number without a list type gives 0. Without this, measures of the undefined kind
    // would match the undefined type and be counted.
    return wanted == TOrvrfgMesuresListType::rmltIndefini ? 0 : n;
}

TStringList TOrvrfgMesures::GetListAndNumberByType(int Group) const
{
    TStringList lines;
    const TOrvrfgMesuresListType wanted = MesuresTypeToListType(Group);
    if (wanted == TOrvrfgMesuresListType::rmltIndefini)
        return lines;
    // The outer loop runs over the table, so the lines follow the order of the kinds and not that
    // of the list. Kinds outside the wanted group are passed over before any measure is tested.
    for (int kind = 0; kind < RfgMeasureKindCount; ++kind) {
        if (RfgMeasureCatalogue()[static_cast<std::size_t>(kind)].TypeOfMesList != wanted)
            continue;
        const TOrvrfgMesure* first = nullptr;
        int n = 0;
        for (int i = 0; i < Count(); ++i) {
            const TOrvrfgMesure* measure = GetItem(i);
            if (static_cast<int>(measure->TypeOfMes()) != kind || !measure->IsActiveAndValid())
                continue;
            // The first active and valid measure supplies the name of its kind, and the others
            // only raise the count.
            first = first ? first : measure;
            ++n;
        }
        // Kinds without such a measure give no line. Two valid measures of kind 1 give one line
        // that ends in "=2".
        if (first)
            lines.Add(first->LongNameTypeMes() + u'=' + QString::number(n));
    }
    return lines;
}

void TOrvrfgMesures::RemoveItem(TOrvrfgTypeMesure Kind, const TOrvrfgObject* Owner, int Index)
{
    static_cast<void>(Index);
    // If the owner has no measure of this kind, nothing happens.
    const int position = IndexOfTypeMes(Owner, Kind);
    if (position >= 0)
        RemoveObject(GetItem(position));
}

void TOrvrfgMesures::RemoveListItems(const TOrvrfgObject* Owner, TOrvrfgMesuresListType ListType)
{
    // Runs backwards because each removal moves the later items down by one. Going forwards, after
    // removing item 1 the former item 2 would take its place and be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->OwnerObject() == Owner && GetItem(i)->TypeOfMesList() == ListType)
            RemoveObject(GetItem(i));
}

void TOrvrfgMesures::ResetResults()
{
    // Clears the results of all measures, inactive ones too. EconomiesKwh adds up the whole list,
    // so a saving left on an inactive measure would stay in the total.
    for (int i = 0; i < Count(); ++i) {
        GetItem(i)->SetEconomieskWh(0);
        GetItem(i)->SetConsommation(0);
        GetItem(i)->SetDeltaTR(0);
    }
}

double TOrvrfgMesures::EconomiesKwh() const
{
    double total = 0;
    // Does not look at activity; the total is right only if inactive measures hold 0, which
    // ResetResults sees to before a new computation.
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->EconomieskWh();
    return total;
}

int TOrvrfgMesures::GetLibVarI(TOrvrfgTypeMesure Kind, const QString& Suffix, int Item)
{
    // The key is the number of the kind followed by the suffix: kind 13 with a suffix "X" is read
    // as "13X". Without the library values the result is -1, so a caller must be ready for a
    // negative figure.
    const TOrvCustomVarFile* values = RfgLibValues(TOrvrfgComponentType::rctMesure);
    return values ? values->GetVarI(QString::number(static_cast<int>(Kind)) + Suffix, Item) : -1;
}

double TOrvrfgMesures::GetLibVarF(TOrvrfgTypeMesure Kind, const QString& Suffix, int Item)
{
    // Same key and same -1 as in GetLibVarI, for values with decimals.
    const TOrvCustomVarFile* values = RfgLibValues(TOrvrfgComponentType::rctMesure);
    return values ? values->GetVarF(QString::number(static_cast<int>(Kind)) + Suffix, Item) : -1;
}

QString TOrvrfgMesures::GetTagName() const
{
    // A list type without a caption of its own is shown under the plural of the component alone,
    // with no dash left hanging.
    const QString caption = RfgMesuresListCaption(FTypeOfList);
    return caption.isEmpty() ? RfgPluralCaption(TypeOf())
                             : RfgPluralCaption(TypeOf()) + QStringLiteral(" - ") + caption;
}

void TOrvrfgMesures::ErrList(TOrvrfgVarList& List)
{
    // The generic list adds nothing to the error listing, and a list without errors does not open
    // an empty node.
    if (FTypeOfList == TOrvrfgMesuresListType::rmltGeneric || NbErrors() == 0)
        return;
    TOrvrfgObjects::ErrList(List);
}

bool TOrvrfgMesures::RemoveObject(TOrvrfgObject* Object)
{
    // An object that is not in this list is refused before anything is unlinked, so a wrong call
    // changes nothing.
    const int index = IndexOf(Object);
    if (index < 0)
        return false;
    // The computation lists must not keep a measure that is about to go.
    if (FTypeOfList == TOrvrfgMesuresListType::rmltGeneric && GetProject())
        GetProject()->ForgetMesure(static_cast<const TOrvrfgMesure*>(Object));
    // The owner refers to the measure in two ways, through its links and through its own list of
    // measures. Both must go, or the owner would keep a pointer to a measure that no longer
    // exists.
    if (TOrvrfgObject* owner = Object->OwnerObject()) {
        owner->Unlink(Object);
        RfgRemoveLink(owner->Mesures(), Object);
    }
    // Comes last, because the steps above still read the object, which may be destroyed here if
    // the list owns it.
    Delete(index);
    return true;
}

// Lower OrdMes first: kind 13 with 1 comes before kind 12 with 2. With equal OrdMes the greater id
// comes first, so "B" precedes "A"; the result is 0 only for equal ids, which keeps the order the
// same from run to run.
int CompareMesuresByOrder(const TOrvrfgMesure* A, const TOrvrfgMesure* B)
{
    if (A->OrdMes() != B->OrdMes())
        return A->OrdMes() < B->OrdMes() ? -1 : 1;
    const int ids = QString::compare(A->XmlID(), B->XmlID(), Qt::CaseSensitive);
    return ids == 0 ? 0 : (ids > 0 ? -1 : 1);
}

// Sorts by kind, then by the owner's RefNo; a measure without an owner counts as -1. Two measures
// of one kind whose owners share a RefNo compare as equal, so only a stable sort keeps their
// order.
int CompareMesuresByKind(const TOrvrfgMesure* A, const TOrvrfgMesure* B)
{
    const int ka = static_cast<int>(A->TypeOfMes());
    const int kb = static_cast<int>(B->TypeOfMes());
    if (ka != kb)
        return ka < kb ? -1 : 1;
    const int ra = A->OwnerObject() ? A->OwnerObject()->RefNo() : -1;
    const int rb = B->OwnerObject() ? B->OwnerObject()->RefNo() : -1;
    return ra == rb ? 0 : (ra < rb ? -1 : 1);
}
