#pragma once

#include "document/core/xml_child_index.h"
#include "document/core/xml_child_row_index.h"
#include "document/core/xml_wrapper_table.h"
#include "framework/base/orv_exception.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace pugi
{
class xml_document;
struct xml_node_struct;
}  // namespace pugi

class TXMLDocument;
class TXMLNode;

// A change refused because the element, or one above it, is read-only.
class EXMLReadOnlyNode : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// A document that cannot be loaded: not XML, too large, too deep, or with a
// document type declaration.
class EXMLDocumentError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// How a class reaches one registered child.
enum class TXMLChildKind
{
    Value,    // a value element
    Element,  // an element of its own class
    Text,     // a plain child read and written as its text
    Integer,  // a plain child holding a whole number
    Boolean,  // a plain child holding "1" or "0"
    List,     // a collection element
};

using TXMLNodeFactory = std::unique_ptr<TXMLNode> (*)();

// A class whose rules belong to a layer above the one that registers it
// declares `static inline TXMLNodeFactory InstalledClass`; the upper layer
// sets it to its own subclass, and until then the class itself is made.
template <class T> std::unique_ptr<TXMLNode> TXMLNodeFactoryOf()
{
    if constexpr (requires { T::InstalledClass; }) {
        // A subclass installed with its own factory sees the same member.
        if (T::InstalledClass && T::InstalledClass != &TXMLNodeFactoryOf<T>)
            return T::InstalledClass();
    }
    return std::make_unique<T>();
}

// One registered child of a class: its tag and the class that wraps it
// (none for plain children).
struct TXMLChildRow
{
    TXMLChildKind Kind;
    QStringView Tag;
    TXMLNodeFactory Factory;
};

// Every class declared with ORV_XML_CHILDREN, for the tests that walk them.
struct TXMLClassEntry
{
    QStringView Name;
    std::span<const TXMLChildRow> (*Rows)();
};
bool RegisterXMLClass(QStringView name, std::span<const TXMLChildRow> (*rows)());
std::span<const TXMLClassEntry> RegisteredXMLClasses();

// The wrapper of one element of a TXMLDocument. The document makes exactly
// one wrapper per element, of the class that the parent's table registers
// for the element's tag, and keeps it as long as the element lives; change
// handlers live in the wrapper, so every path to an element reaches them.
// Once its element is deleted a wrapper is dead: it stays valid memory
// until the document collects its garbage, reads give empty values and
// writes do nothing.
class TXMLNode
{
public:
    TXMLNode() = default;
    virtual ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // The children this class registers; a plain element registers none.
    virtual std::span<const TXMLChildRow> ChildTable() const { return {}; }
    // The same by tag; none for a plain element.
    virtual const TXMLChildRowIndex* ChildRowIndex() const { return nullptr; }
    // The class of a child of this tag: the table's, else a plain element.
    virtual TXMLNodeFactory FactoryFor(QStringView tag) const;

    TXMLDocument* OwnerDocument() const { return FDocument; }
    bool IsAlive() const { return FNode != nullptr; }
    QString LocalName() const;
    // LocalName() == tag, without making the text.
    bool HasLocalName(QStringView tag) const;
    // None for the document element.
    TXMLNode* ParentNode() const;

    // The element with its whole content, as the document writes it.
    QString XmlText() const;

    // The element's own text (its first text child).
    QString Text() const;
    void SetText(const QString& value);
    // The same as UTF-8 bytes, for texts too large to copy twice (an
    // attached file's Base64).
    QByteArray TextBytes() const;
    void SetTextBytes(const QByteArray& value);

    bool HasAttribute(QStringView name) const;
    // Empty when absent.
    QString Attribute(QStringView name) const;
    void SetAttribute(QStringView name, const QString& value);
    void RemoveAttribute(QStringView name);

    // The first child element of that tag, appended empty when missing.
    TXMLNode* ChildNode(QStringView tag);
    // The same, never creating; none when missing.
    TXMLNode* FindChildNode(QStringView tag) const;
    // Whether there is one, and that child's text (empty when missing):
    // reads that reach no wrapper.
    bool HasChildElement(QStringView tag) const;
    QString FindChildText(QStringView tag) const;
    template <class T> T* ChildByName(QStringView tag) { return As<T>(ChildNode(tag)); }
    template <class T> T* FindChild(QStringView tag) const
    {
        TXMLNode* child = FindChildNode(tag);
        return child ? As<T>(child) : nullptr;
    }

