/*
 * Exercises the INI reader and writer on text in memory and on files in temporary folders. A
 * sample imitating a hand-edited file feeds many of the tests: reading must find keys whatever
 * their case or spacing, and writing must leave the other lines as they were. Where a name or
 * section is repeated, the first one counts, and deleting must not bring a later copy to light.
 * Several tests read the written text back into a second object, to show that what was saved is
 * found again.
 */
#include "framework/base/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Comments, blank lines, a line before the first head, loose spacing and a
// section given twice: everything a hand-edited settings file holds.
const QString kSample = QStringLiteral("; settings of the program\r\n"
                                       "orphan=outside any section\r\n"
                                       "\r\n"
                                       "[Switches]\r\n"
                                       "SHOW TAB DEBUG = 1\r\n"
                                       "; CHECK_IS_LATEST_VERSION=1\r\n"
                                       "show tab debug=0\r\n"
                                       "\r\n"
                                       "[Values]\r\n"
                                       "  LATEST_VERSION_INFO_URL =  https://example.org/v.txt?a=b  \r\n"
                                       "Name=Hélène\r\n"
                                       "not a key line\r\n"
                                       "\r\n"
                                       " [ switches ] \r\n"
                                       "Later=1\r\n");

// Built from text alone, so the object has no file name; the test of failed saves relies on that.
TIniFile Sample()
{
    TIniFile ini;
    ini.SetText(kSample);
    return ini;
}

// Takes unsigned char because a value above 0x7F in braces would be a narrowing error where char
// is signed.
QByteArray Bytes(std::initializer_list<unsigned char> bytes)
{
    QByteArray result;
    for (unsigned char b : bytes)
        result.append(static_cast<char>(b));
    return result;
}

// Cuts the file to zero length first, so the encoding test can use one file name for all its
// cases.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(TIniFile, TextReadAndWrittenBackIsUnchanged)
{
    // Comments, blank lines, loose spacing and the repeated head must all survive, so the object
    // has to keep the lines as written and not just the keys.
    EXPECT_EQ(Sample().Text(), kSample);
}

