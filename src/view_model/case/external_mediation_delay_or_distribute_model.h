#pragma once

#include "model/entity/session/user_info.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AddressService;
class MediateService;

// The hand-on window's model: the members of the selected organization and the hand-on itself.
class ExternalMediationDelayOrDistributeModel : public BaseModel {
    Q_OBJECT
public:
    ExternalMediationDelayOrDistributeModel(MediateService &service, AddressService &addresses);

    const QList<UserInfo> &members() const { return members_; }

    // Busy, then the organization's members and idle; a failure gives the error state.
    QCoro::Task<> getAllPerson(std::optional<QString> companyId);
    // Hands the cases on to the member; a failure is shown as an error toast and answers false.
    QCoro::Task<bool> distributionCase(QStringList caseIds, UserInfo member);

private:
    MediateService &service_;
    AddressService &addresses_;
    QList<UserInfo> members_;
};
