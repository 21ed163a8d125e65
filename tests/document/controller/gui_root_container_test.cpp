#include "document/controller/gui_root_container.h"

#include "document/controller/project_test_fixture.h"
#include "document/core/document_navigation.h"
#include "document/core/locked_files.h"
#include "document/core/xml_document_io.h"
#include "document/programme/project_record.h"
#include "document/zones/zone_sections.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{

using namespace project_test;
using GUIRootContainerTest = TProjectTest;

TEST_F(GUIRootContainerTest, OpenChecksExtensionValidationAndVersion)
{
    struct Case
    {
        const char* Name;
        QString File;
        QByteArray Xml;
        bool Update;
        bool Opens;
        QString Message;
    };
    const QString corrupt =
        QStringLiteral("Fichier projet validé corrompu. Veuillez fermer ce projet et en ouvrir un autre.");
    const Case cases[] = {
        {"dotted version", "a.OrvIPR", ProjectXml("2.0"), true, true, {}},
        {"whole version with update", "b.OrvIPR", ProjectXml("3"), true, false, WrongVersion},
        {"whole version without update", "c.OrvIPR", ProjectXml("3"), false, true, {}},
        {"validated extension, not validated", "d.orvvpr", ProjectXml("2.1", Validated(0)), true, false,
         corrupt},
        {"validated extension, validated", "e.OrvVPR", ProjectXml("2.1", Validated(2)), true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int shown = static_cast<int>(dialogs.Shown().size());
        auto project = Open(Write(c.File, c.Xml), c.Update);
        EXPECT_EQ(project->XMLDoc() != nullptr, c.Opens);
        EXPECT_EQ(project->IsLocked(), c.Opens);
        EXPECT_EQ(OrvLockedFiles().Count(), c.Opens ? 1 : 0);
        if (c.Message.isEmpty())
            EXPECT_EQ(static_cast<int>(dialogs.Shown().size()), shown);
        else
            EXPECT_EQ(Messages().value(shown), c.Message);
    }
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

TEST_F(GUIRootContainerTest, AFileHeldHereOrElsewhereIsInUseAndAMissingOneRaises)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1"));
    auto first = Open(path);
    ASSERT_NE(first->XMLDoc(), nullptr);
    EXPECT_FALSE(LockableElsewhere(path));

    auto second = Open(path);
    EXPECT_EQ(second->XMLDoc(), nullptr);
    EXPECT_EQ(Messages(), QStringList{InUse});
    second.reset();
    EXPECT_FALSE(LockableElsewhere(path));  // the failed open left the first lock alone

    first.reset();
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_THROW(Open(Folder() + "absent.OrvIPR"), EOrvException);
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

TEST_F(GUIRootContainerTest, AFileOfTheOlderKeyOpensOnlyOnceSavedUnderANewName)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1", Validated(1)), OlderKey);
    ui.AnswerSave(std::nullopt);
    EXPECT_EQ(Open(path)->XMLDoc(), nullptr);
    ASSERT_EQ(ui.SaveRequests().size(), 1u);
    EXPECT_EQ(ui.SaveRequests()[0].FileName, Folder() + "p Version 2.1");
    EXPECT_EQ(ui.SaveRequests()[0].Filter, "Fichiers projet (*.orvipr)|*.OrvIPR");
    EXPECT_EQ(ui.SaveRequests()[0].DefaultExt, ".OrvIPR");
    EXPECT_EQ(OrvLockedFiles().Count(), 0);

    const QString converted = Folder() + "p Version 2.1.OrvIPR";
    ui.AnswerSave(Folder() + "p Version 2.1");
    auto project = Open(path);
    ASSERT_NE(project->XMLDoc(), nullptr);
    EXPECT_EQ(project->FileName(), converted);
    EXPECT_FALSE(project->IsProjectValidated());
    EXPECT_FALSE(LockableElsewhere(converted));
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_NO_THROW(LoadXMLDocumentFromFile(converted, edition.EncryptionKey()));
}

TEST_F(GUIRootContainerTest, ARivanOneFileImportsTheChosenRefrigerationModule)
{
    const QByteArray xml = ProjectXml("1.0", {},
                                      ModuleRecords({{"Froid A", RefrigerationType()},
                                                     {"Lumière", 204},
                                                     {"Froid B", RefrigerationType()},
                                                     {"Froid C", RefrigerationType()}}));
    const QString path = Write("ancien.vap", xml, {});

    dialogs.Answer("Non");
    EXPECT_EQ(Open(path)->XMLDoc(), nullptr);

    dialogs.Answer("Oui");
    dialogs.Answer("Froid B");
    ui.AnswerSave(Folder() + "Froid B");
    auto project = Open(path);
    ASSERT_NE(project->XMLDoc(), nullptr);
    EXPECT_EQ(ui.SaveRequests().back().FileName, Folder() + "Froid B");
    EXPECT_EQ(project->FileName(), Folder() + "Froid B.OrvIPR");
    auto* velta = TXMLNode::As<TXMLVeltaProject>(project->XMLRoot()->Get_Project()->Get_Velta());
    ASSERT_EQ(velta->Get_PMEProjects().Count(), 1);
    EXPECT_EQ(velta->Get_PMEProjects().Get_Item(0)->Get_ShortName(), "Froid B");
    EXPECT_EQ(velta->Get_CodeFormulaire()->ValueAsInteger(0), 205);
    EXPECT_EQ(TXMLDerogationList(project->XMLRoot()->Get_Project()).Count(), 1);
    EXPECT_EQ(project->XMLRoot()->Get_Version(), "2.0");
}

TEST_F(GUIRootContainerTest, ARivanOneFileWithoutRefrigerationModuleIsRefused)
{
    const QString path = Write("ancien.VAP", ProjectXml("1.0", {}, ModuleRecords({{"Lumière", 204}})), {});
    dialogs.Answer("Oui");
    EXPECT_EQ(Open(path)->XMLDoc(), nullptr);
    EXPECT_EQ(Messages().last(), "Le fichier ne contient aucun module de réfrigération !");
    EXPECT_TRUE(ui.SaveRequests().empty());
}

TEST_F(GUIRootContainerTest, AVersionThreeIapFileBecomesARefrigerationProject)
{
    const QString path = Write("vieux.IAP", ProjectXml("3.0", Validated(1), ModuleRecords({})), {});
    ui.AnswerSave(Folder() + "neuf.OrvIPR");
    auto project = Open(path);
    ASSERT_NE(project->XMLDoc(), nullptr);
    EXPECT_EQ(ui.SaveRequests().back().FileName, Folder() + "vieux");
    EXPECT_EQ(project->FileName(), Folder() + "neuf.OrvIPR");
    EXPECT_EQ(project->XMLRoot()->Get_Version(), "2.0");
    EXPECT_FALSE(project->IsProjectValidated());
    EXPECT_EQ(project->XMLRoot()->Get_Project()->Get_Velta()->Get_CodeFormulaire()->ValueAsInteger(0), 205);
}

TEST_F(GUIRootContainerTest, OneBuildingGetsAnIdenticalProposedBuildingAndTwoStay)
{
    // Without the open-time pass, which checks the two buildings' values.
    auto one = Open(Write("one.OrvIPR", ProjectXml("2.1")), false);
    ASSERT_EQ(one->XMLRoot()->VocationItem().Count(), 2);
    EXPECT_EQ(one->GetVocation(1)->XmlText(), one->GetVocation(0)->XmlText());
    EXPECT_EQ(NuvApplication()->ProjectKind(), TOrvProjectKind::pkNewConstruction);

    auto two = Open(Write("two.OrvIPR", ProjectXml("2.1", {}, {}, 2)));
    EXPECT_EQ(two->XMLRoot()->VocationItem().Count(), 2);
}

// A building's zones and systems under their sections; item 0 of each list
// is the template.
QString Zones(const QString& Zone, int Index = 5, const QString& Name = "Entrepôt")
{
    return QStringLiteral(
               "<Zones><ZoneCategoryData><Item/><Item><Index>%1</Index><DisplayName>%2</DisplayName>"
               "<Data>%3</Data></Item></ZoneCategoryData></Zones>")
        .arg(Index)
        .arg(Name, Zone);
}

QString Value(const char* Tag, double Number)
{
    return QStringLiteral("<%1><Value>%2</Value><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(Tag))
        .arg(Number);
}

TEST_F(GUIRootContainerTest, WaterHeatingIsFoundInZonesAndSystems)
{
    struct Case
    {
        const char* Name;
        QString Building;
        bool Zones;
        bool Systems;
    };
    const Case cases[] = {
        {"nothing", Zones("<Z><Id>A</Id></Z>"), false, false},
        {"perimeter heating 1470",
         Zones("<Z><Id>A</Id>" + Value("ZonesCVCTerminalPerimHeatingType", 1470) + "</Z>"), true, false},
        {"terminal 1441", Zones("<Z/><Z>" + Value("ZonesCVCTerminalHeatingType", 1441) + "</Z>"), true,
         false},
        {"terminal 1444 on energy 1415",
         Zones("<Z>" + Value("ZonesCVCTerminalHeatingType", 1444) +
               Value("ZonesCVCTerminalHeatingEnergy", 1415) + "</Z>"),
         true, false},
        {"terminal 1444 on another energy",
         Zones("<Z>" + Value("ZonesCVCTerminalHeatingType", 1444) +
               Value("ZonesCVCTerminalHeatingEnergy", 1414) + "</Z>"),
         false, false},
        {"central heating 1033",
         "<CVC><Data><S/><S>" + Value("CVCCentralHeatingEnergy", 1033) + "</S></Data></CVC>", false, true},
        {"template system only",
         "<CVC><Data><S>" + Value("CVCCentralHeatingEnergy", 1033) + "</S></Data></CVC>", false, false},
        {"preheating 1033 not enabled",
         "<CVC><Data><S/><S>" + Value("CVCCentralPreheatingEnergy", 1033) + "</S></Data></CVC>", false,
         false},
        {"humidifier 1091 enabled",
         "<CVC><Data><S/><S>" + Value("CVCCentralAirHumidifierEnergy", 1091) +
             Value("CVCCentralAirHumidifierEnabled", 1) + "</S></Data></CVC>",
         false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray xml = ProjectXml("2.1");
        xml.replace("</Etude>", ("</Etude>" + c.Building).toUtf8());
        auto project = Open(Write(QStringLiteral("w%1.OrvIPR").arg(++n), xml), false);
        EXPECT_EQ(project->WaterHeatingZones(project->GetVocation(0)), c.Zones);
        EXPECT_EQ(project->WaterHeatingCVC(project->GetVocation(0)), c.Systems);
    }
}

TEST_F(GUIRootContainerTest, BuildingOptionsReachEveryZoneAndTheCompanionsUnlessTyped)
{
    const QString zone =
        "<Z/><Z><Id>A</Id>" + Value("ZonesWallIsolation", 1) + Value("ZonesRoofType", 1) + "</Z>";
    QByteArray xml = ProjectXml("2.1", Value("cbxWallsIsolation", 1) + Value("WallsIsolation", 20) +
                                           Value("cbxRoofsIsolation", 1) + Value("RoofsType", 30) +
                                           Value("RoofsIsolation", 40));
    xml.replace("</Etude>", ("</Etude>" + Zones(zone)).toUtf8());
    auto project = Open(Write("b.OrvIPR", xml), false);
    TXMLNode* proposedZone = FindChildPath(project->GetVocation(1), {u"Zones", u"ZoneCategoryData"})
                                 ->ChildElements()[1]
                                 ->FindChildNode(u"Data")
                                 ->ChildElements()[1];
    // The proposed study has its own switches on: nothing is mirrored.
    project->UpdateBuildingOptions(TOrvBuildingKind::bkReference);
    TXMLNode* referenceZone = FindChildPath(project->GetVocation(0), {u"Zones", u"ZoneCategoryData"})
                                  ->ChildElements()[1]
                                  ->FindChildNode(u"Data")
                                  ->ChildElements()[1];
    auto number = [](TXMLNode* Zone, QStringView Tag) {
        return TXMLNode::As<TXMLElementVokelle>(Zone->ChildNode(Tag))->Get_ValueDouble();
    };
    EXPECT_EQ(number(referenceZone, u"ZonesWallIsolation"), 20);
    EXPECT_EQ(number(referenceZone, u"ZonesRoofType"), 30);
    EXPECT_EQ(number(referenceZone, u"ZonesRoofIsolation"), 40);
    EXPECT_EQ(number(proposedZone, u"ZonesWallIsolation"), 1);

    // With the proposed building's switch off, the companion follows unless
    // the user typed over it.
    TXMLNode::As<TXMLElementVokelle>(project->GetVocation(1)->Get_Etude()->ChildNode(u"cbxWallsIsolation"))
        ->Set_ValueBoolean(false);
    TXMLNode::As<TXMLElementVokelle>(proposedZone->ChildNode(u"ZonesRoofType"))->Set_PropChanged(true);
    TXMLNode::As<TXMLElementVokelle>(project->GetVocation(1)->Get_Etude()->ChildNode(u"cbxRoofsIsolation"))
        ->Set_ValueBoolean(false);
    project->UpdateBuildingOptions(TOrvBuildingKind::bkReference);
    EXPECT_EQ(number(proposedZone, u"ZonesWallIsolation"), 20);
    EXPECT_EQ(number(proposedZone, u"ZonesRoofType"), 1);
    EXPECT_EQ(number(proposedZone, u"ZonesRoofIsolation"), 0);  // not a mirrored element
}

TEST_F(GUIRootContainerTest, AnImportedZoneCategoryJoinsBothBuildingsWithOneZone)
{
    QByteArray xml = ProjectXml("2.1");
    xml.replace("</Etude>", ("</Etude>" + Zones("<Z><Id>A</Id></Z>", 5)).toUtf8());
    auto project = Open(Write("i.OrvIPR", xml));

    QByteArray other = ProjectXml("2.1");
    other.replace("</Etude>",
                  ("</Etude>" + Zones("<Z><Id>B</Id></Z><Z><Id>C</Id></Z>", 7, "Bureaux")).toUtf8());
    auto source = Open(Write("s.OrvIPR", other));
    TXMLNode* category =
        FindChildPath(source->GetVocation(0), {u"Zones", u"ZoneCategoryData"})->ChildElements()[1];

    TXMLNode* imported = project->ImportZoneCategory(category);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->ChildText(u"DisplayName"), "Bureaux [Réfrigération]");
    EXPECT_EQ(imported->FindChildNode(u"Data")->ChildElements().size(), 1u);
    for (int building : {0, 1}) {
        const auto categories =
            FindChildPath(project->GetVocation(building), {u"Zones", u"ZoneCategoryData"})->ChildElements();
        ASSERT_EQ(categories.size(), 3u);
        EXPECT_EQ(categories[2]->ChildInteger(u"Index"), 7);
    }
    EXPECT_EQ(project->ImportZoneCategory(category), nullptr);  // already there
}

TEST_F(GUIRootContainerTest, TheProposedBuildingIsMadeAgainFromTheReference)
{
    auto project = Open(Write("c.OrvIPR", ProjectXml("2.1", {}, {}, 2)));
    project->GetVocation(0)->Set_DisplayName(QStringLiteral("Changé"));
    project->CopyDataToProposedBuilding();
    ASSERT_EQ(project->XMLRoot()->VocationItem().Count(), 2);
    EXPECT_EQ(project->GetVocation(1)->Get_DisplayName(), "Changé");
    EXPECT_EQ(App().ProjectLoadingCount(), 0);
}

TEST_F(GUIRootContainerTest, TheCopiedSystemsKnowTheZonesTheyServe)
{
    QByteArray xml = ProjectXml("2.1", {}, {}, 2);
    xml.replace("</Etude>", ("</Etude><CVC><Data><DataItem/><DataItem><Id>S1</Id></DataItem></Data></CVC>" +
                             Zones("<Z/><Z><Id>A</Id><CVC>S1</CVC></Z><Z><Id>B</Id><CVC>S1</CVC></Z>"))
                                .toUtf8());
    auto project = Open(Write("z.OrvIPR", xml));
    project->CopyDataToProposedBuilding();
    TXMLCVC* copy = HvacSystemsOf(project->GetVocation(1))->FindCVCById(QStringLiteral("S1"));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->DirectZoneListCount(), 2);
    EXPECT_EQ(copy->GetDirectZone(1)->Get_Id(), "B");
}

TEST_F(GUIRootContainerTest, QueriesOverTheReferenceBuilding)
{
    const QString measures =
        QStringLiteral("<Mesures><MesureCategoryData>"
                       "<Item><Data><M/></Data></Item>"
                       "<Item><Data><M/></Data></Item>"
                       "<Item><Data><M/><M><RevisionValidate>1</RevisionValidate></M><M><RevisionValidate>2</"
                       "RevisionValidate></M></Data></Item>"
                       "<Item><Data><M/><M><RevisionValidate>10</RevisionValidate></M></Data></Item>"
                       "</MesureCategoryData></Mesures>");
    QByteArray xml = ProjectXml("2.1");
    xml.replace("</Etude>", ("</Etude>" + measures).toUtf8());
    auto project = Open(Write("q.OrvIPR", xml));
    EXPECT_EQ(project->GetMesureCount(), 3);
    EXPECT_FALSE(project->AreAllMesuresAccepted());
    EXPECT_EQ(project->GetProjectTitle(), "Projet sans titre");
    EXPECT_EQ(project->GetDirectParentMesure(10), 4);
    EXPECT_EQ(project->GetDirectParentMesure(11), -1);
    EXPECT_EQ(project->GetDirectParentMesure(12), 0);
    EXPECT_EQ(project->GetDirectParentMesure(0), 0);
    EXPECT_TRUE(project->IsHistoryEmpty());
    EXPECT_TRUE(project->CanSim());
    EXPECT_EQ(project->BuildingForm(), TOrvBuildingForm::bfNormal);

    project->GetVocation(0)->Set_SimOk(true);
    project->GetVocation(1)->Set_SimOk(true);
    EXPECT_TRUE(project->IsSimOK());
    App().SetIsProjectLoading(true);
    EXPECT_FALSE(project->SetNOTSimOK());
    App().SetIsProjectLoading(false);
    EXPECT_TRUE(project->IsSimOK());
    EXPECT_TRUE(project->SetNOTSimOK());  // a new construction keeps the proposed building's flag
    EXPECT_FALSE(project->GetVocation(0)->Get_SimOk());
    EXPECT_TRUE(project->GetVocation(1)->Get_SimOk());

    project->SetProjectValidated();
    EXPECT_TRUE(project->IsProjectValidated());
    EXPECT_EQ(project->XMLRoot()->Get_SubmittedVersion(), TGUIRootContainer::ProgramVersionText());
    EXPECT_EQ(TGUIRootContainer::ProgramVersionText().split(u'.').size(), 4);
    project->SetProjectUnValidated();
    EXPECT_FALSE(project->IsProjectValidated());
    EXPECT_EQ(project->XMLRoot()->Get_SubmittedVersion(), "");

    EXPECT_EQ(project->TempFileName(), Folder() + "q.~IPR");
    TGUIRootContainer fresh(888, TOrvProjectKind::pkExistingBuilding);
    EXPECT_EQ(fresh.TempFileName(), Folder() + "Nouveaux.~IPR");
}

TEST_F(GUIRootContainerTest, ANewProjectKeepsTheChosenBuildingOnly)
{
    App();
    EXPECT_THROW(
        {
            try {
                TGUIRootContainer project(555, TOrvProjectKind::pkNewConstruction);
            } catch (const Ex_VocationNotFound& e) {
                EXPECT_EQ(e.Message(), "Numéro de vocation invalide!");
                throw;
            }
        },
        Ex_VocationNotFound);

    TGUIRootContainer project(888, TOrvProjectKind::pkExistingBuilding);
    ASSERT_EQ(project.XMLRoot()->VocationItem().Count(), 2);
    EXPECT_EQ(project.GetVocation(0)->Get_Index(), 888);
    EXPECT_EQ(project.GetVocation(1)->Get_Index(), 888);
    EXPECT_FALSE(project.IsNew());
    EXPECT_EQ(project.XMLRoot()->ReferenceStudy()->Get_Vocation()->Get_Value(), "Réfrigération");
    EXPECT_EQ(App().ProjectKind(), TOrvProjectKind::pkExistingBuilding);
    EXPECT_EQ(project.FileName(), "");
    EXPECT_EQ(ui.AutoFillCount(), 0);  // not asked unless the settings say so
}

TEST_F(GUIRootContainerTest, TheAutoFillFormAnswersGoToTheDocument)
{
    QFile settings(Folder() + "orv.INI");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Options]\nAutoFill=1\n");
    settings.close();
    App();
    TGUIRootContainer cancelled(888, TOrvProjectKind::pkNewConstruction);
    EXPECT_EQ(cancelled.XMLRoot()->ReferenceStudy()->Get_WeatherData()->Get_Value(), "");
    ui.AnswerAutoFill(TOrvAutoFillAnswers{});
    TGUIRootContainer filled(888, TOrvProjectKind::pkNewConstruction);
    EXPECT_EQ(ui.AutoFillCount(), 2);
    EXPECT_EQ(filled.XMLRoot()->ReferenceStudy()->Get_WeatherData()->Get_Value(), "Montréal");
}

