/*
 * Decides whether a catalogue measure applies, by running its conditions in order against a
 * reference node and a proposed node until one fails. Each condition's keyword becomes an ordinal,
 * and that ordinal indexes a table of small tests. The tests read loosely typed XML fields through
 * helpers that turn a missing node into zero, false or empty text, and they leave the questions
 * about systems, zones and equipment to a replaceable services object. One condition kind
 * evaluates another measure, so a shared stack of the measures in progress stops circular
 * references. Keywords, enum and test table must keep the same order, because position is the sole
 * link between them.
 */
#include "document/programme/measure_conditions.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "document/core/project_routines.h"
#include "document/core/value_checks.h"
#include "document/core/xml_element_vokelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <vector>

// ---- keywords ----

namespace
{

// Position in this list is the enum ordinal, so a keyword added or moved here needs the same
// change in TMeasureCompare and in Tests(). A list that is too short still compiles: the last
// entries would be empty strings, and an empty keyword would then match one of them.
const std::array<QString, MeasureCompareCount>& Keywords()
{
    static const std::array<QString, MeasureCompareCount> keywords = {
        QStringLiteral("Value"),
        QStringLiteral("InvValue"),
        QStringLiteral("Effect"),
        QStringLiteral("NotNull"),
        QStringLiteral("Bit"),
        QStringLiteral("BitNotInExisting"),
        QStringLiteral("Exact"),
        QStringLiteral("Is"),
        QStringLiteral("Diff"),
        QStringLiteral("PropTrue"),
        QStringLiteral("NotExTrue"),
        QStringLiteral("DiffSystem"),
        QStringLiteral("IsUniqueCVC"),
        QStringLiteral("IsUniqueChiller"),
        QStringLiteral("IsUniqueBoiler"),
        QStringLiteral("Better"),
        QStringLiteral("SameDouble"),
        QStringLiteral("NotMesure"),
        QStringLiteral("IsElectric"),
        QStringLiteral("3lamps"),
        QStringLiteral("LowFactBallast"),
        QStringLiteral("BasementWallIsolation"),
        QStringLiteral("HeatPumpsType"),
        QStringLiteral("ChillerChanged"),
        QStringLiteral("Rezoning"),
        QStringLiteral("EfficiencyValue"),
        QStringLiteral("ExtWallExist"),
        QStringLiteral("WalkInCoolerLow"),
        QStringLiteral("WalkInCoolerMid"),
        QStringLiteral("ChilledCounterLow"),
        QStringLiteral("ChilledCounterMid"),
        QStringLiteral("ChilledCounterHigh"),
        QStringLiteral("IsInProp"),
        QStringLiteral("IsNotInProp"),
        QStringLiteral("BoilersPresent"),
        QStringLiteral("IntLightingRegulation"),
        QStringLiteral("HVACRecoverySystem"),
        QStringLiteral("ChillersPresent"),
        QStringLiteral("NotPoolPresent"),
        QStringLiteral("NotDessiccantSystemPresent"),
        QStringLiteral("CVCIsUsed"),
        QStringLiteral("NotZoneNoCo2"),
        QStringLiteral("NotZoneNoCentralCommand"),
        QStringLiteral("ChilledCounterPresent"),
        QStringLiteral("ZoneHasOption"),
        QStringLiteral("NotZoneHasOption"),
        QStringLiteral("NewBoilerHeatPump"),
        QStringLiteral("WalkInCoolerPresent"),
        QStringLiteral("OilOnAutonomousNetworkOnly"),
        QStringLiteral("ChillerIsActive"),
        QStringLiteral("BoilerIsActive"),
        QStringLiteral("DiffCVCAPeripheral"),
        QStringLiteral("Dummy"),
    };
    return keywords;
}

// Marked as not returning so that ParseCompare can end with this call and needs no dummy return
// value.
[[noreturn]] void RaiseConditionNotFound(const QString& Text)
{
    throw EOrvException(QStringLiteral("Measures: Condition not found : ") + Text);
}

}  // namespace

QString MeasureCompareKeyword(TMeasureCompare Kind)
{
    // The range is checked before indexing, since an enum cast from a stored number can hold a
    // value outside the list; such a kind gives an empty string.
    const int ordinal = static_cast<int>(Kind);
    return ordinal >= 0 && ordinal < MeasureCompareCount ? Keywords()[static_cast<std::size_t>(ordinal)]
                                                         : QString();
}

TMeasureCompare ParseCompare(const QString& Keyword)
{
    // Walks the list from the start and turns the matching index back into the enum: "bit" matches
    // entry 4, which is mcBit. The whole keyword must match, so "BitNot" is refused even though
    // "Bit" and "BitNotInExisting" exist.
    const std::array<QString, MeasureCompareCount>& keywords = Keywords();
    for (std::size_t i = 0; i < keywords.size(); ++i)
        if (QString::compare(keywords[i], Keyword, Qt::CaseInsensitive) == 0)
            return static_cast<TMeasureCompare>(i);
    RaiseConditionNotFound(Keyword);
}

void TXMLCondition::Set_Compare(const QString& value)
{
    // The text is stored before it is parsed, so an unknown keyword raises with the new text
    // already in the document. Clearing FParsed makes the parse run even when the text is the same
    // as before.
    SetChildText(u"Compare", value);
    FParsed = false;
    ParseCompare();
}

void TXMLCondition::ParseCompare() const
{
    // The stored text is compared with the text last parsed, so a change made to the XML without
    // going through Set_Compare is noticed too. The keyword search runs again only on such a
    // change.
    const QString text = Get_Compare();
    if (FParsed && text == FParsedCompare)
        return;
    // Cleared before the lookup and set again last: if the lookup raises, the condition stays
    // unparsed and the next read raises again instead of returning the old kind.
    FParsed = false;
    FIntegerCompare = ::ParseCompare(text);
    FParsedCompare = text;
    FParsed = true;
}

// Goes through the cached parse, so reading the kind can raise for an unknown keyword.
TMeasureCompare TXMLCondition::Get_IntegerCompare() const
{
    ParseCompare();
    return FIntegerCompare;
}

// ---- reading objects ----

