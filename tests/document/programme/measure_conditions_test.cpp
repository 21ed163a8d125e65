/*
 * Exercises the conditions that decide whether a measure applies when a reference building is
 * compared with a proposed one. Small builders assemble the XML: Condition and Measure for the
 * catalogue, V, Section, Zones and DisplayCases for the buildings. A test loads the catalogue and
 * both buildings, picks a node from each side and passes the pair to Evaluate. The node may be a
 * building, a study, a zone, a plant or system item, or a refrigeration element, depending on the
 * condition. Nodes belong to the loaded project, so they are fetched again after every
 * LoadBuildings.
 */
#include "document/programme/measure_conditions.h"

#include "document/core/value_checks.h"
#include "measure_test_fixture.h"

namespace
{

// A value element of that number.
QByteArray V(const char* Tag, double Value)
{
    // Twelve significant digits keep inputs such as 2.006 or 3000000000 exact and free of an
    // exponent. The number goes into both children, so text and numeric reads agree.
    const QByteArray number = QByteArray::number(Value, 'g', 12);
    return "<" + QByteArray(Tag) + "><Value>" + number + "</Value><ValueDouble>" + number + "</ValueDouble></" +
           Tag + ">";
}

// The two numbers are operands whose role depends on the keyword: "Exact" takes them as the new
// and the old value, "Bit" uses After as its mask, and "NotMesure" reads After as a measure ID.
// Texts are inserted unescaped, so they must not contain markup.
QByteArray Condition(const char* Compare, const char* Field, double After = 0, double Before = 0,
                     const char* TextParam = "")
{
    return "<Condition><Compare>" + QByteArray(Compare) + "</Compare><Field>" + Field + "</Field><ElementIDAfter>" +
           QByteArray::number(After, 'g', 12) + "</ElementIDAfter><ElementIDBefore>" +
           QByteArray::number(Before, 'g', 12) + "</ElementIDBefore><TextParam>" + TextParam +
           "</TextParam></Condition>";
}

// The results are joined into one catalogue, and their order counts: the search for an effect
// takes the first measure that fits.
QByteArray Measure(int ID, const QByteArray& Conditions, double Effect = 0)
{
    return "<Mesure><ID>" + QByteArray::number(ID) + "</ID><Effect>" + QByteArray::number(Effect) + "</Effect>" +
           Conditions + "</Mesure>";
}

class MeasureConditionsTest : public MeasureTest
{
protected:
    // Both buildings of the open project.
    void LoadBuildings(const QByteArray& Reference, const QByteArray& Proposed)
    {
        // The first item is the reference building and the second the proposed one, so Building(0)
        // and Building(1) are passed to Evaluate in that order.
        projectDocument.LoadFromBytes("<Root><Version>3.0</Version><VocationItem>" + Reference +
                                      "</VocationItem><VocationItem>" + Proposed + "</VocationItem></Root>");
        root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // Each load produces a new root, so the open project has to be pointed at it again.
        host.Project = root;
    }
    TXMLNode* Building(int Position) { return root->VocationItem()[Position]; }
    // Null when the building has no study.
    TXMLNode* Study(int Position) { return Building(Position)->FindChildNode(u"Etude"); }
    // The "DataItem" of a section's "Data" list.
    TXMLNode* SectionItem(int Position, const char16_t* Section, int Index)
    {
        // With true the list includes the template item, so index 0 is the template and 1 the
        // first real item. The index is not checked and must exist.
        return detail::SectionItems(Building(Position), Section, true)[static_cast<std::size_t>(Index)];
    }

    // The ID must be in the catalogue, since the result of the lookup is dereferenced at once.
    bool Evaluate(TXMLNode* R, TXMLNode* P, int ID = 1)
    {
        return catalogue->EvaluateMeasureConditions(R, P, *catalogue->FindByID(ID));
    }