    // Plain children; reading creates a missing child, as every getter does.
    QString ChildText(QStringView tag);
    void SetChildText(QStringView tag, const QString& value);
    int ChildInteger(QStringView tag);  // 0 when empty or not a number
    void SetChildInteger(QStringView tag, int value);
    bool ChildBoolean(QStringView tag);  // true above 0
    void SetChildBoolean(QStringView tag, bool value);

    // A new empty child element, appended as the last child or inserted
    // before `before` (appended when `before` is none).
    TXMLNode* AppendChild(QStringView tag);
    TXMLNode* InsertChildBefore(QStringView tag, TXMLNode* before);
    // Moves `child` before `before` (to the end when `before` is none),
    // keeping its wrapper. Raises when `child` is not a child.
    void MoveChildBefore(TXMLNode* child, TXMLNode* before);
    // Child elements in order.
    std::vector<TXMLNode*> ChildElements() const;
    // Those of that tag, reaching no other child's wrapper.
    std::vector<TXMLNode*> ChildElementsNamed(QStringView tag) const;
    // The same, each as T (raises on another class, as As does).
    template <class T> std::vector<T*> ChildElementsAs(QStringView tag) const
    {
        std::vector<T*> typed;
        for (TXMLNode* child : ChildElementsNamed(tag))
            typed.push_back(As<T>(child));
        return typed;
    }
    // How many there are, without reaching their wrappers.
    int ChildElementCount() const;
    int ChildElementCountNamed(QStringView tag) const;
    // Changes whenever a child element is added to this element or taken
    // from it (not when one moves), and differs between the wrappers an
    // element had: a reader keeps what it derived from the children while
    // the stamp stays, without counting them.
    quint64 ChildrenStamp() const { return FChildrenStamp; }
    // How many elements the path of tags leads to below this element, each
    // step going to every child of that tag (u"*": every child element),
    // without reaching any wrapper: a limit can be checked on a hostile
    // document before it costs more than its parse.
    qint64 CountElementsAlong(std::initializer_list<QStringView> Path) const;
    // A copy of `source` (of any document) appended as the last child, with
    // fresh wrappers and no handlers.
    TXMLNode* AppendDeepCopy(const TXMLNode& source);
    // Removes `child` and its subtree; their wrappers die and are freed by
    // the document's CollectGarbage. Raises when `child` is not a child.
    void DeleteChild(TXMLNode* child);
    // Makes the element's attributes, text and children copies of those of
    // `source` (an element of any document), in place: the element keeps
    // its wrapper and handlers, no handler runs, and the wrappers of the
    // children it had die as with DeleteChild.
    void CopyContentFrom(const TXMLNode& source);
    // No child element.
    bool IsEmptyElement() const;
    // Any child at all, a text included.
    bool HasChildNodes() const;

    // The read-only state, kept by the wrapper and never saved: a read-only
    // element and everything below it refuse every change (texts,
    // attributes, children added, moved or removed, the element's own
    // removal) with EXMLReadOnlyNode, leaving the document as it was. A
    // getter still makes the missing child it reads.
    void SetNodeReadOnly(bool Value);
    bool IsNodeReadOnly() const { return FReadOnly; }
    // Raises EXMLReadOnlyNode when the element or one above it is read-only;
    // a caller that writes several elements checks them all first.
    void CheckWritable() const;

    // The same item in the other building (Building none) or in Building.
    // Classes that have companions answer; any other raises.
    virtual TXMLNode* FindCompanion(TXMLNode* Building);

    // A plain child's whole number (VarToIntDef with 0).
    static int TextAsInteger(const QString& text);

    // The wrapper as T; raises when the element is of another class.
    template <class T> static T* As(TXMLNode* node)
    {
        if (!node)
            return nullptr;
        T* typed = dynamic_cast<T*>(node);
        if (!typed)
            RaiseWrongClass(*node);
        return typed;
    }

protected:
    // The child of a registered slot, cached once reached.
    TXMLNode* SlotChild(int slot, QStringView tag);
    template <class T> T* SlotChildAs(int slot, QStringView tag) { return As<T>(SlotChild(slot, tag)); }

private:
    friend class TXMLDocument;
    [[noreturn]] static void RaiseWrongClass(const TXMLNode& node);
    void ForgetChild(const TXMLNode* child);
    TXMLNode* InsertChild(QStringView tag, TXMLNode* before);