namespace detail
{

// Finds the child a value is read from. A missing child is returned as null, which the callers
// turn into a default.
const TXMLNode* ValueChild(const TXMLNode* X, const QString& Field)
{
    const TXMLNode* child = X ? X->FindChildNode(Field) : nullptr;
    // Two sorts of node pass: a TXMLElementVokelle or a class derived from it, and a node whose
    // exact class is TXMLNode. The second test needs typeid, because a dynamic_cast to the base
    // would accept every typed node, including structures that hold no value.
    if (!child || dynamic_cast<const TXMLElementVokelle*>(child) || typeid(*child) == typeid(TXMLNode))
        return child;
    throw EOrvException(QStringLiteral("Mesures : l'élément « %1 » n'est pas une valeur").arg(Field));
}

// A missing node, a missing field and a stored 0 all read as 0, so the comparisons built on this
// cannot tell them apart.
double FieldDouble(const TXMLNode* X, const QString& Field)
{
    const TXMLNode* child = ValueChild(X, Field);
    return child ? MeasureNumber(child, u"ValueDouble", 0) : 0;
}

int FieldInteger(const TXMLNode* X, const QString& Field)
{
    const TXMLNode* child = ValueChild(X, Field);
    if (!child)
        return 0;
    // ValueDouble is tried first and Value is read when that gives 0. With ValueDouble at 0 and
    // Value at 1442 the result is 1442; with ValueDouble at 3 the result is 3 and Value is not
    // looked at.
    const int number = MeasureInteger(child, u"ValueDouble", 0);
    return number == 0 ? MeasureInteger(child, u"Value", 0) : number;
}

bool FieldBoolean(const TXMLNode* X, const QString& Field)
{
    const TXMLNode* child = ValueChild(X, Field);
    return child && MeasureBoolean(child, u"Value", false);
}

QString FieldText(const TXMLNode* X, const QString& Field)
{
    // Does not go through ValueChild, so a structured child does not raise here. The text comes
    // from the nested Value element when there is one, even an empty one, and otherwise from the
    // child itself.
    const TXMLNode* child = X ? X->FindChildNode(Field) : nullptr;
    if (!child)
        return {};
    return child->HasChildElement(u"Value") ? child->FindChildText(u"Value") : child->Text();
}

TXMLNode* BuildingOfNode(const TXMLNode* Node)
{
    // The search starts at the node itself, so a building passed in is returned as it is. Null
    // comes back for a null node or one with no VocationItem above it. The const is cast away
    // because callers go on to use the building as a mutable node.
    TXMLNode* node = const_cast<TXMLNode*>(Node);
    while (node && !node->HasLocalName(u"VocationItem"))
        node = node->ParentNode();
    return node;
}

std::vector<TXMLNode*> SectionItems(const TXMLNode* Building, QStringView Section, bool FromTemplate)
{
    // Follows Section, then Data, and yields an empty list when either is absent. The first child
    // is dropped unless FromTemplate is set: with three children the caller gets the last two, or
    // all three with the flag.
    const TXMLNode* section = Building ? Building->FindChildNode(Section) : nullptr;
    const TXMLNode* data = section ? section->FindChildNode(u"Data") : nullptr;
    std::vector<TXMLNode*> items = data ? data->ChildElements() : std::vector<TXMLNode*>{};
    if (!FromTemplate && !items.empty())
        items.erase(items.begin());
    return items;
}

std::vector<TXMLNode*> BuildingZones(const TXMLNode* Building)
{
    // Gathers the zones of all categories into one list in document order, which decides the zone
    // found first by FindZoneByCVC. The first category and the first zone of each category are
    // skipped, hence both loops starting at 1; a list of one entry or none adds nothing.
    std::vector<TXMLNode*> zones;
    const TXMLNode* section = Building ? Building->FindChildNode(u"Zones") : nullptr;
    const TXMLNode* categories = section ? section->FindChildNode(u"ZoneCategoryData") : nullptr;
    if (!categories)
        return zones;
    const std::vector<TXMLNode*> list = categories->ChildElements();
    for (std::size_t c = 1; c < list.size(); ++c) {
        const TXMLNode* data = list[c]->FindChildNode(u"Data");
        const std::vector<TXMLNode*> items = data ? data->ChildElements() : std::vector<TXMLNode*>{};
        for (std::size_t z = 1; z < items.size(); ++z)
            zones.push_back(items[z]);
    }
    return zones;
}

bool ZoneHasCategoryOption(const TXMLNode* Zone, const QString& Option)
{
    // The options belong to the category, two levels above the zone, past its Data node. A zone
    // detached from that structure has no option and answers false.
    const TXMLNode* data = Zone ? Zone->ParentNode() : nullptr;
    const TXMLNode* category = data ? data->ParentNode() : nullptr;
    return category && GetDelimitedFlag(FieldText(category, QStringLiteral("Options")), Option);
}

}  // namespace detail

using namespace detail;

namespace
{

QString IdOf(const TXMLNode* Item)
{
    return FieldText(Item, QStringLiteral("Id"));
}

// The zone whose "ZonesChilledCounters" or "ZonesWalkInCoolers" is Block.
TXMLNode* ZoneOfBlock(TXMLNode* Block)
{
    return Block ? Block->ParentNode() : nullptr;
}

// The HVAC system of Zone's building named by its "CVC"; none when empty
// or unknown.
TXMLNode* SystemOfZone(const TXMLNode* Zone)
{
    // The empty test comes before the search because otherwise a zone with no system would match a
    // system whose Id is empty. When two systems share an Id, the first in document order is
    // returned.
    const QString cvc = FieldText(Zone, QStringLiteral("CVC"));
    if (cvc.isEmpty())
        return nullptr;
    for (TXMLNode* system : SectionItems(BuildingOfNode(Zone), u"CVC"))
        if (IdOf(system) == cvc)
            return system;
    return nullptr;
}

}  // namespace

// Returns the children of the class's ChilledCounter Data node, the first one included, and an
// empty list when a level is missing.
std::vector<TXMLNode*> detail::CasesOf(const TXMLNode* Class)
{
    const TXMLNode* counter = Class ? Class->FindChildNode(u"ChilledCounter") : nullptr;
    const TXMLNode* data = counter ? counter->FindChildNode(u"Data") : nullptr;
    return data ? data->ChildElements() : std::vector<TXMLNode*>{};
}

// Adds the lengths of all the cases returned by CasesOf; a case without a length counts as 0.
double detail::CasesLength(const TXMLNode* Class)
{
    double length = 0;
    for (TXMLNode* item : CasesOf(Class))
        length += FieldDouble(item, QStringLiteral("ChilledCounterLength"));
    return length;
}

// ---- stand-in services ----

bool IOrvMeasureServices::CanHoldChilledCounters(TXMLNode* Zone)
{
    // The system-kind tests of the zone refrigeration model are the zone
    // layer's; here the zone must lead its list and name an existing system.
    const TXMLNode* data = Zone ? Zone->ParentNode() : nullptr;
    // The size is tested before items[1] is read. A zone that is second in its Data list passes
    // this part, since the entry at index 0 is not counted as a zone; a zone further down fails.
    const std::vector<TXMLNode*> items = data ? data->ChildElements() : std::vector<TXMLNode*>{};
    return ZoneHasCategoryOption(Zone, QStringLiteral("CHILLED_COUNTER")) && items.size() > 1 &&
           items[1] == Zone && SystemOfZone(Zone);
}

