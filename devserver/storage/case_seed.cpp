/*
 * Fills the development database with demo data that comes out the same on every run: projects,
 * cases, offers of cases to companies, debtors with contacts, and case reviews. Every random
 * choice comes from one splitmix64 state, so the number and order of draws decide every value
 * written. Each case is first drawn into a Draft: area, creditor, amounts, debtors, then its
 * agreement, repayments and open update. writeCase and writeReviews then store it. Counters for
 * cases, persons, reviews and contacts, plus the sets of debtors already stored, are shared across
 * cases. prepareStatements must succeed before anything is written.
 */
#include "storage/case_seed.h"

#include "demo_seed.h"
#include "storage/case_agreement.h"
#include "storage/case_money.h"
#include "storage/case_review_store.h"
#include "storage/contact_store.h"
#include "storage/dev_database.h"
#include "storage/json_text.h"
#include "storage/subsidy_rule.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace {

// Starting generator state; the same seed reproduces the same demo data. add() derives its own
// state from it.
constexpr quint64 fixedSeed = 20261201;
// Case record ids and case ids are these bases plus the case seq, written as decimal text.
constexpr qint64 firstRecordId = 1870000000000000000;
constexpr qint64 firstCaseId = 1970000000000000000;
// The day the demo data describes: deadlines before it have passed.
const QDate seedDay(2026, 12, 1);

// code supplies the first six digits of generated identity-card numbers. caseNoFor uses it from
// its third character on.
struct Area {
    const char *province;
    const char *abbreviation;
    const char *city;
    const char *county;
    const char *code;  // GB/T 2260
};

// The first hangzhouAreas entries are the Hangzhou ones, and seedCase picks areas[0] most often,
// so the order of this table matters.
const Area areas[] = {
    {"浙江省", "浙", "杭州市", "西湖区", "330106"},   {"浙江省", "浙", "杭州市", "上城区", "330102"},
    {"浙江省", "浙", "杭州市", "拱墅区", "330105"},   {"浙江省", "浙", "杭州市", "滨江区", "330108"},
    {"浙江省", "浙", "杭州市", "余杭区", "330110"},   {"浙江省", "浙", "宁波市", "海曙区", "330203"},
    {"浙江省", "浙", "宁波市", "鄞州区", "330212"},   {"江苏省", "苏", "南京市", "玄武区", "320102"},
    {"江苏省", "苏", "南京市", "鼓楼区", "320106"},   {"江苏省", "苏", "苏州市", "姑苏区", "320508"},
    {"上海市", "沪", "上海市", "浦东新区", "310115"}, {"上海市", "沪", "上海市", "徐汇区", "310104"},
    {"广东省", "粤", "广州市", "天河区", "440106"},   {"广东省", "粤", "深圳市", "南山区", "440305"},
    {"四川省", "川", "成都市", "武侯区", "510107"},   {"安徽省", "皖", "合肥市", "蜀山区", "340104"},
    {"福建省", "闽", "福州市", "鼓楼区", "350102"},
};
constexpr int areaCount = int(std::size(areas));
// Count of the leading Hangzhou entries; seedCase draws among areas[1] to areas[4] with it.
constexpr int hangzhouAreas = 5;

const char *const surnames[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙", "马", "朱",
                                "胡", "郭", "何", "林", "罗", "高", "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯",
                                "邓", "曹", "彭", "曾", "肖", "田", "董", "袁", "潘", "蒋", "蔡", "余"};
const char *const givenNames[] = {"伟",   "芳",   "娜",   "秀英", "敏",   "静",   "丽",   "强",   "磊",   "军",
                                  "洋",   "勇",   "艳",   "杰",   "娟",   "涛",   "明",   "超",   "秀兰", "霞",
                                  "平",   "刚",   "桂英", "建华", "文",   "华",   "金凤", "志强", "海燕", "晓东",
                                  "雪梅", "国庆", "子涵", "浩然", "欣怡", "宇轩", "思远", "嘉怡", "俊杰", "婷婷",
                                  "鹏",   "辉",   "玲",   "斌",   "宁",   "凯",   "佳",   "琳"};
const char *const streets[] = {"文三路", "学院路", "古墩路", "中山北路", "解放路", "人民路",
                               "建设路", "和平路", "新华路", "长江路",   "延安路", "凤起路"};
const char *const relations[] = {"父母亲", "配偶", "兄弟姐妹", "非亲属", "同事", "朋友"};

// One demo creditor; its index in creditors is the creditor number used for rules, projects and
// ids.
struct Creditor {
    const char *name;
    const char *address;
    const char *legalPerson;
    const char *position;
    const char *telephone;
};

// The index fixes each creditor's rule kind (index % 3) and the special projects (3 has no party
// B, 5 has a party B id but no name). addCase's bothParties list depends on this order.
const Creditor creditors[] = {
    {"杭州钱江小额贷款股份有限公司", "浙江省杭州市上城区钱江路 58 号", "沈国良", "董事长", "0571-86612345"},
    {"浙江恒信消费金融有限公司", "浙江省杭州市滨江区江南大道 1088 号", "许文博", "总经理", "0571-87765432"},
    {"江苏苏润资产管理有限公司", "江苏省南京市玄武区中山路 201 号", "顾海峰", "执行董事", "025-84451230"},
    {"上海浦汇融资租赁有限公司", "上海市浦东新区世纪大道 88 号", "陆振华", "董事长", "021-58836677"},
    {"广州粤信商业保理有限公司", "广东省广州市天河区华夏路 16 号", "梁伟成", "总经理", "020-38821199"},
    {"成都蜀丰小额贷款有限公司", "四川省成都市武侯区人民南路四段 9 号", "彭志刚", "董事长", "028-85532210"},
    {"合肥庐信资产管理有限公司", "安徽省合肥市蜀山区长江西路 500 号", "汪立新", "总经理", "0551-65539876"},
};
constexpr int creditorCount = int(std::size(creditors));

// Picked as the content of a case's mediation record.
const char *const mediationNotes[] = {
    "已电话联系债务人，对方表示近期资金紧张，愿意协商分期还款。",
    "债务人配合度较高，已初步达成还款意向，待确认还款计划。",
    "多次拨打债务人电话未接通，已通过其配偶转达调解通知。",
    "债务人对欠款金额有异议，已调取借款合同及流水进行核对。",
    "已向债务人送达调解通知书，约定下周三到调委会面谈。",
    "债务人称已失业，申请减免部分利息，已向债权方反馈。",
};
// Explanations given to rejected open updates.
const char *const rejectReasons[] = {"还款凭证不清晰，请重新上传。", "协议结清额与债权方确认金额不一致。",
                                     "收款方选择有误，请核实后重新提交。", "还款日期晚于凭证日期，请核对。"};