TEST_F(GUIRootContainerTest, SavingStampsTheVersionMovesTheLockAndDropsTheWorkingCopy)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1"));
    auto project = Open(path);
    Write("p.~IPR", "copie");

    const QString copy = Folder() + "copie.OrvIPR";
    ASSERT_TRUE(project->SaveVocationtoFile(copy, false, true, false, DefaultProjectFileKey()));
    EXPECT_EQ(project->FileName(), path);  // an export keeps name and lock
    EXPECT_FALSE(LockableElsewhere(path));
    EXPECT_TRUE(LockableElsewhere(copy));

    const QString other = Folder() + "autre.OrvIPR";
    ASSERT_TRUE(project->SaveVocationtoFile(other, false, false, false, DefaultProjectFileKey()));
    EXPECT_EQ(project->FileName(), other);
    EXPECT_TRUE(LockableElsewhere(path));
    EXPECT_FALSE(LockableElsewhere(other));
    EXPECT_FALSE(QFile::exists(Folder() + "p.~IPR"));
    EXPECT_EQ(OrvLockedFiles().Count(), 1);

    auto saved = LoadXMLDocumentFromFile(other, edition.EncryptionKey());
    EXPECT_EQ(saved->DocumentElement()->FindChildNode(u"CurrentVersion")->Text(),
              TGUIRootContainer::ProgramVersionText());
    EXPECT_FALSE(IsPlainProjectText(ReadAll(other)));

    // Saved again under its own name: the new file is the one held.
    ASSERT_TRUE(project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()));
    EXPECT_FALSE(LockableElsewhere(other));
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(GUIRootContainerTest, AFailedSaveKeepsTheOldFileItsNameAndItsLock)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1"));
    auto project = Open(path);
    const QByteArray before = ReadAll(path);
    bool saved = true;
    {
        // A full disk, as the write sees it: files may not grow past 16 bytes.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey());
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Messages(), QStringList{SaveError});
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(project->FileName(), path);
    EXPECT_FALSE(LockableElsewhere(path));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary left
}

