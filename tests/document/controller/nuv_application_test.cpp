#include "document/controller/nuv_application.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/kesto_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace
{

using enum TOrvApplicationEvent;

QString Fixture(const char* name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/controller/") + QLatin1String(name);
}

// Adds nothing to its base. Its type alone shows that the template root was made by the factory
// handed to Initialize.
class TestRoot : public TXMLNode
{};

// Remembers what the controller asks of the simulation side.
class RecordingEngine : public TOrvNullEngineServices
{
public:
    // Static because the application obtains its engine from the factory and the tests have no
    // pointer to it beforehand. The values outlive an engine, so the fixture resets them.
    static inline std::map<TOrvEngineLibrary, QByteArray> Loaded;
    static inline int Projects = 0;
    static inline TOrvRuleTypes LastRules;

    // Records the call and then passes it on, so the base class still does its own part.
    void MakeProject(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes) override
    {
        ++Projects;
        LastRules = RuleTypes;
        TOrvNullEngineServices::MakeProject(ProjectType, RuleTypes);
    }
    void LoadLibrary(TOrvEngineLibrary Library, QIODevice& Text) override
    {
        // Indexing creates the entry even for an empty text, so an empty map means that no library
        // was loaded, not that the libraries were empty.
        Loaded[Library] = Text.readAll();
    }
    // Simple arithmetic makes the origin of a result recognisable: city 1 gives region 10 and city
    // 2 gives 20.
    int GetQuebecRegion(int City) const override { return City * 10; }
    double GetRoofIsolation(int Province, int Region, int, int RoofType) const override
    {
        // The three decimals are there to show rounding: region 10 gives 10.126, which the formula
        // test expects as 10.13. Other provinces or roof types give -5, so a wrong argument shows
        // at once.
        return Province == OrvReference::pvQuebec && RoofType == OrvReference::rTypeIII ? Region + 0.126 : -5;
    }

    static std::unique_ptr<IOrvEngineServices> Make() { return std::make_unique<RecordingEngine>(); }
};

class NuvApplicationTest : public ::testing::Test
{
protected:
    // The factory must be set before an application is created, because creation already makes the
    // engine and its first project.
    NuvApplicationTest()
    {
        RecordingEngine::Loaded.clear();
        RecordingEngine::Projects = 0;
        SetEngineServicesFactory(&RecordingEngine::Make);
        SetKestoDialogBackend(&dialogs);
    }
    // The body runs before the members are destroyed, so the global backend pointer is cleared
    // while dialogs still exists.
    ~NuvApplicationTest() override
    {
        SetKestoDialogBackend(nullptr);
        SetEngineServicesFactory(nullptr);
    }

    // Ends in a slash, as the application expects its folder and as the helpers below need when
    // they append a name.
    QString Folder() const { return folder.path() + u'/'; }
    // Copies a fixture under its own name unless another is given. An ASSERT inside a helper
    // leaves just the helper, and the test itself goes on.
    void Copy(const char* name, const QString& as = {}) const
    {
        ASSERT_TRUE(QFile::copy(Fixture(name), Folder() + (as.isEmpty() ? QString::fromLatin1(name) : as)));
    }
    // The name may include a subfolder, which must already exist. The file is closed when the
    // local QFile goes, so the text is on disk on return.
    void Write(const QString& name, const QByteArray& text) const
    {
        QFile file(Folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Creates without initializing, so tests can look at the state in between or add files first.
    std::unique_ptr<TOrvNuvApplication> Make(QStringList arguments = {}) const
    {
        return std::make_unique<TOrvNuvApplication>(TOrvNuvEnvironment{Folder(), arguments, "orv.INI"});
    }
    std::unique_ptr<TOrvNuvApplication> Initialized() const
    {
        auto app = Make();
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(app->Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
        return app;
    }

    QTemporaryDir folder;
    TScriptedDialogBackend dialogs;
};

TEST_F(NuvApplicationTest, CreationStartsQuiet)
{
    auto app = Make();
    EXPECT_EQ(app->ApplicationPath(), Folder());
    EXPECT_EQ(app->Flavour(), TOrvFlavour::flUnknown);
    EXPECT_EQ(app->CurrentCalculation(), TOrvCalculationType::ctDOE2);
    EXPECT_EQ(app->FileType(), TOrvFileType::ftUndefined);
    EXPECT_TRUE(app->NewConstruction());
    EXPECT_EQ(app->Hints(), nullptr);
    EXPECT_EQ(app->TemplateRoot(), nullptr);
    EXPECT_FALSE(app->AdminMode());
    // Creation alone makes one project, with the Gistol2 rule. Tests that count projects have to
    // start from 1.
    EXPECT_EQ(RecordingEngine::Projects, 1);
    EXPECT_TRUE(RecordingEngine::LastRules.Contains(TOrvRuleType::rtGistol2));
    EXPECT_TRUE(app->UpdateFileIsValid());
}

TEST_F(NuvApplicationTest, MarkerFilesAllowTheHiddenModes)
{
    // The presence of a marker file is enough; both are empty. The second is written in capitals
    // and still found, so the name's case does not matter, even on a file system that
    // distinguishes it.
    Write(AdminModeMarker.toString(), "");
    Write(DerogationMarker.toString().toUpper(), "");
    auto app = Make();
    EXPECT_TRUE(app->AdminModeAllowed());
    EXPECT_TRUE(app->AdminMode());
    EXPECT_TRUE(app->DerogationAllowed());
    // The modes without a marker stay off, which shows that one marker does not open the others.
    EXPECT_FALSE(app->ValidationModeAllowed());
    EXPECT_FALSE(app->PrevalidationAllowed());
    EXPECT_FALSE(app->ValidationMode());
}

TEST_F(NuvApplicationTest, CommandLine)
{
    struct Case
    {
        QStringList Arguments;
        const char* Project;
        bool Quit;
    };
    // The quit switch counts from the second argument on: "/CAQ" alone does nothing, while "/x"
    // followed by "/CAQ" quits. It may start with a slash or a dash and in either case of letters,
    // but must match whole, so "/CAQX" is ignored. A first argument that starts with a slash can
    // still be a project, as the path in the fourth case shows.
    const Case cases[] = {
        {{"p.orvipr", "/caq"}, "p.orvipr", true},
        {{"/CAQ"}, "", false},
        {{"/x", "/CAQ"}, "", true},
        {{"/home/u/p.orvipr", "-CAQ"}, "/home/u/p.orvipr", true},
        {{"p.orvipr", "/CAQX"}, "p.orvipr", false},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        // The arguments are evaluated at creation, so no initialization is needed here.
        auto app = Make(c.Arguments);
        EXPECT_EQ(app->ProjectAutoLoaded(), c.Project) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(app->CalculateAndQuit(), c.Quit) << c.Arguments.join(' ').toStdString();
    }
}

TEST_F(NuvApplicationTest, EventsFireInTheirOrder)
{
    auto app = Make();
    std::vector<std::string> fired;
    int sender = 0;
    app->SetOnDataChange([&](void* s) { fired.push_back(s == &sender ? "data" : "?"); });
    app->SetOnSimDataChange([&](void* s) { fired.push_back(s == &sender ? "sim" : "?"); });
    app->SetOnMeasureDataChange([&](void* s) { fired.push_back(s == &sender ? "measure" : "?"); });
    // The events are given as simulation first and project second, yet the data handler fires
    // first: the order is fixed by the controller and not by the caller.
    app->HandleEvents(&sender, {aeSimDataChanged, aeProjectChanged});
    // Fires nothing: the measure handler is reached through MeasureDataChange below and not
    // through this call.
    app->HandleEvents(&sender, {aeMeasureDataChanged});
    EXPECT_EQ(fired, (std::vector<std::string>{"data", "sim"}));
    app->MeasureDataChange(&sender);
    EXPECT_EQ(fired.back(), "measure");
    // An empty handler switches the notification off. The next event is skipped, and the count
    // stays at three.
    app->SetOnDataChange({});
    app->HandleEvents(&sender, {aeProjectChanged});
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(NuvApplicationTest, CountersNestAndRaiseAtZero)
{
    auto app = Make();
    app->SetIsUpdatingData(true);
    app->SetIsUpdatingData(true);
    app->SetIsUpdatingData(false);
    // Raised twice and lowered once, the counter stands at 1, so the state is still on. Every
    // raise needs its matching lowering.
    EXPECT_TRUE(app->IsUpdatingData());
    EXPECT_EQ(app->UpdatingDataCount(), 1);
    try {
        app->SetIsProjectLoading(false);
        // Reached only if the call above did not raise; the message checked in the handler names
        // the counter concerned.
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ERREUR : ProjectLoading à Zero !!!");
    }
    // The failed lowering leaves the counter at zero and does not make it negative.
    EXPECT_EQ(app->ProjectLoadingCount(), 0);
    try {
        app->SetIsUpdatingTerminalHVACBP(false);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ERREUR : UpdatingTerminalHVACBP à Zero !!!");
    }
}

TEST_F(NuvApplicationTest, DisplayingDataCountsInTheControlParametersFirst)
{
    auto app = Make();
    app->SetDisplayingData(true);
    // One call raises two counters, the global one of the control parameters and the controller's
    // own.
    EXPECT_EQ(NuvControlParameters().DisplayingDataCount(), 1);
    EXPECT_EQ(app->DisplayingDataCount(), 1);
    app->SetDisplayingData(false);
    // The controls lowered their own counter behind the controller's back.
    NuvControlParameters().SetDisplayingData(true);
    app->SetDisplayingData(true);
    NuvControlParameters().SetDisplayingData(false);
    NuvControlParameters().SetDisplayingData(false);
    // Before this call the controls' counter went 1, 2, 1, 0 while the controller's stayed at 1.
    // Lowering starts with the controls, which raise at zero, so the controller's own counter is
    // not reached and keeps its 1.
    EXPECT_THROW(app->SetDisplayingData(false), EOrvException);
    EXPECT_EQ(app->DisplayingDataCount(), 1);  // the controls raised before the controller counted
    app->SetProjectKind(TOrvProjectKind::pkExistingBuilding);
    app->SetBuildingKind(TOrvBuildingKind::bkProposed);
    EXPECT_EQ(NuvControlParameters().ProjectKind(), TOrvProjectKind::pkExistingBuilding);
    EXPECT_EQ(NuvControlParameters().BuildingKind(), TOrvBuildingKind::bkProposed);
    // The control parameters are global; without the reset their kinds and counters would carry
    // over into the next test.
    ResetNuvControlParameters();
}

TEST_F(NuvApplicationTest, InitializeWithoutHintsFailsButLoadsTheValidationTemplates)
{
    Copy("Vocation.xml");
    Copy("validation.xml");
    auto app = Make();
    EXPECT_FALSE(app->Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
    // The flavour is kept although Initialize failed, while the template root and the lists stay
    // empty even though Vocation.xml is there. A failed call therefore does not leave the
    // controller as it was at creation.
    EXPECT_EQ(app->Flavour(), TOrvFlavour::flNuv);
    EXPECT_EQ(app->TemplateRoot(), nullptr);
    EXPECT_EQ(app->Hints(), nullptr);
    EXPECT_EQ(app->ListCount(), 0);
    ASSERT_NE(app->XMLValidation(), nullptr);
    EXPECT_FALSE(app->EngineInitialized());
}

TEST_F(NuvApplicationTest, InitializeLoadsTemplateListsHintsAndEngineLibraries)
{
    Copy("Vocation.xml");
    // Stored under a name with different case to show that the search for the file ignores case.
    Copy("Hints.xml", "hints.XML");
    Write("DOELIB.TXT", "doe from file");
    auto app = Initialized();
    ASSERT_NE(app->TemplateRoot(), nullptr);
    EXPECT_EQ(app->TemplateRoot()->LocalName(), "Root");
    EXPECT_TRUE(app->TemplateText().contains("<Moteur>"));
    ASSERT_NE(app->Hints(), nullptr);
    EXPECT_TRUE(app->Hints()->GetByID(100, QStringList{}).has_value());
    // The validation templates are optional: without their file the pointer stays null, and
    // initialization still succeeds.
    EXPECT_EQ(app->XMLValidation(), nullptr);
    EXPECT_FALSE(app->EnginePresent());

    // Lists are found without regard to case but keep the name as written in the template.
    TOrvItemList* regions = app->GetListByName("weatherregions");
    ASSERT_NE(regions, nullptr);
    EXPECT_EQ(regions->Name(), "WeatherRegions");
    EXPECT_EQ(regions->DefaultID(), 20);
    ASSERT_EQ(regions->Count(), 3);
    EXPECT_EQ(regions->GetItem(0).DescriptionEn, "North");
    // An entry without a replacement holds -1.
    EXPECT_EQ(regions->GetItem(0).ReplacedByID, -1);
    EXPECT_TRUE(regions->GetItem(2).IsReplaced());
    EXPECT_EQ(app->GetListByName("Colours")->DefaultID(), 0);

    // A library file wins over the template's text; a missing one is the
    // template's text, and without either the library is empty.
    EXPECT_EQ(RecordingEngine::Loaded[TOrvEngineLibrary::elDOE2Input], "doe from file");
    EXPECT_EQ(RecordingEngine::Loaded[TOrvEngineLibrary::elVariables], "var from template");
    EXPECT_EQ(RecordingEngine::Loaded[TOrvEngineLibrary::elRates], "");
    EXPECT_TRUE(app->EngineInitialized());
    // The cast is valid because the fixture's factory makes engines of this type only.
    const auto& engine = static_cast<const RecordingEngine&>(app->Engine());
    EXPECT_EQ(engine.EngineFolder(TOrvCalculationType::ctDOE2), Folder() + "DOE2/");
    EXPECT_EQ(engine.LibraryFolder(), Folder());

    // Once initialized, the libraries are not loaded again.
    RecordingEngine::Loaded.clear();
    // The null argument does no harm here, because an engine that is already initialized has
    // nothing left to load.
    EXPECT_TRUE(app->InitMoteur(nullptr));
    EXPECT_TRUE(RecordingEngine::Loaded.empty());
}

TEST_F(NuvApplicationTest, TheEngineIsPresentWithBothPrograms)
{
    Copy("Vocation.xml");
    Copy("Hints.xml");
    ASSERT_TRUE(QDir(Folder()).mkdir("DOE2"));
    Write("DOE2/DOEBDL.exe", "");
    // A new application is made for each check, so the programs are looked for afresh; one of the
    // two is not enough.
    EXPECT_FALSE(Initialized()->EnginePresent());
    Write("DOE2/DOESIM.exe", "");
    EXPECT_TRUE(Initialized()->EnginePresent());
}

TEST_F(NuvApplicationTest, FilesPathHoldsTheTemplateAndTheHints)
{
    // The installation folder itself stays empty, so the template and the hints can come from
    // nowhere but the path passed in. That path has no trailing slash, and the controller adds the
    // separator.
    QTemporaryDir other;
    ASSERT_TRUE(QFile::copy(Fixture("Vocation.xml"), other.filePath("Vocation.xml")));
    ASSERT_TRUE(QFile::copy(Fixture("Hints.xml"), other.filePath("Hints.xml")));
    auto app = Make();
    EXPECT_TRUE(app->Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flTarvik, other.path()));
    EXPECT_EQ(app->Hints()->FileName(), other.path() + "/Hints.xml");
}

TEST_F(NuvApplicationTest, ListsAreRegisteredOnceByName)
{
    auto app = Make();
    app->AddList("WeatherRegions", std::make_unique<TOrvItemList>("WeatherRegions"));
    try {
        // The given name decides and not the name inside the list, which is "x" here. Case is
        // ignored, and the refused list does not change the count.
        app->AddList("WEATHERREGIONS", std::make_unique<TOrvItemList>("x"));
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "Erreur, 2 listes avec le meme nom ");
    }
    EXPECT_EQ(app->ListCount(), 1);

    // An unknown name gives a null pointer and also shows a message, which the scripted backend
    // records instead of opening a window.
    EXPECT_EQ(app->GetListByName("Absent"), nullptr);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].Instruction.contains("Liste :Absentest inexistante") ||
                dialogs.Shown()[0].Content.contains("Liste :Absentest inexistante"));
    app->ClearLists();
    EXPECT_EQ(app->ListCount(), 0);
}

TEST_F(NuvApplicationTest, ADuplicateListInTheTemplateStopsTheLoadingAndKeepsTheEarlierLists)
{
    // The lists are registered in document order: A and B go in, "a" collides with A and raises,
    // and C is not reached. That leaves the two lists counted below.
    Write("Vocation.xml", "<?xml version=\"1.0\"?><Root><Ressources><Lists>"
                          "<ItemList><Name>A</Name></ItemList><ItemList><Name>B</Name></ItemList>"
                          "<ItemList><Name>a</Name></ItemList><ItemList><Name>C</Name></ItemList>"
                          "</Lists></Ressources></Root>");
    // Needed so that the loading gets as far as the lists and does not fail earlier for lack of
    // hints.
    Copy("Hints.xml");
    auto app = Make();
    EXPECT_THROW(app->Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}), EOrvException);
    EXPECT_EQ(app->ListCount(), 2);
}

