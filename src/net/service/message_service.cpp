/*
 * Lists message records, reads the unread count and marks all messages read through the message
 * service. Page bodies always filter on a fixed appName. The unread count must arrive as a JSON
 * number with no fractional part.
 */
#include "net/service/message_service.h"

#include "net/api/api_client.h"
#include "util/json_reader.h"

#include <cmath>

namespace {

QJsonObject pageBody(int pageNumber, int pageSize) {
    // The searchExample is always appName "lawyerApp", so a page never mixes in other apps'
    // records.
    return QJsonObject{{QStringLiteral("pageNumber"), pageNumber},
                       {QStringLiteral("pageSize"), pageSize},
                       {QStringLiteral("searchExample"), QJsonObject{{QStringLiteral("appName"), QStringLiteral("lawyerApp")}}}};
}

}  // namespace

MessageService::MessageService(BaseHttp &client) : client_(client) {}

MessageService &MessageService::instance() {
    static MessageService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<MessageInfo>> MessageService::getMessages(int pageNumber, int pageSize) {
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/msg-service/msgRecord/findPage"), pageBody(pageNumber, pageSize));
    QList<MessageInfo> page = MessageInfoResponse::fromJson(JsonReader::requireObject(response.data, "MessageInfoResponse")).list;
    co_return page;
}

QCoro::Task<int> MessageService::getUnReadCount() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/msg-service/msgRecord/getUnReadCount"));
    // For example, 3 or 3.0 passes and answers 3, while 3.5, a string or a missing data fails with
    // DecodeError.
    const double count = response.data.toDouble(-1);
    if (!response.data.isDouble() || std::trunc(count) != count) {
        throw DecodeError(QStringLiteral("unread count: not an integer"));
    }
    co_return int(count);
}

QCoro::Task<> MessageService::updateReadStatus() {
    // Every record is marked read in one call, and the response is ignored.
    co_await client_.get(QStringLiteral("/msg-service/msgRecord/readAll"));
}
