#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

enum class TKestoDownloadResult
{
    kdrDone,
    kdrFailed,          // no answer, an error, or an address refused
    kdrTooLarge,        // the answer would pass the size allowed
    kdrDigestMismatch,  // the bytes are not the ones announced
    kdrNotWritten,      // the file could not be written
};

// Fetches the resource at an address. The version check and the installer
// download go through it, so tests answer with bytes of their own and never
// need the network.
class IKestoDownloader
{
public:
    // Takes one piece of the answer; false abandons the transfer.
    using TReceive = std::function<bool(QByteArrayView)>;

    virtual ~IKestoDownloader() = default;
    // Hands the bytes at `url` to `receive` as they arrive, never holding the
    // whole answer. `maxBytes` lets a transfer that announces a larger size
    // be refused before its body is read (kdrTooLarge); the callers count
    // what arrives as well.
    virtual TKestoDownloadResult Fetch(const QUrl& url, qint64 maxBytes, const TReceive& receive) = 0;
};

// The whole answer in memory when it holds at most `maxBytes`; none on any
// failure or when it is longer.
std::optional<QByteArray> KestoDownloadBytes(IKestoDownloader& downloader, const QUrl& url, qint64 maxBytes);

// Streams the answer into `fileName`. The file appears (replacing an earlier
// one) only when the whole answer arrived within `maxBytes` and, when
// `expectedSha256Hex` is not empty, its SHA-256 matches it; otherwise an
// earlier file stays as it was.
TKestoDownloadResult KestoDownloadToFile(IKestoDownloader& downloader, const QUrl& url,
                                         const QString& fileName, qint64 maxBytes,
                                         const QString& expectedSha256Hex = {});

// Downloads over HTTPS only (other addresses, and redirections away from
// HTTPS, fail), giving up when nothing arrives for `timeoutMs`. Needs a
// QCoreApplication; it waits in a local event loop.
class THttpsDownloader : public IKestoDownloader
{
public:
    static constexpr int DefaultTimeoutMs = 10000;
    // Makes the network access of one transfer; tests give one that answers
    // from memory.
    using TManagerFactory = std::function<std::unique_ptr<QNetworkAccessManager>()>;

    explicit THttpsDownloader(int timeoutMs = DefaultTimeoutMs, TManagerFactory managerFactory = {});

    static bool IsAllowed(const QUrl& url);  // an https address with a host

    TKestoDownloadResult Fetch(const QUrl& url, qint64 maxBytes, const TReceive& receive) override;

private:
    int FTimeoutMs;
    TManagerFactory FManagerFactory;
};