// A save killed at the wrong instant may leave its temporary file beside the
// project. The next save of that project removes it, whatever was saved in
// the folder meanwhile; files that only look like one stay.
TEST_F(GUIRootContainerTest, TheNextSaveOfAProjectRemovesTheTemporaryFilesOfItsKilledSaves)
{
    const QString first = Write("p.OrvIPR", ProjectXml("2.1"));
    const QString second = Write("q.OrvIPR", ProjectXml("2.1"));
    const QStringList others = {".p.OrvIPR.orv-save-abc", "p.OrvIPR.orv-save-A1b2C3",
                                ".p.OrvIPR.orv-save-A1b2C3.bak", ".pp.OrvIPR.orv-save-A1b2C3"};
    for (const QString& name : others + QStringList{".p.OrvIPR.orv-save-A1b2C3", ".q.OrvIPR.orv-save-Zz9y8X"})
        Write(name, "moitié", {});
    const auto leftovers = [this] {
        return QDir(Folder()).entryList({QStringLiteral(".?.OrvIPR.orv-save-??????")},
                                        QDir::Files | QDir::Hidden);
    };

    auto project = Open(second);
    ASSERT_TRUE(project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()));
    project.reset();
    EXPECT_EQ(leftovers(), QStringList{".p.OrvIPR.orv-save-A1b2C3"});

    project = Open(first);
    ASSERT_TRUE(project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()));
    EXPECT_TRUE(leftovers().isEmpty());
    for (const QString& name : others)
        EXPECT_EQ(ReadAll(Folder() + name), "moitié") << name.toStdString();
}

