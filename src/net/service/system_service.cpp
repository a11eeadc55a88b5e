/*
 * Fetches the banner entries in effect with a plain GET through the shared ApiClient-backed
 * instance, and reads the response data as a list of CooperationScrollPanel records under that
 * label.
 */
#include "net/service/system_service.h"

#include "model/json/record_json.h"
#include "net/api/api_client.h"

SystemService::SystemService(BaseHttp &client) : client_(client) {}

SystemService &SystemService::instance() {
    static SystemService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<CooperationScrollPanel>> SystemService::cooperationScrollPanel() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/admin-service/scrollPanel/findAllEffective"));
    QList<CooperationScrollPanel> panels =
        RecordJson::list<CooperationScrollPanel>(response.data, "CooperationScrollPanel");
    co_return panels;
}
