/*
 * Files, withdraws and decides applications to join against the development stores, and answers
 * each with a DevResponse. Every public step first checks with reads only. It then writes the
 * application, any new membership and the notices inside one database transaction. Notices go out
 * through the sender only after that transaction reports success. refusal and settle hold the
 * checks shared by several paths. file writes without opening a transaction itself, so apply wraps
 * it in one, and any other caller must do the same and push the result with announce.
 */
#include "application_workflow.h"

#include "application_notice.h"
#include "dev_caller.h"
#include "storage/dev_database.h"
#include "storage/dev_stores.h"

#include <QDateTime>

namespace {

// The role an approved applicant receives; administrators are recognised by
// DevCaller::isAdministratorRole, not by this value.
const QString memberRole = QStringLiteral("1");

}  // namespace

ApplicationWorkflow::ApplicationWorkflow(DevStores &stores, NoticeSender &notices)
    : stores_(stores), notices_(notices) {}

DevResponse ApplicationWorkflow::applicationNotFound() {
    return DevResponse::fail(QStringLiteral("申请记录不存在"), 404);
}

DevResponse ApplicationWorkflow::companyNotFound() { return DevResponse::fail(QStringLiteral("机构不存在"), 404); }

DevResponse ApplicationWorkflow::notPermitted() { return DevResponse::fail(QStringLiteral("无权限操作"), 403); }

DevResponse ApplicationWorkflow::storageFailed() { return DevResponse::fail(QStringLiteral("保存失败，请稍后重试")); }

// Local time to the second. file reuses one result as both the application's createTime and each
// notice's time, so they match exactly.
QString ApplicationWorkflow::now() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ApplicationWorkflow::companyName(const QString &companyId) const {
    const std::optional<QJsonObject> company = stores_.organizations.company(companyId);
    return company ? company->value(QStringLiteral("companyName")).toString() : QString();
}

// The checks run in this order, so a missing organization answers 404 before membership or a
// waiting application is looked at; nullopt means the user may apply.
std::optional<DevResponse> ApplicationWorkflow::refusal(const QString &userId, const QString &companyId) const {
    if (!stores_.organizations.company(companyId)) {
        return companyNotFound();
    }
    if (stores_.organizations.isMember(companyId, userId)) {
        return DevResponse::fail(QStringLiteral("您已是该机构成员"));
    }
    if (stores_.applications.hasPending(companyId, userId)) {
        return DevResponse::fail(QStringLiteral("您已申请加入该机构，请等待审核"));
    }
    return std::nullopt;
}

std::optional<ApplicationWorkflow::Notices> ApplicationWorkflow::file(const QString &userId,
                                                                      const QString &applicantName,
                                                                      const QString &companyId) {
    ApplicationStore::Join join;
    join.companyId = companyId;
    join.userId = userId;
    join.status = ApplicationStore::pending;
    join.createTime = now();
    Notices notices;
    // One notice per administrator member, all carrying the application's createTime. An
    // organization without administrators still gets the application stored, with an empty notice
    // list.
    for (const OrganizationStore::Member &member : stores_.organizations.membersOf(companyId)) {
        if (DevCaller::isAdministratorRole(member.role)) {
            notices.append({member.userId, ApplicationNotice::filed(applicantName, companyId, join.createTime)});
        }
    }
    // Notices are stored only if the insert succeeded. Either failure yields nullopt, which makes
    // the callback in apply return false.
    if (!stores_.applications.insert(join) || !notices_.store(notices)) {
        return std::nullopt;
    }
    return notices;
}