TEST_F(GUIRootContainerTest, ASaveOntoAFileLockedElsewhereIsRefused)
{
    auto project = Open(Write("p.OrvIPR", ProjectXml("2.1")));
    const QString held = Write("held.OrvIPR", "garde", {});
    const int handle = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    struct flock lock
    {};
    lock.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(handle, F_OFD_SETLK, &lock), 0);
    EXPECT_FALSE(project->SaveVocationtoFile(held, false, false, false, DefaultProjectFileKey()));
    ::close(handle);
    EXPECT_EQ(ReadAll(held), "garde");
    EXPECT_EQ(Messages(), QStringList{InUse});
}

TEST_F(GUIRootContainerTest, AReadOnlyFileOpensUnlockedAndIsNotReplaced)
{
    const QString path = Write("lecture.OrvIPR", ProjectXml("2.1"));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (QFileInfo(path).isWritable())
        GTEST_SKIP() << "a privileged user writes read-only files";
    const QByteArray before = ReadAll(path);
    auto project = Open(path);
    ASSERT_NE(project->XMLDoc(), nullptr);
    EXPECT_FALSE(project->IsLocked());
    EXPECT_FALSE(project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()));
    EXPECT_EQ(Messages(), QStringList{SaveError});
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(GUIRootContainerTest, StreamsOpenUnlockedAndSaveEnciphered)
{
    App();
    TGUIRootContainer source(888, TOrvProjectKind::pkNewConstruction);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("old content that is longer than nothing");
    ASSERT_TRUE(source.SaveVocationtoSteam(buffer, DefaultProjectFileKey()));
    EXPECT_FALSE(IsPlainProjectText(buffer.data()));

    TGUIRootContainer opened(buffer, true, DefaultProjectFileKey(), true);
    ASSERT_NE(opened.XMLDoc(), nullptr);
    EXPECT_EQ(opened.FileName(), "");
    EXPECT_FALSE(opened.IsLocked());
    EXPECT_EQ(opened.XMLRoot()->Get_CurrentVersion(), TGUIRootContainer::ProgramVersionText());
    EXPECT_EQ(OrvLockedFiles().Count(), 0);

    // A quick load takes even a version the open refuses.
    QBuffer refused;
    refused.setData(ProjectXml("3"));
    refused.open(QIODevice::ReadOnly);
    TGUIRootContainer checked(refused, true, DefaultProjectFileKey(), true);
    EXPECT_EQ(checked.XMLDoc(), nullptr);
    EXPECT_EQ(Messages(), QStringList{WrongVersion});
    EXPECT_TRUE(checked.QuickLoadFromStream(refused, DefaultProjectFileKey()));
    ASSERT_NE(checked.XMLDoc(), nullptr);
    EXPECT_EQ(checked.XMLRoot()->VocationItem().Count(), 2);
    EXPECT_EQ(checked.FileName(), "");
}