// The literals in this file are UTF-8, hence fromUtf8.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// Builds one annex entry; type and createTime are fixed, and the caller gives the subtype.
QJsonObject annex(const char *fileId, const char *fileName, const char *suffix, int size, const char *subtype) {
    return QJsonObject{{QStringLiteral("fileId"), text(fileId)},
                       {QStringLiteral("fileName"), text(fileName)},
                       {QStringLiteral("fileSuffix"), text(suffix)},
                       {QStringLiteral("fileSize"), size},
                       {QStringLiteral("type"), QStringLiteral("3")},
                       {QStringLiteral("subtype"), text(subtype)},
                       {QStringLiteral("createTime"), QStringLiteral("2026-11-20 10:00:00")}};
}

// The proofs the demo cases carry, as records and as the JSON text of their lists.
struct Proofs {
    // Compact JSON array, embedded raw as a case's annexes or a review's annex list.
    QByteArray json;
    QString ids;  // ";"-separated, as a repayment record names its proofs
    QString names;
};

// Ids and names are joined in the same order, so the n-th name belongs to the n-th id. An empty
// list gives empty strings and "[]".
Proofs proofs(const QJsonArray &files) {
    QStringList ids;
    QStringList names;
    for (const QJsonValue &file : files) {
        ids.append(file.toObject().value(QStringLiteral("fileId")).toString());
        names.append(file.toObject().value(QStringLiteral("fileName")).toString());
    }
    return Proofs{QJsonDocument(files).toJson(QJsonDocument::Compact), ids.join(QLatin1Char(';')),
                  names.join(QLatin1Char(';'))};
}

// Each proof set is built once on first use, and every case shares the same file ids.
const Proofs &receiptProofs() {
    static const Proofs files = proofs({annex("demo-repayment-receipt", "转账回单.png", "png", 48213, "302")});
    return files;
}

const Proofs &receiptAndIdCardProofs() {
    static const Proofs files = proofs({annex("demo-repayment-receipt", "转账回单.png", "png", 48213, "302"),
                                        annex("demo-id-card-front", "身份证人像面.png", "png", 40211, "302")});
    return files;
}

const Proofs &notarizationProofs() {
    static const Proofs files = proofs({annex("demo-mediation-notice", "调解结果告知书.pdf", "pdf", 13950, "301"),
                                        annex("demo-repayment-agreement", "还款协议.pdf", "pdf", 15872, "301")});
    return files;
}

const Proofs &noProofs() {
    static const Proofs files = proofs({});
    return files;
}

// The check character of an 18-digit identity-card number.
QChar idCardCheck(const QString &first17) {
    // Weighted sum of the 17 digits modulo 11 picks the character from the table. For example, a
    // sum of 189 gives 189 % 11 = 2, which selects 'X'. Every character must be a digit.
    static const int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        sum += first17.at(i).digitValue() * weights[i];
    }
    return QStringLiteral("10X98765432").at(sum % 11);
}

QString areaName(const Area &area) {
    const QString province = text(area.province);
    const QString city = text(area.city);
    // The city is dropped when its text equals the province's, as in the two entries where they
    // match, so the name is not repeated.
    return province + (city == province ? QString() : city) + text(area.county);
}

QJsonObject ruleDetail(const QString &ruleId, const char *feeType, int index, double low, double high, double amount) {
    // Id is ruleId, a dash, the fee type and the bracket index; creditor 0's first agreement
    // bracket gets "rule-1-11".
    return QJsonObject{{QStringLiteral("id"), ruleId + QStringLiteral("-") + text(feeType) + QString::number(index)},
                       {QStringLiteral("ruleId"), ruleId},
                       {QStringLiteral("feeType"), text(feeType)},
                       {QStringLiteral("minNum"), low},
                       {QStringLiteral("maxNum"), high},
                       {QStringLiteral("amount"), amount}};
}

// Three brackets: 0–10000, 10000–50000 and 50000–1000000, paying 50, 120 and 300 times scale. With
// scale 1.6 the amounts are 80, 192 and 480.
QJsonArray brackets(const QString &ruleId, const char *feeType, double scale) {
    return QJsonArray{ruleDetail(ruleId, feeType, 1, 0.0, 10000.0, 50.0 * scale),
                      ruleDetail(ruleId, feeType, 2, 10000.0, 50000.0, 120.0 * scale),
                      ruleDetail(ruleId, feeType, 3, 50000.0, 1000000.0, 300.0 * scale)};
}

// Three kinds of rule: every node paid; agreement and repayment only; repayment only, with a
// settlement node that is allowed but has no brackets.
QJsonObject newRuleFor(int creditor) {
    const QString ruleId = QStringLiteral("rule-%1").arg(creditor + 1);
    // Creditors 0, 3 and 6 get kind 0; 1 and 4 get kind 1; 2 and 5 get kind 2.
    const int kind = creditor % 3;
    return QJsonObject{
        {QStringLiteral("id"), ruleId},
        {QStringLiteral("allowAgreeRepayment"), kind != 2},
        {QStringLiteral("allowRepayment"), true},
        {QStringLiteral("allowSettle"), kind != 1},
        {QStringLiteral("agreementRuleDetailList"), kind != 2 ? brackets(ruleId, "1", 1.0) : QJsonArray()},
        {QStringLiteral("repaymentRuleDetailList"), brackets(ruleId, "2", 1.6)},
        {QStringLiteral("settleRuleDetailList"), kind == 0 ? brackets(ruleId, "3", 2.0) : QJsonArray()},
    };
}

// The rule of each creditor, built once.
const QJsonObject &ruleFor(int creditor) {
    // Built on first call and indexed by creditor number, which must be below creditorCount.
    static const QList<QJsonObject> rules = [] {
        QList<QJsonObject> all;
        for (int i = 0; i < creditorCount; ++i) {
            all.append(newRuleFor(i));
        }
        return all;
    }();
    return rules.at(creditor);
}

// The compact text of each rule is kept so every case record can embed it raw without serialising
// it again.
const QByteArray &ruleTextFor(int creditor) {
    static const QList<QByteArray> texts = [] {
        QList<QByteArray> all;
        for (int i = 0; i < creditorCount; ++i) {
            all.append(DevDatabase::compact(ruleFor(i)));
        }
        return all;
    }();
    return texts.at(creditor);
}

// Creditor 0 gets "pj001" and creditor 1 "pj002"; creditorIdFor gives "co3001" and "co3002".
QString projectIdFor(int creditor) { return QStringLiteral("pj%1").arg(creditor + 1, 3, 10, QLatin1Char('0')); }
QString creditorIdFor(int creditor) { return QStringLiteral("co%1").arg(3001 + creditor); }

