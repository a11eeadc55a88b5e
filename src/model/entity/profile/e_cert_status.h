#pragma once

#include <QString>

// The electronic certificate's state as shown: "未发放", "使用中", "禁用中", "审核中" or "审核不通过" for the
// codes 0 to 4. An absent, empty or unreadable code, or one outside 0 to 4, reads as "未发放".
QString eCertStatusLabel(const QString &code);