TEST_F(GUIRootContainerTest, OnlyARegularFileOpens)
{
    const QString fifo = Folder() + "tube.OrvIPR";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = Folder() + "zero.OrvIPR";
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString folderName = Folder() + "dossier.OrvIPR";
    ASSERT_TRUE(QDir().mkdir(folderName));
    // A FIFO would wait for a writer, /dev/zero would read until memory
    // runs out: neither may even start.
    for (const QString& path : {fifo, device, folderName}) {
        SCOPED_TRACE(path.toStdString());
        try {
            Open(path);
            ADD_FAILURE() << "opened";
        } catch (const EFileError& error) {
            EXPECT_EQ(error.Message(),
                      "Impossible d'ouvrir le fichier " + path + ". Ce n'est pas un fichier ordinaire.");
        }
        EXPECT_EQ(OrvLockedFiles().Count(), 0);
    }
}

TEST_F(GUIRootContainerTest, APlainFileNeedsNoKeyAndAnEncipheredOneNamesTheMissingKey)
{
    const QString plain = Write("clair.OrvIPR", ProjectXml("2.1"), {});
    const QString enciphered = Write("chiffre.OrvIPR", ProjectXml("2.1"));
    edition.KeyMissing = true;
    auto project = Open(plain);
    ASSERT_NE(project->XMLDoc(), nullptr);
    EXPECT_TRUE(project->IsLocked());

    // Saving enciphers: the key's own message, the file untouched.
    const QByteArray before = ReadAll(plain);
    EXPECT_FALSE(project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()));
    EXPECT_EQ(Messages(), QStringList{Edition::MissingKeyMessage});
    EXPECT_EQ(ReadAll(plain), before);
    EXPECT_FALSE(LockableElsewhere(plain));

    try {
        Open(enciphered);
        ADD_FAILURE() << "opened";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), Edition::MissingKeyMessage);
    }
}

