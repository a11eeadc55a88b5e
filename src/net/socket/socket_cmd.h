#pragma once

#include <QString>

// The notice commands the application reacts to.
enum class SocketCmd { joinOrgan, joinApply, offline, unknown };

// "1020202" joinOrgan, "1020101" joinApply, "1010101" offline, anything else unknown.
SocketCmd covertSocketCmd(const QString &command);
