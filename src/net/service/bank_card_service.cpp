/*
 * Lists the user's bank cards and the banks they can belong to, and adds or removes a card, each
 * with one request on the shared client. A list's data must be a JSON array before its records
 * decode. Adding a card sends the parameter's ordered JSON text and marks the request sendOnce.
 */
#include "net/service/bank_card_service.h"

#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"

namespace {

template <typename T>
QList<T> listOf(const QJsonValue &data, const char *record) {
    if (!data.isArray()) {
        throw DecodeError(QString::fromLatin1(record) + QStringLiteral(": the data is not a list"));
    }
    return RecordJson::list<T>(data, record);
}

}  // namespace

BankCardService::BankCardService(BaseHttp &client) : client_(client) {}

BankCardService &BankCardService::instance() {
    static BankCardService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<BankCardInfo>> BankCardService::bankCardList() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/user-service/bankCard/getBankCard"));
    QList<BankCardInfo> cards = listOf<BankCardInfo>(response.data, "BankCardInfo");
    co_return cards;
}

QCoro::Task<QList<BankOrgan>> BankCardService::bankOrganList() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/transfer-service/bankInfo/all"));
    QList<BankOrgan> banks = listOf<BankOrgan>(response.data, "BankOrgan");
    co_return banks;
}

QCoro::Task<QJsonValue> BankCardService::addBankCard(BankCardAddParam param) {
    HttpRequest request = HttpRequest::to("POST", QStringLiteral("/user-service/bankCard/addBankCard"));
    // The request is built by hand rather than through postJson, so it can carry both the text
    // from toOrderedJson and the sendOnce flag.
    request.jsonText = param.toOrderedJson().toJson();
    // A card must not be bound twice because the network repeated the request.
    request.sendOnce = true;
    const HttpResponse response = co_await client_.send(std::move(request));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> BankCardService::deleteBank(QString id) {
    // Removing a card is a GET with the card id appended as a path segment.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/bankCard/cancelBankCard/") + pathSegment(id));
    QJsonValue data = response.data;
    co_return data;
}
