/*
 * Tests reading a weather archive, a zip whose "TarvikInfo.xml" describes period, station,
 * generation and a list of formats with embedded data. Some tests open real archives, from the
 * fixtures or written on the spot, to check what is accepted and which error a bad file raises.
 * The others skip the zip and build the info document in memory, then go through GetTarvikMeteo to
 * dates, coordinates and formats. Nodes reached that way belong to the document, so each test
 * holds on to the document while it uses them.
 */
#include "document/core/weather_archive.h"

#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

namespace
{

const QString Fixtures = QStringLiteral(ORV_TEST_FIXTURES);

// A zip file of the named entries.
void WriteZip(const QString& Path, const std::vector<std::pair<const char*, QByteArray>>& Entries)
{
    int error = 0;
    // Created if absent and emptied if present, so no older entries mix with the new ones.
    zip_t* archive = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : Entries) {
        // The final 0 means libzip neither copies nor frees the bytes. They are read when the
        // archive is closed, so Entries must stay alive until then.
        zip_source_t* source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // On success the archive takes over the source, so it is not freed here.
        ASSERT_GE(zip_file_add(archive, name, source, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// An info document holding `Body` below its root.
std::unique_ptr<TXMLDocument> InfoOf(const QString& Body)
{
    auto document = std::make_unique<TXMLDocument>();
    document->LoadFromBytes(("<TarvikMeteo>" + Body + "</TarvikMeteo>").toUtf8());
    return document;
}

// Encodes Data as Base64, the form the archive uses. Passing the three texts to a single arg call
// keeps a "%1" inside one of them from being replaced in turn.
QString FormatItem(const QString& Type, const QString& Name, const QByteArray& Data)
{
    return QStringLiteral("<Format><Type>%1</Type><NomFichier>%2</NomFichier><Data>%3</Data></Format>")
        .arg(Type, Name, QString::fromLatin1(Data.toBase64()));
}

// The marker text makes a file that cannot be opened differ from one that is empty.
QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString MessageOf(const std::function<void()>& Work)
{
    try {
        Work();
    } catch (const EOrvException& e) {
        return e.Message();
    }
    return QStringLiteral("<none>");
}

}  // namespace

TEST(WeatherArchive, ReadsTheAuthoredArchive)
{
    std::unique_ptr<TXMLDocument> document =
        OpenWeatherArchive(Fixtures + QStringLiteral("/simulation/weather/station.zip"));
    TXMLMeteoTarvik* root = GetTarvikMeteo(*document);
    EXPECT_EQ(root->Get_Periode()->Get_Debut()->Get_AsDate(), EncodeDate(2012, 1, 1));
    EXPECT_EQ(root->Get_Periode()->Get_Fin()->Get_AsDate(), EncodeDate(2012, 12, 31));
    EXPECT_EQ(root->Get_Generation()->Get_Par(), QStringLiteral("Essais"));
    EXPECT_EQ(root->Get_Generation()->Get_NomOriginal(), QStringLiteral("station.csv"));
    EXPECT_EQ(root->Get_Station()->Get_Nom(), QStringLiteral("Station d'essai"));
    EXPECT_DOUBLE_EQ(root->Get_Station()->Get_Coordonnees()->Get_Longitude(), -73.6);
    ASSERT_EQ(root->Get_Formats()->Count(), 4);
    TStringList heating;
    // Formats are looked up by type number, not by their position in the list.
    root->Get_Formats()->FindByType(5)->LoadIntoStrings(heating);
    ASSERT_EQ(heating.Count(), 2);
    EXPECT_EQ(heating[1], QStringLiteral("HEATING LINE 2"));
}

TEST(WeatherArchive, RefusesWhatIsNoReadableArchive)
{
    QTemporaryDir folder;
    const QString noInfo = folder.filePath(QStringLiteral("no_info.zip"));
    // A valid zip, but without the entry that holds the info document.
    WriteZip(noInfo, {{"Other.xml", "<TarvikMeteo/>"}});
    const QString notZip = folder.filePath(QStringLiteral("not_zip.zip"));
    QFile file(notZip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text, no archive");
    file.close();
    const QString hostile = Fixtures + QStringLiteral("/hostile/weather/");
    const QString missing = folder.filePath(QStringLiteral("missing.zip"));
    // Quite different causes, from a missing file to a broken zip, must end in one and the same
    // message.
    for (const QString& path :
         {noInfo, notZip, missing, hostile + QStringLiteral("weather_archive_truncated.zip"),
          hostile + QStringLiteral("weather_archive_bomb.zip")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(MessageOf([&] { OpenWeatherArchive(path); }), QStringLiteral("Fichier TWDF corrompu!"));
    }
    // Opening for reading must not leave a new file at the missing path.
    EXPECT_FALSE(QFile::exists(missing));
    // Here the zip itself can be read, and it is the XML parser that refuses the nesting, hence
    // the other exception type.
    EXPECT_THROW(OpenWeatherArchive(hostile + QStringLiteral("weather_archive_deep_xml.zip")),
                 EXMLDocumentError);
}

TEST(WeatherArchive, RefusesAnInfoDocumentPastItsSize)
{
    // 100 MB of "Data" pack into a small archive but are never unpacked whole.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.zip"));
    // Entry name and XML are both correct, so size is the only ground left for refusal.
    const QByteArray info = "<TarvikMeteo><Formats><Format><Type>2</Type><Data>" +
                            QByteArray(100 * 1024 * 1024, 'A') + "</Data></Format></Formats></TarvikMeteo>";
    WriteZip(path, {{"TarvikInfo.xml", info}});
    EXPECT_EQ(MessageOf([&] { OpenWeatherArchive(path); }), QStringLiteral("Fichier TWDF corrompu!"));
}

TEST(WeatherArchive, ReadsDatesByTheirPattern)
{
    struct Case
    {
        const char* Element;
        TDateTime Expected;
    };
    // A missing or empty Format falls back to yyyy.mm.dd. A pattern without separators still reads
    // a text that has them: ddmmyyyy takes 15.07.2010.
    const Case cases[] = {
        {"<Debut>2010.07.15</Debut>", EncodeDate(2010, 7, 15)},
        {"<Debut Format=\"\">2010.07.15</Debut>", EncodeDate(2010, 7, 15)},
        {"<Debut Format=\"dd/mm/yyyy\">15/07/2010</Debut>", EncodeDate(2010, 7, 15)},
        {"<Debut Format=\"yyyy-mm-dd\">2010-07-15</Debut>", EncodeDate(2010, 7, 15)},
        {"<Debut Format=\"ddmmyyyy\">15.07.2010</Debut>", EncodeDate(2010, 7, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        auto document = InfoOf(QStringLiteral("<Periode>%1</Periode>").arg(QLatin1String(c.Element)));
        EXPECT_EQ(GetTarvikMeteo(*document)->Get_Periode()->Get_Debut()->Get_AsDate(), c.Expected);
    }
    // An empty text, one in another order than the default pattern and a month 13 all load without
    // error; the exception comes when the date is asked for.
    for (const char* bad : {"<Debut></Debut>", "<Debut>15/07/2010</Debut>", "<Debut>2010.13.01</Debut>"}) {
        SCOPED_TRACE(bad);
        auto document = InfoOf(QStringLiteral("<Periode>%1</Periode>").arg(QLatin1String(bad)));
        EXPECT_THROW(GetTarvikMeteo(*document)->Get_Periode()->Get_Debut()->Get_AsDate(), EConvertError);
    }
}

TEST(WeatherArchive, WritesDatesThroughTheirPattern)
{
    auto document = InfoOf(QString());
    // The document has nothing below its root, yet the getters give a usable date node to write
    // to.
    TXMLMeteoDate* date = GetTarvikMeteo(*document)->Get_Generation()->Get_Date();
    EXPECT_EQ(date->Get_Format(), QStringLiteral("yyyy.mm.dd"));
    date->Set_AsDate(EncodeDate(2013, 2, 1));
    EXPECT_EQ(date->Text(), QStringLiteral("2013.02.01"));
    date->Set_Format(QStringLiteral("dd/mm/yyyy"));
    // Written again under the new pattern, then read back through it, so both directions must
    // agree on day before month.
    date->Set_AsDate(EncodeDate(2013, 2, 1));
    EXPECT_EQ(date->Text(), QStringLiteral("01/02/2013"));
    EXPECT_EQ(date->Get_AsDate(), EncodeDate(2013, 2, 1));
}

TEST(WeatherArchive, ReadsTypesOutsideOneToSixAsZero)
{
    // The text is read as a number before the range is checked: 2.0 gives 2, while 7, -1 and texts
    // that are no number give 0.
    const std::pair<const char*, int> cases[] = {{"7", 0},   {"-1", 0}, {"", 0},
                                                 {"2.0", 2}, {"6", 6},  {"x", 0}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        auto document = InfoOf(
            QStringLiteral("<Formats><Format><Type>%1</Type></Format></Formats>").arg(QLatin1String(text)));
        EXPECT_EQ(GetTarvikMeteo(*document)->Get_Formats()->Get_Item(0)->Get_Type(), expected);
    }
}

TEST(WeatherArchive, FindsTheFirstFormatOfAType)
{
    auto document =
        InfoOf(QStringLiteral("<Formats>") + FormatItem("2", "a", "") + FormatItem("4", "b", "") +
               FormatItem("5", "c", "") + FormatItem("5", "d", "") + QStringLiteral("</Formats>"));
    TXMLMeteoFormats* formats = GetTarvikMeteo(*document)->Get_Formats();
    // Type 5 stands at positions 2 and 3, and the earlier one wins.
    EXPECT_EQ(formats->IndexOf(formats->FindByType(5)), 2);
    EXPECT_EQ(MessageOf([&] { formats->FindByType(3); }), QStringLiteral("Format introuvable!"));
    // An emptied list gives the same message as a missing type, while access by index raises an
    // exception.
    formats->Clear();
    EXPECT_EQ(MessageOf([&] { formats->FindByType(2); }), QStringLiteral("Format introuvable!"));
    EXPECT_THROW(formats->Get_Item(0), EOrvException);
    TXMLMeteoFormat* added = formats->Add();
    // The type is set after the format joins the list, and the search still finds it.
    added->Set_Type(4);
    EXPECT_EQ(formats->FindByType(4), added);
}

TEST(WeatherArchive, SavesTheFileBesideTheArchiveBeforeTheData)
{
    QTemporaryDir source;
    QTemporaryDir target;
    QFile beside(source.filePath(QStringLiteral("wstation.epw")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write("beside the archive");
    beside.close();
    // The first format names a file that exists in the source folder and the second one that does
    // not, so each of the two ways to get the bytes is taken once.
    auto document = InfoOf(QStringLiteral("<Formats>") + FormatItem("4", "wstation.epw", "embedded") +
                           FormatItem("2", "absent.bin", "embedded data") + QStringLiteral("</Formats>"));
    TXMLMeteoFormats* formats = GetTarvikMeteo(*document)->Get_Formats();
    const QString epw = target.filePath(QStringLiteral("WCUSTOM.EPW"));
    EXPECT_TRUE(formats->FindByType(4)->SaveToFile(epw, source.path()));
    EXPECT_EQ(ReadAll(epw), QByteArray("beside the archive"));
    const QString bin = target.filePath(QStringLiteral("WCUSTOM.BIN"));
    // The folder is given with a trailing slash here and without one above; both forms work.
    EXPECT_TRUE(formats->FindByType(2)->SaveToFile(bin, source.path() + u'/'));
    EXPECT_EQ(ReadAll(bin), QByteArray("embedded data"));
}

TEST(WeatherArchive, NeverLooksOutsideTheArchiveFolderForItsFile)
{
    QTemporaryDir root;
    // The folder must really exist, so that "../secret" seen from it would lead to the file below.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("archive")));
    QFile outside(root.filePath(QStringLiteral("secret")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("outside");
    outside.close();
    // Names with a path part are not followed: the embedded bytes are written instead. Had
    // "../secret" been opened, the result would read "outside".
    for (const char* name : {"../secret", "..", "sub/secret", "..\\secret"}) {
        SCOPED_TRACE(name);
        auto document = InfoOf(QStringLiteral("<Formats>") + FormatItem("2", QLatin1String(name), "decoded") +
                               QStringLiteral("</Formats>"));
        const QString written = root.filePath(QStringLiteral("out.bin"));
        EXPECT_TRUE(GetTarvikMeteo(*document)->Get_Formats()->Get_Item(0)->SaveToFile(
            written, root.filePath(QStringLiteral("archive"))));
        EXPECT_EQ(ReadAll(written), QByteArray("decoded"));
    }
}

TEST(WeatherArchive, RaisesWhenTheTargetCannotBeCreated)
{
    auto document =
        InfoOf(QStringLiteral("<Formats>") + FormatItem("2", "x", "data") + QStringLiteral("</Formats>"));
    QTemporaryDir folder;
    // Missing parent folders are not created for the caller.
    EXPECT_THROW(GetTarvikMeteo(*document)->Get_Formats()->Get_Item(0)->SaveToFile(
                     folder.filePath(QStringLiteral("no/such/folder/WCUSTOM.BIN")), folder.path()),
                 EFileError);
}

TEST(WeatherArchive, DecodesAndEncodesTheDataStream)
{
    // Line breaks in the Base64 text are skipped, as MIME writes them.
    auto document =
        InfoOf(QStringLiteral("<Formats><Format><Data>aGVs\nbG8g\r\nd29y bGQ=</Data></Format></Formats>"));
    TXMLMeteoFormat* format = GetTarvikMeteo(*document)->Get_Formats()->Get_Item(0);
    QBuffer* stream = format->GetDataStream();
    EXPECT_EQ(stream->data(), QByteArray("hello world"));
    // The stream is left at its end, so a caller must seek back before reading.
    EXPECT_EQ(stream->pos(), stream->size());
    // A second call returns the same buffer with its content replaced, not appended to.
    EXPECT_EQ(format->GetDataStream(), stream);
    EXPECT_EQ(stream->data(), QByteArray("hello world"));

    QBuffer input;
    input.setData("line one\nline two");
    input.open(QIODevice::ReadOnly);
    // Starting at 5 shows that the whole input is taken, whatever its position: the first line
    // comes out as "line one", not "one".
    input.seek(5);
    format->SetDataFromStream(input);
    TStringList lines;
    format->LoadIntoStrings(lines);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("line one"));
}

TEST(WeatherArchive, ReadsCoordinatesWithAPointWhateverTheUserSettings)
{
    // Stays in force to the end of the test, so reading and writing both run under settings with a
    // decimal comma.
    TUserFormatSettingsScope french(FrenchUserFormatSettings());
    auto document = InfoOf(QStringLiteral(
        "<Station><Coordonnees><Latitude>45.5</Latitude><Longitude></Longitude></Coordonnees></Station>"));
    TXMLMeteoCoordonnees* coordinates = GetTarvikMeteo(*document)->Get_Station()->Get_Coordonnees();
    EXPECT_DOUBLE_EQ(coordinates->Get_Latitude(), 45.5);
    // An empty coordinate reads as 0 and raises nothing.
    EXPECT_DOUBLE_EQ(coordinates->Get_Longitude(), 0.0);
    coordinates->Set_Longitude(-73.25);
    EXPECT_EQ(coordinates->FindChildText(u"Longitude"), QStringLiteral("-73.25"));
}
