#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// The believable Chinese demo data set the devserver starts with.
class DemoSeed {
public:
    // Organization ids are digit texts: the area code of the seat and a number.
    static inline const QString committeeId = QStringLiteral("3301060001");  // 杭州市西湖区人民调解委员会
    static inline const QString lawFirmId = QStringLiteral("3301020001");    // 浙江澄岚律师事务所
    static inline const QString gongshuId = QStringLiteral("3301050001");  // 拱墅区金融纠纷人民调解委员会

    static inline const QString linId = QStringLiteral("u1001");   // 林清岚
    static inline const QString zhouId = QStringLiteral("u1002");  // 周明远
    static inline const QString chenId = QStringLiteral("u1003");  // 陈晓雯, the newcomer
    static inline const QString wangId = QStringLiteral("u1004");  // 王建国
    static inline const QString zhaoId = QStringLiteral("u1005");  // 赵雅琴, not yet real-name authenticated

    struct Membership {
        QString companyId;
        QString userId;
        QString role;  // "-1" super administrator, "0" administrator, "1" member
    };

    // An application to join; the times are texts "yyyy-MM-dd HH:mm:ss", empty when not reached.
    struct JoinApplication {
        QString companyId;
        QString userId;
        QString status;  // "0" pending, "1" approved, "2" refused, "8" withdrawn
        QString createTime;
        QString approvalTime;
        QString cancelTime;
        QString remark;
    };

    // A request to create an organization ("0" under review, "1" passed, "2" rejected, "3" cancelled).
    struct CreationRequest {
        QString userId;
        QString companyName;
        QString status;
        QString createTime;
    };

    // The demo people and, after them, the applicants waiting to join the Gongshu committee.
    static QList<QJsonObject> users();
    static QList<QJsonObject> companies();
    static QList<Membership> memberships();
    // Oldest first.
    static QList<JoinApplication> joinApplications();
    static QList<CreationRequest> creationRequests();
    // Notices as the backend keeps them: (user id, record), oldest first.
    static QList<QPair<QString, QJsonObject>> messages();

    // How many applicants wait to join the Gongshu committee.
    static constexpr int gongshuApplicantCount = 108;
};