    void StampChildren();
    // The first child element of that name (UTF-8), through the index once
    // the element is read by name again and again and holds many children.
    pugi::xml_node_struct* FirstChildNamed(const char* Name) const;
    // Keep the index true; `Child` is an element of this one.
    void ChildAdded(pugi::xml_node_struct* Child, bool AtEnd);

    TXMLDocument* FDocument = nullptr;
    pugi::xml_node_struct* FNode = nullptr;
    quint64 FChildrenStamp = 0;
    std::vector<TXMLNode*> FSlots;
    mutable std::unique_ptr<TXMLChildIndex> FChildIndex;
    mutable std::uint8_t FNameReads = 0;  // reads by name without the index
    bool FReadOnly = false;
};

// A parsed XML document and the wrappers of its elements.
class TXMLDocument
{
public:
    TXMLDocument();
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    // The largest document loaded, in bytes (256 MB unless set).
    static qint64 MaxLoadSize();
    static void SetMaxLoadSize(qint64 value);
    // Deeper element nesting is refused.
    static constexpr int MaxDepth = 64;

    // Replaces the content by the parsed bytes: the encoding is the one a
    // byte-order mark names, else the declaration's (windows-1252
    // included), else UTF-8. Raises EXMLDocumentError (the content is then
    // left as it was) for a document over the size cap, a document type
    // declaration, nesting deeper than MaxDepth or bytes that are no XML.
    void LoadFromBytes(const QByteArray& bytes);
    // UTF-8 with byte-order mark, our own declaration, no indentation.
    QByteArray SaveToBytes() const;

    // The document element, none when the document is empty.
    TXMLNode* DocumentElement();
    // Binds the document element with class T (an empty document gets one
    // of that tag) and answers it.
    template <class T> T* DocumentElementAs(QStringView tag)
    {
        FRootFactory = &TXMLNodeFactoryOf<T>;
        TXMLNode* root = EnsureDocumentElement(tag);
        // A root first reached with another class is bound again, with
        // everything below it.
        if (!dynamic_cast<T*>(root))
            root = RebindDocumentElement();
        return TXMLNode::As<T>(root);
    }
    // The same with the class that `factory` makes, for callers that are
    // given the root's class at run time.
    TXMLNode* DocumentElementWith(TXMLNodeFactory factory, QStringView tag);

    // Frees the wrappers of deleted elements. Run it when no handler can
    // be running (at idle, on close).
    void CollectGarbage();
    int DeadWrapperCount() const { return static_cast<int>(FGraveyard.size()); }
    // Grows with every change of content (elements, texts, attributes), so
    // that a reader may keep what it derived while the number stays.
    quint64 Revision() const { return FRevision; }
    int WrapperCount() const { return static_cast<int>(FWrappers.Size()); }

private:
    friend class TXMLNode;
    TXMLNode* Wrap(pugi::xml_node_struct* node);
    // The same for a child of `parent`'s element, whose wrapper is known.
    TXMLNode* WrapChild(const TXMLNode& parent, pugi::xml_node_struct* node);
    // The wrapper of an element just made under `parent`'s element, which
    // can have none yet: made without looking for one.
    TXMLNode* WrapNewChild(const TXMLNode& parent, pugi::xml_node_struct* node, QStringView tag);
    TXMLNode* Adopt(pugi::xml_node_struct* node, TXMLNodeFactory factory);
    TXMLNode* EnsureDocumentElement(QStringView tag);
    TXMLNode* RebindDocumentElement();
    // Moves the wrappers of `node` and everything below it to the graveyard.
    void Bury(pugi::xml_node_struct* node);
    void BuryAll();

    std::unique_ptr<pugi::xml_document> FDocument;
    TXMLWrapperTable FWrappers;
    std::vector<std::unique_ptr<TXMLNode>> FGraveyard;
    TXMLNodeFactory FRootFactory = nullptr;
    quint64 FRevision = 0;
    quint64 FStamps = 0;  // the last children stamp given
    // Until an element is made read-only no change looks above itself.
    bool FHasReadOnlyNodes = false;
};

