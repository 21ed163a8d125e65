/*
 * Checks which addresses the downloader accepts, how it enforces a size bound while an answer
 * arrives, and what it leaves on disk. Most tests replace the network: MemoryDownloader hands
 * THttpsDownloader a factory for TMemoryNetwork, whose createRequest returns a TMemoryReply
 * feeding TServed::Body piece by piece from the event loop. The same TServed records the pieces
 * sent and any abort, so a test can tell a stopped transfer from a finished one. It is held by
 * reference throughout and must outlive the downloader.
 */
#include "framework/app/kesto_downloader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

TEST(HttpsDownloader, OnlyHttpsAddressesWithAHost)
{
    const struct {
        const char* Address;
        bool Allowed;
    } cases[] = {
        {"https://example.test/version.txt", true},
        {"HTTPS://example.test/setup.exe", true},
        {"http://example.test/version.txt", false},
        {"ftp://example.test/version.txt", false},
        {"file:///etc/passwd", false},
        {"https:///version.txt", false},
        {"/tmp/version.txt", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(THttpsDownloader::IsAllowed(QUrl(QString::fromUtf8(c.Address))), c.Allowed) << c.Address;
}

TEST(HttpsDownloader, RefusesOtherAddressesWithoutAnyRequest)
{
    // This downloader keeps its default network; the in-memory one is not involved here.
    THttpsDownloader downloader;
    EXPECT_FALSE(KestoDownloadBytes(downloader, QUrl(QStringLiteral("http://127.0.0.1:9/version.txt")), 1024)
                     .has_value());
    EXPECT_FALSE(
        KestoDownloadBytes(downloader, QUrl(QStringLiteral("file:///etc/hostname")), 1024).has_value());
}

namespace
{
// An answer served from memory in pieces, as the network hands them over.
struct TServed
{
    QByteArray Body;
    // When true, the reply carries a Content-Length header from its construction, before the first
    // piece.
    bool AnnounceLength = false;
    int PiecesSent = 0;
    // Set only when abort() reaches an unfinished reply; an abort after the end leaves it false.
    bool Aborted = false;
};

class TMemoryReply : public QNetworkReply
{
public:
    static constexpr qsizetype PieceBytes = 16 * 1024;

    TMemoryReply(const QNetworkRequest& request, TServed& served, QObject* parent)
        : QNetworkReply(parent), FServed(served)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so unread bytes
        // stay in FPending.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (served.AnnounceLength)
            setHeader(QNetworkRequest::ContentLengthHeader, served.Body.size());
        // The first piece waits for the event loop, which gives the caller time to connect its
        // signals. With this as context, the timer is dropped if the reply is deleted first.
        QTimer::singleShot(0, this, [this] { SendPiece(); });
    }

    void abort() override
    {
        if (isFinished())
            return;
        FServed.Aborted = true;
        setError(QNetworkReply::OperationCanceledError, QStringLiteral("abandonné"));
        // Finished is set before the signals go out, so a slot that calls abort() again returns at
        // once, and a piece still queued is not sent.
        setFinished(true);
        emit errorOccurred(QNetworkReply::OperationCanceledError);
        emit finished();
    }
    qint64 bytesAvailable() const override { return FPending.size() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // A read takes at most what is pending and returns 0 when nothing is, which here means
        // "not yet" rather than an error.
        const qint64 count = qMin<qint64>(maxSize, FPending.size());
        memcpy(data, FPending.constData(), size_t(count));
        FPending.remove(0, count);
        return count;
    }

private:
    void SendPiece()
    {
        // An abort may come between two pieces while the next timer is already queued.
        if (isFinished())
            return;
        // mid() cuts the last piece to what is left: 100000 bytes go out as six pieces of 16384
        // and one of 1696.
        FPending += FServed.Body.mid(FSent, PieceBytes);
        // Advances by a full piece even after a short one, so FSent may end past the body size;
        // the test below therefore compares with "<".
        FSent += PieceBytes;
        ++FServed.PiecesSent;
        emit readyRead();
        // A slot on readyRead may have aborted the reply; without this second check finished would
        // be emitted twice.
        if (isFinished())
            return;
        if (FSent < FServed.Body.size())
            QTimer::singleShot(0, this, [this] { SendPiece(); });
        else {
            setFinished(true);
            emit finished();
        }
    }

    TServed& FServed;
    QByteArray FPending;
    qsizetype FSent = 0;
};

class TMemoryNetwork : public QNetworkAccessManager
{
public:
    explicit TMemoryNetwork(TServed& served) : FServed(served) {}

protected:
    // The operation and the outgoing data are ignored: each request gets the same body, as a GET.
    // The manager is the reply's parent.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new TMemoryReply(request, FServed, this);
    }

private:
    TServed& FServed;
};

THttpsDownloader MemoryDownloader(TServed& served)
{
    return THttpsDownloader(THttpsDownloader::DefaultTimeoutMs,
                            [&served] { return std::make_unique<TMemoryNetwork>(served); });
}

const QUrl kAddress(QStringLiteral("https://example.test/setup.tar.gz"));
}  // namespace

