/*
 * Turns an XML configuration file into grid rows: the file is read whole, parsed through
 * LoadXmlBytes, and each element under a matching Configuration becomes one row. Pick lists
 * referred to by name are resolved under Listes and kept in a hash that lives for one call.
 */
#include "framework/controls/value_list_config.h"

#include "framework/base/orv_exception.h"
#include "framework/base/xml_bytes.h"
#include "framework/controls/value_list_editor.h"

#include <QFile>
#include <QHash>

#include <pugixml.hpp>

namespace detail
{
namespace
{

QString Text(const pugi::char_t* utf8)
{
    return QString::fromUtf8(utf8);
}

// A missing attribute and an empty one both give empty text in pugixml, so the handle itself is
// tested to keep the two apart.
std::optional<QString> OptionalAttribute(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return std::nullopt;
    return Text(attribute.value());
}

// Named lists are read once per file: rows naming the same list share it,
// so a file of many rows and a long list costs their sum, not their product.
QStringList PickListOf(const QString& list, const pugi::xml_node& lists, QHash<QString, QStringList>& named)
{
    if (list.startsWith(u'@')) {
        if (const auto known = named.constFind(list); known != named.cend())
            return *known;
        // The entry is created before it is filled, so a name with no element under Listes is
        // remembered as an empty list. The reference stays valid because nothing else is inserted
        // into the hash during the loop.
        QStringList& items = named[list];
        const QByteArray listName = list.mid(1).toUtf8();
        for (const pugi::xml_node& item : lists.child(listName.constData()).children()) {
            if (item.type() == pugi::node_element)
                items << Text(item.attribute("Desc").value());
        }
        return items;
    }
    // Splitting an empty string would yield one empty item instead of none. Empty parts inside a
    // list are kept: "a||b" gives three items.
    if (list.isEmpty())
        return {};
    return list.split(u'|');
}

std::vector<TValueListConfigRow> ReadConfig(const QString& fileName, const QString& configName);

}  // namespace

std::vector<TValueListConfigRow> ReadValueListConfig(const QString& fileName,
                                                     const QString& configName)
{
    return GuardOutsideData(QStringLiteral("La lecture du fichier de configuration « %1 »").arg(fileName),
                            [&] { return ReadConfig(fileName, configName); });
}

namespace
{
std::vector<TValueListConfigRow> ReadConfig(const QString& fileName, const QString& configName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw EValueListError(
            QStringLiteral("Impossible de lire le fichier de configuration « %1 ».").arg(fileName));
    }
    const QByteArray bytes = file.readAll();

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = LoadXmlBytes(document, bytes);
    if (!parsed) {
        // The offset counts bytes of the buffer that was parsed, which for a converted
        // Windows-1252 file is the UTF-8 text and not the file itself.
        throw EValueListError(
            QStringLiteral("Le fichier de configuration « %1 » n'est pas un document XML valide : "
                           "%2 (position %3).")
                .arg(fileName, QString::fromUtf8(parsed.description()))
                .arg(parsed.offset));
    }

    // Missing elements give null nodes without children, so a file with another root yields no
    // rows and no error.
    const pugi::xml_node root = document.child("ValuesEditor");
    const pugi::xml_node lists = root.child("Listes");
    const QByteArray wanted = configName.toUtf8();
    std::vector<TValueListConfigRow> rows;
    QHash<QString, QStringList> named;
    for (const pugi::xml_node& configuration : root.children("Configuration")) {
        const pugi::xml_attribute name = configuration.attribute("Name");
        // The name attribute must exist, so an empty configName does not pick up configurations
        // that carry no name.
        if (!name || wanted != name.value())
            continue;
        for (const pugi::xml_node& element : configuration.children()) {
            if (element.type() != pugi::node_element)
                continue;
            TValueListConfigRow row;
            row.Desc = Text(element.attribute("Desc").value());
            row.Name = Text(element.attribute("Name").value());
            row.EditMask = OptionalAttribute(element, "EditMask");
            // An attribute that is present with other text, such as "0" or "true", gives false;
            // only its absence leaves the option unset.
            if (const auto readOnly = OptionalAttribute(element, "ReadOnly"))
                row.ReadOnly = *readOnly == u"1" || *readOnly == u"O" || *readOnly == u"Y";
            if (const auto list = OptionalAttribute(element, "List"))
                row.PickList = PickListOf(*list, lists, named);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
}  // namespace

}  // namespace detail
