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
// 赵雅琴: member of the Gongshu committee, not real-name authenticated (everybody else in an organization is).
inline const QString zhaoMobile = QStringLiteral("13500135000");
inline const QString zhaoId = QStringLiteral("u1005");
inline const QString zhaoName = QStringLiteral("赵雅琴");

// 杭州市西湖区人民调解委员会 (people's mediation), the organization with most of the cases.
inline const QString committeeId = QStringLiteral("3301060001");
inline const QString committeeName = QStringLiteral("杭州市西湖区人民调解委员会");
inline const QString committeeNickName = QStringLiteral("西湖调委会");
// 浙江澄岚律师事务所 (a law firm).
inline const QString lawFirmId = QStringLiteral("3301020001");
inline const QString lawFirmName = QStringLiteral("浙江澄岚律师事务所");
inline const QString lawFirmNickName = QStringLiteral("澄岚律所");
// Its registered facts: the person in charge is not its super administrator (林清岚, the creator).
inline const QString committeeCorporateName = QStringLiteral("沈国华");
inline const QString committeeServiceAreas = QStringLiteral("330106,330108");
inline const QString committeeServiceAreasName = QStringLiteral("西湖区,滨江区");
// 拱墅区金融纠纷人民调解委员会 (people's mediation), where many applicants wait to be let in.
inline const QString gongshuId = QStringLiteral("3301050001");
inline const QString gongshuName = QStringLiteral("拱墅区金融纠纷人民调解委员会");

// The applicants with a pending application to the Gongshu committee, numbered from 1, each with a
// mobile of his own and no organization.
inline constexpr int gongshuApplicantCount = 108;
inline QString gongshuApplicantMobile(int number) {
    return QStringLiteral("1580571%1").arg(number, 4, 10, QLatin1Char('0'));
}

// The platform's articles: recommended news (two pages of 20 and more) and notices.
inline constexpr int recommendedArticleCount = 26;
inline constexpr int noticeArticleCount = 7;
// The newest recommended article: a picture by a relative address (for signed-in users), one by the
// devserver's absolute address (open to anybody) and a link to an https site; 林清岚 has neither read
// nor liked it.
inline const QString newestArticleId = QStringLiteral("8100000033");
inline const QString newestArticleTitle = QStringLiteral("金融纠纷多元化解典型案例发布，诉前调解成功率持续提升");
// A recommended article that 林清岚 has read and likes.
inline const QString likedArticleId = QStringLiteral("8100000030");
inline const QString likedArticleTitle = QStringLiteral("信用卡逾期协商还款：调解员需要掌握的五个要点");
// The newest notice, with a cover, unread by 林清岚.
inline const QString newestNoticeId = QStringLiteral("8100000032");
inline const QString newestNoticeTitle = QStringLiteral("关于2027年元旦期间平台服务安排的公告");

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
