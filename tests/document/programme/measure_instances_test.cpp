/*
 * Loads small catalogues and projects from XML and checks what measure instances make of them:
 * whether they are hidden or automatic, how values are completed and clamped, which texts they
 * show, and how lines and lists are searched, cleaned and deleted. The constructor fills the
 * template catalogue, then Load builds a project whose container refers to a catalogue measure by
 * ID. Results also depend on two versions, host.Version for the template and the one passed to
 * Load for the document. In the list Load returns, index 0 is the container's template and the
 * given measures start at 1.
 */
#include "document/programme/measure_instances.h"

#include "measure_test_fixture.h"

namespace
{

class MeasureInstancesTest : public MeasureTest
{
protected:
    MeasureInstancesTest()
    {
        // Measure 3 has a lower-case nature and two line definitions, L and M, while measure 4 has
        // no definitions. A test can therefore change a measure's ID to see the same call with and
        // without them.
        LoadCatalogue("<Mesure><ID>3</ID><DisplayName>Pompe</DisplayName><Nature>a</Nature>"
                      "<AdditionalInformations><AdditionalInformation><ID>L</ID><Caption>Lampes</Caption>"
                      "</AdditionalInformation><AdditionalInformation><ID>M</ID><Caption>Moteurs</Caption>"
                      "</AdditionalInformation></AdditionalInformations></Mesure>"
                      "<Mesure><ID>4</ID><Nature>B</Nature></Mesure>");
    }

