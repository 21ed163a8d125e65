/*
 * Composes small XML documents in memory, runs the zones step of the builder on them and checks
 * the spaces, HVAC links, flags, messages and log text that result. The string helpers work from
 * the inside out: single elements go into zones and systems, zones into categories, and Load sets
 * everything in one root document that Map hands to BuildZones. Model systems have to be in the
 * building before Map runs, because zones are matched to them by XML id. Within a test, successive
 * mappings reuse the same Building, Flags and ZoneDoc, so a loop over cases clears whatever it is
 * about to count or look up.
 */
#include "built_building_fixture.h"

#include "document/zones/zone_sections.h"
#include "framework/base/orv_exception.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/builder/zone_mapping.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/hvac_system.h"

namespace
{

using namespace builder_test;

// Seventeen significant digits are enough to identify any double, so a computed value such as
// 3.41214163312794 * 2 is written without loss and the expected results can be compared as
// doubles.
QString N(const char* Tag, double Value)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(Tag))
        .arg(Value, 0, 'g', 17);
}
QString Yes(const char* Tag)
{
    return V(Tag, 1);
}
// For elements read as plain text, such as CVC or ZonesGeometryIndex, with no inner ValueDouble.
// The text goes in unescaped, so it must already be valid XML content.
QString T(const char* Tag, const QString& Text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(Tag), Text);
}

// A zone's own elements come first: a listed glazing on every side follows.
QString Zone(const QString& Id, const QString& More = {})
{
    // A test that sets one of these tags in More leaves two elements of that name in the zone. The
    // expectations hold for the first one, which is why the defaults are appended last.
    QString glazing;
    for (const char* tag : {"ZonesWindowTypeN", "ZonesWindowTypeE", "ZonesWindowTypeS", "ZonesWindowTypeW"})
        glazing += N(tag, 1310);
    // All three parts are replaced in a single arg call, so a percent sign inside More is not
    // taken for a placeholder. The display name, "Zone A" for the id A, returns in space names,
    // messages and the names of the zones' own systems.
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>Zone %1</DisplayName>%2%3</DataItem>")
        .arg(Id, More, glazing);
}
// A category after its template zone.
QString Category(const QString& Options, const QString& Zones)
{
    // The empty leading item yields no space: a category with one zone is expected to give exactly
    // one. Options holds name=value text such as PLENUM=1 and applies to the whole category.
    return QStringLiteral("<ZoneCategoryDataItem><Options>%1</Options><Data><DataItem/>%2</Data>"
                          "</ZoneCategoryDataItem>")
        .arg(Options, Zones);
}
QString System(const QString& Id, int Type, const QString& More = {})
{
    // The document name starts with "Système" while AddSystem names the model system "Central", so
    // an expected text shows which of the two names was used.
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>Système %1</DisplayName>%2%3</DataItem>")
        .arg(Id, N("SystemType", Type), More);
}

// SystemType of the two pool cases in the direct assignment test; its other cases are built on
// 2004.
constexpr int Unizone = 1213;

// The zones step on a document of the test's own.
class ZoneMapping : public BuiltBuildingTest
{
protected:
    // The zone classes are installed before any document is loaded and reset in the destructor, so
    // they do not outlast the test. DOE-2 is the starting engine, but a test that assigns an empty
    // TBuildFlags loses that choice and has to set the engine again if it matters.
    ZoneMapping()
    {
        InstallZoneClasses();
        Flags.Engine = TOrvCalculationType::ctDOE2;
    }
    ~ZoneMapping() override { ResetZoneClasses(); }

    // The returned reference points into ZoneDoc, a member so that the document outlives this
    // call. The next Load replaces its content, so a reference from an earlier call must not be
    // kept. The empty category and the empty system item come first, as the template does inside a
    // category.
    TXMLVocation& Load(const QString& Categories, const QString& Systems = {}, const QString& Study = {})
    {
        const QString xml = QStringLiteral("<Root><VocationItem><Etude>%1</Etude><Zones><ZoneCategoryData>"
                                           "<ZoneCategoryDataItem/>%2</ZoneCategoryData></Zones>"
                                           "<CVC><Data><DataItem/>%3</Data></CVC></VocationItem></Root>")
                                .arg(Study, Categories, Systems);
        ZoneDoc.LoadFromBytes(xml.toUtf8());
        return *ZoneDoc.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    }
    void Map(const QString& Categories, const QString& Systems = {}, const QString& Study = {})
    {
        // Derived on each call, so a test only chooses Engine and the two flags cannot disagree.
        // ctDOE22 counts as not DOE-2 here. The other flags are passed on as the previous mapping
        // left them.
        Flags.NotDoe2 = Flags.Engine != TOrvCalculationType::ctDOE2;
        BuildZones(Load(Categories, Systems, Study), *Building, Flags);
    }
    // A model system of a document system.
    TOrvHvacCustomSystem* AddSystem(TOrvHvacSystemType Type, const QString& Id)
    {
        // To be called before Map. The XML id is what ties this system to the document's, and a
        // document system without such a counterpart leaves its zones without a central system.
        TOrvHvacCustomSystem* system = Building->NewHvac(Type, TOrvHvacSystemType::sysNil, true);
        system->SetXMLID(Id);
        system->SetName(QStringLiteral("Central ") + Id);
        return system;
    }

    // Ids in the order of the building's own list, so a comparison checks both which spaces were
    // made and their sequence.
    std::vector<QString> SpaceIds() const
    {
        std::vector<QString> ids;
        for (const TOrvCustomBuildingSpace* space : Building->BuildingSpaces())
            ids.push_back(space->XMLID());
        return ids;
    }
    // Index in the building's list, not a geometry index. Tests fetch the space again after each
    // mapping, since the list is cleared between cases.
    TOrvCustomBuildingSpace* Space(int Index = 0) const { return Building->BuildingSpaces().GetItem(Index); }
    // The raised text, empty when nothing is raised.
    QString Raised(const QString& Categories)
    {
        // Only EOrvException is turned into text. Another kind of exception passes through and
        // fails the test instead of being mistaken for an expected message.
        try {
            Map(Categories);
        } catch (const EOrvException& e) {
            return e.Message();
        }
        return {};
    }

