#pragma once

#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/date_time.h"

#include <QBuffer>
#include <QString>

#include <memory>

class TStringList;

// A date of the weather-station archive: its text follows the pattern of
// its "Format" attribute.
class TXMLMeteoDate : public TXMLNode
{
public:
    // "yyyy.mm.dd" when the attribute is absent or empty.
    QString Get_Format() const;
    void Set_Format(const QString& Value);
    // The text read through the pattern, the pattern's first character that
    // is no ASCII letter or digit being the separator ("." when none).
    // A text that is no date in the pattern raises EConvertError.
    TDateTime Get_AsDate() const;
    void Set_AsDate(TDateTime Value);
};

#define TXMLMETEOPERIODE_CHILDREN(X)                                                                         \
    X(Value, Debut, TXMLMeteoDate)                                                                           \
    X(Value, Fin, TXMLMeteoDate)

// The days the weather covers, both included.
class TXMLMeteoPeriode : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMeteoPeriode, TXMLMETEOPERIODE_CHILDREN)
};

#define TXMLMETEOGENERATION_CHILDREN(X)                                                                      \
    X(Value, Date, TXMLMeteoDate)                                                                            \
    X(Text, Par, void)                                                                                       \
    X(Text, NomOriginal, void)

// How and when the weather data was made.
class TXMLMeteoGeneration : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMeteoGeneration, TXMLMETEOGENERATION_CHILDREN)
};

// One form of the weather data: embedded as Base64 in "Data", or lying
// beside the archive as the file "NomFichier".
class TXMLMeteoFormat : public TXMLNode
{
public:
    TXMLMeteoFormat();
    ~TXMLMeteoFormat() override;

    // 1 to 6 as stored; any other value, or none, is 0.
    int Get_Type() const;
    void Set_Type(int Value);
    QString Get_NomFichier() const;
    void Set_NomFichier(const QString& Value);

    // "Data" decoded into the item's own stream (made once, emptied on
    // later calls), left positioned at its end.
    QBuffer* GetDataStream();
    // The whole stream, from its start, as the new "Data".
    void SetDataFromStream(QIODevice& Stream);
    // The decoded "Data" as lines.
    void LoadIntoStrings(TStringList& Lines) const;
    // Writes the data as TargetFile: a copy of the file "NomFichier" of
    // SourceFolder when it lies there (false when the copy fails), else the
    // decoded "Data" (true; a target that cannot be written raises
    // EFCreateError). A "NomFichier" that is no bare file name is never
    // looked for, so an archive cannot have other files copied.
    bool SaveToFile(const QString& TargetFile, const QString& SourceFolder) const;

private:
    std::unique_ptr<QBuffer> FDataStream;
};

// The formats, in document order.
class TXMLMeteoFormats : public TXMLNodeCollection<TXMLMeteoFormat, u"Format">
{
public:
    // The first item of that type; "Format introuvable!" when none has it.
    TXMLMeteoFormat* FindByType(quint8 Type) const;
};
using IXMLMeteoFormats = TXMLMeteoFormats;

// A station's position; numbers are read with "." as decimal point.
class TXMLMeteoCoordonnees : public TXMLNode
{
public:
    double Get_Latitude() const;
    void Set_Latitude(double Value);
    double Get_Longitude() const;
    void Set_Longitude(double Value);
};
using IXMLMeteoCoordonnees = TXMLMeteoCoordonnees;

#define TXMLMETEOSTATION_CHILDREN(X)                                                                         \
    X(Text, Nom, void)                                                                                       \
    X(Element, Coordonnees, TXMLMeteoCoordonnees)

class TXMLMeteoStation : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMeteoStation, TXMLMETEOSTATION_CHILDREN)
};

#define TXMLMETEOTARVIK_CHILDREN(X)                                                                          \
    X(Element, Periode, TXMLMeteoPeriode)                                                                    \
    X(Element, Generation, TXMLMeteoGeneration)                                                              \
    X(List, Formats, TXMLMeteoFormats)                                                                       \
    X(Element, Station, TXMLMeteoStation)

// The root "TarvikMeteo" of an archive's info document.
class TXMLMeteoTarvik : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMeteoTarvik, TXMLMETEOTARVIK_CHILDREN)
};

// The largest info document read from an archive.
constexpr qint64 WeatherInfoMaxBytes = 64LL * 1024 * 1024;

// The info document "TarvikInfo.xml" of the zip file FileName, read into
// memory; the archive is closed again. A missing file, a file that is no
// zip, an archive without that entry or with one too large to read raise
// "Fichier TWDF corrompu!"; an entry that is no XML raises EXMLDocumentError.
std::unique_ptr<TXMLDocument> OpenWeatherArchive(const QString& FileName);
// The document's root bound as the archive's root.
TXMLMeteoTarvik* GetTarvikMeteo(TXMLDocument& Document);
