#pragma once

#include <QString>

// The notice commands the application reacts to.
enum class SocketCmd { joinOrgan, offline, unknown };

// "1020202" joinOrgan, "1010101" offline, anything else unknown.
SocketCmd covertSocketCmd(const QString &command);
