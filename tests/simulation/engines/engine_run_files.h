#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The files a test writes for a stand-in engine run.
namespace engine_run_files
{

inline void Write(const QString& FileName, const QByteArray& Text)
{
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << FileName.toStdString();
    file.write(Text);
}

// The weather stations of the shipped example data, each of which an
// engine folder needs a weather file for.
inline constexpr const char* ShippedWeatherStations[] = {"94795w", "BCO",    "04772w", "MIR",    "14639w",
                                                         "04770w", "04708w", "04752w", "15619w", "77912w",
                                                         "04785w", "STH",    "STJ",    "04730w", "04790w"};

// "standin.ini" of the engine's working folder, one word a line.
inline void Failure(const QString& Folder, const QStringList& Words)
{
    Write(Folder + QStringLiteral("standin.ini"), Words.join(u'\n').toUtf8() + '\n');
}

}  // namespace engine_run_files
