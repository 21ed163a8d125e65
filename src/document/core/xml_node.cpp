/*
 * Wraps the elements of a pugixml tree in objects whose class is picked from the child table of
 * the parent's wrapper. The document loads or creates the tree; wrappers are made on demand and
 * kept in FWrappers by node, so asking twice for one element gives the same object. Reads go
 * straight to the tree, while edits raise the document's FRevision and are refused below a
 * read-only element. Before a node is freed, its wrapper moves to FGraveyard with FNode set to
 * null, so a pointer still held by a caller answers as a dead element until CollectGarbage
 * destroys it.
 */
#include "document/core/xml_node.h"

#include "framework/base/text_codec.h"
#include "framework/base/var_convert.h"
#include "framework/base/xml_bytes.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <typeinfo>

namespace
{

// In bytes and shared by all documents of the process. LoadFromBytes refuses only what is larger,
// so input of exactly 268435456 bytes still loads.
qint64 gMaxLoadSize = 256LL * 1024 * 1024;

// A null pointer gives pugixml's empty handle, which answers empty names, texts and children. That
// is why many readers below need no test for a dead wrapper.
pugi::xml_node Node(pugi::xml_node_struct* node)
{
    return pugi::xml_node(node);
}

// A name or text as UTF-8 for pugixml. Tags and attribute names are short
// ASCII, and every child read converts one: those are copied on the stack
// instead of allocating twice.
class TUtf8
{
public:
    explicit TUtf8(QStringView text)
    {
        // The strict comparison keeps one place for the terminator: 63 characters fit in FShort,
        // 64 go to the heap.
        if (text.size() < qsizetype(sizeof FShort)) {
            qsizetype i = 0;
            for (; i < text.size(); ++i) {
                const char16_t c = text[i].unicode();
                // A zero character would end the C string early and a non-ASCII one needs several
                // bytes, so either sends the whole text to toUtf8.
                if (c == 0 || c >= 0x80)
                    break;
                FShort[i] = static_cast<char>(c);
            }
            if (i == text.size()) {
                FShort[i] = '\0';
                FText = FShort;
                return;
            }
        }
        FLong = text.toUtf8();
        FText = FLong.constData();
    }
    // FText may point into the object's own FShort, so a copy would refer to the buffer of the
    // original.
    TUtf8(const TUtf8&) = delete;
    TUtf8& operator=(const TUtf8&) = delete;
    const char* c_str() const { return FText; }

private:
    char FShort[64];
    QByteArray FLong;
    const char* FText;
};

// An element name (UTF-8) as text for a class table's look-up: short ASCII
// names, nearly all of them, are widened on the stack.
class TTagText
{
public:
    explicit TTagText(const char* name)
    {
        std::size_t i = 0;
        for (; i < std::size(FShort) && name[i] != '\0'; ++i) {
            if (static_cast<unsigned char>(name[i]) >= 0x80)
                break;
            FShort[i] = static_cast<char16_t>(name[i]);
        }
        // When the loop stops with FShort full, the 64 characters read were all non-zero, so
        // name[64] can still be read. A name of exactly 64 characters fits, because the view
        // carries its length and needs no terminator.
        if (name[i] == '\0')
            FView = QStringView(FShort, static_cast<qsizetype>(i));
        else {
            FLong = QString::fromUtf8(name);
            FView = FLong;
        }
    }
    TTagText(const TTagText&) = delete;
    TTagText& operator=(const TTagText&) = delete;
    QStringView View() const { return FView; }

private:
    char16_t FShort[64];
    QString FLong;
    QStringView FView;
};

std::string Utf8(QStringView text)
{
    return TUtf8(text).c_str();
}

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A static inside the function is built on first use, so classes can be registered during static
// initialisation whatever the order of the source files.
std::vector<TXMLClassEntry>& ClassRegistry()
{
    static std::vector<TXMLClassEntry> registry;
    return registry;
}

// The deepest element nesting, walked without recursion.
int Depth(const pugi::xml_node& root)
{
    // For <a><b/></a>, a is met at depth 0 and gives 1, b at depth 1 gives 2; the climb from b
    // then reaches the root and 2 is returned. Text nodes are visited but not counted, and a tree
    // without nodes gives 0.
    int deepest = 0;
    int depth = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_element)
            deepest = std::max(deepest, depth + 1);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. Reaching the root means that
        // everything has been visited.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root)
                return deepest;
        }
        if (node)
            node = node.next_sibling();
    }
    return deepest;
}

}  // namespace

