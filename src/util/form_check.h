#pragma once

#include <QString>

#include <optional>

// The requirements of a form in the order the form names them; the first one unmet is what the
// user is told, and the form is sent only when there is none.
class FormCheck {
public:
    FormCheck &require(bool met, const QString &message);
    // A text that is not empty once trimmed.
    FormCheck &requireText(const QString &text, const QString &message);

    // The message of the first unmet requirement; none when all are met.
    const std::optional<QString> &firstFailure() const { return failure_; }

private:
    std::optional<QString> failure_;
};
