/*
 * Fetches the mediator's income figures with one GET on the shared API client, then hands the
 * response's "data" to JsonReader::requireObject, labelled "CashStat", and decodes the result with
 * CashStat::fromJson.
 */
#include "net/service/expenditure_service.h"

#include "net/api/api_client.h"
#include "util/json_reader.h"

ExpenditureService::ExpenditureService(BaseHttp &client) : client_(client) {}

ExpenditureService &ExpenditureService::instance() {
    static ExpenditureService service(ApiClient::instance());
    return service;
}

QCoro::Task<CashStat> ExpenditureService::getCountPWithdrawalAmount() {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/order-service/expenditureBill/countPWithdrawalAmount"));
    CashStat stat = CashStat::fromJson(JsonReader::requireObject(response.data, "CashStat"));
    co_return stat;
}