    TBuildFlags Flags;
    TXMLDocument ZoneDoc;
};

// The index is written as plain text and counts from 0 across all categories of the document, not
// within one.
QString Indexed(const char* Id, int GeometryIndex, const QString& More = {})
{
    return Zone(QLatin1String(Id), T("ZonesGeometryIndex", QString::number(GeometryIndex)) + More);
}

// The zones carry no geometry index here. The two categories are read one after the other, so C
// follows A and B.
TEST_F(ZoneMapping, OutsideGeometryModeTheZonesComeInDocumentOrder)
{
    Map(Category({}, Zone(QStringLiteral("A")) + Zone(QStringLiteral("B"))) +
        Category(QStringLiteral("PLENUM=1"), Zone(QStringLiteral("C"))));
    EXPECT_EQ(SpaceIds(), (std::vector<QString>{"A", "B", "C"}));
    EXPECT_EQ(Space(0)->Name(), QStringLiteral("Zone A"));
    // Outside geometry mode even DOE-2 builds the plenum zones.
    EXPECT_EQ(Space(2)->TypeOf(), TOrvBuildingSpaceType::bstPlenum);
    EXPECT_EQ(Space(0)->TypeOf(), TOrvBuildingSpaceType::bstConditioned);
    EXPECT_TRUE(Warnings().empty());
}

// A has index 2, B 0 and C 1, which gives B, C, A even though C sits in another category.
// GeometryIndex ends at 3, one past the last index used.
TEST_F(ZoneMapping, InGeometryModeTheSpacesFollowTheGeometryIndexes)
{
    Flags.GeometryMode = true;
    Map(Category({}, Indexed("A", 2) + Indexed("B", 0)) + Category({}, Indexed("C", 1)));
    EXPECT_EQ(SpaceIds(), (std::vector<QString>{"B", "C", "A"}));
    EXPECT_EQ(Flags.GeometryIndex, 3);
}

