/*
 * Checks how document templates decide which required documents a project must supply. A test
 * loads templates into one document and a project into another, runs BuildRequiredDocuments, and
 * looks up the resulting documents by ID or UID. The build reads building and study values from
 * the project tree and zone areas from a fake facts object. Documents that are not asked for stay
 * in the list with their visibility off, which lets confirmations and comments outlive a rebuild.
 * The last group of tests covers document 5000, under which measures get documents of their own
 * from a catalogue.
 */
#include "document/programme/required_document_rules.h"

#include "document/building/vocation.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "framework/base/orv_exception.h"
#include "measure_test_fixture.h"

#include <gtest/gtest.h>

namespace
{

// The zone layer's answers that the conditions read.
class FakeFacts : public IOrvRequiredDocumentFacts
{
public:
    // This is the only answer a test can change. The others are fixed at false or 0.
    double GetTotalZoneArea(TXMLVocation& /*Building*/) override { return ZoneArea; }
    bool HasExploitationCategory(TXMLVocation& /*Building*/) override { return false; }
    bool HasExploitationOption(TXMLVocation& /*Building*/, TXMLNode* /*Category*/) override { return false; }
    double GetDefaultStaticPressure(TXMLNode* /*System*/) override { return 0; }
    bool ServesOnlyExploitationZones(TXMLNode* /*System*/) override { return false; }

    // Starts at 0 in each test, because the test framework builds a new fixture for every one. A
    // loop has to set it again for each case.
    double ZoneArea = 0;
};

// Wraps a field whose reader looks in a Value child. An empty text still writes the element, which
// is how a recorded but blank state is made.
QByteArray Value(const char* tag, const QByteArray& text)
{
    return QByteArray("<") + tag + "><Value>" + text + "</Value></" + tag + ">";
}
// Counterpart of Value for figures read from a ValueDouble child, such as the study's totals.
QByteArray Number(const char* tag, const QByteArray& number)
{
    return QByteArray("<") + tag + "><ValueDouble>" + number + "</ValueDouble></" + tag + ">";
}

// A template asked for everywhere unless `fields` says otherwise (later
// children of the same tag are not read: the first one wins).
QByteArray Template(int id, const QByteArray& fields = {}, const QByteArray& nested = {})
{
    // The caller's fields go in front of the four defaults because the first child of a tag wins.
    // With InExisting set to 0 in the fields, the later InExisting of 1 is never read.
    QByteArray xml = "<RequiredDocumentTemplate><ID>" + QByteArray::number(id) + "</ID><Name>Document " +
                     QByteArray::number(id) + "</Name><Description>Pièce " + QByteArray::number(id) +
                     "</Description>" + fields +
                     "<InNew>1</InNew><InExisting>1</InExisting>"
                     "<InWorkNotCompleted>1</InWorkNotCompleted><InWorkCompleted>1</InWorkCompleted>";
    // A template without nested ones gets no RequiredDocumentTemplates element at all, rather than
    // an empty one.
    if (!nested.isEmpty())
        xml += "<RequiredDocumentTemplates>" + nested + "</RequiredDocumentTemplates>";
    return xml + "</RequiredDocumentTemplate>";
}

// What the project says about itself.
struct ProjectFacts
{
    bool New = false;
    // Text and not a number, so that a test can leave the state blank. In the cases below "1" is
    // work going on and "2" is work finished.
    QByteArray WorkIsComplete = "1";
    // Written as the building's Index, the number that the Vocations lists are matched against.
    // From 50 up it also changes which area is compared with the minimum.
    int Kind = 10;
    int ServiceLevel = 2;
    QByteArray TotalArea = "500";
    // The minimum tests are built around these two amounts: 1000 of savings and 2000 of aid are
    // just enough, and anything above hides the document.
    QByteArray Savings = "1000";
    QByteArray Aid = "2000";
    bool FromLunap = false;
};

class RequiredDocumentRulesTest : public MeasureTest
{
protected:
    // The catalogue of measures sits in the same root as the templates, and that root is given to
    // the host. Call this before building, as the returned list belongs to templateDocument and a
    // later call loads over it.
    TXMLRequiredDocumentTemplates* LoadTemplates(const QByteArray& templates,
                                                 const QByteArray& catalogue = {})
    {
        templateDocument.LoadFromBytes("<Root><Version>2.1</Version><Mesures>" + catalogue +
                                       "</Mesures><RequiredDocumentTemplates>" + templates +
                                       "</RequiredDocumentTemplates></Root>");
        auto* root = templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        host.Template = root;
        return TXMLNode::As<TXMLRequiredDocumentTemplates>(root->Get_RequiredDocumentTemplates());
    }

