/*
 * Exercises the slot that owns a module's page and the function that binds a page to a project.
 * The fixture installs a maker for one module kind, so a slot's Create yields a recording page
 * that writes its calls into a shared log. A test then drives the slot or the binding and compares
 * the log, the count of live pages and the page's own answers with what it expects. The order of
 * log entries matters as much as their presence, because a page has to be closed before it is
 * freed and displayed after it is filled.
 */
#include "ui/modules/widgets/module_page.h"

#include "models/modules/refrigeration/rfg_test_support.h"
#include "ui/modules/widgets/recording_module_page.h"

#include <gtest/gtest.h>

namespace
{

// The fixture installs its maker for this kind only; 203 and 204 in the tests below have none.
constexpr int Refrigeration = 205;

// Root element that names TXMLZqProject as the class for PMEProject children, which is how the
// fixture obtains its Record.
class TXMLTestVelta : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        return tag == u"PMEProject" ? &TXMLNodeFactoryOf<TXMLZqProject> : nullptr;
    }
};

class ModulePage : public TRfgTest
{
protected:
    ModulePage()
    {
        Document.LoadFromBytes("<Velta><PMEProject/></Velta>");
        Record = TXMLPMEProjets(Document.DocumentElementAs<TXMLTestVelta>(u"Velta"))[0];
    }
    // The fixture is destroyed after the test body, when the body's slots are gone, so a page
    // still counted here has leaked.
    ~ModulePage() override { EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 0); }

    // Declared before Maker, which holds its address: members are destroyed in reverse order, so
    // the log outlives the maker.
    QStringList Log;
    TOrvModulePageMakerScope Maker{Refrigeration, TOrvRecordingModulePage::Maker(&Log)};
    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
};

}  // namespace

TEST_F(ModulePage, RebuildingClosesAndFreesTheFirstPageOnce)
{
    QWidget window;
    TOrvModulePageSlot slot;
    IZqProject* first = slot.Create(Refrigeration, &window);
    ASSERT_NE(first, nullptr);
    const QUuid firstId = first->GetGUID();
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 1);

    IZqProject* second = slot.Create(Refrigeration, &window);
    EXPECT_EQ(Log, (QStringList{"Fermer", "freed"}));
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 1);
    EXPECT_EQ(slot.Page(), second);
    // Compared by GUID because a new page could be allocated at the address the freed one had.
    EXPECT_NE(second->GetGUID(), firstId);
    EXPECT_EQ(slot.TypePage(), dynamic_cast<ITypeProjet*>(second));

    slot.Release();
    // The second call finds no page and must add nothing: two pages at two entries each give the
    // four entries expected below.
    slot.Release();
    EXPECT_EQ(Log, (QStringList{"Fermer", "freed", "Fermer", "freed"}));
    EXPECT_EQ(slot.Page(), nullptr);
}

TEST_F(ModulePage, OnlyTheThreeModuleKindsHaveAPage)
{
    TOrvModulePageSlot slot;
    ASSERT_NE(slot.Create(Refrigeration, nullptr), nullptr);
    // A kind without a page releases the old one and makes none.
    EXPECT_EQ(slot.Create(203, nullptr), nullptr);
    EXPECT_EQ(slot.Page(), nullptr);
    EXPECT_EQ(Log, (QStringList{"Fermer", "freed"}));
    // The registration is refused, so the Create that follows still answers null.
    EXPECT_FALSE(RegisterModulePageMaker(203, TOrvRecordingModulePage::Maker(&Log)));
    EXPECT_EQ(slot.Create(203, nullptr), nullptr);
    // A kind with a page but no maker installed.
    EXPECT_EQ(slot.Create(204, nullptr), nullptr);
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), 0);
}

TEST_F(ModulePage, BindingFollowsTheMainWindowsOrder)
{
    TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
    // Declared before the slot on purpose. Display makes the page a child of the dock, and the
    // slot, destroyed first, frees the page and thereby takes it off the dock's list of children.
    QWidget dock;
    TOrvModulePageSlot slot;
    IZqProject* page = slot.Create(Refrigeration, nullptr);
    QList<TOrvApplicationEvents> events;
    TOrvModulePageBinding binding;
    // The lambda keeps the address of the first page. The second page bound further down never
    // fires the event, so it is not compared with the wrong address.
    binding.OnDataChange = [&events, page](IZqProject* Sender, TOrvApplicationEvents Events) {
        EXPECT_EQ(Sender, page);
        events.append(Events);
    };
    binding.Validated = true;
    binding.Project = project;
    binding.Record = Record;
    binding.Dock = &dock;
    BindModulePage(*page, binding);

    EXPECT_EQ(Log, (QStringList{"SetOnDataChange", "SetLockTypes", "SetPMEProjet", "SetXMLRoot", "Display"}));
    EXPECT_EQ(page->GetLockTypes(), TOrvLockTypes::TTypes::All());
    EXPECT_EQ(page->GetXMLRoot(), Record);
    // The page was created without a parent, so this one can only come from Display.
    EXPECT_EQ(dynamic_cast<QWidget*>(page)->parentWidget(), &dock);

    static_cast<TOrvRecordingModulePage*>(page)->ChangeData();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].Contains(TOrvApplicationEvent::aeProjectChanged));

    EXPECT_TRUE(page->CommitToXML());
    EXPECT_EQ(Record->ProjectData(), project->GetValues().Text());

    // A working file reopened: no lock.
    page = slot.Create(Refrigeration, nullptr);
    // Validated is the one field that changes between the two bindings, so it alone explains the
    // empty lock set.
    binding.Validated = false;
    BindModulePage(*page, binding);
    EXPECT_EQ(page->GetLockTypes(), TOrvLockTypes::TTypes());
}

TEST_F(ModulePage, AnUnboundPageAnswersFalseOrEmpty)
{
    TOrvModulePageSlot slot;
    IZqProject* page = slot.Create(Refrigeration, nullptr);
    // Neither a project nor a record was set; the page's null checks give these answers.
    EXPECT_FALSE(page->CommitToXML());
    EXPECT_FALSE(page->GetAnalysisMode());
    EXPECT_FALSE(page->GetIsValid());
    EXPECT_EQ(page->GetXMLRoot(), nullptr);
    EXPECT_EQ(page->PrintToHTML(), "");
}

TEST_F(ModulePage, AnImportPageStampsTheRecordAndIsNeverShown)
{
    {
        // The slot lives in an inner scope so that the checks after it run once the page is freed.
        // The record belongs to Document and keeps what the page stamped on it.
        TOrvModulePageSlot import;
        ITypeProjet* page = dynamic_cast<ITypeProjet*>(import.Create(Refrigeration, nullptr));
        ASSERT_NE(page, nullptr);
        TOrvPmeCustomProject* project = Main.NewProject(TOrvPmeProjectType::pptRefrigeration);
        project->SetName("Importé");
        page->SetPMEProjet(project);
        page->SetDescription(page->GetPMEProjet()->Name());
        page->SetXMLRoot(Record);
        page->GetXMLRoot()->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
        page->GetXMLRoot()->Set_ShortName(page->GetDescription());
        EXPECT_FALSE(dynamic_cast<QWidget*>(page)->isVisible());
    }
    EXPECT_FALSE(Log.contains("Display"));
    EXPECT_EQ(Log.last(), "freed");
    EXPECT_EQ(Record->Get_TypeOf(), TOrvZqProjectTypes::TType::zqptRefrigeration);
    EXPECT_EQ(Record->Get_ShortName(), "Importé");
}
