/*
 * Loads the members of an organization to choose a mediator from, and hands cases on to the chosen
 * one; the load drives the view state, the hand-on only answers whether it succeeded.
 */
#include "view_model/case/external_mediation_delay_or_distribute_model.h"

#include "model/entity/case/distribute_case_param.h"
#include "net/service/address_service.h"
#include "net/service/mediate_service.h"

namespace {

// All the given cases go to one member, named by the member's id and employee name.
DistributeCaseParam handOnParam(const QStringList &caseIds, const UserInfo &member) {
    DistributeCaseParam param;
    param.caseIds = caseIds;
    param.mediatorId = member.id;
    param.mediatorName = member.employeeName;
    return param;
}

}  // namespace

ExternalMediationDelayOrDistributeModel::ExternalMediationDelayOrDistributeModel(MediateService &service,
                                                                               AddressService &addresses)
    : service_(service), addresses_(addresses) {}

QCoro::Task<> ExternalMediationDelayOrDistributeModel::getAllPerson(std::optional<QString> companyId) {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        // Without an organization an empty id is asked for.
        const QString id = companyId.value_or(QString());
        QList<UserInfo> members = co_await addresses_.getAllPersonByCompanyId(id);
        members_ = members;
        setIdle();
    } catch (...) {
        setError(std::current_exception());
    }
}

QCoro::Task<bool> ExternalMediationDelayOrDistributeModel::distributionCase(QStringList caseIds, UserInfo member) {
    auto keepAlive = shared_from_this();
    QCoro::Task<> request = service_.distributionCase(handOnParam(caseIds, member));
    // runAction shows a failure as a toast and leaves the view state and the members untouched; no
    // success text is shown.
    const bool done = co_await runAction(std::move(request));
    co_return done;
}
