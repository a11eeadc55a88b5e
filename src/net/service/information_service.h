#pragma once

#include "model/entity/home/information_info.h"
#include "net/api/http_request.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

class BaseHttp;
class QObject;

// "/user-service/informationI": the articles the platform publishes, and the pictures of their bodies.
class InformationService {
public:
    // Pictures go through `pictureClient` (the file client, with its picture cache).
    InformationService(BaseHttp &apiClient, BaseHttp &pictureClient);
    static InformationService &instance();

    // One page, newest first; `type` none lists the recommended news.
    QCoro::Task<QList<InformationInfo>> getInformationList(int pageNumber, int pageSize, std::optional<QString> type);
    QCoro::Task<InformationInfo> information(QString id);
    // Counts a reading; answers the "data" member.
    QCoro::Task<QJsonValue> readInformation(QString id);
    // Sets whether the signed-in user likes the article; answers the "data" member.
    QCoro::Task<QJsonValue> praiseInformation(QString id, bool like);

    // How a picture of an article's body is asked for, or none when it must not be: an address
    // without scheme and host lies below the API's base address and carries the token; a web address
    // is fetched without it; anything else (files, resources of the application) is never read.
    static std::optional<HttpRequest> articlePictureRequest(const QUrl &address);
    // The picture's bytes; empty when the address is refused. An answer larger than
    // maxArticlePictureBytes fails as it arrives; the fetch is aborted when `abortWith` is destroyed.
    QCoro::Task<QByteArray> articlePicture(QUrl address, QObject *abortWith = nullptr);
    // Where a link of an article's body leads, by the same rule as its pictures: a web address, or
    // one below the API's base address; none for anything else.
    std::optional<QUrl> articleLink(const QUrl &address) const;

    static constexpr qint64 maxArticlePictureBytes = 5 * 1024 * 1024;

private:
    BaseHttp &apiClient_;
    BaseHttp &pictureClient_;
};
