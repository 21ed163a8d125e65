/*
 * Runs the module tree, TEditProjets, first alone and then under its window TEditProjetsForm. The
 * fixture loads a tiny document, and its Add helper makes one record, one model and one recording
 * page for a module before giving page and model to the tree. The tests then act through the tree
 * or the widget and read the result back from four places: the document's records, the models of
 * Main, the tree's nodes and the Log that the pages write to. Document, Main and Log must outlive
 * the pages, so the fixture empties the tree before its members are destroyed.
 */
#include "ui/shell/module_tree.h"
#include "ui/shell/module_tree_view.h"

#include "document/building/vocation.h"
#include "document/core/xml_node.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"
#include "document/programme/warnings.h"
#include "framework/app/kesto_application.h"
#include "framework/app/scripted_dialog_backend.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/main_project.h"
#include "ui/modules/widgets/recording_module_page.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// Builds a new pixmap on each call, so two red squares are equal in pixels but are separate
// objects. The image sharing test depends on that.
QIcon Square(Qt::GlobalColor Color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Color);
    return QIcon(pixmap);
}

// A page with pictures and a validity of its own.
class TPictureModulePage : public TOrvRecordingModulePage
{
public:
    // Log is only borrowed: the page writes to it up to its own destruction, so the list must
    // outlive the page.
    TPictureModulePage(QIcon Project, QStringList* Log)
        : TOrvRecordingModulePage(Log), FIcon(std::move(Project))
    {
    }
    QIcon GetProjectIcon() const override { return FIcon; }
    // The same blue for every page, so two kinds bring equal pictures and the test can tell that
    // kinds still get an image each.
    QIcon GetModuleIcon() const override { return Square(Qt::blue); }
    bool GetIsValid() const override { return Valid; }
    // Tests set this to false to make the page report errors without touching its record.
    bool Valid = true;

private:
    QIcon FIcon;
};

class ModuleTreeTest : public testing::Test
{
protected:
    ModuleTreeTest()
    {
        InstallProgrammeClasses();
        Document.LoadFromBytes("<Root><Project><Velta/></Project></Root>");
        auto* root = Document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        Velta = TXMLNode::As<TXMLProject>(root->Get_Project())->Get_Velta();
        // All paths point into the temporary folder. The factory below holds environment by
        // reference, so it can only be used while this constructor runs.
        TKestoApplicationEnvironment environment;
        environment.ModuleFileName = Folder.path() + "/orvipr";
        environment.TempFolder = Folder.path() + "/";
        CreateKestoApplication([&] { return std::make_unique<TKestoApplication>(environment); });
        Projets.SetMainProject(&Main);
    }
    ~ModuleTreeTest() override
    {
        // Destroying a page writes "freed" to Log, and Log is the last member, hence the first
        // destroyed. Clearing here frees the pages while the list still exists.
        Projets.ClearProjects();
        FreeKestoApplication();
        gKestoApplicationClass = KestoApplicationClassOf<TKestoApplication>();
        ResetProgrammeClasses();
    }

    // A module of that kind and name, with its record and its model.
    TPictureModulePage* Add(const QString& Name, TOrvZqProjectTypes::TType Kind, QIcon Icon = {})
    {
        // The tree files a module under the kind held by its record, so kind and name are set
        // before AddProject.
        TXMLZqProject* record = Velta->Get_PMEProjects().Add();
        record->Set_TypeOf(Kind);
        record->Set_ShortName(Name);
        auto page = std::make_unique<TPictureModulePage>(std::move(Icon), &Log);
        // Taken before the page is moved into the tree, which then owns it. The pointer is good
        // until the module is deleted or the tree cleared.
        TPictureModulePage* added = page.get();
        page->SetXMLRoot(record);
        // The model type is the same for every Kind, so it plays no part in how the tree groups
        // modules.
        TOrvPmeCustomProject* model = Main.NewProject(TOrvPmeProjectType::pptPowerTool);
        page->SetPMEProjet(model);
        // The added module also becomes the current one, which several tests rely on instead of
        // selecting it.
        Projets.AddProject(std::move(page), model);
        return added;
    }
    int Records() const { return Velta->Get_PMEProjects().Count(); }
    int Models() { return Main.Projects().Count(); }

    QTemporaryDir Folder;
    TScriptedDialogBackend Dialogs;
    // Refers to Dialogs, so it must stay declared after it.
    TKestoDialogBackendScope DialogScope{Dialogs};
    TXMLDocument Document;
    TXMLVeltaProject* Velta = nullptr;
    // Declared before Projets, which keeps a pointer to it, so it is destroyed later.
    TOrvPmeMainProject Main;
    TEditProjets Projets;
    QStringList Log;
};

using enum TOrvZqProjectTypes::TType;

