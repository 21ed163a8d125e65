/*
 * Checks the table of measure codes and the label lookup. The first test fills a list of its own
 * and inspects each row; the second looks up labels and then fills the shared table again to see
 * that it doesn't grow.
 */
#include "document/core/measure_codes.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(MeasureCodesTest, TableHoldsEveryCodeOnceInOrder)
{
    TStringList table;
    FillMeasureCodeTable(table);
    ASSERT_EQ(table.Count(), 218);
    EXPECT_EQ(table.Names(0), "BEA0001");
    EXPECT_EQ(table.Names(217), "TEU1299");
    // Three capitals, four digits, one equals sign and a label that isn't empty; a second equals
    // sign in the label fails the match.
    const QRegularExpression shape(QStringLiteral("^[A-Z]{3}[0-9]{4}=[^=\\n]+$"));
    QSet<QString> codes;
    for (int i = 0; i < table.Count(); ++i) {
        EXPECT_TRUE(shape.match(table[i]).hasMatch()) << table[i].toStdString();
        codes.insert(table.Names(i));
        if (i > 0) {
            // Strictly less, so a repeated code fails here too.
            EXPECT_LT(table.Names(i - 1), table.Names(i));
        }
    }
    EXPECT_EQ(codes.size(), 218);
}

TEST(MeasureCodesTest, Labels)
{
    // Lookup ignores letter case, and an unknown or empty code gives an empty label.
    const struct
    {
        const char* code;
        const char* label;
    } cases[] = {
        {"SEC0001", "Remplacer T12 par T8"},
        {"sec0001", "Remplacer T12 par T8"},
        {"SEC0029", ""},
        {"", ""},
        {"PBR0099", "Autre mesure de broyage"},
        {"SVE0099", "Autre Mesure"},
        {"PCH0099", "Autre mesure"},
        {"CVC1199", "Autre mesure"},
        {"TEU1299", "Autre mesure"},
        {"TEU1202", "Contrôle de l 'oxygène dissous"},
        {"PRE0001",
         "Remplacement: réfrigération électrique par appareil à absorption alimenté par l'excès de "
         "vapeur du procédé"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMeasureCodeLabel(QString::fromUtf8(c.code)), QString::fromUtf8(c.label)) << c.code;
    EXPECT_EQ(MeasureCodeTable().Count(), 218);
    FillMeasureCodeTable();
    EXPECT_EQ(MeasureCodeTable().Count(), 218);
}
