#pragma once

#include "model/entity/address_book/address_list_item.h"
#include "model/entity/area/address_info.h"
#include "model/entity/organization/company.h"
#include "model/entity/organization/company_edit_param.h"
#include "model/entity/organization/company_join_review_info_detail.h"
#include "model/entity/organization/company_review_info.h"
#include "model/entity/organization/emp_apply_item.h"
#include "model/entity/organization/organization_item.h"
#include "model/entity/session/user_info.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/user-service" organizations and their members.
class AddressService {
public:
    explicit AddressService(BaseHttp &client);
    static AddressService &instance();

    QCoro::Task<QList<Company>> getMyCompanyData();
    QCoro::Task<QList<UserInfo>> getAllPersonByCompanyId(QString companyId);
    // The area trees: provinces, cities and districts; the simple tree without districts.
    // The data must be a list; a list of something else fails with DecodeError.
    QCoro::Task<QList<AddressInfo>> getAddressData();
    QCoro::Task<QList<AddressInfo>> getSimpleAddressData();

    // Joining organizations. A page of the search by name or id (a null page reads as empty).
    QCoro::Task<QList<OrganizationItem>> getOrganizationData(QString keyword, int pageNumber);
    QCoro::Task<QJsonValue> applyJoinCompany(QString companyId);
    // The signed-in user's join applications, and his creation requests.
    QCoro::Task<QList<CompanyReviewInfo>> getApplyJoinRecord();
    QCoro::Task<QList<CompanyReviewInfo>> getCreateRecord();
    QCoro::Task<CompanyJoinReviewInfoDetail> getCompanyJoinReviewDetail(QString joinId);
    // Withdraws a join application (status "8").
    QCoro::Task<QJsonValue> cancelApplyJoinCompany(QString joinId);
    // Every pending application to the organization at once.
    QCoro::Task<QList<EmpApplyItem>> getNewApplyData(QString companyId);
    // approveStatus "1" approves, "2" refuses with the remark.
    QCoro::Task<QJsonValue> handleApply(QString id, QString approveStatus, QString approveRemark);
    // How many applications wait; the data must be a whole number of at least 0.
    QCoro::Task<qint64> getApplyNum(QString companyId);

    // The address book: the user's organizations with their members, those matching the keyword
    // when one is given.
    QCoro::Task<QList<AddressListItem>> getAddressListSearchData(std::optional<QString> keyword = std::nullopt);

    // Administering an organization. Its record as the server keeps it; the data must be an object.
    QCoro::Task<Company> getCompanyInfo(QString companyId);
    // Changes the fields the edit gives; answers the stored record.
    QCoro::Task<Company> editOrganization(CompanyEditParam edit);
    // Whether members' numbers are shown masked to the organization's ordinary members.
    QCoro::Task<QJsonValue> hidePhoneChange(QString companyId, bool hide);
    // Grants a membership the administrator role, or revokes it.
    QCoro::Task<QJsonValue> setAdmin(QString ecId, bool revoke);
    // Ends a membership: the member's own leaving, or an administrator's removing him.
    QCoro::Task<QJsonValue> applyResign(QString ecId);

private:
    QCoro::Task<QList<AddressInfo>> getAreaTrees(QString path);
    QCoro::Task<QList<CompanyReviewInfo>> getReviewRecords(QString path);
    // A POST with query parameters whose answer is only its data.
    QCoro::Task<QJsonValue> postForData(QString path, QList<QPair<QString, QString>> query);

    BaseHttp &client_;
};