TEST_F(ModuleTreeTest, IdenticalPicturesShareOneImageAndKindsGetTheirOwn)
{
    // Traced: red, red, green and no picture give two module images, and two kinds add two more,
    // four in all.
    Add(QStringLiteral("M1"), zqptLighting, Square(Qt::red));
    Add(QStringLiteral("M2"), zqptLighting, Square(Qt::red));
    Add(QStringLiteral("M3"), zqptAirCompression, Square(Qt::green));
    TPictureModulePage* none = Add(QStringLiteral("M4"), zqptAirCompression);

    ASSERT_EQ(Projets.TypeNodes().size(), 2u);
    const auto& lighting = Projets.TypeNodes()[0];
    EXPECT_EQ(lighting.Text, TOrvZqProjectTypes::TypeAsText(zqptLighting));
    ASSERT_EQ(lighting.Modules.size(), 2u);
    EXPECT_EQ(lighting.Modules[0]->ImageIndex(), lighting.Modules[1]->ImageIndex());
    const auto& air = Projets.TypeNodes()[1];
    EXPECT_NE(air.Modules[0]->ImageIndex(), lighting.Modules[0]->ImageIndex());
    EXPECT_EQ(air.Modules[1]->ImageIndex(), 0);
    // Two module pictures and two kind pictures (kinds are never shared).
    EXPECT_EQ(Projets.Images().size(), 4u);
    EXPECT_EQ(Projets.CurrentProject(), none);
    EXPECT_EQ(TEditProjets::NodeText(*air.Modules[1]), QStringLiteral("M4"));
}

TEST_F(ModuleTreeTest, DeletingAsksFirstAndTakesTheRecordTheNodeAndTheModelOnce)
{
    Add(QStringLiteral("M1"), zqptLighting);
    Add(QStringLiteral("M2"), zqptAirCompression);
    ASSERT_EQ(Models(), 2);

    // The answer is queued before the call that asks. The question names M2 because the last
    // module added is the current one.
    Dialogs.Answer(QStringLiteral("Non"));
    EXPECT_FALSE(Projets.DeleteSelected());
    EXPECT_EQ(Dialogs.Shown().back().Instruction, QStringLiteral("Supprimer M2 ?"));
    EXPECT_EQ(Records(), 2);
    EXPECT_EQ(Projets.ProjetsAffiches().size(), 2u);

    // Emptied so that the single "Fermer" and "freed" counted below belong to this deletion alone;
    // a second close or free would show as 2.
    Log.clear();
    Dialogs.Answer(QStringLiteral("Oui"));
    EXPECT_TRUE(Projets.DeleteSelected());
    EXPECT_EQ(Records(), 1);
    EXPECT_EQ(Velta->Get_PMEProjects()[0]->Get_ShortName(), QStringLiteral("M1"));
    EXPECT_EQ(Models(), 1);
    ASSERT_EQ(Projets.TypeNodes().size(), 1u);  // the last module of its kind took its kind node
    EXPECT_EQ(Projets.TypeNodes()[0].TypeOf, zqptLighting);
    EXPECT_EQ(Log.count(QStringLiteral("Fermer")), 1);
    EXPECT_EQ(Log.count(QStringLiteral("freed")), 1);
    EXPECT_EQ(Projets.CurrentProject(), nullptr);
    EXPECT_FALSE(Projets.DeleteSelected());  // nothing selected: nothing asked
}

TEST_F(ModuleTreeTest, ClearingFreesEachPageAndModelOnce)
{
    // The count covers all live pages of the process, so the test compares with its starting value
    // rather than with zero.
    const int live = TOrvRecordingModulePage::LiveCount();
    Add(QStringLiteral("M1"), zqptLighting);
    Add(QStringLiteral("M2"), zqptLighting);
    Projets.ClearProjects();
    EXPECT_EQ(TOrvRecordingModulePage::LiveCount(), live);
    EXPECT_EQ(Models(), 0);
    EXPECT_TRUE(Projets.TypeNodes().empty());
    EXPECT_EQ(Records(), 2);  // the document keeps its records
}

TEST_F(ModuleTreeTest, SelectionDocksThePageInTheUnitsOfTheTree)
{
    TPictureModulePage* first = Add(QStringLiteral("M1"), zqptLighting);
    TPictureModulePage* second = Add(QStringLiteral("M2"), zqptLighting);
    Projets.SetModeSI(false);
    // Both pages are checked because the unit change must also reach the one that is not selected.
    EXPECT_EQ(first->GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmImperial);
    EXPECT_EQ(second->GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmImperial);
    Projets.SetModeSI(true);
    Projets.SelectProject(first);
    EXPECT_EQ(Projets.CurrentProject(), first);
    EXPECT_EQ(first->GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmMetric);
    EXPECT_EQ(Log.last(), QStringLiteral("Display"));
    // Passes the page through its ITypeProjet interface, which must lead to the same page as the
    // direct pointer.
    Projets.SelectProject(static_cast<ITypeProjet*>(second));
    EXPECT_EQ(Projets.CurrentProject(), second);
}

