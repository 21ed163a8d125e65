/*
 * Reads and writes named value lists held as XML nodes. A container builds its lists and each list
 * builds its entries, with the class chosen by tag at each level and other tags left to the base.
 * Numbers that are missing or unreadable fall back to a default instead of failing.
 */
#include "document/programme/value_lists.h"

#include "framework/base/var_convert.h"

namespace
{

constexpr int InUse = -1;

int IntegerOr(const QString& text, int Default)
{
    return text.isEmpty() ? Default : VarToIntDef(text, Default);
}

}  // namespace

int TXMLListData::Get_ReplacedByID()
{
    return IntegerOr(ChildText(u"ReplacedByID"), InUse);
}

void TXMLListData::Set_ReplacedByID(int value)
{
    SetChildInteger(u"ReplacedByID", value);
}

TXMLNodeFactory TXMLItemList::FactoryFor(QStringView tag) const
{
    return tag == u"ListData" ? &TXMLNodeFactoryOf<TXMLListData> : TXMLNode::FactoryFor(tag);
}

QString TXMLItemList::Read(QStringView name) const
{
    if (HasAttribute(name))
        return Attribute(name);
    const TXMLNode* child = FindChildNode(name);
    return child ? child->Text() : QString();
}

QString TXMLItemList::Get_Name() const
{
    return Read(u"Name");
}

int TXMLItemList::Get_DefaultID() const
{
    return IntegerOr(Read(u"DefaultID"), 0);
}

void TXMLItemList::Set_Name(const QString& value)
{
    // Written as an attribute, which Read looks at first, so a child element of the same name no
    // longer counts.
    SetAttribute(u"Name", value);
}

void TXMLItemList::Set_DefaultID(int value)
{
    SetAttribute(u"DefaultID", QString::number(value));
}

TXMLNodeFactory TXMLListsContainer::FactoryFor(QStringView tag) const
{
    return tag == u"ItemList" ? &TXMLNodeFactoryOf<TXMLItemList> : TXMLNode::FactoryFor(tag);
}
