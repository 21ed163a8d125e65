/*
 * Loads small XML bodies, runs one update pass of the project document on the resulting tree and
 * reads the tree back to see what the pass added, changed or left alone. The passes under test
 * prepare a new project from a template, give identifiers to items and measures, turn zone
 * references by position into references by identifier, bring an opened document up to date and
 * count its measures. The fixture installs the programme classes and a document host before a test
 * body loads anything, and takes them away afterwards. Where identifiers are drawn, a test can
 * hand in its own generator with a fixed list of draws, so the order of the draws and the rejected
 * ones can be read from the result.
 */
#include "document/programme/project_document_update.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/item_list.h"
#include "document/programme/project_record.h"
#include "document/programme/warnings.h"
#include "framework/base/orv_exception.h"
#include "support/every_list_host.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// A template's first building: systems S1 and S2 after the template item, a
// zone naming system 2 by position, a zone that has its identifier, one
// boiler group and one chiller group without.
const char* const Building =
    "<VocationItem><CVC><Data><DataItem/><DataItem><Id>S1</Id></DataItem><DataItem><Id>S2</Id></DataItem>"
    "</Data></CVC>"
    "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Data><DataItem><CVC>1</CVC></DataItem></Data>"
    "</ZoneCategoryDataItem><ZoneCategoryDataItem><Data><DataItem/><DataItem><CVC>2</CVC></DataItem>"
    "<DataItem><Id>Z9</Id><CVC>1</CVC></DataItem></Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>"
    "<Chaudiere><Data><DataItem/><DataItem/></Data></Chaudiere>"
    "<Refroidisseur><Data><DataItem/><DataItem/></Data></Refroidisseur></VocationItem>";

// Holds one document and one host per test. Nodes that the helpers return belong to that document,
// so a test that loads again must also fetch its root and nodes again.
class ProjectDocumentUpdateTest : public ::testing::Test
{
protected:
    ProjectDocumentUpdateTest()
    {
        InstallProgrammeClasses();
        // The registered pointer leads to a member of the fixture, so it is valid only as long as
        // the fixture lives.
        SetOrvDocumentHost(&host);
    }
    ~ProjectDocumentUpdateTest() override
    {
        // Undoes the constructor in reverse order. The host goes first, while the member it points
        // to still exists.
        SetOrvDocumentHost(nullptr);
        ResetProgrammeClasses();
    }

    TXMLVocationContainer* Load(const QString& body)
    {
        document.LoadFromBytes(QStringLiteral("<Root>%1</Root>").arg(body).toUtf8());
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    // Positions count from 0 and include the template item, so in these lists the first real entry
    // is at 1.
    static TXMLNode* Item(TXMLNode* list, int index) { return list->ChildElements().at(index); }
    // Categories and zones are both counted with their template at 0. Zone(building, 1, 1) is thus
    // the zone without identifier that names system 2, and Zone(building, 1, 2) is Z9.
    static TXMLNode* Zone(TXMLVocation* building, int category, int zone)
    {
        return Item(
            Item(building->ChildNode(u"Zones")->ChildNode(u"ZoneCategoryData"), category)->ChildNode(u"Data"),
            zone);
    }
    // System sections hold their Data directly, without the category level that zones have.
    static TXMLNode* SystemItem(TXMLVocation* building, QStringView section, int index)
    {
        return Item(building->ChildNode(section)->ChildNode(u"Data"), index);
    }

    TEveryListHost host;
    TXMLDocument document;
};

}  // namespace

TEST_F(ProjectDocumentUpdateTest, ANewDocumentLosesTheTemplateSectionsAndTakesItsDefaults)
{
    TXMLVocationContainer* root =
        Load(QStringLiteral("<Version>2.1</Version><Mesures/><Moteur/><Ressources/><PrevalidationTemplates/>"
                            "<RequiredDocumentTemplates/><PrevalidationItems/>"
                            "<VocationItem><Etude><ProjectTitle><Value New=\"Neuf\" Exist=\"Existant\"/>"
                            "</ProjectTitle></Etude></VocationItem>"));
    // With false, the title default comes from the Exist attribute. The text becomes both the
    // value and its Def attribute, and New is dropped.
    PrepareNewProjectDocument(*root, false);
    for (QStringView tag :
         {u"Mesures", u"Moteur", u"Ressources", u"PrevalidationTemplates", u"RequiredDocumentTemplates"})
        EXPECT_EQ(root->FindChildNode(tag), nullptr) << tag.toString().toStdString();
    // The check results belong to the project, so they stay although the templates they come from
    // are removed.
    EXPECT_NE(root->FindChildNode(u"PrevalidationItems"), nullptr);
    TXMLElementVokelle* title = root->ReferenceStudy()->Get_ProjectTitle();
    EXPECT_EQ(title->Get_Value(), "Existant");
    EXPECT_EQ(title->FindChildNode(u"Value")->Attribute(u"Def"), "Existant");
    EXPECT_FALSE(title->FindChildNode(u"Value")->HasAttribute(u"New"));
    // The value check ran.
    EXPECT_TRUE(root->Get_Project()->Get_Velta()->Get_VeltaEnabled()->Get_ValueBoolean());
}

