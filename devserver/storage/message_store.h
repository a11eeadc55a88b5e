#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class Paging;

// The message area: the notices of each user with a read flag, newest first.
class MessageStore : public AreaStore {
public:
    using AreaStore::AreaStore;

    bool seed() override;

    bool storeMessage(const QString &userId, const QJsonObject &message);
    QJsonArray messagesOf(const QString &userId, const Paging &paging) const;
    qint64 countOf(const QString &userId) const;
    int unreadCountOf(const QString &userId) const;
    void markAllRead(const QString &userId);

protected:
    QStringList schema() const override;
};
