// The captions file of the localizer: reading and writing.

#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "framework/base/xml_bytes.h"
#include "framework/localization/velta_localizer.h"

#include <QFile>
#include <QHash>

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace
{

const char* const RootElement = "KestoLocalization";
const char* const CaptionsElement = "CaptionsRes";
const char* const StringElement = "String";
const char* const NameElement = "Nom";
const char* const FrenchElement = "Fr";
const char* const EnglishElement = "En";
const char* const UsedCounterElement = "UsedCounter";

QString ElementText(const pugi::xml_node& parent, const char* name)
{
    return QString::fromUtf8(parent.child(name).text().get());
}

void SetElementText(pugi::xml_node parent, const char* name, const QString& value)
{
    pugi::xml_node element = parent.child(name);
    if (!element)
        element = parent.append_child(name);
    element.text().set(value.toUtf8().constData());
}

pugi::xml_node ChildOrNew(pugi::xml_node parent, const char* name)
{
    pugi::xml_node child = parent.child(name);
    return child ? child : parent.append_child(name);
}

// Parses a captions file without DTD processing; raises on malformed XML.
void Parse(pugi::xml_document& document, const QByteArray& bytes, const QString& source)
{
    const pugi::xml_parse_result result = LoadXmlBytes(document, bytes);
    if (!result)
        throw EOrvException(QStringLiteral("Le fichier des libellés%1 n'est pas un XML valide : %2 (position %3)")
                                .arg(source.isEmpty() ? QString() : QStringLiteral(" « %1 »").arg(source),
                                     QString::fromUtf8(result.description()))
                                .arg(result.offset));
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EOrvException(QStringLiteral("Impossible de lire le fichier des libellés « %1 »").arg(fileName));
    return file.readAll();
}

void ApplyCaptions(TVeltaLocalizer& localizer, const pugi::xml_document& document)
{
    const pugi::xml_node captions = document.child(RootElement).child(CaptionsElement);
    for (const pugi::xml_node& element : captions.children())
    {
        if (element.type() != pugi::node_element)
            continue;
        const QString name = ElementText(element, NameElement);
        const QString french = ElementText(element, FrenchElement);
        if (!french.isEmpty())
            localizer.SetRessString(TKestoLangue::klFR, name, french);
        const QString english = ElementText(element, EnglishElement);
        if (!english.isEmpty())
            localizer.SetRessString(TKestoLangue::klEN, name, english);
    }
}

}  // namespace

void TVeltaLocalizer::LoadFromXMLFile(const QString& sFilename)
{
    pugi::xml_document document;
    Parse(document, ReadFile(sFilename), sFilename);
    ApplyCaptions(*this, document);
}

void TVeltaLocalizer::LoadFromXMLStream(QIODevice& stream)
{
    pugi::xml_document document;
    Parse(document, stream.readAll(), {});
    ApplyCaptions(*this, document);
}

void TVeltaLocalizer::SaveToXMLFile(const QString& sFilename) const
{
    pugi::xml_document document;
    if (QFile::exists(sFilename))
        Parse(document, ReadFile(sFilename), sFilename);
    // A second root element would make the file unreadable XML: another
    // document is left as it is.
    const pugi::xml_node root = document.document_element();
    if (root && std::strcmp(root.name(), RootElement) != 0)
        throw EOrvException(QStringLiteral("Le fichier « %1 » n'est pas un fichier des libellés : il n'est pas modifié")
                                .arg(sFilename));
    pugi::xml_node captions = ChildOrNew(ChildOrNew(document, RootElement), CaptionsElement);

    // The last child of each name (letter case ignored) is the one rewritten.
    QHash<QString, pugi::xml_node> byName;
    for (const pugi::xml_node& element : captions.children())
    {
        if (element.type() == pugi::node_element)
            byName.insert(ElementText(element, NameElement).toCaseFolded(), element);
    }
    for (const TEntry& entry : FEntries)
    {
        const QString key = entry.Name.toCaseFolded();
        pugi::xml_node element = byName.value(key);
        if (!element)
        {
            element = captions.append_child(StringElement);
            byName.insert(key, element);
        }
        SetElementText(element, NameElement, entry.Name);
        SetElementText(element, FrenchElement, entry.Text[0]);
        SetElementText(element, EnglishElement, entry.Text[1]);
        SetElementText(element, UsedCounterElement, QString::number(UsedCount(entry.Name)));
    }

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    const std::string bytes = text.str();
    if (!WriteFileAtomically(sFilename, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        throw EOrvException(QStringLiteral("Impossible d'enregistrer le fichier des libellés « %1 »").arg(sFilename));
}