    // The measures of container 3 in a project with that reference building.
    std::vector<TXMLMesure*> Load(const std::vector<QByteArray>& measures, const QByteArray& reference = {},
                                  const QByteArray& version = "3.0")
    {
        // MeasureContainers writes a template container ahead of the requested one, so container 3
        // is at index 1. Each call reloads projectDocument, so nodes obtained from an earlier call
        // must not be used after it.
        TXMLVocationContainer* root = LoadProject(reference + MeasureContainers({{3, measures}}), version);
        return Measures(root)->Items()[1]->Measures();
    }
};

TEST_F(MeasureInstancesTest, ALoneTemplateIsHiddenAndNotGenerated)
{
    // Both versions are 3.0 here, yet the template is not automatic: it has no identifier and no
    // instance beside it.
    TXMLMesure* alone = Load({})[0];
    EXPECT_TRUE(alone->IsTemplateNode());
    EXPECT_TRUE(alone->Get_Hide());
    EXPECT_FALSE(alone->IsAutomatic());
    EXPECT_FALSE(alone->HasUniqueID());

    // With a 2.1 document the stored Auto flag counts. The second instance carries it, and the
    // template at index 0 then reports itself as automatic and visible, while the first instance
    // stays manual.
    const std::vector<TXMLMesure*> measures =
        Load({"<Hide>0</Hide>", "<Hide>1</Hide><Auto>1</Auto>"}, {}, "2.1");
    EXPECT_FALSE(measures[0]->Get_Hide());
    EXPECT_TRUE(measures[2]->Get_Hide());
    EXPECT_TRUE(measures[0]->IsAutomatic());
    EXPECT_FALSE(measures[1]->IsAutomatic());
}

// A 3.0 document under a 3.0 or 4.1 template makes the measure automatic even with Auto at 0. In
// the other pairs of versions tried here the stored flag decides.
TEST_F(MeasureInstancesTest, GeneratedByVersionOfTemplateAndDocument)
{
    struct Case
    {
        const char* templateVersion;
        const char* documentVersion;
        const char* measure;
        bool automatic;
    };
    // The versions 3.0 and 3 must count as equal. The pair 4.1 and 4.1 shows that two equal
    // versions are not enough to override the flag.
    for (const Case& c :
         {Case{"3.0", "3.0", "<Auto>0</Auto>", true}, Case{"3.0", "3", "<Auto>0</Auto>", true},
          Case{"3.0", "2.1", "<Auto>0</Auto>", false}, Case{"3.0", "2.1", "<Auto>1</Auto>", true},
          Case{"4.1", "3.0", "<Auto>0</Auto>", true}, Case{"4.1", "4.1", "<Auto>0</Auto>", false},
          Case{"2.1", "3.0", "<Auto>0</Auto>", false}, Case{"2.1", "3.0", "<Auto>1</Auto>", true}}) {
        host.Version = QString::fromLatin1(c.templateVersion);
        TXMLMesure* measure = Load({c.measure}, {}, c.documentVersion)[1];
        // The instance needs its identifier before the question is put, since a measure without
        // one is a different case, as the lone template shows.
        measure->Set_UniqueID(QStringLiteral("U1"));
        EXPECT_EQ(measure->IsAutomatic(), c.automatic)
            << c.templateVersion << " " << c.documentVersion << " " << c.measure;
    }
}

TEST_F(MeasureInstancesTest, CheckValuesFillsLinesAndClampsCostsAndSavings)
{
    // The three lines cover a defined ID, an unknown ID and no ID at all. The cost of -3 is there
    // to be clamped.
    const std::vector<TXMLMesure*> measures =
        Load({"<AddInfo><ID>M</ID></AddInfo><AddInfo><ID>X</ID></AddInfo><AddInfo/>"
              "<EquipmentCostsEE><ValueDouble>500</ValueDouble></EquipmentCostsEE>"
              "<InstallationCostsEE><ValueDouble>-3</ValueDouble></InstallationCostsEE>"
              "<ElectricityR><ValueDouble>1200</ValueDouble></ElectricityR>"
              "<SpecSubject>Sujet</SpecSubject><Implementation><Value>Fait</Value></Implementation>"});
    TXMLMesure* measure = measures[1];
    measure->CheckValues();
    EXPECT_EQ(measure->TextOf(u"DisplayName"), QStringLiteral("Pompe"));
    // M is already present, so of the two definitions only L is appended, as the fourth line at
    // index 3. Six blank lines then bring 3 + 1 up to the minimum of 10. The existing M line keeps
    // its place and receives its caption from the catalogue.
    ASSERT_EQ(measure->Get_AddInfo().Count(), 10);
    EXPECT_EQ(measure->Get_AddInfo().Get_Item(0)->Get_Caption()->Get_Value(), QStringLiteral("Moteurs"));
    EXPECT_EQ(measure->Get_AddInfo().Get_Item(3)->Get_ID(), QStringLiteral("L"));
    EXPECT_EQ(measure->NumberOf(u"EquipmentCostsEE"), 500);
    // The negative cost becomes 0 before the total is made: 500 + 0 = 500, not 497.
    EXPECT_EQ(measure->NumberOf(u"InstallationCostsEE"), 0);
    EXPECT_EQ(measure->NumberOf(u"CostsEETotal"), 500);
    EXPECT_EQ(measure->NumberOf(u"ElectricityR"), 1200);  // a manual measure keeps its savings
    EXPECT_EQ(measure->Get_SpecSubject(), QStringLiteral("Sujet"));
    // These nodes are absent from the loaded XML, so finding them shows that missing children are
    // completed, while the texts given for SpecSubject and Implementation survive.
    EXPECT_NE(measure->FindChildNode(u"EconoFieldCaption2"), nullptr);
    EXPECT_EQ(measure->Get_RevisionValidate(), 0);
    EXPECT_NE(measure->Get_EnergyComment()->FindChildNode(u"Value"), nullptr);
    EXPECT_EQ(measure->TextOf(u"Implementation"), QStringLiteral("Fait"));

    // Twelve lines stay twelve.
    QByteArray twelve;
    // Blank lines are not reused for the definitions L and M, so 12 + 2 = 14. Ten is a minimum and
    // longer lists are not cut.
    for (int i = 0; i < 12; ++i)
        twelve += "<AddInfo/>";
    TXMLMesure* many = Load({twelve})[1];
    many->CheckValues();
    EXPECT_EQ(many->Get_AddInfo().Count(), 14);  // the two catalogue lines join them
}

// Two independent clamps: a New reference building sets the costs to 0, and the absence of NoSim
// sets the savings of an automatic measure to 0. The four cases are the combinations of the two
// flags.
TEST_F(MeasureInstancesTest, NewConstructionAndSimulationClamps)
{
    const QByteArray costs =
        "<Auto>1</Auto><EquipmentCostsEE><ValueDouble>500</ValueDouble></EquipmentCostsEE>"
        "<ElectricityR><ValueDouble>1200</ValueDouble></ElectricityR>";
    // A 2.1 template leaves the decision to the stored flag, so Auto at 1 in the XML makes this
    // measure automatic.
    host.Version = QStringLiteral("2.1");
    struct Case
    {
        const char* reference;
        double costs, electricity;
    };
    for (const Case& c : {Case{"<Etude><New><Value>1</Value></New></Etude>", 0, 0},
                          Case{"<NoSim>1</NoSim><Etude><New><Value>1</Value></New></Etude>", 0, 1200},
                          Case{"<NoSim>1</NoSim>", 500, 1200}, Case{"", 500, 0}}) {
        TXMLMesure* measure = Load({costs}, c.reference)[1];
        measure->CheckValues();
        EXPECT_EQ(measure->NumberOf(u"EquipmentCostsEE"), c.costs) << c.reference;
        EXPECT_EQ(measure->NumberOf(u"CostsEETotal"), c.costs) << c.reference;
        EXPECT_EQ(measure->NumberOf(u"ElectricityR"), c.electricity) << c.reference;
    }
}

TEST_F(MeasureInstancesTest, TypesAndTexts)
{
    // As above, this template version lets the Auto flag separate the manual first instance from
    // the automatic second one.
    host.Version = QStringLiteral("2.1");
    const std::vector<TXMLMesure*> measures =
        Load({"<ElectricityR><ValueDouble>1234.2</ValueDouble></ElectricityR>"
              "<MazoutR><ValueDouble>0.4</ValueDouble></MazoutR>"
              "<CostsEETotal><ValueDouble>1234.5</ValueDouble></CostsEETotal>",
              "<Auto>1</Auto><ElectricityR><ValueDouble>5</ValueDouble></ElectricityR>"});
    // The template receives the same total as the first instance, so the two texts below differ by
    // the kind of measure and not by the amount.
    measures[0]->Get_CostsEETotal()->Set_ValueDouble(1234.5);
    // The energies are added before rounding: 1234.2 + 0.4 = 1234.6 gives 1235, whereas rounding
    // each one first would give 1234. The thousands separator is a no-break space, which a plain
    // space would not match.
    EXPECT_EQ(measures[1]->GetEnergySavingsText(), QStringLiteral("1\u00a0235"));
    EXPECT_EQ(measures[2]->GetEnergySavingsText(), QString());
    EXPECT_EQ(measures[1]->GetCostsEETotalText(), QString());
    EXPECT_EQ(measures[0]->GetCostsEETotalText(), QStringLiteral("1\u00a0234,50"));
    EXPECT_TRUE(measures[1]->IsTypeA());  // the catalogue's nature "a"

    TXMLMesure* custom = measures[1];
    // With the custom ID the measure's own type decides, 4301 being type A and 4302 not; the
    // catalogue's nature is no longer used.
    custom->Get_ID()->Set_ValueDouble(TXMLMesure::CustomMeasureID);
    custom->Get_MesureType()->Set_ValueDouble(4301);
    EXPECT_TRUE(custom->IsTypeA());
    custom->Get_MesureType()->Set_ValueDouble(4302);
    EXPECT_FALSE(custom->IsTypeA());
    custom->Get_ID()->Set_ValueDouble(99);
    EXPECT_FALSE(custom->IsTypeA());  // no catalogue measure
    // ChildNode returns the first VocationItem, the reference building, which is where Load puts
    // the measures.
    EXPECT_EQ(custom->GetVocation(), projectDocument.DocumentElement()->ChildNode(u"VocationItem"));
}

TEST_F(MeasureInstancesTest, AdditionalInformationLines)
{
    TXMLMesure* measure =
        Load({"<AddInfo><ID>b</ID></AddInfo><AddInfo><ID>A</ID>"
              "<EquipmentCosts><ValueDouble>10</ValueDouble></EquipmentCosts></AddInfo>"})[1];
    TXMLAddInfoContentList& lines = measure->Get_AddInfo();
    // The occurrence is counted from 0, so 2 asks for the third "b". One exists, two are appended,
    // and the list grows from 2 to 4 with the result at index 3.
    TXMLAddInfoContent* third = lines.FindOrAddNth(QStringLiteral("b"), 2);
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(third, lines.Get_Item(3));
    EXPECT_EQ(lines.CountOf(QStringLiteral("b")), 3);
    // IDs are compared with regard to case.
    EXPECT_EQ(lines.CountOf(QStringLiteral("B")), 0);
    EXPECT_EQ(lines.FindOrAdd(QStringLiteral("A")), lines.Get_Item(1));
    EXPECT_TRUE(lines.Contains(QStringLiteral("A")));

    // Data makes a line filled, costs do not: line A has an equipment cost of 10 and is still left
    // out of the count.
    lines.Get_Item(2)->Get_Data()->Set_ValueDouble(7);
    EXPECT_EQ(measure->GetFilledAddInfoCount(), 1);
    EXPECT_EQ(measure->GetFilledAddInfo(0), lines.Get_Item(2));
    EXPECT_EQ(measure->GetFilledAddInfo(1), nullptr);

    // The lines become A, b, b with 7, b. Lines of equal ID keep their relative order, which is
    // why the filled one is at index 2.
    lines.Sort();
    EXPECT_EQ(lines.Get_Item(0)->Get_ID(), QStringLiteral("A"));
    EXPECT_EQ(lines.Get_Item(2)->DataNumber(), 7);

    // Three unfilled lines of "b" and one filled: two unfilled go.
    measure->CleanAddInfo();
    // The filled "b" is the one that remains, and A stays although unfilled because it is the sole
    // line of its ID.
    EXPECT_EQ(lines.CountOf(QStringLiteral("b")), 1);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Get_Item(1)->DataNumber(), 7);
    lines.Get_Item(1)->Get_Data()->Set_ValueDouble(0);
    measure->CleanAddInfo();
    EXPECT_EQ(lines.Count(), 2);  // a lone unfilled line stays
}

