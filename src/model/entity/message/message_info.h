#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The kinds of notices, selected by their codes.
enum class MessageCommand {
    sysMsg, userMsg, userJoinApply, userJoinReviewed, userJoined, userExitCompany, agencyReviewed, cash, transfer,
    caseMsg, caseReviewed, caseUpdate, compromise, mediated, repayment, prepayment, repaymentReview, courtPayment,
    trialSessions, judgmentEffective, debtorRepayment, timeoutUnhandled, newMsg
};

// "101" sysMsg … "CL0501" timeoutUnhandled; anything else, or none, newMsg.
MessageCommand getMessageCommand(const std::optional<QString> &code);
// The tag shown with a notice; "新通知" for none.
QString getMessageCommandDesc(const std::optional<MessageCommand> &command);

// One notice addressed to the signed-in user.
struct MessageInfo {
    MessageCommand command = MessageCommand::newMsg;
    std::optional<QString> receivedTitle;
    QJsonObject content;  // without "extras"
    QJsonObject extras;
    std::optional<QString> createTime;

    // Throws DecodeError when a value is not a text (except "content").
    static MessageInfo fromJson(const QJsonObject &json);
    // The title shown: fixed texts for the court-case kinds, else the title received.
    QString title() const;
    // Each entry as key, "：", value and six blanks, in the content's order.
    QString contentLine() const;
};

// One page of notices: the page object's "content" list.
struct MessageInfoResponse {
    QList<MessageInfo> list;
    static MessageInfoResponse fromJson(const QJsonObject &page);
};
