/*
 * Exercises reading a localizer's captions from XML and writing them back. The fixture registers
 * three captions first, because a load only fills in names already registered, and gives each test
 * a temporary directory. Saved files are checked by loading them into a second localizer, by
 * parsing them with pugixml or by comparing raw bytes. Saving over an existing file merges into
 * it, so the later tests check what is kept, what is rewritten and which files are refused.
 */
#include "framework/base/orv_exception.h"
#include "framework/localization/velta_localizer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace
{

const TResStringRec Oui{u"Oui"};
const TResStringRec Non{u"Non"};
const TResStringRec Fermer{u"Fermer"};

class CaptionsFile : public ::testing::Test
{
protected:
    // The order of registration is also the order in which new entries are appended to a saved
    // file.
    CaptionsFile()
    {
        loc.AddRessString(QStringLiteral("STROui"), Oui);
        loc.AddRessString(QStringLiteral("STRNon"), Non);
        loc.AddRessString(QStringLiteral("STRFermer"), Fermer);
    }

    void Load(const QByteArray& xml)
    {
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        loc.LoadFromXMLStream(buffer);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. The file is closed
    // when the function ends, so the bytes are on disk before the caller goes on.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TVeltaLocalizer loc;
    QTemporaryDir dir;
};

// "Nom" texts of the children of CaptionsRes, in order.
QStringList SavedNames(const QString& path)
{
    pugi::xml_document document;
    // EXPECT rather than ASSERT, since this function returns a value. After a failed load the
    // document has no such nodes; pugixml then walks an empty range and the list comes back empty.
    EXPECT_TRUE(document.load_file(path.toUtf8().constData()));
    QStringList names;
    for (const pugi::xml_node& s : document.child("KestoLocalization").child("CaptionsRes").children("String"))
        names << QString::fromUtf8(s.child_value("Nom"));
    return names;
}

}  // namespace

TEST_F(CaptionsFile, AppliesTheTextsItHolds)
{
    // Each entry is a different case: both texts given; a name in another letter case with no
    // English, which stays "Non"; an empty French text, which leaves "Fermer" in place; and an
    // unknown name, which is skipped and not added, so the count stays at 3.
    Load(R"(<?xml version="1.0" encoding="UTF-8"?>
<KestoLocalization><CaptionsRes>
  <String><Nom>STROui</Nom><Fr>Oui !</Fr><En>Yes</En></String>
  <String><Nom>strnon</Nom><Fr>Non !</Fr></String>
  <String><Nom>STRFermer</Nom><Fr></Fr><En>Close</En></String>
  <String><Nom>STRInconnu</Nom><Fr>rien</Fr><En>nothing</En></String>
</CaptionsRes></KestoLocalization>)");

    EXPECT_EQ(loc.GetRessString(Oui, TKestoLangue::klFR), "Oui !");
    EXPECT_EQ(loc.GetRessString(Oui, TKestoLangue::klEN), "Yes");
    EXPECT_EQ(loc.GetRessString(Non, TKestoLangue::klFR), "Non !");
    EXPECT_EQ(loc.GetRessString(Non, TKestoLangue::klEN), "Non");
    EXPECT_EQ(loc.GetRessString(Fermer, TKestoLangue::klFR), "Fermer");
    EXPECT_EQ(loc.GetRessString(Fermer, TKestoLangue::klEN), "Close");
    EXPECT_EQ(loc.Count(), 3);
}

TEST_F(CaptionsFile, MalformedFileRaisesAndChangesNothing)
{
    try
    {
        // The STROui entry is complete and only the outer closing tags are missing. Its text "Si"
        // must still not be applied, so the whole document has to parse before the first caption
        // changes.
        Load("<KestoLocalization><CaptionsRes><String><Nom>STROui</Nom><Fr>Si</Fr></String>");
        FAIL() << "no error";
    }
    catch (const EOrvException& e)
    {
        EXPECT_TRUE(e.Message().startsWith("Le fichier des libellés n'est pas un XML valide")) << e.what();
    }
    EXPECT_EQ(loc.GetRessString(Oui), "Oui");

    // A file that does not exist raises the same exception type as a malformed one.
    EXPECT_THROW(loc.LoadFromXMLFile(Path("absent.xml")), EOrvException);
}

TEST_F(CaptionsFile, WrittenFileReadsBackIntoAnotherLocalizer)
{
    loc.SetRessString(TKestoLangue::klEN, Oui, QStringLiteral("Yes"));
    // Angle brackets, an ampersand and quotes have to come back unchanged after being escaped in
    // the file.
    loc.SetRessString(TKestoLangue::klFR, Fermer, QStringLiteral("Fermer <tout> & \"vite\""));
    // Two lookups bring the counter of STROui to 2, the value expected in UsedCounter below. The
    // entry after it, STRNon, is never looked up and is written with 0.
    loc.GetRessString(Oui);
    loc.GetRessString(Oui);
    loc.SaveToXMLFile(Path("captions.xml"));

    TVeltaLocalizer other;
    other.AddRessString(QStringLiteral("STROui"), Oui);
    other.AddRessString(QStringLiteral("STRFermer"), Fermer);
    other.LoadFromXMLFile(Path("captions.xml"));
    EXPECT_EQ(other.GetRessString(Oui, TKestoLangue::klEN), "Yes");
    EXPECT_EQ(other.GetRessString(Fermer, TKestoLangue::klFR), "Fermer <tout> & \"vite\"");

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(Path("captions.xml").toUtf8().constData()));
    const pugi::xml_node first = document.child("KestoLocalization").child("CaptionsRes").first_child();
    EXPECT_STREQ(first.name(), "String");
    EXPECT_STREQ(first.child_value("Nom"), "STROui");
    EXPECT_STREQ(first.child_value("Fr"), "Oui");
    EXPECT_STREQ(first.child_value("En"), "Yes");
    EXPECT_STREQ(first.child_value("UsedCounter"), "2");
    EXPECT_STREQ(first.next_sibling().child_value("UsedCounter"), "0");
}

