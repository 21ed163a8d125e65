// Reads .xlsx workbooks: the parts of the zip archive are found through
// their relationships, resolved inside the archive only.

#include "framework/base/xml_bytes.h"
#include "framework/base/zip_entry.h"
#include "models/modules/base/workbook_readers.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <pugixml.hpp>
#include <zip.h>

namespace detail
{
namespace
{

// Owns the open zip handle for one read. Copying is deleted because two objects would otherwise
// discard the same handle. Parts are addressed by their full path inside the archive, and a
// failure while opening or reading one is reported through ThrowWorkbookError.
class TXlsxArchive
{
public:
    explicit TXlsxArchive(const QString& FileName) : FFileName(FileName)
    {
        int error = 0;
        FArchive = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &error);
        if (FArchive == nullptr)
            ThrowWorkbookError(FileName, QStringLiteral("l'archive est endommagée."));
    }
    // The constructor throws on a null handle, so this runs only for an archive that did open.
    // Discarding closes it without writing anything back.
    ~TXlsxArchive() { zip_discard(FArchive); }
    TXlsxArchive(const TXlsxArchive&) = delete;
    TXlsxArchive& operator=(const TXlsxArchive&) = delete;

    // Flags of 0 ask for an exact, case-sensitive match on the whole path.
    bool Has(const QString& Path) const
    {
        return zip_name_locate(FArchive, Path.toUtf8().constData(), 0) >= 0;
    }

    QByteArray Read(const QString& Path) const
    {
        const zip_int64_t index = zip_name_locate(FArchive, Path.toUtf8().constData(), 0);
        if (index < 0)
            ThrowWorkbookError(FFileName, QStringLiteral("la partie « %1 » manque.").arg(Path));
        QByteArray bytes;
        // ThrowWorkbookError has to leave by exception here: if it returned, the too-large case
        // would fall through into the damaged one.
        switch (ReadZipEntry(FArchive, zip_uint64_t(index), WorkbookMaxPartBytes, bytes)) {
        case TZipEntryRead::zerRead:
            break;
        case TZipEntryRead::zerTooLarge:
            ThrowWorkbookError(FFileName, QStringLiteral("la partie « %1 » est trop volumineuse.").arg(Path));
        case TZipEntryRead::zerDamaged:
            ThrowWorkbookError(FFileName, QStringLiteral("la partie « %1 » est endommagée.").arg(Path));
        }
        // The total runs over the whole life of the archive and a part read twice counts twice. It
        // catches many parts that each stay under WorkbookMaxPartBytes but together expand too
        // far. The check follows decompression, so the part that crosses the limit is already in
        // memory when the read is refused.
        FTotalBytes += bytes.size();
        if (FTotalBytes > WorkbookMaxTotalBytes)
            ThrowWorkbookError(FFileName, QStringLiteral("il est trop volumineux une fois décompressé."));
        return bytes;
    }