TEST_F(GUIRootContainerTest, ASaveThatTheOpenWouldRefuseWritesNothing)
{
    // The open adds the proposed building, a copy of the only one: the
    // document doubles, past the size the open takes.
    const QByteArray xml = ProjectXml("2.1", QStringLiteral("<Note>%1</Note>").arg(QString(4000, u'x')));
    const QString path = Write("p.OrvIPR", xml);
    const qint64 cap = TXMLDocument::MaxLoadSize();
    TXMLDocument::SetMaxLoadSize(6000);
    auto project = Open(path);
    ASSERT_NE(project->XMLDoc(), nullptr);
    const QByteArray before = ReadAll(path);
    const bool saved = project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey());
    TXMLDocument::SetMaxLoadSize(cap);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral(
                  "Le projet n'est pas enregistré : il dépasserait la taille permise (6000 octets) et "
                  "ne pourrait plus être ouvert. Le fichier existant est conservé.")});
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_FALSE(LockableElsewhere(path));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary left
}

TEST_F(GUIRootContainerTest, AnotherProcessNeverFindsTheFileFreeWhileItIsSaved)
{
    const QString path = Write("p.OrvIPR", ProjectXml("2.1"));
    auto project = Open(path);
    ASSERT_TRUE(project->IsLocked());
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Another instance, trying to take the file as its open does.
        ::close(stop[1]);
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        TOrvLockedFiles instance;
        int taken = 0;
        char byte = 0;
        while (::read(stop[0], &byte, 1) < 0) {
            if (instance.LockFile(path))
                ++taken;
            instance.Clear();
        }
        _exit(taken > 0 ? 1 : 0);
    }
    ::close(stop[0]);
    int saves = 0;
    for (int i = 0; i < 200; ++i)
        saves += project->SaveVocationtoFile({}, false, false, false, DefaultProjectFileKey()) ? 1 : 0;
    ::close(stop[1]);
    int status = -1;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(saves, 200);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process held the file";
    EXPECT_FALSE(LockableElsewhere(path));
}

