#pragma once

#include "model/entity/organization/company.h"

#include <QString>

// The people and organizations of the devserver's demo seed, as the tests name them.
namespace DemoPeople {

// 林清岚: super administrator of the committee, member of the law firm.
inline const QString linMobile = QStringLiteral("13800138000");
inline const QString linId = QStringLiteral("u1001");
inline const QString linName = QStringLiteral("林清岚");
// 周明远: super administrator of the law firm, administrator of the committee.
inline const QString zhouMobile = QStringLiteral("13900139000");
inline const QString zhouId = QStringLiteral("u1002");
inline const QString zhouName = QStringLiteral("周明远");
// 陈晓雯: a newcomer without an organization. Her applications: one pending to the law firm, one
// refused by the committee (with a reason), one to the Gongshu committee that she withdrew; none
// pending to the committee. Her requests to create an organization: one under review, one rejected.
inline const QString chenMobile = QStringLiteral("13700137000");
inline const QString chenId = QStringLiteral("u1003");
inline const QString chenName = QStringLiteral("陈晓雯");
inline const QString chenRefusal = QStringLiteral("请先完成实名认证后再申请加入。");
// 王建国: super administrator of the Gongshu committee, member of the committee (his application to it
// was approved).
inline const QString wangMobile = QStringLiteral("13600136000");
inline const QString wangId = QStringLiteral("u1004");
inline const QString wangName = QStringLiteral("王建国");

// 杭州市西湖区人民调解委员会 (people's mediation), the organization with most of the cases.
inline const QString committeeId = QStringLiteral("3301060001");
inline const QString committeeName = QStringLiteral("杭州市西湖区人民调解委员会");
inline const QString committeeNickName = QStringLiteral("西湖调委会");
// 浙江澄岚律师事务所 (a law firm).
inline const QString lawFirmId = QStringLiteral("3301020001");
inline const QString lawFirmName = QStringLiteral("浙江澄岚律师事务所");
inline const QString lawFirmNickName = QStringLiteral("澄岚律所");
// 拱墅区金融纠纷人民调解委员会 (people's mediation), where many applicants wait to be let in.
inline const QString gongshuId = QStringLiteral("3301050001");
inline const QString gongshuName = QStringLiteral("拱墅区金融纠纷人民调解委员会");

// The applicants with a pending application to the Gongshu committee, numbered from 1, each with a
// mobile of his own and no organization.
inline constexpr int gongshuApplicantCount = 108;
inline QString gongshuApplicantMobile(int number) {
    return QStringLiteral("1580571%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Role codes as the memberships hold them.
inline const QString superAdministrator = QStringLiteral("-1");
inline const QString administrator = QStringLiteral("0");
inline const QString member = QStringLiteral("1");
inline const QString peopleMediation = QStringLiteral("4.2");

// The committee as 林清岚's list of organizations gives it.
inline Company committee() {
    Company company;
    company.id = committeeId;
    company.companyName = committeeName;
    company.nickName = committeeNickName;
    company.businessType = peopleMediation;
    company.role = superAdministrator;
    return company;
}

// The law firm as 林清岚's list of organizations gives it.
inline Company lawFirm() {
    Company company;
    company.id = lawFirmId;
    company.companyName = lawFirmName;
    company.nickName = lawFirmNickName;
    company.businessType = QStringLiteral("1");
    company.role = member;
    return company;
}

}  // namespace DemoPeople
