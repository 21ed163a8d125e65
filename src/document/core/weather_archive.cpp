/*
 * Reads the info document of a weather archive and gives typed access to its dates, formats and
 * coordinates. OpenWeatherArchive copies the entry out of the zip and parses it, and
 * GetTarvikMeteo then binds the root through which the other nodes are reached. Embedded data is
 * stored as Base64 text; decoding to a stream, to lines or to a file goes through one piecewise
 * routine. Saving prefers a file lying beside the archive over the embedded data.
 */
#include "document/core/weather_archive.h"

#include "framework/base/atomic_save.h"
#include "framework/base/file_utils.h"
#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"
#include "framework/base/text_codec.h"
#include "framework/base/var_convert.h"
#include "framework/base/zip_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>

#include <array>

namespace
{

const QString CorruptArchiveText = QStringLiteral("Fichier TWDF corrompu!");
const QString DefaultDatePattern = QStringLiteral("yyyy.mm.dd");

bool IsAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The settings of French Canada with the pattern as date format and its
// separator.
TFormatSettings DateSettingsFor(const QString& pattern)
{
    // The locale is turned into settings once; each call changes only its own copy, so patterns of
    // different dates do not affect each other.
    static const TFormatSettings base = FormatSettingsFromLocale(QLocale(QLocale::French, QLocale::Canada));
    TFormatSettings settings = base;
    settings.ShortDateFormat = pattern;
    settings.LongDateFormat = pattern;
    settings.DateSeparator = u'.';
    // For "yyyy-mm-dd" the loop stops at the first "-"; a pattern such as "yyyymmdd" has no such
    // character and keeps the point.
    for (const QChar c : pattern)
        if (!IsAsciiLetterOrDigit(c)) {
            settings.DateSeparator = c;
            break;
        }
    return settings;
}

// The characters of the MIME alphabet and its padding, by byte.
constexpr std::array<bool, 256> Base64Characters = [] {
    // Filled at compile time, so the decoder tests a character with one lookup. Each pass of the
    // first loop sets the capital and its small letter, 32 places further on.
    std::array<bool, 256> table{};
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        table[c] = table[c + ('a' - 'A')] = true;
    for (unsigned char c = '0'; c <= '9'; ++c)
        table[c] = true;
    table['+'] = table['/'] = table['='] = true;
    return table;
}();

// Decodes the Base64 text into `out` a piece at a time: the text's line
// breaks and other foreign characters are skipped, as a whole-text decode
// skips them, and no decoded copy of the whole data is ever held.
bool DecodeBase64Into(const QByteArray& text, QIODevice& out)
{
    // Four Base64 characters make three bytes, so a full piece of 262144 characters decodes to
    // exactly 196608 bytes. With another size a group of four would be split between two pieces
    // and decoded wrongly.
    constexpr qsizetype PieceChars = 256 * 1024;  // a multiple of 4
    QByteArray piece(PieceChars, Qt::Uninitialized);
    char* const start = piece.data();
    char* end = start;
    const auto flush = [&] {
        // fromRawData refers to the piece without copying it, which holds because decoding is
        // finished before the buffer is filled again.
        const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromRawData(start, end - start));
        end = start;
        // A short write counts as failure and stops the decoding.
        return out.write(decoded) == decoded.size();
    };
    for (const char c : text) {
        if (!Base64Characters[static_cast<unsigned char>(c)])
            continue;
        *end++ = c;
        if (end - start == PieceChars && !flush())
            return false;
    }
    // Writes the remainder, which may be shorter than a full piece. Text without any Base64
    // character succeeds and writes nothing.
    return end == start || flush();
}

// A name that stays inside its folder.
bool IsBareFileName(const QString& name)
{
    // Both kinds of slash are refused on every platform, as are the two names that stand for
    // folders.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

}  // namespace

QString TXMLMeteoDate::Get_Format() const
{
    const QString pattern = Attribute(u"Format");
    return pattern.isEmpty() ? DefaultDatePattern : pattern;
}

void TXMLMeteoDate::Set_Format(const QString& Value)
{
    SetAttribute(u"Format", Value);
}

TDateTime TXMLMeteoDate::Get_AsDate() const
{
    const QString text = Text();
    TDateTime value = 0;
    // The pattern serves as date format and also supplies the separator, so reading and writing a
    // date agree as long as "Format" is unchanged.
    if (!TryStrToDate(text, value, DateSettingsFor(Get_Format())))
        throw EConvertError(QStringLiteral("'%1' n'est pas une date correcte").arg(text));
    return value;
}

void TXMLMeteoDate::Set_AsDate(TDateTime Value)
{
    const QString pattern = Get_Format();
    SetText(FormatDateTime(pattern, Value, DateSettingsFor(pattern)));
}

TXMLMeteoFormat::TXMLMeteoFormat() = default;
TXMLMeteoFormat::~TXMLMeteoFormat() = default;

int TXMLMeteoFormat::Get_Type() const
{
    const int type = TextAsInteger(FindChildText(u"Type"));
    // Also covers a missing or unreadable "Type", as long as its conversion falls outside 1 to 6.
    return type >= 1 && type <= 6 ? type : 0;
}

