#include "document/core/xml_child_row_index.h"
#include "document/core/xml_node.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

const QStringView Names[] = {u"A", u"Bb", u"Ccc", u"D", u"Eé", u"F", u"G", u"H", u"I", u"J", u"K", u"Lost"};

// The first child of that tag as a walk over every child finds it.
TXMLNode* FirstByWalk(const TXMLNode& Parent, QStringView Tag)
{
    for (TXMLNode* child : Parent.ChildElements())
        if (child->LocalName() == Tag)
            return child;
    return nullptr;
}

void ExpectReadsAsAWalk(const TXMLNode& Parent)
{
    for (QStringView tag : Names) {
        TXMLNode* expected = FirstByWalk(Parent, tag);
        ASSERT_EQ(Parent.FindChildNode(tag), expected) << tag.toString().toStdString();
        ASSERT_EQ(Parent.HasChildElement(tag), expected != nullptr);
        ASSERT_EQ(Parent.FindChildText(tag), expected ? expected->Text() : QString());
    }
}

TEST(XmlChildIndexTest, RandomChangesOfChildrenReadAsAWalkOverThem)
{
    // An element grows past the walk that builds its index, then every way
    // of changing its children must keep "the first of that name" true:
    // added at the end or before another, moved, deleted, written as text.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        TXMLDocument document;
        document.LoadFromBytes("<Root><Parent/><Source><X>1</X></Source></Root>");
        TXMLNode* root = document.DocumentElement();
        TXMLNode* parent = root->FindChildNode(u"Parent");
        int written = 0;
        auto anyName = [&] { return Names[random() % (std::size(Names) - 1)]; };
        auto anyChild = [&]() -> TXMLNode* {
            const std::vector<TXMLNode*> children = parent->ChildElements();
            return children.empty() ? nullptr : children[random() % children.size()];
        };
        for (int step = 0; step < 3000; ++step) {
            switch (random() % 8) {
            case 0:
            case 1:
                parent->AppendChild(anyName())->SetText(QString::number(++written));
                break;
            case 2:
                parent->InsertChildBefore(anyName(), anyChild())->SetText(QString::number(++written));
                break;
            case 3:
                parent->MoveChildBefore(anyChild(), random() % 4 == 0 ? nullptr : anyChild());
                break;
            case 4:
                if (TXMLNode* child = anyChild())
                    parent->DeleteChild(child);
                break;
            case 5:
                parent->SetChildText(anyName(), QString::number(++written));
                break;
            case 6:
                ASSERT_TRUE(parent->AppendDeepCopy(*root->FindChildNode(u"Source"))->HasLocalName(u"Source"));
                break;
            default:
                // Reads between changes are what build and use the index.
                ExpectReadsAsAWalk(*parent);
            }
            if (step % 1000 == 999 && random() % 2 == 0)
                parent->CopyContentFrom(*root->FindChildNode(u"Source"));
        }
        ExpectReadsAsAWalk(*parent);
    }
}

TEST(XmlChildIndexTest, ALoadedElementWithManyChildrenFindsEachNameFirstAndMissesTheAbsent)
{
    QByteArray xml = "<Root>";
    for (int i = 0; i < 40; ++i)
        xml += "<C" + QByteArray::number(i % 20) + ">" + QByteArray::number(i) + "</C" +
               QByteArray::number(i % 20) + ">";
    xml += "</Root>";
    TXMLDocument document;
    document.LoadFromBytes(xml);
    TXMLNode* root = document.DocumentElement();
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(root->FindChildText(QStringLiteral("C%1").arg(i)), QString::number(i));
    EXPECT_FALSE(root->HasChildElement(u"C20"));
    EXPECT_FALSE(root->HasChildElement(u"C"));
    EXPECT_EQ(root->FindChildNode(u"c1"), nullptr);
}

TEST(XmlChildRowIndexTest, FindsEveryRowByItsTagAndNoneForAnyOtherTag)
{
    // Enough rows to wrap around the array, tags that differ in one letter,
    // in case or in length, and one beyond ASCII.
    std::vector<QString> tags;
    for (int i = 0; i < 300; ++i)
        tags.push_back(QStringLiteral("Zones%1").arg(i));
    tags.push_back(QStringLiteral("Énergie"));
    std::vector<TXMLChildRow> rows;
    for (const QString& tag : tags)
        rows.push_back({TXMLChildKind::Text, tag, nullptr});
    const TXMLChildRowIndex index(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(index.Find(tags[i]), &rows[i]);
    for (QStringView absent : {u"zones1", u"Zones", u"Zones300", u"Zones10 ", u"Energie", u""})
        EXPECT_EQ(index.Find(absent), nullptr);
    EXPECT_EQ(TXMLChildRowIndex(std::span<const TXMLChildRow>()).Find(u"Zones1"), nullptr);
}

}  // namespace