bool IOrvMeasureServices::CanHoldWalkInCoolers(TXMLNode* Zone)
{
    return ZoneHasCategoryOption(Zone, QStringLiteral("WALK_IN_COOLER")) && SystemOfZone(Zone);
}

bool IOrvMeasureServices::HasDisplayCasesOnSystem(TXMLNode* Block)
{
    // Block is the refrigeration block, not the zone: the length is summed inside it, and its
    // parent zone must name a system that exists in the building. A null block has length 0 and
    // stops at the first test.
    return GetTotalDisplayCaseLength(Block) > 0 && SystemOfZone(ZoneOfBlock(Block));
}

bool IOrvMeasureServices::HasWalkInsOnSystem(TXMLNode* Block)
{
    if (!Block || !SystemOfZone(ZoneOfBlock(Block)))
        return false;
    // One of the two classes with an area above 0 is enough. A missing class gives a null node,
    // which reads as area 0.
    for (const QString& tag : {QStringLiteral("LowTempWalkInCooler"), QStringLiteral("MidTempWalkInCooler")})
        if (FieldDouble(Block->FindChildNode(tag), QStringLiteral("CoolerArea")) > 0)
            return true;
    return false;
}

double IOrvMeasureServices::GetTotalDisplayCaseLength(TXMLNode* Block)
{
    // Sums the three temperature classes. With 4, 0 and 2.5 the total is 6.5; a missing class adds
    // 0 and a null block gives 0.
    double length = 0;
    if (Block)
        for (QStringView tag :
             {u"LowTempChilledCounter", u"MidTempChilledCounter", u"HighTempChilledCounter"})
            length += CasesLength(Block->FindChildNode(tag));
    return length;
}

int IOrvMeasureServices::CountActiveBoilerGroups(TXMLNode* Building)
{
    int count = 0;
    // ReadOnly is read in two ways, through the Value of a child element and directly from the
    // group, and either one leaves the group out. The first group of the section is left out as
    // well, by SectionItems.
    for (TXMLNode* group : SectionItems(Building, u"Chaudiere"))
        if (!FieldBoolean(group, QStringLiteral("ReadOnly")) && !MeasureBoolean(group, u"ReadOnly", false) &&
            FieldInteger(group, QStringLiteral("BoilersNumber")) > 0)
            ++count;
    return count;
}

int IOrvMeasureServices::CountActiveChillerGroups(TXMLNode* Building)
{
    int count = 0;
    // Passing true keeps the first group of the section in the count, unlike the boiler count.
    // Groups are counted, not machines: two groups of 3 chillers give 2.
    for (TXMLNode* group : SectionItems(Building, u"Refroidisseur", true))
        if (FieldInteger(group, QStringLiteral("ChillersNumber")) > 0)
            ++count;
    return count;
}

bool IOrvMeasureServices::HasHeatPumpBoiler(TXMLNode* Building)
{
    for (TXMLNode* group : SectionItems(Building, u"Chaudiere"))
        if (FieldDouble(group, QStringLiteral("BoilersType")) == 3803)
            return true;
    return false;
}

bool IOrvMeasureServices::HasHeatPumpTerminals(TXMLNode* Building)
{
    for (TXMLNode* zone : BuildingZones(Building))
        if (FieldInteger(zone, QStringLiteral("ZonesCVCTerminalHeatingType")) == 1442)
            return true;
    return false;
}

int IOrvMeasureServices::GetServedZoneCount(TXMLNode* System)
{
    // Zones refer to their system by Id, so the count compares text over all zones of the system's
    // own building. A null system has no building and gives 0.
    const QString id = IdOf(System);
    int count = 0;
    for (TXMLNode* zone : BuildingZones(BuildingOfNode(System)))
        if (FieldText(zone, QStringLiteral("CVC")) == id)
            ++count;
    return count;
}

bool IOrvMeasureServices::ServesZone(TXMLNode* System, TXMLNode* Excluded)
{
    // Excluded is compared by address, so it must be the zone node of this same building; passing
    // null excludes no zone. The search stops at the first zone served.
    const QString id = IdOf(System);
    for (TXMLNode* zone : BuildingZones(BuildingOfNode(System)))
        if (zone != Excluded && FieldText(zone, QStringLiteral("CVC")) == id)
            return true;
    return false;
}

TXMLNode* IOrvMeasureServices::FindZoneByCVC(TXMLNode* Building, const QString& SystemId,
                                             const QString& ExcludedId)
{
    // Returns the first match in document order. The excluded zone is given by Id here, not by
    // address, so it may come from another copy of the building.
    for (TXMLNode* zone : BuildingZones(Building))
        if (FieldText(zone, QStringLiteral("CVC")) == SystemId && IdOf(zone) != ExcludedId)
            return zone;
    return nullptr;
}

void IOrvMeasureServices::ResetToDefaults(TXMLNode* Building)
{
    // A node that is not a TXMLVocation, or a null one, is left untouched without an error.
    if (auto* building = dynamic_cast<TXMLVocation*>(Building))
        building->ResetRegulations();
}

void IOrvMeasureServices::ResetRemplacement(TOrvInteriorLighting& Record, bool /*FullReset*/)
{
    Record = TOrvInteriorLighting();
}

double IOrvMeasureServices::GetComputedLightingDensity(const TOrvInteriorLighting& /*Record*/,
                                                       int /*Regulation*/, double Density,
                                                       double /*ControlledShare*/)
{
    return Density;
}

double IOrvMeasureServices::GetRecoverySystemEfficiency(int RecoveryKind)
{
    return ReferenceData().GetRecoverySystemEfficiency(RecoveryKind);
}

double IOrvMeasureServices::GetExitSignsPower(int /*Kind*/)
{
    return 0;
}

double IOrvMeasureServices::GetComputedExteriorLightingPower(int OldType, int NewType, double Power,
                                                             double ReplacedShare)
{
    // The reference data takes the share before the power, the reverse of this method's own order.
    // Both are doubles, so swapping them would compile without complaint.
    return ReferenceData().GetComputedExteriorLightingPower(OldType, NewType, ReplacedShare, Power);
}

double IOrvMeasureServices::GetComputedRangeHoodFlow(int /*OldKind*/, int /*NewKind*/, double Flow)
{
    return Flow;
}

double IOrvMeasureServices::GetComputedElectricalCookingPower(bool, bool, bool, bool, double, double,
                                                              double Power)
{
    return Power;
}