TEST_F(MeasureInstancesTest, CostsOfDefinedLinesMakeTheEECosts)
{
    TXMLMesure* measure =
        Load({"<AddInfo><ID>L</ID><EquipmentCosts><ValueDouble>10</ValueDouble></EquipmentCosts>"
              "<InstallationCosts><ValueDouble>1</ValueDouble></InstallationCosts></AddInfo>"
              "<AddInfo><ID>M</ID><EquipmentCosts><ValueDouble>20</ValueDouble></EquipmentCosts>"
              "</AddInfo><AddInfo><ID>Z</ID><EquipmentCosts><ValueDouble>400</ValueDouble>"
              "</EquipmentCosts></AddInfo>"})[1];
    // Z is not defined for measure 3, so its 400 is left out: equipment 10 + 20 = 30, installation
    // 1, total 31.
    measure->SumAddInfoCosts();
    EXPECT_EQ(measure->NumberOf(u"EquipmentCostsEE"), 30);
    EXPECT_EQ(measure->NumberOf(u"InstallationCostsEE"), 1);
    EXPECT_EQ(measure->NumberOf(u"CostsEETotal"), 31);

    // Measure 4 defines no lines. The sum must then leave the entered cost of 5 alone rather than
    // replace it with 0.
    measure->Get_ID()->SetValues(QStringLiteral("4"), 4);
    measure->Get_EquipmentCostsEE()->Set_ValueDouble(5);
    measure->SumAddInfoCosts();  // no definitions: nothing changes
    EXPECT_EQ(measure->NumberOf(u"EquipmentCostsEE"), 5);
}