TEST_F(NuvApplicationTest, CursorStackRestoresInReverseOrder)
{
    // Declared before the application so that it outlives it; the global pointer to it is cleared
    // at the end of the test.
    THeadlessDesktop desktop;
    SetKestoDesktop(&desktop);
    auto app = Make();
    app->SetCursor(TOrvCursor::curWait);
    EXPECT_EQ(desktop.ScreenCursor(), crHourGlass);
    app->SetCursor(TOrvCursor::curDOE);
    EXPECT_EQ(desktop.ScreenCursor(), crDOE);
    // A depth of 150 shows that the stack has no small fixed limit. As many restores must lead
    // back to the cursor that was set before the loop.
    for (int i = 0; i < 150; ++i)
        app->SetCursor(TOrvCursor::curNormal);
    for (int i = 0; i < 150; ++i)
        app->RestoreCursor();
    EXPECT_EQ(desktop.ScreenCursor(), crDOE);
    // The first restore brings back the hourglass and the second the cursor from before the first
    // SetCursor.
    app->RestoreCursor();
    app->RestoreCursor();
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);
    app->RestoreCursor();  // nothing left: nothing changes
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);
    SetKestoDesktop(nullptr);
}

TEST_F(NuvApplicationTest, HelpOpensDocumentsAndWebAddressesOnly)
{
    THeadlessDesktop desktop;
    SetKestoDesktop(&desktop);
    auto app = Make();
    EXPECT_FALSE(app->ShowHelp(0));  // no help document installed
    Write("Guide Méthodologique.html", "<html/>");
    Write("page.html", "<html/>");
    Write("notes.pdf", "");
    Write("tool.sh", "");
    // Confirms that the refused call above opened nothing, so the counts below start from zero.
    EXPECT_TRUE(desktop.OpenedUrls().empty());
    // The number becomes the fragment of the guide's address, so the document opens at anchor 12.
    app->ShowHelp(12);
    app->ShowHelp(QStringLiteral("page.html#a"));
    // A path that leads out of the installation folder is refused, while a plain name with a
    // fragment is accepted.
    EXPECT_FALSE(app->ShowHelp(QStringLiteral("../page.html")));
    ASSERT_EQ(desktop.OpenedUrls().size(), 2u);
    EXPECT_EQ(desktop.OpenedUrls()[0].fragment(), "12");
    EXPECT_EQ(desktop.OpenedUrls()[1].toLocalFile(), Folder() + "page.html");
    EXPECT_EQ(desktop.OpenedUrls()[1].fragment(), "a");

    TXMLDocument document;
    TXMLHelpTopic* topic = document.DocumentElementAs<TXMLHelpTopic>(u"Topic");
    // No topic gives a message as well as false; the count of one on the next line shows that the
    // earlier refusals were silent.
    EXPECT_FALSE(app->ShowHelp(nullptr));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_FALSE(app->ShowHelp(topic));
    struct Case
    {
        // A web address and a PDF from the installation folder are opened. tool.sh exists there
        // too and is still refused, so being present is not enough; absolute paths, file addresses
        // and ".." are refused as well.
        const char* External;
        bool Opened;
    };
    for (const Case& c :
         {Case{"https://www.example.org/a", true}, Case{"notes.pdf", true}, Case{"tool.sh", false},
          Case{"/etc/passwd", false}, Case{"file:///etc/passwd", false}, Case{"..", false}}) {
        // The desktop keeps the addresses from earlier cases, so just the growth since this point
        // tells about the current one.
        const size_t before = desktop.OpenedUrls().size();
        topic->Set_ExternalURL(c.External);
        app->ShowHelp(topic);
        EXPECT_EQ(desktop.OpenedUrls().size(), before + (c.Opened ? 1 : 0)) << c.External;
    }
    // Without an external address the topic falls back on its number, which opens the guide at
    // fragment 7.
    topic->Set_ExternalURL({});
    topic->Set_HelpID(7);
    app->ShowHelp(topic);
    EXPECT_EQ(desktop.OpenedUrls().back().fragment(), "7");
    SetKestoDesktop(nullptr);
}