void TXMLMeteoFormat::Set_Type(int Value)
{
    SetChildText(u"Type", QString::number(Value));
}

QString TXMLMeteoFormat::Get_NomFichier() const
{
    return FindChildText(u"NomFichier");
}

void TXMLMeteoFormat::Set_NomFichier(const QString& Value)
{
    SetChildText(u"NomFichier", Value);
}

QBuffer* TXMLMeteoFormat::GetDataStream()
{
    if (!FDataStream)
        FDataStream = std::make_unique<QBuffer>();
    // QBuffer ignores setData while it is open, so it has to be closed before the old content can
    // be dropped. The item keeps ownership, and the next call empties the same buffer, so a caller
    // must finish with one result before asking for another.
    FDataStream->close();
    FDataStream->setData(QByteArray());
    FDataStream->open(QIODevice::ReadWrite);
    const TXMLNode* data = FindChildNode(u"Data");
    if (data)
        DecodeBase64Into(data->TextBytes(), *FDataStream);
    return FDataStream.get();
}

void TXMLMeteoFormat::SetDataFromStream(QIODevice& Stream)
{
    // Callers usually leave a stream at its end after writing, where readAll would return nothing.
    Stream.seek(0);
    ChildNode(u"Data")->SetTextBytes(Stream.readAll().toBase64());
}

void TXMLMeteoFormat::LoadIntoStrings(TStringList& Lines) const
{
    const TXMLNode* data = FindChildNode(u"Data");
    QBuffer decoded;
    decoded.open(QIODevice::ReadWrite);
    if (data)
        DecodeBase64Into(data->TextBytes(), decoded);
    // Bytes that form valid UTF-8 are read as such; the decoder chooses another reading only when
    // they do not.
    Lines.SetText(DecodeText(decoded.data(), TTextEncoding::teUtf8WhenValid));
}

bool TXMLMeteoFormat::SaveToFile(const QString& TargetFile, const QString& SourceFolder) const
{
    const QString name = Get_NomFichier();
    if (IsBareFileName(name)) {
        const QString beside = QDir(SourceFolder).filePath(name);
        // A file found beside the archive settles the matter: a failed copy returns false and does
        // not fall back to the embedded data.
        if (QFileInfo(beside).isFile())
            return CopyFileOverwrite(beside, TargetFile);
    }
    // The data goes through the save object and reaches the target only with Commit, so an error
    // raised during decoding leaves before that step.
    detail::TAtomicSave save(TargetFile);
    if (!save.Open())
        throw EFCreateError(TargetFile, save.ErrorString());
    const TXMLNode* data = FindChildNode(u"Data");
    // Without a "Data" node nothing is decoded, and an empty file is committed.
    if (data && !DecodeBase64Into(data->TextBytes(), save.File()))
        throw EFCreateError(TargetFile, save.File().errorString());
    if (!save.Commit())
        throw EFCreateError(TargetFile, save.ErrorString());
    return true;
}

TXMLMeteoFormat* TXMLMeteoFormats::FindByType(quint8 Type) const
{
    // Compares the checked type, so asking for 0 finds the first item whose stored type is missing
    // or outside 1 to 6.
    for (int i = 0; i < Count(); ++i)
        if (TXMLMeteoFormat* item = Get_Item(i); item->Get_Type() == Type)
            return item;
    throw EOrvException(QStringLiteral("Format introuvable!"));
}

double TXMLMeteoCoordonnees::Get_Latitude() const
{
    // A missing or unreadable number gives 0, which cannot be told from a station on the equator.
    return VarToFloatDef(FindChildText(u"Latitude"), 0.0);
}

void TXMLMeteoCoordonnees::Set_Latitude(double Value)
{
    SetChildText(u"Latitude", FloatToPointStr(Value));
}

double TXMLMeteoCoordonnees::Get_Longitude() const
{
    return VarToFloatDef(FindChildText(u"Longitude"), 0.0);
}

void TXMLMeteoCoordonnees::Set_Longitude(double Value)
{
    SetChildText(u"Longitude", FloatToPointStr(Value));
}

std::unique_ptr<TXMLDocument> OpenWeatherArchive(const QString& FileName)
{
    if (!QFileInfo(FileName).isFile())
        throw EOrvException(CorruptArchiveText);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw EOrvException(CorruptArchiveText);
    QByteArray bytes;
    {
        // The guard closes the archive on the normal path and when an exception leaves the block;
        // zip_discard drops the handle without writing anything back.
        const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
        // The entry name is matched without regard to case.
        const zip_int64_t index = zip_name_locate(archive, "TarvikInfo.xml", ZIP_FL_NOCASE);
        if (index < 0 ||
            ReadZipEntry(archive, zip_uint64_t(index), WeatherInfoMaxBytes, bytes) != TZipEntryRead::zerRead)
            throw EOrvException(CorruptArchiveText);
    }
    auto document = std::make_unique<TXMLDocument>();
    // Parsing works on the copied bytes, after the archive has been closed.
    document->LoadFromBytes(bytes);
    return document;
}

TXMLMeteoTarvik* GetTarvikMeteo(TXMLDocument& Document)
{
    return Document.DocumentElementAs<TXMLMeteoTarvik>(u"TarvikMeteo");
}
