#pragma once

#include "storage/area_store.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class Paging;

// The articles the platform publishes: notices ("1") and recommended news ("0"), with the likes and
// read marks of each user and the pictures their bodies show. Ids are numbers written as text.
//
// A body refers to its pictures by the request's own origin, which is known only when it is served:
// the stored body holds `originPlaceholder` where the address begins.
class InformationStore : public AreaStore {
public:
    static inline const QString noticeType = QStringLiteral("1");
    static inline const QString recommendedType = QStringLiteral("0");
    static inline const QString originPlaceholder = QStringLiteral("{{origin}}");
    // Where pictures of bodies are served, below the API: for signed-in users, and for anybody.
    static inline const QString picturePath = QStringLiteral("/user-service/informationI/picture/");
    static inline const QString publicPicturePath = QStringLiteral("/public/article-pictures/");

    struct Article {
        QString type;
        QString title;
        QString content;  // HTML
        QString imgUrl;   // a file id of the file store, or empty
        qint64 readeNum = 0;
        QString createTime;  // "yyyy-MM-dd HH:mm:ss"
        QStringList likedBy;
        QStringList readBy;
    };

    using AreaStore::AreaStore;

    bool createSchema() override;
    bool seed() override;

    // A page of notices or of the other articles, newest first, each as `article` answers it.
    QJsonArray page(const QString &userId, bool notices, const Paging &paging) const;
    // {"id", "type", "title", "content", "readeNum", "likes", "imgUrl", "isLike", "isRead", "createTime"},
    // "isLike" and "isRead" for the user.
    std::optional<QJsonObject> article(const QString &userId, const QString &articleId) const;
    bool exists(const QString &articleId) const;
    // Counts one more reading and marks the article read by the user; false when there is no such article.
    bool markRead(const QString &userId, const QString &articleId);
    // Likes the article for the user or takes the like back; liking twice counts once.
    bool setLike(const QString &userId, const QString &articleId, bool like);
    // The PNG of a picture of a body.
    std::optional<QByteArray> picture(const QString &name) const;

protected:
    QStringList schema() const override;

private:
    // Stores an article under the next id with its likes and read marks.
    bool insert(const Article &article);
    bool insertPicture(const QString &name, const QByteArray &png);
    bool insertMarks(const QString &table, const QString &articleId, const QStringList &userIds);
};
