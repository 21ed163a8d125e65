/*
 * Tests a refrigeration project as a whole: creation through the factory, storage as sectioned
 * text, the change of rule set, the lock, and the results of Execute. Storage tests write the
 * project with GetValues, then either load that text into a second project or read it back by
 * section and key. In that text XIND holds the counts, a section such as XZONE0 holds an object's
 * identifier and diagram data, and ZONE0 holds its own fields. Several tests change the
 * language-independent state of Main, such as the lock, and set it back before they end.
 */
#include "rfg_test_support.h"

#include "framework/template/mem_ini_file.h"
#include "models/modules/refrigeration/rfg_basics.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgProject : public TRfgTest
{
protected:
    // A project restored from the text of another.
    TOrvrfgProject& Reload(TOrvrfgProject& Source)
    {
        // Goes through the text and the factory, so writing and reading are tested together. The
        // cast relies on the text naming the refrigeration type.
        const TStringList text = Source.GetValues();
        return *static_cast<TOrvrfgProject*>(Main.AddProject(text));
    }
    static TOrvMemIniFile Ini(const TStringList& Text)
    {
        // Parses the text so that a test can ask for one key in one section, whatever the place of
        // the line.
        TOrvMemIniFile ini;
        ini.SetStrings(Text);
        return ini;
    }
};

}  // namespace

TEST_F(RfgProject, TheFactoryMakesARefrigerationProjectFromItsText)
{
    // The type is written in small letters here and in capitals elsewhere; the factory must accept
    // both. The text has no version key, and the project still answers "320".
    TOrvPmeCustomProject* project = Main.AddProject(Lines("[PROJ]\nTYPE=rfg\nNAME=Entrepôt\n"));
    ASSERT_NE(dynamic_cast<TOrvrfgProject*>(project), nullptr);
    EXPECT_EQ(project->Name(), "Entrepôt");
    EXPECT_EQ(project->GetVersionNumber(), "320");
}

TEST_F(RfgProject, ANewProjectStartsWithALinkedChainOfFive)
{
    auto* project = static_cast<TOrvrfgProject*>(Main.NewProject(TOrvPmeProjectType::pptRefrigeration));
    ASSERT_NE(project, nullptr);
    // These are ASSERTs because the lines below take item 0 of each list and use it without a null
    // test.
    ASSERT_EQ(project->ProjectItems().Count(), 1);
    ASSERT_EQ(project->Zones().Count(), 1);
    ASSERT_EQ(project->Evaporateurs().Count(), 1);
    ASSERT_EQ(project->Compresseurs().Count(), 1);
    ASSERT_EQ(project->Condenseurs().Count(), 1);
    TOrvrfgObject* zone = project->Zones().GetItem(0);
    TOrvrfgObject* evaporator = project->Evaporateurs().GetItem(0);
    TOrvrfgObject* compressor = project->Compresseurs().GetItem(0);
    TOrvrfgObject* condenser = project->Condenseurs().GetItem(0);
    EXPECT_TRUE(zone->LinkList(rctProjet)->Contains(project->Info()));
    EXPECT_TRUE(zone->LinkList(rctEvaporateur)->Contains(evaporator));
    EXPECT_TRUE(compressor->LinkList(rctEvaporateur)->Contains(evaporator));
    EXPECT_TRUE(compressor->LinkList(rctCondenseur)->Contains(condenser));
    // Secondary links: the compressor reaches the zone through the evaporator.
    EXPECT_TRUE(compressor->SecLinkObjects().Contains(zone));
    EXPECT_TRUE(zone->SecLinkObjects().Contains(compressor));
    EXPECT_EQ(zone->Name(), "Zone/Procédé 1");
    EXPECT_EQ(zone->Desc(), "Zone/Procédé 1");
    EXPECT_DOUBLE_EQ(zone->FacteurUtilisation(), 0.5);
    EXPECT_DOUBLE_EQ(condenser->FacteurUtilisation(), 0);  // a negative library value
}

