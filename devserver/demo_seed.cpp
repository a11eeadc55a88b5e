/*
 * Builds the fixed demo data set from literals: user profiles, organizations, memberships, join
 * applications, creation requests and notices. Profiles start from SessionStore::newProfile and
 * get extra fields added. The gongshuApplicantCount applicant profiles and their pending
 * applications are derived from an index, so names, mobiles, ids and times stay the same between
 * runs. Ids tie the lists together, and one refusal text is shared by an application and its
 * notice. Times are fixed-width texts, so sorting them as strings orders them in time.
 */
#include "demo_seed.h"

#include "application_notice.h"
#include "storage/session_store.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace {

// The literals in this file are UTF-8 text, which needs fromUtf8. Pure ASCII digit strings use
// fromLatin1 instead.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

QJsonObject user(const QString &id, const char *mobile, const char *name, const char *description,
                 const char *certificationStatus, const char *realName, const char *idCard) {
    QJsonObject profile = SessionStore::newProfile(id, QString::fromLatin1(mobile), text(name));
    profile.insert(QStringLiteral("description"), text(description));
    profile.insert(QStringLiteral("isRealNameAuthentication"), text(realName));
    profile.insert(QStringLiteral("practiceYear"), QStringLiteral("6"));
    profile.insert(QStringLiteral("serviceAreas"), QStringLiteral("330100,330106"));
    profile.insert(QStringLiteral("serviceAreasName"), QStringLiteral("浙江省杭州市西湖区"));
    // The same certification value is stored under two keys, certificationStatus and certStatus.
    // Every profile built here also gets the same practice years and service areas.
    profile.insert(QStringLiteral("certificationStatus"), text(certificationStatus));
    profile.insert(QStringLiteral("certStatus"), text(certificationStatus));
    profile.insert(QStringLiteral("idCard"), text(idCard));
    return profile;
}

// The applicants waiting to join the Gongshu committee: invented names, mobiles 1580571xxxx.
const char *const applicantSurnames[] = {"张", "李", "王", "赵", "刘", "陈", "杨", "黄", "吴",
                                         "徐", "孙", "马", "朱", "胡", "郭", "何", "高", "罗"};
// With 18 surnames and 16 given names there are 288 distinct names, more than the applicants need.
const char *const applicantGivenNames[] = {"子涵", "浩然", "雨桐", "俊杰", "欣怡", "宇轩", "梓萱", "明轩",
                                           "思远", "佳怡", "文博", "诗涵", "志强", "丽娟", "建华", "秀英"};
// Applicant ids start at u1101, clear of the demo people u1001 to u1005.
constexpr int firstApplicantNumber = 1101;

const QString chenRefusal = QStringLiteral("请先完成实名认证后再申请加入。");

QString applicantId(int index) { return QStringLiteral("u%1").arg(firstApplicantNumber + index); }

QJsonObject applicant(int index) {
    constexpr int surnames = int(std::size(applicantSurnames));
    // The surname changes with every index, while the given name moves on once every 18 indexes.
    // For example, index 20 takes surname 2 and given name 1.
    const QString name = text(applicantSurnames[index % surnames]) +
                         text(applicantGivenNames[(index / surnames) % int(std::size(applicantGivenNames))]);
    // The index plus one is zero-padded to four digits: index 0 gives 15805710001 and index 107
    // gives 15805710108.
    const QString mobile = QStringLiteral("1580571%1").arg(index + 1, 4, 10, QLatin1Char('0'));
    return SessionStore::newProfile(applicantId(index), mobile, name);
}

