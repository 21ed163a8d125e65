/*
 * Checks when a building's ventilation counts as changed, and when that makes required document
 * 1700 visible. Small helpers assemble the study, systems, categories and zones as XML, and the
 * fixture loads them into a reference and a proposed building. The first two tests use FakeFacts,
 * which fixes the answers about systems, so that only the rules are under test. The last one asks
 * the section-based facts directly, with real systems and zones.
 */
#include "document/building/vocation.h"
#include "document/programme/required_document_rules.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"

#include <gtest/gtest.h>

namespace
{

// Systems' answers read from a mark in the fixture: a system with
// <OnlyExploitation>1</OnlyExploitation> serves only operation zones, and
// every system type's default pressure is 2. Categories answer as the
// zone classes do.
class FakeFacts : public TOrvSectionRequiredDocumentFacts
{
public:
    // With this constant, a pressure of "5" in a fixture is the system's own and "2" is the
    // default.
    double GetDefaultStaticPressure(TXMLNode* /*System*/) override { return 2; }
    bool ServesOnlyExploitationZones(TXMLNode* System) override
    {
        // A system without the mark answers false, like one marked 0.
        const TXMLNode* mark = System->FindChildNode(u"OnlyExploitation");
        return mark && mark->Text() == u"1";
    }
};

QByteArray Number(const char* tag, const QByteArray& number)
{
    // The explicit QByteArray starts the chain, because two character pointers cannot be joined
    // with a plus sign.
    return QByteArray("<") + tag + "><ValueDouble>" + number + "</ValueDouble></" + tag + ">";
}

QByteArray Study(bool isNew)
{
    return QByteArray("<Etude><New><Value>") + (isNew ? "1" : "0") + "</Value></New></Etude>";
}

// The mark is written for both answers, so FakeFacts finds it on each system built here.
QByteArray System(const char* id, const QByteArray& pressure, bool onlyExploitation)
{
    return QByteArray("<Item><Id>") + id + "</Id>" + Number("CVCCentralStaticPressure", pressure) +
           "<OnlyExploitation>" + (onlyExploitation ? "1" : "0") + "</OnlyExploitation></Item>";
}

QByteArray Systems(const QByteArray& items)
{
    // The empty first item takes the template place, so the systems passed in are read as real
    // ones.
    return "<CVC><Data><Item/>" + items + "</Data></CVC>";
}

// The order of the arguments matters: Zone("5", "10", "12", "3") means density 5, fresh air 10, 12
// per occupant and 3 per area.
QByteArray Zone(const QByteArray& density, const QByteArray& newAir, const QByteArray& perOccupant,
                const QByteArray& perSurface)
{
    return "<Zone>" + Number("ZonesOccupationDensity", density) + Number("ZonesNewAir", newAir) +
           Number("ZonesNewAirPerOccupant", perOccupant) + Number("ZonesNewAirPerSurface", perSurface) +
           "</Zone>";
}

QByteArray Category(const char* options, const QByteArray& zones)
{
    // The options text marks the category as an operation one or not; a template zone comes before
    // the zones given.
    return QByteArray("<Item><Options>") + options + "</Options><Data><Zone/>" + zones + "</Data></Item>";
}

QByteArray Zones(const QByteArray& categories)
{
    return "<Zones><ZoneCategoryData><Item/>" + categories + "</ZoneCategoryData></Zones>";
}

class RequiredDocumentVentilationTest : public ::testing::Test
{
protected:
    RequiredDocumentVentilationTest()
    {
        // Both sets of classes are needed, since the documents and the buildings are read as typed
        // nodes. They are reset in the reverse order.
        InstallProgrammeClasses();
        InstallZoneClasses();
    }
    ~RequiredDocumentVentilationTest() override
    {
        ResetZoneClasses();
        ResetProgrammeClasses();
    }

    // The study has to be part of the reference text, as no other place is offered for it. The
    // returned root belongs to the fixture's document and is replaced by the next load.
    TXMLVocationContainer* Load(const QByteArray& reference, const QByteArray& proposed = {})
    {
        document.LoadFromBytes("<Root><VocationItem>" + reference + "</VocationItem><VocationItem>" +
                               proposed + "</VocationItem><RequiredDocuments/></Root>");
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }

