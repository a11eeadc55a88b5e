#pragma once

#include <QList>
#include <QString>

#include <optional>

// The stage a case has reached, or that an update reports.
enum class ExternalMediationStatus { repaymentAgreement, repayment, delay, defaultStatus, completed, closed };

// "381", "383", "385", "391", "392"; any other text, or none, is defaultStatus.
ExternalMediationStatus externalMediationStatusOfCode(const std::optional<QString> &code);
// None for defaultStatus, which is written as null.
std::optional<QString> externalMediationStatusCode(ExternalMediationStatus status);
QString externalMediationStatusLabel(ExternalMediationStatus status);
// The label of the matching code; "未达成协议" for any other text or none.
QString externalMediationStatusLabelOfCode(const std::optional<QString> &code);
