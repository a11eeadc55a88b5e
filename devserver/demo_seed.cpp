#include "demo_seed.h"

namespace {

QJsonObject user(const char *id, const char *mobile, const char *name, const char *description,
                 const char *certificationStatus, const char *realName, const char *idCard) {
    return QJsonObject{
        {QStringLiteral("id"), QString::fromUtf8(id)},
        {QStringLiteral("mobile"), QString::fromUtf8(mobile)},
        {QStringLiteral("employeeName"), QString::fromUtf8(name)},
        {QStringLiteral("headImgUrl"), QJsonValue(QJsonValue::Null)},
        {QStringLiteral("description"), QString::fromUtf8(description)},
        {QStringLiteral("orderReceivingStatus"), QStringLiteral("1")},
        {QStringLiteral("role"), QStringLiteral("1")},
        {QStringLiteral("isRealNameAuthentication"), QString::fromUtf8(realName)},
        {QStringLiteral("pushFlag"), QStringLiteral("0")},
        {QStringLiteral("practiceYear"), QStringLiteral("6")},
        {QStringLiteral("serviceAreas"), QStringLiteral("330100,330106")},
        {QStringLiteral("serviceAreasName"), QStringLiteral("浙江省杭州市西湖区")},
        {QStringLiteral("certificationStatus"), QString::fromUtf8(certificationStatus)},
        {QStringLiteral("certStatus"), QString::fromUtf8(certificationStatus)},
        {QStringLiteral("idCard"), QString::fromUtf8(idCard)},
    };
}

}  // namespace

QList<QJsonObject> DemoSeed::users() {
    return {
        user("u1001", "13800138000", "林清岚", "从事人民调解工作六年，擅长金融借款纠纷。", "2", "1", "330106199003154321"),
        user("u1002", "13900139000", "周明远", "律师事务所调解员，专注信用卡逾期调解。", "2", "1", "330102198811203456"),
        user("u1003", "13700137000", "陈晓雯", "新加入的调解员。", "0", "0", "330104199506078765"),
        user("u1004", "13600136000", "王建国", "社区人民调解委员会主任。", "1", "1", "330105197912012468"),
    };
}

QList<QJsonObject> DemoSeed::companies() {
    const auto company = [](const char *id, const char *name, const char *nick, const char *businessType,
                            const char *address, const char *areaName) {
        return QJsonObject{{QStringLiteral("id"), QString::fromUtf8(id)},
                           {QStringLiteral("companyName"), QString::fromUtf8(name)},
                           {QStringLiteral("nickName"), QString::fromUtf8(nick)},
                           {QStringLiteral("businessType"), QString::fromUtf8(businessType)},
                           {QStringLiteral("address"), QString::fromUtf8(address)},
                           {QStringLiteral("serviceAreasName"), QString::fromUtf8(areaName)},
                           {QStringLiteral("isHideMobile"), QStringLiteral("0")},
                           {QStringLiteral("adminIsCreator"), true}};
    };
    return {
        company("c2001", "杭州市西湖区人民调解委员会", "西湖调委会", "4.2", "杭州市西湖区文三路 90 号",
                "浙江省杭州市西湖区"),
        company("c2002", "浙江澄岚律师事务所", "澄岚律所", "1", "杭州市上城区解放路 138 号", "浙江省杭州市上城区"),
        company("c2003", "拱墅区金融纠纷人民调解委员会", "拱墅金融调委会", "4.2", "杭州市拱墅区湖墅南路 55 号",
                "浙江省杭州市拱墅区"),
    };
}

QList<DemoSeed::Membership> DemoSeed::memberships() {
    const auto member = [](const char *company, const char *user, const char *role) {
        return Membership{QString::fromLatin1(company), QString::fromLatin1(user), QString::fromLatin1(role)};
    };
    return {member("c2001", "u1001", "-1"), member("c2002", "u1001", "1"), member("c2001", "u1002", "0"),
            member("c2002", "u1002", "-1"), member("c2003", "u1004", "-1"), member("c2001", "u1004", "1")};
}

QList<QPair<QString, QJsonObject>> DemoSeed::messages() {
    const auto notice = [](const char *command, const char *title, const QJsonValue &content, const char *time) {
        return QJsonObject{{QStringLiteral("command"), QString::fromLatin1(command)},
                           {QStringLiteral("title"), QString::fromUtf8(title)},
                           {QStringLiteral("content"), content},
                           {QStringLiteral("createTime"), QString::fromLatin1(time)},
                           {QStringLiteral("sendType"), QStringLiteral("1")}};
    };
    const QString user = QStringLiteral("u1001");
    QList<QPair<QString, QJsonObject>> list;
    list.append({user, notice("101", "系统维护通知", QJsonObject{{QStringLiteral("维护时间"), QStringLiteral("周六 22:00-24:00")}},
                              "2026-12-01 09:00:00")});
    list.append({user, notice("1020101", "有新的成员申请加入机构",
                              QStringLiteral("{\"申请人\":\"陈晓雯\",\"extras\":{\"companyId\":\"c2001\"}}"),
                              "2026-12-03 10:21:05")});
    list.append({user, notice("1020202", "您已加入杭州市西湖区人民调解委员会",
                              QJsonObject{{QStringLiteral("机构"), QStringLiteral("杭州市西湖区人民调解委员会")}}, "2026-12-05 14:02:11")});
    list.append({user, notice("1030101", "案件审核通过", QJsonObject{{QStringLiteral("案件编号"), QStringLiteral("(2026)浙0106民调字第0312号")}},
                              "2026-12-08 16:45:30")});
    list.append({user, notice("1030301", "债务人已还款", QStringLiteral("债务人张某某已还款 3,000.00 元"), "2026-12-10 08:15:00")});
    list.append({user, notice("1020305", "提现申请已受理", QJsonObject{{QStringLiteral("金额"), QStringLiteral("1,250.00元")}},
                              "2026-12-11 11:11:11")});
    list.append({user, notice("CL0201", "开庭提醒", QJsonObject{{QStringLiteral("开庭时间"), QStringLiteral("2026-12-20 09:30")}},
                              "2026-12-12 09:00:00")});
    list.append({user, notice("999", "平台活动", QJsonValue(QJsonValue::Null), "2026-12-13 19:30:00")});
    return list;
}