    // The study, the extra building content and any existing documents are put in place before
    // parsing. The root also becomes the host's open project, which is what a build without an
    // explicit list works on. A second, empty building item follows the described one.
    TXMLRequiredDocuments* LoadProject(const ProjectFacts& f, const QByteArray& buildingMore = {},
                                       const QByteArray& documents = {})
    {
        const QByteArray study =
            "<Etude>" + Value("New", f.New ? "1" : "0") + Value("WorkIsComplete", f.WorkIsComplete) +
            Number("TotalArea", f.TotalArea) + Number("TotalNetElectricSaving", f.Savings) +
            Number("TotalFinancialAid", f.Aid) + "</Etude>";
        const QByteArray building = "<Index>" + QByteArray::number(f.Kind) + "</Index>" +
                                    Value("FromLunap", f.FromLunap ? "1" : "0") + study + buildingMore;
        projectDocument.LoadFromBytes("<Root><Version>2.1</Version><VocationItem>" + building +
                                      "</VocationItem><VocationItem/><Project><Velta>" +
                                      Value("NiveauService", QByteArray::number(f.ServiceLevel)) +
                                      "</Velta></Project><RequiredDocuments>" + documents +
                                      "</RequiredDocuments></Root>");
        // Kept in a member because some tests need the tree again after the build, to change its
        // measures or to fetch the document list afresh.
        projectRoot = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        host.Project = projectRoot;
        return TXMLNode::As<TXMLRequiredDocuments>(projectRoot->Get_RequiredDocuments());
    }

    // The visibility of document `id` after one build.
    bool VisibleAfterBuild(const QByteArray& fields, const ProjectFacts& f, int id = 1)
    {
        // Both documents are loaded again on each call, so no case in a loop sees what the
        // previous one built.
        TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(id, fields));
        TXMLRequiredDocuments* documents = LoadProject(f);
        templates->BuildRequiredDocuments(documents, &facts);
        // The lookup result is used without a null check because a build creates the document even
        // when its conditions fail, and only turns its visibility off.
        return documents->ItemByID(id)->Get_Visible();
    }

    FakeFacts facts;
    TXMLVocationContainer* projectRoot = nullptr;
};