// Party B collects for most projects; one project has none, one has only a name-less entry.
QJsonObject newProjectFor(int creditor) {
    // Creditor 3 has no party B at all and creditor 5 has an id without a name. drawAgreement
    // picks party B only when a name is present, so these two always pay party A. Even creditors
    // use one party B and odd creditors the other.
    const bool noPartyB = creditor == 3;
    const QString partyBId = creditor % 2 == 0 ? QStringLiteral("co2901") : QStringLiteral("co2902");
    const QString partyBName =
        creditor % 2 == 0 ? QStringLiteral("杭州澄明资产管理有限公司") : QStringLiteral("浙江和衡债务服务有限公司");
    return QJsonObject{
        {QStringLiteral("partyACoId"), creditorIdFor(creditor)},
        {QStringLiteral("partyACoName"), text(creditors[creditor].name)},
        {QStringLiteral("partyBCoId"), noPartyB ? QString() : partyBId},
        {QStringLiteral("partyBCoName"), noPartyB || creditor == 5 ? QString() : partyBName},
        {QStringLiteral("repaymentCompanyId"), creditorIdFor(creditor)},
        {QStringLiteral("projectName"), QStringLiteral("2026 年第 %1 批个贷调解项目").arg(creditor + 1)}};
}

const QJsonObject &projectFor(int creditor) {
    static const QList<QJsonObject> projects = [] {
        QList<QJsonObject> all;
        for (int i = 0; i < creditorCount; ++i) {
            all.append(newProjectFor(i));
        }
        return all;
    }();
    return projects.at(creditor);
}

QString dateText(const QDate &date) { return date.toString(Qt::ISODate); }

QString caseIdFor(qint64 seq) { return QString::number(firstCaseId + seq); }

// Province abbreviation, area code without its first two digits, then the seq padded to four
// digits. Code "330106" with seq 7 gives "(2026)浙0106民调字第0007号". Seqs above 9999 simply grow
// longer.
QString caseNoFor(const Area &area, qint64 seq) {
    return QStringLiteral("(2026)%1%2民调字第%3号")
        .arg(text(area.abbreviation), text(area.code).mid(2))
        .arg(seq, 4, 10, QLatin1Char('0'));
}

// 7 becomes "07".
QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// Maps user id to employee name; seedCase builds it once and keeps it in a static.
QHash<QString, QString> mediatorNames() {
    QHash<QString, QString> names;
    for (const QJsonObject &user : DemoSeed::users()) {
        names.insert(user.value(QStringLiteral("id")).toString(),
                     user.value(QStringLiteral("employeeName")).toString());
    }
    return names;
}

// An empty text binds as SQL NULL instead of an empty string.
QVariant nullable(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Binds positionally, so values must match the statement's placeholders in count and order. The
// prepared statement is reused, and each call replaces the previous bindings.
bool execute(QSqlQuery &query, const QVariantList &values) {
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values.at(i));
    }
    return query.exec();
}

}  // namespace

// How many cases of each group a company holds and who works on them.
struct CaseSeed::Plan {
    // counts gives how many cases to draw for each of groups 0–3. Group 0 cases get no company and
    // are offered instead. seedCase favours the first mediator, and mostlyHangzhou weights the
    // area draw.
    QString companyId;
    int counts[4];
    QStringList mediators;
    bool mostlyHangzhou;
};

// One case while it is drawn.
struct CaseSeed::Draft {
    // A submitted update with its review; `data` is the JSON text of what was submitted.
    struct Review {
        QString stage;
        // "0" waiting, "1" passed, "2" rejected, "3" cancelled. writeReviews sends decisionTime to
        // the review time for "1" and "2", and to the cancel time otherwise.
        QString status;
        QString createTime;
        QString decisionTime;
        QString explain;
        // The key under which data sits in the review record: "repaymentInfo" for agreement
        // updates, "repaymentRecord" for repayments.
        const char *dataKey = "repaymentInfo";
        QByteArray data;
        QByteArray files;
    };

    // Empty for group 0, whose cases belong to no company yet.
    QString companyId;
    // 0 offered; 1 may carry an agreement, repayments and an open update; 2 settled (status "391",
    // nothing remaining); 3 has a recycle time.
    int group = 0;
    qint64 seq = 0;
    QString caseId;
    QString caseNo;
    const Area *area = nullptr;
    int creditor = 0;
    qint64 delegationFen = 0;
    qint64 remainingFen = 0;
    // Subsidies already counted for the case, added as its agreement, repayment and settlement
    // nodes are drawn.
    qint64 receivedFen = 0;
    QString mediatorId;
    QString mediatorName;
    QString status;  // the case's stage code; empty for none yet
    QString recycleTime;
    // seedCase never sets it, so caseRecord draws a 2027 date; addCase takes the one it is given.
    QDate deadline;      // the reclaim deadline; drawn when not set
    bool fresh = false;  // added later: no mediation record, debtors without contacts
    // The agreement reached so far; none while `agreedFen` is 0.
    struct Agreement {
        // Kept a multiple of 100 fen, so agreed amounts are whole yuan.
        qint64 agreedFen = 0;
        qint64 repaidFen = 0;
        int instalments = 1;
        QDate deadline;
        QString payeeId;
        QString payeeName;
        QString channel;
        // The last repayment's date, mode and card, repeated at the top level of the agreement
        // text.
        QString lastDate;
        QString lastMode;
        QString lastCard;
        // JSON texts of the repayment records, each naming the review that decides it.
        QList<QByteArray> records;
        QByteArray files = "[]";

        bool exists() const { return agreedFen > 0; }
        qint64 remainingFen() const { return agreedFen - repaidFen; }
        // Judged against seedDay, so deadlines before the demo day count as passed.
        QString status() const { return CaseAgreement::statusFor(remainingFen(), repaidFen, deadline, seedDay); }
    };

    QList<Debtor> debtors;
    Agreement agreement;
    QList<Review> reviews;

    // The id the next review of this case will get.
    QString nextReviewId(qint64 writtenReviews) const {
        // Valid only while reviews are written in draft order right after the case, starting from
        // writtenReviews. Called just before a review is appended, reviews.size() is that review's
        // index, so it gets writtenReviews + index + 1, which is exactly the seq writeReviews
        // gives it.
        return CaseReviewStore::idFor(writtenReviews + reviews.size() + 1);
    }
};

// Starting from fixedSeed, every run on a fresh instance draws the same sequence.
CaseSeed::CaseSeed(DevDatabase &database) : database_(database), state_(fixedSeed) {}