// One application every few hours from the first of December on.
QString applicationTime(int index) {
    const QDateTime first(QDate(2026, 12, 1), QTime(8, 0));
    // Applications come 173 minutes apart from 08:00 of the first day. Index 10 is 1730 minutes
    // on, at 12:50 the next day. The product is computed in 64 bits, as addSecs takes.
    return first.addSecs(qint64(index) * 173 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

QList<QJsonObject> DemoSeed::users() {
    // The five demo people come first, then the applicants in index order.
    QList<QJsonObject> users{
        user(linId, "13800138000", "林清岚", "从事人民调解工作六年，擅长金融借款纠纷。", "2", "1",
             "330106199003154321"),
        user(zhouId, "13900139000", "周明远", "律师事务所调解员，专注信用卡逾期调解。", "2", "1", "330102198811203456"),
        user(chenId, "13700137000", "陈晓雯", "新加入的调解员。", "0", "0", "330104199506078765"),
        user(wangId, "13600136000", "王建国", "社区人民调解委员会主任。", "1", "1", "330105197912012468"),
        user(zhaoId, "13500135000", "赵雅琴", "金融纠纷调解志愿者，实名认证办理中。", "0", "0", "330105199208151627"),
    };
    for (int index = 0; index < gongshuApplicantCount; ++index) {
        users.append(applicant(index));
    }
    return users;
}

namespace {

// The facts an organization registered with: its credit code, the person in charge (负责人), its super
// administrator and what it does; all invented.
struct CompanyFacts {
    const char *socialCreditCode;
    const char *corporateName;
    const char *corporatePhone;
    const char *corporateIdCard;
    const char *corporateIdCardExpireDate;
    // Stays a JSON boolean in companyOf, while every other fact becomes a string.
    bool adminIsCreator;
    const char *adminName;
    const char *adminIdCard;
    const char *adminIdCardExpireDate;
    const char *serviceAreas;  // codes of the area tree
    const char *serviceAreasName;
    const char *companyDescription;
};

QJsonObject companyOf(const QString &id, const char *name, const char *nick, const char *businessType,
                      const char *address, const CompanyFacts &facts) {
    // isHideMobile starts at "0" here, and companies() overrides it where needed.
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("companyName"), text(name)},
                       {QStringLiteral("nickName"), text(nick)},
                       {QStringLiteral("businessType"), text(businessType)},
                       {QStringLiteral("address"), text(address)},
                       {QStringLiteral("isHideMobile"), QStringLiteral("0")},
                       {QStringLiteral("socialCreditCode"), text(facts.socialCreditCode)},
                       {QStringLiteral("corporateName"), text(facts.corporateName)},
                       {QStringLiteral("corporatePhone"), text(facts.corporatePhone)},
                       {QStringLiteral("corporateIdCard"), text(facts.corporateIdCard)},
                       {QStringLiteral("corporateIdCardExpireDate"), text(facts.corporateIdCardExpireDate)},
                       {QStringLiteral("adminIsCreator"), facts.adminIsCreator},
                       {QStringLiteral("adminName"), text(facts.adminName)},
                       {QStringLiteral("adminIdCard"), text(facts.adminIdCard)},
                       {QStringLiteral("adminIdCardExpireDate"), text(facts.adminIdCardExpireDate)},
                       {QStringLiteral("serviceAreas"), text(facts.serviceAreas)},
                       {QStringLiteral("serviceAreasName"), text(facts.serviceAreasName)},
                       {QStringLiteral("companyDescription"), text(facts.companyDescription)}};
}

// The administrator fields repeat the name and id card of linId's profile in users(). Likewise,
// gongshuFacts repeats wangId's and lawFirmFacts repeats zhouId's.
const CompanyFacts committeeFacts{
    .socialCreditCode = "53330106MJ8Q27104K",
    .corporateName = "沈国华",
    .corporatePhone = "13905712468",
    .corporateIdCard = "330106196805123419",
    .corporateIdCardExpireDate = "2031-05-12 00:00:00",
    .adminIsCreator = true,
    .adminName = "林清岚",
    .adminIdCard = "330106199003154321",
    .adminIdCardExpireDate = "2035-03-15 00:00:00",
    .serviceAreas = "330106,330108",
    .serviceAreasName = "西湖区,滨江区",
    .companyDescription =
        "西湖区人民调解委员会专注金融借款、信用卡逾期等纠纷的诉前调解，坚持依法、自愿、平等原则，"
        "力争把矛盾化解在萌芽状态。",
};
// The person in charge and the administrator are the same person here, yet adminIsCreator is
// false.
const CompanyFacts lawFirmFacts{
    .socialCreditCode = "31330000MD0172593P",
    .corporateName = "周明远",
    .corporatePhone = "13900139000",
    .corporateIdCard = "330102198811203456",
    .corporateIdCardExpireDate = "2033-11-20 00:00:00",
    .adminIsCreator = false,
    .adminName = "周明远",
    .adminIdCard = "330102198811203456",
    .adminIdCardExpireDate = "2033-11-20 00:00:00",
    .serviceAreas = "330102",
    .serviceAreasName = "上城区",
    .companyDescription = "澄岚律师事务所提供金融债务纠纷的律师调解服务，为债权人与债务人搭建高效、专业的沟通平台。",
};
const CompanyFacts gongshuFacts{
    .socialCreditCode = "53330105MJ9D45821R",
    .corporateName = "何立新",
    .corporatePhone = "13758104932",
    .corporateIdCard = "330105197406217731",
    .corporateIdCardExpireDate = "2029-06-21 00:00:00",
    .adminIsCreator = true,
    .adminName = "王建国",
    .adminIdCard = "330105197912012468",
    .adminIdCardExpireDate = "2032-12-01 00:00:00",
    .serviceAreas = "330105",
    .serviceAreasName = "拱墅区",
    .companyDescription =
        "拱墅区金融纠纷人民调解委员会受理辖区内银行、消费金融机构与借款人之间的纠纷，免费为当事人提供调解服务。",
};

}  // namespace

QList<QJsonObject> DemoSeed::companies() {
    // The financial committee hides its members' mobiles from one another.
    QJsonObject gongshu = companyOf(gongshuId, "拱墅区金融纠纷人民调解委员会", "拱墅金融调委会", "4.2",
                                    "杭州市拱墅区湖墅南路 55 号", gongshuFacts);
    // insert replaces the "0" that companyOf set.
    gongshu.insert(QStringLiteral("isHideMobile"), QStringLiteral("1"));
    return {
        companyOf(committeeId, "杭州市西湖区人民调解委员会", "西湖调委会", "4.2", "杭州市西湖区文三路 90 号",
                  committeeFacts),
        companyOf(lawFirmId, "浙江澄岚律师事务所", "澄岚律所", "1", "杭州市上城区解放路 138 号", lawFirmFacts),
        gongshu,
    };
}

