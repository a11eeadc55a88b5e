/*
 * Turns a fixed table of demo articles into InformationStore::Article values for the store to
 * seed. articles() walks the table in order, so the store's insert hands out increasing ids in
 * that order. For each entry it converts the body to HTML paragraphs and picture elements, maps
 * the cover kind to a demo cover file id, and gives the like count as the first N demo applicant
 * ids. The Lin field then adds that user's read mark, and maybe a like, on top.
 */
#include "storage/information_seed.h"

#include "demo_article_pictures.h"
#include "demo_seed.h"

#include <QStringList>

namespace {

// The cover kind of an entry; none leaves the article's imgUrl empty, every other kind names a
// DemoArticlePictures cover id.
enum class Cover { none, policy, training, announcement, finance };

// What 林清岚 did with an article.
enum class Lin { untouched, read, readAndLiked };

// A body is written one paragraph a line; a line "img:<name>" shows a picture of the body by the
// relative address, "public-img:<name>" by the devserver's absolute one.
struct Entry {
    // One of the two type codes below, copied into Article::type as Latin-1.
    const char *type;
    // Kept as text in "yyyy-MM-dd HH:mm:ss" form, so the store's text ordering on create_time is
    // also time order.
    const char *createTime;
    const char *title;
    Cover cover;
    // The starting read count, stored as is; it is independent of the read marks, which only the
    // Lin field adds here.
    int readeNum;
    // How many ids are taken from the front of the applicant list; QStringList::mid stops at the
    // list's end, so a count larger than the list gives every applicant.
    int likes;  // by as many demo applicants
    // Decides whether the Lin user gets a read mark, a read mark and a like, or nothing.
    Lin lin;
    // UTF-8 text. Adjacent literals without "\n" join into one paragraph, so a long sentence may
    // be split across literals freely.
    const char *body;
};

// The same codes as InformationStore::recommendedType and noticeType; the store treats any type
// other than "1" as not a notice.
const char *const recommended = "0";
const char *const notice = "1";

// Oldest first by createTime. Inserting in this order gives the newest article the highest id,
// which matters where two articles share a time and page() breaks the tie by id.
const Entry entries[] = {
    {recommended, "2026-08-07 14:10:00", "新手调解员入门：从第一通电话开始", Cover::training, 2316, 41, Lin::read,
     "第一通电话决定了债务人对调解的第一印象。开场时应先表明身份和来意，说明调解组织的中立地位，避免使用催收式的语气。"
     "\n"
     "建议提前熟悉案件材料，准备好欠款金额、逾期时间和可选的还款方式，让对方感到被尊重、被倾听。"},
    {recommended, "2026-08-14 09:50:00", "民法典中与借款合同相关的十个条文", Cover::policy, 1874, 33, Lin::read,
     "借款合同是金融纠纷中最常见的合同类型。民法典合同编对借款合同的形式、利息约定、提前还款和逾期责任作了系统规定。\n"
     "调解员在释法说理时，应准确引用条文，讲清楚借款人的义务，也讲清楚出借人不得主张的超额利息。"},
    {notice, "2026-08-20 09:30:00", "澄岚调解平台用户协议更新公告", Cover::announcement, 3120, 12, Lin::read,
     "为更好地保护用户权益，平台对《用户协议》和《隐私政策》进行了更新，主要涉及个人信息的收集范围和存储期限。\n"
     "更新内容自 2026 年 9 月 1 日起生效。继续使用平台服务即视为同意更新后的协议。"},
    {recommended, "2026-08-21 11:20:00", "调解成功后的履约回访怎么做", Cover::training, 1402, 18, Lin::untouched,
     "调解协议签订只是第一步，按期履行才是真正化解纠纷。建议在每期还款日前三天进行提醒，还款后及时确认到账。\n"
     "对于出现困难的债务人，可以及时组织双方协商调整方案，避免协议落空。"},
    {recommended, "2026-08-28 15:00:00", "担保人责任如何在调解协议中约定", Cover::policy, 968, 9, Lin::untouched,
     "涉及保证人的借款纠纷，调解协议中应明确保证方式、保证范围和保证期间，避免日后产生新的争议。\n"
     "保证人未参加调解的，协议不能当然约束保证人，调解员应提示债权人另行处理。"},
    {recommended, "2026-09-04 08:30:00", "调解补贴发放规则问答", Cover::none, 2788, 52, Lin::read,
     "问：调解补贴什么时候可以提现？答：案件审核通过且补贴到账后，可在“我的”页面申请提现。\n"
     "问：分期还款的案件如何计算补贴？答：按照案件补贴规则，随每期回款比例逐期计发。"},
    {recommended, "2026-09-10 10:45:00", "心理疏导在债务调解中的作用", Cover::training, 1155, 21, Lin::untouched,
     "不少债务人面临失业、疾病等压力，情绪容易激动。调解员先处理情绪、再处理问题，往往能事半功倍。\n"
     "倾听、共情和适度的沉默，是帮助对方恢复理性沟通的有效方法。"},
    {recommended, "2026-09-16 16:05:00", "拱墅区金融纠纷人民调解委员会揭牌成立", Cover::finance, 1630, 27, Lin::read,
     "拱墅区金融纠纷人民调解委员会近日揭牌成立，首批吸纳专兼职调解员二十余名，面向辖区居民免费提供调解服务。\n"
     "委员会将重点受理信用卡、消费贷款等小额金融纠纷，推动纠纷就地化解。"},
    {notice, "2026-09-18 10:00:00", "调解员资格年度审核工作通知", Cover::training, 2904, 15, Lin::read,
     "根据平台管理规定，现启动 2026 年度调解员资格审核工作。请各位调解员于 10 月 31 "
     "日前核对个人资料并上传有效的资格证书。\n"
     "逾期未完成审核的账号将暂停接单，完成审核后自动恢复。"},
    {recommended, "2026-09-21 09:35:00", "减免违约金的法律边界：调解员应知应会", Cover::policy, 1287, 19,
     Lin::untouched,
     "调解中常见的让步方式是减免违约金和部分利息，但减免须由债权人明确同意，调解员不得代为承诺。\n"
     "对于显著过高的违约金，调解员可以向双方说明法律规定，引导形成合理预期。"},
    {recommended, "2026-09-26 14:20:00", "调解笔录的规范写法与常见错误", Cover::training, 876, 7, Lin::untouched,
     "调解笔录应当客观记录双方陈述和达成的共识，避免使用评价性语言。\n"
     "常见错误包括遗漏当事人身份信息、还款日期表述不清、未经当事人确认签字等。"},
    {recommended, "2026-10-02 10:00:00", "国庆假期调解服务安排与在线调解指引", Cover::none, 734, 4, Lin::untouched,
     "国庆假期期间，平台在线调解服务照常开放，审核与补贴结算顺延至假期后处理。\n"
     "调解员可通过电话和视频方式联系当事人，请注意合理安排时间，避免在休息时段频繁拨打。"},
    {recommended, "2026-10-09 11:30:00", "诉调对接平台与法院系统数据互通试点启动", Cover::policy, 1521, 23,
     Lin::untouched,
     "诉调对接数据互通试点近日启动，法院委派的诉前调解案件将通过平台直接分派到调解组织。\n"
     "调解成功的案件可在线申请司法确认，当事人无需往返法院，大幅缩短了纠纷化解周期。"},
    {recommended, "2026-10-14 09:10:00", "如何识别债务人的真实还款能力", Cover::training, 1948, 36, Lin::read,
     "还款方案是否可行，关键在于对债务人收入、支出和其他负债的准确了解。\n"
     "调解员可以请债务人提供工资流水或经营情况说明，结合家庭必要开支，测算每月可用于还款的金额。"},
    {notice, "2026-10-15 14:00:00", "关于规范调解过程录音留存的通知", Cover::announcement, 2215, 8, Lin::read,
     "为保障当事人合法权益，自 11 月 1 日起，通过平台拨打的调解电话将统一录音并留存一年。\n"
     "调解员在通话开始时应告知当事人通话将被录音，录音仅用于质量检查和纠纷处理。"},
    {recommended, "2026-10-19 15:50:00", "小额网贷纠纷调解案例：一次协商化解三笔逾期", Cover::finance, 2630, 48,
     Lin::untouched,
     "债务人张某在三家网贷平台共有逾期欠款两万余元。调解员将三笔债务合并梳理，与三家机构分别沟通。\n"
     "最终三家机构同意减免部分罚息，张某按月还款，十二期结清，三起纠纷一次化解。"},
    {recommended, "2026-10-24 10:00:00", "调解员个人信息保护义务提示", Cover::policy, 1093, 11, Lin::untouched,
     "调解员在工作中接触大量当事人信息，应仅在调解所需范围内使用，不得截屏外传或用于其他目的。\n"
     "向第三人了解情况时，不得透露欠款细节，避免对当事人造成不当影响。"},
    {recommended, "2026-10-29 13:15:00", "消费金融纠纷调解中常见的五类争议", Cover::finance, 1376, 16, Lin::untouched,
     "消费金融纠纷中的争议主要集中在：综合费率是否过高、提前还款手续费、担保费和会员费、逾期罚息计算，以及催收方式是否"
     "合规。\n"
     "调解员应先厘清争议焦点，再分别核对合同条款和还款记录。"},
    {notice, "2026-11-01 09:00:00", "关于调解补贴结算周期调整的通知", Cover::none, 3386, 24, Lin::read,
     "自 2026 年 11 月起，调解补贴结算周期由每月一次调整为每半月一次，分别于每月 1 日和 16 日结算。\n"
     "已提交的提现申请不受影响，如有疑问请联系所在调解组织的管理员。"},
    {recommended, "2026-11-03 09:40:00", "债务人失联怎么办？合法合规的联系渠道汇总", Cover::none, 1812, 29,
     Lin::untouched,
     "债务人失联时，调解员可通过案件登记的备用联系方式、紧急联系人以及债权人提供的最新地址进行联系。\n"
     "严禁通过骚扰债务人亲友、同事等方式施压，也不得冒用司法机关名义。"},
    {recommended, "2026-11-07 17:00:00", "银行业金融机构与调解组织对接机制再升级", Cover::policy, 1249, 14,
     Lin::untouched,
     "多家银行与辖区调解组织签订合作备忘录，约定案件移交标准、材料清单和反馈时限。\n"
     "对接机制升级后，案件从移交到首次联系的平均时间缩短到三个工作日以内。"},
    {recommended, "2026-11-12 08:45:00", "电话调解沟通技巧：从开场白到达成共识", Cover::training, 2057, 38, Lin::read,
     "电话调解看不到表情，语气和节奏尤为重要。开场白要简短清楚，提问多用开放式问题，了解对方的真实困难。\n"
     "达成初步共识后，应复述还款金额和日期，请对方确认，并及时发送书面协议。"},
    {recommended, "2026-11-16 10:20:00", "人民调解员行为规范要点解读", Cover::policy, 987, 10, Lin::untouched,
     "人民调解员应当坚持原则、依法调解，不偏袒任何一方，不收受当事人财物。\n"
     "调解过程中应尊重当事人的自主选择，不得强迫调解，也不得泄露当事人隐私。"},
    {recommended, "2026-11-20 14:30:00", "分期还款方案如何设计：以收入为锚点的三种思路", Cover::finance, 2471, 45,
     Lin::readAndLiked,
     "第一种是等额分期，适合收入稳定的债务人；第二种是前低后高，适合近期收入有望增长的债务人；第三种是按季度结合年终奖"
     "集中还款。\n"
     "无论哪种方案，月还款额一般不宜超过债务人可支配收入的一半。"},
    {notice, "2026-11-22 10:30:00", "平台系统升级维护公告", Cover::announcement, 2679, 6, Lin::read,
     "平台将于 11 月 23 日（周日）凌晨 2:00 至 5:00 进行系统升级维护，届时应用将暂停服务。\n"
     "维护期间已提交的审核不受影响，给您带来的不便敬请谅解。"},
    {recommended, "2026-11-25 09:00:00", "西湖区人民调解委员会十一月调解成功案件数创新高", Cover::finance, 1766, 31,
     Lin::read,
     "十一月，西湖区人民调解委员会共调解成功金融纠纷案件 158 件，创今年以来新高。\n"
     "img:monthly-results\n"
     "委员会表示，成绩的取得得益于调解员队伍的壮大和诉调对接机制的完善。"},
    {recommended, "2026-11-29 11:10:00", "调解协议司法确认的申请流程与材料清单", Cover::none, 1533, 22, Lin::untouched,
     "调解协议生效后三十日内，双方当事人可共同向有管辖权的人民法院申请司法确认。\n"
     "所需材料包括：司法确认申请书、调解协议、双方身份证明以及与纠纷相关的证明材料。"},
    {recommended, "2026-12-03 16:40:00", "个人债务集中清理试点扩围，调解组织迎来新职能", Cover::policy, 1985, 26,
     Lin::untouched,
     "个人债务集中清理试点地区进一步扩大，人民调解组织将在债务清理的协商环节发挥更大作用。\n"
     "调解员需要熟悉多个债权人之间的清偿顺序和比例，帮助债务人制定整体还款计划。"},
    {notice, "2026-12-06 09:00:00", "第四季度人民调解员线上培训通知", Cover::training, 3054, 19, Lin::readAndLiked,
     "平台定于 12 月 20 日（周六）上午 9:00 举办第四季度人民调解员线上培训，主题为“金融纠纷调解实务与风险防范”。\n"
     "请各调解组织组织本单位调解员按时参加，培训结束后进行线上测试，成绩将计入年度考核。"},
    {recommended, "2026-12-08 10:05:00", "信用卡逾期协商还款：调解员需要掌握的五个要点", Cover::finance, 2890, 57,
     Lin::readAndLiked,
     "一是核实欠款构成，区分本金、利息和费用；二是了解银行的分期政策；三是评估债务人的还款能力；"
     "四是争取合理的减免；五是把协议条款写清楚、写具体。\n"
     "掌握这五个要点，可以显著提高信用卡纠纷的调解成功率。"},
    {recommended, "2026-12-11 15:20:00", "省司法厅部署加强金融纠纷人民调解工作", Cover::policy, 1377, 13,
     Lin::untouched,
     "省司法厅近日召开专题会议，部署加强金融纠纷人民调解工作，要求各地推动金融纠纷调解组织全覆盖。\n"
     "会议强调，要加强调解员业务培训，完善案件质量评查和补贴保障机制。"},
    {notice, "2026-12-13 18:00:00", "关于2027年元旦期间平台服务安排的公告", Cover::announcement, 1204, 3,
     Lin::untouched,
     "2027 年元旦假期为 1 月 1 日至 1 月 3 日。假期期间平台在线调解服务正常开放，审核、补贴结算和提现顺延至 1 月 4 "
     "日处理。\n"
     "祝各位调解员节日快乐！"},
    {recommended, "2026-12-14 09:30:00", "金融纠纷多元化解典型案例发布，诉前调解成功率持续提升", Cover::policy, 936, 8,
     Lin::untouched,
     "近日，一批金融纠纷多元化解典型案例集中发布，涵盖信用卡、消费贷款和小微企业借款等类型，展示了诉前调解在化解金融纠"
     "纷中的作用。\n"
     "诉前调解的一般流程如下：\n"
     "img:mediation-flow\n"
     "从各地调解组织的月度数据看，调解成功的案件数量稳步上升：\n"
     "public-img:monthly-results\n"
     "更多人民调解政策与法规，可访问<a href=\"https://www.moj.gov.cn/\">司法部网站</a>查阅。"},
};

// Every enumerator is handled in the switch; none, and any value outside the enumeration, fall
// through to the empty id.
QString coverId(Cover cover) {
    switch (cover) {
    case Cover::policy:
        return DemoArticlePictures::policyCoverId;
    case Cover::training:
        return DemoArticlePictures::trainingCoverId;
    case Cover::announcement:
        return DemoArticlePictures::announcementCoverId;
    case Cover::finance:
        return DemoArticlePictures::financeCoverId;
    case Cover::none:
        break;
    }
    return QString();
}

// The address is inserted without escaping; every caller here builds it from fixed paths and names
// taken from the table.
QString pictureElement(const QString &address) {
    return QStringLiteral("<p><img src=\"%1\" alt=\"\"></p>").arg(address);
}

// Splits the body at '\n' and turns each line into one element. For example "img:mediation-flow"
// becomes an img element whose src is the picture path followed by "mediation-flow.png".
// "public-img:monthly-results" becomes the origin placeholder, then "/api", then the public path
// and "monthly-results.png". Any other line becomes a <p> around the line. An empty body still
// yields one empty paragraph, because splitting an empty string keeps one empty part.
QString htmlOf(const char *body) {
    static const QString relative = QStringLiteral("img:");
    static const QString absolute = QStringLiteral("public-img:");
    QString html;
    for (const QString &line : QString::fromUtf8(body).split(QLatin1Char('\n'))) {
        // "public-img:" does not start with "img:", so testing the relative prefix first cannot
        // catch an absolute line.
        if (line.startsWith(relative)) {
            html += pictureElement(
                QStringLiteral("%1%2.png").arg(InformationStore::picturePath, line.mid(relative.size())));
        } else if (line.startsWith(absolute)) {
            // The placeholder stands where the origin begins and is replaced when the body is
            // served, so this address has the form placeholder + "/api" + public path + name +
            // ".png".
            html += pictureElement(QStringLiteral("%1/api%2%3.png")
                                       .arg(InformationStore::originPlaceholder, InformationStore::publicPicturePath,
                                            line.mid(absolute.size())));
        } else {
            // Text is not escaped, so inline markup such as the anchor in the last entry reaches
            // the client as HTML.
            html += QStringLiteral("<p>%1</p>").arg(line);
        }
    }
    return html;
}

// The demo applicants, who like the articles.
QStringList applicantIds() {
    // Takes the last gongshuApplicantCount users of DemoSeed::users(), which relies on the
    // applicants being listed last there.
    const QList<QJsonObject> users = DemoSeed::users();
    QStringList ids;
    for (const QJsonObject &user : users.mid(users.size() - DemoSeed::gongshuApplicantCount)) {
        ids.append(user.value(QStringLiteral("id")).toString());
    }
    return ids;
}

}  // namespace