TEST_F(NuvApplicationTest, EngineKindsAndReset)
{
    auto app = Make();
    EXPECT_EQ(TOrvNuvApplication::Get_EngineProjectTypeByParam(true), TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(TOrvNuvApplication::Get_EngineProjectTypeByParam(false), TOrvProjectType::ptExistingBuilding);
    // The mode is written to the global gProjectType, which is set back to undefined below so that
    // later tests do not see it.
    app->SetMoteurMode(false);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptExistingBuilding);
    app->SetMoteurMode(true);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
    gProjectType = TOrvProjectType::ptUndefined;

    // Makes a second project after the one from creation, and adds the Gistol2 rule to those asked
    // for. The libraries are not loaded by the reset, so the engine counts as uninitialized
    // afterwards.
    EXPECT_TRUE(app->ResetMoteur(TOrvProjectType::ptExistingBuilding, {TOrvRuleType::rtDovra}));
    EXPECT_EQ(RecordingEngine::Projects, 2);
    EXPECT_TRUE(RecordingEngine::LastRules.Contains(TOrvRuleType::rtGistol2));
    EXPECT_TRUE(RecordingEngine::LastRules.Contains(TOrvRuleType::rtDovra));
    EXPECT_FALSE(app->EngineInitialized());
    EXPECT_TRUE(RecordingEngine::Loaded.empty());
}

