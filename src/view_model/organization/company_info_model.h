#pragma once

#include "model/entity/address_book/emp.h"
#include "model/entity/area/address_info.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class AddressService;
class UserModel;

// One organization as its panel and its settings page show it: the record, reloaded from the server,
// and how many applications to join it wait.
class CompanyInfoModel : public BaseModel {
    Q_OBJECT
public:
    // The fields an edit changes; the others stay as they are.
    struct Edit {
        std::optional<QString> companyDescription;
        std::optional<QString> nickName;
        std::optional<QList<AddressInfo>> serviceAreasList;
    };

    // `userModel` says who is signed in (none: nobody, so nobody manages).
    CompanyInfoModel(AddressService &service, Company company, std::shared_ptr<UserModel> userModel);

    const Company &company() const { return company_; }
    qint64 applyNum() const { return applyNum_; }

    // Reloads the record and the count side by side; nothing without an organization id. A failure
    // gives the error state and keeps what was there.
    void initData();
    // Whether the signed-in user, found among the members by his mobile number, is an administrator.
    bool isManager(const QList<Emp> &members) const;
    // Sends the edit and takes the stored record; a failure travels on to the caller.
    QCoro::Task<bool> editCompany(Edit edit);
    // Answers whether the server took the change (no message when it did not). The record is reloaded
    // afterwards; a failed reload keeps the changed position, which the server holds.
    QCoro::Task<bool> hidePhoneChange(bool hide);

private:
    QCoro::Task<> getCompanyInfo(QString id);
    QCoro::Task<> getApplyNum(QString id);

    AddressService &service_;
    std::shared_ptr<UserModel> userModel_;
    Company company_;
    qint64 applyNum_ = 0;
    // Only the newest load of each kind is taken.
    int infoLoads_ = 0;
    int countLoads_ = 0;
};
