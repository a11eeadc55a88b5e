/*
 * Reads, saves and deletes a debtor's emergency contacts through the case service, and saves the
 * debtor's own phone number and contact flag. Each call awaits one request on the API client.
 * Decoding the list first checks that the data is an array, while the write and delete calls hand
 * the response's "data" back unchanged.
 */
#include "net/service/mediation_contact_service.h"

#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"

#include <QUrl>

namespace {

// The array check runs before RecordJson::list, so a data that is not a list fails with this
// message naming the type.
QList<MediationContactInfo> contactsOf(const QJsonValue &data) {
    if (!data.isArray()) {
        throw DecodeError(QStringLiteral("MediationContactInfo: the data is not a list"));
    }
    return RecordJson::list<MediationContactInfo>(data, "MediationContactInfo");
}

// isConnect is sent as text, not as a boolean, and all three keys are always sent, even when a
// value is empty.
QJsonObject selfBody(const QString &phone, const QString &isConnect, const QString &idCard) {
    return QJsonObject{
        {QStringLiteral("phone"), phone}, {QStringLiteral("isConnect"), isConnect}, {QStringLiteral("idCard"), idCard}};
}

}  // namespace

MediationContactService::MediationContactService(BaseHttp &client) : client_(client) {}

MediationContactService &MediationContactService::instance() {
    static MediationContactService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<MediationContactInfo>> MediationContactService::contactList(QString relatedIdCard) {
    const HttpResponse response = co_await client_.get(
        QStringLiteral("/case-service/emergencyContact/findAllInfoByRelatedIdCard/") + pathSegment(relatedIdCard));
    QList<MediationContactInfo> contacts = contactsOf(response.data);
    co_return contacts;
}

QCoro::Task<QJsonValue> MediationContactService::modify(MediationContactInfo contact) {
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/case-service/emergencyContact/save"), contact.toSaveJson());
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> MediationContactService::modifySelf(QString phone, QString isConnect, QString idCard) {
    const HttpResponse response = co_await client_.postJson(QStringLiteral("/case-service/debtor/updateSelfDebtorInfo"),
                                                            selfBody(phone, isConnect, idCard));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> MediationContactService::deleteContact(QString id) {
    // Deletion is a GET with the id in the path, not an HTTP DELETE.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/case-service/emergencyContact/deleteById/") + pathSegment(id));
    QJsonValue data = response.data;
    co_return data;
}