TEST_F(NuvApplicationTest, UpdateFlagsThatMakeAFileInvalid)
{
    auto app = Make();
    app->SetUpdateFlags({TOrvUpdateFlag::ufPropFoncier});
    EXPECT_TRUE(app->UpdateFileIsValid());
    // The flags are set singly to show that one of them is enough to make the file invalid.
    for (TOrvUpdateFlag flag : {TOrvUpdateFlag::ufVocationChange, TOrvUpdateFlag::ufHVACSharing,
                                TOrvUpdateFlag::ufError, TOrvUpdateFlag::ufCF_CR_Option}) {
        app->SetUpdateFlags({flag});
        EXPECT_FALSE(app->UpdateFileIsValid());
    }
}

TEST_F(NuvApplicationTest, CurrentItemsPerBuildingKind)
{
    auto app = Make();
    TXMLDocument document;
    TXMLNode* zone = document.DocumentElementAs<TXMLNode>(u"Zone");
    // The zone is stored for the proposed building, which is not the current kind yet, so
    // CurrentZone is still null. Changing the kind makes it visible without setting it again.
    app->SetCurrentZone(TOrvBuildingKind::bkProposed, zone);
    EXPECT_EQ(app->CurrentZone(), nullptr);
    app->SetBuildingKind(TOrvBuildingKind::bkProposed);
    EXPECT_EQ(app->CurrentZone(), zone);
    app->InitCurrents();
    EXPECT_EQ(app->CurrentZone(), nullptr);
    // SetBuildingKind also wrote to the global control parameters, which have to be put back.
    ResetNuvControlParameters();
}

