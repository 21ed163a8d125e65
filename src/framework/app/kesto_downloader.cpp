/*
 * Fetches a resource over HTTPS and hands it on piece by piece, either into a byte array or into a
 * file. Both download functions wrap their callback in TBoundedReceive, which counts the bytes and
 * remembers a refusal for size, since Fetch reports any refusal by the callback as a plain
 * failure. THttpsDownloader::Fetch runs the Qt reply in a local event loop and returns once the
 * transfer has ended. The file version commits only after transfer, size and digest have passed.
 */
#include "framework/app/kesto_downloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <memory>

namespace
{
// What one read takes from the reply: the reply never buffers much more.
constexpr qint64 kChunkBytes = 64 * 1024;

// Counts what arrives and refuses once the total passes `maxBytes`.
class TBoundedReceive
{
public:
    TBoundedReceive(qint64 maxBytes, IKestoDownloader::TReceive receive)
        : FMaxBytes(maxBytes), FReceive(std::move(receive))
    {
    }

    bool operator()(QByteArrayView chunk)
    {
        FReceived += chunk.size();
        // Exactly FMaxBytes is still accepted. With a limit of 100, pieces of 60 and 40 pass, and
        // one more byte makes 101 and is refused without reaching FReceive.
        if (FReceived > FMaxBytes) {
            FTooLarge = true;
            return false;
        }
        return FReceive(chunk);
    }

    // The fetch's result, with a refusal for size told apart.
    TKestoDownloadResult Result(TKestoDownloadResult fetched) const
    {
        return FTooLarge ? TKestoDownloadResult::kdrTooLarge : fetched;
    }

private:
    qint64 FMaxBytes;
    qint64 FReceived = 0;
    bool FTooLarge = false;
    IKestoDownloader::TReceive FReceive;
};
}  // namespace

std::optional<QByteArray> KestoDownloadBytes(IKestoDownloader& downloader, const QUrl& url, qint64 maxBytes)
{
    QByteArray bytes;
    TBoundedReceive receive(maxBytes, [&bytes](QByteArrayView chunk) {
        bytes.append(chunk);
        return true;
    });
    // std::ref is needed because TReceive would otherwise hold a copy, and FTooLarge would be set
    // there while Result() read the untouched original.
    const TKestoDownloadResult result = receive.Result(downloader.Fetch(url, maxBytes, std::ref(receive)));
    if (result != TKestoDownloadResult::kdrDone)
        return std::nullopt;
    return bytes;
}

TKestoDownloadResult KestoDownloadToFile(IKestoDownloader& downloader, const QUrl& url,
                                         const QString& fileName, qint64 maxBytes,
                                         const QString& expectedSha256Hex)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which is why
    // an earlier file survives every failure below.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return TKestoDownloadResult::kdrNotWritten;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool written = true;
    TBoundedReceive receive(maxBytes, [&](QByteArrayView chunk) {
        hash.addData(chunk);
        // A short write stops the transfer. Fetch then answers with a failure, and this flag lets
        // the code below report kdrNotWritten instead.
        written = file.write(chunk.data(), chunk.size()) == chunk.size();
        return written;
    });
    const TKestoDownloadResult result = receive.Result(downloader.Fetch(url, maxBytes, std::ref(receive)));
    if (result != TKestoDownloadResult::kdrDone) {
        file.cancelWriting();
        return written ? result : TKestoDownloadResult::kdrNotWritten;
    }
    const QString expected = expectedSha256Hex.trimmed();
    // toHex() gives lower-case digits, so the expected text is lowered to match. An expected text
    // of blanks only is empty after trimming and skips the check.
    if (!expected.isEmpty() && hash.result().toHex() != expected.toLatin1().toLower()) {
        file.cancelWriting();
        return TKestoDownloadResult::kdrDigestMismatch;
    }
    return file.commit() ? TKestoDownloadResult::kdrDone : TKestoDownloadResult::kdrNotWritten;
}

THttpsDownloader::THttpsDownloader(int timeoutMs, TManagerFactory managerFactory)
    : FTimeoutMs(timeoutMs), FManagerFactory(std::move(managerFactory))
{
}

bool THttpsDownloader::IsAllowed(const QUrl& url)
{
    // Applied to the requested address and again to the final one after redirections.
    return url.isValid() && url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

TKestoDownloadResult THttpsDownloader::Fetch(const QUrl& url, qint64 maxBytes, const TReceive& receive)
{
    if (!IsAllowed(url) || !QCoreApplication::instance())
        return TKestoDownloadResult::kdrFailed;
    const std::unique_ptr<QNetworkAccessManager> manager =
        FManagerFactory ? FManagerFactory() : std::make_unique<QNetworkAccessManager>();
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(FTimeoutMs);
    // Declared after the manager so that it is destroyed first; the manager is the reply's parent
    // and would otherwise delete it too.
    const std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
    // A bounded buffer makes Qt stop reading from the network until drain has taken data out,
    // which keeps memory use small for large answers.
    reply->setReadBufferSize(kChunkBytes);

    bool tooLarge = false;
    bool refused = false;
    // Passes on what has arrived; a refusal abandons the transfer at once.
    const auto drain = [&] {
        // abort() makes the reply emit finished, and drain runs once more after the loop. The
        // flags keep a transfer already given up from delivering further pieces.
        if (tooLarge || refused)
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // The announced length is optional; without it only the receiver's own count limits the
        // size.
        if (announced.isValid() && announced.toLongLong() > maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kChunkBytes);
            if (chunk.isEmpty())
                break;
            if (!receive(chunk)) {
                refused = true;
                reply->abort();
                return;
            }
        }
    };
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal will not come again and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    // Collects bytes still buffered when the transfer ended. It has to run before the checks
    // below, as it can itself set either flag.
    drain();
    // Tested before the reply's error, because abort() sets an error as well and would hide the
    // reason.
    if (tooLarge)
        return TKestoDownloadResult::kdrTooLarge;
    if (refused || reply->error() != QNetworkReply::NoError || !IsAllowed(reply->url()))
        return TKestoDownloadResult::kdrFailed;
    return TKestoDownloadResult::kdrDone;
}
