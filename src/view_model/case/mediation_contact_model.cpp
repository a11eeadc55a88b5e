#include "view_model/case/mediation_contact_model.h"

#include "manager/feedback.h"
#include "net/service/mediation_contact_service.h"

#include <algorithm>

QList<MediationContactInfo> MediationContactModel::selfFirst(const QList<MediationContactInfo> &contacts) {
    QList<MediationContactInfo> ordered = contacts;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const MediationContactInfo &contact) { return contact.isSelf; });
    return ordered;
}

QCoro::Task<bool> MediationContactModel::initData(QString relatedIdCard, bool init) {
    auto keepAlive = shared_from_this();
    const int load = ++loads_;
    if (init) {
        setBusy();
    }
    try {
        const QList<MediationContactInfo> contacts =
            co_await MediationContactService::instance().contactList(relatedIdCard);
        if (load != loads_) {
            co_return false;  // a newer load answers for the list
        }
        list = selfFirst(contacts);
        notifyListReplaced();
        setIdle();
    } catch (...) {
        if (load == loads_) {
            setError(std::current_exception());
        }
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> MediationContactModel::save(QCoro::Task<QJsonValue> request) {
    auto keepAlive = shared_from_this();
    try {
        co_await request;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        setError(error);
        showErrorToast(error);
        co_return false;
    }
    Feedback::showSuccess(QStringLiteral("修改成功"));
    co_return true;
}

QCoro::Task<bool> MediationContactModel::modify(MediationContactInfo contact) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = MediationContactService::instance().modify(contact);
    const bool saved = co_await save(std::move(request));
    co_return saved;
}

QCoro::Task<bool> MediationContactModel::modifySelf(QString idCard, QString isConnect, QString phone) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = MediationContactService::instance().modifySelf(phone, isConnect, idCard);
    const bool saved = co_await save(std::move(request));
    co_return saved;
}

QCoro::Task<bool> MediationContactModel::deleteContact(QString id) {
    auto keepAlive = shared_from_this();
    try {
        co_await MediationContactService::instance().deleteContact(id);
    } catch (...) {
        showErrorToast(std::current_exception());
        co_return false;
    }
    Feedback::showSuccess(QStringLiteral("删除成功"));
    co_return true;
}