TEST_F(NuvApplicationTest, TemplateFormulaValues)
{
    Copy("Vocation.xml");
    Copy("Hints.xml");
    auto app = Initialized();
    QVariant value;
    bool handled = false;
    // The engine answers 10 + 0.126 = 10.126 for that region, and the controller rounds it to two
    // decimals.
    app->GetVocationValue("rtoit", "100", "6", value, handled);  // localisation 6 is city 1, region 10
    EXPECT_TRUE(handled);
    EXPECT_DOUBLE_EQ(value.toDouble(), 10.13);
    // An unknown name gives 0 here without a message, unlike GetZoneValue below, which gives a
    // null value and shows one.
    app->GetVocationValue("Autre", "100", "6", value, handled);
    EXPECT_EQ(value.toInt(), 0);
    EXPECT_TRUE(dialogs.Shown().empty());
    gProjectType = TOrvProjectType::ptUndefined;

    app->GetZoneValue("hauteurmur", "100", "1", "Z1", value, handled);
    EXPECT_DOUBLE_EQ(value.toDouble(), 3.5);
    app->GetZoneValue("AirNeuf", "100", "1", "Z2", value, handled);
    EXPECT_DOUBLE_EQ(value.toDouble(), 20);
    EXPECT_TRUE(dialogs.Shown().empty());
    app->GetZoneValue("Autre", "100", "1", "Z2", value, handled);
    EXPECT_TRUE(value.isNull());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString shown = dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content;
    // The message joins its parts without separators: vocation 100, zone Z2 and the name Autre.
    EXPECT_TRUE(shown.contains("Erreur GetZoneValue, VocID100Zone :Z2Nom :AutreNON TRAITÉ"))
        << shown.toStdString();
}

