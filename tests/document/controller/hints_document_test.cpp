/*
 * Exercises the hint catalogue, the help topics and documents with their filters, and the resource
 * strings and embedded files. Tests on the fixture class read Hints.xml through a catalogue opened
 * anew for the test, while the filter and resource file tests build a TXMLDocument in memory and
 * change one element step by step, so the order of their statements matters. The last test moves a
 * catalogue to a temporary folder and follows it from an absent file to a reload.
 */
#include "document/controller/hints_document.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TOrvProjectKind;
using enum TOrvBuildingKind;
using enum TOrvEEProgram;
using enum TOrvSimEngine;

// ORV_TEST_FIXTURES must be defined as a string literal by the build, because it is joined to the
// adjacent literal at compile time.
QString Fixture(const char* name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/controller/") + QLatin1String(name);
}

class HintsDocumentTest : public ::testing::Test
{
protected:
    // Construction takes the path; SetActive(true) reads the file. GoogleTest creates a new
    // fixture object per test, so changes to the catalogue do not carry over.
    HintsDocumentTest() : hints(Fixture("Hints.xml")) { hints.SetActive(true); }
    TXMLHintsDoc hints;
};

TEST_F(HintsDocumentTest, ParametersFillACopyAndLeaveTheCatalogue)
{
    TXMLHintCopy copy;
    ASSERT_TRUE(hints.GetByID(100, copy, {"NOM=Z1"}));
    // The fixture's title is "Zone [NOM] et [nom]": both placeholders take Z1, so names match
    // without regard to case and a repeated one is filled too. The solution keeps its [NOM], as
    // parameters do not reach it.
    EXPECT_EQ(copy.Hint->Get_Title(), "Zone Z1 et Z1");
    EXPECT_EQ(copy.Hint->Get_Text(), "Texte Z1");
    EXPECT_EQ(copy.Hint->Get_EnglishTitle(), "Zone Z1");
    EXPECT_EQ(copy.Hint->Get_Solution(), "Corriger [NOM]");
    // Reads the catalogue's own entry after the fill. Were it changed, the Z2 request below would
    // find no placeholder left.
    EXPECT_EQ(hints.HintList()->GetID(100)->Get_Title(), "Zone [NOM] et [nom]");

    const std::optional<TOrvPmeHint> hint = hints.GetByID(100, QStringList{"NOM=Z2"});
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Title, "Zone Z2 et Z2");
    EXPECT_EQ(hint->Solution, "Corriger [NOM]");
}

TEST_F(HintsDocumentTest, TheFirstOfTwoNumbersWinsAndAMissingOneLeavesTheCallersHint)
{
    TXMLHintCopy copy;
    ASSERT_TRUE(hints.GetByID(200, copy, {}));
    EXPECT_EQ(copy.Hint->Get_Title(), "Premier");
    EXPECT_EQ(hints.GetSolutionByID(200), "Solution un");
    // A failed lookup returns false and leaves the copy as it was, still holding hint 200, so a
    // caller has to test the result and not the content.
    EXPECT_FALSE(hints.GetByID(999, copy, {}));
    EXPECT_EQ(copy.Hint->Get_Title(), "Premier");
    EXPECT_EQ(hints.GetSolutionByID(999), "");
    EXPECT_FALSE(hints.GetByID(999, QStringList{}));
}

TEST(ReplaceHintParamsTest, FillsInParameterAfterParameter)
{
    struct Case
    {
        const char* Text;
        QStringList Params;
        const char* Expected;
    };
    // Parameters are applied one after another to the whole text. In the first case "[A] [B]"
    // becomes "[B] [B]" and then "2 2"; with the order reversed it becomes "[A] 2" and then "[B]
    // 2", because B has had its turn before A brings in a new [B].
    const Case cases[] = {
        {"[A] [B]", {"A=[B]", "B=2"}, "2 2"},  // a later parameter fills an earlier value
        {"[A] [B]", {"B=2", "A=[B]"}, "[B] 2"},
        {"[a]=[]", {"A=1", "lone"}, "1=lone"},  // without "=", the name is empty
        {"[X]", {}, "[X]"},
    };
    for (const Case& c : cases) {
        // The replacement works in place, so each case needs its own string.
        QString text = c.Text;
        ReplaceHintParams(text, c.Params);
        EXPECT_EQ(text, c.Expected) << c.Text;
    }
}