TEST_F(RfgProject, MotorEfficiencyPolynomial)
{
    // An efficiency of 0 means none was given, and both projects derive it from the power: 0.892
    // at 10. Given 90, the V3 project still answers 0.892, while the other takes the input as a
    // percentage and answers 0.90.
    TOrvrfgProject& v3 = NewProject(true);
    TOrvrfgProject& earlier = NewProject(false);
    const struct
    {
        double Efficiency;
        double Power;
        double V3;
        double Earlier;
    } cases[] = {{0, 10, 0.892, 0.892}, {90, 10, 0.892, 0.90}, {0, 1, 0.849, 0.849}, {0, 60, 0.927, 0.927}};
    for (const auto& c : cases) {
        EXPECT_NEAR(v3.GetPolyValue(c.Efficiency, c.Power), c.V3, 1e-12) << c.Power;
        EXPECT_NEAR(earlier.GetPolyValue(c.Efficiency, c.Power), c.Earlier, 1e-12) << c.Power;
    }
}

TEST_F(RfgProject, ObjectsAreRenumberedOnStorage)
{
    TOrvrfgProject& project = NewProject();
    project.NewObject(rctProjet);
    for (int i = 0; i < 3; ++i)
        project.NewObject(rctZone);
    // The identifier is taken before the removal, because the third zone then moves to index 1.
    const QString third = project.Zones().GetItem(2)->XmlID();
    ASSERT_TRUE(project.Zones().RemoveObject(project.Zones().GetItem(1)));
    const TOrvMemIniFile ini = Ini(project.GetValues());
    EXPECT_EQ(ini.ReadInteger("XIND", "NB_ZONE", -1), 2);
    // Section numbers follow the present positions and leave no gap: the former third zone is
    // written as XZONE1. Its identifier and its name, "Zone/Procédé 3", stay as they were, so the
    // number in a default name is not a position.
    EXPECT_EQ(ini.ReadString("XZONE1", "ID", QString()), third);
    EXPECT_FALSE(ini.SectionExists("XZONE2"));
    EXPECT_EQ(ini.ReadString("ZONE1", "NAME", QString()), "Zone/Procédé 3");
}

TEST_F(RfgProject, StorageRestoresObjectsLinksAndActiveMeasures)
{
    TOrvrfgProject& project = NewProject(false);
    // Builds the first zone, evaporator, compressor and condenser, linked together. The objects
    // added next are therefore item 1 of their lists.
    project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
    TOrvrfgObject* secondZone = project.NewObject(rctZone);
    TOrvrfgObject* secondEvaporator = project.NewObject(rctEvaporateur);
    secondEvaporator->LinkDisponible();  // the second zone
    // Gives the compressor a second evaporator, and through it a secondary link to the second
    // zone. Both are looked for in the copy.
    project.Compresseurs().GetItem(0)->Link(secondEvaporator, true);
    secondZone->SetDrawOfs(0, 2.5);
    secondZone->SetDrawOfs(1, -1);
    secondZone->SetNumberOf(4);
    project.Compresseurs().GetItem(0)->SetManufacturier("Frigo inc.");
    // Attribution lines of a zone served in an operating period survive the
    // cleaning on load, whatever their decimal separator.
    project.Info()->RequisOperation().SetHrsSemPer(0, 40);
    static_cast<TOrvrfgZone*>(secondZone)->SetPeriodeOperation(0, true);
    const QString attributions = secondZone->XmlID() + "0=50\n" + secondZone->XmlID() + "1=12,5\n";
    static_cast<TOrvrfgCompresseur*>(project.Compresseurs().GetItem(0))->AttribList() =
        Lines(attributions.toUtf8().constData());
    // A speed control of the condenser fans applies without conditions.
    TOrvrfgMesure* floating =
        project.Condenseurs().GetItem(0)->GetMesure(TOrvrfgTypeMesure::rmEfvVentCond, 0);
    ASSERT_NE(floating, nullptr);
    floating->SetChecked(true);
    floating->SetDrawOfs(0, 3);
    project.SetDrawOrig(10, 20);
    project.SetDrawNoPeriod(2);
    project.SetIsKR(true);

    TOrvrfgProject& copy = Reload(project);
    // The rule set decides which measures a component carries, so the copy is put under the same
    // one as the source before measures are compared.
    copy.SetIsV3(false);
    // Compares the identifiers with their order, which the uses of GetItem on the copy below
    // depend on.
    EXPECT_EQ(copy.Zones().GetListIDs(), project.Zones().GetListIDs());
    EXPECT_EQ(copy.Evaporateurs().GetListIDs(), project.Evaporateurs().GetListIDs());
    EXPECT_EQ(copy.Compresseurs().GetListIDs(), project.Compresseurs().GetListIDs());
    TOrvrfgObject* zone = copy.Zones().GetItem(1);
    EXPECT_DOUBLE_EQ(zone->DrawXofs(), 2.5);
    EXPECT_DOUBLE_EQ(zone->DrawYofs(), -1);
    EXPECT_EQ(zone->NumberOf(), 4);
    EXPECT_EQ(copy.Compresseurs().GetItem(0)->Manufacturier(), "Frigo inc.");
    EXPECT_TRUE(zone->LinkList(rctEvaporateur)->Contains(copy.Evaporateurs().GetItem(1)));
    TOrvrfgObject* compressor = copy.Compresseurs().GetItem(0);
    EXPECT_EQ(compressor->LinkList(rctEvaporateur)->Count(), 2);
    // The text is loaded into new objects, so the secondary link has to exist again once the
    // direct links are restored.
    EXPECT_TRUE(compressor->SecLinkObjects().Contains(zone));
    EXPECT_EQ(static_cast<TOrvrfgCompresseur*>(compressor)->AttribList(),
              Lines(attributions.toUtf8().constData()));
    EXPECT_EQ(copy.DrawOrig(), QPoint(10, 20));
    EXPECT_EQ(copy.DrawNoPeriod(), 2);
    EXPECT_TRUE(copy.IsKR());
    // Of the measures the user chooses, only the checked one comes back
    // checked, under its identifier.
    int checked = 0;
    for (TOrvrfgMesure* measure : copy.Mesures())
        checked += !measure->IsAuto() && measure->IsChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    TOrvrfgMesure* restored = copy.Condenseurs().GetItem(0)->GetMesure(TOrvrfgTypeMesure::rmEfvVentCond, 0);
    EXPECT_TRUE(restored->IsChecked());
    EXPECT_EQ(restored->XmlID(), floating->XmlID());
    EXPECT_DOUBLE_EQ(restored->DrawXofs(), 3);
    // Saved again, the text is the same.
    EXPECT_EQ(copy.GetValues().Lines(), project.GetValues().Lines());
}

