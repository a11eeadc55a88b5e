/*
 * Builds the JSON notices the devserver keeps for applications to join an organization. Both
 * public builders go through one helper that sets the same five fields and always marks sendType
 * "1". filed turns its content into compact JSON text, while decided passes its content on as an
 * object.
 */
#include "application_notice.h"

#include <QJsonDocument>

namespace {

// content is placed as given, so the caller decides whether it arrives as a JSON string or a
// nested object.
QJsonObject notice(const QString &command, const QString &title, const QJsonValue &content, const QString &time) {
    return QJsonObject{{QStringLiteral("command"), command},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("createTime"), time},
                       {QStringLiteral("sendType"), QStringLiteral("1")}};
}

}  // namespace

QJsonObject ApplicationNotice::filed(const QString &applicantName, const QString &companyId, const QString &time) {
    const QJsonObject content{{QStringLiteral("申请人"), applicantName},
                              {QStringLiteral("extras"), QJsonObject{{QStringLiteral("companyId"), companyId}}}};
    // The content is serialised here, so the notice's "content" field holds a string of JSON
    // rather than an object.
    return notice(filedCommand, QStringLiteral("有新的成员申请加入机构"),
                  QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact)), time);
}

QJsonObject ApplicationNotice::decided(const QString &companyName, bool approved, const QString &remark,
                                       const QString &time) {
    QJsonObject content{{QStringLiteral("机构"), companyName},
                        {QStringLiteral("审核结果"), approved ? QStringLiteral("通过") : QStringLiteral("未通过")}};
    // A remark is kept only on a refusal; an approval drops its remark, and an empty remark adds
    // no "原因" key.
    if (!approved && !remark.isEmpty()) {
        content.insert(QStringLiteral("原因"), remark);
    }
    const QString title = approved ? QStringLiteral("您已加入%1").arg(companyName)
                                   : QStringLiteral("您加入%1的申请未通过").arg(companyName);
    return notice(decidedCommand, title, content, time);
}