TEST(TIniFile, LookupIgnoresCaseTrimsAndTakesTheFirst)
{
    const TIniFile ini = Sample();
    // A value starts after the first "=" of its line, which is why the address keeps its own
    // "a=b". Blanks are trimmed at both ends of names and values.
    const struct
    {
        const char* section;
        const char* name;
        QString value;  // "<fallback>" when not found
    } cases[] = {
        {"switches", "Show Tab Debug", "1"},  // first of a name, blanks around "=" dropped
        {"Values", "latest_version_info_url", "https://example.org/v.txt?a=b"},
        {"VALUES", "name", "Hélène"},
        {"Switches", "CHECK_IS_LATEST_VERSION", "<fallback>"},  // commented out
        {"Switches", "Later", "<fallback>"},  // in the repeated head: the first section wins
        {"Values", "not a key line", "<fallback>"},
        {"", "orphan", "<fallback>"},  // before any head
        {"Missing", "x", "<fallback>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.name);
        EXPECT_EQ(ini.ReadString(c.section, c.name, "<fallback>"), c.value);
        // The three ways of asking must agree: a direct read, the existence check and the reader
        // bound to one section.
        EXPECT_EQ(ini.ValueExists(c.section, c.name), c.value != "<fallback>");
        EXPECT_EQ(ini.SectionReader(c.section).ReadString(c.name, "<fallback>"), c.value);
    }
}

TEST(TIniFile, NamesBeyondAsciiAreFoundInAnyCase)
{
    TIniFile ini;
    ini.SetText(QStringLiteral("[Société]\r\nClé = 1\r\n\u212Aey = 2\r\nMIXED = 3\r\n"));
    // Letter case is folded for accented letters too, but accents are not dropped: "Societe" does
    // not find "Société".
    const struct
    {
        QString section;
        QString name;
        QString value;
    } cases[] = {
        {QStringLiteral("SOCIÉTÉ"), QStringLiteral("clé"), QStringLiteral("1")},
        {QStringLiteral("société"), QStringLiteral("CLÉ"), QStringLiteral("1")},
        // The Kelvin sign folds to a plain k.
        {QStringLiteral("Société"), QStringLiteral("KEY"), QStringLiteral("2")},
        {QStringLiteral("Société"), QStringLiteral("key"), QStringLiteral("2")},
        {QStringLiteral("Société"), QStringLiteral("Mixed"), QStringLiteral("3")},
        {QStringLiteral("Societe"), QStringLiteral("Cle"), QStringLiteral("<fallback>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.section + u'/' + c.name).toStdString());
        EXPECT_EQ(ini.ReadString(c.section, c.name, "<fallback>"), c.value);
    }
}

TEST(TIniFile, IntegersAndBooleansFallBackWhenUnreadable)
{
    // Both "$" and "0x" introduce hexadecimal digits. Hexadecimal may fill all 32 bits, so
    // $FFFFFFFF gives -1 while $100000000 needs a 33rd bit and falls back. Decimal must fit a
    // signed int, so 2147483648 falls back as well. A boolean is true for a number other than 0,
    // and since its fallback here is true, only "0" reads as false.
    const struct
    {
        const char* text;
        int integer;   // 99 = the fallback
        bool boolean;  // with fallback true
    } cases[] = {
        {"12", 12, true},         {"-7", -7, true},         {"+5", 5, true},
        {"0", 0, false},          {"$1F", 31, true},        {"0x1f", 31, true},
        {"-$10", -16, true},      {"$FFFFFFFF", -1, true},  {"-2147483648", -2147483648, true},
        {"2147483648", 99, true}, {"$100000000", 99, true}, {"1.5", 99, true},
        {"1 2", 99, true},        {"0x", 99, true},         {"--1", 99, true},
        {"yes", 99, true},        {"", 99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TIniFile ini;
        ini.SetText(QStringLiteral("[S]\r\nk = %1\r\n").arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.integer);
        EXPECT_EQ(ini.ReadBool("s", "k", true), c.boolean);
        EXPECT_EQ(ini.SectionReader("s").ReadInteger("K", 99), c.integer);
        EXPECT_EQ(ini.SectionReader("S").ReadBool("k", true), c.boolean);
    }
    // The fallback is false this time, which shows that it is really handed back.
    EXPECT_FALSE(TIniFile().ReadBool("S", "absent", false));
}

TEST(TIniFile, WritesChangeOnlyTheirLineAndAddMissingOnes)
{
    TIniFile ini = Sample();
    // The whole line is rewritten as name, "=" and value, so it takes the caller's spelling and
    // loses the blanks around the sign. The second line of the same name stays as it was.
    ini.WriteBool("SWITCHES", "show tab debug", false);  // first line of the name
    ini.WriteString("Values", "New", "n");               // after the section's last text line
    ini.WriteInteger("Added", "Count", -3);              // new section at the end
    ini.WriteString("added", "Empty", "");               // kept, with an empty value
    QString expected = kSample;
    expected.replace("SHOW TAB DEBUG = 1\r\n", "show tab debug=0\r\n");
    // The new key goes right after the last line with text, ahead of the blank line that separates
    // the sections.
    expected.replace("not a key line\r\n", "not a key line\r\nNew=n\r\n");
    // A blank line is put before the new section. "added" then finds "[Added]" in another case and
    // does not open a second section.
    expected += "\r\n[Added]\r\nCount=-3\r\nEmpty=\r\n";
    EXPECT_EQ(ini.Text(), expected);
    EXPECT_FALSE(ini.ReadBool("Switches", "SHOW TAB DEBUG", true));
    EXPECT_EQ(ini.ReadString("Added", "Empty", "x"), "");

    // In an empty text the first section gets no blank line before it.
    TIniFile empty;
    empty.WriteBool("Switches", "A", true);
    EXPECT_EQ(empty.Text(), "[Switches]\r\nA=1\r\n");
}

TEST(TIniFile, LineBreaksInWrittenTextCannotAddKeysOrSections)
{
    TIniFile ini;
    // CR LF, LF and CR are each written as a backslash and an "n". The value therefore stays on
    // one line and "[Evil]" cannot be read as a head.
    ini.WriteString("S", "k", "a\r\n[Evil]\nx=1\r");
    TIniFile reread;
    reread.SetText(ini.Text());
    EXPECT_FALSE(reread.SectionExists("Evil"));
    EXPECT_EQ(reread.ReadSection("S"), QStringList({"k"}));
    EXPECT_EQ(reread.ReadString("S", "k", ""), "a\\n[Evil]\\nx=1\\n");
}

TEST(TIniFile, NamesWrittenTwiceAreFoundAgainByTheSameName)
{
    // Reading drops the blanks around names and turns line breaks into "\n":
    // a write must find the line it wrote before, and a read must find it too.
    const std::pair<QString, QString> cases[] = {
        {" S ", " k "},
        {"S\nT", "k\r\nx"},
    };
    for (const auto& [section, name] : cases) {
        TIniFile ini;
        ini.WriteString(section, name, "1");
        ini.WriteString(section, name, "2");
        TIniFile reread;
        reread.SetText(ini.Text());
        // The written object and the one read back from its text must answer alike. A single key
        // in the section shows that the second write replaced the first instead of adding a line.
        for (const TIniFile* file : {&ini, &reread}) {
            EXPECT_EQ(file->ReadString(section, name, "none"), QStringLiteral("2")) << name.toStdString();
            EXPECT_EQ(file->ReadSection(section).size(), 1) << name.toStdString();
        }
        ini.DeleteKey(section, name);
        EXPECT_FALSE(ini.ValueExists(section, name)) << name.toStdString();
        ini.EraseSection(section);
        EXPECT_FALSE(ini.SectionExists(section)) << section.toStdString();
    }
}

TEST(TIniFile, ASectionExistsOnlyWithAKey)
{
    TIniFile ini;
    // Heads without keys, even with a comment below them, do not count as sections, whereas a key
    // with an empty value does.
    ini.SetText("[Head only]\r\n[Comments]\r\n; note\r\n\r\n[Keys]\r\nA=1\r\n[Empty value]\r\nB=\r\n");
    EXPECT_FALSE(ini.SectionExists("Head only"));
    EXPECT_FALSE(ini.SectionExists("Comments"));
    EXPECT_TRUE(ini.SectionExists("keys"));
    EXPECT_TRUE(ini.SectionExists("Empty value"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
    ini.WriteString("Head only", "C", "3");
    EXPECT_TRUE(ini.SectionExists("Head only"));
    // Deleting its only key is enough for the section to stop existing.
    ini.DeleteKey("Keys", "A");
    EXPECT_FALSE(ini.SectionExists("Keys"));
}

TEST(TIniFile, ListsSectionsAndKeysOnceEach)
{
    const TIniFile ini = Sample();
    // "Switches" has two heads in the sample but is listed once, in the spelling of the first.
    // "Later" stands under the second head and is not among the keys.
    EXPECT_EQ(ini.ReadSections(), QStringList({"Switches", "Values"}));
    EXPECT_EQ(ini.ReadSection("SWITCHES"), QStringList({"SHOW TAB DEBUG"}));
    EXPECT_EQ(ini.ReadSectionValues("Values").Lines(),
              QStringList({"LATEST_VERSION_INFO_URL=https://example.org/v.txt?a=b", "Name=Hélène"}));
    EXPECT_TRUE(ini.ReadSection("Missing").isEmpty());
}

TEST(TIniFile, ErasingLeavesNoLaterCopyVisible)
{
    TIniFile ini = Sample();
    // The sample holds this name twice, with 1 and then 0. Removing only the first line would make
    // the 0 visible.
    ini.DeleteKey("switches", "show tab debug");
    EXPECT_FALSE(ini.ValueExists("Switches", "SHOW TAB DEBUG"));
    EXPECT_TRUE(ini.Text().contains("; CHECK_IS_LATEST_VERSION=1\r\n"));  // comments stay

    // Both heads have to go, otherwise "Later" under the second one would suddenly be found.
    ini.EraseSection("SWITCHES");
    EXPECT_FALSE(ini.SectionExists("Switches"));
    EXPECT_FALSE(ini.ValueExists("Switches", "Later"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"Values"}));

    // What follows the erased lines is still found and written in place.
    ini.DeleteKey("Values", "latest_version_info_url");
    ini.WriteString("VALUES", "name", "Zoé");
    ini.WriteString("Values", "Added", "1");
    EXPECT_EQ(ini.ReadSectionValues("values").Lines(), QStringList({"name=Zoé", "Added=1"}));
}

TEST(TIniFile, LoadsEveryEncodingItMeets)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray utf8Body = QStringLiteral("[S]\r\nk=Hélène €\r\n").toUtf8();
    QByteArray utf16Body;
    // Writes the low byte first by hand, so the result is little-endian whatever the machine's own
    // byte order.
    for (QChar c : QStringLiteral("[S]\r\nk=Hélène €\r\n")) {
        utf16Body.append(static_cast<char>(c.unicode() & 0xFF));
        utf16Body.append(static_cast<char>(c.unicode() >> 8));
    }
    // Without a mark, bytes that are valid UTF-8 are read as such. In the last case E9 is followed
    // by "l", which UTF-8 does not allow, so the text is taken as Windows-1252, where 80 is the
    // euro sign.
    const struct
    {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"utf-8 with mark", Bytes({0xEF, 0xBB, 0xBF}) + utf8Body},
        {"utf-8 without mark", utf8Body},
        {"utf-16 le with mark", Bytes({0xFF, 0xFE}) + utf16Body},
        {"windows-1252",
         QByteArray("[S]\nk=H") + Bytes({0xE9}) + "l" + Bytes({0xE8}) + "ne " + Bytes({0x80})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString fileName = folder.filePath("settings.ini");
        WriteBytes(fileName, c.bytes);
        const TIniFile ini(fileName);
        EXPECT_EQ(ini.ReadString("S", "k", ""), QStringLiteral("Hélène €"));
    }
}

TEST(TIniFile, UpdateFileWritesUtf8WithMarkAndCrLf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath("new.ini");
    // The name is kept although nothing could be loaded, and UpdateFile later creates the file
    // under it.
    TIniFile ini(fileName);  // no file yet: empty
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteString("Sec", "Nom", "é");
    ASSERT_TRUE(ini.UpdateFile());

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Bytes({0xEF, 0xBB, 0xBF}) + "[Sec]\r\nNom=" + Bytes({0xC3, 0xA9}) + "\r\n");

    TIniFile reread;
    ASSERT_TRUE(reread.LoadFromFile(fileName));
    // Loading also makes the file the one that a later save goes to.
    EXPECT_EQ(reread.FileName(), fileName);
    EXPECT_EQ(reread.Text(), ini.Text());
}

TEST(TIniFile, FailedLoadOrSaveIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TIniFile ini = Sample();
    // A failed load must not empty what the object already holds.
    EXPECT_FALSE(ini.LoadFromFile(folder.filePath("missing.ini")));
    EXPECT_EQ(ini.Text(), kSample);  // unchanged

    EXPECT_FALSE(ini.UpdateFile());  // no file name
    // Missing folders are not created for the save, so it fails.
    ini.SetFileName(folder.filePath("no/such/folder/s.ini"));
    EXPECT_FALSE(ini.UpdateFile());
}