TEST_F(RfgProject, OnlyActiveMeasuresAreWritten)
{
    TOrvrfgProject& project = NewProject();
    project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
    // The identifier of a measure left unchecked, which must appear in none of the written
    // sections.
    const QString unchecked =
        project.Zones().GetItem(0)->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0)->XmlID();
    const TOrvMemIniFile ini = Ini(project.GetValues());
    // The default of -1 tells an absent key from a count of 0.
    const int written = ini.ReadInteger("XIND", "NB_MESU", -1);
    EXPECT_EQ(written, project.Mesures().NbActives());
    // Makes sure that some measures were left out; if all were active, the loop below would prove
    // nothing.
    EXPECT_LT(written, project.Mesures().Count());
    for (int i = 0; i < written; ++i)
        EXPECT_NE(ini.ReadString(QStringLiteral("XMESU%1").arg(i), "ID", QString()), unchecked);
    EXPECT_EQ(ini.ReadInteger("XIND", "NB_COND", -1), 1);
}

TEST_F(RfgProject, MissingDiagramSectionAndUnknownOwnersAreTolerated)
{
    // The first measure names an owner that no object matches, and the second has a known owner
    // but a kind of -1. Loading must get past both and leave no measure checked. The diagram
    // section is absent too, so its values are the defaults, 32 and 0.
    TOrvrfgProject& project = static_cast<TOrvrfgProject&>(*Main.AddProject(
        Lines("[PROJ]\nTYPE=RFG\n[XIND]\nNB_PROJ=1\nNB_MESU=2\n[XPROJ0]\nID=P1\n"
              "[XMESU0]\nID=M1\nIDOBJ=INCONNU\nNOMES=8\n[XMESU1]\nID=M2\nIDOBJ=P1\nNOMES=-1\n")));
    EXPECT_EQ(project.DrawDXY(), 32);
    EXPECT_EQ(project.DrawNoPeriod(), 0);
    EXPECT_EQ(project.ProjectItems().Count(), 1);
    for (TOrvrfgMesure* measure : project.Mesures())
        EXPECT_FALSE(measure->IsChecked());
}

