#pragma once

#include "storage/application_store.h"

#include <QJsonObject>

class DevStores;

// The application records as the client reads them.
class ApplicationJson {
public:
    // An entry of the applicant's history: {"joinId", "companyName", "nickName", "approveStatus"}.
    static QJsonObject historyEntryOf(const ApplicationStore::Join &join, const DevStores &stores);
    // {"createId", "companyName", "nickName", "status"}.
    static QJsonObject creationEntryOf(const ApplicationStore::Creation &creation);
    // One application in detail, with the applicant's name and mobile.
    static QJsonObject detailOf(const ApplicationStore::Join &join, const DevStores &stores);
    // A pending application as its administrators list it: {"id", "employeeId", "employeeName", "mobile", "headImg"}.
    static QJsonObject pendingItemOf(const ApplicationStore::Join &join, const DevStores &stores);
};