// The constant result lets a registration serve as the initialiser of a static variable.
bool RegisterXMLClass(QStringView name, std::span<const TXMLChildRow> (*rows)())
{
    ClassRegistry().push_back({name, rows});
    return true;
}

// The span looks into the registry's vector, so a later RegisterXMLClass may reallocate it and
// leave the span dangling.
std::span<const TXMLClassEntry> RegisteredXMLClasses()
{
    return ClassRegistry();
}

// --- TXMLNode

TXMLNode::~TXMLNode() = default;

// Null when this class has no child table or the table has no row for the tag; Adopt then makes a
// plain TXMLNode.
TXMLNodeFactory TXMLNode::FactoryFor(QStringView tag) const
{
    const TXMLChildRowIndex* index = ChildRowIndex();
    const TXMLChildRow* row = index ? index->Find(tag) : nullptr;
    return row ? row->Factory : nullptr;
}

QString TXMLNode::LocalName() const
{
    return FromUtf8(Node(FNode).name());
}

namespace
{

// An element name (UTF-8) equal to tag, without making the name's text.
bool NameEquals(const char* name, QStringView tag)
{
    qsizetype i = 0;
    for (; i < tag.size(); ++i) {
        const char16_t c = tag[i].unicode();
        // Names beyond ASCII are compared as text.
        if (c >= 0x80)
            return FromUtf8(name) == tag;
        // If the name is shorter than the tag, its terminator differs from the tag's character
        // here, so the walk stops before reading past the end of the name.
        if (name[i] != static_cast<char>(c))
            return false;
    }
    return name[i] == '\0';
}

}  // namespace

bool TXMLNode::HasLocalName(QStringView tag) const
{
    return NameEquals(Node(FNode).name(), tag);
}

// The parent of the root element is pugixml's document node, which is not an element, so the root
// answers null.
TXMLNode* TXMLNode::ParentNode() const
{
    const pugi::xml_node parent = Node(FNode).parent();
    if (!parent || parent.type() != pugi::node_element)
        return nullptr;
    return FDocument->Wrap(parent.internal_object());
}

QString TXMLNode::Text() const
{
    return FromUtf8(Node(FNode).text().get());
}

QByteArray TXMLNode::TextBytes() const
{
    return QByteArray(Node(FNode).text().get());
}

// Takes UTF-8 as it stands, without a round trip through QString. A dead element and an empty
// value both go to SetText, which ignores the first and removes the text nodes for the second.
void TXMLNode::SetTextBytes(const QByteArray& value)
{
    if (!FNode || value.isEmpty()) {
        SetText(QString());
        return;
    }
    CheckWritable();
    ++FDocument->FRevision;
    Node(FNode).text().set(value.constData());
}

namespace
{

void WriteText(pugi::xml_node node, const QString& value)
{
    if (!value.isEmpty()) {
        node.text().set(TUtf8(value).c_str());
        return;
    }
    // An empty text is no text node at all, so that the element saves as <X/>.
    for (pugi::xml_node child = node.first_child(); child;) {
        // The next sibling is fetched first because remove_child frees the node. Child elements
        // and comments are kept.
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            node.remove_child(child);
        child = next;
    }
}

}  // namespace

void TXMLNode::SetText(const QString& value)
{
    if (!FNode)
        return;
    // The check comes before the revision is raised, so a refused edit leaves both the tree and
    // FRevision as they were. The other edits keep the same order.
    CheckWritable();
    ++FDocument->FRevision;
    WriteText(Node(FNode), value);
}

bool TXMLNode::HasAttribute(QStringView name) const
{
    return !Node(FNode).attribute(TUtf8(name).c_str()).empty();
}

QString TXMLNode::Attribute(QStringView name) const
{
    return FromUtf8(Node(FNode).attribute(TUtf8(name).c_str()).value());
}

