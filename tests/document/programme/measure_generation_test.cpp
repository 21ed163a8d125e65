/*
 * Checks which measures a catalogue adds to a project, using small XML documents built in memory.
 * The string helpers at the top assemble catalogue entries and buildings, and the fixture loads
 * them as a reference building followed by a proposed one. A test loads its catalogue, then the
 * buildings, runs a generation, and compares the returned count with the instances found in the
 * reference building. Some tests also compare serialized text before and after, to show what a run
 * must leave alone. Tests that register a services object clear that registration before the
 * object goes out of scope.
 */
#include "document/programme/measure_generation.h"

#include "document/programme/measure_conditions.h"
#include "measure_test_fixture.h"

namespace
{

// Writes the same text into Value and ValueDouble, even when it is not a number, as with the
// system type "VAV".
QByteArray V(const char* Tag, const QByteArray& Value)
{
    return "<" + QByteArray(Tag) + "><Value>" + Value + "</Value><ValueDouble>" + Value + "</ValueDouble></" + Tag +
           ">";
}
// Integer arguments, including a literal 0, land here: converting them to double is a standard
// conversion, which beats building a QByteArray. Up to 12 significant digits are kept, so 12.7 is
// written as "12.7".
QByteArray V(const char* Tag, double Value)
{
    return V(Tag, QByteArray::number(Value, 'g', 12));
}

// An empty string in Items still produces an empty DataItem. Callers pass one first, so the real
// entries start at index 1.
QByteArray Section(const char* Name, std::initializer_list<QByteArray> Items)
{
    QByteArray xml = "<" + QByteArray(Name) + "><Data>";
    for (const QByteArray& item : Items)
        xml += "<DataItem>" + item + "</DataItem>";
    return xml + "</Data></" + Name + ">";
}

// Unlike Section, this adds the leading empty DataItem itself, so callers list only real zones.
// The zones sit in the second category, after an empty one, and Options applies to that whole
// category.
QByteArray Zones(const char* Options, std::initializer_list<QByteArray> Zones)
{
    QByteArray xml = "<Zones><ZoneCategoryData><ZoneCategoryDataItem/><ZoneCategoryDataItem><Index>1</Index>"
                     "<Options>" +
                     QByteArray(Options) + "</Options><Data><DataItem/>";
    for (const QByteArray& zone : Zones)
        xml += "<DataItem>" + zone + "</DataItem>";
    return xml + "</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>";
}

// A generated catalogue measure shown in existing buildings (bits 1 and 2)
// unless Flags says otherwise.
QByteArray Generated(int ID, const char* Location, const QByteArray& Conditions, int Flags = 3,
                     const QByteArray& More = {})
{
    return "<Mesure ShowInFlags=\"" + QByteArray::number(Flags) + "\"><ID>" + QByteArray::number(ID) +
           "</ID><DisplayName>M" + QByteArray::number(ID) + "</DisplayName><MesureType>0</MesureType><FieldLocation>" +
           Location + "</FieldLocation>" + Conditions + More + "</Mesure>";
}

QByteArray Condition(const char* Compare, const char* Field = "")
{
    return "<Condition><Compare>" + QByteArray(Compare) + "</Compare><Field>" + Field + "</Field></Condition>";
}

// Satisfied without any difference between the buildings, so tests using it depend only on flags,
// location and project state.
const QByteArray Dummy = Condition("Dummy");

class MeasureGenerationTest : public MeasureTest
{
protected:
    // Item 0 is the reference building and the only one given measure containers; item 1 is the
    // proposed building. A test may call this again to start from a fresh project, which is why
    // root and host.Project are both reassigned here.
    void LoadBuildings(const QByteArray& Reference, const QByteArray& Proposed)
    {
        projectDocument.LoadFromBytes("<Root><Version>3.0</Version><VocationItem>" + Reference +
                                      MeasureContainers({}) + "</VocationItem><VocationItem>" + Proposed +
                                      "</VocationItem></Root>");
        root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        host.Project = root;
    }

    TXMLMesureCategoryDataContainer* Data() { return Measures(root); }

    // The instances of a catalogue measure in the reference building.
    std::vector<TXMLMesure*> Instances(int ID)
    {
        TXMLMesureContainer* container = Data()->FindContainer(ID);
        if (!container)
            return {};
        // The first entry of a container is not counted as an instance and is dropped. The
        // container must hold at least that entry, because erasing from an empty vector is
        // undefined.
        std::vector<TXMLMesure*> measures = container->Measures();
        measures.erase(measures.begin());
        return measures;
    }

