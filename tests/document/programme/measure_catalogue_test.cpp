/*
 * Checks the catalogue of measures from lookup to visibility: the ancestor tree, the finders by ID
 * and condition field, defaults of absent elements, and the answers that depend on the open
 * project. The fixture's LoadCatalogue supplies the measures and LoadProject the project.
 * Visibility, availability and active counts combine the two, so a test that changes the project
 * loads it again before asking. The larger Catalogue text is shared by the tests on ancestors and
 * finders, whose expected results rely on its order and IDs.
 */
#include "document/programme/measure_catalogue.h"

#include "measure_test_fixture.h"

namespace
{

// Template entry, then a tree A > B > Pompe, then two generated kinds on
// the same first-condition field and a kind always available.
const QByteArray Catalogue =
    "<Mesure><ID>-1</ID><MesureType>-1</MesureType></Mesure>"
    "<Mesure><ID>1</ID><DisplayName>A</DisplayName><Ancestor>0</Ancestor></Mesure>"
    "<Mesure><ID>2</ID><DisplayName>B</DisplayName><Ancestor>1</Ancestor></Mesure>"
    "<Mesure ShowInFlags=\"6\"><ID>3</ID><DisplayName>Pompe</DisplayName><Ancestor>2</Ancestor>"
    "<Vocations>3|7</Vocations><Condition><Field>Z_Pompes</Field><ElementIDAfter>4.4</ElementIDAfter></"
    "Condition>"
    "<Condition><Field>Autre</Field></Condition></Mesure>"
    "<Mesure><ID>4</ID><Condition><Field>z_pompes</Field><ElementIDAfter>4</ElementIDAfter></Condition></"
    "Mesure>"
    "<Mesure><ID>5</ID><MesureType>1</MesureType>"
    "<Condition><Field>Z_Pompes</Field><ElementIDAfter>4</ElementIDAfter></Condition></Mesure>"
    "<Mesure><ID>-6</ID><Condition><Field>Z_Pompes</Field><ElementIDAfter>4</ElementIDAfter></Condition></"
    "Mesure>"
    "<Mesure><ID>7</ID><Condition><Field>Autre</Field></Condition>"
    "<Condition><Field>Z_Pompes</Field></Condition></Mesure>";

using MeasureCatalogueTest = MeasureTest;

TEST_F(MeasureCatalogueTest, VocationsOfferingAMeasure)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue("<Mesure><ID>1</ID></Mesure>");
    TXMLMesureItem* item = catalogue->FindByID(1);
    struct Case
    {
        const char* vocations;
        int vocation;
        bool offered;
    };
    // An empty list offers the measure to every vocation tried. Otherwise the text is split at the
    // bars and blanks around a number are ignored. A part that is no number reads as 0, so "3|x"
    // offers vocation 0 but not 5.
    for (const Case& c :
         {Case{"", 5, true}, Case{"3|7", 3, true}, Case{"3|7", 7, true}, Case{"3|7", 5, false},
          Case{"3|x", 0, true}, Case{"3 | 7", 7, true}, Case{"3|x", 5, false}}) {
        item->Set_Vocations(QString::fromLatin1(c.vocations));
        EXPECT_EQ(item->IsForVocation(c.vocation), c.offered) << c.vocations << " " << c.vocation;
    }
}