TEST_F(RequiredDocumentRulesTest, ConditionsOfATemplate)
{
    ProjectFacts existing;
    ProjectFacts brandNew;
    brandNew.New = true;
    // Starts from the default facts and lets the caller alter what the case is about, so the other
    // conditions keep their usual values.
    auto with = [](auto change) {
        ProjectFacts f;
        change(f);
        return f;
    };
    // Two pairs of flags act together: new or existing building, and work finished or not. The
    // flag that fits the project must be on in both pairs. A blank work state counts as not
    // finished, so it passes with InWorkCompleted at 0 and fails with InWorkNotCompleted at 0.
    // Minimums include their own value: savings of 1000 pass a minimum of 1000 and fail one of
    // 1000.01.
    const struct
    {
        const char* Name;
        QByteArray Fields;
        ProjectFacts Project;
        bool Visible;
    } cases[] = {
        {"asked everywhere", "", existing, true},
        {"new only, existing building", "<InExisting>0</InExisting>", existing, false},
        {"new only, new building", "<InExisting>0</InExisting>", brandNew, true},
        {"new only, existing building, every other field met",
         "<InExisting>0</InExisting><Vocations>10</Vocations><LunapOnly>0</LunapOnly>", existing, false},
        {"work finished only, work state 2", "<InWorkNotCompleted>0</InWorkNotCompleted>",
         with([](ProjectFacts& f) { f.WorkIsComplete = "2"; }), true},
        {"work finished only, work state 1", "<InWorkNotCompleted>0</InWorkNotCompleted>", existing, false},
        {"work finished only, no work state", "<InWorkNotCompleted>0</InWorkNotCompleted>",
         with([](ProjectFacts& f) { f.WorkIsComplete = ""; }), false},
        {"work going on only, no work state", "<InWorkCompleted>0</InWorkCompleted>",
         with([](ProjectFacts& f) { f.WorkIsComplete = ""; }), true},
        {"work going on only, work state 2", "<InWorkCompleted>0</InWorkCompleted>",
         with([](ProjectFacts& f) { f.WorkIsComplete = "2"; }), false},
        {"service level listed", "<NiveauService>1,2</NiveauService>", existing, true},
        {"service level not listed", "<NiveauService>3-5</NiveauService>", existing, false},
        {"no service level recorded reads 0", "<NiveauService>0</NiveauService>",
         with([](ProjectFacts& f) { f.ServiceLevel = 0; }), true},
        {"savings equal to the minimum", "<MinAnnualElectricSavings>1000</MinAnnualElectricSavings>",
         existing, true},
        {"savings below the minimum", "<MinAnnualElectricSavings>1000.01</MinAnnualElectricSavings>",
         existing, false},
        {"aid equal to the minimum", "<MinFinancialAid>2000</MinFinancialAid>", existing, true},
        {"aid below the minimum", "<MinFinancialAid>2000.5</MinFinancialAid>", existing, false},
        {"outside data only, from the outside source", "<LunapOnly>1</LunapOnly>",
         with([](ProjectFacts& f) { f.FromLunap = true; }), true},
        {"outside data only, entered by hand", "<LunapOnly>1</LunapOnly>", existing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(VisibleAfterBuild(c.Fields, c.Project), c.Visible);
    }
}

TEST_F(RequiredDocumentRulesTest, BuildingKindsListedAsNumbersAndRanges)
{
    // Ranges include both ends, and commas, spaces and quotes may stand around them. A reversed
    // range such as 12-10 matches nothing and raises no error, while an empty or blank list places
    // no restriction, so each kind tried is shown.
    const struct
    {
        QByteArray List;
        std::vector<int> Shown;
    } cases[] = {
        {"10-12,20", {10, 11, 12, 20}},        {"\"10-12\" 20", {10, 11, 12, 20}},     {"12-10", {}},
        {"", {9, 10, 11, 12, 13, 19, 20, 21}}, {" ", {9, 10, 11, 12, 13, 19, 20, 21}},
    };
    for (const auto& c : cases) {
        // The kinds lie on and just beside the edges of the lists: 9 and 13 around 10-12, 19 and
        // 21 around 20.
        for (int kind : {9, 10, 11, 12, 13, 19, 20, 21}) {
            SCOPED_TRACE(c.List.toStdString() + " kind " + std::to_string(kind));
            ProjectFacts f;
            f.Kind = kind;
            const bool expected = std::find(c.Shown.begin(), c.Shown.end(), kind) != c.Shown.end();
            EXPECT_EQ(VisibleAfterBuild("<Vocations>" + c.List + "</Vocations>", f), expected);
        }
    }
}

TEST_F(RequiredDocumentRulesTest, MinimumAreaReadsZonesBelowKind50AndTheStudyFrom50)
{
    // In each row the two areas give opposite verdicts, so reading the wrong one flips the result.
    // Kind 49 has zones of 999.99, which fail, and a study total of 5000, which would pass. Kind
    // 50 has zones of 1 and a total of 1000, and passes.
    const struct
    {
        int Kind;
        double ZoneArea;
        QByteArray StudyArea;
        bool Visible;
    } cases[] = {
        {10, 1000, "1", true},                               // zones equal to the minimum
        {10, 999.99, "5000", false},                         // zones 0.01 below, whatever the study says
        {49, 999.99, "5000", false}, {50, 1, "1000", true},  // the study's total, whatever the zones say
        {50, 5000, "999.99", false}, {60, 5000, "999.99", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Must be set before VisibleAfterBuild, since the build asks the fake for the area while
        // it runs.
        facts.ZoneArea = c.ZoneArea;
        ProjectFacts f;
        f.Kind = c.Kind;
        f.TotalArea = c.StudyArea;
        EXPECT_EQ(VisibleAfterBuild("<MinArea>1000</MinArea>", f), c.Visible);
    }
}

TEST_F(RequiredDocumentRulesTest, PlansAndStudiesAreNotAskedForExistingBuildingsDescribedFromOutside)
{
    // The first three numbers fall under the special rule, and 201 is a neighbour that does not.
    for (int id : {200, 400, 500, 201}) {
        for (bool isNew : {false, true}) {
            for (bool fromLunap : {false, true}) {
                SCOPED_TRACE(testing::Message() << id << " new " << isNew << " outside " << fromLunap);
                ProjectFacts f;
                f.New = isNew;
                f.FromLunap = fromLunap;
                // Only one combination hides a plan or study: an existing building whose data came
                // from outside. Document 200 is then hidden while 201 stays visible, although both
                // templates are asked for everywhere.
                const bool expected = id == 201 || isNew || !fromLunap;
                EXPECT_EQ(VisibleAfterBuild({}, f, id), expected);
            }
        }
    }
}

TEST_F(RequiredDocumentRulesTest, BuildingTwiceKeepsTheUsersInputs)
{
    // Template 2 is closed to existing buildings, so its document is built hidden. Templates 1 and
    // 3 apply.
    TXMLRequiredDocumentTemplates* templates =
        LoadTemplates(Template(1) + Template(2, "<InExisting>0</InExisting>") + Template(3));
    // A document of a template since removed, confirmed long ago.
    TXMLRequiredDocuments* documents =
        LoadProject(ProjectFacts{}, {},
                    "<RequiredDocument><ID>9</ID><Name>Ancien</Name><Visible>1</Visible>" +
                        Value("Confirmed", "1") + "</RequiredDocument>");
    // The first build adds documents 1, 2 and 3 beside the old document 9.
    templates->BuildRequiredDocuments(documents, &facts);
    TXMLRequiredDocument* first = documents->ItemByID(1);
    first->Get_Confirmed()->Set_ValueBoolean(true);
    first->Get_Comments()->Set_Value("Remis le 3 mars");
    // Taken after the user's inputs, so the comparison below covers them as well as everything the
    // build wrote.
    const QByteArray once = projectDocument.SaveToBytes();

    // The second build must find the existing documents by ID and reuse them. Recreating them
    // would lose the confirmation and leave the pointer first without its node.
    templates->BuildRequiredDocuments(documents, &facts);
    EXPECT_EQ(projectDocument.SaveToBytes(), once);
    // Three from the templates plus document 9, which has no template any more.
    EXPECT_EQ(documents->Get_ItemList().Count(), 4);
    EXPECT_TRUE(first->IsConfirmed());
    EXPECT_EQ(first->CommentsText(), "Remis le 3 mars");
    EXPECT_EQ(first->Get_Name(), "Document 1");
    EXPECT_EQ(first->Get_Description(), "Pièce 1");
    EXPECT_FALSE(documents->ItemByID(2)->Get_Visible());
    TXMLRequiredDocument* old = documents->ItemByID(9);
    // A document without a template is hidden rather than deleted, so its confirmation is still
    // there should the template return.
    EXPECT_FALSE(old->Get_Visible());
    EXPECT_TRUE(old->IsConfirmed());
    // Documents 1 and 3. Document 2 fails its condition and 9 has lost its template.
    EXPECT_EQ(documents->Get_ItemList().CountVisible(), 2);
}

TEST_F(RequiredDocumentRulesTest, AListThatCannotBeReadChangesNothing)
{
    // A range without an end, a range without a start, and a word instead of a number. Each raises
    // a conversion error, unlike an empty list or a reversed range.
    for (const QByteArray& fields :
         {QByteArray("<Vocations>1-</Vocations>"), QByteArray("<NiveauService>-3</NiveauService>"),
          QByteArray("<Vocations>dix</Vocations>")}) {
        SCOPED_TRACE(fields.toStdString());
        // The bad list stands in a nested template, after good ones.
        TXMLRequiredDocumentTemplates* templates =
            LoadTemplates(Template(1) + Template(2, {}, Template(3, fields)));
        // Document 7 is visible and has no template, so a build that got as far as hiding
        // leftovers would change the saved bytes, just as one that had already added document 1
        // would.
        TXMLRequiredDocuments* documents = LoadProject(
            ProjectFacts{}, {}, "<RequiredDocument><ID>7</ID><Visible>1</Visible></RequiredDocument>");
        const QByteArray before = projectDocument.SaveToBytes();
        EXPECT_THROW(templates->BuildRequiredDocuments(documents, &facts), EConvertError);
        // Equal bytes show that the lists, nested ones included, are read before the project is
        // touched.
        EXPECT_EQ(projectDocument.SaveToBytes(), before);
    }
}

TEST_F(RequiredDocumentRulesTest, NestedTemplatesBuildSubDocuments)
{
    // Document 1 gets two sub-documents: 11 applies to the default project and 12 is closed to
    // existing buildings.
    TXMLRequiredDocumentTemplates* templates =
        LoadTemplates(Template(1, {}, Template(11) + Template(12, "<InExisting>0</InExisting>")));
    TXMLRequiredDocuments* documents = LoadProject(ProjectFacts{});
    templates->BuildRequiredDocuments(documents, &facts);
    TXMLRequiredDocuments* nested = documents->ItemByID(1)->FindRequiredDocuments();
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->ItemByID(11)->Get_Visible());
    EXPECT_FALSE(nested->ItemByID(12)->Get_Visible());
    // Sub-documents know the document above them, not merely the list they sit in.
    EXPECT_EQ(nested->ItemByID(11)->Get_ParentDocument(), documents->ItemByID(1));
    // Documents 1 and 11 are both asked for, yet the count is 1. This agrees with counting visible
    // documents that have no sub-documents of their own, here only 11.
    EXPECT_EQ(documents->Get_ItemList().CountVisible(), 1);
    // Document 11 is visible and unconfirmed, and that keeps its parent from being satisfied.
    EXPECT_FALSE(documents->ItemByID(1)->IsSatisfied());
}

TEST_F(RequiredDocumentRulesTest, WithoutDocumentsTheOpenProjectsAreBuilt)
{
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(1));
    // The returned list is not used: the build has to find it by itself through the host's open
    // project.
    LoadProject(ProjectFacts{});
    templates->BuildRequiredDocuments(nullptr, &facts);
    auto* documents = TXMLNode::As<TXMLRequiredDocuments>(projectRoot->Get_RequiredDocuments());
    EXPECT_TRUE(documents->ItemByID(1)->Get_Visible());

    // With neither a list nor an open project there is nothing to build, and the call returns
    // quietly instead of throwing.
    host.Project = nullptr;
    EXPECT_NO_THROW(templates->BuildRequiredDocuments(nullptr, &facts));
}

