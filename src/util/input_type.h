#pragma once

#include "util/text_input_formatter.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a labelled text field accepts.
enum class InputType { phone, text, english, decimal, number };

// The filters and keyboard a field gets from its type and length.
class InputTypeRule {
public:
    enum class Keyboard { numbers, email, decimal, text };

    static std::vector<std::shared_ptr<TextInputFormatter>> formatters(std::optional<InputType> type,
                                                                       std::optional<int> length);
    static Keyboard keyboard(std::optional<InputType> type);
    // "^$|^(0|([1-9][0-9]{0,K}))(\.[0-9]{0,2})?$" with K = length − 1, or 5 without a length.
    static QString decimalPattern(std::optional<int> length);
};

// Keeps only the characters a predicate accepts (digits only, no Chinese, …).
class CharacterFilterFormatter final : public TextInputFormatter {
public:
    explicit CharacterFilterFormatter(std::function<bool(QChar)> keep) : keep_(std::move(keep)) {}
    QString format(const QString &oldText, const QString &newText) const override;

private:
    std::function<bool(QChar)> keep_;
};

// Cuts the text to at most `maxLength` characters.
class LengthLimitFormatter final : public TextInputFormatter {
public:
    explicit LengthLimitFormatter(int maxLength) : maxLength_(maxLength) {}
    QString format(const QString &oldText, const QString &newText) const override;

private:
    int maxLength_;
};
