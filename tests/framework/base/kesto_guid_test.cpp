/*
 * Checks the text form of GUIDs in both directions: writing gives braces and upper case, reading
 * takes either case but otherwise insists on the exact layout. New GUIDs are random, so those
 * checks compare shape and round trip, not fixed values.
 */
#include "framework/base/kesto_guid.h"

#include "framework/base/orv_exception.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(KestoGuid, TextIsBracedUpperCaseAndReadsBack)
{
    const QUuid guid = TKestoGUID::NewGuid();
    const QString text = TKestoGUID::ToString(guid);
    // 32 digits, 4 dashes and 2 braces make 38 characters.
    EXPECT_EQ(text.size(), 38);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    EXPECT_TRUE(TKestoGUID::EqualGuids(TKestoGUID::FromString(text), guid));
    EXPECT_TRUE(TKestoGUID::EqualGuids(TKestoGUID::FromString(text.toLower()), guid));
    EXPECT_EQ(TKestoGUID::ToQuotedString(guid), u'\'' + text + u'\'');
    EXPECT_FALSE(TKestoGUID::EqualGuids(guid, TKestoGUID::NewGuid()));
}

TEST(KestoGuid, EmptyGuid)
{
    EXPECT_TRUE(TKestoGUID::IsEmptyGuid(TKestoGUID::EmptyGuid()));
    EXPECT_EQ(TKestoGUID::ToString(TKestoGUID::EmptyGuid()),
              QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_FALSE(TKestoGUID::IsEmptyGuid(TKestoGUID::NewGuid()));
}

TEST(KestoGuid, MalformedTextsRaiseAConversionError)
{
    // The cases with a wrong digit or a misplaced dash also have 38 characters, so checking the
    // length alone would let them through.
    const char* texts[] = {
        "",
        "6F9619FF-8B86-D011-B42D-00C04FC964FF",     // no braces
        "{6F9619FF-8B86-D011-B42D-00C04FC964F}",    // a digit short
        "{6F9619FF-8B86-D011-B42D-00C04FC964FG}",   // not hexadecimal
        "{6F9619FF8B86-D011-B42D-00C04FC964FF0}",   // dash misplaced
        " {6F9619FF-8B86-D011-B42D-00C04FC964FF}",  // leading blank
    };
    for (const char* text : texts)
        EXPECT_THROW(TKestoGUID::FromString(QString::fromLatin1(text)), EConvertError) << text;
}
