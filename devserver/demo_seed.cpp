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