    // Everything but the reference building's measures.
    QString OutsideMeasures()
    {
        // Together these strings cover the whole proposed building, the reference building's
        // children other than Mesures, and the template document. Equal text before and after a
        // run therefore shows that nothing there was written.
        QString text = root->VocationItem()[1]->XmlText();
        for (TXMLNode* child : root->VocationItem()[0]->ChildElements())
            if (!child->HasLocalName(u"Mesures"))
                text += child->XmlText();
        return text + QString::fromUtf8(templateDocument.SaveToBytes());
    }

    // The result is a net figure: instances removed by the chiller replacement are subtracted, so
    // it can be negative.
    int Generate() { return catalogue->GenerateMeasures(nullptr, nullptr, false); }

    // Set by each test from LoadCatalogue before generating; root below is set by LoadBuildings.
    TXMLMesuresContainer* catalogue = nullptr;
    TXMLVocationContainer* root = nullptr;
};

const QByteArray OneZone = Zones("", {"<Id>z1</Id><DisplayName>Bureau</DisplayName>"});

// Measure 100 would otherwise match the zone, so the MesuresGenerated value in the reference study
// is what stops the run.
TEST_F(MeasureGenerationTest, NothingIsDoneOnceMeasuresAreGenerated)
{
    catalogue = LoadCatalogue(Generated(100, "Zones", Dummy));
    LoadBuildings("<Etude>" + V("MesuresGenerated", "1") + "</Etude>" + OneZone, OneZone);
    const QByteArray before = projectDocument.SaveToBytes();
    EXPECT_EQ(Generate(), 0);
    EXPECT_EQ(projectDocument.SaveToBytes(), before);
}

TEST_F(MeasureGenerationTest, TheDisplayBitsFollowTheKindOfProject)
{
    // Flag 8 shows a measure in new projects and 3 in existing ones; 11 is 8 + 2 + 1 and serves
    // both, while 1 alone serves neither. Location matching ignores case, as "zones" shows.
    // Measures 105, without a condition, and 106, with an unknown location, must never appear.
    catalogue = LoadCatalogue(Generated(101, "Zones", Dummy, 8) + Generated(102, "zones", Dummy, 3) +
                              Generated(103, "Zones", Dummy, 1) + Generated(104, "Zones", Dummy, 11) +
                              Generated(105, "Zones", "", 3) + Generated(106, "Ailleurs", Dummy, 3));
    struct Case
    {
        QByteArray study;
        std::vector<int> made;
    };
    // A study without a New value counts as an existing building.
    for (const Case& c : {Case{"<Etude>" + V("New", "1") + "</Etude>", {101, 104}}, Case{"<Etude/>", {102, 104}}}) {
        LoadBuildings(c.study + OneZone, OneZone);
        EXPECT_EQ(Generate(), 2) << c.study.constData();
        for (int id = 101; id <= 106; ++id) {
            const bool expected = std::find(c.made.begin(), c.made.end(), id) != c.made.end();
            EXPECT_EQ(Instances(id).size(), expected ? 1u : 0u) << c.study.constData() << " " << id;
        }
    }
}

TEST_F(MeasureGenerationTest, AnInstanceCopiesItsFieldsAndNamesItsObject)
{
    const QByteArray fieldsXml = "<Spec><Subject>Zone [zonename] de [SystemName]</Subject><Field><Default>12</Default>"
                            "<Caption>Ancien [oldsystem]</Caption></Field><Field><Caption>Nouveau [NewSystem]</Caption>"
                            "</Field></Spec><Econo><Field><Default>3</Default></Field></Econo>";
    catalogue = LoadCatalogue(Generated(100, "Zones", Dummy, 3, fieldsXml) + Generated(5153, "CVC", Dummy, 3, fieldsXml));
    // The zone refers to system s1, yet its subject keeps [SystemName]: the placeholders filled in
    // depend on the object the measure is attached to, not on what that object links to.
    const QByteArray building = Zones("", {"<Id>z1</Id><DisplayName>Bureau</DisplayName><CVC>s1</CVC>"}) +
                                Section("CVC", {"", "<Id>s1</Id><DisplayName>Toit</DisplayName>" + V("SystemType", "VAV")});
    LoadBuildings("<Etude/>" + building, "<Etude/>" + building);
    EXPECT_EQ(Generate(), 2);

    ASSERT_EQ(Instances(100).size(), 1u);
    TXMLMesure* zone = Instances(100)[0];
    EXPECT_EQ(zone->Get_ZoneID(), QStringLiteral("z1"));
    EXPECT_EQ(zone->Get_SpecSubject(), QStringLiteral("Zone Bureau de [SystemName]"));
    EXPECT_EQ(zone->Get_SpecFieldEffect1(), QStringLiteral("12"));
    // The second field has no Default, so its effect stays empty.
    EXPECT_EQ(zone->Get_SpecFieldEffect2(), QString());
    EXPECT_EQ(zone->Get_EconoFieldEffect1(), QStringLiteral("3"));
    EXPECT_TRUE(zone->Get_Auto());
    EXPECT_FALSE(zone->Get_Hide());

    ASSERT_EQ(Instances(5153).size(), 1u);
    TXMLMesure* system = Instances(5153)[0];
    EXPECT_EQ(system->Get_CVCID(), QStringLiteral("s1"));
    EXPECT_EQ(system->Get_SpecSubject(), QStringLiteral("Zone [zonename] de Toit"));
    // Caption placeholders are replaced with case significant.
    EXPECT_EQ(system->Get_SpecFieldCaption1(), QStringLiteral("Ancien [oldsystem]"));
    EXPECT_EQ(system->Get_SpecFieldCaption2(), QStringLiteral("Nouveau VAV"));
}

TEST_F(MeasureGenerationTest, DisplayCaseMeasuresOfZonesThatCannotHoldThemAreMadeButNotCounted)
{
    catalogue = LoadCatalogue(Generated(300, "ChilledCounters", Dummy));
    const QByteArray zone = "<Id>z1</Id><CVC>s1</CVC><ZonesChilledCounters/>";
    const QByteArray systems = Section("CVC", {"", "<Id>s1</Id>"});
    // The zone has display cases but its category lacks the CHILLED_COUNTER option, so the
    // instance exists while the count stays 0. Setting the option below brings the count to 1.
    LoadBuildings("<Etude/>" + Zones("", {zone}) + systems, Zones("", {zone}) + systems);
    EXPECT_EQ(Generate(), 0);
    ASSERT_EQ(Instances(300).size(), 1u);
    EXPECT_EQ(Instances(300)[0]->Get_ZoneID(), QStringLiteral("z1"));

    LoadBuildings("<Etude/>" + Zones("CHILLED_COUNTER=1", {zone}) + systems, Zones("CHILLED_COUNTER=1", {zone}) + systems);
    EXPECT_EQ(Generate(), 1);
}

// Answers with fixed coefficients, and -1 for a recovery kind it does not know, which stands for a
// failed lookup. Incandescent is public so that a test can change it between two runs.
class FakeCoefficients : public IOrvMeasureServices
{
public:
    double GetRecoverySystemEfficiency(int Kind) override { return Kind == 1 ? 0.7 : -1; }
    double GetExitSignsPower(int Kind) override { return Kind == 0 ? Incandescent : 5; }
    double Incandescent = 20;
};

TEST_F(MeasureGenerationTest, ComputedDefaultsAskTheEngineCoefficients)
{
    FakeCoefficients services;
    SetMeasureServices(&services);
    const QByteArray fieldsXml = "<Spec><Field><Default>[exitlightnb] enseignes</Default></Field></Spec>"
                            "<Econo><Field><Default>9</Default></Field></Econo>";
    catalogue = LoadCatalogue(Generated(5144, "Etude", Dummy, 3, fieldsXml) + Generated(5145, "Etude", Dummy, 3, fieldsXml) +
                              Generated(7116, "Etude", Dummy, 3, fieldsXml));
    const QByteArray study = "<Etude>" + V("ExitLightQuantity", 12.7) + "</Etude>";
    LoadBuildings(study, study);
    EXPECT_EQ(Generate(), 3);
    // The efficiency 0.7 is written as a percentage, 70.
    EXPECT_EQ(Instances(5144)[0]->Get_SpecFieldEffect1(), QStringLiteral("70"));
    // A failed lookup leaves the catalogue's default.
    EXPECT_EQ(Instances(5145)[0]->Get_SpecFieldEffect1(), QStringLiteral("[exitlightnb] enseignes"));
    // Going from 20 to 5 saves 15 of 20, hence 75. The quantity 12.7 is cut to 12 in the text
    // below, not rounded to 13.
    EXPECT_EQ(Instances(7116)[0]->Get_EconoFieldEffect1(), QStringLiteral("75"));
    EXPECT_EQ(Instances(7116)[0]->Get_SpecFieldEffect1(), QStringLiteral("12 enseignes"));

    // With a zero starting power there is nothing to divide by, and the expected saving is 0.
    services.Incandescent = 0;
    LoadBuildings(study, study);
    Generate();
    EXPECT_EQ(Instances(7116)[0]->Get_EconoFieldEffect1(), QStringLiteral("0"));
    SetMeasureServices(nullptr);
}

TEST_F(MeasureGenerationTest, ChillersReplacedByANewPlantGetOneMeasure)
{
    const QByteArray changed = Condition("Diff", "X_ChillersType");
    // Flags of 0 keep these three out of the ordinary display selection, yet the chiller pass
    // still handles them.
    catalogue = LoadCatalogue(Generated(8203, "Refroidisseur", changed, 0) + Generated(8204, "Refroidisseur", changed, 0) +
                              Generated(8205, "Refroidisseur", Condition("Diff", "X_ChillersPriority"), 0));
    LoadBuildings("<Etude/>" + Section("Refroidisseur", {"", "<Id>c1</Id>" + V("ChillersType", 1)}),
                  Section("Refroidisseur", {"", "<Id>c1</Id>" + V("ChillersType", 2)}));
    TXMLMesureCategoryDataContainer* data = Data();
    // Two existing instances belong to c1, whose type changes from 1 to 2, and one belongs to c2,
    // which is in neither building and must survive.
    for (const auto& [id, chiller] : {std::pair{8203, "c1"}, std::pair{8204, "c1"}, std::pair{8203, "c2"}})
        data->AddMeasureFromItem(*catalogue->FindByID(id))->Set_RefroidisseurID(QString::fromLatin1(chiller));

    // One instance of 8205 is added and the 8203 and 8204 instances of c1 are removed, giving -1.
    EXPECT_EQ(Generate(), 1 - 2);
    ASSERT_EQ(Instances(8203).size(), 1u);
    EXPECT_EQ(Instances(8203)[0]->Get_RefroidisseurID(), QStringLiteral("c2"));
    EXPECT_TRUE(Instances(8204).empty());
    ASSERT_EQ(Instances(8205).size(), 1u);
    EXPECT_EQ(Instances(8205)[0]->Get_RefroidisseurID(), QStringLiteral("c1"));
}

TEST_F(MeasureGenerationTest, PlantWithoutCompanionGetsOnlyItsOwnMeasures)
{
    const QByteArray active = Condition("ChillerIsActive");
    const QByteArray same = Condition("SameDouble", "X_BoilersNumber");
    catalogue = LoadCatalogue(Generated(8206, "Refroidisseur", active) + Generated(8207, "Refroidisseur", active) +
                              Generated(8208, "Refroidisseur", active) + Generated(8121, "Chaudiere", same) +
                              Generated(8122, "Chaudiere", same));
    // Both plants exist only in the proposed building. One chiller gives 8206 and 8208 but not
    // 8207, and three boilers give 8121 but not 8122, so the total is 3.
    LoadBuildings("<Etude/>", Section("Refroidisseur", {"", "<Id>c9</Id>" + V("ChillersNumber", 1)}) +
                                  Section("Chaudiere", {"", "<Id>b9</Id>" + V("BoilersNumber", 3)}));
    // The chiller pass is skipped without its three measures; the rest is made.
    EXPECT_EQ(Generate(), 3);
    EXPECT_EQ(Instances(8206).size(), 1u);
    EXPECT_EQ(Instances(8207).size(), 0u);
    EXPECT_EQ(Instances(8208).size(), 1u);
    ASSERT_EQ(Instances(8121).size(), 1u);
    EXPECT_EQ(Instances(8121)[0]->Get_ChaudiereID(), QStringLiteral("b9"));
    EXPECT_EQ(Instances(8122).size(), 0u);
}

TEST_F(MeasureGenerationTest, APassWritesOnlyMeasuresAndReportsEachCatalogueMeasure)
{
    catalogue = LoadCatalogue(Generated(100, "Zones", Condition("Value", "X_ZonesArea")) +
                              Generated(101, "Zones", Condition("NotNull", "X_ZonesWallAreaN")) +
                              Generated(200, "CVC", Condition("CVCIsUsed")) + "<Mesure><ID>-1</ID></Mesure>");
    const QByteArray systems = Section("CVC", {"", "<Id>s1</Id>"});
    LoadBuildings("<Etude/>" + Zones("", {"<Id>z1</Id><CVC>s1</CVC>" + V("ZonesArea", 10)}) + systems,
                  Zones("", {"<Id>z1</Id><CVC>s1</CVC>" + V("ZonesArea", 20)}) + systems);
    std::vector<int> seen;
    // Progress is reported for all four catalogue entries, including the one with ID -1 and those
    // that yield no instance.
    catalogue->Set_OnProgressionEvent([&](TXMLNode* sender, int index, int count) {
        EXPECT_EQ(sender, catalogue);
        EXPECT_EQ(count, 4);
        seen.push_back(index);
    });
    const QString before = OutsideMeasures();
    EXPECT_EQ(Generate(), 2);
    EXPECT_EQ(OutsideMeasures(), before);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Instances(100).size(), 1u);
    EXPECT_EQ(Instances(101).size(), 0u);
    EXPECT_EQ(Instances(200).size(), 1u);
}