QList<DemoSeed::Membership> DemoSeed::memberships() {
    // Each organization gets exactly one "-1" super administrator: linId in committeeId, zhouId in
    // lawFirmId and wangId in gongshuId. chenId and the applicants belong to none.
    const auto member = [](const QString &company, const QString &user, const char *role) {
        return Membership{company, user, QString::fromLatin1(role)};
    };
    // In the order they were joined, which is the order of each user's organizations.
    return {member(committeeId, linId, "-1"), member(lawFirmId, linId, "1"),    member(committeeId, zhouId, "0"),
            member(lawFirmId, zhouId, "-1"),  member(committeeId, wangId, "1"), member(gongshuId, wangId, "-1"),
            member(gongshuId, zhaoId, "1")};
}

QList<DemoSeed::JoinApplication> DemoSeed::joinApplications() {
    // chenId has one application in each of three statuses (refused, withdrawn and pending), each
    // to a different organization. wangId's approved application matches his member role in
    // committeeId.
    QList<JoinApplication> applications{
        {committeeId, wangId, QStringLiteral("1"), QStringLiteral("2026-11-20 09:10:00"),
         QStringLiteral("2026-11-20 14:32:00"), QString(), QString()},
        {committeeId, chenId, QStringLiteral("2"), QStringLiteral("2026-12-03 10:21:05"),
         QStringLiteral("2026-12-04 09:30:00"), QString(), chenRefusal},
        {gongshuId, chenId, QStringLiteral("8"), QStringLiteral("2026-12-06 15:12:40"), QString(),
         QStringLiteral("2026-12-06 18:03:10"), QString()},
        {lawFirmId, chenId, QStringLiteral("0"), QStringLiteral("2026-12-09 11:45:20"), QString(), QString(),
         QString()},
    };
    // Every generated applicant gets a pending application to gongshuId, with no approval or
    // cancel time.
    for (int index = 0; index < gongshuApplicantCount; ++index) {
        applications.append({gongshuId, applicantId(index), QStringLiteral("0"), applicationTime(index), QString(),
                             QString(), QString()});
    }
    // Comparing the texts orders the applications by time because the format is fixed-width. The
    // stable sort keeps equal times in insertion order, and the generated applications end up
    // interleaved with the fixed ones.
    std::stable_sort(applications.begin(), applications.end(),
                     [](const JoinApplication &a, const JoinApplication &b) { return a.createTime < b.createTime; });
    return applications;
}

QList<DemoSeed::CreationRequest> DemoSeed::creationRequests() {
    // The four requests cover each status once. The passed request bears the same name as
    // committeeId's organization in companies().
    return {
        {linId, QStringLiteral("杭州市西湖区人民调解委员会"), QStringLiteral("1"),
         QStringLiteral("2026-10-08 10:00:00")},
        {linId, QStringLiteral("西湖区文新街道人民调解委员会"), QStringLiteral("3"),
         QStringLiteral("2026-11-12 16:40:00")},
        {chenId, QStringLiteral("余杭区仁和街道人民调解委员会"), QStringLiteral("2"),
         QStringLiteral("2026-11-28 09:05:00")},
        {chenId, QStringLiteral("余杭区良渚街道人民调解委员会"), QStringLiteral("0"),
         QStringLiteral("2026-12-10 16:20:00")},
    };
}

QList<QPair<QString, QJsonObject>> DemoSeed::messages() {
    // Every notice gets sendType "1". The content is passed through as a JSON value, so the
    // records below carry an object, a plain string or null.
    const auto notice = [](const char *command, const char *title, const QJsonValue &content, const char *time) {
        return QJsonObject{{QStringLiteral("command"), QString::fromLatin1(command)},
                           {QStringLiteral("title"), QString::fromUtf8(title)},
                           {QStringLiteral("content"), content},
                           {QStringLiteral("createTime"), QString::fromLatin1(time)},
                           {QStringLiteral("sendType"), QStringLiteral("1")}};
    };
    // All notices but the last go to linId, the super administrator of committeeId.
    const QString user = linId;
    QList<QPair<QString, QJsonObject>> list;
    list.append({user, notice("101", "系统维护通知", QJsonObject{{QStringLiteral("维护时间"), QStringLiteral("周六 22:00-24:00")}},
                              "2026-12-01 09:00:00")});
    // The filed notice's time equals the createTime of chenId's application to committeeId in
    // joinApplications().
    list.append(
        {user, ApplicationNotice::filed(QStringLiteral("陈晓雯"), committeeId, QStringLiteral("2026-12-03 10:21:05"))});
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
    // Reuses chenRefusal and the approval time of the refused application, so the notice and the
    // application agree.
    list.append({chenId, ApplicationNotice::decided(QStringLiteral("杭州市西湖区人民调解委员会"), false, chenRefusal,
                                                    QStringLiteral("2026-12-04 09:30:00"))});
    return list;
}
