// Grid configurations: the rows of a named configuration of an XML file.
#include "fuzz_support.h"

#include "framework/controls/value_list_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Stores the input as an XML file, has the reader look up a named and an unnamed configuration in
// it, then deletes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    static const QString path =
        QDir::tempPath() + QStringLiteral("/orv-fuzz-grid-%1.xml").arg(QCoreApplication::applicationPid());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::Bytes(data, size)) != qint64(size))
        return 0;
    file.close();
    fuzz::Refusable([&] {
        for (const QString& name : {QStringLiteral("Zone"), QString()})
            detail::ReadValueListConfig(path, name);
    });
    QFile::remove(path);
    return 0;
}