TEST_F(RfgProject, ALineBreakInAFreeTextStaysInItsValue)
{
    TOrvrfgProject& project = NewProject();
    project.NewObject(rctProjet);
    TOrvrfgObject* zone = project.NewObject(rctZone);
    // Written as it stands, the second half of this name would become a line of its own and set
    // the number of units to 99. The number must stay 1 and the name come back whole.
    zone->SetName("Chambre\nNB=99");
    // The text holds a backslash followed by the letter n, not a line break. Reading must keep the
    // two apart, or the description would come back in two lines.
    zone->SetDesc("C:\\nouveau");
    TOrvrfgProject& copy = Reload(project);
    TOrvrfgObject* restored = copy.Zones().GetItem(0);
    EXPECT_EQ(restored->Name(), "Chambre\nNB=99");
    EXPECT_EQ(restored->Desc(), "C:\\nouveau");
    EXPECT_EQ(restored->NumberOf(), 1);
}

TEST_F(RfgProject, SavingAgainKeepsWhatTheModelDoesNotRead)
{
    // Unread content is placed at several levels: a key in the project section, one in FINAID, one
    // in the section of a zone, and a whole section AUTRE. Nothing is changed between loading and
    // saving, so each must be written again beside the fields the model does know.
    const TStringList stored = Lines("[PROJ]\nTYPE=RFG\nID=R1\nNAME=Usine\nFUTUR=7\n"
                                     "[FINAID]\nTYP9=3\n"
                                     "[XIND]\nNB_PROJ=1\nNB_ZONE=1\n"
                                     "[XPROJ0]\nID=P1\n[PROJ0]\nTYPP=Modernisation\n"
                                     "[XZONE0]\nID=Z1\n[ZONE0]\nNAME=Chambre\nTZON=12.5\nFUTURZ=1\n"
                                     "[AUTRE]\nCLE=valeur\n");
    auto& project = static_cast<TOrvrfgProject&>(*Main.AddProject(stored));
    const TOrvMemIniFile ini = Ini(project.GetValues());
    EXPECT_EQ(ini.ReadString("PROJ", "FUTUR", QString()), "7");
    EXPECT_EQ(ini.ReadString("FINAID", "TYP9", QString()), "3");
    EXPECT_EQ(ini.ReadString("ZONE0", "TZON", QString()), "12.5");
    EXPECT_EQ(ini.ReadString("ZONE0", "FUTURZ", QString()), "1");
    EXPECT_EQ(ini.ReadString("ZONE0", "NAME", QString()), "Chambre");
    EXPECT_EQ(ini.ReadString("AUTRE", "CLE", QString()), "valeur");
    EXPECT_EQ(ini.ReadString("PROJ0", "TYPP", QString()), "Modernisation");
}

TEST_F(RfgProject, DeletedObjectsDoNotComeBackFromTheReadText)
{
    auto& project = static_cast<TOrvrfgProject&>(
        *Main.AddProject(Lines("[PROJ]\nTYPE=RFG\n[XIND]\nNB_PROJ=1\nNB_ZONE=2\n[XPROJ0]\nID=P1\n"
                               "[XZONE0]\nID=Z1\n[ZONE0]\nNAME=A\n[XZONE1]\nID=Z2\n[ZONE1]\nNAME=B\n")));
    // Removing A moves B from index 1 to index 0. The text that was read still has sections for
    // index 1, and although unread content is kept on saving, these must go, or the next load
    // would find B's old sections again.
    project.Zones().RemoveObject(project.Zones().GetItem(0));
    const TOrvMemIniFile ini = Ini(project.GetValues());
    EXPECT_EQ(ini.ReadString("XZONE0", "ID", QString()), "Z2");
    EXPECT_FALSE(ini.SectionExists("XZONE1"));
    EXPECT_FALSE(ini.SectionExists("ZONE1"));
}

TEST_F(RfgProject, RulesChangeAfterComponentsExistFollowTheMeasures)
{
    TOrvrfgProject& project = NewProject(true);
    project.NewObject(rctProjet);
    TOrvrfgObject* zone = project.NewObject(rctZone);
    // One measure of each kind: three under V3, six under the other rules, which include those
    // three.
    EXPECT_EQ(zone->Mesures().Count(), 3);
    project.SetIsV3(false);
    EXPECT_EQ(zone->Mesures().Count(), 6);
    zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0)->SetChecked(true);
    // Going back removes the three kinds that V3 does not have. Those in both sets must keep their
    // state, so the measure checked just before is still checked, while a lookup of a removed kind
    // gives null.
    project.SetIsV3(true);
    EXPECT_EQ(zone->Mesures().Count(), 3);
    EXPECT_TRUE(zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0)->IsChecked());
    EXPECT_EQ(zone->GetMesure(TOrvrfgTypeMesure::rmCtrlChaufDal, 0), nullptr);
}

