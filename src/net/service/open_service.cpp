/*
 * Posts the keyword and page number as a JSON search body to an endpoint that needs no sign-in,
 * and reads the response data as a page of OrganizationItem, through one instance bound to
 * ApiClient.
 */
#include "net/service/open_service.h"

#include "model/entity/organization/organization_search.h"
#include "net/api/api_client.h"

OpenService::OpenService(BaseHttp &client) : client_(client) {}

OpenService &OpenService::instance() {
    static OpenService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<OrganizationItem>> OpenService::getOrganizationDataWithOutLogin(QString keyword, int pageNumber) {
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/open-api/companyInfo/searchInfoPageByConditionWithOutLogin"),
                                  OrganizationSearch{keyword, pageNumber}.toJson());
    // listOfPage does the page reading; per the header, a null page comes back as an empty list.
    QList<OrganizationItem> page = OrganizationItem::listOfPage(response.data);
    co_return page;
}