    TXMLMesuresContainer* catalogue = nullptr;
    TXMLVocationContainer* root = nullptr;
};

TEST_F(MeasureConditionsTest, KeywordsMatchInAnyCaseAndKeepTheirOrdinals)
{
    EXPECT_EQ(ParseCompare(QStringLiteral("VALUE")), TMeasureCompare::mcValue);
    EXPECT_EQ(ParseCompare(QStringLiteral("3LAMPS")), TMeasureCompare::mc3lamps);
    // The numbers pin the order of the enumeration: a keyword inserted before the end would shift
    // 48 and 52 and fail here.
    EXPECT_EQ(static_cast<int>(ParseCompare(QStringLiteral("dummy"))), 52);
    EXPECT_EQ(static_cast<int>(ParseCompare(QStringLiteral("OilOnAutonomousNetworkOnly"))), 48);
    // Every ordinal must survive the way to its keyword and back, which also catches two kinds
    // that share one keyword.
    for (int ordinal = 0; ordinal < MeasureCompareCount; ++ordinal) {
        const auto kind = static_cast<TMeasureCompare>(ordinal);
        EXPECT_EQ(ParseCompare(MeasureCompareKeyword(kind)), kind) << ordinal;
    }
    EXPECT_EQ(MeasureCompareCount, 53);
}

TEST_F(MeasureConditionsTest, AnUnknownKeywordRaisesWhenReadAndWhenWritten)
{
    catalogue = LoadCatalogue(Measure(1, Condition("Valeur", "F")));
    TXMLCondition* condition = catalogue->FindByID(1)->Get_Condition().Get_Item(0);
    // An empty keyword is refused like an unknown one, and the message ends with the text exactly
    // as it was given.
    for (const QString& text : {QString(), QStringLiteral("Valeur")}) {
        try {
            condition->Set_Compare(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Measures: Condition not found : ") + text);
        }
    }
    // After the refused writes a valid keyword is still accepted, here in lower case.
    condition->Set_Compare(QStringLiteral("bit"));
    EXPECT_EQ(condition->Get_IntegerCompare(), TMeasureCompare::mcBit);
    // The catalogue with "Valeur" above loaded without complaint, so an unknown keyword raises
    // only when the condition is read as a kind.
    EXPECT_THROW(LoadCatalogue(Measure(1, Condition("Nope", "F")))
                     ->FindByID(1)
                     ->Get_Condition()
                     .Get_Item(0)
                     ->Get_IntegerCompare(),
                 EOrvException);
}

TEST_F(MeasureConditionsTest, TheFieldNameFollowsTheFirstUnderscore)
{
    catalogue = LoadCatalogue(Measure(1, Condition("Value", "X_ZonesLightingCtrlsType") +
                                             Condition("Value", "A_B_C") + Condition("Value", "Abc")));
    const TXMLConditionList& conditions = catalogue->FindByID(1)->Get_Condition();
    // The part before the first underscore is a prefix and is dropped; later underscores belong to
    // the name. "Abc" has no prefix and stays whole.
    EXPECT_EQ(conditions.Get_Item(0)->Get_FieldName(), QStringLiteral("ZonesLightingCtrlsType"));
    EXPECT_EQ(conditions.Get_Item(1)->Get_FieldName(), QStringLiteral("B_C"));
    EXPECT_EQ(conditions.Get_Item(2)->Get_FieldName(), QStringLiteral("Abc"));
}

TEST_F(MeasureConditionsTest, ConditionsStopAtTheFirstFalseAndReadNothingMore)
{
    // Measure 1 has no condition at all and is expected to fail, while measure 3 holds through
    // "Dummy" alone. Measures 2 and 4 share the condition on Etude, which in 2 stands behind a
    // "Diff" that is false for equal values.
    catalogue = LoadCatalogue(Measure(1, "") + Measure(2, Condition("Diff", "X_F") + Condition("Value", "Etude")) +
                              Measure(3, Condition("Dummy", "")) + Measure(4, Condition("Value", "Etude")));
    LoadBuildings(V("F", 1), V("F", 1));
    // Taken to show that an evaluation, whether true or false, leaves the project as it was.
    const QByteArray before = projectDocument.SaveToBytes();
    EXPECT_FALSE(Evaluate(Building(0), Building(1), 1));
    // The second condition names an element that is no value: never reached.
    EXPECT_FALSE(Evaluate(Building(0), Building(1), 2));
    EXPECT_TRUE(Evaluate(Building(0), Building(1), 3));
    EXPECT_EQ(projectDocument.SaveToBytes(), before);
    // Now both sides contain a study, an element without a value, and naming it as a field raises
    // instead of answering false.
    LoadBuildings("<Etude/>", "<Etude/>");
    try {
        Evaluate(Building(0), Building(1), 4);
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Mesures : l'élément « Etude » n'est pas une valeur"));
    }
}

TEST_F(MeasureConditionsTest, FieldComparisons)
{
    struct Case
    {
        const char* compare;
        double r, p, after, before;
        bool expected;
    };
    // For "Value" a gap of 0.003 is ignored and one of 0.005 is seen. "Bit" asks for a bit of the
    // mask that is newly set: from 1 to 5 with mask 4 is true, from 5 to 5 false, and an empty
    // mask never holds. "Exact" wants the old value before and the new one after, here 3 then 7.
    // "Is" and "Better" want the proposed value to be the named one, and "Better" also refuses a
    // reference of 6 that lies above the named 5.
    const Case cases[] = {
        {"Value", 2.001, 2.004, 0, 0, false},
        {"Value", 2.001, 2.006, 0, 0, true},
        {"InvValue", 3, 2, 0, 0, true},
        {"NotNull", 5, 0, 0, 0, false},
        {"NotNull", 0, 1, 0, 0, true},
        {"Bit", 1, 5, 0, 0, false},
        {"Bit", 1, 5, 4, 0, true},
        {"Bit", 5, 5, 4, 0, false},
        {"Bit", 0, 2, 2.5, 0, true},  // the mask rounds halves to even
        {"BitNotInExisting", 1, 0, 4, 0, true},
        {"BitNotInExisting", 5, 0, 4, 0, false},
        {"Exact", 3, 7, 7, 3, true},
        {"Exact", 7, 3, 7, 3, false},
        {"Is", 5, 5, 5, 0, false},
        {"Is", 4, 5, 5, 0, true},
        {"Better", 5, 5, 5, 0, false},
        {"Better", 4, 5, 5, 0, true},
        {"Better", 6, 5, 5, 0, false},
        {"Diff", 1, 2, 0, 0, true},
        {"DiffSystem", 2, 2, 0, 0, false},
        {"SameDouble", 2.5, 2.5, 0, 0, true},
        {"PropTrue", 0, 1, 0, 0, true},
        {"NotExTrue", 1, 0, 0, 0, false},
        {"IsInProp", 3, 0, 3, 0, true},
        {"IsNotInProp", 3, 0, 3, 0, false},
        {"BasementWallIsolation", 1570, 1576, 0, 0, true},
        {"BasementWallIsolation", 1577, 1578, 0, 0, false},
        {"BasementWallIsolation", 1569, 1576, 0, 0, false},
        {"Dummy", 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // The prefix of P_F is dropped, so the condition reads the element F placed directly in
        // each building.
        catalogue = LoadCatalogue(Measure(1, Condition(c.compare, "P_F", c.after, c.before)));
        LoadBuildings(V("F", c.r), V("F", c.p));
        EXPECT_EQ(Evaluate(Building(0), Building(1)), c.expected) << c.compare << " " << c.r << " " << c.p;
    }
    // 3e9 does not fit a 32-bit int, so the mask must raise instead of wrapping to another set of
    // bits. The buildings are those of the last case.
    catalogue = LoadCatalogue(Measure(1, Condition("Bit", "F", 3e9)));
    EXPECT_THROW(Evaluate(Building(0), Building(1)), ERangeError);
}

TEST_F(MeasureConditionsTest, EffectComparesTheEffectsOfTheMeasuresOnTheSameField)
{
    // The first measure naming the value on the field gives its effect.
    catalogue = LoadCatalogue(Measure(2, Condition("Value", "P_F", 10), 1) + Measure(3, Condition("Value", "P_F", 20), 5) +
                              Measure(4, Condition("Value", "Q_F", 30), 9) + Measure(1, Condition("Effect", "P_F", 20), 7));
    // Value 10 has effect 1. Value 20 is named by measure 3 with effect 5 before measure 1 names
    // it with 7, so 5 is set against 1.
    LoadBuildings(V("F", 10), V("F", 20));
    EXPECT_TRUE(Evaluate(Building(0), Building(1)));
    // The other prefix is another field: no effect, nothing better.
    LoadBuildings(V("F", 30), V("F", 20));
    EXPECT_TRUE(Evaluate(Building(0), Building(1)));
    // The other way round the effect falls from 5 to 1, and the proposed value is no longer the 20
    // the condition names.
    LoadBuildings(V("F", 20), V("F", 10));
    EXPECT_FALSE(Evaluate(Building(0), Building(1)));
}

TEST_F(MeasureConditionsTest, WithoutTheReferenceSideOnlyProposedTestsAnswer)
{
    catalogue = LoadCatalogue(Measure(1, Condition("NotNull", "F")) + Measure(2, Condition("Value", "F")) +
                              Measure(3, Condition("NotMesure", "F", 2)));
    LoadBuildings(V("F", 0), V("F", 1));
    // "NotNull" can be answered from the proposed value alone, so the missing reference does not
    // matter.
    EXPECT_TRUE(Evaluate(nullptr, Building(1), 1));
    EXPECT_FALSE(Evaluate(nullptr, Building(1), 2));
    // The inner "Value" test is false without a reference, yet its negation is false as well: a
    // missing side must not turn into a match.
    EXPECT_FALSE(Evaluate(nullptr, Building(1), 3));
    // The same "Value" condition holds once the reference is there, so it was the null that made
    // it false.
    EXPECT_TRUE(Evaluate(Building(0), Building(1), 2));
}

TEST_F(MeasureConditionsTest, NotMesureNegatesAnotherMeasureAndNeverItself)
{
    catalogue = LoadCatalogue(Measure(1, Condition("NotMesure", "F", 2)) + Measure(2, Condition("Diff", "F")) +
                              Measure(3, Condition("NotMesure", "F", 99)) + Measure(4, Condition("NotMesure", "F", 4)) +
                              Measure(5, Condition("NotMesure", "F", 6)) + Measure(6, Condition("NotMesure", "F", 5)));
    LoadBuildings(V("F", 1), V("F", 1));
    // Measure 2 asks for a difference, and 1 against 1 has none; its negation therefore holds.
    EXPECT_TRUE(Evaluate(Building(0), Building(1), 1));
    // Negating an unknown measure or the measure itself answers false, not true.
    EXPECT_FALSE(Evaluate(Building(0), Building(1), 3));
    EXPECT_FALSE(Evaluate(Building(0), Building(1), 4));
    // Two measures negating each other: the inner test meets the outer
    // measure again and answers false instead of recursing.
    EXPECT_TRUE(Evaluate(Building(0), Building(1), 5));
    EXPECT_TRUE(Evaluate(Building(0), Building(1), 6));
}

// Sections of a building: the template item first.
QByteArray Section(const char* Name, std::initializer_list<QByteArray> Items)
{
    // The caller supplies the template as the first item, and passes an empty text when its
    // content does not matter.
    QByteArray xml = "<" + QByteArray(Name) + "><Data>";
    for (const QByteArray& item : Items)
        xml += "<DataItem>" + item + "</DataItem>";
    return xml + "</Data></" + Name + ">";
}

// Zones in one category with those options; the template zone first.
QByteArray Zones(const char* Options, std::initializer_list<QByteArray> Zones)
{
    // An empty category and an empty zone are written first as templates, so callers list real
    // zones only. The options belong to the category and apply to all its zones.
    QByteArray xml = "<Zones><ZoneCategoryData><ZoneCategoryDataItem/><ZoneCategoryDataItem><Index>1</Index>"
                     "<Options>" +
                     QByteArray(Options) + "</Options><Data><DataItem/>";
    for (const QByteArray& zone : Zones)
        xml += "<DataItem>" + zone + "</DataItem>";
    return xml + "</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>";
}

TEST_F(MeasureConditionsTest, PlantCountsAndSystemsServingNoZone)
{
    catalogue = LoadCatalogue(Measure(1, Condition("ChillersPresent", "")) + Measure(2, Condition("BoilersPresent", "")) +
                              Measure(3, Condition("NotPoolPresent", "")) +
                              Measure(4, Condition("NotDessiccantSystemPresent", "")) +
                              Measure(5, Condition("CVCIsUsed", "")) + Measure(6, Condition("NotZoneNoCo2", "")));
    // Chillers: 2 in the template and 0 in the real group. Boilers: 2 in the template and 1 in a
    // group marked read-only. The numbers are chosen so that counting or skipping either item
    // changes an answer.
    const QByteArray plant = Section("Refroidisseur", {V("ChillersNumber", 2), V("ChillersNumber", 0)}) +
                             Section("Chaudiere", {V("BoilersNumber", 2), V("BoilersNumber", 1) + "<ReadOnly>1</ReadOnly>"}) +
                             Section("CVC", {"", "<Id>s1</Id>"});
    LoadBuildings("<Etude/>", "<Etude/>" + plant);
    EXPECT_TRUE(Evaluate(Study(0), Study(1), 1));   // the template group counts
    EXPECT_FALSE(Evaluate(Study(0), Study(1), 2));  // neither the template nor a read-only group
    TXMLNode* system = SectionItem(1, u"CVC", 1);
    // No zone names system s1 yet. So it is unused, has no pool and has no zone marked NO_CO2,
    // while the test on the desiccant system answers false.
    EXPECT_TRUE(Evaluate(nullptr, system, 3));
    EXPECT_FALSE(Evaluate(nullptr, system, 4));
    EXPECT_FALSE(Evaluate(nullptr, system, 5));
    EXPECT_TRUE(Evaluate(nullptr, system, 6));

    // Zone z1 now names s1 as its system, has a pool area of 40 and lies in a category with both
    // options on. The four answers about the system flip, and the boiler group, no longer
    // read-only, counts.
    LoadBuildings("<Etude/>",
                  "<Etude/>" + Section("Chaudiere", {"", V("BoilersNumber", 1)}) +
                      Section("CVC", {"", "<Id>s1</Id>"}) +
                      Zones("POOL=1|NO_CO2=1", {"<Id>z1</Id><CVC>s1</CVC>" + V("ZonesPoolArea", 40)}));
    // The pointer from before belongs to the replaced document and must not be used again.
    system = SectionItem(1, u"CVC", 1);
    EXPECT_TRUE(Evaluate(Study(0), Study(1), 2));
    EXPECT_FALSE(Evaluate(nullptr, system, 3));
    EXPECT_TRUE(Evaluate(nullptr, system, 4));  // no display cases in its zone's category
    EXPECT_TRUE(Evaluate(nullptr, system, 5));
    EXPECT_FALSE(Evaluate(nullptr, system, 6));
}

TEST_F(MeasureConditionsTest, HeatPumpsNeedTerminalsInTheProposedBuilding)
{
    catalogue = LoadCatalogue(Measure(1, Condition("HeatPumpsType", "")));
    // The same study is used three times. Alone it fails, because no zone has a suitable terminal;
    // with a terminal it holds.
    const QByteArray study = "<Etude>" + V("HeatPumpsType", 1631) + "</Etude>";
    const QByteArray terminals = Zones("", {"<Id>z1</Id>" + V("ZonesCVCTerminalHeatingType", 1442)});
    LoadBuildings("<Etude/>", study);
    EXPECT_FALSE(Evaluate(Study(0), Study(1)));
    LoadBuildings("<Etude/>", study + terminals);
    EXPECT_TRUE(Evaluate(Study(0), Study(1)));
    // With pumps and terminals on both sides nothing is new, so the measure is not offered.
    LoadBuildings(study + terminals, study + terminals);
    EXPECT_FALSE(Evaluate(Study(0), Study(1)));
}

TEST_F(MeasureConditionsTest, OilOnlyNetworksAreReadFromTheReferenceStudy)
{
    catalogue = LoadCatalogue(Measure(1, Condition("OilOnAutonomousNetworkOnly", "")));
    // Both neighbours of the accepted range and the gap inside it are covered: 16 and 21 must
    // fail, while 17 to 20 and 22 hold. The proposed study is empty, so the answer can only come
    // from the reference.
    for (const int network : {16, 17, 18, 19, 20, 21, 22}) {
        LoadBuildings("<Etude>" + V("DistributionNetwork", network) + "</Etude>" +
                          Zones("", {"<Id>z1</Id>"}) + Section("Refroidisseur", {"", "<Id>c1</Id>"}),
                      "<Etude/>");
        const bool expected = network >= 17 && network <= 22 && network != 21;
        EXPECT_EQ(Evaluate(Study(0), Study(1)), expected) << network;
        TXMLNode* zone = detail::BuildingZones(Building(0))[0];
        // A zone has no network element of its own; it must give the answer of the study of its
        // building.
        EXPECT_EQ(Evaluate(zone, zone), expected) << network;
    }
    // Taken from the building of the last loop pass. A chiller is neither a study nor a zone, and
    // the condition raises for it instead of answering false.
    TXMLNode* chiller = SectionItem(0, u"Refroidisseur", 1);
    try {
        Evaluate(chiller, chiller);
        ADD_FAILURE() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Vocation.CompareAutonomousNetwork - Type de node non prévu : DataItem"));
    }
}

// Simple formulas replace the engine's coefficients, so that the expected order of two settings
// can be worked out by hand.
class FakeServices : public IOrvMeasureServices
{
public:
    // Kind 0 means no recovery and gives 0; from there it rises by a tenth, 0.6 for kind 1 and 0.7
    // for kind 2.
    double GetRecoverySystemEfficiency(int Kind) override { return Kind == 0 ? 0 : 0.5 + Kind * 0.1; }
    double GetComputedLightingDensity(const TOrvInteriorLighting&, int Regulation, double Density,
                                      double Share) override
    {
        // A higher regulation lowers the density: regulation 3 on a share of 50 leaves 85 percent
        // of it.
        return Density * (1 - Regulation * 0.1 * Share / 100);
    }
    // Codes from 1481 up count from 1, so 1483 becomes 3; any lower code is no regulation.
    int LightingControlCodeToRegulation(int Code) override { return Code >= 1481 ? Code - 1480 : 0; }
};

TEST_F(MeasureConditionsTest, RegulationAndRecoveryAskTheEngineCoefficients)
{
    FakeServices services;
    // Only a pointer to a local object is handed over, so it is taken out again at the end of this
    // test, before the object goes.
    SetMeasureServices(&services);
    catalogue = LoadCatalogue(Measure(1, Condition("IntLightingRegulation", "F", 1483)) +
                              Measure(2, Condition("HVACRecoverySystem", "F", 1162)));
    struct Case
    {
        int id;
        double r, p;
        bool expected;
    };
    // Code 1481 gives regulation 1 and 1483 gives 3, a lower density, hence an improvement; coming
    // from 1484 it is a step back, and equal codes are no change. Recovery follows the same
    // pattern, and moving from no system at all, 0, also counts as better.
    for (const Case& c : {Case{1, 1481, 1483, true}, Case{1, 1484, 1483, false}, Case{1, 1483, 1483, false},
                          Case{2, 1161, 1162, true}, Case{2, 1163, 1162, false}, Case{2, 0, 1162, true}}) {
        LoadBuildings(V("F", c.r), V("F", c.p));
        EXPECT_EQ(Evaluate(Building(0), Building(1), c.id), c.expected) << c.id << " " << c.r;
    }
    SetMeasureServices(nullptr);
}

}  // namespace

namespace
{

// The zone tests on zone z1 of each building, both in one category with
// Options; systems s1 and s2 exist in the reference building, s1 and s3
// (without companion) in the proposed one.
TEST_F(MeasureConditionsTest, ZoneTests)
{
    struct Case
    {
        const char* compare;
        QByteArray r, p;
        bool expected;
        // The default lets a row leave out the text; only the option tests need it.
        const char* textParam = "";
    };
    // The energy alone does not make a zone electric, it needs a terminal type with it. "3lamps"
    // wants the reflector and a T8 share in the same zone, so a T12 share fails. For
    // "EfficiencyValue" the equipment must be enabled on both sides, and one gain is enough:
    // heating falls from 90 to 80 but cooling rises from 3 to 4. "Rezoning" ignores a move to s3,
    // which the reference building does not have. An option set to 0 counts as not set.
    const Case cases[] = {
        {"IsElectric", "", V("ZonesCVCTerminalPerimHeatingType", 1471), true},
        {"IsElectric", "", V("ZonesCVCTerminalHeatingType", 1444) + V("ZonesCVCTerminalHeatingEnergy", 1416),
         true},
        {"IsElectric", "", V("ZonesCVCTerminalHeatingType", 1443) + V("ZonesCVCTerminalHeatingEnergy", 1411),
         true},
        {"IsElectric", "", V("ZonesCVCTerminalHeatingEnergy", 1411), false},
        {"3lamps", "", V("ZonesAddedReflectorOnT8", 1) + V("ZonesFinalT8Repartition", 50), true},
        {"3lamps", "", V("ZonesAddedReflectorOnT8", 1) + V("ZonesFinalT12Repartition", 50), false},
        {"LowFactBallast", "", V("ZonesAddedLowFactBallastOnT8", 2) + V("ZonesFinalT8Repartition", 1), true},
        {"ExtWallExist", "", V("ZonesWallAreW", 3), true},
        {"ExtWallExist", V("ZonesWallAreaN", 3), "", false},
        {"EfficiencyValue",
         V("ZonesCVCTerminalHeatingEnabled", 1) + V("ZonesCVCTerminalHeatingEfficiency", 80),
         V("ZonesCVCTerminalHeatingEnabled", 1) + V("ZonesCVCTerminalHeatingEfficiency", 90), true},
        {"EfficiencyValue", V("ZonesCVCTerminalHeatingEfficiency", 80),
         V("ZonesCVCTerminalHeatingEnabled", 1) + V("ZonesCVCTerminalHeatingEfficiency", 90), false},
        {"EfficiencyValue",
         V("ZonesCVCTerminalHeatingEnabled", 1) + V("ZonesCVCTerminalHeatingEfficiency", 90) +
             V("ZonesCVCTerminalCoolingEnabled", 1) + V("ZonesCVCTerminalCoolingEfficiency", 3),
         V("ZonesCVCTerminalHeatingEnabled", 1) + V("ZonesCVCTerminalHeatingEfficiency", 80) +
             V("ZonesCVCTerminalCoolingEnabled", 1) + V("ZonesCVCTerminalCoolingEfficiency", 4),
         true},
        {"DiffCVCAPeripheral", V("ZonesCVCTerminalPerimRadiant", 1), "", true},
        {"DiffCVCAPeripheral", V("ZonesCVCTerminalPerimHeatingType", 1470),
         V("ZonesCVCTerminalPerimHeatingType", 1470), false},
        {"Rezoning", "<CVC>s2</CVC>", "<CVC>s1</CVC>", true},
        {"Rezoning", "<CVC>s1</CVC>", "<CVC>s1</CVC>", false},
        {"Rezoning", "<CVC>s1</CVC>", "", true},
        {"Rezoning", "<CVC>s1</CVC>", "<CVC>s3</CVC>", false},
        {"ZoneHasOption", "", "", true, "POOL"},
        {"ZoneHasOption", "", "", false, "NO_CO2"},
        {"NotZoneHasOption", "", "", true, "NO_CO2"},
    };
    for (const Case& c : cases) {
        catalogue = LoadCatalogue(Measure(1, Condition(c.compare, "", 0, 0, c.textParam)));
        // Both buildings get the same category options, so a difference can come only from the
        // zone contents or the list of systems.
        LoadBuildings(Zones("POOL=1|NO_CO2=0", {"<Id>z1</Id>" + c.r}) +
                          Section("CVC", {"", "<Id>s1</Id>", "<Id>s2</Id>"}),
                      Zones("POOL=1|NO_CO2=0", {"<Id>z1</Id>" + c.p}) +
                          Section("CVC", {"", "<Id>s1</Id>", "<Id>s3</Id>"}));
        // BuildingZones leaves out the template zone, so index 0 is z1, unlike SectionItem, where
        // real items start at 1.
        TXMLNode* r = detail::BuildingZones(Building(0))[0];
        TXMLNode* p = detail::BuildingZones(Building(1))[0];
        EXPECT_EQ(Evaluate(r, p), c.expected)
            << c.compare << " " << c.r.toStdString() << " / " << c.p.toStdString();
    }
}

TEST_F(MeasureConditionsTest, ChillerChangedComparesTheGroupsInOrder)
{
    catalogue = LoadCatalogue(Measure(1, Condition("ChillerChanged", "")));
    struct Case
    {
        QByteArray r, p;
        bool expected;
    };
    const QByteArray one = V("ChillersNumber", 1);
    // The number of units is compared first. With none on either side the capacity of 5 is not
    // looked at, so nothing has changed. Otherwise a different capacity or count is a change. Not
    // every new condenser type is one: 1621 to 1624 counts, 1621 to 1622 does not.
    const Case cases[] = {
        {one, one, false},
        {V("ChillersNumber", 0), V("ChillersNumber", 0) + V("ChillerCapacity", 5), false},
        {one + V("ChillerCapacity", 4), one + V("ChillerCapacity", 5), true},
        {one, V("ChillersNumber", 2), true},
        {one + V("ChillersCondenserType", 1621), one + V("ChillersCondenserType", 1624), true},
        {one + V("ChillersCondenserType", 1621), one + V("ChillersCondenserType", 1622), false},
    };
    for (const Case& c : cases) {
        LoadBuildings(Section("Refroidisseur", {"", "<Id>c1</Id>" + c.r}),
                      Section("Refroidisseur", {"", "<Id>c1</Id>" + c.p}));
        // Index 1 passes over the empty template that each section starts with.
        EXPECT_EQ(Evaluate(SectionItem(0, u"Refroidisseur", 1), SectionItem(1, u"Refroidisseur", 1)),
                  c.expected)
            << c.r.toStdString() << " / " << c.p.toStdString();
    }
}

// A display-case class holding the template case and one case, alike:
// without the zone classes a case's class number reads 0, so cases are
// paired with the first case of the other class.
QByteArray DisplayCases(const QByteArray& Class, double Length)
{
    // The item is written twice below, as template and as the one real case, so a length given
    // here applies to both.
    const QByteArray item =
        "<DataItem>" + V("ChilledCounterClass", 1) + V("ChilledCounterLength", Length) + "</DataItem>";
    return "<ZonesChilledCounters><LowTempChilledCounter>" + Class + "<ChilledCounter><Data>" + item + item +
           "</Data></ChilledCounter></LowTempChilledCounter></ZonesChilledCounters>";
}

TEST_F(MeasureConditionsTest, RefrigerationClassesCompareTheirSettingsAndCases)
{
    struct Case
    {
        const char* compare;
        const char* options;
        QByteArray r, p;
        bool expected;
    };
    // Left open on purpose: each row closes the two elements itself, after adding a setting where
    // it needs one.
    const QByteArray walkIn = "<ZonesWalkInCoolers><MidTempWalkInCooler>" + V("CoolerArea", 100);
    // A changed setting or a changed length, 10 to 12, is enough. The comparison is false when the
    // category has the option off, or when the reference length is 0 and there was nothing to
    // change. For recovery the type can stay the same while the value moves from 1 to 2. The last
    // row makes the air flow change in the middle temperature class and asks about the low one, so
    // it must not be seen.
    const Case cases[] = {
        {"ChilledCounterLow", "CHILLED_COUNTER=1", DisplayCases("", 10), DisplayCases("", 10), false},
        {"ChilledCounterLow", "CHILLED_COUNTER=1", DisplayCases("", 10),
         DisplayCases(V("DefrostingType", 2), 10), true},
        {"ChilledCounterLow", "CHILLED_COUNTER=1", DisplayCases("", 10), DisplayCases("", 12), true},
        {"ChilledCounterLow", "CHILLED_COUNTER=0", DisplayCases("", 10), DisplayCases("", 12), false},
        {"ChilledCounterLow", "CHILLED_COUNTER=1", DisplayCases("", 0), DisplayCases("", 12), false},
        {"ChilledCounterLow", "CHILLED_COUNTER=1",
         DisplayCases(V("CoolingRecoveryType", 2505) + V("CoolingRecoveryValue", 1), 10),
         DisplayCases(V("CoolingRecoveryType", 2505) + V("CoolingRecoveryValue", 2), 10), true},
        {"WalkInCoolerMid", "WALK_IN_COOLER=1", walkIn + "</MidTempWalkInCooler></ZonesWalkInCoolers>",
         walkIn + "</MidTempWalkInCooler></ZonesWalkInCoolers>", false},
        {"WalkInCoolerMid", "WALK_IN_COOLER=1", walkIn + "</MidTempWalkInCooler></ZonesWalkInCoolers>",
         walkIn + V("CoolerAirFlow", 3) + "</MidTempWalkInCooler></ZonesWalkInCoolers>", true},
        {"WalkInCoolerLow", "WALK_IN_COOLER=1", walkIn + "</MidTempWalkInCooler></ZonesWalkInCoolers>",
         walkIn + V("CoolerAirFlow", 3) + "</MidTempWalkInCooler></ZonesWalkInCoolers>", false},
    };
    for (const Case& c : cases) {
        catalogue = LoadCatalogue(Measure(1, Condition(c.compare, "")));
        LoadBuildings(Zones(c.options, {"<Id>z1</Id>" + c.r}), Zones(c.options, {"<Id>z1</Id>" + c.p}));
        // The zone's first child is its Id and the second the refrigeration element. The condition
        // is evaluated on that element, not on the zone.
        TXMLNode* r = detail::BuildingZones(Building(0))[0]->ChildElements()[1];
        TXMLNode* p = detail::BuildingZones(Building(1))[0]->ChildElements()[1];
        EXPECT_EQ(Evaluate(r, p), c.expected)
            << c.compare << " " << c.r.toStdString() << " / " << c.p.toStdString();
    }
}

}  // namespace
