// A variable library is a file a user may be sent: values of any length
// and types or indexes far past their alternatives give the last one,
// after no more steps than the value has separators.
#include "simulation/model/sim_var_file.h"

#include "framework/template/input_file.h"

#include <climits>

#include <gtest/gtest.h>

namespace
{

QString Items(int Count, QChar Separator)
{
    QString value;
    value.reserve(Count * 7);
    for (int i = 0; i < Count; ++i) {
        if (i > 0)
            value += Separator;
        value += QString::number(i);
    }
    return value;
}

TEST(HostileVarFile, AnIndexOrTypePastTheAlternativesGivesTheLastOne)
{
    struct TCase
    {
        QString Value;
        int Index, Calculation, Rule;
        QString Expected;
    };
    const TCase cases[] = {
        {Items(100'000, u'|'), INT_MAX, 1, 1, QStringLiteral("99999")},
        {Items(100'000, u'!'), 0, INT_MAX, 1, QStringLiteral("99999")},
        {Items(100'000, u'\u00A6'), 0, 1, INT_MAX, QStringLiteral("99999")},
        {QStringLiteral("a!b\u00A6c|d"), INT_MAX, INT_MAX, INT_MAX, QStringLiteral("d")},
        {QStringLiteral("a!b\u00A6c|d"), INT_MIN, INT_MIN, INT_MIN, QStringLiteral("d")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TOrvvarFile::GetVar(c.Value, c.Index, 1, c.Calculation, c.Rule), c.Expected);
}

TEST(HostileVarFile, ATenMegabyteLineIsReadWhole)
{
    const QString longItem(10 * 1024 * 1024, u'7');
    TOrvCustomInputFile library;
    library.loadLib(TStringList(QStringList{QStringLiteral("[==V.SYS==]"),
                                            QStringLiteral("LONG=1|") + longItem, QStringLiteral("NEXT=2")}));
    const TOrvvarFile vars(&library, QStringLiteral("V.SYS"));
    // No cut at 255 characters: the item is the whole text.
    EXPECT_EQ(vars.GetVarS(QStringLiteral("LONG"), INT_MAX).size(), longItem.size());
    EXPECT_EQ(vars.GetVarI(QStringLiteral("LONG"), 1), -1);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("LONG"), 0), 1);
    EXPECT_EQ(vars.GetVarI(QStringLiteral("NEXT"), 0), 2);
}

}  // namespace