int IOrvMeasureServices::LightingControlCodeToRegulation(int /*Code*/)
{
    return 0;
}

int IOrvMeasureServices::ExteriorLightingCodeToType(int Code)
{
    return Code;
}

bool IOrvMeasureServices::IsNewProject()
{
    // Looks at the first building of the open project. With no host, no project, no building or no
    // study, the null is passed along and the answer is false.
    const IOrvDocumentHost* host = OrvDocumentHost();
    auto* root = dynamic_cast<TXMLVocationContainer*>(host ? host->OpenProjectRoot() : nullptr);
    TXMLNode* building = root ? root->VocationItem().GetItem(0) : nullptr;
    return FieldBoolean(building ? building->FindChildNode(u"Etude") : nullptr, QStringLiteral("New"));
}

namespace
{

// Set from outside and not owned: nothing here deletes it, so the object must stay alive until
// another one, or null, is installed.
IOrvMeasureServices* gInstalledServices = nullptr;

}  // namespace

IOrvMeasureServices& MeasureServices()
{
    // The default object is built on first use and kept for the life of the program. The choice is
    // made again at each call, so a newly installed service takes effect at once, except for
    // callers still holding an earlier reference.
    static IOrvMeasureServices standIn;
    return gInstalledServices ? *gInstalledServices : standIn;
}

void SetMeasureServices(IOrvMeasureServices* Services)
{
    // Null is accepted and brings back the default services.
    gInstalledServices = Services;
}

IOrvMeasureServices* InstalledMeasureServices()
{
    return gInstalledServices;
}

// ---- the tests ----

namespace
{

// What one test needs, built by EvaluateConditions for a single call: R is the reference node, P
// the proposed node and F the name of the field compared. The references and nodes are borrowed,
// so a context must not outlive the evaluation.
struct TContext
{
    TXMLMesuresContainer& Catalogue;
    const TXMLCondition& Condition;
    TXMLNode* R;
    TXMLNode* P;
    QString F;