TEST(HttpsDownloader, AnswerWithinTheBoundArrivesWhole)
{
    // The body is exactly as long as the bound, so the bound itself is still allowed.
    TServed served{QByteArray(100 * 1000, 'a')};
    THttpsDownloader downloader = MemoryDownloader(served);
    const std::optional<QByteArray> bytes = KestoDownloadBytes(downloader, kAddress, 100 * 1000);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, served.Body);
    EXPECT_FALSE(served.Aborted);
}

TEST(HttpsDownloader, AnswerPastTheBoundIsAbandonedWhileItArrives)
{
    // The bound is 40960 bytes. Two pieces make 32768 and the third makes 49152, hence at most
    // three pieces when the length is not known beforehand.
    const struct
    {
        const char* Name;
        bool Announced;
        int PiecesAtMost;
    } cases[] = {
        {"length unannounced: stops at the piece that passes the bound", false, 3},
        {"length announced: stops before the first byte is taken", true, 1},
    };
    for (const auto& c : cases) {
        TServed served{QByteArray(1024 * 1024, 'a'), c.Announced};
        THttpsDownloader downloader = MemoryDownloader(served);
        qint64 taken = 0;
        const TKestoDownloadResult result =
            downloader.Fetch(kAddress, 40 * 1024, [&taken](QByteArrayView chunk) {
                taken += chunk.size();
                return taken <= 40 * 1024;
            });
        // An announced length over the bound gives kdrTooLarge without calling the sink; otherwise
        // it is the sink's false that ends the transfer, as kdrFailed.
        EXPECT_EQ(result, c.Announced ? TKestoDownloadResult::kdrTooLarge : TKestoDownloadResult::kdrFailed)
            << c.Name;
        EXPECT_TRUE(served.Aborted) << c.Name;
        EXPECT_LE(served.PiecesSent, c.PiecesAtMost) << c.Name;
        if (c.Announced) {
            EXPECT_EQ(taken, 0) << c.Name;
        }
    }
}

TEST(HttpsDownloader, StreamsToTheFileAndKeepsAnEarlierOneOnFailure)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("setup.tar.gz"));
    TServed served{QByteArray(50 * 1000, 'b')};
    THttpsDownloader downloader = MemoryDownloader(served);
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(served.Body, QCryptographicHash::Sha256).toHex());

    ASSERT_EQ(KestoDownloadToFile(downloader, kAddress, fileName, 50 * 1000, digest),
              TKestoDownloadResult::kdrDone);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), served.Body);
    file.close();

    // One byte over the bound, with no digest given, so only the size can cause the refusal.
    served.Body = QByteArray(50 * 1000 + 1, 'c');
    EXPECT_EQ(KestoDownloadToFile(downloader, kAddress, fileName, 50 * 1000),
              TKestoDownloadResult::kdrTooLarge);
    // Ten bytes fit the bound, but the digest is still that of the first body.
    served.Body = QByteArray(10, 'd');
    EXPECT_EQ(KestoDownloadToFile(downloader, kAddress, fileName, 50 * 1000, digest),
              TKestoDownloadResult::kdrDigestMismatch);
    // Both failures leave the first download in place, and no partial file remains beside it.
    EXPECT_EQ(QFileInfo(fileName).size(), 50 * 1000);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("setup.tar.gz")});
}