TEST_F(CaptionsFile, WritingIntoAnExistingFileKeepsOneStringPerNameAndOtherContent)
{
    Write(Path("captions.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<KestoLocalization>
  <Autre>garder</Autre>
  <CaptionsRes>
    <String><Nom>STRAncien</Nom><Fr>Ancien</Fr></String>
    <String><Nom>stroui</Nom><Fr>vieux</Fr></String>
    <String><Nom>STROUI</Nom><Fr>plus vieux</Fr><Note>garder aussi</Note></String>
  </CaptionsRes>
</KestoLocalization>)");

    loc.SaveToXMLFile(Path("captions.xml"));
    // The second save must find the entries appended by the first and rewrite them; otherwise
    // STRNon and STRFermer would appear twice in the list below.
    loc.SaveToXMLFile(Path("captions.xml"));

    // The last child of a name is the one rewritten; new names are appended.
    EXPECT_EQ(SavedNames(Path("captions.xml")), QStringList({"STRAncien", "stroui", "STROui", "STRNon", "STRFermer"}));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(Path("captions.xml").toUtf8().constData()));
    const pugi::xml_node root = document.child("KestoLocalization");
    EXPECT_STREQ(root.child_value("Autre"), "garder");
    // The third entry is rewritten where it stands: its name goes from "STROUI" to "STROui" and
    // its French text to "Oui", while the Note element, which the localizer does not write,
    // survives.
    const pugi::xml_node third = root.child("CaptionsRes").first_child().next_sibling().next_sibling();
    EXPECT_STREQ(third.child_value("Fr"), "Oui");
    EXPECT_STREQ(third.child_value("Note"), "garder aussi");
}

TEST_F(CaptionsFile, UnreadableOrForeignExistingFileIsNotOverwritten)
{
    // The first content does not parse because its elements are left open; the second is well
    // formed but has another root element.
    for (const QByteArray& bytes : {QByteArray("<KestoLocalization><CaptionsRes>"),
                                    QByteArray("<Projet><CaptionsRes/></Projet>")})
    {
        Write(Path("captions.xml"), bytes);
        EXPECT_THROW(loc.SaveToXMLFile(Path("captions.xml")), EOrvException) << bytes.constData();
        QFile file(Path("captions.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Opening a file for writing empties it, so the refusal has to come before that for the
        // bytes to be intact.
        EXPECT_EQ(file.readAll(), bytes);
    }
}

TEST_F(CaptionsFile, DeeplyNestedContentIsKeptAsItStandsWithoutGrowing)
{
    // Kept content is written back in its own layout: re-indenting it would
    // make the file grow with the square of its depth (1,000 levels here).
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/hostile/captions_deep_nesting.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    const qsizetype start = original.indexOf("<Autre>");
    // The 8 is the length of "</Autre>", so the slice includes the closing tag.
    const QByteArray nested = original.mid(start, original.indexOf("</Autre>") + 8 - start);
    Write(Path("captions.xml"), original);

    loc.SaveToXMLFile(Path("captions.xml"));

    QFile file(Path("captions.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The margin leaves room for the three new entries only. Re-indenting 1,000 levels by two
    // spaces each would add about 2 x (1 + 2 + ... + 1000), or a million bytes, for the opening
    // tags alone.
    EXPECT_LT(saved.size(), original.size() + 1000);
    // The nested run must come back byte for byte, on a line of its own one level below the root.
    EXPECT_TRUE(saved.contains("\n  " + nested + "\n"));
    EXPECT_EQ(SavedNames(Path("captions.xml")), QStringList({"STROui", "STRNon", "STRFermer"}));
    // New entries sit on lines of their own, one level below CaptionsRes.
    EXPECT_TRUE(saved.contains("</String>\n    <String>\n      <Nom>STRNon</Nom>\n      <Fr>Non</Fr>"))
        << saved.right(600).constData();
    // The file ends right after the root's closing tag, with no line break.
    EXPECT_TRUE(saved.endsWith("</String>\n  </CaptionsRes>\n</KestoLocalization>"))
        << saved.right(200).constData();
}