    // The double readers use ValueDouble alone, while the integer readers fall back on Value, so
    // DR and IR may differ for the same field.
    double DR() const { return FieldDouble(R, F); }
    double DP() const { return FieldDouble(P, F); }
    int IR() const { return FieldInteger(R, F); }
    int IP() const { return FieldInteger(P, F); }
    // Tests that call this must be listed in RoundsParameter, so that ParseConditions puts their
    // parameter through the same rounding beforehand.
    int A() const { return RoundToInteger(Condition.Get_ElementIDAfter()); }
};

using TTest = bool (*)(const TContext&);

// Halves away from zero, at two decimals.
double R2(double x)
{
    // Half a unit is added on the side of the sign before truncation: 1.237 becomes 123.7 + 0.5,
    // truncated to 124, giving 1.24, and -1.237 gives -1.24. The tests using it so ignore
    // differences that vanish at two decimals, such as 0.801 against 0.802.
    return std::trunc(x / 0.01 + (x >= 0 ? 0.5 : -0.5)) * 0.01;
}

double NumberOn(const TXMLNode* X, const char16_t* Tag)
{
    return FieldDouble(X, QString::fromUtf16(Tag));
}
int IntegerOn(const TXMLNode* X, const char16_t* Tag)
{
    return FieldInteger(X, QString::fromUtf16(Tag));
}
bool BooleanOn(const TXMLNode* X, const char16_t* Tag)
{
    return FieldBoolean(X, QString::fromUtf16(Tag));
}

// The catalogue whose measures conditions refer to: the template's.
TXMLMesuresContainer& ReferredCatalogue(TXMLMesuresContainer& Catalogue)
{
    // The fallback to the catalogue at hand keeps the lookups working when there is no template
    // catalogue.
    TXMLMesuresContainer* templateCatalogue = TemplateCatalogue();
    return templateCatalogue ? *templateCatalogue : Catalogue;
}

// The measures being evaluated, innermost last: a measure met again inside
// its own evaluation answers false instead of recursing for ever.
std::vector<const TXMLMesureItem*>& Evaluating()
{
    static std::vector<const TXMLMesureItem*> stack;
    return stack;
}

double EffectOf(const TContext& c, int Value)
{
    // Returns the effect of the first measure, in catalogue order, with a condition on the same
    // field whose after value is Value. A code no measure leads to has effect 0, so in the Effect
    // test a proposed measure of effect 5 beats an unlisted reference code, since 0 < 5.
    const QString field = c.Condition.Get_Field();
    for (TXMLMesureItem* item : ReferredCatalogue(c.Catalogue).Items()) {
        const TXMLConditionList& conditions = item->Get_Condition();
        for (int i = 0; i < conditions.Count(); ++i) {
            const TXMLCondition* condition = conditions.Get_Item(i);
            if (condition->Get_ElementIDAfter() == Value && condition->Get_Field() == field)
                return item->Get_Effect();
        }
    }
    return 0;
}

double LightingControlFactor(int Code)
{
    IOrvMeasureServices& services = MeasureServices();
    // The factor is the share of lighting saved by a control: a density of 1.0 is passed in with a
    // controlled share of 100, and what remains is taken from 1. A result of 0.8 gives a factor of
    // 0.2, and a density handed back unchanged gives 0.
    TOrvInteriorLighting record;
    services.ResetRemplacement(record, true);
    return 1 - services.GetComputedLightingDensity(record, services.LightingControlCodeToRegulation(Code),
                                                   1.0, 100);
}

double RecoveryEfficiency(int Code)
{
    // Codes 1161 to 1164 become kinds 1 to 4, so 1163 asks for kind 3; every other code asks for
    // kind 0.
    const int kind = Code >= 1161 && Code <= 1164 ? Code - 1160 : 0;
    return MeasureServices().GetRecoverySystemEfficiency(kind);
}

double BasementCoefficient(int Id)
{
    static const double coefficients[] = {1.94, 1.28, 0.99, 1.15, 0.75, 0.63,
                                          0.56, 0.78, 1.3,  0.88, 0.79, 0.66};
    // Code 1570 reads the first entry, 1.94, and 1581 the last, 0.66. There is no bounds check
    // here, so callers must test IsBasementId first.
    return coefficients[Id - 1570];
}

bool IsBasementId(int Id)
{
    return Id >= 1570 && Id <= 1581;
}

TXMLNode* CompanionIn(TXMLNode* Item, TXMLNode* (*Finder)(TXMLNode*, TXMLNode*), TXMLNode* Other)
{
    // Finder looks for the counterpart of Item in the building that holds Other. Without Other it
    // receives a null building, which is how the IsUnique tests run when there is no reference
    // node.
    return Item ? Finder(Item, Other ? BuildingOfNode(Other) : nullptr) : nullptr;
}

bool ZonesWithout(const TContext& c, const QString& Option)
{
    // One served zone with the option is enough to answer false. A system that serves no zone
    // answers true.
    const QString id = IdOf(c.P);
    for (TXMLNode* zone : BuildingZones(BuildingOfNode(c.P)))
        if (FieldText(zone, QStringLiteral("CVC")) == id && ZoneHasCategoryOption(zone, Option))
            return false;
    return true;
}

bool WalkInClassTest(const TContext& c, const QString& Class)
{
    // Holds when a walk-in class present in the reference was altered. Both zones need the option,
    // both sides need the class, and the reference area must be above 0, so equipment added by the
    // proposal does not count. The area itself is not compared: a mere change of size answers
    // false.
    const QString option = QStringLiteral("WALK_IN_COOLER");
    if (!ZoneHasCategoryOption(ZoneOfBlock(c.R), option) || !ZoneHasCategoryOption(ZoneOfBlock(c.P), option))
        return false;
    const TXMLNode* kr = c.R->FindChildNode(Class);
    const TXMLNode* kp = c.P->FindChildNode(Class);
    if (!kr || !kp || NumberOn(kr, u"CoolerArea") <= 0)
        return false;
    if (IntegerOn(kr, u"DefrostingType") != IntegerOn(kp, u"DefrostingType") ||
        IntegerOn(kr, u"DefrostingControlType") != IntegerOn(kp, u"DefrostingControlType") ||
        NumberOn(kr, u"Efficiency") != NumberOn(kp, u"Efficiency") ||
        BooleanOn(kr, u"MechanicUnderCooling") != BooleanOn(kp, u"MechanicUnderCooling") ||
        IntegerOn(kr, u"CoolingRecoveryType") != IntegerOn(kp, u"CoolingRecoveryType"))
        return true;
    // The recovery types are already known to be equal at this point, so looking at one side is
    // enough. The value matters for type 2505 alone; under another type a differing value is
    // ignored.
    if (IntegerOn(kr, u"CoolingRecoveryType") == 2505 &&
        NumberOn(kr, u"CoolingRecoveryValue") != NumberOn(kp, u"CoolingRecoveryValue"))
        return true;
    return NumberOn(kr, u"CoolerAirFlow") != NumberOn(kp, u"CoolerAirFlow") ||
           BooleanOn(kr, u"CoolerLightingRegulation") != BooleanOn(kp, u"CoolerLightingRegulation") ||
           NumberOn(kr, u"CoolerLighting") != NumberOn(kp, u"CoolerLighting");
}

bool CasesDiffer(TXMLNode* Case, TXMLNode* Twin)
{
    // The comparison is exact, without the two-decimal rounding of R2, and a field missing on one
    // side equals a stored 0 on the other.
    for (const char16_t* tag : {u"ChilledCounterLength", u"ChilledCounterAirFlow",
                                u"ChilledCounterLightingDensity", u"ChilledCounterAntiCondensation"})
        if (NumberOn(Case, tag) != NumberOn(Twin, tag))
            return true;
    return false;
}

bool DisplayCaseClassTest(const TContext& c, const QString& Class)
{
    // Same preconditions as for the walk-in classes, with the total case length in place of the
    // area. The defrosting type is compared first, then the cases one by one, then the remaining
    // class settings; the first difference answers true.
    const QString option = QStringLiteral("CHILLED_COUNTER");
    if (!ZoneHasCategoryOption(ZoneOfBlock(c.R), option) || !ZoneHasCategoryOption(ZoneOfBlock(c.P), option))
        return false;
    TXMLNode* kr = c.R->FindChildNode(Class);
    TXMLNode* kp = c.P->FindChildNode(Class);
    if (!kr || !kp || CasesLength(kr) <= 0)
        return false;
    if (IntegerOn(kr, u"DefrostingType") != IntegerOn(kp, u"DefrostingType"))
        return true;
    // Cases are matched by companion, not by position, so reordering them is no change. This pass
    // finds those removed or altered in the proposal; it starts at 1 because the first entry of
    // the list is not compared.
    const std::vector<TXMLNode*> casesR = CasesOf(kr);
    for (std::size_t i = 1; i < casesR.size(); ++i) {
        TXMLNode* twin = FindCompanionChilledCounter(casesR[i], BuildingOfNode(c.P));
        if (!twin || CasesDiffer(casesR[i], twin))
            return true;
    }
    // The reverse pass finds cases added by the proposal. Matched pairs were already compared
    // above, so the existence of a companion is all it checks.
    const std::vector<TXMLNode*> casesP = CasesOf(kp);
    for (std::size_t i = 1; i < casesP.size(); ++i)
        if (!FindCompanionChilledCounter(casesP[i], BuildingOfNode(c.R)))
            return true;
    if (IntegerOn(kr, u"DefrostingControlType") != IntegerOn(kp, u"DefrostingControlType") ||
        IntegerOn(kr, u"AntiCondensationControlType") != IntegerOn(kp, u"AntiCondensationControlType") ||
        NumberOn(kr, u"Efficiency") != NumberOn(kp, u"Efficiency") ||
        BooleanOn(kr, u"MechanicUnderCooling") != BooleanOn(kp, u"MechanicUnderCooling") ||
        BooleanOn(kr, u"CoolingLightingRegulation") != BooleanOn(kp, u"CoolingLightingRegulation") ||
        IntegerOn(kr, u"CoolingRecoveryType") != IntegerOn(kp, u"CoolingRecoveryType"))
        return true;
    return IntegerOn(kr, u"CoolingRecoveryType") == 2505 &&
           NumberOn(kr, u"CoolingRecoveryValue") != NumberOn(kp, u"CoolingRecoveryValue");
}

// The study of R's building for the network test.
TXMLNode* StudyForNetwork(TXMLNode* R)
{
    // Accepts three sorts of node: the study itself, a zone, or an item of the CVC or Chaudiere
    // section, recognised by the section two levels above it. Another node raises. The result may
    // be null when the building has no study, and the network then reads as 0.
    if (R->HasLocalName(u"Etude"))
        return R;
    TXMLNode* building = BuildingOfZone(R);
    if (!building) {
        TXMLNode* data = R->ParentNode();
        TXMLNode* section = data ? data->ParentNode() : nullptr;
        if (section && (section->HasLocalName(u"CVC") || section->HasLocalName(u"Chaudiere")))
            building = BuildingOfSystem(R);
    }
    if (!building)
        throw EOrvException(QStringLiteral("Vocation.CompareAutonomousNetwork - Type de node non prévu : ") +
                            R->LocalName());
    return building->FindChildNode(u"Etude");
}

// Declared ahead because the table below points to it, while its body calls EvaluateConditions,
// which reads that table.
bool TestNotMesure(const TContext& c);

// Entries are called by enum ordinal and must stay in enum order; the labels are no more than
// comments. EvaluateConditions guarantees a proposed node, and also a reference node unless
// ReadsProposedOnly lists the kind, so most tests use R and P without checking them.
const std::array<TTest, MeasureCompareCount>& Tests()
{
    static const std::array<TTest, MeasureCompareCount> tests = {
        // Value
        [](const TContext& c) { return R2(c.DR()) < R2(c.DP()); },
        // InvValue
        [](const TContext& c) { return R2(c.DP()) < R2(c.DR()); },
        // Effect
        [](const TContext& c) {
            // The proposed code must be the one this condition is about, and must differ from the
            // reference. Effects are compared last, because EffectOf walks the catalogue for each
            // code.
            return c.IP() == c.A() && c.IR() != c.IP() && EffectOf(c, c.IR()) < EffectOf(c, c.IP());
        },
        // NotNull
        [](const TContext& c) { return c.DP() != 0; },
        // Bit
        [](const TContext& c) {
            // All bits of the mask must be set in the proposal and not all of them in the
            // reference. With mask 6, proposed 7 and reference 3, the masked values are 6 and 2,
            // so the test holds; with reference 6 it fails.
            const int m = c.A();
            return m != 0 && (c.IP() & m) != (c.IR() & m) && (c.IP() & m) == m;
        },
        // BitNotInExisting
        [](const TContext& c) {
            // Looks at the reference alone: mask 4 holds for reference 3 and fails for 5. A mask
            // of 0 names no bit and answers false.
            const int m = c.A();
            return m != 0 && (c.IR() & m) != m;
        },
        // Exact
        [](const TContext& c) {
            // The parameters are compared unrounded with whole numbers, so a fractional parameter
            // cannot match.
            return c.IR() == c.Condition.Get_ElementIDBefore() && c.IP() == c.Condition.Get_ElementIDAfter();
        },
        // Is
        [](const TContext& c) { return c.DP() == c.Condition.Get_ElementIDAfter() && c.DR() != c.DP(); },
        // Diff
        [](const TContext& c) { return c.IR() != c.IP(); },
        // PropTrue
        [](const TContext& c) { return FieldBoolean(c.P, c.F); },
        // NotExTrue
        [](const TContext& c) { return !FieldBoolean(c.R, c.F); },
        // DiffSystem
        [](const TContext& c) { return c.IR() != c.IP(); },
        // IsUniqueCVC
        [](const TContext& c) { return !CompanionIn(c.P, &FindCompanionCVC, c.R); },
        // IsUniqueChiller
        [](const TContext& c) {
            // A twin with no chillers counts as no twin, so a group that was empty in the
            // reference and is now filled is still unique.
            TXMLNode* twin = CompanionIn(c.P, &FindCompanionRefroidisseur, c.R);
            return !twin || IntegerOn(twin, u"ChillersNumber") == 0;
        },
        // IsUniqueBoiler
        [](const TContext& c) {
            TXMLNode* twin = CompanionIn(c.P, &FindCompanionChaudiere, c.R);
            return !twin || IntegerOn(twin, u"BoilersNumber") == 0;
        },
        // Better
        [](const TContext& c) { return c.DP() == c.Condition.Get_ElementIDAfter() && c.DR() < c.DP(); },
        // SameDouble
        [](const TContext& c) { return c.DR() == c.DP(); },
        // NotMesure
        &TestNotMesure,
        // IsElectric
        [](const TContext& c) {
            const int type = IntegerOn(c.P, u"ZonesCVCTerminalHeatingType");
            const int energy = IntegerOn(c.P, u"ZonesCVCTerminalHeatingEnergy");
            // One of four cases is enough: the perimeter type 1471, the terminal type 1442 with
            // any energy, the type 1444 with energy 1416, or energy 1411 with a type other than 0.
            return IntegerOn(c.P, u"ZonesCVCTerminalPerimHeatingType") == 1471 || type == 1442 ||
                   (type == 1444 && energy == 1416) || (type != 0 && energy == 1411);
        },
        // 3lamps
        [](const TContext& c) {
            return (NumberOn(c.P, u"ZonesAddedReflectorOnT12") > 0 &&
                    NumberOn(c.P, u"ZonesFinalT12Repartition") > 0) ||
                   (NumberOn(c.P, u"ZonesAddedReflectorOnT8") > 0 &&
                    NumberOn(c.P, u"ZonesFinalT8Repartition") > 0) ||
                   (NumberOn(c.P, u"ZonesAddedReflectorOnT5") > 0 &&
                    NumberOn(c.P, u"ZonesFinalT5Repartition") > 0);
        },
        // LowFactBallast
        [](const TContext& c) {
            return NumberOn(c.P, u"ZonesAddedLowFactBallastOnT8") > 0 &&
                   NumberOn(c.P, u"ZonesFinalT8Repartition") > 0;
        },
        // BasementWallIsolation
        [](const TContext& c) {
            // Both codes are checked before the coefficients are read, which keeps the table index
            // in range. Going from 1570 to 1572 holds, since 0.99 < 1.94; the reverse fails.
            const int r = c.IR();
            const int p = c.IP();
            return IsBasementId(r) && IsBasementId(p) && BasementCoefficient(p) < BasementCoefficient(r);
        },
        // HeatPumpsType
        [](const TContext& c) {
            // A reference that already had type 1631 with heat pump terminals rules the measure
            // out. Type 1631 without such terminals does not, so adding the terminals can still
            // make the test hold.
            IOrvMeasureServices& services = MeasureServices();
            if (IntegerOn(c.R, u"HeatPumpsType") == 1631 &&
                services.HasHeatPumpTerminals(BuildingOfNode(c.R)))
                return false;
            if (!services.HasHeatPumpTerminals(BuildingOfNode(c.P)))
                return false;
            return IntegerOn(c.P, u"HeatPumpsType") == 1631 && IntegerOn(c.P, u"GeoType") != 1643;
        },
        // ChillerChanged
        [](const TContext& c) {
            // Both sides must have chillers, so adding or removing a whole group is not a change
            // here.
            if (IntegerOn(c.R, u"ChillersNumber") <= 0 || IntegerOn(c.P, u"ChillersNumber") <= 0)
                return false;
            if (NumberOn(c.R, u"ChillerCapacity") != NumberOn(c.P, u"ChillerCapacity") ||
                IntegerOn(c.R, u"ChillersNumber") != IntegerOn(c.P, u"ChillersNumber") ||
                NumberOn(c.R, u"ChillersType") != NumberOn(c.P, u"ChillersType") ||
                IntegerOn(c.R, u"ChillersPriority") != IntegerOn(c.P, u"ChillersPriority"))
                return true;
            // Reached when everything else is equal. A condenser change then counts unless the new
            // type is 1622 or 1623; with another difference above, the condenser type plays no
            // part.
            const int condenser = IntegerOn(c.P, u"ChillersCondenserType");
            if (IntegerOn(c.R, u"ChillersCondenserType") == condenser)
                return false;
            return condenser != 1622 && condenser != 1623;
        },
        // Rezoning
        [](const TContext& c) {
            // A zone that loses its system counts as rezoned. One given another system counts only
            // if that system has a companion in the reference building, so moving it to a newly
            // added system answers false.
            const QString cvcP = FieldText(c.P, QStringLiteral("CVC"));
            if (FieldText(c.R, QStringLiteral("CVC")) == cvcP)
                return false;
            if (cvcP.isEmpty())
                return true;
            TXMLNode* system = SystemOfZone(c.P);
            return system && FindCompanionCVC(system, BuildingOfNode(c.R));
        },
        // EfficiencyValue
        [](const TContext& c) {
            // Heating and cooling are judged apart, each only when enabled on both sides, and a
            // gain in one is enough. Heating from 0.80 to 0.85 holds even if cooling gets worse;
            // 0.801 to 0.802 is no gain after rounding.
            bool result = false;
            if (BooleanOn(c.R, u"ZonesCVCTerminalHeatingEnabled") &&
                BooleanOn(c.P, u"ZonesCVCTerminalHeatingEnabled"))
                result = R2(NumberOn(c.R, u"ZonesCVCTerminalHeatingEfficiency")) <
                         R2(NumberOn(c.P, u"ZonesCVCTerminalHeatingEfficiency"));
            if (BooleanOn(c.R, u"ZonesCVCTerminalCoolingEnabled") &&
                BooleanOn(c.P, u"ZonesCVCTerminalCoolingEnabled"))
                result = result || R2(NumberOn(c.R, u"ZonesCVCTerminalCoolingEfficiency")) <
                                       R2(NumberOn(c.P, u"ZonesCVCTerminalCoolingEfficiency"));
            return result;
        },
        // ExtWallExist
        [](const TContext& c) {
            return NumberOn(c.P, u"ZonesWallAreaN") > 0 || NumberOn(c.P, u"ZonesWallAreaS") > 0 ||
                   NumberOn(c.P, u"ZonesWallAreaE") > 0 || NumberOn(c.P, u"ZonesWallAreW") > 0;
        },
        // WalkInCoolerLow, WalkInCoolerMid
        [](const TContext& c) { return WalkInClassTest(c, QStringLiteral("LowTempWalkInCooler")); },
        [](const TContext& c) { return WalkInClassTest(c, QStringLiteral("MidTempWalkInCooler")); },
        // ChilledCounterLow, Mid, High
        [](const TContext& c) { return DisplayCaseClassTest(c, QStringLiteral("LowTempChilledCounter")); },
        [](const TContext& c) { return DisplayCaseClassTest(c, QStringLiteral("MidTempChilledCounter")); },
        [](const TContext& c) { return DisplayCaseClassTest(c, QStringLiteral("HighTempChilledCounter")); },
        // IsInProp, IsNotInProp
        [](const TContext& c) { return c.DR() == c.Condition.Get_ElementIDAfter(); },
        [](const TContext& c) { return c.DR() != c.Condition.Get_ElementIDAfter(); },
        // BoilersPresent
        [](const TContext& c) { return MeasureServices().CountActiveBoilerGroups(BuildingOfNode(c.P)) > 0; },
        // IntLightingRegulation
        [](const TContext& c) {
            // The proposed code must be the condition's own, must differ from the reference and
            // must save strictly more. Two controls with equal factors answer false.
            return c.IP() == c.A() && c.IR() != c.IP() &&
                   LightingControlFactor(c.IP()) > LightingControlFactor(c.IR());
        },
        // HVACRecoverySystem
        [](const TContext& c) {
            return c.IP() == c.A() && c.IR() != c.IP() &&
                   RecoveryEfficiency(c.IP()) > RecoveryEfficiency(c.IR());
        },
        // ChillersPresent
        [](const TContext& c) { return MeasureServices().CountActiveChillerGroups(BuildingOfNode(c.P)) > 0; },
        // NotPoolPresent
        [](const TContext& c) {
            // P is a system here, and the first zone it serves stands for all of them. No zone, no
            // pool option or a pool area of 0 each answer true.
            TXMLNode* zone = MeasureServices().FindZoneByCVC(BuildingOfNode(c.P), IdOf(c.P), QString());
            if (!zone || !ZoneHasCategoryOption(zone, QStringLiteral("POOL")))
                return true;
            return NumberOn(zone, u"ZonesPoolArea") == 0;
        },
        // NotDessiccantSystemPresent
        [](const TContext& c) {
            IOrvMeasureServices& services = MeasureServices();
            TXMLNode* zone = services.FindZoneByCVC(BuildingOfNode(c.P), IdOf(c.P), QString());
            // A system serving no zone answers false here, whereas NotPoolPresent answers true for
            // it.
            if (!zone)
                return false;
            if (!ZoneHasCategoryOption(zone, QStringLiteral("CHILLED_COUNTER")))
                return true;
            // The dehumidification code is looked at only when the zone has the option and some
            // case length, so code 3201 left in a block without cases does not count.
            TXMLNode* block = zone->FindChildNode(u"ZonesChilledCounters");
            if (services.GetTotalDisplayCaseLength(block) <= 0)
                return true;
            return IntegerOn(block, u"ChilledCountersDehumidification") != 3201;
        },
        // CVCIsUsed
        [](const TContext& c) { return MeasureServices().GetServedZoneCount(c.P) > 0; },
        // NotZoneNoCo2, NotZoneNoCentralCommand
        [](const TContext& c) { return ZonesWithout(c, QStringLiteral("NO_CO2")); },
        [](const TContext& c) { return ZonesWithout(c, QStringLiteral("NO_CENTRAL_COMMAND")); },
        // ChilledCounterPresent
        [](const TContext& c) {
            IOrvMeasureServices& services = MeasureServices();
            return services.HasDisplayCasesOnSystem(c.R) && services.HasDisplayCasesOnSystem(c.P);
        },
        // ZoneHasOption, NotZoneHasOption
        [](const TContext& c) { return ZoneHasCategoryOption(c.R, c.Condition.Get_TextParam()); },
        [](const TContext& c) { return !ZoneHasCategoryOption(c.R, c.Condition.Get_TextParam()); },
        // NewBoilerHeatPump
        [](const TContext& c) {
            IOrvMeasureServices& services = MeasureServices();
            // The order of the two halves matters for speed alone; both must hold, so a heat pump
            // boiler already in the reference building answers false.
            return !services.HasHeatPumpBoiler(BuildingOfNode(c.R)) &&
                   services.HasHeatPumpBoiler(BuildingOfNode(c.P));
        },
        // WalkInCoolerPresent
        [](const TContext& c) {
            IOrvMeasureServices& services = MeasureServices();
            return services.HasWalkInsOnSystem(c.R) && services.HasWalkInsOnSystem(c.P);
        },
        // OilOnAutonomousNetworkOnly
        [](const TContext& c) {
            // Networks 17 to 20 and 22 pass. A missing study or network reads as 0 and fails.
            const int network = IntegerOn(StudyForNetwork(c.R), u"DistributionNetwork");
            return network >= 17 && network <= 22 && network != 21;
        },
        // ChillerIsActive, BoilerIsActive
        [](const TContext& c) { return IntegerOn(c.P, u"ChillersNumber") > 0; },
        [](const TContext& c) { return IntegerOn(c.P, u"BoilersNumber") > 0; },
        // DiffCVCAPeripheral
        [](const TContext& c) {
            const QString type = QStringLiteral("ZonesCVCTerminalPerimHeatingType");
            // The low 16 bits of the type are compared, so higher bits do not count as a change:
            // 67007, which is 65536 + 1471, equals 1471. A change of the radiant flag is enough by
            // itself.
            return (FieldInteger(c.R, type) & 0xFFFF) != (FieldInteger(c.P, type) & 0xFFFF) ||
                   BooleanOn(c.R, u"ZonesCVCTerminalPerimRadiant") !=
                       BooleanOn(c.P, u"ZonesCVCTerminalPerimRadiant");
        },
        // Dummy
        [](const TContext&) { return true; },
    };
    return tests;
}

// The tests that read the proposed side alone, and so answer without R.
bool ReadsProposedOnly(TMeasureCompare Kind)
{
    using enum TMeasureCompare;
    // A kind listed here may be called with a null R, so its test must not use R without a check;
    // the IsUnique tests pass it to CompanionIn, which allows null. A kind left out answers false
    // when there is no reference, which is the default for a new kind.
    switch (Kind) {
    case mcNotNull:
    case mcPropTrue:
    case mcIsUniqueCVC:
    case mcIsUniqueChiller:
    case mcIsUniqueBoiler:
    case mcIsElectric:
    case mc3lamps:
    case mcLowFactBallast:
    case mcExtWallExist:
    case mcBoilersPresent:
    case mcChillersPresent:
    case mcNotPoolPresent:
    case mcNotDessiccantSystemPresent:
    case mcCVCIsUsed:
    case mcNotZoneNoCo2:
    case mcNotZoneNoCentralCommand:
    case mcChillerIsActive:
    case mcBoilerIsActive:
    case mcDummy:
        return true;
    default:
        return false;
    }
}

// The parameter is rounded to a whole number by these tests.
bool RoundsParameter(TMeasureCompare Kind)
{
    using enum TMeasureCompare;
    // Must list exactly the kinds whose tests call TContext::A(). Exact, Is, Better and the InProp
    // tests use the parameter as stored and are left out.
    return Kind == mcEffect || Kind == mcBit || Kind == mcBitNotInExisting || Kind == mcNotMesure ||
           Kind == mcIntLightingRegulation || Kind == mcHVACRecoverySystem;
}

bool TestNotMesure(const TContext& c)
{
    if (!c.R || !c.P)
        return false;
    // The parameter is the catalogue ID of the other measure. An ID that is not found answers
    // false, not true, so a reference to a removed measure blocks this one.
    TXMLMesureItem* other = ReferredCatalogue(c.Catalogue).FindByID(c.A());
    if (!other)
        return false;
    // The check is by address. If measure 1 requires "not 2" and measure 2 requires "not 1", both
    // from the referred catalogue, evaluating 1 starts 2, which finds 1 on the stack and fails;
    // "not 2" then holds for 1.
    const std::vector<const TXMLMesureItem*>& evaluating = Evaluating();
    if (std::find(evaluating.begin(), evaluating.end(), other) != evaluating.end())
        return false;
    // The catalogue first given is passed on, and the nested call looks up the referred one again.
    // The same two nodes are used, so the other measure's conditions must make sense for them.
    return !EvaluateConditions(c.Catalogue, c.R, c.P, *other);
}

}  // namespace

