/*
 * Turns the text of a node's plain child elements into typed values and back. One inline function
 * fetches the text, and the other three convert it or fall back to the caller's default. The
 * macros, placed in a class derived from TXMLNode, generate a getter and a setter named after the
 * child's tag, with the object itself as the node.
 */
#pragma once

#include "document/core/xml_node.h"
#include "framework/base/var_convert.h"

#include <QString>
#include <QStringView>

// Plain children of the measure elements. Reading never adds a missing
// child (a list walked for the screen must leave the document as it was);
// a missing or empty child gives the default. Writing adds the child.
namespace detail
{

// Missing and empty children both come back as an empty string, so the typed readers need one test
// for the two cases. Node is dereferenced unchecked and must not be null.
inline QString MeasureText(const TXMLNode* Node, QStringView Tag)
{
    const TXMLNode* child = Node->FindChildNode(Tag);
    return child ? child->Text() : QString();
}

// A stored zero stays distinct from a missing child: with Default 5, the text "0" reads as 0,
// while no child gives 5.
inline int MeasureInteger(const TXMLNode* Node, QStringView Tag, int Default)
{
    const QString text = MeasureText(Node, Tag);
    return text.isEmpty() ? Default : VarToIntDef(text, Default);
}

inline double MeasureNumber(const TXMLNode* Node, QStringView Tag, double Default)
{
    const QString text = MeasureText(Node, Tag);
    return text.isEmpty() ? Default : VarToFloatDef(text, Default);
}

// With Default true, a flag that the document lacks reads as true until the setter writes it.
inline bool MeasureBoolean(const TXMLNode* Node, QStringView Tag, bool Default)
{
    const QString text = MeasureText(Node, Tag);
    return text.isEmpty() ? Default : VarToBoolDef(text, Default);
}

}  // namespace detail

// Getter and setter of one plain child, of the kind named.
#define ORV_MEASURE_TEXT(Tag)                                                                                \
    QString Get_##Tag() const                                                                                \
    {                                                                                                        \
        return detail::MeasureText(this, u"" #Tag);                                                          \
    }                                                                                                        \
    void Set_##Tag(const QString& value)                                                                     \
    {                                                                                                        \
        SetChildText(u"" #Tag, value);                                                                       \
    }
// The literal u"" and the stringized tag join into one UTF-16 literal, so the tag ID gives
// Get_ID() and reads the child "ID". Default is pasted into the getter and evaluated at each read.
#define ORV_MEASURE_INTEGER(Tag, Default)                                                                    \
    int Get_##Tag() const                                                                                    \
    {                                                                                                        \
        return detail::MeasureInteger(this, u"" #Tag, Default);                                              \
    }                                                                                                        \
    void Set_##Tag(int value)                                                                                \
    {                                                                                                        \
        SetChildInteger(u"" #Tag, value);                                                                    \
    }
// The stored text is formed by FloatToPointStr and read back through VarToFloatDef, so the two
// must agree on the number format.
#define ORV_MEASURE_NUMBER(Tag, Default)                                                                     \
    double Get_##Tag() const                                                                                 \
    {                                                                                                        \
        return detail::MeasureNumber(this, u"" #Tag, Default);                                               \
    }                                                                                                        \
    void Set_##Tag(double value)                                                                             \
    {                                                                                                        \
        SetChildText(u"" #Tag, FloatToPointStr(value));                                                      \
    }
// Writing false stores it instead of removing the child, which matters where Default is true: a
// missing child would read as true.
#define ORV_MEASURE_BOOLEAN(Tag, Default)                                                                    \
    bool Get_##Tag() const                                                                                   \
    {                                                                                                        \
        return detail::MeasureBoolean(this, u"" #Tag, Default);                                              \
    }                                                                                                        \
    void Set_##Tag(bool value)                                                                               \
    {                                                                                                        \
        SetChildBoolean(u"" #Tag, value);                                                                    \
    }
