#pragma once

#include <QString>

// The state of the real-name (identity card) check: "1" passed; "2" is a state of its own, but like
// every other code it counts as not passed.
enum class RealNameStatus { none, passed, recognised };

RealNameStatus realNameStatusOf(const QString &code);
inline bool isRealNamePassed(const QString &code) { return realNameStatusOf(code) == RealNameStatus::passed; }