TEST_F(RequiredDocumentRulesTest, DocumentsOutsideAProjectWithABuildingAreRefused)
{
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(1));
    // Loaded directly because LoadProject always writes building items, and this root must have
    // none.
    projectDocument.LoadFromBytes("<Root><RequiredDocuments><RequiredDocument><ID>1</ID><Visible>1</Visible>"
                                  "</RequiredDocument></RequiredDocuments></Root>");
    auto* root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
    auto* documents = TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
    const QByteArray before = projectDocument.SaveToBytes();
    EXPECT_THROW(templates->BuildRequiredDocuments(documents, &facts), EOrvException);
    // The refusal comes before any change, so the existing document keeps its state.
    EXPECT_EQ(projectDocument.SaveToBytes(), before);
}

// ---- the measures' documents ----

const QByteArray Catalogue =
    "<Mesure><ID>4101</ID><DisplayName>Pompe</DisplayName><RequiredDocumentTemplates>" + Template(91) +
    Template(92) +
    "</RequiredDocumentTemplates></Mesure>"
    "<Mesure><ID>4102</ID><DisplayName>Isolation</DisplayName></Mesure>";

// Writes one measure with a provisional ID of 0, which MeasureList swaps for the catalogue number.
// That swap searches for the exact text of the ID element, so changing its spelling here without
// changing it there would leave measures at 0.
QByteArray Measure(const char* uid, const char* name, bool addCategory = false)
{
    return QByteArray("<DataItem UniqueID=\"") + uid + "\"><ID><Value>0</Value></ID>" +
           Value("DisplayName", name) + Value("AddCategoryName", addCategory ? "1" : "0") + "</DataItem>";
}

