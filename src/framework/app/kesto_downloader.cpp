#include "framework/app/kesto_downloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

bool THttpsDownloader::IsAllowed(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty();
}

std::optional<QByteArray> THttpsDownloader::Download(const QUrl& url)
{
    if (!IsAllowed(url) || !QCoreApplication::instance())
        return std::nullopt;
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager.setTransferTimeout(FTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (reply->error() != QNetworkReply::NoError || !IsAllowed(reply->url()))
        return std::nullopt;
    return reply->readAll();
}
