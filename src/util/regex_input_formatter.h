#pragma once

#include "util/text_input_formatter.h"

#include <QRegularExpression>

#include <memory>

// Refuses an edit that turns a text matching the pattern in full into one that does not.
class RegExInputFormatter final : public TextInputFormatter {
public:
    static std::shared_ptr<RegExInputFormatter> withRegex(const QString &pattern);

    QString format(const QString &oldText, const QString &newText) const override;
    bool matchesInFull(const QString &text) const;

private:
    explicit RegExInputFormatter(const QString &pattern);

    QRegularExpression fullPattern_;
};