TEST_F(GUIRootContainerTest, ADocumentOfTooManyMeasuresIsRefusedBeforeItsChecks)
{
    // 2,501 measures, twice once the only building is copied.
    QString measures = QStringLiteral("<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/>"
                                      "</Data></MesureCategoryDataItem><MesureCategoryDataItem><Data>");
    for (int i = 0; i < 2500; ++i)
        measures += QStringLiteral("<DataItem/>");
    measures += QStringLiteral("</Data></MesureCategoryDataItem></MesureCategoryData></Mesures>");
    QByteArray xml = ProjectXml("2.1");
    xml.replace("</Etude>", ("</Etude>" + measures).toUtf8());
    const QString path = Write("mesures.OrvIPR", xml);
    const QByteArray before = ReadAll(path);
    try {
        Open(path);
        ADD_FAILURE() << "opened";
    } catch (const EOrvException& error) {
        EXPECT_EQ(
            error.Message(),
            "Le projet compte 5002 mesures une fois ouvert, au-delà des 5000 que le programme peut ouvrir.");
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

// Past what the program lets a user add, the open refuses the document
// before its checks, naming the section.
TEST_F(GUIRootContainerTest, ADocumentOfTooManyZonesSystemsOrCasesIsRefusedBeforeItsChecks)
{
    const auto repeated = [](const char* Item, int Count) {
        QString text;
        for (int i = 0; i < Count; ++i)
            text += QLatin1String(Item);
        return text;
    };
    const auto zones = [](const QString& Zones) {
        return QStringLiteral(
                   "<Zones><ZoneCategoryData><ZoneCategoryDataItem/><ZoneCategoryDataItem><Data>") +
               Zones + QStringLiteral("</Data></ZoneCategoryDataItem></ZoneCategoryData></Zones>");
    };
    const struct
    {
        const char* Name;
        QString Building;
        const char* Message;
    } cases[] = {
        {"zones", zones(repeated("<DataItem/>", 10001)),
         "Une catégorie de la section « Zones » compte 10000 zones, au-delà des 9999 que le programme peut "
         "ouvrir."},
        {"systems",
         QStringLiteral("<CVC><Data>") + repeated("<DataItem/>", 20000) + QStringLiteral("</Data></CVC>"),
         "La section « CVC » compte 19999 systèmes, au-delà des 19998 que le programme peut ouvrir."},
        {"display cases",
         zones(QStringLiteral(
                   "<DataItem/><DataItem><ZonesChilledCounters><MidTempChilledCounter><ChilledCounter>"
                   "<Data>") +
               repeated("<DataItem/>", 100) +
               QStringLiteral(
                   "</Data></ChilledCounter></MidTempChilledCounter></ZonesChilledCounters></DataItem>")),
         "Une température de la section « ZonesChilledCounters » compte 100 comptoirs, au-delà des 99 que le "
         "programme peut ouvrir."},
    };
    for (const auto& c : cases) {
        QByteArray xml = ProjectXml("2.1");
        xml.replace("</Etude>", ("</Etude>" + c.Building).toUtf8());
        const QString path = Write(QStringLiteral("limite.OrvIPR"), xml);
        const QByteArray before = ReadAll(path);
        try {
            Open(path);
            ADD_FAILURE() << c.Name << " opened";
        } catch (const EOrvException& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.Message)) << c.Name;
        }
        EXPECT_EQ(ReadAll(path), before) << c.Name;
        EXPECT_EQ(OrvLockedFiles().Count(), 0) << c.Name;
    }
}

