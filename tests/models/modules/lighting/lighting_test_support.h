#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The small sound database: lamp types 1 and 2, categories 1 ("4 pi") and 2,
// luminaires 10 (1/1), 20 (2/1) and 30 (2/2), scenarios 100 (10 -> 20, one
// for one) and 200 (10 -> 30, rearrangement, also new construction), the six
// measures with IDs 1 to 6 and costs 10 to 60, and the codes of keys -1,
// 100, 101, 102, 103, 105 and 1 -> 2.
inline QString TestLightingDatabaseText()
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/models/lighting/lighting_database.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The test database with Before replaced by After; the replaced text must be there.
inline QString TestLightingDatabaseWith(const QString& Before, const QString& After)
{
    QString text = TestLightingDatabaseText();
    EXPECT_TRUE(text.contains(Before)) << Before.toStdString();
    return text.replace(Before, After);
}