TEST_F(RfgProject, ALockedProjectKeepsItsStoredVersion)
{
    TOrvPmeCustomProject* project = Main.AddProject(Lines("[PROJ]\nTYPE=RFG\nVERNO=310\n"));
    // Unlocked, the project answers the current number and not the one read from its text. The
    // stored 310 still has to be remembered, because the lock brings it back.
    EXPECT_EQ(project->GetVersionNumber(), "320");
    Main.SetLocked(true);
    EXPECT_EQ(project->GetVersionNumber(), "310");
    Main.SetLocked(false);
}

TEST_F(RfgProject, MeasureSummaryCountsKindsAndGroups)
{
    TOrvrfgProject& project = NewProject();
    project.NewObject(rctProjet);
    TOrvrfgObject* first = project.NewObject(rctZone);
    TOrvrfgObject* second = project.NewObject(rctZone);
    for (TOrvrfgObject* zone : {first, second}) {
        zone->SetManufacturier("s/o");
        zone->SetNoModele("s/o");
        // The same kind is checked on both zones, to give one kind with two owners in the tree.
        TOrvrfgMesure* lighting = zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
        lighting->SetChecked(true);
        lighting->InputVar().Puissance = 10;
    }
    TOrvrfgSummaryTree tree;
    project.SommaireMesures(tree);
    // Node 0 is the root, its children are the groups, below them come the kinds and then the
    // owners. The number in brackets counts the measures underneath, so the two zones give [2] at
    // the kind, the group and the root.
    const auto groups = tree.Children(0);
    ASSERT_EQ(groups.size(), 3u);
    // A group without measures is still listed, with [0]; a kind without any is left out, as the
    // single kind below Type III shows.
    EXPECT_EQ(tree.Item(groups[0]).Text, "Type I   [0]");
    EXPECT_EQ(tree.Item(groups[2]).Text, "Type III   [2]");
    const auto kinds = tree.Children(groups[2]);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(tree.Item(kinds[0]).Text,
              "Mesure n° 20 : Éclairage efficace menant à une réduction de la charge de réfrigération   [2]");
    const auto owners = tree.Children(kinds[0]);
    ASSERT_EQ(owners.size(), 2u);
    // An owner's node keeps a pointer to its object, and the owners come in the order the zones
    // were added.
    EXPECT_EQ(tree.Item(owners[1]).Object, second);
    EXPECT_TRUE(tree.Item(0).Text.endsWith("[2]"));
}

TEST_F(RfgProject, DiagramFieldsRoundTrip)
{
    TOrvrfgProject& project = NewProject();
    project.SetDrawDXY(40);
    project.SetDrawOrig(-3, 7);
    project.SetDrawOptions(TOrvrfgDrawOptions{TOrvrfgDrawOption::doMesu, TOrvrfgDrawOption::doLinkSec});
    project.SetDrawNoPeriod(3);
    project.SetIsKR(true);
    TOrvMemIniFile values;
    TOrvrfgProject::DiagramFields().Write(project, values, "GRAF");
    TOrvrfgProject& copy = NewProject();
    // Empties the options first, so that the two found afterwards must come from the stored values
    // and not from the defaults of a new project.
    copy.SetDrawOptions({});
    TOrvrfgProject::DiagramFields().Read(copy, values, "GRAF");
    EXPECT_EQ(copy.DrawDXY(), 40);
    EXPECT_EQ(copy.DrawOrig(), QPoint(-3, 7));
    EXPECT_EQ(copy.DrawOptions(),
              (TOrvrfgDrawOptions{TOrvrfgDrawOption::doMesu, TOrvrfgDrawOption::doLinkSec}));
    EXPECT_EQ(copy.DrawNoPeriod(), 3);
    EXPECT_TRUE(copy.IsKR());
    // This key is written with 0 and not left out; an absent key would give the empty default
    // here.
    EXPECT_EQ(values.ReadString("GRAF", "GDNA", QString()), "0");
}

