/*
 * Coroutine client for the notice endpoints, bound by reference to one BaseHttp; instance() gives
 * a shared one, and each task awaits one call: a page of records, a count or an update.
 */
#pragma once

#include "model/entity/message/message_info.h"

#include <QList>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/msg-service": the notices of the signed-in user.
class MessageService {
public:
    explicit MessageService(BaseHttp &client);
    static MessageService &instance();

    QCoro::Task<QList<MessageInfo>> getMessages(int pageNumber, int pageSize);
    QCoro::Task<int> getUnReadCount();
    QCoro::Task<> updateReadStatus();

private:
    BaseHttp &client_;
};
