// Captions files: read, then saved over the same file and read again.
#include "fuzz_support.h"

#include "framework/localization/velta_localizer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace
{
const TResStringRec Oui{u"Oui"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The process id in the name keeps processes running side by side from writing over each
    // other's file.
    static const QString path =
        QDir::tempPath() +
        QStringLiteral("/orv-fuzz-captions-%1.xml").arg(QCoreApplication::applicationPid());
    const QByteArray bytes = fuzz::Bytes(data, size);
    fuzz::Refusable([&] {
        TVeltaLocalizer localizer;
        // Both localizers register the same record, so the lookups at the end ask each of them for
        // the same caption.
        localizer.AddRessString(QStringLiteral("STROui"), Oui);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        localizer.LoadFromXMLStream(buffer);

        QFile file(path);
        // A failed or short write leaves only the lambda, so the removal at the end still runs.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
        // Closing flushes the buffered bytes, so the save below finds the whole input already at
        // that path.
        file.close();
        localizer.SaveToXMLFile(path);
        TVeltaLocalizer again;
        again.AddRessString(QStringLiteral("STROui"), Oui);
        again.LoadFromXMLFile(path);
        FUZZ_PROMISE(again.GetRessString(Oui, TKestoLangue::klFR) ==
                     localizer.GetRessString(Oui, TKestoLangue::klFR));
    });
    QFile::remove(path);
    return 0;
}
