#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

// Fetches the resource at an address. The version check goes through it, so
// tests answer with texts of their own and never need the network.
class IKestoDownloader
{
public:
    virtual ~IKestoDownloader() = default;
    // The bytes at `url`; none on any failure.
    virtual std::optional<QByteArray> Download(const QUrl& url) = 0;
};

// Downloads over HTTPS only (other addresses, and redirections away from
// HTTPS, fail), giving up when nothing arrives for `timeoutMs`. Needs a
// QCoreApplication; it waits in a local event loop.
class THttpsDownloader : public IKestoDownloader
{
public:
    static constexpr int DefaultTimeoutMs = 10000;

    explicit THttpsDownloader(int timeoutMs = DefaultTimeoutMs) : FTimeoutMs(timeoutMs) {}

    static bool IsAllowed(const QUrl& url);  // an https address with a host

    std::optional<QByteArray> Download(const QUrl& url) override;

private:
    int FTimeoutMs;
};