TEST_F(MeasureCatalogueTest, AncestorPathsReadTheTemplateWhereTheProjectIsSilent)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue(Catalogue);
    // The walk goes from 3 to 2 to 1, and the names are joined from the outermost inwards. The
    // measure's own name, Pompe, is left out.
    EXPECT_EQ(catalogue->GetAncestorPath(3), QStringLiteral("A-B"));
    // Ancestor 0 marks the top of the tree. An unknown ID such as 99 also yields an empty path.
    EXPECT_EQ(catalogue->GetAncestorPath(1), QString());
    EXPECT_EQ(catalogue->GetAncestorPath(99), QString());

    // A second catalogue without Ancestor children follows the template's tree.
    TXMLDocument copy;
    copy.LoadFromBytes("<Root><Mesures><Mesure><ID>1</ID><DisplayName>X</DisplayName></Mesure>"
                       "<Mesure><ID>2</ID><DisplayName>Y</DisplayName></Mesure>"
                       "<Mesure><ID>3</ID><Ancestor>0</Ancestor></Mesure></Mesures></Root>");
    auto* other = TXMLNode::As<TXMLMesuresContainer>(
        copy.DocumentElementAs<TXMLVocationContainer>(u"Root")->ChildNode(u"Mesures"));
    // Entry 2 takes the ancestor number 1 from the template's tree, but the item returned is the
    // one in its own catalogue, not the template's.
    EXPECT_EQ(other->FindByID(2)->GetAncestorItem(), other->FindByID(1));
    // Entry 3 has an Ancestor of its own, and that 0 wins over the template's 2.
    EXPECT_EQ(other->FindByID(3)->GetAncestorItem(), nullptr);
    EXPECT_EQ(FindCatalogueMeasure(copy.DocumentElement(), 2), other->FindByID(2));

    // Ancestors that loop end the path instead of walking for ever.
    catalogue->FindByID(1)->Set_Ancestor(3);
    // The chain is now 3, 2, 1 and back to 3. It ends on meeting the start again, so the path is
    // the same as before the loop was made.
    EXPECT_EQ(catalogue->GetAncestorPath(3), QStringLiteral("A-B"));
}

TEST_F(MeasureCatalogueTest, FindersOverTheGeneratedKinds)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue(Catalogue);
    // 0 and negative IDs are never found by this lookup, even though an entry with ID -6 exists.
    EXPECT_EQ(catalogue->FindByID(0), nullptr);
    EXPECT_EQ(catalogue->FindByID(-6), nullptr);
    EXPECT_EQ(catalogue->FindByID(4)->Get_ID(), 4);

    TMesureItemList list;
    // The list starts with an unrelated measure to show that a search replaces its content:
    // afterwards the first item is measure 3.
    list.Add(catalogue->FindByID(1));
    // Rounded 4.4 and 4 both match; the first one found is the only answer.
    EXPECT_EQ(catalogue->FindFirstByFieldValue(QStringLiteral("Z_POMPES"), 4, &list), 1);
    EXPECT_EQ(list.First(), catalogue->FindByID(3));
    // No first condition has a value that rounds to 5, so the count is 0.
    EXPECT_EQ(catalogue->FindFirstByFieldValue(QStringLiteral("Z_Pompes"), 5, &list), 0);
    // Types other than 0, negative IDs and later conditions are passed over.
    EXPECT_EQ(catalogue->FindAllByField(QStringLiteral("Z_Pompes"), &list), 2);
    // Of the six entries that name the field, only 3 and 4 pass: 5 has type 1, -6 is negative, and
    // 7 names it in its second condition.
    EXPECT_EQ(list.Items(1), catalogue->FindByID(4));
    // Without a list to fill the answer is 0, even though two measures match.
    EXPECT_EQ(catalogue->FindAllByField(QStringLiteral("Z_Pompes"), nullptr), 0);

    // This finder looks at all conditions, so measure 7 matches through its second one, again in
    // any case. An empty field name matches nothing.
    EXPECT_EQ(catalogue->FindByIDAndField(7, QStringLiteral("z_pompes")), catalogue->FindByID(7));
    EXPECT_EQ(catalogue->FindByIDAndField(7, QString()), nullptr);
    EXPECT_EQ(catalogue->FindByIDAndField(4, QStringLiteral("Autre")), nullptr);

    // Type 0 makes measure 3 automatic and type 1 rules out measure 5. An unknown ID answers
    // false.
    EXPECT_TRUE(catalogue->IsAutomaticMeasure(3));
    EXPECT_FALSE(catalogue->IsAutomaticMeasure(5));
    EXPECT_FALSE(catalogue->IsAutomaticMeasureID(99));
}