TEST_F(RfgProject, MeasuresOfOneCodeShareARecordNamingEveryOwner)
{
    TOrvrfgProject& project = NewProject();
    project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
    TOrvrfgObject* second = project.NewObject(rctCompresseur);
    // The second compressor gets the same evaporator and condenser as the first, so both reach the
    // project's one zone.
    second->Link(project.Evaporateurs().GetItem(0), true);
    second->Link(project.Condenseurs().GetItem(0), true);
    const QStringList names{"C1", "C2"};
    // Both serve the zone in the project's one period.
    project.Info()->RequisOperation().SetHrsSemPer(0, 40);
    auto* zone = static_cast<TOrvrfgZone*>(project.Zones().GetItem(0));
    zone->SetPeriodeOperation(0, true);
    for (int i = 0; i < 2; ++i) {
        TOrvrfgCompresseur* compressor = project.Compresseurs().Compresseur(i);
        compressor->SetName(names[i]);
        compressor->SetManufacturier("Fab");
        compressor->SetNoModele("M");
        // A measure counts only on a compressor without errors.
        compressor->SetPuissanceBHP(100);
        compressor->SetCapacityTR(50);
        // Thermosiphon oil cooling: the thermosiphon measure applies.
        compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrThermosiphon);
        // Gives each compressor the same attribution for that zone, with both indexes at 0.
        compressor->SetAttribPoint(*zone, 0, 0, 100, 10);
    }
    // The records of measures read next are results of Execute, so the inputs have to be complete
    // before this call.
    project.Execute();
    const TOrvPmeEEEmeasure* thermosiphon = project.EEEmeasures().GetMeasure("SRE0012");
    ASSERT_NE(thermosiphon, nullptr);
    // Two compressors with the same measure code give one record: their names are joined with a
    // semicolon and the number is 2, instead of two records of 1.
    EXPECT_EQ(thermosiphon->Info().Equipment(), "Compresseur: C1; C2");
    EXPECT_EQ(thermosiphon->NumberOf(), 2);
    // The project item still misses its inputs: errors, and their lines
    // name the component.
    EXPECT_GT(project.GetNbErrors(), 0);
    EXPECT_FALSE(project.IsValid());
    ASSERT_GT(project.ListErrors().Count(), 0);
    EXPECT_TRUE(project.ListErrors()[0].startsWith("Projet : "));

    TOrvPmeMemoryErrorTree tree;
    // This first node becomes node 0, the parent under which GetErrorsObjects is told to place its
    // own nodes.
    tree.AddChild(IOrvPmeErrorTree::NoNode, "Modules", nullptr);
    EXPECT_EQ(project.GetErrorsObjects(tree, 0), project.GetNbErrors());
    // Looks through all nodes for the caption and does not rely on a position. The caption starts
    // with the component's type and ends with its count of errors in the plural.
    bool itemNode = false;
    for (const auto& node : tree.Nodes())
        itemNode = itemNode || (node.Caption.startsWith("Projet : ") && node.Caption.endsWith(" erreurs )"));
    EXPECT_TRUE(itemNode);
}

TEST_F(RfgProject, ALockedProjectKeepsItsResults)
{
    TOrvrfgProject& project = NewProject();
    project.ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
    // A marker line standing for stored results. Execute must leave it alone while the project is
    // locked, and replace it once the lock is off.
    project.ListErrors().Add("stockée");
    Main.SetLocked(true);
    project.Execute();
    EXPECT_EQ(project.ListErrors().Lines(), QStringList{"stockée"});
    Main.SetLocked(false);
    project.Execute();
    EXPECT_NE(project.ListErrors().Lines(), QStringList{"stockée"});
}

// Uses no fixture, because the test registers the model and takes it back itself.
TEST(RfgModelRegistration, RegisteredAtStartAndTakenBackAtTheEnd)
{
    RegisterRfgModel();
    ASSERT_NE(PmeModelClasses(TOrvPmeProjectType::pptRefrigeration), nullptr);
    // Without this call no reader might have been installed, and the last check would pass without
    // showing that UnregisterRfgModel removes one.
    RfgCaptionLine(TOrvrfgComponentType::rctCompresseur, 0);  // installs the library's reader
    UnregisterRfgModel();
    EXPECT_EQ(PmeModelClasses(TOrvPmeProjectType::pptRefrigeration), nullptr);
    EXPECT_EQ(PmeLibrary().PartReader(TOrvPmeProjectType::pptRefrigeration), nullptr);
}
