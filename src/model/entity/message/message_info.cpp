/*
 * Decodes notification messages and the pages that carry them, and turns a message's command code
 * into its kind, label and title. The command code picks the title, either one of five fixed ones
 * or the received one. The content map, with "extras" split off, drives the one-line summary. A
 * page is decoded by decoding each element of its content list.
 */
#include "model/entity/message/message_info.h"

#include "util/json_reader.h"
#include "util/json_transform_util.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <utility>

namespace {

// Codes map to kinds many-to-one. "1020305" and "1020306" both give cash, so the reverse direction
// is not available from this table.
const std::array<std::pair<const char *, MessageCommand>, 23> codes = {{
    {"101", MessageCommand::sysMsg},
    {"102", MessageCommand::userMsg},
    {"1020101", MessageCommand::userJoinApply},
    {"1020202", MessageCommand::userJoinReviewed},
    {"1020302", MessageCommand::userJoined},
    {"1020303", MessageCommand::userExitCompany},
    {"1020304", MessageCommand::agencyReviewed},
    {"1020305", MessageCommand::cash},
    {"1020306", MessageCommand::cash},
    {"1020307", MessageCommand::transfer},
    {"103", MessageCommand::caseMsg},
    {"1030101", MessageCommand::caseReviewed},
    {"1030202", MessageCommand::caseUpdate},
    {"1030203", MessageCommand::compromise},
    {"1030204", MessageCommand::mediated},
    {"1030301", MessageCommand::repayment},
    {"1030302", MessageCommand::prepayment},
    {"1030401", MessageCommand::repaymentReview},
    {"CL0101", MessageCommand::courtPayment},
    {"CL0201", MessageCommand::trialSessions},
    {"CL0301", MessageCommand::judgmentEffective},
    {"CL0401", MessageCommand::debtorRepayment},
    {"CL0501", MessageCommand::timeoutUnhandled},
}};

// The content map: an object, or a text holding one; "extras" taken out of it.
void readContent(const QJsonValue &value, MessageInfo &info) {
    QJsonObject content;
    if (value.isObject()) {
        content = value.toObject();
    } else if (value.isString()) {
        const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
        if (!document.isObject()) {
            return;
        }
        content = document.object();
    } else {
        return;
    }
    const QJsonValue extras = content.value(QStringLiteral("extras"));
    // Extras is split off only when it is an object. Otherwise it stays in content and shows in
    // contentLine.
    if (extras.isObject()) {
        info.extras = extras.toObject();
        content.remove(QStringLiteral("extras"));
    }
    info.content = content;
}

}  // namespace

MessageCommand getMessageCommand(const std::optional<QString> &code) {
    // A missing or unknown code gives newMsg, so decoding never fails on the command.
    if (code) {
        for (const auto &[text, command] : codes) {
            if (*code == QLatin1String(text)) {
                return command;
            }
        }
    }
    return MessageCommand::newMsg;
}