DevResponse ApplicationWorkflow::apply(const DevCaller &caller, const QString &companyId) {
    if (const std::optional<DevResponse> refused = refusal(caller.userId(), companyId)) {
        return *refused;
    }
    std::optional<Notices> notices;
    // notices is captured by reference, so once stored is true it holds the notices the callback
    // produced.
    const bool stored = stores_.database().inTransaction([&] {
        notices = file(caller.userId(), caller.userName(), companyId);
        return notices.has_value();
    });
    // On failure refusal is asked again, so a conflicting application answers with its own
    // message; only when nothing refuses is the storage failure returned.
    if (!stored) {
        // Another request may have filed the same application meanwhile.
        return refusal(caller.userId(), companyId).value_or(storageFailed());
    }
    // Pushed only after the transaction was kept, so a failed write never announces anything.
    notices_.push(*notices);
    return DevResponse::ok();
}

DevResponse ApplicationWorkflow::withdraw(const DevCaller &caller, const QString &applicationId) {
    std::optional<ApplicationStore::Join> join = stores_.applications.byId(applicationId);
    // Someone else's application answers the same 404 as one that does not exist.
    if (!join || join->userId != caller.userId()) {
        return applicationNotFound();
    }
    if (join->status != ApplicationStore::pending) {
        return DevResponse::fail(QStringLiteral("该申请已处理"));
    }
    // join is a local copy; the change reaches storage only through save. Withdrawing stores and
    // pushes no notice.
    join->status = ApplicationStore::withdrawn;
    join->cancelTime = now();
    const bool stored = stores_.database().inTransaction([&] { return stores_.applications.save(*join); });
    return stored ? DevResponse::ok() : storageFailed();
}

DevResponse ApplicationWorkflow::decide(const DevCaller &caller, const QString &applicationId, bool approve,
                                        const QString &remark) {
    const std::optional<ApplicationStore::Join> join = stores_.applications.byId(applicationId);
    // A caller outside the organization gets 404, while a member without the administrator role
    // gets 403.
    if (!join || !caller.isMember(join->companyId)) {
        return applicationNotFound();
    }
    if (!caller.isAdministrator(join->companyId)) {
        return notPermitted();
    }
    return settle(*join, approve, remark);
}

// Staff skip every caller check and go straight to settle.
DevResponse ApplicationWorkflow::decideAsStaff(const QString &applicationId, bool approve, const QString &remark) {
    const std::optional<ApplicationStore::Join> join = stores_.applications.byId(applicationId);
    return join ? settle(*join, approve, remark) : applicationNotFound();
}

DevResponse ApplicationWorkflow::settle(ApplicationStore::Join join, bool approve, const QString &remark) {
    if (join.status != ApplicationStore::pending) {
        return DevResponse::fail(QStringLiteral("该申请已处理"));
    }
    // Only an approval checks membership; refusing an applicant who is already a member still goes
    // through.
    if (approve && stores_.organizations.isMember(join.companyId, join.userId)) {
        return DevResponse::fail(QStringLiteral("申请人已是该机构成员"));
    }
    join.status = approve ? ApplicationStore::approved : ApplicationStore::refused;
    join.approvalTime = now();
    join.remark = remark;
    // companyName answers an empty string when the organization is gone, and the notice is then
    // built with that empty name.
    const Notices notices{
        {join.userId, ApplicationNotice::decided(companyName(join.companyId), approve, remark, join.approvalTime)}};
    const bool stored = stores_.database().inTransaction([&] {
        // The application is saved first. On a refusal, "!approve ||" skips addMember. Notices are
        // stored last. The first false ends the chain and makes the transaction report failure.
        return stores_.applications.save(join) &&
               (!approve || stores_.organizations.addMember(join.companyId, join.userId, memberRole)) &&
               notices_.store(notices);
    });
    if (!stored) {
        return storageFailed();
    }
    notices_.push(notices);
    return DevResponse::ok();
}

std::optional<ApplicationStore::Join> ApplicationWorkflow::readable(const DevCaller &caller,
                                                                    const QString &applicationId) const {
    std::optional<ApplicationStore::Join> join = stores_.applications.byId(applicationId);
    // Mere membership is not enough: the caller must own the application or administer its
    // organization; a missing and a forbidden application both answer nullopt.
    if (!join || (join->userId != caller.userId() && !caller.isAdministrator(join->companyId))) {
        return std::nullopt;
    }
    return join;
}
