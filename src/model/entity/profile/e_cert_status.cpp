/*
 * Turns an electronic certificate status code into its label by indexing a five-entry list.
 */
#include "model/entity/profile/e_cert_status.h"

#include <QStringList>

QString eCertStatusLabel(const QString &code) {
    static const QStringList labels{QStringLiteral("未发放"), QStringLiteral("使用中"), QStringLiteral("禁用中"),
                                    QStringLiteral("审核中"), QStringLiteral("审核不通过")};
    bool parsed = false;
    const int index = code.toInt(&parsed);
    // "3" gives "审核中". "5", "-1", "" and "abc" all fail a check and give labels.first(), "未发放".
    return parsed && index >= 0 && index < labels.size() ? labels.at(index) : labels.first();
}