    void LoadXml(pugi::xml_document& Document, const QString& Path) const
    {
        // No DTD and no entity expansion: the parser's defaults without them.
        if (!LoadXmlBytes(Document, Read(Path), pugi::parse_default & ~pugi::parse_doctype))
            ThrowWorkbookError(FFileName,
                               QStringLiteral("la partie « %1 » n'est pas du XML valide.").arg(Path));
    }

private:
    QString FFileName;
    zip_t* FArchive = nullptr;
    // Mutable because Read is const for callers but still has to keep the running total.
    mutable qint64 FTotalBytes = 0;
};

QString Text(const pugi::xml_node& Node)
{
    return QString::fromUtf8(Node.child_value());
}

// Matches the full attribute name, prefix included, unlike Is for elements. A missing node or
// attribute gives an empty string, since pugixml's null handles return empty values.
QString Attribute(const pugi::xml_node& Node, const char* Name)
{
    return QString::fromUtf8(Node.attribute(Name).value());
}

// The local part of an element name ("x:sheet" → "sheet").
bool Is(const pugi::xml_node& Node, const char* Local)
{
    const char* name = Node.name();
    // pugixml does not resolve namespaces, so a prefix stays part of the name and has to be cut
    // off before comparing.
    const char* colon = std::strrchr(name, ':');
    return std::strcmp(colon != nullptr ? colon + 1 : name, Local) == 0;
}

// First match only. A miss returns a null node, whose children are an empty range, so nested calls
// and loops over the result work without checks when an optional element is absent.
pugi::xml_node Child(const pugi::xml_node& Node, const char* Local)
{
    for (pugi::xml_node child : Node.children())
        if (Is(child, Local))
            return child;
    return {};
}

// The relationship target `Target` of the part `Source`, as a path of the
// archive; empty when it leaves the archive.
QString ResolveTarget(const QString& Source, const QString& Target)
{
    if (Target.contains(u'\\') || Target.contains(QStringLiteral("://")))
        return {};
    QStringList parts;
    if (!Target.startsWith(u'/')) {
        // A relative target starts from the folder of the source: "xl/workbook.xml" with
        // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml". An empty source splits into
        // one empty string, which removeLast drops, leaving the archive root.
        parts = Source.split(u'/');
        parts.removeLast();
    }
    for (const QString& part : Target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        if (part == QStringLiteral("..")) {
            // Going up from the root would leave the archive, so the target is refused: from
            // "xl/workbook.xml", "../a.xml" gives "a.xml" but "../../a.xml" gives an empty path.
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts.join(u'/');
}

// Relationship id → target path, and the first target of each type.
struct TRelationships
{
    QHash<QString, QString> ById;
    QString OfType(const QString& TypeSuffix) const { return ByType.value(TypeSuffix); }
    QHash<QString, QString> ByType;
};

// The relationships of a part sit in a "_rels" folder beside it: "xl/workbook.xml" leads to
// "xl/_rels/workbook.xml.rels", and an empty Source, standing for the package itself, to
// "_rels/.rels". A part without such a file has no relationships, which is not an error.
TRelationships ReadRelationships(const TXlsxArchive& Archive, const QString& Source)
{
    TRelationships relationships;
    const qsizetype slash = Source.lastIndexOf(u'/');
    const QString path =
        Source.left(slash + 1) + QStringLiteral("_rels/") + Source.mid(slash + 1) + QStringLiteral(".rels");
    if (!Archive.Has(path))
        return relationships;
    pugi::xml_document document;
    Archive.LoadXml(document, path);
    for (pugi::xml_node rel : Child(document, "Relationships").children()) {
        if (!Is(rel, "Relationship") ||
            Attribute(rel, "TargetMode").compare(u"External", Qt::CaseInsensitive) == 0)
            continue;
        const QString target = ResolveTarget(Source, Attribute(rel, "Target"));
        if (target.isEmpty())
            continue;
        relationships.ById.insert(Attribute(rel, "Id"), target);
        // Types are URIs, and only the last segment is kept, so callers ask for "sharedStrings"
        // whatever the namespace before it.
        const QString type = Attribute(rel, "Type").section(u'/', -1);
        if (!relationships.ByType.contains(type))
            relationships.ByType.insert(type, target);
    }
    return relationships;
}

// The text of a shared or inline string: its own <t>, or its runs' <t>
// (phonetic runs left out).
QString RichText(const pugi::xml_node& Node)
{
    QString text;
    for (pugi::xml_node child : Node.children()) {
        if (Is(child, "t"))
            text += Text(child);
        else if (Is(child, "r"))
            text += Text(Child(child, "t"));
    }
    return text;
}

}  // namespace

// Works in a fixed order: shared strings and sheets must be loaded before the cells, which refer
// to both by index, and sheets before defined names, whose scope is checked against the sheet
// count. An error throws and frees the half-built book, so the caller never gets a partial
// workbook.
std::unique_ptr<TOrvMemoryWorkbook> ReadXlsxWorkbook(const QString& FileName)
{
    TXlsxArchive archive(FileName);
    auto book = std::make_unique<TOrvMemoryWorkbook>(QFileInfo(FileName).fileName());

    // When the package relationships name no main part, the usual path is tried; if that is absent
    // too, LoadXml throws.
    QString workbookPath = ReadRelationships(archive, QString()).OfType(QStringLiteral("officeDocument"));
    if (workbookPath.isEmpty())
        workbookPath = QStringLiteral("xl/workbook.xml");
    if (archive.Has(QStringLiteral("EncryptedPackage")))
        ThrowWorkbookError(FileName, QStringLiteral("il est protégé par un mot de passe."));
    // Must outlive root and the nodes taken from it, which are only handles into this document's
    // tree.
    pugi::xml_document workbook;
    archive.LoadXml(workbook, workbookPath);
    const pugi::xml_node root = Child(workbook, "workbook");
    if (!root)
        ThrowWorkbookError(FileName, QStringLiteral("la partie du classeur manque."));
    const TRelationships relationships = ReadRelationships(archive, workbookPath);

    QStringList sharedStrings;
    const QString sharedPath = relationships.OfType(QStringLiteral("sharedStrings"));
    if (!sharedPath.isEmpty() && archive.Has(sharedPath)) {
        pugi::xml_document document;
        archive.LoadXml(document, sharedPath);
        for (pugi::xml_node si : Child(document, "sst").children()) {
            if (!Is(si, "si"))
                continue;
            if (sharedStrings.size() >= WorkbookMaxStrings)
                ThrowWorkbookError(FileName, QStringLiteral("il contient trop de textes."));
            // Appended even when the text is empty: cells refer to strings by position, so
            // dropping one would shift all the later ones.
            sharedStrings.append(RichText(si));
        }
    }

    QStringList sheetPaths;
    for (pugi::xml_node sheet : Child(root, "sheets").children()) {
        if (!Is(sheet, "sheet"))
            continue;
        if (book->SheetCount() >= WorkbookMaxSheets)
            ThrowWorkbookError(FileName, QStringLiteral("il contient trop de feuilles."));
        QString id;
        for (pugi::xml_attribute attribute : sheet.attributes()) {
            const char* name = attribute.name();
            const char* colon = std::strrchr(name, ':');
            // Accepts an "id" under any prefix, since files may bind the relationships namespace
            // to a name other than "r". The colon is required, which keeps the unprefixed sheetId
            // from being taken for it.
            if (colon != nullptr && std::strcmp(colon + 1, "id") == 0)
                id = QString::fromUtf8(attribute.value());
        }
        book->AddSheet(Attribute(sheet, "name"));
        // One entry per sheet, empty when the id is unknown, so that an index in sheetPaths stays
        // the index of the same sheet in the book.
        sheetPaths.append(relationships.ById.value(id));
    }
    book->SetActiveSheet(Child(Child(root, "bookViews"), "workbookView").attribute("activeTab").as_int(0));

    int names = 0;
    for (pugi::xml_node definedName : Child(root, "definedNames").children()) {
        if (!Is(definedName, "definedName"))
            continue;
        if (++names > WorkbookMaxNames)
            ThrowWorkbookError(FileName, QStringLiteral("il contient trop de noms."));
        const pugi::xml_attribute local = definedName.attribute("localSheetId");
        // A name without localSheetId gets scope -1, the whole workbook; otherwise the value is a
        // zero-based sheet index. With three sheets, 0 to 2 are kept and a name scoped to 3 is
        // skipped.
        const int localSheet = local ? local.as_int(-2) : -1;
        if (localSheet < -1 || localSheet >= book->SheetCount())
            continue;
        // A name that refers to no cell area (a constant, a formula, #REF!) reads as undefined.
        book->DefineName(Attribute(definedName, "name"), localSheet, Text(definedName));
    }

    for (int sheet = 0; sheet < sheetPaths.size(); ++sheet) {
        // A sheet whose part can't be found stays in the book, without cells. The same happens to
        // a part whose root is not a worksheet, such as a chart sheet, because the loop below then
        // finds no rows.
        if (sheetPaths[sheet].isEmpty() || !archive.Has(sheetPaths[sheet]))
            continue;
        pugi::xml_document document;
        archive.LoadXml(document, sheetPaths[sheet]);
        int row = -1;
        for (pugi::xml_node rowNode : Child(Child(document, "worksheet"), "sheetData").children()) {
            if (!Is(rowNode, "row"))
                continue;
            const pugi::xml_attribute r = rowNode.attribute("r");
            // File rows count from 1, the book's from 0. A row without "r" follows the previous
            // one: after r="5", stored as 4, it becomes 5.
            row = r ? r.as_int(0) - 1 : row + 1;
            int column = -1;
            for (pugi::xml_node cell : rowNode.children()) {
                if (!Is(cell, "c"))
                    continue;
                // A copy, so that a cell reference can't move the row used for the cells after it.
                int cellRow = row;
                // Without a reference the cell takes the next column. ParseCellReference updates
                // column as well, so an unreferenced cell after "C5" lands in D.
                const QString reference = Attribute(cell, "r");
                if (reference.isEmpty())
                    ++column;
                else if (!ParseCellReference(reference, cellRow, column))
                    ThrowWorkbookError(FileName,
                                       QStringLiteral("la cellule « %1 » est invalide.").arg(reference));
                const QString type = Attribute(cell, "t");
                const QString value = Text(Child(cell, "v"));
                TOrvCellValue cellValue;
                if (type == u"s") {
                    bool ok = false;
                    // The <v> of a shared string cell holds an index into sharedStrings, not text.
                    // A bad index refuses the workbook rather than leaving a silent gap.
                    const int index = value.toInt(&ok);
                    if (!ok || index < 0 || index >= sharedStrings.size())
                        ThrowWorkbookError(FileName, QStringLiteral("un texte partagé manque."));
                    cellValue = TOrvCellValue::FromText(sharedStrings[index]);
                } else if (type == u"inlineStr")
                    cellValue = TOrvCellValue::FromText(RichText(Child(cell, "is")));
                else if (type == u"str")
                    cellValue = TOrvCellValue::FromText(value);
                else if (type == u"e")
                    cellValue = TOrvCellValue::FromText(value);
                else if (type == u"b")
                    cellValue = TOrvCellValue::FromBoolean(value.trimmed() == u"1");
                else if (!Child(cell, "v"))
                    continue;
                else {
                    bool ok = false;
                    const double number = value.trimmed().toDouble(&ok);
                    if (!ok)
                        ThrowWorkbookError(FileName, QStringLiteral("un nombre est invalide."));
                    cellValue = TOrvCellValue::FromNumber(number);
                }
                AddWorkbookCell(*book, FileName, sheet, cellRow, column, cellValue);
            }
        }
    }
    return book;
}

}  // namespace detail