    TXMLDocument document;
    FakeFacts facts;
};

TEST_F(RequiredDocumentVentilationTest, Changes)
{
    // A twin is the system with the same identifier in the other building. In a new building, a
    // reference system serving only operation zones is a change at pressure 5 but not at the
    // default 2. In an existing one it is compared with its twin, 5 against 2, and both must serve
    // only operation zones. A proposed system without a twin is compared with the default.
    const struct
    {
        const char* Name;
        bool New;
        QByteArray Reference;
        QByteArray Proposed;
        bool Change;
    } cases[] = {
        {"nothing", false, {}, {}, false},
        // Systems of the reference building.
        {"new: operation system with its own pressure", true, Systems(System("A", "5", true)), {}, true},
        {"new: operation system at its default", true, Systems(System("A", "2", true)), {}, false},
        {"new: other system with its own pressure", true, Systems(System("A", "5", false)), {}, false},
        {"template system not read",
         true,
         "<CVC><Data>" + System("A", "5", true) + "</Data></CVC>",
         {},
         false},
        {"existing: both twins serve operation zones", false, Systems(System("A", "5", true)),
         Systems(System("A", "2", true)), true},
        {"existing: the twin serves other zones", false, Systems(System("A", "5", true)),
         Systems(System("A", "5", false)), false},
        {"existing: no twin", false, Systems(System("A", "5", true)), Systems(System("B", "2", false)),
         false},
        // Systems of the proposed building without a twin.
        {"existing: new operation system with its own pressure",
         false,
         {},
         Systems(System("B", "5", true)),
         true},
        {"existing: new operation system at its default", false, {}, Systems(System("B", "2", true)), false},
        {"existing: new system with a twin", false, Systems(System("B", "2", false)),
         Systems(System("B", "5", true)), false},
        {"new: proposed systems not read", true, {}, Systems(System("B", "5", true)), false},
        // Zones of operation categories.
        {"fresh air at the rate per occupant",
         true,
         Zones(Category("EXPLOITATION=1", Zone("5", "10", "10", "3"))),
         {},
         false},
        {"fresh air off the rate per occupant",
         true,
         Zones(Category("EXPLOITATION=1", Zone("5", "10", "12", "10"))),
         {},
         true},
        {"dense zone at the rate per area",
         true,
         Zones(Category("EXPLOITATION=1", Zone("10000", "10", "3", "10"))),
         {},
         false},
        {"dense zone off the rate per area",
         true,
         Zones(Category("EXPLOITATION=1", Zone("10000", "10", "10", "12"))),
         {},
         true},
        {"zone of another category", true, Zones(Category("BUREAU", Zone("5", "10", "12", "10"))), {}, false},
        {"template zone not read",
         true,
         "<Zones><ZoneCategoryData><Item/><Item><Options>EXPLOITATION=1</Options><Data>" +
             Zone("5", "10", "12", "10") + "</Data></Item></ZoneCategoryData></Zones>",
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLVocationContainer* root = Load(Study(c.New) + c.Reference, c.Proposed);
        // For the zones, density decides which rate is compared. At density 5, fresh air of 10 is
        // compared with the rate per occupant, so 10 is no change and 12 is one, whatever the rate
        // per area. At 10000 it is compared with the rate per area, so a rate of 3 per occupant
        // does not matter.
        EXPECT_EQ(HasVentilationChange(*root, facts), c.Change);
    }
}

TEST_F(RequiredDocumentVentilationTest, DocumentNeedsAnOperationCategoryAndAChange)
{
    // The templates live in a document of their own, so they survive the reloading of the
    // fixture's document in each case.
    TXMLDocument templateDocument;
    templateDocument.LoadFromBytes(
        "<Root><RequiredDocumentTemplates><RequiredDocumentTemplate><ID>1700</ID>"
        "<InNew>1</InNew><InExisting>1</InExisting><InWorkNotCompleted>1"
        "</InWorkNotCompleted></RequiredDocumentTemplate></RequiredDocumentTemplates>"
        "</Root>");
    auto* templates = TXMLNode::As<TXMLRequiredDocumentTemplates>(
        templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root")->Get_RequiredDocumentTemplates());
    // Two conditions are tested apart: an operation category without a change hides the document,
    // and so does a changed system without such a category. The last case has no zones to compare,
    // so its change comes from system A alone.
    const struct
    {
        const char* Name;
        QByteArray Building;
        bool Visible;
    } cases[] = {
        {"operation zone with a change", Zones(Category("EXPLOITATION=1", Zone("5", "10", "12", "10"))),
         true},
        {"operation zone without change", Zones(Category("EXPLOITATION=1", Zone("5", "10", "10", "10"))),
         false},
        {"changed system, no operation category",
         Zones(Category("BUREAU", "")) + Systems(System("A", "5", true)), false},
        {"changed system and an operation category",
         Zones(Category("EXPLOITATION=1", "")) + Systems(System("A", "5", true)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLVocationContainer* root = Load(Study(true) + c.Building);
        auto* documents = TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
        // The fake facts are passed on here, so system A, at 5 against the default 2, counts as
        // changed.
        templates->BuildRequiredDocuments(documents, &facts);
        // The item is expected in the list in each case; only its visibility depends on the rules.
        EXPECT_EQ(documents->ItemByID(1700)->Get_Visible(), c.Visible);
    }
}

TEST_F(RequiredDocumentVentilationTest, SectionsAnswerForTheirSystemsAndZones)
{
    // Zones 100 and 50 ft² in an operation category, both served by S1;
    // S2 also serves an office zone.
    TXMLVocationContainer* root =
        Load("<Zones><ZoneCategoryData><Item/><Item><Options>EXPLOITATION=1</Options><Data><Zone/>"
             "<Zone><CVC>S1</CVC>" +
             Number("ZonesArea", "100") + "</Zone><Zone><CVC>S2</CVC>" + Number("ZonesArea", "50") +
             "</Zone></Data></Item><Item><Options>BUREAU</Options><Data><Zone/><Zone><CVC>S2</CVC>" +
             Number("ZonesArea", "25") +
             "</Zone></Data></Item></ZoneCategoryData></Zones>"
             "<CVC><Data><Item/><Item><Id>S1</Id>" +
             Number("SystemType", "2001") + "</Item><Item><Id>S2</Id>" + Number("SystemType", "2003") +
             "</Item><Item><Id>S3</Id></Item></Data></CVC>");
    TXMLVocation* building = root->VocationItem()[0];
    // The real class is used here, not FakeFacts, so the answers come from the zones and system
    // types loaded above.
    TOrvSectionRequiredDocumentFacts sections;
    // Zones of both categories are added up: 100 + 50 + 25 = 175.
    EXPECT_DOUBLE_EQ(sections.GetTotalZoneArea(*building), 175);
    EXPECT_TRUE(sections.HasExploitationCategory(*building));
    const std::vector<TXMLNode*> systems = building->SystemItems(u"CVC");
    // The section holds four items, but the template is left out, so index 0 is S1.
    ASSERT_EQ(systems.size(), 3u);
    // S1 serves only the 100 ft² zone of the operation category. S2 serves the 50 ft² zone there
    // and also the 25 ft² office zone, so it fails. S3 serves no zone at all, and that counts as
    // false too.
    EXPECT_TRUE(sections.ServesOnlyExploitationZones(systems[0]));
    EXPECT_FALSE(sections.ServesOnlyExploitationZones(systems[1]));
    EXPECT_FALSE(sections.ServesOnlyExploitationZones(systems[2]));
    // The default depends on the system type: 1.3 for 2001 and 3 for 2003.
    EXPECT_DOUBLE_EQ(sections.GetDefaultStaticPressure(systems[0]), 1.3);
    EXPECT_DOUBLE_EQ(sections.GetDefaultStaticPressure(systems[1]), 3);
}

}  // namespace