TEST_F(HintsDocumentTest, ContextHelpFindsTheFirstMatchingTopicOfTheNamedItem)
{
    TXMLHelpContainer* help = hints.Help();
    THelpFilter filter;  // area 0: the topic with a minimum area never matches
    filter.PK = pkExistingBuilding;
    // Topics are tried in document order. For new construction, area 0 skips topic 1 and gives 2,
    // while area 1000 below reaches topic 1.
    EXPECT_EQ(help->FindTopic("frmMain", filter)->Get_HelpID(), 3);
    filter.PK = pkNewConstruction;
    EXPECT_EQ(help->FindTopic("frmMain", filter)->Get_HelpID(), 2);
    EXPECT_EQ(help->FindTopic("frmMain", pkNewConstruction, bkReference, eepGistol, seNuv, 1000, 0, 0)
                  ->Get_HelpID(),
              1);
    // Item names are compared with their case, unlike the placeholders of a hint.
    EXPECT_EQ(help->FindTopic("FRMMAIN", filter), nullptr);
    EXPECT_EQ(help->FindFileName(pkExistingBuilding, bkReference, eepGistol, seNuv, 0, 0, 0),
              "existant.html");
    EXPECT_EQ(help->FindFileName(filter), "general.html");
    // For the same engine, the lookup by record finds the address and the lookup by separate
    // values finds none.
    filter.SE = seIIE;
    EXPECT_EQ(help->FindBaseURL(filter), "https://iie.example.org/");
    EXPECT_EQ(help->FindBaseURL(pkNewConstruction, bkReference, eepGistol, seIIE, 0, 0, 0), "");
}

TEST(HelpFilterTest, AttributesNarrowTheProjectsShown)
{
    TXMLDocument document;
    auto* root = document.DocumentElementAs<TXMLHelpDocuments>(u"Documents");
    TXMLHelpDocument* element = root->Add();
    struct Case
    {
        const char* Attribute;
        const char* Value;
        bool Existing;
        bool New;
    };
    // The value is compared as a whole, ignoring case: "nc,eb" is no list and matches neither
    // kind, like the unknown "zz". A blank value sets no restriction.
    const Case cases[] = {
        {"ProjectType", "eb", true, false},     {"ProjectType", "EB", true, false},
        {"ProjectType", "nc,eb", false, false}, {"ProjectType", "  ", true, true},
        {"ProjectType", "zz", false, false},
    };
    for (const Case& c : cases) {
        // Setting the attribute again replaces its value, so one element serves for the cases in
        // turn.
        element->SetAttribute(QString::fromLatin1(c.Attribute), c.Value);
        EXPECT_EQ(element->Matches(pkExistingBuilding, bkReference, eepGistol, seNuv, 0, 0, 0), c.Existing)
            << c.Value;
        EXPECT_EQ(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, 0), c.New)
            << c.Value;
    }
}

TEST(HelpFilterTest, EnginesAreTestedDifferentlyWithValuesAndWithARecord)
{
    TXMLDocument document;
    TXMLHelpDocument* element = document.DocumentElementAs<TXMLHelpDocuments>(u"Documents")->Add();
    THelpFilter filter;
    filter.SE = seIIE;
    // Without an engines attribute the record form accepts seIIE and the form with separate values
    // refuses it. Naming "iie" in the attribute does not change that refusal, so the two forms are
    // not interchangeable.
    EXPECT_TRUE(element->Matches(filter));
    EXPECT_FALSE(element->Matches(pkNewConstruction, bkReference, eepGistol, seIIE, 0, 0, 0));
    element->SetEngines("iie");
    EXPECT_TRUE(element->Matches(filter));
    EXPECT_FALSE(element->Matches(pkNewConstruction, bkReference, eepGistol, seIIE, 0, 0, 0));
    element->SetEngines("WIZ");
    EXPECT_TRUE(element->Matches(pkNewConstruction, bkReference, eepGistol, seWizard, 0, 0, 0));
}

TEST(HelpFilterTest, RangesListsAndMeasures)
{
    TXMLDocument document;
    TXMLHelpDocument* element = document.DocumentElementAs<TXMLHelpDocuments>(u"Documents")->Add();
    element->SetMinArea(100);
    element->SetMaxArea(200);
    // The lower bound is inclusive and the upper one exclusive: with 100 and 200, area 99 fails,
    // 100 passes and 200 fails.
    EXPECT_FALSE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 99, 0, 0));
    EXPECT_TRUE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 100, 0, 0));
    EXPECT_FALSE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 200, 0, 0));
    // Zero or a negative bound removes the attribute. This also lifts the range for the checks
    // below, which pass area 0 and would otherwise fail the minimum of 100.
    element->SetMinArea(0);
    element->SetMaxArea(-3);
    EXPECT_FALSE(element->HasAttribute(u"MinArea"));
    EXPECT_FALSE(element->HasAttribute(u"MaxArea"));

    element->SetVocations("12|15");
    for (int voc : {12, 15})
        EXPECT_TRUE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, voc));
    EXPECT_FALSE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, 13));
    // A lone separator holds no number and counts as no restriction, so vocation 13, refused by
    // "12|15", now passes.
    element->SetVocations("|");
    EXPECT_TRUE(element->Matches(pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, 13));
    element->SetVocations("");
    EXPECT_FALSE(element->HasAttribute(u"Vocations"));

    element->SetMeasures("5|x");  // a piece that is no number counts as 0
    THelpFilter filter;
    filter.MeasureID = 0;
    EXPECT_TRUE(element->Matches(filter));  // generic filters ignore measures
    // Now the measures count: "5|x" reads as 5 and 0, so 6 is refused and 0 accepted.
    filter.FilterType = THelpFilterType::hftMeasure;
    filter.MeasureID = 6;
    EXPECT_FALSE(element->Matches(filter));
    filter.MeasureID = 0;
    EXPECT_TRUE(element->Matches(filter));
}

