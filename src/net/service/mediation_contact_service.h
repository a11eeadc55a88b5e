#pragma once

#include "model/entity/case/mediation_contact_info.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/case-service" contacts of a debtor, kept per identity-card number.
class MediationContactService {
public:
    explicit MediationContactService(BaseHttp &client);
    static MediationContactService &instance();

    // Throws DecodeError when the answer is not a list.
    QCoro::Task<QList<MediationContactInfo>> contactList(QString relatedIdCard);
    // Adds a contact (no id) or saves an existing one.
    QCoro::Task<QJsonValue> modify(MediationContactInfo contact);
    // Saves the debtor's own entry.
    QCoro::Task<QJsonValue> modifySelf(QString phone, QString isConnect, QString idCard);
    QCoro::Task<QJsonValue> deleteContact(QString id);

private:
    BaseHttp &client_;
};