QString getMessageCommandDesc(const std::optional<MessageCommand> &command) {
    // No command gets the same label as newMsg.
    if (!command) {
        return QStringLiteral("新通知");
    }
    switch (*command) {
    case MessageCommand::sysMsg: return QStringLiteral("系统通知");
    case MessageCommand::userMsg: return QStringLiteral("用户消息");
    case MessageCommand::userJoinApply: return QStringLiteral("申请加入机构通知");
    // The two join commands share one label.
    case MessageCommand::userJoinReviewed:
    case MessageCommand::userJoined: return QStringLiteral("加入机构通知");
    case MessageCommand::userExitCompany: return QStringLiteral("退出机构通知");
    case MessageCommand::agencyReviewed: return QStringLiteral("机构审核通知");
    case MessageCommand::cash: return QStringLiteral("提现通知");
    case MessageCommand::transfer: return QStringLiteral("转账通知");
    case MessageCommand::caseMsg: return QStringLiteral("案件通知");
    case MessageCommand::caseReviewed: return QStringLiteral("案件审核通知");
    case MessageCommand::caseUpdate: return QStringLiteral("案件处置通知");
    case MessageCommand::compromise: return QStringLiteral("达成和解通知");
    case MessageCommand::mediated: return QStringLiteral("达成调解解通知");
    case MessageCommand::repayment: return QStringLiteral("还款通知");
    case MessageCommand::prepayment: return QStringLiteral("提前还款通知");
    case MessageCommand::repaymentReview: return QStringLiteral("还款审核通知");
    case MessageCommand::courtPayment: return QStringLiteral("法院缴费");
    case MessageCommand::trialSessions: return QStringLiteral("案件开庭");
    case MessageCommand::judgmentEffective: return QStringLiteral("判决生效");
    case MessageCommand::debtorRepayment: return QStringLiteral("债务方还款");
    case MessageCommand::timeoutUnhandled: return QStringLiteral("更新超时");
    case MessageCommand::newMsg: return QStringLiteral("新通知");
    }
    // Reached only for a value outside the enum, since each declared command returns inside the
    // switch.
    return QStringLiteral("新通知");
}

MessageInfo MessageInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "MessageInfo");
    MessageInfo info;
    // The command is mapped as soon as it is read, so its raw code is not kept.
    info.command = getMessageCommand(read.optText(QStringLiteral("command")));
    info.receivedTitle = read.optText(QStringLiteral("title"));
    // Takes the raw value, since content may be an object or a text and a reader text read would
    // reject the object.
    readContent(json.value(QStringLiteral("content")), info);
    info.createTime = read.optText(QStringLiteral("createTime"));
    for (const char *dropped : {"id", "businessRecordId", "type", "sendType", "senderId", "senderName", "receiverId",
                                "receiverName", "readFlag", "handleFlag", "modifyTime"}) {
        // The result is discarded, so these reads only subject the dropped keys to the same text
        // read as the kept fields.
        read.optText(QString::fromLatin1(dropped));  // read as texts, not kept
    }
    return info;
}

QString MessageInfo::title() const {
    // The five CL commands get fixed titles, and every other command uses the received title or
    // "".
    switch (command) {
    case MessageCommand::courtPayment: return QStringLiteral("您有需确认缴纳立案费或公告费的案件，请及时确认");
    case MessageCommand::trialSessions: return QStringLiteral("您有需要开庭的案件，请合理安排时间");
    case MessageCommand::judgmentEffective: return QStringLiteral("您有已判决且已到生效时间的案件，请及时确认");
    case MessageCommand::debtorRepayment: return QStringLiteral("您有已到债务方约定还款日的案件，请及时确认");
    case MessageCommand::timeoutUnhandled: return QStringLiteral("您有超过约定更新时间的案件，请及时更新");
    default: return receivedTitle.value_or(QString());
    }
}

QString MessageInfo::contentLine() const {
    QString line;
    // Goes through keys in QJsonObject order, which is sorted by key, not the order the backend
    // sent them.
    for (auto it = content.constBegin(); it != content.constEnd(); ++it) {
        const QJsonValue value = it.value();
        const QString text = value.isString() ? value.toString()
                             : value.isDouble() ? QString::number(value.toDouble())
                                                : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        // Each entry ends with the gap, so the line has trailing spaces. For example,
        // {"a":1,"b":"x"} gives "a：1      b：x      ".
        line += it.key() + QStringLiteral("：") + text + QStringLiteral("      ");
    }
    return line;
}

MessageInfoResponse MessageInfoResponse::fromJson(const QJsonObject &page) {
    MessageInfoResponse response;
    for (const QJsonValue &element : JsonTransformUtil::transformListFromContent(page)) {
        // An element that is not an object becomes an empty object, which decodes to a newMsg with
        // no title or content.
        response.list.append(MessageInfo::fromJson(element.toObject()));
    }
    return response;
}