// Builds one Article per table entry, in table order, sharing a single applicant list for all the
// likes.
QList<InformationStore::Article> InformationSeed::articles() {
    const QStringList applicants = applicantIds();
    QList<InformationStore::Article> articles;
    for (const Entry &entry : entries) {
        InformationStore::Article article;
        article.type = QString::fromLatin1(entry.type);
        article.title = QString::fromUtf8(entry.title);
        article.content = htmlOf(entry.body);
        article.imgUrl = coverId(entry.cover);
        article.readeNum = entry.readeNum;
        article.createTime = QString::fromLatin1(entry.createTime);
        // For example, likes 41 gives the first 41 applicant ids, so the same applicants like
        // every article and the early ones like the most.
        article.likedBy = applicants.mid(0, entry.likes);
        // Both read and readAndLiked give the Lin user a read mark; only untouched leaves readBy
        // empty.
        if (entry.lin != Lin::untouched) {
            article.readBy.append(DemoSeed::linId);
        }
        // The Lin like is appended after the applicants. The store inserts likes with INSERT OR
        // IGNORE, so the stored count is likes + 1 unless that id is already among the applicants.
        if (entry.lin == Lin::readAndLiked) {
            article.likedBy.append(DemoSeed::linId);
        }
        articles.append(article);
    }
    return articles;
}
