#pragma once

#include <QString>

// A local file the user picked.
struct KFile {
    QString path;
    QString name;
};