TEST_F(MeasureInstancesTest, DeleteAsksWhenTold)
{
    const std::vector<TXMLMesure*> measures = Load({"<DisplayName><Value>Pompe 1</Value></DisplayName>"});
    TXMLMesureDataContainer* data = TXMLNode::As<TXMLMesureDataContainer>(measures[1]->ParentNode());
    // Refusing must leave both the template and the measure in the container.
    dialogs.Answer(QStringLiteral("Non"));
    EXPECT_FALSE(measures[1]->Delete(true));
    EXPECT_EQ(data->Count(), 2);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const TKestoTaskDialog& asked = dialogs.Shown()[0];
    // Instruction and content are joined so that the check does not depend on which of them holds
    // the question.
    EXPECT_TRUE((asked.Instruction + asked.Content)
                    .contains(QStringLiteral("Confirmez-vous la suppression de « Pompe 1 » ?")));
    dialogs.Answer(QStringLiteral("Oui"));
    // After this succeeds the list has just its template, and measures[1] must not be used again.
    EXPECT_TRUE(measures[1]->Delete(true));
    EXPECT_EQ(data->Count(), 1);
}

TEST_F(MeasureInstancesTest, ListLookUps)
{
    const std::vector<TXMLMesure*> measures =
        Load({"<Index>4</Index><DisplayName><Value>§ Pompe 1</Value></DisplayName>",
              "<Index>4</Index><DisplayName><Value>Pompe 2</Value></DisplayName>"});
    auto* data = TXMLNode::As<TXMLMesureDataContainer>(measures[0]->ParentNode());
    // The template now shares index 4 with both instances, yet the search skips it and returns the
    // first instance.
    measures[0]->Set_Index(4);
    EXPECT_EQ(data->FindByIndex(4), measures[1]);
    EXPECT_EQ(data->FindByIndex(5), nullptr);
    // The leading mark "§ " is ignored in the stored name as well as in the name searched for, but
    // case still matters.
    EXPECT_EQ(data->FindByDisplayName(QStringLiteral("Pompe 1")), measures[1]);
    EXPECT_EQ(data->FindByDisplayName(QStringLiteral("§ Pompe 2")), measures[2]);
    EXPECT_EQ(data->FindByDisplayName(QStringLiteral("pompe 2")), nullptr);

    // Checking an emptied container puts its template back and fills that template's lines up to
    // 10. The pointers in measures are stale from here on.
    data->Clear();
    data->CheckValues();
    EXPECT_EQ(data->Count(), 1);
    EXPECT_EQ(data->Get_Item(0)->Get_AddInfo().Count(), 10);
}

}  // namespace
