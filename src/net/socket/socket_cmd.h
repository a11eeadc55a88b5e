#pragma once

#include <QString>

// The notice commands the application reacts to.
enum class SocketCmd { joinOrgan, joinApply, exitCompany, offline, unknown };

// "1020202" joinOrgan, "1020101" joinApply, "1020303" exitCompany (a member left or was removed),
// "1010101" offline, anything else unknown.
SocketCmd covertSocketCmd(const QString &command);
