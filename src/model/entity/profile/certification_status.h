#pragma once

#include <QString>

// The state of the qualification certification, read from its status code.
enum class CertificationStatus { unKnown, pending, succeed, fail };

// "1" pending, "2" succeed, "3" fail; anything else (also "0" and none) unKnown.
CertificationStatus certificationStatusOf(const QString &code);
// The mine menu's subtitle: "资质认证审核中", "已完成资质认证", "资质认证失败" or "未资质认证".
QString certificationSubtitle(CertificationStatus status);