TEST_F(MeasureCatalogueTest, DefaultsAndFlags)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue(
        "<Mesure><ID>1</ID><Spec><Field "
        "ReadOnly=\"1\"><Index>2</Index></Field><Field><Index>5</Index><Type>Combo</Type>"
        "</Field></Spec><AdditionalInformations><AdditionalInformation><ID>Lampes</ID></"
        "AdditionalInformation>"
        "<AdditionalInformation><ID>lampes</ID><ShowEqCosts>0</ShowEqCosts></AdditionalInformation>"
        "</AdditionalInformations><Condition><Field>Pre_Fix_Champ</Field></Condition></Mesure>");
    TXMLMesureItem* item = catalogue->FindByID(1);
    TXMLFieldList& fields = item->Get_Spec()->Get_Field();
    // FindByIndex looks for the Index element, not the position: 2 and 5 are found and 3 is not. A
    // field without a Type reads as "Edit".
    EXPECT_EQ(fields.FindByIndex(2)->Get_Type(), QStringLiteral("Edit"));
    EXPECT_EQ(fields.FindByIndex(5)->Get_Type(), QStringLiteral("Combo"));
    EXPECT_EQ(fields.FindByIndex(3), nullptr);
    EXPECT_TRUE(fields.FindByIndex(2)->Get_ReadOnly());
    EXPECT_FALSE(fields.FindByIndex(5)->Get_ReadOnly());
    fields.FindByIndex(5)->Set_LabelOnly(true);
    // The flags of a field are attributes, not child elements, which is why the test reads the
    // attribute directly.
    EXPECT_EQ(fields.FindByIndex(5)->Attribute(u"LabelOnly"), QStringLiteral("1"));
    // A missing section still gives a list, an empty one, so callers need no null check here.
    EXPECT_EQ(item->Get_Econo()->Get_Field().Count(), 0);

    TXMLAdditionalInformationContainer* infos = item->Get_AdditionalInformations();
    // These IDs are matched with their case, so "Lampes" and "lampes" are two entries and "LAMPES"
    // is none. A missing cost flag means shown; only the explicit 0 hides the cost.
    EXPECT_TRUE(infos->FindByID(QStringLiteral("Lampes"))->Get_ShowEqCosts());
    EXPECT_TRUE(infos->FindByID(QStringLiteral("Lampes"))->Get_ShowInsCosts());
    EXPECT_FALSE(infos->FindByID(QStringLiteral("lampes"))->Get_ShowEqCosts());
    EXPECT_EQ(infos->FindByID(QStringLiteral("LAMPES")), nullptr);

    // Only the part up to the first underscore is cut off.
    EXPECT_EQ(item->Get_Condition().Get_Item(0)->Get_FieldName(), QStringLiteral("Fix_Champ"));
    // A missing ancestor reads as -1, distinct from the 0 that marks the top of the tree.
    EXPECT_EQ(item->Get_Ancestor(), -1);
    EXPECT_EQ(item->Get_MesureType(), 0);
    EXPECT_FALSE(item->IsTemplate());

    item->SetShownIn(1, 3, true);
    // The pair (1, 3) maps to the flag worth 2.
    EXPECT_EQ(item->Get_ShowInFlags(), 2);
    item->SetShownIn(1, 3, false);
    // Clearing the last flag removes the attribute altogether instead of writing 0.
    EXPECT_FALSE(item->HasAttribute(u"ShowInFlags"));
    EXPECT_EQ(item->Get_ShowInFlags(), 0);
}

TEST_F(MeasureCatalogueTest, ShownForTheSelectorsAndTheProjectsVocation)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue("<Mesure><ID>1</ID><Vocations>3</Vocations></Mesure>");
    TXMLMesureItem* item = catalogue->FindByID(1);
    LoadProject("<Index>3</Index>");
    struct Case
    {
        int flags;
        bool ee4;
        int p, q;
        bool shown;
    };
    // The pair picks one flag: (1, 1) the one worth 1, (1, 0) the one worth 2, (0, 1) and (0, 2)
    // the one worth 4, (0, 3) the one worth 8. So 7, which lacks 8, hides the measure for (0, 3).
    // The separate EE4 switch can stand in for the flag worth 4.
    for (const Case& c :
         {Case{1, false, 1, 1, true}, Case{2, false, 1, 1, false}, Case{2, false, 1, 0, true},
          Case{4, false, 0, 1, true}, Case{4, false, 0, 2, true}, Case{0, true, 0, 2, true},
          Case{8, false, 0, 2, false}, Case{8, false, 0, 3, true}, Case{7, false, 0, 3, false}}) {
        item->Set_ShowInFlags(c.flags);
        item->Set_ShowInEE4(c.ee4);
        EXPECT_EQ(item->IsShownIn(c.p, c.q), c.shown) << c.flags << " " << c.p << " " << c.q;
    }
    // With 15 all four flags are set, so only the project's vocation, 4 against the measure's 3,
    // can hide it.
    item->Set_ShowInFlags(15);
    LoadProject("<Index>4</Index>");
    EXPECT_FALSE(item->IsShownIn(1, 1));
}

