/*
 * Maps certification status codes to states, and states to the subtitles of the mine menu.
 */
#include "model/entity/profile/certification_status.h"

CertificationStatus certificationStatusOf(const QString &code) {
    if (code == QLatin1String("1")) {
        return CertificationStatus::pending;
    }
    if (code == QLatin1String("2")) {
        return CertificationStatus::succeed;
    }
    if (code == QLatin1String("3")) {
        return CertificationStatus::fail;
    }
    // Exact text match only, so "0", "" or " 1" all give unKnown.
    return CertificationStatus::unKnown;
}

QString certificationSubtitle(CertificationStatus status) {
    switch (status) {
    case CertificationStatus::pending:
        return QStringLiteral("资质认证审核中");
    case CertificationStatus::succeed:
        return QStringLiteral("已完成资质认证");
    case CertificationStatus::fail:
        return QStringLiteral("资质认证失败");
    case CertificationStatus::unKnown:
        // unKnown leaves the switch and gets the "未资质认证" text below.
        break;
    }
    return QStringLiteral("未资质认证");
}
