/*
 * Holds one organization's record and the count of applications waiting to join it, both reloaded
 * through AddressService. getCompanyInfo and getApplyNum number their own calls, so a reply that
 * arrives after a newer call of the same kind is dropped, and each accepted reply sets idle or the
 * error state. An edit replaces the record with the one the server answers, while the phone
 * setting is patched locally first and then reloaded.
 */
#include "view_model/organization/company_info_model.h"

#include "net/service/address_service.h"
#include "view_model/session/user_model.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QStringList>

namespace {

// Role codes that isManager accepts as administrators.
const QString superAdministrator = QStringLiteral("-1");
const QString administrator = QStringLiteral("0");

// Unset fields stay unset in the request. Service areas become two comma-joined strings in the
// same order: areas {id "11", text "A"} and {id "12", text "B"} give "11" and "A" joined as
// "11,12" and "A,B"; an empty area list gives two empty strings.
CompanyEditParam paramOf(const QString &id, const CompanyInfoModel::Edit &edit) {
    CompanyEditParam param{id, edit.companyDescription, edit.nickName, std::nullopt, std::nullopt};
    if (edit.serviceAreasList) {
        QStringList ids;
        QStringList names;
        for (const AddressInfo &area : *edit.serviceAreasList) {
            ids.append(area.id);
            names.append(area.text);
        }
        param.serviceAreas = ids.join(QLatin1Char(','));
        param.serviceAreasName = names.join(QLatin1Char(','));
    }
    return param;
}

}  // namespace

CompanyInfoModel::CompanyInfoModel(AddressService &service, Company company, std::shared_ptr<UserModel> userModel)
    : service_(service), userModel_(std::move(userModel)), company_(std::move(company)) {}

void CompanyInfoModel::initData() {
    if (company_.id.isEmpty()) {
        return;
    }
    // Neither call is awaited, so both requests run side by side and finish in either order.
    getCompanyInfo(company_.id);
    getApplyNum(company_.id);
}

QCoro::Task<> CompanyInfoModel::getCompanyInfo(QString id) {
    auto keepAlive = shared_from_this();
    // A later call raises the counter, so this call's result or failure is ignored once it has
    // been superseded.
    const int load = ++infoLoads_;
    try {
        Company reloaded = co_await service_.getCompanyInfo(id);
        if (load == infoLoads_) {
            company_ = std::move(reloaded);
            setIdle();
        }
    } catch (...) {
        if (load == infoLoads_) {
            setError(std::current_exception());
        }
    }
}

QCoro::Task<> CompanyInfoModel::getApplyNum(QString id) {
    auto keepAlive = shared_from_this();
    const int load = ++countLoads_;
    try {
        const qint64 count = co_await service_.getApplyNum(id);
        if (load == countLoads_) {
            applyNum_ = count;
            setIdle();
        }
    } catch (...) {
        if (load == countLoads_) {
            setError(std::current_exception());
        }
    }
}

bool CompanyInfoModel::isManager(const QList<Emp> &members) const {
    // Without a user model, a signed-in user or his mobile number, nobody matches and the answer
    // is false.
    const std::optional<UserInfo> user = userModel_ ? userModel_->user() : std::nullopt;
    if (members.isEmpty() || !user || !user->mobile) {
        return false;
    }
    // The first member with the same mobile number decides; any later member with that number is
    // not looked at.
    for (const Emp &member : members) {
        if (member.mobile == *user->mobile) {
            return member.role == superAdministrator || member.role == administrator;
        }
    }
    return false;
}

QCoro::Task<bool> CompanyInfoModel::editCompany(Edit edit) {
    auto keepAlive = shared_from_this();
    // The record is replaced only after the server answers, and by the record it returns rather
    // than by the edit.
    QCoro::Task<Company> request = service_.editOrganization(paramOf(company_.id, edit));
    Company stored = co_await std::move(request);
    company_ = std::move(stored);
    setIdle();
    co_return true;
}

QCoro::Task<bool> CompanyInfoModel::hidePhoneChange(bool hide) {
    auto keepAlive = shared_from_this();
    // Copied before the await so the reload asks for the same organization even if company_
    // changes meanwhile.
    const QString id = company_.id;
    try {
        QCoro::Task<QJsonValue> request = service_.hidePhoneChange(id, hide);
        co_await std::move(request);
    } catch (...) {
        // The failure is only logged: no toast and no error state.
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
        co_return false;
    }
    // Patched before the reload so the page shows the new setting even if that reload fails; "1"
    // for hidden, "0" for shown.
    company_.isHideMobile = hide ? QStringLiteral("1") : QStringLiteral("0");
    // getCompanyInfo catches its own failure, so a failed reload still answers true.
    co_await getCompanyInfo(id);
    co_return true;
}
