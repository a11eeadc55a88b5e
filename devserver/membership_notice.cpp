/*
 * Builds the JSON notices for a membership that ends: left and removed address the member, and
 * memberGone names a member to someone else. All three share one command, the send type "1" and a
 * content object keyed by Chinese labels; they differ only in title and content.
 */
#include "membership_notice.h"

namespace {

QJsonObject notice(const QString &title, const QJsonObject &content, const QString &time) {
    // sendType is the text "1", not a number.
    return QJsonObject{{QStringLiteral("command"), MembershipNotice::endedCommand},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("createTime"), time},
                       {QStringLiteral("sendType"), QStringLiteral("1")}};
}

}  // namespace

QJsonObject MembershipNotice::left(const QString &companyName, const QString &time) {
    return notice(
        QStringLiteral("您已退出机构%1").arg(companyName),
        QJsonObject{{QStringLiteral("机构"), companyName}, {QStringLiteral("变动"), QStringLiteral("退出机构")}}, time);
}

QJsonObject MembershipNotice::removed(const QString &companyName, const QString &time) {
    return notice(
        QStringLiteral("您已被移出机构%1").arg(companyName),
        QJsonObject{{QStringLiteral("机构"), companyName}, {QStringLiteral("变动"), QStringLiteral("移出机构")}}, time);
}

QJsonObject MembershipNotice::memberGone(const QString &memberName, const QString &companyName, bool removed,
                                         const QString &time) {
    // The title joins the member's name, the change phrase and the organisation's name with no
    // spaces between them, so a member A leaving B gets A, then the leaving phrase, then B.
    const QString change = removed ? QStringLiteral("已被移出机构") : QStringLiteral("已退出机构");
    return notice(
        memberName + change + companyName,
        QJsonObject{{QStringLiteral("机构"), companyName},
                    {QStringLiteral("成员"), memberName},
                    {QStringLiteral("变动"), removed ? QStringLiteral("移出机构") : QStringLiteral("退出机构")}},
        time);
}
