/*
 * Exercises how a default is picked from the "New", "Exist" and "Def" attributes and then written
 * into the empty value nodes of a tree. PickDefaultAttribute tries New, Exist, Def when new is
 * preferred and Exist, New, Def otherwise. ApplyTemplateDefaults uses the same preference, so its
 * second argument decides which attribute fills a node.
 */
#include "document/core/template_defaults.h"

#include "document/core/xml_node.h"

#include <gtest/gtest.h>

namespace
{

// The node returned belongs to the document passed in, so the caller keeps that document alive
// while using it.
TXMLNode* Load(TXMLDocument& document, const char* xml)
{
    document.LoadFromBytes(xml);
    return document.DocumentElement();
}

}  // namespace

TEST(TemplateDefaultsTest, TheFirstAttributePresentDecides)
{
    const struct
    {
        const char* Xml;
        bool PreferNew;
        const char* Expected;  // nullptr: no value
    } cases[] = {
        {R"(<V New="3" Exist="2" Def="1"/>)", true, "3"},
        {R"(<V New="3" Exist="2" Def="1"/>)", false, "2"},
        {R"(<V Exist="2" Def="1"/>)", true, "2"},
        {R"(<V New="3" Def="1"/>)", false, "3"},
        {R"(<V Def="1"/>)", false, "1"},
        // An empty attribute stops the search: no value, "Def" unread.
        {R"(<V New="" Def="1"/>)", true, nullptr},
        {R"(<V New="" Exist="2" Def="1"/>)", false, "2"},
        {R"(<V/>)", true, nullptr},
    };
    for (const auto& c : cases) {
        TXMLDocument document;
        // An optional separates "no value" from a text, which is why the null entries of the table
        // are checked apart.
        const std::optional<QString> value = PickDefaultAttribute(*Load(document, c.Xml), c.PreferNew);
        if (c.Expected)
            EXPECT_EQ(value, QString::fromLatin1(c.Expected)) << c.Xml << " " << c.PreferNew;
        else
            EXPECT_FALSE(value.has_value()) << c.Xml << " " << c.PreferNew;
    }
}

TEST(TemplateDefaultsTest, EmptyNodesTakeTheirDefaultAndKeepOnlyDef)
{
    TXMLDocument document;
    TXMLNode* root =
        Load(document, R"(<Root><E><Value Exist="2" New="3"/><ValueDouble Exist="2" New="3"/></E>)"
                       R"(<T><Value New="4" Exist="5">kept</Value></T>)"
                       R"(<U><ValueDouble New="" Def="7"/></U></Root>)");
    // The value nodes sit one level below the root's children, so the call has to descend. With
    // new preferred, E takes 3 over 2; the chosen number becomes both text and Def, and New and
    // Exist go away.
    ApplyTemplateDefaults(*root, true);
    EXPECT_EQ(root->FindChildNode(u"E")->XmlText(),
              R"(<E><Value Def="3">3</Value><ValueDouble Def="3">3</ValueDouble></E>)");
    // A node with a text keeps its attributes; an empty default changes nothing.
    EXPECT_EQ(root->FindChildNode(u"T")->XmlText(), R"(<T><Value New="4" Exist="5">kept</Value></T>)");
    EXPECT_EQ(root->FindChildNode(u"U")->XmlText(), R"(<U><ValueDouble New="" Def="7"/></U>)");
}

TEST(TemplateDefaultsTest, AnExistingBuildingTakesExist)
{
    TXMLDocument document;
    TXMLNode* root = Load(document, R"(<Root><ValueDouble Exist="2" New="3" Def="1"/></Root>)");
    // Exist wins here, and its 2 also replaces the old Def of 1.
    ApplyTemplateDefaults(*root, false);
    EXPECT_EQ(root->XmlText(), R"(<Root><ValueDouble Def="2">2</ValueDouble></Root>)");
}