// Measures of catalogue 4101 (with documents) and 4102 (without).
QByteArray MeasureList(std::vector<QByteArray> pumps, std::vector<QByteArray> insulation = {})
{
    // The category list opens with a blank item, so the first real category is at index 1.
    QByteArray xml = "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
                     "</MesureCategoryDataItem>";
    const std::pair<int, std::vector<QByteArray>*> containers[] = {{4101, &pumps}, {4102, &insulation}};
    for (const auto& [id, measures] : containers) {
        // A catalogue number without measures gets no category, so an empty call leaves only the
        // blank item.
        if (measures->empty())
            continue;
        QByteArray data;
        // Replacing works in place and the list element is constant, so the change is made on a
        // copy. It covers each match, which matters when one entry holds several measures.
        for (const QByteArray& m : *measures)
            data += QByteArray(m).replace("<ID><Value>0</Value></ID>",
                                          "<ID><Value>" + QByteArray::number(id) + "</Value></ID>");
        // Each category starts with an item that has only an ID, so its real measures also begin
        // at index 1. The NameDisplay text is what ends up behind a measure's name when
        // AddCategoryName is 1.
        xml += "<MesureCategoryDataItem><ID><Value>" + QByteArray::number(id) +
               "</Value><NameDisplay>CVC-Pompes</NameDisplay></ID><Data><DataItem><ID><Value>" +
               QByteArray::number(id) + "</Value></ID></DataItem>" + data +
               "</Data></MesureCategoryDataItem>";
    }
    return xml + "</MesureCategoryData></Mesures>";
}