// splitmix64: the same sequence on every platform, unlike the standard distributions.
quint64 CaseSeed::next() {
    // Each call advances the state by one fixed step, so inserting or removing a draw anywhere
    // shifts every value drawn after it.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Reduces a draw modulo bound; bound must be positive.
int CaseSeed::below(int bound) { return int(next() % quint64(bound)); }

QString CaseSeed::pick(const char *const *texts, int count) { return text(texts[below(count)]); }

// Projects are written before any case, since case records name project ids. The two companies are
// seeded next, and then 12 group-0 cases offered to both. The first failure stops the run and
// returns false.
bool CaseSeed::run() {
    if (!prepareStatements() || !seedProjects()) {
        return false;
    }
    // Group counts 0–3 for the committee; its first listed mediator is the one seedCase favours.
    const Plan demoCommittee{
        DemoSeed::committeeId, {430, 470, 190, 130}, {DemoSeed::linId, DemoSeed::zhouId, DemoSeed::wangId}, true};
    const Plan lawFirm{DemoSeed::lawFirmId, {24, 36, 14, 8}, {DemoSeed::zhouId, DemoSeed::linId}, false};
    if (!seedCompany(demoCommittee) || !seedCompany(lawFirm)) {
        return false;
    }
    // Cases offered to both: whoever takes one first holds it.
    const QStringList both{demoCommittee.companyId, lawFirm.companyId};
    // Cleared so the shared cases don't reuse debtors of the last company; seededIdCards_ is kept,
    // so no debtor is stored twice.
    seededDebtors_.clear();
    for (int i = 0; i < 12; ++i) {
        if (!seedCase(demoCommittee, 0, both)) {
            return false;
        }
    }
    return true;
}

std::optional<QList<CaseSeed::Added>> CaseSeed::add(const Fresh &fresh) {
    QSqlQuery last = database_.query();
    // Statements are prepared again because this may be the first use of this instance. Case
    // numbering resumes after the highest stored case seq.
    if (!prepareStatements() || !last.exec(QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM cases")) || !last.next()) {
        return std::nullopt;
    }
    caseSeq_ = last.value(0).toLongLong();
    // Person numbering restarts from three times the case seq. Review and contact counters are not
    // restored because fresh cases write neither.
    personSeq_ = caseSeq_ * 3;
    // Another sequence than the demo's, the same for the same database.
    state_ = fixedSeed ^ quint64(caseSeq_) * 0x9E3779B97F4A7C15ULL;
    QList<Added> added;
    // Stops at the first failure and returns nullopt; cases written before it stay written.
    for (int i = 0; i < fresh.count; ++i) {
        Added one;
        if (!addCase(fresh, &one)) {
            return std::nullopt;
        }
        added.append(one);
    }
    return added;
}

bool CaseSeed::addCase(const Fresh &fresh, Added *added) {
    // The projects of these creditors name both parties with ids and names.
    static const int bothParties[] = {0, 1, 2, 4, 6};
    Draft draft;
    draft.fresh = true;
    draft.group = fresh.group;
    draft.companyId = fresh.group == 0 ? QString() : fresh.companyId;
    draft.seq = ++caseSeq_;
    draft.caseId = caseIdFor(draft.seq);
    draft.area = &areas[below(areaCount)];
    draft.caseNo = caseNoFor(*draft.area, draft.seq);
    draft.creditor = bothParties[below(int(std::size(bothParties)))];
    // Without a given amount it draws 300000 fen plus a random part rounded down to 100 fen, so
    // 3000 to 299999 whole yuan.
    draft.delegationFen =
        fresh.delegationFen > 0 ? fresh.delegationFen : 300000 + qint64(next() % 29700000ULL) / 100 * 100;
    draft.remainingFen = draft.delegationFen;
    draft.deadline = fresh.deadline;
    if (fresh.group != 0) {
        draft.mediatorId = fresh.mediatorId;
        draft.mediatorName = fresh.mediatorName;
    }
    // Group 2 is marked settled with nothing remaining, but gets no agreement or reviews.
    if (fresh.group == 2) {
        draft.status = QStringLiteral("391");
        draft.remainingFen = 0;
    } else if (fresh.group == 3) {
        draft.recycleTime = fresh.now;
    }
    // One or two debtors, none known before.
    const int debtors = 1 + below(2);
    for (int i = 0; i < debtors; ++i) {
        const std::optional<Debtor> debtor = unknownDebtor(draft);
        if (!debtor) {
            return false;
        }
        draft.debtors.append(*debtor);
    }
    *added = Added{draft.caseId, draft.caseNo, draft.debtors.first().idCard};
    // Only group 0 cases are offered, and only to the given company.
    return writeCase(draft, fresh.group == 0 ? QStringList{fresh.companyId} : QStringList());
}

std::optional<CaseSeed::Debtor> CaseSeed::unknownDebtor(const Draft &draft) {
    // A candidate is rejected when it is already stored, already seeded in this run, or already on
    // this draft. After 100 rejections, or on a query failure, the result is nullopt. Each attempt
    // uses draws and a person number.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Debtor debtor = newDebtor(draft);
        if (!execute(findDebtor_, {debtor.idCard})) {
            return std::nullopt;
        }
        const bool known = findDebtor_.next() || seededIdCards_.contains(debtor.idCard) ||
                           std::any_of(draft.debtors.begin(), draft.debtors.end(),
                                       [&](const Debtor &other) { return other.idCard == debtor.idCard; });
        // Releases the SELECT so findDebtor_ can run again on the next attempt.
        findDebtor_.finish();
        if (!known) {
            return debtor;
        }
    }
    return std::nullopt;
}

bool CaseSeed::prepareStatements() {
    // Each member statement gets a fresh query before preparing. The chain stops at the first
    // failure, leaving the later statements unprepared. Column orders here must match the value
    // lists given to execute.
    const auto prepare = [this](QSqlQuery &query, const QString &statement) {
        query = database_.query();
        return query.prepare(statement);
    };
    return prepare(insertCase_,
                   QStringLiteral("INSERT INTO cases (id, case_id, seq, company_id, grp, mediator_id,"
                                  " mediator_name, debtor_name, county, project_id, repayment_status,"
                                  " debtor_ids, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
           prepare(insertOffer_, QStringLiteral("INSERT INTO case_offers (company_id, case_id) VALUES (?, ?)")) &&
           prepare(insertDebtor_, QStringLiteral("INSERT INTO debtors (id_card, record) VALUES (?, ?)")) &&
           prepare(insertProject_, QStringLiteral("INSERT INTO projects (id, record) VALUES (?, ?)")) &&
           prepare(insertReview_, QStringLiteral("INSERT INTO case_reviews (id, seq, case_id, company_id,"
                                                 " submitter_id, stage, status, debtor_name, record)"
                                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
           prepare(insertContact_,
                   QStringLiteral("INSERT INTO contacts (id, seq, related_id_card, record) VALUES (?, ?, ?, ?)")) &&
           prepare(findDebtor_, QStringLiteral("SELECT 1 FROM debtors WHERE id_card = ?"));
}

bool CaseSeed::seedProjects() {
    for (int creditor = 0; creditor < creditorCount; ++creditor) {
        if (!execute(insertProject_, {projectIdFor(creditor), DevDatabase::compact(projectFor(creditor))})) {
            return false;
        }
    }
    return true;
}

// Debtors owe in several cases of one company only.
bool CaseSeed::seedCompany(const Plan &plan) {
    // Clearing the reused-debtor list per company keeps shared debtors within one company.
    seededDebtors_.clear();
    for (int group = 0; group < 4; ++group) {
        for (int i = 0; i < plan.counts[group]; ++i) {
            // Groups are drawn in order 0 to 3; group 0 cases are offered to this company only.
            if (!seedCase(plan, group, group == 0 ? QStringList{plan.companyId} : QStringList())) {
                return false;
            }
        }
    }
    return true;
}

bool CaseSeed::seedCase(const Plan &plan, int group, const QStringList &offeredTo) {
    // Built once on first use, after DemoSeed users exist.
    static const QHash<QString, QString> names = mediatorNames();
    Draft draft;
    draft.companyId = group == 0 ? QString() : plan.companyId;
    draft.group = group;
    draft.seq = ++caseSeq_;
    draft.caseId = caseIdFor(draft.seq);
    // Draw order here—area, creditor, amount, mediator, debtors, work—fixes all later data;
    // reordering changes the whole demo set.
    const int areaDraw = below(100);
    // For a mostly-Hangzhou plan, draws 0–44 take areas[0] (45%), 45–69 one of areas[1] to
    // areas[4] (25%), and the rest any area. The inner below() runs only on the branch taken.
    draft.area = plan.mostlyHangzhou && areaDraw < 45   ? &areas[0]
                 : plan.mostlyHangzhou && areaDraw < 70 ? &areas[1 + below(hangzhouAreas - 1)]
                                                        : &areas[below(areaCount)];
    draft.caseNo = caseNoFor(*draft.area, draft.seq);
    draft.creditor = below(creditorCount);
    // Not rounded here, unlike addCase: 300000 to 29999999 fen.
    draft.delegationFen = 300000 + qint64(next() % 29700000ULL);
    draft.remainingFen = draft.delegationFen;
    if (group != 0) {
        // The first mediator of a company does most of its work.
        draft.mediatorId = plan.mediators.at(below(100) < 50 ? 0 : below(int(plan.mediators.size())));
        // Empty name when the id is not among the demo users.
        draft.mediatorName = names.value(draft.mediatorId);
    }
    drawDebtors(draft);
    drawWork(draft);
    // Reviews are written only after the case, and immediately, so reviewSeq_ still matches the
    // ids promised by nextReviewId.
    return writeCase(draft, offeredTo) && writeReviews(draft);
}

void CaseSeed::drawDebtors(Draft &draft) {
    // below(10)/4 maps 0–3 to one debtor (40%), 4–7 to two (40%) and 8–9 to three (20%).
    const int count = 1 + below(10) / 4;  // one to three, mostly one or two
    for (int position = 0; position < count; ++position) {
        // Now and then a debtor owes in several cases.
        const bool known = position == 0 && !seededDebtors_.isEmpty() && below(25) == 0;
        draft.debtors.append(known ? seededDebtors_.at(below(int(seededDebtors_.size()))) : newDebtor(draft));
    }
}

CaseSeed::Debtor CaseSeed::newDebtor(const Draft &draft) {
    // Birthdays run from 1960-01-01 over 365*42 days.
    const QDate birthday = QDate(1960, 1, 1).addDays(below(365 * 42));
    const bool male = below(2) == 0;
    // Odd for male, even for female, within 0–999; personSeq_ 501 for a male gives 1*2+1 = 3,
    // written "003".
    const int order = int(++personSeq_ % 500) * 2 + (male ? 1 : 0);
    // Six area digits, eight birthday digits and three order digits make the 17 that the check
    // character needs.
    const QString first17 = text(draft.area->code) + birthday.toString(QStringLiteral("yyyyMMdd")) +
                            QStringLiteral("%1").arg(order % 1000, 3, 10, QLatin1Char('0'));
    Debtor debtor{first17 + idCardCheck(first17),
                  pick(surnames, int(std::size(surnames))) + pick(givenNames, int(std::size(givenNames))),
                  QByteArray()};
    const QString address =
        areaName(*draft.area) + pick(streets, int(std::size(streets))) +
        QStringLiteral("%1号%2幢%3室").arg(1 + below(300)).arg(1 + below(20)).arg(101 + below(1800));
    // "1", one of five second digits, then nine padded digits: eleven digits in all.
    const QString phone = QStringLiteral("1%1%2")
                              .arg(QStringLiteral("35789").at(below(5)))
                              .arg(qint64(next() % 1000000000ULL), 9, 10, QLatin1Char('0'));
    debtor.json = JsonText()
                      .text("debtorName", debtor.name)
                      .text("debtorIdCard", debtor.idCard)
                      .text("debtorPhone", phone)
                      .text("debtorAddressIdCard", address)
                      .text("debtorSex", male ? QStringLiteral("男") : QStringLiteral("女"))
                      .text("debtorNation", below(10) == 0 ? QStringLiteral("回族") : QStringLiteral("汉族"))
                      .text("debtorBirthday", dateText(birthday))
                      .text("debtorDomicile", areaName(*draft.area))
                      .text("debtorAddress", address)
                      .text("isConnect", QString::number(below(3)))
                      .done();
    return debtor;
}

// What has happened on the case so far, by its group.
void CaseSeed::drawWork(Draft &draft) {
    // Group 1: draws 0–49 add nothing, 50–74 an agreement, 75–99 an agreement with repayments.
    // Group 2 always settles. Group 3 gets a 2026 recycle time and, for draws below 30, an
    // unsettled agreement. Group 0 gets no work.
    const int draw = below(100);
    if (draft.group == 1 && draw >= 50) {
        drawAgreement(draft, false);
        if (draw >= 75) {
            drawRepayments(draft, false);
        }
    } else if (draft.group == 2) {
        drawAgreement(draft, true);
        drawRepayments(draft, true);
    } else if (draft.group == 3) {
        draft.recycleTime =
            QStringLiteral("2026-%1-%2 %3:%4:00")
                .arg(twoDigits(6 + below(6)), twoDigits(1 + below(28)), twoDigits(9 + below(9)), twoDigits(below(60)));
        if (draw < 30) {
            drawAgreement(draft, false);
        }
    }
    // Every group 1 case then may get an open update, whether or not it has an agreement.
    if (draft.group == 1) {
        drawOpenUpdate(draft);
    }
}

void CaseSeed::drawAgreement(Draft &draft, bool settled) {
    static const int instalmentChoices[] = {3, 6, 12, 18, 24};
    Draft::Agreement &agreement = draft.agreement;
    // 60–100% of the delegation, rounded down to whole yuan. Delegation 1234567 fen at 80% gives
    // 987653, then 987600 fen.
    agreement.agreedFen = draft.delegationFen * (60 + below(41)) / 100 / 100 * 100;
    // A third of agreements are a single payment; below(5) runs only otherwise.
    agreement.instalments = below(3) == 0 ? 1 : instalmentChoices[below(5)];
    // A settled agreement skips the overdue draw. One in six unsettled ones falls in
    // August–November 2026, before seedDay; the others fall in 2027.
    const bool overdue = !settled && below(6) == 0;
    agreement.deadline = overdue ? QDate(2026, 8 + below(4), 1 + below(28)) : QDate(2027, 1 + below(12), 1 + below(28));
    const QJsonObject &project = projectFor(draft.creditor);
    // Party B is chosen half the time, and only when the project names it; otherwise the draw is
    // skipped.
    const bool partyB = !project.value(QStringLiteral("partyBCoName")).toString().isEmpty() && below(2) == 0;
    const QString payee = partyB ? QStringLiteral("partyB") : QStringLiteral("partyA");
    agreement.payeeId = project.value(payee + QStringLiteral("CoId")).toString();
    agreement.payeeName = project.value(payee + QStringLiteral("CoName")).toString();
    // Channel "2" when party B collects, "1" for party A.
    agreement.channel = partyB ? QStringLiteral("2") : QStringLiteral("1");
    agreement.files = below(2) == 0 ? notarizationProofs().json : noProofs().json;
    draft.status = QStringLiteral("381");
    // The agreement node's subsidy is figured from the delegation amount, not the agreed one.
    draft.receivedFen +=
        SubsidyRule::subsidyFen(ruleFor(draft.creditor), SubsidyRule::Node::agreement, draft.delegationFen);
    // The submitted agreement update becomes the review's data; instalmentDate is the deadline's
    // day of month.
    const QByteArray update =
        JsonText()
            .text("caseId", draft.caseId)
            .text("caseNo", draft.caseNo)
            .integer("instalmentCount", agreement.instalments)
            .integer("instalmentDate", agreement.deadline.day())
            .number("agreedRepaymentAmount", CaseMoney::yuan(agreement.agreedFen))
            .text("agreedRepaymentDate", dateText(agreement.deadline))
            .text("repaymentMode", agreement.instalments == 1 ? QStringLiteral("1") : QStringLiteral("2"))
            .text("repaymentCompanyId", agreement.payeeId)
            .text("repaymentCompanyName", agreement.payeeName)
            .text("repaymentChannel", agreement.channel)
            .done();
    // The agreement review is passed, with fixed submission and decision times.
    draft.reviews.append(Draft::Review{QStringLiteral("381"), QStringLiteral("1"),
                                       QStringLiteral("2026-05-12 10:20:00"), QStringLiteral("2026-05-12 20:00:00"),
                                       QString(), "repaymentInfo", update, agreement.files});
}

// A repayment record as the agreement lists it; its proofs go by file id.
QByteArray repaymentRecordText(qint64 amountFen, const QString &date, const Proofs &files, const QString &status,
                               const QString &reviewId) {
    // reviewId ties the record to the review that decides it.
    return JsonText()
        .number("repaymentAmount", CaseMoney::yuan(amountFen))
        .text("repaymentDate", date)
        .textOrNull("certificateUrl", files.ids)
        .textOrNull("certificateName", files.names)
        .text("reviewStatus", status)
        .text("reviewId", reviewId)
        .done();
}

void CaseSeed::drawRepayments(Draft &draft, bool settled) {
    static const char *const paymentModes[] = {"1", "2", "3", "4", "5"};
    Draft::Agreement &agreement = draft.agreement;
    // A settled agreement takes one to three repayments, at most its instalment count. An
    // unsettled one takes at most one fewer than its instalments, but at least one.
    const int count =
        settled ? qMin(agreement.instalments, 1 + below(3)) : qMin(qMax(1, agreement.instalments - 1), 1 + below(3));
    // When settled, the last repayment takes what is left, so the remainder lands there: 100000
    // over 3 gives 33333, 33333, 33334. When unsettled, each share is agreed/(instalments+1) or
    // half, so the repayments never reach the agreed amount.
    const qint64 share =
        settled ? agreement.agreedFen / count : agreement.agreedFen / qMax(2, agreement.instalments + 1);
    for (int i = 0; i < count; ++i) {
        const qint64 amountFen = settled && i == count - 1 ? agreement.remainingFen() : share;
        // The i-th repayment falls in month 6+i, on day 5 to 24.
        const QString date = dateText(QDate(2026, 6 + i, 5 + below(20)));
        // One in eight repayments has no proofs. Of the rest, a third carry the receipt and
        // identity card, and the others the receipt alone.
        const Proofs &files = below(8) == 0 ? noProofs() : below(3) == 0 ? receiptAndIdCardProofs() : receiptProofs();
        agreement.lastDate = date;
        agreement.lastMode = pick(paymentModes, 5);
        agreement.lastCard = agreement.lastMode == QLatin1String("1")
                                 ? QStringLiteral("6222 0212 0300 %1").arg(1000 + below(9000))
                                 : QString();
        const QByteArray repayment = JsonText()
                                         .text("caseId", draft.caseId)
                                         .text("caseNo", draft.caseNo)
                                         .number("repaymentAmount", CaseMoney::yuan(amountFen))
                                         .text("repaymentDate", date)
                                         .text("paymentMode", agreement.lastMode)
                                         .textOrNull("paymentBankCardNo", agreement.lastCard)
                                         .text("repaymentCompanyName", agreement.payeeName)
                                         .done();
        // The id is taken before the matching review is appended just below, so it names that
        // review.
        agreement.records.append(
            repaymentRecordText(amountFen, date, files, QStringLiteral("1"), draft.nextReviewId(reviewSeq_)));
        agreement.repaidFen += amountFen;
        draft.reviews.append(Draft::Review{QStringLiteral("383"), QStringLiteral("1"),
                                           date + QStringLiteral(" 16:30:00"), date + QStringLiteral(" 20:00:00"),
                                           QString(), "repaymentRecord", repayment, files.json});
    }
    draft.status = settled ? QStringLiteral("391") : QStringLiteral("383");
    // The case's remaining amount counts from the delegation, not from the agreed amount.
    draft.remainingFen = settled ? 0 : draft.delegationFen - agreement.repaidFen;
    const QJsonObject &rule = ruleFor(draft.creditor);
    // The repayment node is paid once however many repayments there are; settlement is added only
    // when settled.
    draft.receivedFen += SubsidyRule::subsidyFen(rule, SubsidyRule::Node::repayment, draft.delegationFen);
    if (settled) {
        draft.receivedFen += SubsidyRule::subsidyFen(rule, SubsidyRule::Node::settlement, draft.delegationFen);
    }
}

// An update of a case in mediation that waits, was rejected or was withdrawn (or none).
void CaseSeed::drawOpenUpdate(Draft &draft) {
    // Draws 0–54 give a waiting update (55%), 55–74 a rejected one (20%), 75–89 a cancelled one
    // (15%), and 90–99 none.
    const int draw = below(100);
    const QString status = draw < 55   ? QStringLiteral("0")
                           : draw < 75 ? QStringLiteral("2")
                           : draw < 90 ? QStringLiteral("3")
                                       : QString();
    if (status.isEmpty()) {
        return;
    }
    // Days 1–12 of December 2026, on or after seedDay.
    const QString day = QStringLiteral("2026-12-") + twoDigits(1 + below(12));
    Draft::Review review{QStringLiteral("381"),
                         status,
                         day + QStringLiteral(" %1:15:00").arg(twoDigits(8 + below(10))),
                         QString(),
                         QString(),
                         "repaymentInfo",
                         QByteArray(),
                         noProofs().json};
    if (status == QLatin1String("2")) {
        review.decisionTime = day + QStringLiteral(" 18:40:00");
        review.explain = pick(rejectReasons, int(std::size(rejectReasons)));
    } else if (status == QLatin1String("3")) {
        review.decisionTime = day + QStringLiteral(" 17:05:00");
    }
    // Without an agreement the update proposes one: six instalments on the 15th, 80% of the
    // delegation in whole yuan, paid to the creditor by name only.
    if (!draft.agreement.exists()) {
        review.data = JsonText()
                          .text("caseId", draft.caseId)
                          .text("caseNo", draft.caseNo)
                          .integer("instalmentCount", 6)
                          .integer("instalmentDate", 15)
                          .number("agreedRepaymentAmount", CaseMoney::yuan(draft.delegationFen * 8 / 10 / 100 * 100))
                          .text("agreedRepaymentDate", QStringLiteral("2027-06-15"))
                          .text("repaymentMode", QStringLiteral("2"))
                          .text("repaymentCompanyName", text(creditors[draft.creditor].name))
                          .text("repaymentChannel", QStringLiteral("1"))
                          .done();
        draft.reviews.append(review);
        return;
    }
    // Otherwise a repayment of 1000 to 1499 whole yuan, capped at what remains on the agreement.
    const qint64 amountFen = qMin<qint64>(draft.agreement.remainingFen(), 100000 + below(500) * 100);
    review.stage = QStringLiteral("383");
    review.dataKey = "repaymentRecord";
    review.files = receiptProofs().json;
    review.data = JsonText()
                      .text("caseId", draft.caseId)
                      .text("caseNo", draft.caseNo)
                      .number("repaymentAmount", CaseMoney::yuan(amountFen))
                      .text("repaymentDate", day)
                      .text("paymentMode", QStringLiteral("2"))
                      .text("repaymentCompanyName", draft.agreement.payeeName)
                      .done();
    // The record carries the open review's state; repaidFen is left unchanged, so the amounts
    // ignore it.
    draft.agreement.records.append(
        repaymentRecordText(amountFen, day, receiptProofs(), status, draft.nextReviewId(reviewSeq_)));
    draft.reviews.append(review);
}

// The agreement as a case record holds it ("repaymentInfo"); empty without one.
QByteArray CaseSeed::agreementText(const Draft &draft) {
    // Top-level amounts and repaymentStatus come from the drafted agreement; the listed records
    // are embedded as they were drawn.
    const Draft::Agreement &agreement = draft.agreement;
    if (!agreement.exists()) {
        return QByteArray();
    }
    const QJsonObject &project = projectFor(draft.creditor);
    return JsonText()
        .text("id", QStringLiteral("ri") + draft.caseId)
        .text("caseId", draft.caseId)
        .text("caseNo", draft.caseNo)
        .text("debtorIdCard", draft.debtors.first().idCard)
        .text("debtorName", draft.debtors.first().name)
        .text("creditorName", text(creditors[draft.creditor].name))
        .text("projectId", projectIdFor(draft.creditor))
        .text("projectName", project.value(QStringLiteral("projectName")).toString())
        .text("settleCertificateUrl", QString())
        .number("disposalAmount", CaseMoney::yuan(draft.delegationFen))
        .number("repaymentAmount", CaseMoney::yuan(agreement.repaidFen))
        .number("agreedRepaymentAmount", CaseMoney::yuan(agreement.agreedFen))
        .text("agreedRepaymentDate", dateText(agreement.deadline))
        .number("remainingAmount", CaseMoney::yuan(agreement.remainingFen()))
        .integer("instalmentCount", agreement.instalments)
        .integer("instalmentDate", agreement.deadline.day())
        .text("repaymentMode", agreement.instalments == 1 ? QStringLiteral("1") : QStringLiteral("2"))
        .text("repaymentCompanyId", agreement.payeeId)
        .text("repaymentCompanyName", agreement.payeeName)
        .text("repaymentChannel", agreement.channel)
        .textOrNull("repaymentDate", agreement.lastDate)
        .textOrNull("paymentMode", agreement.lastMode)
        .textOrNull("paymentBankCardNo", agreement.lastCard)
        .raw("repaymentRecordList", JsonText::array(agreement.records))
        .text("repaymentStatus", agreement.status())
        .done();
}

QByteArray CaseSeed::caseRecord(const Draft &draft) {
    const Creditor &creditor = creditors[draft.creditor];
    // The case shows as under review when any of its drafted reviews is waiting.
    const bool reviewing = std::any_of(draft.reviews.begin(), draft.reviews.end(),
                                       [](const Draft::Review &review) { return review.status == QLatin1String("0"); });
    JsonText record;
    // Draws happen while the record is built—the 2027 deadline when none is set, and the
    // mediation-record coin—so it must run exactly once per case, in order.
    record.text("id", QString::number(firstRecordId + draft.seq))
        .text("caseId", draft.caseId)
        .text("caseNo", draft.caseNo)
        .text("debtorName", draft.debtors.first().name)
        .text("debtorIdCard", draft.debtors.first().idCard)
        .text("debtorDomicileArea", areaName(*draft.area))
        .text("areaCode", text(draft.area->code))
        .number("delegationAmount", CaseMoney::yuan(draft.delegationFen))
        .number("estimatedSubsidy",
                CaseMoney::yuan(SubsidyRule::estimatedFen(ruleFor(draft.creditor), draft.delegationFen)))
        .number("subsidiesReceived", CaseMoney::yuan(draft.receivedFen))
        .number("remainingMediationAmount", CaseMoney::yuan(draft.remainingFen))
        .number("totalPay", CaseMoney::yuan(draft.delegationFen - draft.remainingFen))
        .textOrNull("mediationStatus", draft.status)
        .textOrNull("recycleTime", draft.recycleTime)
        .text("delegationEndTime", draft.deadline.isValid()
                                       ? dateText(draft.deadline)
                                       : QStringLiteral("2027-%1-28").arg(twoDigits(1 + below(12))))
        .boolean("isReviewing", reviewing)
        .text("creditorName", text(creditor.name))
        .text("creditorAddress", text(creditor.address))
        .text("creditorLegalPerson", text(creditor.legalPerson))
        .text("creditorLegalPersonPosition", text(creditor.position))
        .text("creditorLegalPersonTel", text(creditor.telephone))
        .text("projectId", projectIdFor(draft.creditor))
        .raw("mediateRuleEntity", ruleTextFor(draft.creditor))
        .raw("repaymentInfo", agreementText(draft))
        .raw("annexes", draft.agreement.files);
    // Only non-fresh cases outside group 0 may get a mediation record, half the time; the coin is
    // drawn only for them.
    if (!draft.fresh && draft.group != 0 && below(2) == 0) {
        record.raw("mediateRecord", JsonText()
                                        .text("id", QStringLiteral("mr") + draft.caseId)
                                        .text("content", pick(mediationNotes, int(std::size(mediationNotes))))
                                        .done());
    }
    return record.done();
}

bool CaseSeed::writeCase(const Draft &draft, const QStringList &offeredTo) {
    QStringList debtorIds;
    for (const Debtor &debtor : draft.debtors) {
        debtorIds.append(debtor.idCard);
    }
    // The column is NULL for cases without an agreement.
    const QString repaymentStatus = draft.agreement.exists() ? draft.agreement.status() : QString();
    const bool written = execute(
        insertCase_,
        {QString::number(firstRecordId + draft.seq), draft.caseId, draft.seq, nullable(draft.companyId), draft.group,
         nullable(draft.mediatorId), nullable(draft.mediatorName), draft.debtors.first().name, text(draft.area->county),
         projectIdFor(draft.creditor), nullable(repaymentStatus), debtorIds.join(QLatin1Char(',')), caseRecord(draft)});
    if (!written) {
        return false;
    }
    for (const QString &companyId : offeredTo) {
        if (!execute(insertOffer_, {companyId, draft.caseId})) {
            return false;
        }
    }
    for (const Debtor &debtor : draft.debtors) {
        // Contacts are created by the first offered company for offered cases, else by the case's
        // company.
        if (!writeDebtor(debtor, draft.fresh, offeredTo.isEmpty() ? draft.companyId : offeredTo.first())) {
            return false;
        }
    }
    return true;
}

// A debtor met for the first time is stored, with a few contacts unless the case is a fresh one.
bool CaseSeed::writeDebtor(const Debtor &debtor, bool fresh, const QString &companyId) {
    // Each identity card is stored once per run; later cases naming the same debtor skip the
    // insert and its contacts.
    if (seededIdCards_.contains(debtor.idCard)) {
        return true;
    }
    seededIdCards_.insert(debtor.idCard);
    // Recorded before the insert, so a debtor is also available for reuse by drawDebtors.
    seededDebtors_.append(debtor);
    if (!execute(insertDebtor_, {debtor.idCard, debtor.json})) {
        return false;
    }
    // The law firm's id gets its own name; every other company id gets the committee's name.
    const QString companyName = companyId == DemoSeed::lawFirmId ? QStringLiteral("浙江澄岚律师事务所")
                                                                 : QStringLiteral("杭州市西湖区人民调解委员会");
    // Zero to two contacts, none for fresh cases.
    const int contacts = fresh ? 0 : below(3);
    for (int i = 0; i < contacts; ++i) {
        const qint64 seq = ++contactSeq_;
        const QString id = ContactStore::idFor(seq);
        const QByteArray contact =
            JsonText()
                .text("id", id)
                .text("name", pick(surnames, int(std::size(surnames))) + pick(givenNames, int(std::size(givenNames))))
                .text("phone", QStringLiteral("13%1").arg(qint64(next() % 1000000000ULL), 9, 10, QLatin1Char('0')))
                .text("relationship", pick(relations, int(std::size(relations))))
                .text("sex", below(2) == 0 ? QStringLiteral("男") : QStringLiteral("女"))
                .text("isConnect", QString::number(below(3)))
                .text("createCoId", companyId)
                .text("createCoName", companyName)
                .text("relatedIdCard", debtor.idCard)
                .boolean("isSelf", false)
                .done();
        if (!execute(insertContact_, {id, seq, debtor.idCard, contact})) {
            return false;
        }
    }
    return true;
}

bool CaseSeed::writeReviews(const Draft &draft) {
    for (const Draft::Review &review : draft.reviews) {
        // Increments in draft order, matching the ids handed out by nextReviewId.
        const qint64 seq = ++reviewSeq_;
        const QString id = CaseReviewStore::idFor(seq);
        // Only passed and rejected reviews count as decided. A waiting review has no decision
        // time, so both times stay empty; a cancelled one gets a cancel time.
        const bool decided = review.status == QLatin1String("1") || review.status == QLatin1String("2");
        const QByteArray record = JsonText()
                                      .text("id", id)
                                      .text("caseId", draft.caseId)
                                      .text("caseNo", draft.caseNo)
                                      .text("caseStage", review.stage)
                                      .text("reviewStatus", review.status)
                                      .text("createTime", review.createTime)
                                      .text("lawyerName", draft.mediatorName)
                                      .text("debtorName", draft.debtors.first().name)
                                      .textOrNull("reviewExplain", review.explain)
                                      .textOrNull("reviewTime", decided ? review.decisionTime : QString())
                                      .textOrNull("cancelTime", decided ? QString() : review.decisionTime)
                                      .textOrNull("reviewerName", decided ? QStringLiteral("审核专员") : QString())
                                      .raw(review.dataKey, review.data)
                                      .raw("annexEntityList", review.files)
                                      .done();
        // Column order matches insertReview_ and the columns CaseReviewStore reads.
        if (!execute(insertReview_, {id, seq, draft.caseId, draft.companyId, draft.mediatorId, review.stage,
                                     review.status, draft.debtors.first().name, record})) {
            return false;
        }
    }
    return true;
}
