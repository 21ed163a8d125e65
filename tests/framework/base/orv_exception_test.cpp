#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

TEST(EOrvException, NoCaseMessageKeepsStoredLineBreaks)
{
    const ENoCaseForValue error(15, QStringLiteral("Class function TOrvZqProjectTypes.TypeFromXML"));
    EXPECT_EQ(error.Message(), QStringLiteral("Aucun cas de prévu pour la valeur : 15\\n\\nProcédure : "
                                              "Class function TOrvZqProjectTypes.TypeFromXML"));
    EXPECT_STREQ(error.what(), error.Message().toUtf8().constData());
}