TEST_F(RequiredDocumentRulesTest, MeasureDocumentIsHiddenWithoutMeasures)
{
    // Template 5000 is asked for everywhere, so its own conditions cannot be what hides the
    // document here.
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(5000), Catalogue);
    TXMLRequiredDocuments* documents = LoadProject(ProjectFacts{}, MeasureList({}));
    templates->BuildRequiredDocuments(documents, &facts);
    EXPECT_FALSE(documents->ItemByID(5000)->Get_Visible());
    // A hidden document counts as satisfied without having been confirmed.
    EXPECT_TRUE(documents->ItemByID(5000)->IsSatisfied());
}

TEST_F(RequiredDocumentRulesTest, EveryMeasureWithCatalogueDocumentsGetsItsOwn)
{
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(5000), Catalogue);
    // U1 and U2 are pumps of catalogue 4101, which has two templates. U3 belongs to 4102, which
    // has none. Only U2 asks for the category name.
    TXMLRequiredDocuments* documents =
        LoadProject(ProjectFacts{}, MeasureList({Measure("U1", "Pompe 1"), Measure("U2", "Pompe 2", true)},
                                                {Measure("U3", "Isolation 1")}));
    templates->BuildRequiredDocuments(documents, &facts);

    TXMLRequiredDocument* list = documents->ItemByID(5000);
    EXPECT_TRUE(list->Get_Visible());
    TXMLRequiredDocuments* perMeasure = list->FindRequiredDocuments();
    ASSERT_NE(perMeasure, nullptr);
    // One entry for each pump. U3 gets none because its catalogue entry brings no documents.
    ASSERT_EQ(perMeasure->Get_ItemList().Count(), 2);
    TXMLRequiredDocument* first = perMeasure->ItemByUID("U1", false);
    TXMLRequiredDocument* second = perMeasure->ItemByUID("U2", false);
    EXPECT_EQ(first->Get_Name(), "Pompe 1");
    // The measure's name, a dash and the category's NameDisplay.
    EXPECT_EQ(second->Get_Name(), "Pompe 2 - CVC-Pompes");
    EXPECT_TRUE(first->Get_Visible());
    // Asked this way, a UID that is not in the list gives a null pointer.
    EXPECT_EQ(perMeasure->ItemByUID("U3", false), nullptr);
    for (TXMLRequiredDocument* measure : {first, second}) {
        TXMLRequiredDocuments* own = measure->FindRequiredDocuments();
        ASSERT_NE(own, nullptr);
        ASSERT_EQ(own->Get_ItemList().Count(), 2);
        // The catalogue's order is kept: 91 comes first and 92 second.
        TXMLRequiredDocument* sub = own->Get_ItemList()[1];
        EXPECT_EQ(sub->Get_ID(), 92);
        EXPECT_EQ(sub->Get_Name(), "Document 92");
        EXPECT_EQ(sub->Get_Description(), "Pièce 92");
        // IDs 91 and 92 occur again under each measure, so the sub-document carries its measure's
        // UID to tell them apart.
        EXPECT_EQ(sub->Get_UID(), measure->Get_UID());
        EXPECT_TRUE(sub->Get_Visible());
    }
    // Seven documents are visible in all: 5000, two for the measures and four below those. The
    // count gives the four at the bottom.
    EXPECT_EQ(documents->Get_ItemList().CountVisible(), 4);
}