TEST_F(HintsDocumentTest, DocumentsFilterInDocumentOrder)
{
    std::vector<TXMLHelpDocument*> found;
    EXPECT_EQ(hints.Documents()->Filter(found, pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, 15),
              2);
    EXPECT_EQ(found[0]->Get_Name(), "a");
    // The vector is reused on purpose: its first element is now "b", so Filter replaces the
    // earlier results instead of appending to them.
    EXPECT_EQ(hints.Documents()->Filter(found, pkNewConstruction, bkReference, eepGistol, seNuv, 0, 0, 14),
              1);
    EXPECT_EQ(found[0]->Get_Name(), "b");
}

TEST_F(HintsDocumentTest, ResourceStrings)
{
    EXPECT_EQ(hints.RessourceStrings()->GetString("BONJOUR", {"QUI=toi"}), "Bonjour toi");
    EXPECT_EQ(hints.RessourceStrings()->GetString("Absent", {}), "");
}

TEST(RessourceFilesTest, BytesTravelAsBase64AndSurviveBareLineFeeds)
{
    TXMLDocument document;
    auto* files = document.DocumentElementAs<TXMLRessourceFileContainer>(u"RessourceFiles");
    // The explicit length is needed because the data starts with a zero byte, at which a C string
    // would end. The last byte, 0xFF, is not valid UTF-8, so the data could not travel as plain
    // text.
    QByteArray bytes("\x00\x01{\\rtf1 abc}\xff", 14);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    EXPECT_TRUE(files->AddFromStream(&in, "a.rtf"));
    // Names are unique without regard to case, and a refused entry leaves the first one's bytes in
    // place, as the extraction below shows.
    EXPECT_FALSE(files->AddFromStream(&in, "A.RTF"));
    EXPECT_FALSE(files->AddFromStream(nullptr, "b.rtf"));

    // As a text editor may save it: the Base64 broken over lines ending in LF.
    TXMLRessourceFile* item = files->FindByName("A.rtf");
    QString text = item->Get_File();
    // The later break goes in first so that position 4 still means the original text. In the other
    // order the second break would fall after the seventh original character.
    text.insert(8, u'\n');
    text.insert(4, u'\n');
    item->Set_File(text);
    QByteArray out;
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    EXPECT_TRUE(files->ExtractToStream(&sink, "a.rtf"));
    EXPECT_EQ(out, bytes);
    EXPECT_FALSE(files->ExtractToStream(&sink, "none"));

    QTemporaryDir folder;
    const QString target = folder.filePath("out.bin");
    // An unknown name returns false but still leaves an empty target file, so the file's existence
    // does not tell success.
    EXPECT_FALSE(files->SaveToFile("none", target));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_FALSE(files->AddFromFile("c", folder.filePath("missing")));
}

TEST(HintsDocumentFileTest, ChangePathKeepsTheNameAndAnUnreadableFileRaises)
{
    QTemporaryDir folder;
    TXMLHintsDoc hints(Fixture("Hints.xml"));
    hints.ChangePath(folder.path());
    EXPECT_EQ(hints.FileName(), folder.path() + "/Hints.xml");
    EXPECT_FALSE(hints.Active());
    // The temporary folder holds no Hints.xml yet, so opening the catalogue raises instead of
    // giving an empty one.
    EXPECT_THROW(hints.SetActive(true), EOrvException);
    QFile file(hints.FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><Root><Hints><Hint><ID>1</ID><Title>a</Title></Hint></Hints></Root>");
    file.close();
    hints.SetActive(true);
    EXPECT_EQ(hints.GetByID(1, QStringList{})->Title, "a");
    // WriteOnly truncates the file, so the second text fully replaces the first before Reload
    // reads it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><Root><Hints><Hint><ID>1</ID><Title>b</Title></Hint></Hints></Root>");
    file.close();
    hints.Reload();
    EXPECT_EQ(hints.GetByID(1, QStringList{})->Title, "b");
}

}  // namespace