TEST_F(ModuleTreeTest, SynchronisingGivesTheModelTheValidMeasuresOfItsRecord)
{
    TPictureModulePage* page = Add(QStringLiteral("M1"), zqptLighting);
    TXMLZqMeasures* measures = page->GetXMLRoot()->Get_Measures();
    auto addMeasure = [&](const QString& Code, bool Valid) {
        TXMLZqMeasure* measure = measures->Add();
        measure->Set_HalvekCode(Code);
        measure->Set_IsValid(Valid);
        measure->Set_kWhSavings(1000);
        measure->Set_ReferenceConsumption(5000);
        measure->Set_Costs(250);
        measure->Set_InfoSystemName(QStringLiteral("Atelier"));
        measure->Set_InfoEquipmentName(QStringLiteral("Luminaires"));
        measure->Set_InfoEquipmentNumber(QStringLiteral("L-1"));
        measure->Set_InfoEquipmentHP(QStringLiteral("5"));
        measure->Set_InfoEquipmentMeter(QStringLiteral("C-9"));
        measure->Set_ImplementationDate(45000);
    };
    // Of these three only the first reaches the model: the second has no code and the third is not
    // valid.
    addMeasure(QStringLiteral("SEC0001"), true);
    addMeasure(QString(), true);
    addMeasure(QStringLiteral("SEC0002"), false);
    // An invalid page adds an error text to the model but does not stop its valid measures from
    // being copied.
    page->Valid = false;

    TNodeProjetInfo* node = Projets.CurrentProjectNode();
    node->SyncPMEProjet();
    TOrvPmeCustomProject* model = node->PMEProject();
    ASSERT_EQ(model->EEEmeasures().Count(), 1);
    const TOrvPmeEEEmeasure* measure = model->EEEmeasures().GetItem(0);
    EXPECT_EQ(measure->HalvekCode(), QStringLiteral("SEC0001"));
    EXPECT_EQ(measure->Costs(), 250);
    EXPECT_EQ(measure->Info().System(), QStringLiteral("Atelier"));
    EXPECT_EQ(measure->Info().Equipment(), QStringLiteral("Luminaires"));
    EXPECT_EQ(measure->Info().EquipmentNumber(), QStringLiteral("L-1"));
    EXPECT_EQ(measure->Info().EquipmentHP(), QStringLiteral("5"));
    EXPECT_EQ(measure->Info().EquipmentMeter(), QStringLiteral("C-9"));
    EXPECT_EQ(measure->Info().Date(), 45000);
    EXPECT_TRUE(model->ListErrors().Text().contains(QStringLiteral("Ce module contient des erreurs.")));

    // A tool module is committed, its model keeps what it holds.
    page->GetXMLRoot()->Set_TypeOf(zqptPower_Tool);
    // Emptied so that the exact comparison proves one commit and no other call. The count of 1
    // checked next is left from the first synchronisation.
    Log.clear();
    node->SyncPMEProjet();
    EXPECT_EQ(Log, QStringList{QStringLiteral("CommitToXML")});
    EXPECT_EQ(model->EEEmeasures().Count(), 1);

    Projets.SyncProjectsToXML(*Velta);
    EXPECT_EQ(Velta->Get_PMEMainProjectData(), Main.GetValues().Text());
    // Without this check the comparison above would also pass with two empty texts.
    EXPECT_FALSE(Velta->Get_PMEMainProjectData().isEmpty());
}

TEST_F(ModuleTreeTest, PageEventsReachTheController)
{
    QList<TOrvApplicationEvents> events;
    Projets.SetOnDataChange([&](IZqProject*, TOrvApplicationEvents Events) { events << Events; });
    TPictureModulePage* page = Add(QStringLiteral("M1"), zqptLighting);
    page->ChangeData();
    // The list is not emptied after Add, so one event also means that adding the module raised
    // none.
    ASSERT_EQ(events.size(), 1);
}

TEST_F(ModuleTreeTest, TheWindowDrawsKindsAsHeadingsAndDocksTheSelectedPage)
{
    // Built while the tree is still empty, so the rows checked below prove that the window follows
    // later additions.
    TEditProjetsForm form(Projets);
    TPictureModulePage* first = Add(QStringLiteral("M1"), zqptLighting, Square(Qt::red));
    TPictureModulePage* second = Add(QStringLiteral("M2"), zqptLighting, Square(Qt::red));
    QTreeWidget* tree = form.Tree();
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Projet"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* kind = tree->topLevelItem(0);
    EXPECT_FALSE(kind->flags() & Qt::ItemIsSelectable);
    ASSERT_EQ(kind->childCount(), 2);
    EXPECT_EQ(kind->child(1)->text(0), QStringLiteral("M2"));
    EXPECT_EQ(kind->child(1)->toolTip(0), QStringLiteral("M2"));
    EXPECT_EQ(tree->currentItem(), kind->child(1));
    EXPECT_EQ(second->parentWidget(), form.ProjectFrame());
    // isHidden tells an explicit hide even though the form is never shown; isVisible would be
    // false for both pages.
    EXPECT_TRUE(first->isHidden());

    // Leaving a module commits it; the newly chosen page is shown.
    Log.clear();
    // Changes the row in the widget, not in Projets, to check that the choice travels from window
    // to controller.
    tree->setCurrentItem(kind->child(0));
    EXPECT_TRUE(Log.contains(QStringLiteral("CommitToXML")));
    EXPECT_EQ(Projets.CurrentProject(), first);
    EXPECT_TRUE(second->isHidden());
    EXPECT_FALSE(first->isHidden());
}

}  // namespace
