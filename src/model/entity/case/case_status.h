#pragma once

#include <QString>

#include <optional>

// The four groups of the case list.
enum class CaseStatus { pending, doing, completed, reclaimed };

// "0".."3", the "status" condition of the case search.
QString caseStatusCode(CaseStatus status);
std::optional<CaseStatus> caseStatusOfCode(const QString &code);
// The group's tab title: "待接单", "调解中", "已完成", "已回收".
QString caseStatusLabel(CaseStatus status);
