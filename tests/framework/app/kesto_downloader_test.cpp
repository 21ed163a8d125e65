#include "framework/app/kesto_downloader.h"

#include <gtest/gtest.h>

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
    THttpsDownloader downloader;
    EXPECT_FALSE(downloader.Download(QUrl(QStringLiteral("http://127.0.0.1:9/version.txt"))).has_value());
    EXPECT_FALSE(downloader.Download(QUrl(QStringLiteral("file:///etc/hostname"))).has_value());
}