// Indexes 0 to 3 belong to A, P1, B and P2. DOE-2 keeps 0 and 2 and must step over 1 and 3 without
// treating them as missing. Two zones are skipped, yet a single warning is expected.
TEST_F(ZoneMapping, DoeTwoSkipsThePlenumZonesButUsesUpTheirIndexes)
{
    Flags.GeometryMode = true;
    const QString categories = Category(QStringLiteral("PLENUM=1"), Indexed("P1", 1) + Indexed("P2", 3)) +
                               Category({}, Indexed("A", 0) + Indexed("B", 2));
    Map(categories);
    EXPECT_EQ(SpaceIds(), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(Warnings(), std::vector<int>{100202});
    EXPECT_EQ(Building->Warnings()[0], QStringLiteral("Feature=Plénums"));

    // Another engine builds them as plenum spaces.
    Building->BuildingSpaces().Clear();
    // Warnings accumulate in the building, so the one from the DOE-2 pass has to go before the
    // second pass can be shown to give none. Flags are renewed as well, because they hold the
    // geometry index the first pass reached.
    Building->Warnings().Clear();
    Flags = {};
    Flags.GeometryMode = true;
    Flags.Engine = TOrvCalculationType::ctEPlus;
    Map(categories);
    EXPECT_EQ(SpaceIds(), (std::vector<QString>{"A", "P1", "B", "P2"}));
    EXPECT_EQ(Space(1)->TypeOf(), TOrvBuildingSpaceType::bstPlenum);
    EXPECT_TRUE(Warnings().empty());
}

// Index 3 is absent between C at 2 and D at 4. DOE-2 tolerates a pass without a space, as skipped
// plenums need, and goes on to name the missing index; the other engines stop at the first pass
// that makes none, with a general message.
TEST_F(ZoneMapping, AGeometryIndexNoZoneCarriesEndsTheBuild)
{
    const QString categories =
        Category({}, Indexed("A", 0) + Indexed("B", 1) + Indexed("C", 2) + Indexed("D", 4));
    const std::pair<TOrvCalculationType, QString> cases[] = {
        {TOrvCalculationType::ctDOE2, QStringLiteral("Erreur avec Géométrie... Zone #3 introuvable !")},
        // A pass that makes no space is the first thing the other engines see.
        {TOrvCalculationType::ctEPlus, QStringLiteral("Ne devrait jamais arriver !")},
        {TOrvCalculationType::ctDOE22, QStringLiteral("Ne devrait jamais arriver !")},
    };
    for (const auto& [engine, text] : cases) {
        // Renewed for each engine because the failed build has already advanced the geometry
        // index. The spaces of the earlier cases may stay: only the message is compared.
        Flags = {};
        Flags.GeometryMode = true;
        Flags.Engine = engine;
        EXPECT_EQ(Raised(categories), text);
    }
}

// With no zone at all, index 0 is not reported as missing, unlike a gap between existing zones.
TEST_F(ZoneMapping, ABuildingWithoutZonesMakesNoSpace)
{
    Flags.GeometryMode = true;
    EXPECT_EQ(Raised(Category({}, {})), QString());
    EXPECT_EQ(Building->BuildingSpaces().Count(), 0);
}

// With 50 underground, 200 - 50 leaves 150. With 250 the subtraction would go negative, so the
// area stays at 200 and error 100013 is added. The underground part keeps the entered figure in
// both cases.
TEST_F(ZoneMapping, TheBasementFloorComesOffTheZoneAreaUnlessItIsLarger)
{
    const std::tuple<double, double, std::vector<int>> cases[] = {
        {50, 150, {}},
        {250, 200, {100013}},
    };
    for (const auto& [basement, area, errors] : cases) {
        Building->BuildingSpaces().Clear();
        Building->Errors().Clear();
        Map(Category({}, Zone(QStringLiteral("A"), N("ZonesArea", 200) + Yes("ZonesSoilContactBasement") +
                                                       N("ZonesBasementFloorArea", basement) +
                                                       N("ZonesBasementWallIsolation", 1599))));
        EXPECT_DOUBLE_EQ(Space()->ZoneArea(), area) << basement;
        EXPECT_DOUBLE_EQ(Space()->UnderGround().Area(), basement);
        EXPECT_EQ(Errors(), errors) << basement;
    }
    // The errors are cleared at the start of each case, so this reads the message of the last one,
    // where the basement is larger than the zone.
    EXPECT_EQ(Error(0), QStringLiteral("SpaceName=Zone A\nXMLID=A"));
}

TEST_F(ZoneMapping, AUserGlazingKeepsTheModelsGlassTypeAndTakesItsValues)
{
    Map(Category({}, Zone(QStringLiteral("A"), N("ZonesWindowAreaN", 12) + N("ZonesWindowTypeN", 1399) +
                                                   N("ZonesWindowUN", 0.4) + N("ZonesWindowCARSN", 0.6) +
                                                   N("ZonesWindowAreaS", 8) + N("ZonesWindowTypeS", 1312) +
                                                   N("ZonesWindowUS", 0.9))));
    const TOrvOutsideWindows& windows = Space()->OutsideWindows();
    const TOrvOutsideWindow* north = windows.Window(TOrvOrientation::oNorth);
    const TOrvOutsideWindow* south = windows.Window(TOrvOrientation::oSouth);
    // Fatal on failure, because both pointers are dereferenced right below.
    ASSERT_TRUE(north != nullptr && south != nullptr);
    EXPECT_EQ(north->GlassType(), TOrvGlassType::gtUndefined);
    EXPECT_DOUBLE_EQ(north->GlassConductance(), 0.4);
    EXPECT_DOUBLE_EQ(north->CarsCoeff(), 0.6);
    EXPECT_DOUBLE_EQ(north->StoredArea(), 12);
    // A listed glazing is its type; the document's values stay unread.
    EXPECT_EQ(south->GlassType(), TOrvGlassType::gt2005);
    EXPECT_NE(south->GlassConductance(), 0.9);
    EXPECT_DOUBLE_EQ(south->StoredArea(), 8);
    // Outside the code-compliance rules every window is fixed, frameless.
    EXPECT_EQ(north->TypeOf(), TOrvWindowType::wtFixedNoFrame);
}

// One zone served by "{S1}" (a system of the document, of Type) with its
// own elements.
QString Served(const QString& More, const char* Cvc = "{S1}")
{
    // Only the zone's side of the link is written. The document system has to be passed to Map
    // separately, and its model counterpart, if there is one, comes from AddSystem.
    return Category({}, Zone(QStringLiteral("A"), T("CVC", QLatin1String(Cvc)) + More));
}

// The model system is {s1} and the zone names {S1}: ids match whatever their case. No system is
// created, so the count stays at 1, and the zone's terminal and perimeter choices are written into
// the heating of the central system itself.
TEST_F(ZoneMapping, AZoneItsCentralSystemServesDirectlyTakesItAndItsTerminalSettings)
{
    TOrvHvacCustomSystem* central = AddSystem(TOrvHvacSystemType::sys6, QStringLiteral("{s1}"));
    Map(Served(N("ZonesCVCTerminalHeatingType", 1441) + N("ZonesCVCTerminalHeatingPower", 30) +
               N("ZonesCVCTerminalPerimHeatingType", 1471) + N("ZonesCVCTerminalHeatingEfficiency", 80)),
        System(QStringLiteral("{S1}"), 2004));
    EXPECT_EQ(Space()->HvacSystem(), central);
    // The link runs both ways: the space holds its system and the system lists the space.
    EXPECT_TRUE(central->BuildingSpaces().IndexOf(Space()) >= 0);
    EXPECT_EQ(Building->HvacSystems().Count(), 1);
    const TOrvHvacCustomHeatingSystem& heating = central->HeatingSystem();
    EXPECT_EQ(heating.Terminal().Source().TypeOf(), TOrvHeatingSource::hsHotWater);
    EXPECT_DOUBLE_EQ(heating.Terminal().Source().NominalPower(), 30);
    EXPECT_EQ(heating.BaseBoard().Source().TypeOf(), TOrvHeatingSource::hsElectricity);
    // The zone's efficiencies and set-point reset belong to systems of its own.
    EXPECT_FALSE(central->VentilationSystem().SetPointReset());
    EXPECT_TRUE(Errors().empty());
}

// The cases reach the same outcome by different routes: a central system that serves only
// indirectly, one that supplies no other system, and none in the model at all. Each time the zone
// gets a new system whose type follows its terminal code.
TEST_F(ZoneMapping, AZoneWithoutAUsableCentralSystemGetsATerminalSystemOfItsOwn)
{
    struct Case
    {
        const char* Name;
        TOrvHvacSystemType Central;  // sysNil: the document system has no model system
        int Terminal, Perimeter;
        // Expected type, chosen by the terminal code: 1442 gives sys3, 1443 sys13, 1444 sys2 and
        // 1445 sys12. With no terminal, the perimeter code 1470 alone gives sys1.
        TOrvHvacSystemType Own;
        // Appended to the zone's display name to form the system's name, as in "Zone A Aero".
        const char* Suffix;
        // Whether the new system takes its make-up air from the central one. Without a model
        // central system the link is expected to be null.
        bool SuppliedByCentral;
    };
    const Case cases[] = {
        // A make-up air unit serves its zones indirectly whatever they say.
        {"make-up air", TOrvHvacSystemType::sys0, 1444, 0, TOrvHvacSystemType::sys2, " Unit", true},
        // A central system that supplies no other: nothing to join.
        {"central without supplied system", TOrvHvacSystemType::sys6, 1442, 0, TOrvHvacSystemType::sys3,
         " PAC", true},
        {"refused system", TOrvHvacSystemType::sysNil, 1443, 0, TOrvHvacSystemType::sys13, " Aero", false},
        {"fan coil", TOrvHvacSystemType::sysNil, 1445, 0, TOrvHvacSystemType::sys12, " VC", false},
        {"perimeter only", TOrvHvacSystemType::sysNil, 0, 1470, TOrvHvacSystemType::sys1, " Plinthes", false},
    };
    for (const Case& c : cases) {
        Building->BuildingSpaces().Clear();
        // Without this, the {S1} added for an earlier case would still be in the building, and the
        // cases meant to have no central system could find it. The spaces are cleared because
        // Space() reads index 0.
        Building->HvacSystems().Clear();
        TOrvHvacCustomSystem* central =
            c.Central == TOrvHvacSystemType::sysNil ? nullptr : AddSystem(c.Central, QStringLiteral("{S1}"));
        // The indirect mark is written only for a central system other than sys0. The make-up air
        // case leaves it out to show that sys0 is indirect without it.
        Map(Served(N("ZonesCVCTerminalHeatingType", c.Terminal) +
                   N("ZonesCVCTerminalPerimHeatingType", c.Perimeter) +
                   (central && c.Central != TOrvHvacSystemType::sys0 ? T("IsIndirectCVC", QStringLiteral("1"))
                                                                     : QString())),
            System(QStringLiteral("{S1}"), 2004));
        TOrvHvacCustomSystem* own = Space()->HvacSystem();
        // These two checks are fatal: the lines below dereference the system, and they would mean
        // little if it were the central one.
        ASSERT_NE(own, nullptr) << c.Name;
        ASSERT_NE(own, central) << c.Name;
        EXPECT_EQ(own->TypeOf(), c.Own) << c.Name;
        EXPECT_EQ(own->Name(), QStringLiteral("Zone A") + QLatin1String(c.Suffix)) << c.Name;
        EXPECT_TRUE(own->BuildingSpaces().IndexOf(Space()) >= 0) << c.Name;
        EXPECT_EQ(own->SysAirMakeUp(), c.SuppliedByCentral ? central : nullptr) << c.Name;
        // The opposite of the directly served zone, where the central system's reset stays off.
        EXPECT_TRUE(own->VentilationSystem().SetPointReset()) << c.Name;
    }
}

// By itself, terminal 1444 would give the zone a sys2 of its own, as in the make-up air case. Here
// the central system already supplies one, so the zone joins it and the count stays at 2.
TEST_F(ZoneMapping, AnIndirectZoneJoinsTheSystemItsCentralSystemSupplies)
{
    TOrvHvacCustomSystem* central = AddSystem(TOrvHvacSystemType::sys6, QStringLiteral("{S1}"));
    TOrvHvacCustomSystem* supplied = AddSystem(TOrvHvacSystemType::sys2, QStringLiteral("{S2}"));
    // This link is what separates the case from a central system without a supplied one, and it
    // has to exist before the mapping looks for it.
    central->AddOutSideAirto(supplied);
    Map(Served(T("IsIndirectCVC", QStringLiteral("1")) + N("ZonesCVCTerminalHeatingType", 1444)),
        System(QStringLiteral("{S1}"), 2004) + System(QStringLiteral("{S2}"), 2004));
    EXPECT_EQ(Space()->HvacSystem(), supplied);
    EXPECT_EQ(Building->HvacSystems().Count(), 2);
}

// Two kinds of refusal are compared. Terminals 1440 and 1441 depend on a central system, so
// without one the zone gets error 100039 and no system. Terminals 1442 and 1445 are reported under
// EnergyPlus, yet their system is still made.
TEST_F(ZoneMapping, TerminalsThatNeedACentralSystemOrThatEnergyPlusRefusesAreReported)
{
    struct Case
    {
        const char* Name;
        TOrvCalculationType Engine;
        int Terminal;
        std::vector<int> Errors;
        // Whether the space ends up with a system, which does not follow from the errors: the
        // 403004 and 403005 cases have both.
        bool System;
    };
    const Case cases[] = {
        {"electric terminal", TOrvCalculationType::ctDOE2, 1440, {100039}, false},
        {"hot-water terminal", TOrvCalculationType::ctEPlus, 1441, {100039}, false},
        {"heat pump", TOrvCalculationType::ctEPlus, 1442, {403004}, true},
        {"fan coil", TOrvCalculationType::ctEPlus, 1445, {403005}, true},
        {"heat pump under DOE-2", TOrvCalculationType::ctDOE2, 1442, {}, true},
        {"packaged unit", TOrvCalculationType::ctEPlus, 1444, {}, true},
    };
    for (const Case& c : cases) {
        Building->BuildingSpaces().Clear();
        Building->HvacSystems().Clear();
        Building->Errors().Clear();
        Flags = {};
        Flags.Engine = c.Engine;
        // The 2006 system is refused: the zone is one without a central system.
        Map(Served(N("ZonesCVCTerminalHeatingType", c.Terminal)), System(QStringLiteral("{S1}"), 2006));
        EXPECT_EQ(Errors(), c.Errors) << c.Name;
        EXPECT_EQ(Space()->HvacSystem() != nullptr, c.System) << c.Name;
        // Terminal 1442 raises this flag under either engine, even where EnergyPlus reports the
        // heat pump. The flags are renewed for each case so that it cannot carry over.
        EXPECT_EQ(Flags.HeatPumpLoopUsed, c.Terminal == 1442) << c.Name;
        // Only the two EnergyPlus refusals have codes in this range. Their text names the system
        // as the document does, since no model system was added for {S1}.
        if (c.Errors.size() == 1 && c.Errors[0] > 400000) {
            EXPECT_EQ(Error(0), QStringLiteral("HvacSystemName=Système {S1}\nXMLID={S1}")) << c.Name;
        }
    }
}

// Zones A and B share one model system, so a case can depend on which of them is assigned first as
// well as on what each contains.
TEST_F(ZoneMapping, TheDirectAssignmentChecksTheZonesGroundPoolAndCorridor)
{
    struct Case
    {
        const char* Name;
        QString Options;
        // Kind is the type of the model system added beforehand, SystemType the code its document
        // counterpart carries. The checks depend on both: the underground cases vary the first,
        // the corridor cases the second.
        TOrvHvacSystemType Kind;
        int SystemType;
        QString First, Second;
        std::vector<int> Errors;
    };
    // Completed by each case with a floor area: 50 of 200 leaves 150 above ground, a partly
    // underground zone, while 200 of 200 leaves nothing. Only the partly underground zone on a
    // sys4 is an error; the same zone on a sys6 is accepted.
    const QString basement =
        N("ZonesArea", 200) + Yes("ZonesSoilContactBasement") + N("ZonesBasementWallIsolation", 1599);
    // A pool its zone's space can hold, of a known dehumidification: the
    // zone's equipment adds no message of its own.
    const QString pool =
        N("ZonesPoolArea", 20) + N("ZonesPoolDeshumidificationType", 2201) + N("ZonesArea", 100);
    // 2097152 is 2 to the power 21 and 2004 lies below it, so the sum, 2099156, is 2004 with that
    // one bit added and both parts can still be told apart.
    const int corridorOnly = 2004 + 2097152;
    const Case cases[] = {
        {"partly underground",
         {},
         TOrvHvacSystemType::sys4,
         2004,
         basement + N("ZonesBasementFloorArea", 50),
         {},
         {100044}},
        {"wholly underground",
         {},
         TOrvHvacSystemType::sys5,
         2004,
         basement + N("ZonesBasementFloorArea", 200),
         {},
         {}},
        {"partly underground, multizone",
         {},
         TOrvHvacSystemType::sys6,
         2004,
         basement + N("ZonesBasementFloorArea", 50),
         {},
         {}},
        {"pool on the first zone", QStringLiteral("POOL=1"), TOrvHvacSystemType::sys4, Unizone, pool, {}, {}},
        {"pool on the second zone",
         QStringLiteral("POOL=1"),
         TOrvHvacSystemType::sys4,
         Unizone,
         {},
         pool,
         {100046}},
        {"corridor-only system", {}, TOrvHvacSystemType::sys6, corridorOnly, {}, {}, {100047, 100047}},
        {"corridor-only system in a corridor",
         QStringLiteral("CORRIDOR=1"),
         TOrvHvacSystemType::sys6,
         corridorOnly,
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        Building->BuildingSpaces().Clear();
        Building->HvacSystems().Clear();
        Building->Errors().Clear();
        AddSystem(c.Kind, QStringLiteral("{S1}"));
        // Both zones name the same system. That is why the pool passes in zone A but gives 100046
        // in zone B, and why the corridor-only system outside a corridor is reported twice, once
        // for each zone.
        const QString cvc = T("CVC", QStringLiteral("{S1}"));
        Map(Category(c.Options,
                     Zone(QStringLiteral("A"), cvc + c.First) + Zone(QStringLiteral("B"), cvc + c.Second)),
            System(QStringLiteral("{S1}"), c.SystemType));
        EXPECT_EQ(Errors(), c.Errors) << c.Name;
        if (c.Errors == std::vector<int>{100047, 100047}) {
            EXPECT_EQ(Error(0), QStringLiteral("SpaceName=Zone A\nHvacSystemName=Système {S1}\nXMLID=A"));
        }
    }
}

// Each row gives the terminal, its energy, the perimeter code and the expected flag. Terminal 1443
// clears the flag with energy 1415 but not with 1411; perimeter 1470 clears it and 1471 does not.
TEST_F(ZoneMapping, HotWaterTerminalsAndBaseboardsClearTheNoHotWaterFlag)
{
    const std::tuple<int, int, int, bool> cases[] = {
        {1443, 1415, 0, false},
        {1443, 1411, 0, true},
        // A heat pump heats with its own energy.
        {1442, 1415, 0, true},
        {0, 0, 1470, false},
        {0, 0, 1471, true},
    };
    for (const auto& [terminal, energy, perimeter, noHotWater] : cases) {
        // A flag cleared by an earlier row would otherwise stay cleared and spoil the rows that
        // expect true.
        Flags = {};
        Map(Served(N("ZonesCVCTerminalHeatingType", terminal) + N("ZonesCVCTerminalHeatingEnergy", energy) +
                       N("ZonesCVCTerminalPerimHeatingType", perimeter),
                   ""));
        EXPECT_EQ(Flags.NoHotWaterHeating, noHotWater) << terminal << ' ' << energy << ' ' << perimeter;
    }
}

// Efficiencies are stored as input per output, the inverse of what the zone states. A fuel at 80
// per cent gives 100 / 80 = 1.25 on the source; a heating value of 4 gives 1 / 4 = 0.25; a cooling
// value of twice 3.41214163312794 gives 0.5. A heating value of 0 stays 0 instead of being
// inverted.
TEST_F(ZoneMapping, AnOwnSystemTakesTheZonesEfficiencies)
{
    struct Case
    {
        int Energy;
        double Heating, Cooling;
        // Expected values; a negative one means that the case does not check it.
        double HeatingEfficiency, FuelEfficiency, CoolingEfficiency;
    };
    const Case cases[] = {
        // Fuels count in per cent, on their source.
        {1412, 80, 0, -1, 1.25, -1},
        {1411, 4, 3.41214163312794 * 2, 0.25, -1, 0.5},
        // No cooling efficiency: the cooling asks the project for its own.
        {1411, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // Only the spaces are cleared. Systems from earlier cases may remain, because the one
        // under test is reached through the new space.
        Building->BuildingSpaces().Clear();
        Map(Served(N("ZonesCVCTerminalHeatingType", 1443) + N("ZonesCVCTerminalHeatingEnergy", c.Energy) +
                       N("ZonesCVCTerminalHeatingEfficiency", c.Heating) +
                       N("ZonesCVCTerminalCoolingEfficiency", c.Cooling),
                   ""));
        TOrvHvacCustomSystem& own = *Space()->HvacSystem();
        if (c.HeatingEfficiency >= 0) {
            EXPECT_DOUBLE_EQ(own.HeatingSystem().Efficiency(), c.HeatingEfficiency) << c.Heating;
        }
        if (c.FuelEfficiency >= 0) {
            EXPECT_DOUBLE_EQ(own.HeatingSystem().Ventilation().Source().FuelEfficiency(), c.FuelEfficiency);
        }
        if (c.CoolingEfficiency >= 0) {
            EXPECT_DOUBLE_EQ(own.CoolingSystem().Efficiency(), c.CoolingEfficiency) << c.Cooling;
        }
    }
}

// The first system names {p1} while the zone's id is {P1}, so this match ignores case too. The
// second system names no plenum and must stay without one.
TEST_F(ZoneMapping, APlenumZoneTakesTheReturnAirOfTheSystemsNamingIt)
{
    TOrvHvacCustomSystem* naming = AddSystem(TOrvHvacSystemType::sys6, QStringLiteral("{S1}"));
    TOrvHvacCustomSystem* other = AddSystem(TOrvHvacSystemType::sys6, QStringLiteral("{S2}"));
    Map(Category(QStringLiteral("PLENUM=1"), Zone(QStringLiteral("{P1}"))),
        System(QStringLiteral("{S1}"), 2004, T("CVCCentralExhaustAirPlenumID", QStringLiteral("{p1}"))) +
            System(QStringLiteral("{S2}"), 2004));
    EXPECT_EQ(naming->PlenumBuildingSpace(), Space());
    EXPECT_EQ(other->PlenumBuildingSpace(), nullptr);
}

// The second zone repeats the schedule and set points inside a plenum category, so one mapping
// shows both that they are applied and that a plenum ignores them.
TEST_F(ZoneMapping, AZoneGivesItsSpaceItsSchedulesLoadsAndSetPoints)
{
    Map(Category({}, Zone(QStringLiteral("A"),
                          V("ZonesScheduleIdx", QStringLiteral("B3")) + N("ZonesScheduleOccupation", 37) +
                              N("ZonesScheduleNewAir", 10) + N("ZonesScheduleHeatingSetPoint", 1) +
                              N("ZonesEshaustDevicesFlow", 120) + N("ZonesProcessPower", 500) +
                              N("ZonesProcessHeatGainSens", 60) + N("ZonesProcessHeatGainLat", 50) +
                              N("ZonesCoolingSetPoint", 75) + N("ZonesHeatingSetPoint", 70) +
                              N("ZonesHeight", 12) + N("ZonesLightingDensity", 1.2) +
                              N("ZonesLightingCtrlsFraction", 40) + N("ZonesPlugsLoad", 0.8) +
                              N("ZonesPeopleHeatGainSens", 250) + N("ZonesPeopleHeatGainLat", 200) +
                              N("ZonesOccupationDensity", 150) + Yes("ZonesNewAirIsPerOccupant") +
                              N("ZonesNewAirPerOccupant", 15) + N("ZonesTHZ1MinArea", 1000) +
                              N("ZonesTHZNormDepth", 15))) +
        Category(QStringLiteral("PLENUM=1"),
                 Zone(QStringLiteral("P"), V("ZonesScheduleIdx", QStringLiteral("B3")) +
                                               N("ZonesCoolingSetPoint", 75) +
                                               N("ZonesHeatingSetPoint", 70))));
    const TOrvCustomBuildingSpace& space = *Space(0);
    EXPECT_EQ(space.ScheduleIdx(), QStringLiteral("B3"));
    // The expected texts are the document's numbers in base 36, padded to two characters: 37 is 36
    // + 1, hence 11, while 10 becomes 0A and 1 becomes 01.
    EXPECT_EQ(space.OverrideScheduleIdx(TOrvScheduleType::stOC), QStringLiteral("11"));
    EXPECT_EQ(space.OverrideScheduleIdx(TOrvScheduleType::stAN), QStringLiteral("0A"));
    EXPECT_EQ(space.OverrideScheduleIdx(TOrvScheduleType::stPC), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(space.ExhaustSpec().Flow(), 120);
    EXPECT_DOUBLE_EQ(space.Process().PowerBTUH(), 500);
    // Process gains are percentages, the people's are as given.
    EXPECT_DOUBLE_EQ(space.Process().HeatGain().sensible(), 0.6);
    // The two shares add up to 0.6 + 0.5 = 1.1. Neither exceeds the whole alone, but together they
    // do, which causes the error 100103 checked further down.
    EXPECT_DOUBLE_EQ(space.Process().HeatGain().latent(), 0.5);
    EXPECT_DOUBLE_EQ(space.Occupancy().HeatGain().sensible(), 250);
    EXPECT_DOUBLE_EQ(space.Occupancy().HeatGain().latent(), 200);
    EXPECT_DOUBLE_EQ(space.CoolingSetPoint(), 75);
    EXPECT_DOUBLE_EQ(space.HeatingSetPoint(), 70);
    EXPECT_DOUBLE_EQ(space.Height(), 12);
    const TOrvLightingSpec& lighting = Space(0)->ElectricalLoad().LightingSpec();
    EXPECT_DOUBLE_EQ(lighting.Density(), 1.2);
    EXPECT_DOUBLE_EQ(lighting.PctControled(), 40);
    // The zone says nothing about lighting groups, so these are the values a space has when the
    // document gives none.
    const TOrvInteriorLighting& groups = Space(0)->ElectricalLoad().LightingSpec().Repartition();
    EXPECT_EQ(groups[0].TypeRepartition, 0);
    EXPECT_EQ(groups[2].TypeRepartition, 100);
    EXPECT_EQ(groups[1].InitialRepartition, (tILvalues{100, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(space.ElectricalLoad().OutletsSpec().Density(), 0.8);
    EXPECT_DOUBLE_EQ(space.Occupancy().Density(), 150);
    // Fresh air per occupant is kept as the rate itself and is not multiplied by the density of
    // 150.
    EXPECT_DOUBLE_EQ(space.MinOutsideAir(), 15);
    EXPECT_DOUBLE_EQ(space.THZ1MinArea(), 1000);
    EXPECT_DOUBLE_EQ(space.THZNormDepth(), 15);
    // A process gain above 100 % is reported and kept.
    EXPECT_EQ(Errors(), std::vector<int>{100103});

    // A plenum keeps its own schedule and set points.
    const TOrvCustomBuildingSpace& plenum = *Space(1);
    // The plenum's own set points are not fixed here, only that they differ from the 75 and 70 in
    // its zone.
    EXPECT_EQ(plenum.ScheduleIdx(), QString());
    EXPECT_NE(plenum.CoolingSetPoint(), 75);
    EXPECT_NE(plenum.HeatingSetPoint(), 70);
}

// 0.1 times a density of 200 gives 20. The stored figure is thus already multiplied, although the
// space is still marked as having its air set by area.
TEST_F(ZoneMapping, FreshAirPerAreaIsTheRateTimesTheDensity)
{
    Map(Category({},
                 Zone(QStringLiteral("A"), Yes("ZonesNewAirIsPerSurface") + N("ZonesNewAirPerSurface", 0.1) +
                                               N("ZonesOccupationDensity", 200))));
    EXPECT_TRUE(Space()->MinOutsideAirByArea());
    EXPECT_DOUBLE_EQ(Space()->MinOutsideAir(), 20);
}

// A slab of 250 on an area of 200 adds error 100073 and is stored as 250; nothing is cut down to
// fit. The insulation code decides what else is read: 1699 takes the factor 0.7 from the zone,
// while 1682 becomes position 2 in the list and the factor is not checked.
TEST_F(ZoneMapping, ASlabLargerThanTheSpaceIsReportedAndKept)
{
    const std::tuple<double, int, std::vector<int>> cases[] = {
        {150, 1699, {}},
        {250, 1699, {100073}},
        {150, 1682, {}},
    };
    for (const auto& [slab, insulation, errors] : cases) {
        Building->BuildingSpaces().Clear();
        Building->Errors().Clear();
        Map(Category({}, Zone(QStringLiteral("A"), N("ZonesArea", 200) + Yes("ZonesSoilContactSlab") +
                                                       N("ZonesSlabOnGradeArea", slab) +
                                                       N("ZonesSlabOnGradeIsolation", insulation) +
                                                       N("ZonesSlabOnGradeThermalFactor", 0.7))));
        const TOrvFloor& floor = Space()->Floor();
        EXPECT_DOUBLE_EQ(floor.Area(), slab);
        EXPECT_EQ(Errors(), errors) << slab;
        // The user's factor, or the listed insulation's place in its list.
        if (insulation == 1699) {
            EXPECT_DOUBLE_EQ(floor.ThermTransFac(), 0.7);
        } else {
            EXPECT_EQ(floor.IsolationType(), 2);
        }
    }
}

// The same zone is mapped under three rule and building pairs, so the differences in window, roof
// and density come from the pair alone. Being a reference building is not enough to change the
// density: the Dovra case is one too and keeps 1.2.
TEST_F(ZoneMapping, WallsRoofAndTheCodeRulesWindowAndRoofKinds)
{
    struct Case
    {
        const char* Name;
        TOrvRuleType Rule;
        TOrvBuildingType Type;
        bool GeometryMode;
        // Expected lighting density. The zone carries both figures in one element: 1.2 as its
        // value and 0.9 in the DefMod attribute.
        double Density;
        TOrvWindowType Window;
        TOrvRoofType Roof;
    };
    const Case cases[] = {
        {"Dovra", TOrvRuleType::rtDovra, TOrvBuildingType::buReference, false, 1.2,
         TOrvWindowType::wtFixedNoFrame, TOrvRoofType::rTypeIII},
        {"code rule, proposed", TOrvRuleType::rtOrvnc, TOrvBuildingType::buProposed, false, 1.2,
         TOrvWindowType::wtFixedWithFrame, TOrvRoofType::rTypeI},
        // The code rules' reference building takes the programme's density.
        {"code rule, reference", TOrvRuleType::rtOrvnecb, TOrvBuildingType::buReference, true, 0.9,
         TOrvWindowType::wtFixedWithFrame, TOrvRoofType::rTypeI},
    };
    for (const Case& c : cases) {
        Building->BuildingSpaces().Clear();
        // The rule is held in builder state outside Flags, so renewing the flags does not touch
        // it. It and the building's type are set before Map because the mapping depends on them.
        ModelBuilderState().CurrentRuleType = c.Rule;
        Building->SetTypeOf(c.Type);
        Flags = {};
        Flags.GeometryMode = c.GeometryMode;
        Map(Category({}, Zone(QStringLiteral("A"),
                              T("ZonesGeometryIndex", QStringLiteral("0")) + N("ZonesWallHeight", 11) +
                                  N("ZonesWallIsolation", 18) + N("ZonesWallInfiltration", 0.3) +
                                  N("ZonesWallAreaS", 300) + N("ZonesWallAreW", 200) +
                                  N("ZonesRoofArea", 500) + N("ZonesRoofIsolation", 25) +
                                  N("ZonesRoofType", 3300) + N("ZonesWindowsMountType", 3402) +
                                  QStringLiteral("<ZonesLightingDensity><ValueDouble DefMod=\"0.9\">1.2"
                                                 "</ValueDouble></ZonesLightingDensity>"))));
        const TOrvCustomBuildingSpace& space = *Space();
        const TOrvOutsideWalls& walls = space.OutsideWalls();
        // With a geometry the walls keep the height it gives them.
        EXPECT_EQ(walls.Height() == 11, !c.GeometryMode) << c.Name;
        EXPECT_DOUBLE_EQ(walls.Isolation(), 18);
        EXPECT_DOUBLE_EQ(walls.InfiltrationFactor(), 0.3);
        EXPECT_DOUBLE_EQ(walls.Wall(TOrvOrientation::oSouth)->Area(), 300);
        EXPECT_DOUBLE_EQ(walls.Wall(TOrvOrientation::oWest)->Area(), 200);
        EXPECT_DOUBLE_EQ(walls.Wall(TOrvOrientation::oWest)->Isolation(), 18);
        // The zone gives no north area, yet the wall exists, with an area of 0.
        EXPECT_DOUBLE_EQ(walls.Wall(TOrvOrientation::oNorth)->Area(), 0);
        EXPECT_DOUBLE_EQ(space.Roof().Area(), 500);
        EXPECT_DOUBLE_EQ(space.Roof().Isolation(), 25);
        EXPECT_EQ(space.Roof().TypeOf(), c.Roof) << c.Name;
        EXPECT_EQ(space.OutsideWindows().Window(TOrvOrientation::oEast)->TypeOf(), c.Window) << c.Name;
        EXPECT_DOUBLE_EQ(space.ElectricalLoad().LightingSpec().Density(), c.Density) << c.Name;
    }
}

// B comes first in the document but has index 1, so the log lists A before it. Zone A takes the
// central system, logged under its model name; zone B names none, and its terminal 1443 gives it
// "Zone B Aero".
TEST_F(ZoneMapping, TheLogHasAGroupPerSpaceInTheZonesGroup)
{
    AddSystem(TOrvHvacSystemType::sys6, QStringLiteral("{S1}"));
    Flags.GeometryMode = true;
    Map(Category({}, Indexed("B", 1, N("ZonesArea", 80) + N("ZonesCVCTerminalHeatingType", 1443)) +
                         Indexed("A", 0, N("ZonesArea", 200) + T("CVC", QStringLiteral("{S1}")))),
        System(QStringLiteral("{S1}"), 2004), V("BldgZoneInputMode", 2));
    const QString text = LogText();
    // The line breaks on both sides make the search match a line holding only "Zones", not a
    // longer one containing the word. The comparison then starts one character later and runs to
    // the end of the log, so nothing may follow this group.
    const qsizetype zones = text.indexOf(QStringLiteral("\nZones\n"));
    ASSERT_GE(zones, 0) << text.toStdString();
    EXPECT_EQ(text.mid(zones + 1), QStringLiteral("Zones\n"
                                                  "  Zone A\n"
                                                  "    GéoIdx = 0\n"
                                                  "    Area = 200\n"
                                                  "    Est type thermique = True\n"
                                                  "    Assignée au système CVCA Centrale = Central {S1}\n"
                                                  "  Zone B\n"
                                                  "    GéoIdx = 1\n"
                                                  "    Area = 80\n"
                                                  "    Est type thermique = True\n"
                                                  "    Assignée au système = Zone B Aero\n"));
}

// Each row puts the code 99 in one list and expects exactly one error, particular to that list.
// The slab, basement and terminal energy rows also turn on the feature their code belongs to. The
// faulty east glazing precedes the default one and is the one read.
TEST_F(ZoneMapping, AListCodeTheConvertersDoNotKnowIsAnErrorOfTheBuilding)
{
    const std::pair<QString, int> cases[] = {
        {N("ZonesLightingType", 99), 100036},
        {N("ZonesLightingCtrlsType", 99), 100037},
        {Yes("ZonesSoilContactSlab") + N("ZonesSlabOnGradeIsolation", 99), 100038},
        {Yes("ZonesSoilContactBasement") + N("ZonesBasementWallIsolation", 99), 100040},
        {N("ZonesWindowTypeE", 99), 100018},
        {N("ZonesCVCTerminalHeatingType", 1443) + N("ZonesCVCTerminalHeatingEnergy", 99), 100017},
    };
    for (const auto& [zone, code] : cases) {
        // Errors add up in the building, so they are cleared before each row. The spaces may pile
        // up, since none is looked at.
        Building->Errors().Clear();
        Map(Category({}, Zone(QStringLiteral("A"), zone)));
        EXPECT_EQ(Errors(), std::vector<int>{code}) << code;
    }
    // The code rules read the roof type and the window mounting.
    ModelBuilderState().CurrentRuleType = TOrvRuleType::rtOrvnc;
    Building->Errors().Clear();
    Map(Category({}, Zone(QStringLiteral("A"), N("ZonesRoofType", 3300) + N("ZonesWindowsMountType", 99))));
    // The roof code 3300 is known and adds nothing. The single mounting code serves the windows of
    // all four sides, so it is reported four times.
    EXPECT_EQ(Errors(), (std::vector<int>{100076, 100076, 100076, 100076}));
}

}  // namespace
