/*
 * Loads one debtor's contacts through MediationContactService and runs the save and delete actions
 * on them. initData stores the id card that loadData later sends, then refreshes through the base
 * list model. loadData reorders the answer so the debtor's own entries come first. Each action
 * keeps the model alive across its await and gives runAction the text for its success toast.
 */
#include "view_model/case/mediation_contact_model.h"

#include "net/service/mediation_contact_service.h"

#include <algorithm>

MediationContactModel::MediationContactModel(MediationContactService &service) : service_(service) {}

QList<MediationContactInfo> MediationContactModel::selfFirst(const QList<MediationContactInfo> &contacts) {
    // Works on a copy, so the caller's list is unchanged. The stable partition keeps the order
    // within each group; for example, [A, self, B] becomes [self, A, B].
    QList<MediationContactInfo> ordered = contacts;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const MediationContactInfo &contact) { return contact.isSelf; });
    return ordered;
}

QCoro::Task<bool> MediationContactModel::initData(QString relatedIdCard, bool init) {
    auto keepAlive = shared_from_this();
    // This must be stored before the refresh, because loadData reads it.
    relatedIdCard_ = std::move(relatedIdCard);
    if (init) {
        setBusy();
    }
    const bool loaded = co_await refresh(init);
    co_return loaded;
}

QCoro::Task<QList<MediationContactInfo>> MediationContactModel::loadData() {
    auto keepAlive = shared_from_this();
    const QList<MediationContactInfo> contacts = co_await service_.contactList(relatedIdCard_);
    QList<MediationContactInfo> ordered = selfFirst(contacts);
    co_return ordered;
}

QCoro::Task<bool> MediationContactModel::modify(MediationContactInfo contact) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.modify(std::move(contact));
    // A failed save also puts the model in the error state. Deletion instead uses runAction's
    // default failure handling.
    const bool saved =
        co_await runAction(std::move(request), QStringLiteral("修改成功"), ActionFailure::toastAndErrorState);
    co_return saved;
}

QCoro::Task<bool> MediationContactModel::modifySelf(QString idCard, QString isConnect, QString phone) {
    auto keepAlive = shared_from_this();
    // The service takes phone, isConnect and idCard, which is the reverse of this method's
    // parameter order.
    QCoro::Task<QJsonValue> request = service_.modifySelf(std::move(phone), std::move(isConnect), std::move(idCard));
    const bool saved =
        co_await runAction(std::move(request), QStringLiteral("修改成功"), ActionFailure::toastAndErrorState);
    co_return saved;
}

QCoro::Task<bool> MediationContactModel::deleteContact(QString id) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.deleteContact(std::move(id));
    const bool deleted = co_await runAction(std::move(request), QStringLiteral("删除成功"));
    co_return deleted;
}
