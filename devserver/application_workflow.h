#pragma once

#include "dev_response.h"
#include "notice_sender.h"
#include "storage/application_store.h"

#include <QList>
#include <QString>

#include <optional>

class DevCaller;
class DevStores;

// The applications to join an organization and what changes them: filing one (signed in, or at
// registration), the applicant withdrawing it, and deciding it (the organization's administrators,
// or the backend's staff through the development endpoints). Every step checks everything before it
// changes anything and runs in one transaction with the notices it stores; the notices are pushed
// once the transaction is kept: "1020101" to the organization's administrators when an application is
// filed, "1020202" to the applicant when it is decided.
class ApplicationWorkflow {
public:
    using Notices = QList<NoticeSender::Notice>;

    ApplicationWorkflow(DevStores &stores, NoticeSender &notices);

    static DevResponse applicationNotFound();
    static DevResponse companyNotFound();
    static DevResponse notPermitted();
    static DevResponse storageFailed();

    DevResponse apply(const DevCaller &caller, const QString &companyId);
    // Why the user may not apply to the organization now: it does not exist, he is a member, or his
    // application waits already.
    std::optional<DevResponse> refusal(const QString &userId, const QString &companyId) const;
    // Stores a pending application and its notices inside the caller's transaction; answers the
    // notices to push once it is kept, none when a write failed. Check `refusal` first.
    std::optional<Notices> file(const QString &userId, const QString &applicantName, const QString &companyId);
    // Pushes the notices of a step once the caller's transaction was kept.
    void announce(const Notices &notices) { notices_.push(notices); }
    DevResponse withdraw(const DevCaller &caller, const QString &applicationId);
    // By an administrator ("-1" or "0") of the organization applied to.
    DevResponse decide(const DevCaller &caller, const QString &applicationId, bool approve, const QString &remark);
    DevResponse decideAsStaff(const QString &applicationId, bool approve, const QString &remark);

    // The application when the caller may read it: his own, or one to an organization he administers.
    std::optional<ApplicationStore::Join> readable(const DevCaller &caller, const QString &applicationId) const;

    static QString now();

private:
    // Approval makes the applicant a member ("1") in the same transaction.
    DevResponse settle(ApplicationStore::Join join, bool approve, const QString &remark);
    QString companyName(const QString &companyId) const;

    DevStores &stores_;
    NoticeSender &notices_;
};
