/*
 * Reads, interprets and writes the validation file as a tree of typed XML nodes. While the tree is
 * built, each FactoryFor names the class for the child tags it knows and leaves the others to
 * TXMLNode. Statistics lists hold their building types as text separated by "|", which is parsed
 * at the first lookup and kept until Set_Vocations changes it. The document object owns the tree,
 * replaces it as a whole on loading, and exports it plain or enciphered.
 */
#include "document/controller/validation_document.h"

#include "document/core/xml_document_io.h"
#include "framework/base/orv_exception.h"
#include "framework/base/var_convert.h"

#include <QSaveFile>

#include <algorithm>

namespace
{

// Default answers for an absent child and is also handed to the conversion of the child's text.
bool ChildFlag(const TXMLNode& node, QStringView tag, bool Default)
{
    const TXMLNode* child = node.FindChildNode(tag);
    return child ? VarToBoolDef(child->Text(), Default) : Default;
}

}  // namespace

// "12,5" and "12.5" both give 12.5. Thousands separators are not understood: "1,234.5" turns into
// "1.234.5", which is no number and gives 0, as does empty text.
double ValidationNumber(const QString& Text)
{
    bool ok = false;
    const double value = QString(Text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString ValidationNumberText(double Value)
{
    return FloatToPointStr(Value);
}

bool TXMLValidationField::Get_ReadOnly() const
{
    return ChildFlag(*this, u"ReadOnly", false);
}

TXMLNodeFactory TXMLValidationTemplate::FactoryFor(QStringView tag) const
{
    // Templates may contain templates, so the class names itself here and nesting can go to any
    // depth.
    if (tag == u"ValidationTemplate")
        return &TXMLNodeFactoryOf<TXMLValidationTemplate>;
    if (tag == u"Field1" || tag == u"Field2" || tag == u"Field3" || tag == u"Field4")
        return &TXMLNodeFactoryOf<TXMLValidationField>;
    return TXMLNode::FactoryFor(tag);
}

bool TXMLValidationTemplate::Get_CanBeValidated() const
{
    return ChildFlag(*this, u"CanBeValidated", true);
}

TXMLNodeFactory TXMLValidationTemplateContainer::FactoryFor(QStringView tag) const
{
    return tag == u"ValidationTemplate" ? &TXMLNodeFactoryOf<TXMLValidationTemplate>
                                        : TXMLNode::FactoryFor(tag);
}

void TXMLStatsList::Set_Vocations(const QString& value)
{
    SetChildText(u"Vocations", value);
    // Drops the parsed types so that the next lookup reads the new text. Changing the "Vocations"
    // child by another route would leave the old list in use.
    FVocationList.reset();
}

// "3|7| 12" gives 3, 7 and 12; an absent or empty child gives an empty list. Pieces are trimmed,
// but an empty piece, as in "3||7", is no integer and raises.
const std::vector<int>& TXMLStatsList::VocationList() const
{
    if (!FVocationList) {
        std::vector<int> list;
        const TXMLNode* vocations = FindChildNode(u"Vocations");
        const QString text = vocations ? vocations->Text() : QString();
        if (!text.isEmpty()) {
            for (const QString& piece : text.split(u'|')) {
                bool ok = false;
                const int value = piece.trimmed().toInt(&ok);
                if (!ok)
                    throw EConvertError(
                        QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(piece));
                list.push_back(value);
            }
        }
        // Stored only after all pieces are parsed, so faulty text raises again at the next call
        // instead of leaving half a list.
        FVocationList = std::move(list);
    }
    return *FVocationList;
}

bool TXMLStatsList::HasVocation(int VocationID) const
{
    const std::vector<int>& list = VocationList();
    return std::find(list.begin(), list.end(), VocationID) != list.end();
}

// Lists behind the first match are not parsed. A malformed list ahead of the match raises and ends
// the search.
TXMLStatsList* TXMLStatsPerVoc::FindByVocation(int VocationID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->HasVocation(VocationID))
            return Get_Item(i);
    return nullptr;
}

TXMLNodeFactory TXMLStatsContainer::FactoryFor(QStringView tag) const
{
    return tag == u"StatsPerVoc" ? &TXMLNodeFactoryOf<TXMLStatsPerVoc> : TXMLNode::FactoryFor(tag);
}

TXMLNodeFactory TXMLValidationFile::FactoryFor(QStringView tag) const
{
    if (tag == u"ValidationTemplateContainer")
        return &TXMLNodeFactoryOf<TXMLValidationTemplateContainer>;
    if (tag == u"StatsContainer")
        return &TXMLNodeFactoryOf<TXMLStatsContainer>;
    return TXMLNode::FactoryFor(tag);
}

TXMLValidationDocument::TXMLValidationDocument() : FDocument(std::make_unique<TXMLDocument>()) {}

TXMLValidationDocument::~TXMLValidationDocument() = default;

TXMLValidationFile* TXMLValidationDocument::GetValidationFile()
{
    return FDocument->DocumentElementAs<TXMLValidationFile>(u"Root");
}

void TXMLValidationDocument::LoadFromFile(const QString& AFileName)
{
    if (AFileName.isEmpty())
        throw EOrvException(QStringLiteral("Nom de fichier vide"));
    // The old document is replaced only once the load has returned. Node pointers taken from it
    // earlier must not be used after that.
    FDocument = LoadXMLDocumentFromFile(AFileName);
}

void TXMLValidationDocument::Export(const QString& AFileName, bool Encrypt)
{
    if (Encrypt) {
        SaveXMLDocumentToFile(AFileName, *FDocument);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open or write leaves an existing file as it was. The three steps must stay in this order
    // within the condition.
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(FDocument->SaveToBytes()) < 0 || !file.commit())
        throw EFCreateError(AFileName, file.errorString());
}

// Errors from loading pass through to the caller, and the half-made document is freed on the way.
std::unique_ptr<TXMLValidationDocument> LoadValidationDocument(const QString& FileName)
{
    auto document = std::make_unique<TXMLValidationDocument>();
    document->LoadFromFile(FileName);
    return document;
}
