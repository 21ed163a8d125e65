/*
 * Checks how LibraryHeadName finds a section head in a line and cuts out its name. A single table
 * drives one loop, and a row pairs a line and the head kind asked for with the name expected, or
 * with null when the line must be refused.
 */
#include "framework/template/library_sections.h"

#include <gtest/gtest.h>

namespace
{
TEST(LibraryHeads, HeadLinesAndTheirNames)
{
    // An empty name is still a head, so it is kept apart from null. The kind matters too: {==a==}
    // [==b==] yields b for lhFirst but is refused for lhSecond.
    const struct
    {
        const char* Line;
        TLibraryHeadKind Kind;
        const char* Name;  // nullptr: no head of that kind
    } cases[] = {
        {"[== A ==]", TLibraryHeadKind::lhFirst, "A"},
        {"[[==x==]", TLibraryHeadKind::lhFirst, "x"},
        {"[=[==y==] tail", TLibraryHeadKind::lhFirst, "y"},
        {"==] [==z", TLibraryHeadKind::lhFirst, ""},
        {"[==n=]", TLibraryHeadKind::lhFirst, nullptr},
        {"x [=", TLibraryHeadKind::lhFirst, nullptr},
        {"[==", TLibraryHeadKind::lhFirst, nullptr},
        {"{==L==}", TLibraryHeadKind::lhSecond, "L"},
        {"{=={==w==}", TLibraryHeadKind::lhSecond, "{==w"},
        {"{==a==} [==b==]", TLibraryHeadKind::lhSecond, nullptr},
        {"{==a==} [==b==]", TLibraryHeadKind::lhFirst, "b"},
        {"{==a==} [==b", TLibraryHeadKind::lhSecond, "a"},
        {"a=b", TLibraryHeadKind::lhSecond, nullptr},
    };
    for (const auto& c : cases) {
        QString name;
        const bool head = LibraryHeadName(QString::fromUtf8(c.Line), c.Kind, name);
        EXPECT_EQ(head, c.Name != nullptr) << c.Line;
        // Skips the name when the line above has already failed, since a null Name cannot be
        // compared as text.
        if (head && c.Name) {
            EXPECT_EQ(name.toStdString(), c.Name) << c.Line;
        }
    }
}
}  // namespace