// Declares the registered children of a class from an X-macro list of rows
// X(Kind, Tag, Class) (Class is ignored for plain kinds): the slot enum,
// the child table, the class's entry in the registry and the accessors:
// `Class* Get_Tag()` for value elements, elements and lists; `Get_Tag()`
// and `Set_Tag(v)` of QString, int or bool for plain children. A getter
// creates a missing child. The tag is the row's spelling, as stored.
#define ORV_XML_CHILDREN(ClassName, ROWS)                                                                    \
public:                                                                                                      \
    enum class Slot                                                                                          \
    {                                                                                                        \
        ROWS(ORV_XML_SLOT_) SlotCount                                                                        \
    };                                                                                                       \
    static std::span<const TXMLChildRow> ChildRows()                                                         \
    {                                                                                                        \
        static const TXMLChildRow rows[] = {ROWS(ORV_XML_ROW_)};                                             \
        return rows;                                                                                         \
    }                                                                                                        \
    std::span<const TXMLChildRow> ChildTable() const override                                                \
    {                                                                                                        \
        return ChildRows();                                                                                  \
    }                                                                                                        \
    const TXMLChildRowIndex* ChildRowIndex() const override                                                  \
    {                                                                                                        \
        static const TXMLChildRowIndex index(ChildRows());                                                   \
        return &index;                                                                                       \
    }                                                                                                        \
    ROWS(ORV_XML_ACCESSORS_)                                                                                 \
                                                                                                             \
private:                                                                                                     \
    static inline const bool ClassRegistered = RegisterXMLClass(u"" #ClassName, &ClassName::ChildRows);      \
                                                                                                             \
public:

#define ORV_XML_SLOT_(Kind, Tag, Class) Tag,
#define ORV_XML_ROW_(Kind, Tag, Class)                                                                       \
    TXMLChildRow{TXMLChildKind::Kind, u"" #Tag, ORV_XML_FACTORY_##Kind(Class)},
#define ORV_XML_FACTORY_Value(Class) &TXMLNodeFactoryOf<Class>
#define ORV_XML_FACTORY_Element(Class) &TXMLNodeFactoryOf<Class>
#define ORV_XML_FACTORY_List(Class) &TXMLNodeFactoryOf<Class>
#define ORV_XML_FACTORY_Text(Class) nullptr
#define ORV_XML_FACTORY_Integer(Class) nullptr
#define ORV_XML_FACTORY_Boolean(Class) nullptr
#define ORV_XML_ACCESSORS_(Kind, Tag, Class) ORV_XML_ACCESSOR_##Kind(Tag, Class)
#define ORV_XML_NODE_GETTER_(Tag, Class)                                                                     \
    Class* Get_##Tag()                                                                                       \
    {                                                                                                        \
        return SlotChildAs<Class>(static_cast<int>(Slot::Tag), u"" #Tag);                                    \
    }
#define ORV_XML_ACCESSOR_Value(Tag, Class) ORV_XML_NODE_GETTER_(Tag, Class)
#define ORV_XML_ACCESSOR_Element(Tag, Class) ORV_XML_NODE_GETTER_(Tag, Class)
#define ORV_XML_ACCESSOR_List(Tag, Class) ORV_XML_NODE_GETTER_(Tag, Class)
#define ORV_XML_ACCESSOR_Text(Tag, Class)                                                                    \
    QString Get_##Tag()                                                                                      \
    {                                                                                                        \
        return SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)->Text();                                     \
    }                                                                                                        \
    void Set_##Tag(const QString& value)                                                                     \
    {                                                                                                        \
        SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)->SetText(value);                                    \
    }
#define ORV_XML_ACCESSOR_Integer(Tag, Class)                                                                 \
    int Get_##Tag()                                                                                          \
    {                                                                                                        \
        return TXMLNode::TextAsInteger(SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)->Text());            \
    }                                                                                                        \
    void Set_##Tag(int value)                                                                                \
    {                                                                                                        \
        SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)->SetText(QString::number(value));                   \
    }
#define ORV_XML_ACCESSOR_Boolean(Tag, Class)                                                                 \
    bool Get_##Tag()                                                                                         \
    {                                                                                                        \
        return TXMLNode::TextAsInteger(SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)->Text()) > 0;        \
    }                                                                                                        \
    void Set_##Tag(bool value)                                                                               \
    {                                                                                                        \
        SlotChild(static_cast<int>(Slot::Tag), u"" #Tag)                                                     \
            ->SetText(value ? QStringLiteral("1") : QStringLiteral("0"));                                    \
    }