// An error of the zones' check (here a schedule code that is no number)
// ends the open with its message; the file stays as it was and free.
TEST_F(GUIRootContainerTest, AnErrorOfTheZoneCheckEndsTheOpen)
{
    SetNuvApplication(std::make_unique<TController>(TOrvNuvEnvironment{Folder(), {}, "orv.INI"}));
    ASSERT_TRUE(
        NuvApplication()->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flTarvik, {}));
    QByteArray xml = ProjectXml("2.1");
    xml.replace(
        "</Etude>",
        "</Etude><Zones><ZoneCategoryData><ZoneCategoryDataItem/><ZoneCategoryDataItem><Data><DataItem/>"
        "<DataItem><Id>Z1</Id><ZonesScheduleIdx><Value>A-1</Value></ZonesScheduleIdx></DataItem></Data>"
        "</ZoneCategoryDataItem></ZoneCategoryData></Zones>");
    const QString path = Write("horaire.OrvIPR", xml);
    const QByteArray before = ReadAll(path);
    try {
        Open(path);
        ADD_FAILURE() << "opened";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Caractère invalide pour nombre en base 36");
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
    EXPECT_TRUE(LockableElsewhere(path));
}

TEST_F(GUIRootContainerTest, ADamagedFileIsUnreadableWhicheverKeyTheSettingsLack)
{
    const QString path = Write("abime.OrvIPR", "pas un document");
    edition.OlderKeyMissing = true;
    try {
        Open(path);
        ADD_FAILURE() << "opened";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(),
                  "Le fichier « " + path +
                      " » ne peut pas être lu : il n'a pu être ni déchiffré ni analysé. Il est "
                      "peut-être endommagé.");
    }
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}

// Whatever way a project comes in, the forms find its update record, which
// says from the start that the validation mark was removed.
TEST_F(GUIRootContainerTest, EveryProjectCarriesAnUpdateRecordMarkedAsValidationRemoved)
{
    App();
    TGUIRootContainer created(888, TOrvProjectKind::pkNewConstruction);
    TGUIRootContainer opened(Write("p.OrvIPR", ProjectXml("2.1")), true, DefaultProjectFileKey(), true);
    QBuffer buffer;
    buffer.setData(ProjectXml("2.1"));
    buffer.open(QIODevice::ReadOnly);
    TGUIRootContainer streamed(buffer, true, DefaultProjectFileKey(), true);
    for (const TGUIRootContainer* project : {&created, &opened, &streamed})
        EXPECT_TRUE(project->UpdateInfo().RemovedValidated());

    opened.UpdateInfo().SetRemovedValidated(false);
    EXPECT_FALSE(opened.UpdateInfo().RemovedValidated());
    EXPECT_TRUE(streamed.UpdateInfo().RemovedValidated());
}

}  // namespace