bool EvaluateConditions(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                        TXMLMesureItem& Item)
{
    std::vector<const TXMLMesureItem*>& evaluating = Evaluating();
    // Pushed before the first condition is read, so that a NotMesure naming this very measure
    // finds it on the stack.
    evaluating.push_back(&Item);
    // Pops in a destructor because parsing a keyword or running a test can raise; an entry left
    // behind would make later NotMesure tests on that measure answer false.
    struct TPop
    {
        std::vector<const TXMLMesureItem*>& Stack;
        ~TPop() { Stack.pop_back(); }
    } pop{evaluating};

    // Stays false when there are no conditions, so such a measure does not apply. Otherwise every
    // condition must hold, and the first failure ends the loop.
    bool result = false;
    const TXMLConditionList& conditions = Item.Get_Condition();
    for (int i = 0; i < conditions.Count(); ++i) {
        const TXMLCondition* condition = conditions.Get_Item(i);
        const TMeasureCompare kind = condition->Get_IntegerCompare();
        // Dummy is settled before the node checks, so a measure with that single condition holds
        // even with no nodes at all. It does not end the loop: a later condition can still turn
        // the result to false.
        if (kind == TMeasureCompare::mcDummy)
            result = true;
        else if (!Proposed || (!Reference && !ReadsProposedOnly(kind)))
            result = false;
        else
            result = Tests()[static_cast<std::size_t>(kind)](
                TContext{Catalogue, *condition, Reference, Proposed, condition->Get_FieldName()});
        if (!result)
            break;
    }
    return result;
}

void ParseConditions(TXMLMesureItem& Item)
{
    // Run for its side effects, as no result is kept: an unknown keyword raises here instead of
    // during an evaluation, and each kind stays cached in its condition.
    const TXMLConditionList& conditions = Item.Get_Condition();
    for (int i = 0; i < conditions.Count(); ++i) {
        const TXMLCondition* condition = conditions.Get_Item(i);
        if (RoundsParameter(condition->Get_IntegerCompare()))
            RoundToInteger(condition->Get_ElementIDAfter());
    }
}