TEST_F(NuvApplicationTest, TheGlobalControllerServesTheDocumentsAndTheModules)
{
    Copy("Hints.xml");
    Copy("Vocation.xml");
    // One call creates the controller and registers it in three roles: global application,
    // document host and service provider of the modules. It also connects the reference data to
    // the engine, so city 2 gives 20.
    TOrvNuvApplication& app = CreateNuvApplication({Folder(), {}, "orv.INI"});
    EXPECT_EQ(NuvApplication(), &app);
    EXPECT_EQ(OrvDocumentHost(), &app);
    EXPECT_EQ(PmeApplicationServices(), &app);
    EXPECT_EQ(ReferenceData().GetQuebecRegion(2), 20);
    // The hints do not exist until Initialize has read them, so modules that ask earlier get a
    // null pointer.
    EXPECT_EQ(app.GetHints(), nullptr);
    app.Initialize(&TXMLNodeFactoryOf<TestRoot>, TOrvFlavour::flNuv, {});
    EXPECT_NE(dynamic_cast<TestRoot*>(app.TemplateRoot()), nullptr);
    EXPECT_EQ(PmeApplicationServices()->GetHints()->GetByID(200, {})->Title, "Premier");
    // Takes back the registrations together. The reference data then no longer reaches the engine
    // and answers -1 for the same city.
    FreeNuvApplication();
    EXPECT_EQ(NuvApplication(), nullptr);
    EXPECT_EQ(OrvDocumentHost(), nullptr);
    EXPECT_EQ(PmeApplicationServices(), nullptr);
    EXPECT_EQ(ReferenceData().GetQuebecRegion(2), -1);
}

}  // namespace
