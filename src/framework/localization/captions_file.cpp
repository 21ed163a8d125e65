// The captions file of the localizer: reading and writing.

#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "framework/base/xml_bytes.h"
#include "framework/localization/velta_localizer.h"

#include <QFile>
#include <QHash>

#include <pugixml.hpp>

#include <cstring>
#include <string>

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

bool IsBlank(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    }
    return true;
}

// Appends an element on a line of its own, `depth` levels in, the parent's
// closing tag staying on its own line after it. The file is saved without
// any indentation of the writer's: what it already held keeps its own
// layout, so saving costs in proportion to its size however deep it nests.
pugi::xml_node AppendOnOwnLine(pugi::xml_node parent, const char* name, int depth)
{
    if (parent.type() == pugi::node_document)
        return parent.append_child(name);
    const std::string indent = '\n' + std::string(static_cast<std::size_t>(depth) * 2, ' ');
    pugi::xml_node last = parent.last_child();
    if (last.type() == pugi::node_pcdata && IsBlank(last.value())) {
        parent.insert_child_before(pugi::node_pcdata, last).set_value(indent.c_str());
        return parent.insert_child_before(name, last);
    }
    parent.append_child(pugi::node_pcdata).set_value(indent.c_str());
    pugi::xml_node child = parent.append_child(name);
    parent.append_child(pugi::node_pcdata).set_value(indent.substr(0, indent.size() - 2).c_str());
    return child;
}

void SetElementText(pugi::xml_node parent, const char* name, const QString& value, int depth)
{
    pugi::xml_node element = parent.child(name);
    if (!element)
        element = AppendOnOwnLine(parent, name, depth);
    element.text().set(value.toUtf8().constData());
}

pugi::xml_node ChildOrNew(pugi::xml_node parent, const char* name, int depth)
{
    pugi::xml_node child = parent.child(name);
    return child ? child : AppendOnOwnLine(parent, name, depth);
}

// Parses a captions file without DTD processing; raises on malformed XML.
void Parse(pugi::xml_document& document, const QByteArray& bytes, const QString& source,
           unsigned options = pugi::parse_default)
{
    const pugi::xml_parse_result result = LoadXmlBytes(document, bytes, options);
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
    GuardOutsideData(QStringLiteral("La lecture du fichier des libellés « %1 »").arg(sFilename), [&] {
        pugi::xml_document document;
        Parse(document, ReadFile(sFilename), sFilename);
        ApplyCaptions(*this, document);
    });
}

void TVeltaLocalizer::LoadFromXMLStream(QIODevice& stream)
{
    GuardOutsideData(QStringLiteral("La lecture du fichier des libellés"), [&] {
        pugi::xml_document document;
        Parse(document, stream.readAll(), {});
        ApplyCaptions(*this, document);
    });
}

void TVeltaLocalizer::SaveToXMLFile(const QString& sFilename) const
{
    GuardOutsideData(QStringLiteral("L'enregistrement du fichier des libellés « %1 »").arg(sFilename),
                     [&] { SaveCaptions(sFilename); });
}

void TVeltaLocalizer::SaveCaptions(const QString& sFilename) const
{
    pugi::xml_document document;
    // Blank text is kept so that the content is written back in its own layout.
    if (QFile::exists(sFilename))
        Parse(document, ReadFile(sFilename), sFilename, pugi::parse_default | pugi::parse_ws_pcdata);
    // A second root element would make the file unreadable XML: another
    // document is left as it is.
    const pugi::xml_node root = document.document_element();
    if (root && std::strcmp(root.name(), RootElement) != 0)
        throw EOrvException(QStringLiteral("Le fichier « %1 » n'est pas un fichier des libellés : il n'est pas modifié")
                                .arg(sFilename));
    pugi::xml_node captions = ChildOrNew(ChildOrNew(document, RootElement, 0), CaptionsElement, 1);

    // The last child of each name (letter case ignored) is the one rewritten.
    QHash<QString, pugi::xml_node> byName;
    for (const pugi::xml_node& element : captions.children())
    {
        if (element.type() == pugi::node_element)
            byName.insert(ElementText(element, NameElement).trimmed().toCaseFolded(), element);
    }
    for (const TEntry& entry : FEntries)
    {
        const QString key = entry.Name.toCaseFolded();
        pugi::xml_node element = byName.value(key);
        if (!element)
        {
            element = AppendOnOwnLine(captions, StringElement, 2);
            byName.insert(key, element);
        }
        SetElementText(element, NameElement, entry.Name, 3);
        SetElementText(element, FrenchElement, entry.Text[0], 3);
        SetElementText(element, EnglishElement, entry.Text[1], 3);
        SetElementText(element, UsedCounterElement, QString::number(UsedCount(entry.Name)), 3);
    }
    // The declaration the writer adds goes on a line of its own.
    document.prepend_child(pugi::node_pcdata).set_value("\n");

    TXmlBytesWriter bytes;
    document.save(bytes, "", pugi::format_raw | pugi::format_write_bom, pugi::encoding_utf8);
    if (!WriteFileAtomically(sFilename, bytes.Bytes))
        throw EOrvException(QStringLiteral("Impossible d'enregistrer le fichier des libellés « %1 »").arg(sFilename));
}