TEST_F(RequiredDocumentRulesTest, ARemovedMeasureLeavesItsDocumentHiddenAndConfirmationsStay)
{
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(5000), Catalogue);
    TXMLRequiredDocuments* documents =
        LoadProject(ProjectFacts{}, MeasureList({Measure("U1", "Pompe 1"), Measure("U2", "Pompe 2")}));
    templates->BuildRequiredDocuments(documents, &facts);
    TXMLRequiredDocuments* perMeasure = documents->ItemByID(5000)->FindRequiredDocuments();
    // The pointer is held across the second build on purpose, to show that the same node is kept
    // and not replaced.
    TXMLRequiredDocument* kept = perMeasure->ItemByUID("U2", false)->FindRequiredDocuments()->ItemByID(91);
    kept->Get_Confirmed()->Set_ValueBoolean(true);

    // The first pump goes; the second is listed first now.
    TXMLNode* data =
        projectRoot->VocationItem()[0]->FindChildNode(u"Mesures")->FindChildNode(u"MesureCategoryData");
    // Index 1 skips the blank category here, and on the next line it skips the item that has only
    // an ID, so the measure deleted is U1.
    TXMLNode* pumps = data->ChildElements()[1]->FindChildNode(u"Data");
    pumps->DeleteChild(pumps->ChildElements()[1]);
    templates->BuildRequiredDocuments(documents, &facts);

    // The document of the removed measure stays in the list, so there are still two.
    EXPECT_EQ(perMeasure->Get_ItemList().Count(), 2);
    TXMLRequiredDocument* gone = perMeasure->ItemByUID("U1", false);
    EXPECT_FALSE(gone->Get_Visible());
    // Hiding goes down to the sub-documents of the removed measure too.
    EXPECT_FALSE(gone->FindRequiredDocuments()->ItemByID(91)->Get_Visible());
    EXPECT_TRUE(kept->Get_Visible());
    // U2 has moved into the first place and still has its own confirmation, so measures are
    // matched by UID and not by position.
    EXPECT_TRUE(kept->IsConfirmed());
}

TEST_F(RequiredDocumentRulesTest, MeasuresWithoutIdentifierGetTheirOwnDocuments)
{
    TXMLRequiredDocumentTemplates* templates = LoadTemplates(Template(5000), Catalogue);
    QByteArray older = Measure("", "Pompe 1") + Measure("", "Pompe 2");
    // Removes the attribute altogether, since a missing identifier is the case under test and not
    // an empty one.
    older.replace(" UniqueID=\"\"", "");
    // A single entry holds both measures, and the ID replacement in MeasureList reaches the two of
    // them.
    TXMLRequiredDocuments* documents = LoadProject(ProjectFacts{}, MeasureList({older}));
    templates->BuildRequiredDocuments(documents, &facts);
    TXMLRequiredDocuments* perMeasure = documents->ItemByID(5000)->FindRequiredDocuments();
    ASSERT_EQ(perMeasure->Get_ItemList().Count(), 2);
    // The UIDs must differ, or the two measures would share one entry and a confirmation given for
    // one pump would count for the other.
    EXPECT_NE(perMeasure->Get_ItemList()[0]->Get_UID(), perMeasure->Get_ItemList()[1]->Get_UID());
}

}  // namespace
