#pragma once

#include <QString>

// Opens a web address in the external browser; says "打开链接失败！" when that is not possible.
class UrlLauncher {
public:
    static bool open(const QString &url);
};