TEST_F(MeasureGenerationTest, AFaultyCatalogueRaisesBeforeAnyInstance)
{
    // The valid measure 100 comes first, so an unchanged document shows that the unknown
    // comparison in 101 leaves no partial result behind.
    catalogue = LoadCatalogue(Generated(100, "Zones", Dummy) + Generated(101, "Zones", Condition("Nope")));
    LoadBuildings("<Etude/>" + OneZone, OneZone);
    const QByteArray before = projectDocument.SaveToBytes();
    EXPECT_THROW(Generate(), EOrvException);
    EXPECT_EQ(projectDocument.SaveToBytes(), before);
}

TEST_F(MeasureGenerationTest, DefaultsGiveHiddenMeasuresAgainstACopyOfTheReferenceBuilding)
{
    catalogue = LoadCatalogue(Generated(100, "Zones", Condition("Value", "X_ZonesArea")) +
                              Generated(101, "Zones", Condition("Diff", "X_ZonesArea")));
    LoadBuildings("<Etude>" + V("MesuresGenerated", "1") + "</Etude>" +
                      Zones("", {"<Id>z1</Id>" + V("ZonesArea", 10)}),
                  Zones("", {"<Id>z1</Id>" + V("ZonesArea", 0)}));
    // Marked as automatic so that the next run treats it as an earlier generated instance and
    // removes it. That removal does not lower the returned count, which is still 0.
    Data()->AddMeasureFromItem(*catalogue->FindByID(101))->Set_Auto(true);
    const QString before = OutsideMeasures();

    // The reference building against itself reset: nothing differs, and
    // the earlier generated measure is gone.
    EXPECT_EQ(catalogue->GenerateMeasuresFromDefaults(), 0);
    EXPECT_TRUE(Instances(101).empty());
    EXPECT_EQ(OutsideMeasures(), before);
    // Two items with an opening and a closing tag each give 4, so the temporary building copy is
    // gone from the project.
    EXPECT_EQ(projectDocument.SaveToBytes().count("VocationItem"), 4);

    class Reset : public IOrvMeasureServices
    {
    public:
        void ResetToDefaults(TXMLNode* Building) override
        {
            // Changes only ValueDouble, from 10 to 4, leaving Value at 10. Both measures are then
            // made, so the comparison uses the numeric element. The unchanged outside text below
            // shows that the building received here is a copy.
            detail::BuildingZones(Building)[0]->FindChildNode(u"ZonesArea")->ChildNode(u"ValueDouble")->SetText(
                QStringLiteral("4"));
        }
    } services;
    SetMeasureServices(&services);
    EXPECT_EQ(catalogue->GenerateMeasuresFromDefaults(), 2);
    SetMeasureServices(nullptr);
    ASSERT_EQ(Instances(100).size(), 1u);
    EXPECT_TRUE(Instances(100)[0]->Get_Hide());
    EXPECT_EQ(OutsideMeasures(), before);
}

}  // namespace