TEST_F(MeasureCatalogueTest, AvailabilityFollowsTheOpenProject)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue(
        "<Mesure><ID>1</ID><MesureType>-1</MesureType></Mesure><Mesure><ID>2</ID><MesureType>1</MesureType>"
        "</Mesure><Mesure><ID>3</ID></Mesure>");
    // Type -1 is never offered and type 1 needs no project; type 0 is the one that depends on the
    // project.
    EXPECT_FALSE(catalogue->FindByID(1)->IsAvailable());
    EXPECT_TRUE(catalogue->FindByID(2)->IsAvailable());
    EXPECT_FALSE(catalogue->FindByID(3)->IsAvailable());  // no project
    struct Case
    {
        const char* reference;
        bool available;
    };
    // NoBuilding alone is enough. NoSim counts only together with a study marked New, and neither
    // of those two suffices by itself.
    for (const Case& c :
         {Case{"", false}, Case{"<NoBuilding>1</NoBuilding>", true},
          Case{"<NoSim>1</NoSim><Etude><New><Value>1</Value></New></Etude>", true},
          Case{"<Etude><New><Value>1</Value></New></Etude>", false}, Case{"<NoSim>1</NoSim>", false}}) {
        LoadProject(c.reference);
        EXPECT_EQ(catalogue->FindByID(3)->IsAvailable(), c.available) << c.reference;
    }
}

TEST_F(MeasureCatalogueTest, ActiveCountsLeaveTheBuildingAsItWas)
{
    TXMLMesuresContainer* catalogue =
        LoadCatalogue("<Mesure><ID>-1</ID><MesureType>-1</MesureType></Mesure><Mesure><ID>3</ID></Mesure>"
                      "<Mesure><ID>4</ID></Mesure>");
    // The project holds two containers for measure 3 and none for 4, hence the counts 2 and 0
    // below.
    TXMLVocationContainer* root = LoadProject(MeasureContainers({{3, {"", ""}}}));
    TXMLNode* building = root->VocationItem()[0];
    // The saved bytes are compared after the count to prove that counting does not create or
    // change an element in the project.
    const QByteArray before = projectDocument.SaveToBytes();
    TXMLMesureItem* templateEntry = catalogue->Items()[0];
    // The 9 is a marker: the update must skip the template entry, also when it runs without a
    // building.
    templateEntry->Set_ActiveCount(9);
    catalogue->UpdateActiveCounts(building);
    EXPECT_EQ(catalogue->FindByID(3)->Get_ActiveCount(), 2);
    EXPECT_EQ(catalogue->FindByID(4)->Get_ActiveCount(), 0);
    EXPECT_EQ(templateEntry->Get_ActiveCount(), 9);
    EXPECT_EQ(projectDocument.SaveToBytes(), before);
    catalogue->UpdateActiveCounts(nullptr);
    // Without a building the earlier count of 2 is cleared rather than kept.
    EXPECT_EQ(catalogue->FindByID(3)->Get_ActiveCount(), 0);
    EXPECT_EQ(templateEntry->ComputeActiveCount(building), 0);
}

TEST_F(MeasureCatalogueTest, GenerationWaitsForTheConditionLanguage)
{
    TXMLMesuresContainer* catalogue = LoadCatalogue("<Mesure><ID>1</ID></Mesure>");
    // A measure without conditions does not hold, here asked with neither building given.
    EXPECT_FALSE(catalogue->EvaluateMeasureConditions(nullptr, nullptr, *catalogue->FindByID(1)));
    // With no building on either side, nothing is generated and the count returned is 0.
    EXPECT_EQ(catalogue->GenerateMeasures(nullptr, nullptr, false), 0);
    EXPECT_EQ(catalogue->GenerateMeasuresFromDefaults(), 0);
}

}  // namespace
