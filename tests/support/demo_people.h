#pragma once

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
// 陈晓雯: a newcomer without an organization.
inline const QString chenMobile = QStringLiteral("13700137000");
inline const QString chenId = QStringLiteral("u1003");
inline const QString chenName = QStringLiteral("陈晓雯");
// 王建国: super administrator of the Gongshu committee, member of the committee.
inline const QString wangMobile = QStringLiteral("13600136000");
inline const QString wangId = QStringLiteral("u1004");
inline const QString wangName = QStringLiteral("王建国");

// 杭州市西湖区人民调解委员会 (people's mediation), the organization with most of the cases.
inline const QString committeeId = QStringLiteral("c2001");
inline const QString committeeName = QStringLiteral("杭州市西湖区人民调解委员会");
// 浙江澄岚律师事务所 (a law firm).
inline const QString lawFirmId = QStringLiteral("c2002");
inline const QString lawFirmName = QStringLiteral("浙江澄岚律师事务所");
// 拱墅区金融纠纷人民调解委员会 (people's mediation).
inline const QString gongshuId = QStringLiteral("c2003");
inline const QString gongshuName = QStringLiteral("拱墅区金融纠纷人民调解委员会");

// Role codes as the memberships hold them.
inline const QString superAdministrator = QStringLiteral("-1");
inline const QString administrator = QStringLiteral("0");
inline const QString member = QStringLiteral("1");

}  // namespace DemoPeople
