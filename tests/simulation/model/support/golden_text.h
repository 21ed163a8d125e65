#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

// The lines of an authored golden text (UTF-8, with or without a byte-order
// mark), its "##" note lines left out; no
// lines when the file cannot be read.
inline QStringList GoldenLines(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("##")); });
    return lines;
}

// Whole texts compared line by line; a difference tells the first line that
// differs with two lines either side of it in both texts.
inline ::testing::AssertionResult SameLines(const QStringList& Expected, const QStringList& Actual)
{
    const qsizetype common = std::min(Expected.size(), Actual.size());
    qsizetype first = 0;
    while (first < common && Expected.at(first) == Actual.at(first))
        ++first;
    if (first == common && Expected.size() == Actual.size())
        return ::testing::AssertionSuccess();
    const auto around = [first](const QStringList& Lines) {
        QString text;
        for (qsizetype i = std::max<qsizetype>(first - 2, 0); i < std::min(first + 3, Lines.size()); ++i)
            text += (i == first ? QStringLiteral("> ") : QStringLiteral("  ")) + QString::number(i + 1) +
                    u' ' + Lines.at(i) + u'\n';
        return text.isEmpty() ? QStringLiteral("  (ends)\n") : text;
    };
    return ::testing::AssertionFailure()
           << "first difference at line " << first + 1 << " (expected " << Expected.size() << " lines, got "
           << Actual.size() << ")\nexpected:\n"
           << around(Expected).toStdString() << "actual:\n"
           << around(Actual).toStdString();
}