// An empty value leaves the attribute present with an empty text, so HasAttribute still answers
// true; only RemoveAttribute takes it away.
void TXMLNode::SetAttribute(QStringView name, const QString& value)
{
    if (!FNode)
        return;
    CheckWritable();
    ++FDocument->FRevision;
    pugi::xml_node node = Node(FNode);
    const std::string key = Utf8(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    if (!attribute)
        attribute = node.append_attribute(key.c_str());
    attribute.set_value(TUtf8(value).c_str());
}

void TXMLNode::RemoveAttribute(QStringView name)
{
    if (!FNode)
        return;
    CheckWritable();
    ++FDocument->FRevision;
    Node(FNode).remove_attribute(TUtf8(name).c_str());
}

// Looks without creating: null when the element is dead or has no such child. ChildNode is the
// variant that inserts a missing one.
TXMLNode* TXMLNode::FindChildNode(QStringView tag) const
{
    if (!FNode)
        return nullptr;
    pugi::xml_node_struct* child = FirstChildNamed(TUtf8(tag).c_str());
    return child ? FDocument->WrapChild(*this, child) : nullptr;
}

bool TXMLNode::HasChildElement(QStringView tag) const
{
    return FNode && FirstChildNamed(TUtf8(tag).c_str());
}

pugi::xml_node_struct* TXMLNode::FirstChildNamed(const char* Name) const
{
    // Once built, the index answers alone, so any code that adds, removes or moves children must
    // report it to the index or drop the index.
    if (FChildIndex)
        return FChildIndex->Find(Name);
    // An element read by name only a few times is walked: the index would
    // cost more than the walks it saves. The count wraps around, so that an
    // element that has grown since is counted again. Below an element only
    // elements bear names, so pugixml's own walk finds the same child.
    if (++FNameReads == TXMLChildIndex::ReadsBeforeIndex &&
        ChildElementCount() >= TXMLChildIndex::ManyChildren) {
        FChildIndex = std::make_unique<TXMLChildIndex>(FNode);
        return FChildIndex->Find(Name);
    }
    return Node(FNode).child(Name).internal_object();
}

// Call it once the child is in the tree. AtEnd tells the index whether the child came last or was
// put before a sibling.
void TXMLNode::ChildAdded(pugi::xml_node_struct* Child, bool AtEnd)
{
    StampChildren();
    if (FChildIndex)
        FChildIndex->Added(Child, AtEnd);
}

QString TXMLNode::FindChildText(QStringView tag) const
{
    if (!FNode)
        return QString();
    // No wrapper is made for the child, and a missing child yields an empty handle and so an empty
    // text.
    return FromUtf8(pugi::xml_node(FirstChildNamed(TUtf8(tag).c_str())).text().get());
}

TXMLNode* TXMLNode::ChildNode(QStringView tag)
{
    if (TXMLNode* found = FindChildNode(tag))
        return found;
    if (!FNode) {
        // A dead wrapper answers a dead child of the right class.
        TXMLNodeFactory factory = FactoryFor(tag);
        std::unique_ptr<TXMLNode> orphan = factory ? factory() : std::make_unique<TXMLNode>();
        orphan->FDocument = FDocument;
        // The graveyard owns the orphan, so the caller can use the pointer without a null test
        // until CollectGarbage.
        FDocument->FGraveyard.push_back(std::move(orphan));
        return FDocument->FGraveyard.back().get();
    }
    return InsertChild(tag, nullptr);
}

// Caches the child by its position in ChildTable, so repeated access skips the search by name. The
// slot must be a valid index of that table. A cached child that has died is looked up again, and
// created if the element has none.
TXMLNode* TXMLNode::SlotChild(int slot, QStringView tag)
{
    if (FSlots.empty())
        FSlots.assign(ChildTable().size(), nullptr);
    TXMLNode*& cached = FSlots[static_cast<size_t>(slot)];
    if (!cached || !cached->IsAlive())
        cached = ChildNode(tag);
    return cached;
}

void TXMLNode::ForgetChild(const TXMLNode* child)
{
    // Slots do not own their wrappers, so clearing the entry is enough; the next SlotChild call
    // searches again.
    std::replace(FSlots.begin(), FSlots.end(), const_cast<TXMLNode*>(child), static_cast<TXMLNode*>(nullptr));
}

// A missing child is inserted by this read, which also raises FRevision. FindChildText gives the
// text without touching the document.
QString TXMLNode::ChildText(QStringView tag)
{
    return ChildNode(tag)->Text();
}

void TXMLNode::SetChildText(QStringView tag, const QString& value)
{
    // A text is no change any wrapper hears of: the child is written
    // without making one, unless some element may refuse it.
    if (!FNode || FDocument->FHasReadOnlyNodes) {
        ChildNode(tag)->SetText(value);
        return;
    }
    ++FDocument->FRevision;
    pugi::xml_node node = Node(FNode);
    const TUtf8 name(tag);
    pugi::xml_node child(FirstChildNamed(name.c_str()));
    if (!child) {
        child = node.append_child(name.c_str());
        ChildAdded(child.internal_object(), true);
    }
    WriteText(child, value);
}

int TXMLNode::TextAsInteger(const QString& text)
{
    // An empty text is passed as an invalid QVariant instead of an empty string, with 0 as the
    // fallback.
    return VarToIntDef(text.isEmpty() ? QVariant() : QVariant(text), 0);
}

int TXMLNode::ChildInteger(QStringView tag)
{
    return TextAsInteger(ChildText(tag));
}

void TXMLNode::SetChildInteger(QStringView tag, int value)
{
    SetChildText(tag, QString::number(value));
}

bool TXMLNode::ChildBoolean(QStringView tag)
{
    // Any positive number counts as true; 0 and negative numbers count as false.
    return ChildInteger(tag) > 0;
}

void TXMLNode::SetChildBoolean(QStringView tag, bool value)
{
    SetChildText(tag, value ? QStringLiteral("1") : QStringLiteral("0"));
}

TXMLNode* TXMLNode::AppendChild(QStringView tag)
{
    return InsertChildBefore(tag, nullptr);
}

TXMLNode* TXMLNode::InsertChildBefore(QStringView tag, TXMLNode* before)
{
    // The check sits here and not in InsertChild, so that ChildNode can still supply a missing
    // child below a read-only element.
    if (FNode)
        CheckWritable();
    return InsertChild(tag, before);
}

TXMLNode* TXMLNode::InsertChild(QStringView tag, TXMLNode* before)
{
    if (!FNode)
        return nullptr;
    ++FDocument->FRevision;
    pugi::xml_node node = Node(FNode);
    const std::string name = Utf8(tag);
    // A missing or dead sibling, or one that belongs to another parent, is no error: the new child
    // then goes to the end.
    const bool atEnd = !(before && before->FNode && Node(before->FNode).parent() == node);
    const pugi::xml_node child =
        atEnd ? node.append_child(name.c_str()) : node.insert_child_before(name.c_str(), Node(before->FNode));
    ChildAdded(child.internal_object(), atEnd);
    // A node just created has no wrapper yet, so the look-up in FWrappers is skipped and the tag
    // at hand saves converting the name back.
    return FDocument->WrapNewChild(*this, child.internal_object(), tag);
}

std::vector<TXMLNode*> TXMLNode::ChildElements() const
{
    std::vector<TXMLNode*> children;
    for (pugi::xml_node child = Node(FNode).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            children.push_back(FDocument->WrapChild(*this, child.internal_object()));
    return children;
}

std::vector<TXMLNode*> TXMLNode::ChildElementsNamed(QStringView tag) const
{
    std::vector<TXMLNode*> children;
    for (pugi::xml_node child = Node(FNode).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && NameEquals(child.name(), tag))
            children.push_back(FDocument->WrapChild(*this, child.internal_object()));
    return children;
}

int TXMLNode::ChildElementCount() const
{
    int count = 0;
    for (pugi::xml_node child = Node(FNode).first_child(); child; child = child.next_sibling())
        count += child.type() == pugi::node_element ? 1 : 0;
    return count;
}

int TXMLNode::ChildElementCountNamed(QStringView tag) const
{
    int count = 0;
    for (pugi::xml_node child = Node(FNode).first_child(); child; child = child.next_sibling())
        count += child.type() == pugi::node_element && NameEquals(child.name(), tag) ? 1 : 0;
    return count;
}

namespace
{
// Adds up the matches over all branches, where "*" accepts any element name. With the path A, *
// and two A children holding 3 and 2 elements, the calls at step 1 return 3 and 2, giving 5. An
// empty path counts the starting element itself as 1.
qint64 CountAlong(const pugi::xml_node& node, const std::vector<std::string>& path, std::size_t step)
{
    if (step == path.size())
        return 1;
    qint64 count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && (path[step] == "*" || path[step] == child.name()))
            count += CountAlong(child, path, step + 1);
    return count;
}
}  // namespace

// Works on the pugixml nodes alone, so counting in a large document creates no wrappers.
qint64 TXMLNode::CountElementsAlong(std::initializer_list<QStringView> Path) const
{
    if (!FNode)
        return 0;
    std::vector<std::string> path;
    for (QStringView tag : Path)
        path.push_back(Utf8(tag));
    return CountAlong(Node(FNode), path, 0);
}

// The source may belong to another document. Only the copied top element is wrapped here, and its
// class follows this element's child table, not the class of the source; elements below it are
// wrapped when first asked for.
TXMLNode* TXMLNode::AppendDeepCopy(const TXMLNode& source)
{
    if (!FNode || !source.FNode)
        return nullptr;
    CheckWritable();
    ++FDocument->FRevision;
    const pugi::xml_node copy = Node(FNode).append_copy(Node(source.FNode));
    ChildAdded(copy.internal_object(), true);
    return FDocument->WrapChild(*this, copy.internal_object());
}

void TXMLNode::DeleteChild(TXMLNode* child)
{
    if (!child || !FNode || !child->FNode)
        return;
    const pugi::xml_node node = Node(child->FNode);
    if (node.parent() != Node(FNode))
        throw EOrvException(QStringLiteral("DeleteChild : l'élément « %1 » n'est pas un enfant de « %2 »")
                                .arg(child->LocalName(), LocalName()));
    // Starting from the child covers its own read-only flag as well as those of this element and
    // its ancestors. Flags deeper inside the child are not looked at.
    child->CheckWritable();
    ForgetChild(child);
    ++FDocument->FRevision;
    // Must precede remove_child: Bury walks the subtree, and pugixml may reuse a freed address for
    // a new node, which would then find the old wrapper in FWrappers.
    FDocument->Bury(child->FNode);
    if (FChildIndex)
        FChildIndex->Removing(node.internal_object());
    Node(FNode).remove_child(node);
    StampChildren();
}

// Replaces attributes and children but keeps this element's name, class and wrapper, so pointers
// to the element itself stay valid while those to its former children go dead. Copying an element
// onto itself does nothing, as emptying it first would lose the content.
void TXMLNode::CopyContentFrom(const TXMLNode& source)
{
    if (!FNode || !source.FNode || &source == this)
        return;
    CheckWritable();
    ++FDocument->FRevision;
    pugi::xml_node node = Node(FNode);
    while (const pugi::xml_node child = node.first_child()) {
        FDocument->Bury(child.internal_object());
        node.remove_child(child);
    }
    // All former children are gone, so the cached slots and the index are dropped whole; both are
    // rebuilt on demand.
    std::fill(FSlots.begin(), FSlots.end(), nullptr);
    FChildIndex.reset();
    while (const pugi::xml_attribute attribute = node.first_attribute())
        node.remove_attribute(attribute);
    const pugi::xml_node from = Node(source.FNode);
    for (const pugi::xml_attribute attribute : from.attributes())
        node.append_copy(attribute);
    for (const pugi::xml_node child : from.children())
        node.append_copy(child);
    StampChildren();
}

void TXMLNode::StampChildren()
{
    // The counter belongs to the document and also stamps new wrappers, so a wrapper made anew for
    // the same element differs from its predecessor as well.
    FChildrenStamp = ++FDocument->FStamps;
}

void TXMLNode::MoveChildBefore(TXMLNode* child, TXMLNode* before)
{
    // Moving a child before itself changes nothing and leaves FRevision alone.
    if (!child || !FNode || !child->FNode || child == before)
        return;
    pugi::xml_node node = Node(FNode);
    const pugi::xml_node moved = Node(child->FNode);
    if (moved.parent() != node)
        throw EOrvException(QStringLiteral("MoveChildBefore : l'élément « %1 » n'est pas un enfant de « %2 »")
                                .arg(child->LocalName(), LocalName()));
    child->CheckWritable();
    ++FDocument->FRevision;
    // pugixml relinks the node instead of copying it, so the child's wrapper and everything below
    // it stay alive. A sibling that is null, dead or under another parent sends the child to the
    // end.
    if (before && before->FNode && Node(before->FNode).parent() == node)
        node.insert_move_before(moved, Node(before->FNode));
    else
        node.append_move(moved);
    if (FChildIndex)
        FChildIndex->Moved(moved.internal_object());
}

// The document's flag only tells CheckWritable that a walk may be needed. It stays set when the
// element becomes writable again, which costs time but refuses nothing.
void TXMLNode::SetNodeReadOnly(bool Value)
{
    FReadOnly = Value;
    if (Value && FDocument)
        FDocument->FHasReadOnlyNodes = true;
}

void TXMLNode::CheckWritable() const
{
    if (!FNode || !FDocument->FHasReadOnlyNodes)
        return;
    for (pugi::xml_node node = Node(FNode); node.type() == pugi::node_element; node = node.parent()) {
        // Find is used instead of Wrap because the flag lives in the wrapper: an ancestor without
        // one cannot be read-only, and none needs to be made.
        const TXMLNode* wrapper = FDocument->FWrappers.Find(node.internal_object());
        if (wrapper && wrapper->FReadOnly)
            throw EXMLReadOnlyNode(
                QStringLiteral("Modification refusée : l'élément « %1 » est en lecture seule.")
                    .arg(wrapper->LocalName()));
    }
}

// Looks at elements only. <A>5</A> is therefore empty here, while HasChildNodes answers true for
// it because of the text node.
bool TXMLNode::IsEmptyElement() const
{
    for (pugi::xml_node child = Node(FNode).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return false;
    return true;
}

bool TXMLNode::HasChildNodes() const
{
    return FNode && Node(FNode).first_child();
}

void TXMLNode::RaiseWrongClass(const TXMLNode& node)
{
    throw EOrvException(
        QStringLiteral("Élément « %1 » : classe de liaison inattendue").arg(node.LocalName()));
}

// --- TXMLDocument

TXMLDocument::TXMLDocument() : FDocument(std::make_unique<pugi::xml_document>()) {}

TXMLDocument::~TXMLDocument() = default;

qint64 TXMLDocument::MaxLoadSize()
{
    return gMaxLoadSize;
}

void TXMLDocument::SetMaxLoadSize(qint64 value)
{
    gMaxLoadSize = value;
}

void TXMLDocument::LoadFromBytes(const QByteArray& bytes)
{
    if (bytes.size() > gMaxLoadSize)
        throw EXMLDocumentError(
            QStringLiteral("Document XML refusé : il dépasse la taille permise (%1 octets).")
                .arg(gMaxLoadSize));
    // Parsing into a separate tree means that a refused document leaves the current tree and its
    // wrappers untouched.
    auto parsed = std::make_unique<pugi::xml_document>();
    // pugixml skips a DOCTYPE silently unless parse_doctype is given; with it the declaration
    // becomes a node that the loop below can find.
    const pugi::xml_parse_result result =
        LoadXmlBytes(*parsed, bytes, pugi::parse_default | pugi::parse_doctype);
    for (pugi::xml_node node = parsed->first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_doctype)
            throw EXMLDocumentError(
                QStringLiteral("Document XML refusé : une déclaration DOCTYPE n'est pas permise."));
    if (!result)
        throw EXMLDocumentError(QStringLiteral("Document XML invalide : %1 (position %2).")
                                    .arg(QString::fromUtf8(result.description()))
                                    .arg(result.offset));
    if (Depth(*parsed) > MaxDepth)
        throw EXMLDocumentError(
            QStringLiteral("Document XML refusé : imbrication de plus de %1 niveaux.").arg(MaxDepth));
    // Detaches the wrappers from the old tree, which the assignment then destroys. The graveyard
    // keeps them, so pointers taken before the load answer as dead.
    BuryAll();
    FDocument = std::move(parsed);
    ++FRevision;
}

// This implementation has no companion to offer and raises for any argument, naming the element.
TXMLNode* TXMLNode::FindCompanion(TXMLNode* /*Building*/)
{
    throw EOrvException(QStringLiteral("FindCompanion(Node: IXMLNode):IXMLNode ->>") + LocalName());
}

QString TXMLNode::XmlText() const
{
    if (!FNode)
        return QString();
    std::ostringstream out;
    pugi::xml_node(FNode).print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

QByteArray TXMLDocument::SaveToBytes() const
{
    std::ostringstream out;
    // format_no_declaration stops pugixml from writing its own declaration, since the one below
    // follows the byte order mark and names the encoding.
    FDocument->save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
           QByteArray::fromStdString(out.str());
}

TXMLNode* TXMLDocument::DocumentElement()
{
    const pugi::xml_node root = FDocument->document_element();
    return root ? Wrap(root.internal_object()) : nullptr;
}

// Remembers the factory for later wraps of the root. If the root was already wrapped as another
// class, a sample object reveals the mismatch and the root is bound again.
TXMLNode* TXMLDocument::DocumentElementWith(TXMLNodeFactory factory, QStringView tag)
{
    FRootFactory = factory;
    TXMLNode* root = EnsureDocumentElement(tag);
    const std::unique_ptr<TXMLNode> sample = factory ? factory() : std::make_unique<TXMLNode>();
    if (typeid(*root) != typeid(*sample))
        root = RebindDocumentElement();
    return root;
}

TXMLNode* TXMLDocument::EnsureDocumentElement(QStringView tag)
{
    pugi::xml_node root = FDocument->document_element();
    if (!root) {
        ++FRevision;
        root = FDocument->append_child(TUtf8(tag).c_str());
    }
    return Wrap(root.internal_object());
}

// The XML and FRevision do not change, but every wrapper below the root dies too, so pointers
// taken earlier must be fetched again.
TXMLNode* TXMLDocument::RebindDocumentElement()
{
    const pugi::xml_node root = FDocument->document_element();
    Bury(root.internal_object());
    return Wrap(root.internal_object());
}

TXMLNode* TXMLDocument::Wrap(pugi::xml_node_struct* node)
{
    if (TXMLNode* found = FWrappers.Find(node))
        return found;
    const pugi::xml_node parent = pugi::xml_node(node).parent();
    // The parent is wrapped first, up to the root if need be, because its class table decides the
    // class of the child. The root has no such table and uses FRootFactory.
    if (parent.type() == pugi::node_element)
        return WrapChild(*Wrap(parent.internal_object()), node);
    return Adopt(node, FRootFactory);
}

// The given parent must be the wrapper of the node's real parent, otherwise the class is taken
// from the wrong table.
TXMLNode* TXMLDocument::WrapChild(const TXMLNode& parent, pugi::xml_node_struct* node)
{
    if (TXMLNode* found = FWrappers.Find(node))
        return found;
    return WrapNewChild(parent, node, TTagText(pugi::xml_node(node).name()).View());
}

TXMLNode* TXMLDocument::WrapNewChild(const TXMLNode& parent, pugi::xml_node_struct* node, QStringView tag)
{
    return Adopt(node, parent.FactoryFor(tag));
}

TXMLNode* TXMLDocument::Adopt(pugi::xml_node_struct* node, TXMLNodeFactory factory)
{
    std::unique_ptr<TXMLNode> wrapper = factory ? factory() : std::make_unique<TXMLNode>();
    wrapper->FDocument = this;
    wrapper->FNode = node;
    wrapper->FChildrenStamp = ++FStamps;
    // Taken before the move, which leaves the unique_ptr empty.
    TXMLNode* result = wrapper.get();
    FWrappers.Insert(node, std::move(wrapper));
    return result;
}

void TXMLDocument::Bury(pugi::xml_node_struct* top)
{
    // Pre-order walk of the subtree without recursion.
    const pugi::xml_node root(top);
    pugi::xml_node node = root;
    while (node) {
        // Many nodes have no wrapper, texts for instance; the walk still goes below them. Take
        // removes the entry, so a later Wrap of a node that stays in the tree makes a fresh
        // object.
        if (std::unique_ptr<TXMLNode> wrapper = FWrappers.Take(node.internal_object())) {
            wrapper->FNode = nullptr;
            wrapper->FSlots.clear();
            wrapper->FChildIndex.reset();
            FGraveyard.push_back(std::move(wrapper));
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling())
            node = node.parent();
        // Without this stop the walk would go on to the siblings of the top element and bury their
        // wrappers too.
        if (node == root)
            break;
        node = node.next_sibling();
    }
}

void TXMLDocument::BuryAll()
{
    // Empties the whole table without walking the tree, since no node of it will remain in use.
    FWrappers.TakeAll([this](std::unique_ptr<TXMLNode> wrapper) {
        wrapper->FNode = nullptr;
        wrapper->FSlots.clear();
        wrapper->FChildIndex.reset();
        FGraveyard.push_back(std::move(wrapper));
    });
}

// From here on, pointers to dead elements dangle instead of answering as dead, so call it only
// when no caller still holds one.
void TXMLDocument::CollectGarbage()
{
    FGraveyard.clear();
}
