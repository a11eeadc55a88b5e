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

QList<DemoSeed::Version> DemoSeed::versions() {
    const QJsonObject desktop{
        {QStringLiteral("path"), QStringLiteral("https://mediate.chenglan.cn/download")},
        {QStringLiteral("hasUpdate"), true},
        {QStringLiteral("fileSize"), 86.5},
        {QStringLiteral("content"), QStringLiteral("1. 案件列表加载更快\n2. 还款记录支持按月份筛选\n3. 修复若干已知问题")},
        {QStringLiteral("version"), QStringLiteral("1.1.0")},
        {QStringLiteral("isForce"), false},
    };
    return {Version{QStringLiteral("3"), QString(), 5, desktop}, Version{QStringLiteral("4"), QString(), 5, desktop}};
}
