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

// "standin.ini" of the engine's working folder, one word a line.
inline void Failure(const QString& Folder, const QStringList& Words)
{
    Write(Folder + QStringLiteral("standin.ini"), Words.join(u'\n').toUtf8() + '\n');
}

}  // namespace engine_run_files