TEST_F(ProjectDocumentUpdateTest, RemovingTheTemplateSectionsAloneLeavesTheRest)
{
    TXMLVocationContainer* root = Load(QStringLiteral("<Moteur/><Version>2.1</Version>"));
    RemoveTemplateSections(*root);
    // Comparing the whole text also shows that nothing was added and no empty element was left
    // behind.
    EXPECT_EQ(root->XmlText(), "<Root><Version>2.1</Version></Root>");
}

// Draws are handed out to zones first, then boiler groups, then chiller groups, hence N1, N2 and
// N3. The zone's CVC of 2 counts the template item as 0, so it leads to the third item, S2.
TEST_F(ProjectDocumentUpdateTest, ItemsWithoutIdentifierGetOneAndZonesNameTheirSystemById)
{
    TXMLVocationContainer* root = Load(QString::fromLatin1(Building));
    TXMLVocation* building = root->VocationItem().GetItem(0);
    QStringList draws{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")};
    int next = 0;
    // A draw past the end of the list gives an empty string, so a superfluous draw would not stop
    // the test by itself.
    AssignMissingIdentifiers(*building, [&] { return draws.value(next++); });
    EXPECT_EQ(Zone(building, 1, 1)->ChildText(u"Id"), "N1");
    EXPECT_EQ(Zone(building, 1, 1)->ChildText(u"CVC"), "S2");
    EXPECT_EQ(Zone(building, 1, 2)->ChildText(u"Id"), "Z9");
    // A zone that already has an identifier keeps its CVC text as it is: the conversion goes
    // together with giving the identifier, so a second pass does not convert a reference twice.
    EXPECT_EQ(Zone(building, 1, 2)->ChildText(u"CVC"), "1");
    EXPECT_EQ(SystemItem(building, u"Chaudiere", 1)->ChildText(u"Id"), "N2");
    EXPECT_EQ(SystemItem(building, u"Refroidisseur", 1)->ChildText(u"Id"), "N3");
    // Template items stay as they are.
    EXPECT_EQ(Zone(building, 0, 0)->FindChildNode(u"Id"), nullptr);
    EXPECT_EQ(Zone(building, 1, 0)->FindChildNode(u"Id"), nullptr);
    EXPECT_EQ(SystemItem(building, u"CVC", 0)->FindChildNode(u"Id"), nullptr);
}

// Uniqueness spans the whole building, not one list. For the zone, S1 is refused because a system
// has it and Z9 because another zone has it, so it takes N1. The boiler group then refuses the
// second N1, given a moment ago, and takes N2.
TEST_F(ProjectDocumentUpdateTest, AnIdentifierUsedInTheBuildingIsDrawnAgain)
{
    TXMLVocationContainer* root = Load(QString::fromLatin1(Building));
    TXMLVocation* building = root->VocationItem().GetItem(0);
    QStringList draws{QStringLiteral("S1"), QStringLiteral("Z9"), QStringLiteral("N1"),
                      QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")};
    int next = 0;
    AssignMissingIdentifiers(*building, [&] { return draws.value(next++); });
    EXPECT_EQ(Zone(building, 1, 1)->ChildText(u"Id"), "N1");
    EXPECT_EQ(SystemItem(building, u"Chaudiere", 1)->ChildText(u"Id"), "N2");
    EXPECT_EQ(SystemItem(building, u"Refroidisseur", 1)->ChildText(u"Id"), "N3");
}

TEST_F(ProjectDocumentUpdateTest, RealIdentifiersAreFourteenCharactersAndDistinct)
{
    TXMLVocationContainer* root = Load(QString::fromLatin1(Building));
    TXMLVocation* building = root->VocationItem().GetItem(0);
    // Without a generator argument the pass draws from its own.
    AssignMissingIdentifiers(*building);
    const QString zone = Zone(building, 1, 1)->ChildText(u"Id");
    const QString boiler = SystemItem(building, u"Chaudiere", 1)->ChildText(u"Id");
    EXPECT_EQ(zone.size(), 14);
    EXPECT_EQ(boiler.size(), 14);
    EXPECT_NE(zone, boiler);
}

// The list has three items, so 1 and 2 name systems. Empty text and 0, the template's position,
// both mean no system and give empty text. 3 is one past the end and raises, as do a negative
// number and a word.
TEST_F(ProjectDocumentUpdateTest, AZoneSystemReferenceMustBeAPositionOfTheList)
{
    const struct
    {
        const char* Cvc;
        const char* Expected;  // nullptr: raises
    } cases[] = {{"", ""}, {"0", ""}, {"1", "S1"}, {"3", nullptr}, {"-1", nullptr}, {"deux", nullptr}};
    for (const auto& c : cases) {
        // The conversion rewrites the zone, so every case starts from a freshly loaded building.
        TXMLVocationContainer* root = Load(QString::fromLatin1(Building));
        TXMLVocation* building = root->VocationItem().GetItem(0);
        TXMLNode* zone = Zone(building, 1, 1);
        zone->SetChildText(u"CVC", QString::fromLatin1(c.Cvc));
        if (c.Expected) {
            ConvertZoneHVACReference(*building, *zone);
            EXPECT_EQ(zone->ChildText(u"CVC"), QString::fromLatin1(c.Expected)) << c.Cvc;
        } else {
            EXPECT_THROW(ConvertZoneHVACReference(*building, *zone), EOrvException) << c.Cvc;
        }
    }
}

// Derogations with value 0 are dropped before the pass decides on the value check. A of value 1
// remains in the first document and holds the check back. In the second, B is dropped, none is
// left and the check runs.
TEST_F(ProjectDocumentUpdateTest, TheOpenPassChecksValuesOnlyWithoutDerogations)
{
    TXMLVocationContainer* root = Load(QStringLiteral(
        "<Project><Derogation><ID>A</ID><Value>1</Value></Derogation>"
        "<Derogation><ID>B</ID><Value>0</Value></Derogation></Project><VocationItem/><VocationItem/>"));
    UpgradeProjectDocument(*root);
    TXMLDerogationList left = TXMLNode::As<TXMLProject>(root->Get_Project())->Get_Derogations();
    ASSERT_EQ(left.Count(), 1);
    EXPECT_EQ(left.Get_Item(0)->Get_ID(), "A");
    // Looks the element up by tag, so that its absence shows that the value check did not run.
    EXPECT_EQ(root->Get_Project()->Get_Velta()->FindChildNode(u"VeltaEnabled"), nullptr);

    root = Load(QStringLiteral("<Project><Derogation><ID>B</ID><Value>0</Value></Derogation></Project>"
                               "<VocationItem/><VocationItem/>"));
    UpgradeProjectDocument(*root);
    EXPECT_EQ(TXMLNode::As<TXMLProject>(root->Get_Project())->Get_Derogations().Count(), 0);
    EXPECT_TRUE(root->Get_Project()->Get_Velta()->Get_VeltaEnabled()->Get_ValueBoolean());
}

TEST_F(ProjectDocumentUpdateTest, MeasuresWithoutIdentifierGetTheirOwnOnOpen)
{
    // An older document: a template container, then a container whose
    // template and second instance lack an identifier; the proposed building
    // holds one measure too.
    const QString measures =
        QStringLiteral("<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data></"
                       "MesureCategoryDataItem>"
                       "<MesureCategoryDataItem><Data><DataItem/><DataItem UniqueID=\"K\"/><DataItem/></Data>"
                       "</MesureCategoryDataItem></MesureCategoryData></Mesures>");
    TXMLVocationContainer* root =
        Load(QStringLiteral("<VocationItem>%1</VocationItem><VocationItem>%1</VocationItem>").arg(measures));
    QStringList draws{QStringLiteral("K"),  QStringLiteral("N1"), QStringLiteral("N1"),
                      QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4")};
    int next = 0;
    // In the first building K is refused, as a measure already has it, so the second container's
    // template takes N1. Its last measure refuses the repeated N1 and takes N2.
    AssignMissingMeasureIdentifiers(*root, [&] { return draws.value(next++); });
    // Lists the identifiers of one building across its containers in document order. Entry 0 is
    // the template container's item, and entries 1 to 3 come from the second container.
    auto ids = [&](int building) {
        QStringList found;
        TXMLNode* data = root->VocationItem()
                             .GetItem(building)
                             ->FindChildNode(u"Mesures")
                             ->FindChildNode(u"MesureCategoryData");
        for (TXMLNode* container : data->ChildElements())
            for (TXMLNode* measure : container->FindChildNode(u"Data")->ChildElements())
                found << measure->Attribute(u"UniqueID");
        return found;
    };
    // The template container is what new containers are copied from: it keeps none.
    EXPECT_EQ(ids(0), QStringList({"", "N1", "K", "N2"}));
    // Identifiers that were already there are not redrawn, so K stays in both buildings.
    EXPECT_EQ(ids(1), QStringList({"", "N3", "K", "N4"}));

    // The open pass gives real identifiers, each its own.
    root = Load(QStringLiteral("<VocationItem>%1</VocationItem><VocationItem/>").arg(measures));
    UpgradeProjectDocument(*root);
    const QStringList real = ids(0);
    EXPECT_EQ(real[1].size(), 14);
    // The four distinct entries are the empty one of the template container, K and two drawn ones.
    // Two equal draws would leave three.
    EXPECT_EQ(QSet<QString>(real.begin(), real.end()).size(), 4);
}

TEST_F(ProjectDocumentUpdateTest, AVersionThreeDocumentKeepsItsEnteredMeasuresWithoutIdentifier)
{
    // There an identifier marks a generated measure: one given to the
    // measure the user entered would have its savings cleared. The program's
    // template is newer than that document.
    struct CurrentTemplateHost : TEveryListHost
    {
        QString TemplateVersion() const override { return QStringLiteral("21.0"); }
    } current;
    // Must come before the upgrade, so that the newer template version is the one the host
    // reports.
    SetOrvDocumentHost(&current);
    TXMLVocationContainer* root = Load(QStringLiteral(
        "<Version>3.0</Version><VocationItem><Mesures><MesureCategoryData><MesureCategoryDataItem><Data>"
        "<DataItem/></Data></MesureCategoryDataItem><MesureCategoryDataItem><Data><DataItem/>"
        "<DataItem UniqueID=\"K\"/><DataItem/></Data></MesureCategoryDataItem></MesureCategoryData>"
        "</Mesures></VocationItem>"));
    UpgradeProjectDocument(*root);
    const TXMLNode* data =
        Item(root->VocationItem().GetItem(0)->FindChildNode(u"Mesures")->FindChildNode(u"MesureCategoryData"),
             1)
            ->FindChildNode(u"Data");
    EXPECT_EQ(Item(const_cast<TXMLNode*>(data), 1)->Attribute(u"UniqueID"), "K");
    EXPECT_EQ(Item(const_cast<TXMLNode*>(data), 2)->Attribute(u"UniqueID"), "");
    // The local host ends with this test body, so the fixture's host is put back first. The checks
    // above are EXPECT ones, which do not leave the function early.
    SetOrvDocumentHost(&host);
}

// Template items count too, so one building holds 1 + 3 = 4 measures. A single building will be
// copied as the proposed one on opening, which makes 8. With a second building present nothing is
// copied, and the empty one adds 0 to the 4.
TEST_F(ProjectDocumentUpdateTest, OpenedMeasuresAreCountedWithTheProposedCopyOfASingleBuilding)
{
    // Containers hold 1 (the template) and 3 measures.
    const QString measures = QStringLiteral(
        "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data></"
        "MesureCategoryDataItem>"
        "<MesureCategoryDataItem><Data><DataItem/><DataItem/><DataItem/></Data></MesureCategoryDataItem>"
        "</MesureCategoryData></Mesures>");
    const struct
    {
        const char* Name;
        QString Body;
        qint64 Count;
    } cases[] = {
        {"no measure", QStringLiteral("<VocationItem/>"), 0},
        {"one building, copied on open", QStringLiteral("<VocationItem>%1</VocationItem>").arg(measures), 8},
        {"two buildings", QStringLiteral("<VocationItem>%1</VocationItem><VocationItem/>").arg(measures), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenedMeasureCount(*Load(c.Body)), c.Count) << c.Name;
}
