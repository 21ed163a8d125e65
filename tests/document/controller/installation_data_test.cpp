// The one test that reads the installation files of data/: they must be
// complete and consistent enough for the program to start on them, and hold
// a real text for every caption, string and message the code asks for.
#include "document/controller/nuv_application.h"

#include "document/building/vocation.h"
#include "document/programme/project_document_update.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/base/pme_library_strings.h"
#include "models/modules/compressed_air/cmp_messages.h"
#include "models/modules/lighting/lighting_messages.h"
#include "models/modules/refrigeration/rfg_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

namespace
{

// Goes from the fixtures folder up to the sibling data folder. cleanPath resolves the ".." parts
// and leaves no trailing slash, so one is added back for callers that append a bare file name.
QString DataFolder()
{
    return QDir::cleanPath(QStringLiteral(ORV_TEST_FIXTURES "/../../data")) + u'/';
}

// A file that cannot be opened gives an empty string, not an error, so callers must check that
// they got text. A leading byte order mark is dropped so that it does not become part of the first
// line.
QString ReadText(const QString& FileName)
{
    QFile file(FileName);
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Every number each model can raise, from the models' own tables.
struct TModelMessages
{
    // The name goes into the fault texts, so the expected strings in the tests below depend on its
    // spelling. The span refers to the model's table without owning it.
    const char* Model;
    std::span<const int> Numbers;
};
// A new module's numbers are checked once its table is added here; nothing else in the check
// depends on the model.
const TModelMessages kModelMessages[] = {
    {"refrigeration", kRfgMessageNumbers},
    {"lighting", kEclMessageNumbers},
    {"compressed air", kCmpMessageNumbers},
};

// One text per message number without its entry, or with a text that is
// empty or the stand-in of a missing one.
QStringList MessageFaults(const TXMLHintsDoc& Hints)
{
    QStringList faults;
    for (const TModelMessages& model : kModelMessages)
        for (const int number : model.Numbers) {
            const QString where =
                QStringLiteral("%1 message %2").arg(QString::fromUtf8(model.Model)).arg(number);
            // Made anew for each number, because a failed lookup leaves a copy as it was and could
            // otherwise show the preceding hint.
            TXMLHintCopy copy;
            // No parameters are passed, so placeholders stay in the texts as written in the
            // catalogue. A missing entry is reported once and skipped, since there is no hint
            // whose six texts could be read.
            if (!Hints.GetByID(number, copy, {})) {
                faults << where + QStringLiteral(": missing");
                continue;
            }
            TXMLHint& hint = *copy.Hint;
            // The French and English fields are tested separately, so one hint can add up to six
            // faults.
            for (const QString& text :
                 {hint.Get_Title(), hint.Get_Text(), hint.Get_Solution(), hint.Get_EnglishTitle(),
                  hint.Get_EnglishText(), hint.Get_EnglishSolution()})
                if (IsStandInText(text))
                    faults << where + QStringLiteral(": stand-in \"%1\"").arg(text);
        }
    return faults;
}

// Takes the text and not a path, so that a test can pass a library altered in memory.
QStringList LibraryFaults(const QString& LibraryText)
{
    TOrvPmeLibrary library;
    library.InitLibText(LibraryText);
    return PmeLibraryStringFaults(library);
}

TEST(InstallationDataTest, EveryCaptionStringAndMessageTheCodeAsksForHasItsText)
{
    const QString library = ReadText(DataFolder() + "PMELib.txt");
    ASSERT_FALSE(library.isEmpty());
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(LibraryFaults(library), QStringList());

    TXMLHintsDoc hints(DataFolder() + "Hints.xml");
    hints.SetActive(true);
    EXPECT_EQ(MessageFaults(hints), QStringList());
}

// The check names what is wrong: a library whose zone list lost a line, and
// one whose compressor list holds a stand-in; a catalogue without one number.
TEST(InstallationDataTest, AFaultIsNamedByItsPartListAndLine)
{
    const QString library = ReadText(DataFolder() + "PMELib.txt");
    struct Case
    {
        // The line includes its newline. An empty replacement therefore removes the whole line and
        // moves the following ones up, and the fault names the number left without a text. A
        // replacement that ends in a newline keeps the count, so the fault names the line that was
        // changed.
        const char* Line;
        const char* Replacement;
        QStringList Faults;
    };
    const Case cases[] = {
        {"Charge attribuée\n", "", {"RFG S.ZONE line 55: missing"}},
        {"Charge moyenne\n", "Compresseur 28\n", {"RFG S.COMP line 28: stand-in \"Compresseur 28\""}},
        {"Mesures d'optimisation\n",
         "Message d'erreur #9 non trouvé !\n",
         {"ECL S.STRG line 9: stand-in \"Message d'erreur #9 non trouvé !\""}},
    };
    for (const Case& c : cases) {
        QString changed = library;
        // Converted before measuring, because an accented letter takes two bytes in the UTF-8
        // literal but one character in the QString, and the size is used for the replacement
        // below.
        const QString line = QString::fromUtf8(c.Line);
        const qsizetype at = changed.indexOf(line);
        // Stops the test if the library's wording has changed; otherwise position -1 would go into
        // the replacement and the case would check nothing. Only the first occurrence of the line
        // is replaced.
        ASSERT_GE(at, 0) << c.Line;
        changed.replace(at, line.size(), QString::fromUtf8(c.Replacement));
        EXPECT_EQ(LibraryFaults(changed), c.Faults) << c.Line;
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString catalogue = ReadText(DataFolder() + "Hints.xml");
    // The search expects the ID directly after the opening tag, so it depends on Hints.xml being
    // written without space between the two.
    const qsizetype start = catalogue.indexOf(QStringLiteral("<Hint><ID>13008</ID>"));
    ASSERT_GE(start, 0);
    // Removes the entry from its opening tag through its closing tag, 7 being the length of
    // "</Hint>". With the entry at 1000 and its closing tag at 1200, 1200 + 7 - 1000 = 207
    // characters go. The rest stays well formed and gives no other fault.
    catalogue.remove(start, catalogue.indexOf(QStringLiteral("</Hint>"), start) + 7 - start);
    QFile file(folder.filePath(QStringLiteral("Hints.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(catalogue.toUtf8());
    // Closing flushes the text to disk before the catalogue opens the same path.
    file.close();
    TXMLHintsDoc hints(file.fileName());
    hints.SetActive(true);
    EXPECT_EQ(MessageFaults(hints), QStringList({"refrigeration message 13008: missing"}));
}

TEST(InstallationDataTest, TheProgramStartsOnTheInstallationFiles)
{
    TOrvNuvApplication app({DataFolder(), {}, "data-check.INI"});
    ASSERT_TRUE(app.Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
    // Checked apart from the result of Initialize, which also returns true when there are no
    // validation templates.
    ASSERT_NE(app.XMLValidation(), nullptr);
    EXPECT_EQ(app.TemplateRoot()->FindChildNode(u"Version")->Text(), "2.1");

    // The lists the document classes ask for by name.
    for (const char* name : {"WeatherData",
                             "WeatherRegions",
                             "BldgOrientation",
                             "NameGender",
                             "ProjectTarif",
                             "PrescRespTitle",
                             "DistributionNetwork",
                             "DHWEnergy",
                             "ExtLightingType",
                             "ZonesBasementWallIsolation",
                             "ZonesSlabOnGradeIsolation",
                             "ZonesWindowType",
                             "ZonesRoofType",
                             "ZonesWindowsMountType",
                             "ZonesLightingCtrlsType",
                             "ZonesPoolDeshumidification",
                             "ZonesCVCTerminalHeatingType",
                             "ZonesCVCTerminalHeatingEnergy",
                             "ZonesCVCTerminalPerimHeatingType",
                             "HeatPumpsType",
                             "GeoType",
                             "CoolingTowerType",
                             "ProjectPhase",
                             "SimToolUsed",
                             "ProjectClass",
                             "PEBCProjectType"})
        EXPECT_NE(app.GetListByName(name), nullptr) << name;
    // IndexOfID gives a position in the list, so zero or more means that the identifier is
    // present.
    for (int id : {3701, 3708})
        EXPECT_GE(app.GetListByName("BldgOrientation")->IndexOfID(id), 0);
    for (int id : {4051, 4052, 4053})
        EXPECT_GE(app.GetListByName("WeatherRegions")->IndexOfID(id), 0);
    EXPECT_GE(app.GetListByName("WeatherData")->IndexOfID(1), 0);
    EXPECT_GE(app.GetListByName("DHWEnergy")->IndexOfID(1001), 0);

    // A hint for every message number that the module models raise.
    for (int number : {30000, 30002, 30003, 30004, 30005, 30006, 30010, 30011, 30020, 30030, 30031, 30099})
        EXPECT_TRUE(app.Hints()->GetByID(number, QStringList{}).has_value()) << number;
}

TEST(InstallationDataTest, EveryListIsConsistent)
{
    // The file is read as plain nodes, without the application, so that the raw entries are
    // checked and not the lists built from them.
    QFile file(DataFolder() + "Vocation.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TXMLDocument document;
    document.LoadFromBytes(file.readAll());
    TXMLNode* lists = document.DocumentElement()->FindChildNode(u"Ressources")->FindChildNode(u"Lists");
    int count = 0;
    for (TXMLNode* list : lists->ChildElements()) {
        const QString name = list->FindChildNode(u"Name")->Text();
        // Identifiers are collected in a first pass because an entry may be replaced by one that
        // stands later in the list.
        QList<int> ids;
        for (TXMLNode* data : list->ChildElements())
            if (data->LocalName() == u"ListData")
                ids.append(data->FindChildNode(u"ID")->Text().toInt());
        for (TXMLNode* data : list->ChildElements()) {
            if (data->LocalName() != u"ListData")
                continue;
            const int id = data->FindChildNode(u"ID")->Text().toInt();
            // The bound is 2097152, so 2097151 is the highest identifier that passes.
            EXPECT_LT(id, 1 << 21) << name.toStdString();
            const TXMLNode* replaced = data->FindChildNode(u"ReplacedByID");
            // An absent or empty element means that the entry is not replaced. Otherwise the
            // target must be an identifier of the same list, and a literal 0 is refused even if
            // the list has an entry 0.
            if (replaced && !replaced->Text().isEmpty()) {
                EXPECT_NE(replaced->Text().trimmed(), "0") << name.toStdString() << " " << id;
                EXPECT_TRUE(ids.contains(replaced->Text().toInt())) << name.toStdString() << " " << id;
            }
        }
        // An empty DefaultID converts to 0 and passes only if the list has an entry with that
        // number.
        EXPECT_TRUE(ids.contains(list->FindChildNode(u"DefaultID")->Text().toInt())) << name.toStdString();
        ++count;
    }
    // Without this, an empty Lists element would pass, since the loop would have checked nothing.
    EXPECT_GT(count, 0);
}

// A new project of the example building, of either kind and with a zone
// of every category, is prepared and opened again without an error, and a
// second value check finds nothing left to bring within bounds or lists.
TEST(InstallationDataTest, TheExampleBuildingMakesBothKindsOfProject)
{
    TOrvNuvApplication app({DataFolder(), {}, "data-check.INI"});
    ASSERT_TRUE(app.Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
    // The host and the class registrations are global and have to be in place before the project
    // documents are loaded and checked. They are taken back at the end of the test, so that later
    // tests start without them.
    SetOrvDocumentHost(&app);
    InstallProgrammeClasses();
    InstallZoneClasses();
    QFile file(DataFolder() + "Vocation.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Both kinds start from the same bytes but parse their own document, so what the first pass
    // changes does not reach the second.
    for (bool isNew : {true, false}) {
        TXMLDocument document;
        document.LoadFromBytes(text);
        auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
        TXMLVocationList& buildings = root->VocationItem();
        // Runs backwards because deleting an element moves the later ones down; the indexes still
        // to be visited stay valid.
        for (int i = buildings.Count() - 1; i >= 0; --i)
            if (buildings[i]->Get_Index() != 888)
                buildings.Delete(i);
        ASSERT_EQ(buildings.Count(), 1);
        TXMLEtudeContainer* study = buildings[0]->Get_Etude();
        // The kind and the vocation are written into the study before the preparation, which
        // receives the same kind as an argument.
        study->Get_New()->Set_ValueBoolean(isNew);
        study->Get_Vocation()->Set_Value(buildings[0]->Get_DisplayName());
        // A zone of every category, for the zones' check.
        TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(buildings[0]);
        ASSERT_GT(categories->Count(), 1);
        // Starts at 1, so category 0 gets no zone. That is why the zone count expected below is
        // the number of categories less one.
        for (int c = 1; c < categories->Count(); ++c) {
            TXMLDataContainer* zones = categories->GetZoneCategory(c)->Get_Data();
            // The category's first zone serves as the pattern. Its copy gets an Id of its own,
            // such as Z1, and loses the template mark. The count below finds one zone per category
            // although the pattern is still there, so template zones are not counted.
            auto* zone = TXMLNode::As<TXMLZone>(zones->AppendDeepCopy(*zones->Get_Zone(0)));
            zone->Set_Id(QStringLiteral("Z%1").arg(c));
            zone->Set_IsTemplate(0);
        }
        // An exception is turned into a recorded failure, so the other kind of project is still
        // tried and the resets at the end still run.
        try {
            PrepareNewProjectDocument(*root, isNew);
            // Adds a second building, a copy of the prepared one, which the zone count below reads
            // as buildings[1]. The upgrade then runs on a document with both.
            root->AppendDeepCopy(*buildings[0]);
            UpgradeProjectDocument(*root);
        } catch (const EOrvException& error) {
            ADD_FAILURE() << isNew << ": " << error.Message().toStdString();
        }
        // The serialised text is kept so that the comparison notices a change in whatever node the
        // check might touch.
        const QString checked = root->XmlText();
        root->CheckValues();
        EXPECT_EQ(root->XmlText(), checked) << isNew;
        EXPECT_EQ(ZoneCategoriesOf(buildings[1])->GetZoneCount(), categories->Count() - 1);
        EXPECT_EQ(study->Get_Vocation()->Get_Value(), "Bâtiment exemple");
        // The template's defaults for the kind of project.
        EXPECT_EQ(study->Get_ExitLightType()->Get_Value(), isNew ? "2" : "1");
        EXPECT_DOUBLE_EQ(study->Get_WindowUN()->Get_ValueDouble(), isNew ? 0.35 : 0.55);
        EXPECT_EQ(study->Get_ExtLightingType()->Get_Value(),
                  isNew ? "Halogénure métallique" : "Incandescent");
    }
    ResetZoneClasses();
    ResetProgrammeClasses();
    // The host pointer refers to the local application and must be cleared before that object is
    // destroyed at the end of the test.
    SetOrvDocumentHost(nullptr);
}

// The authored zoned project: checked on the shipped lists, saved, read
// again and checked, it gives the same document.
TEST(InstallationDataTest, TheZonedProjectChecksSavesAndChecksAgainUnchanged)
{
    TOrvNuvApplication app({DataFolder(), {}, "data-check.INI"});
    ASSERT_TRUE(app.Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
    SetOrvDocumentHost(&app);
    InstallProgrammeClasses();
    InstallZoneClasses();
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/document/zones/zoned_project.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TXMLDocument document;
    document.LoadFromBytes(file.readAll());
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    try {
        // The first check may still adjust values of the authored file. The comparison below
        // therefore takes this checked state as its reference, and not the text of the file.
        root->CheckValues();
        TXMLDocument reopened;
        // A full round trip through bytes: a value that is lost or written differently on saving
        // would show up in the second document.
        reopened.LoadFromBytes(document.SaveToBytes());
        auto* again = reopened.DocumentElementAs<TXMLVocationContainer>(u"Root");
        again->CheckValues();
        EXPECT_EQ(again->XmlText(), root->XmlText());
    } catch (const EOrvException& error) {
        ADD_FAILURE() << error.Message().toStdString();
    }
    ResetZoneClasses();
    ResetProgrammeClasses();
    // Cleared while the application still exists, since the host is a bare pointer to it.
    SetOrvDocumentHost(nullptr);
}

TEST(InstallationDataTest, TheExampleRequiredDocumentsFollowTheKindOfProject)
{
    // This test needs the registered classes, which the casts below rely on, but neither an
    // application nor a document host.
    InstallProgrammeClasses();
    InstallZoneClasses();
    QFile file(DataFolder() + "Vocation.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    TXMLDocument templateDocument;
    templateDocument.LoadFromBytes(text);
    // The templates come from a document of their own that outlives the loop, so both projects are
    // built from the same templates while each starts with fresh required documents.
    auto* templates = TXMLNode::As<TXMLRequiredDocumentTemplates>(
        templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root")->Get_RequiredDocumentTemplates());
    for (bool isNew : {true, false}) {
        TXMLDocument project;
        project.LoadFromBytes(text);
        auto* root = project.DocumentElementAs<TXMLVocationContainer>(u"Root");
        // Has to be set before the build, because the visibility of the documents is worked out
        // from the project's kind at that point.
        root->VocationItem()[0]->Get_Etude()->Get_New()->Set_ValueBoolean(isNew);
        auto* documents = TXMLNode::As<TXMLRequiredDocuments>(root->Get_RequiredDocuments());
        templates->BuildRequiredDocuments(documents);
        // Four outcomes are covered: 100 shows for a new building, 200 for an existing one, 610
        // for both and 5000 for neither. Document 610 is nested, so it is looked up in the list of
        // its parent, 600.
        EXPECT_EQ(documents->ItemByID(100)->Get_Visible(), isNew);
        EXPECT_EQ(documents->ItemByID(200)->Get_Visible(), !isNew);
        EXPECT_TRUE(documents->ItemByID(600)->FindRequiredDocuments()->ItemByID(610)->Get_Visible());
        EXPECT_FALSE(documents->ItemByID(5000)->Get_Visible());
    }
    ResetZoneClasses();
    ResetProgrammeClasses();
}

}  // namespace
