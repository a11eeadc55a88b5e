/*
 * Maps an input type and an optional length to text formatters and a keyboard kind. Both
 * formatters here ignore the old text and rework only the new text. A missing type counts as text,
 * and text without a length gets no formatter at all.
 */
#include "util/input_type.h"

#include "util/regex_input_formatter.h"

#include <functional>

QString CharacterFilterFormatter::format(const QString &, const QString &newText) const {
    QString kept;
    kept.reserve(newText.size());
    for (const QChar character : newText) {
        if (keep_(character)) {
            kept.append(character);
        }
    }
    return kept;
}

QString LengthLimitFormatter::format(const QString &, const QString &newText) const {
    return newText.size() > maxLength_ ? newText.left(maxLength_) : newText;
}

QString InputTypeRule::decimalPattern(std::optional<int> length) {
    // Example: length 4 gives {0,3}, so at most four whole digits with no leading zero, then up to
    // two decimals. "0.5" and "1234.56" pass; "01" and "12345" do not. "^$" lets the field be
    // emptied.
    const int wholeDigitsAfterFirst = length ? *length - 1 : 5;
    return QStringLiteral("^$|^(0|([1-9][0-9]{0,%1}))(\\.[0-9]{0,2})?$").arg(wholeDigitsAfterFirst);
}

std::vector<std::shared_ptr<TextInputFormatter>> InputTypeRule::formatters(std::optional<InputType> type,
                                                                           std::optional<int> length) {
    const auto digitsOnly = [] {
        return std::make_shared<CharacterFilterFormatter>([](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    std::vector<std::shared_ptr<TextInputFormatter>> filters;
    switch (type.value_or(InputType::text)) {
    case InputType::phone:
        // Non-digits are dropped before the cut, so a pasted number with dashes is counted by its
        // digits only.
        filters = {digitsOnly(), std::make_shared<LengthLimitFormatter>(11)};
        break;
    case InputType::english:
        if (length) {
            // With a length, the text is cut first and then loses characters from U+4E00 to
            // U+9FA5, so it can end up shorter than the length. Without a length the english type
            // gets no filter.
            filters = {std::make_shared<LengthLimitFormatter>(*length),
                       std::make_shared<CharacterFilterFormatter>(
                           [](QChar c) { return c.unicode() < 0x4E00 || c.unicode() > 0x9FA5; })};
        }
        break;
    case InputType::decimal:
        filters = {RegExInputFormatter::withRegex(decimalPattern(length))};
        break;
    case InputType::number:
        filters = {digitsOnly()};
        if (length) {
            // The digit filter comes before the length cut for the same reason as with phone.
            filters.push_back(std::make_shared<LengthLimitFormatter>(*length));
        }
        break;
    case InputType::text:
        if (length) {
            filters = {std::make_shared<LengthLimitFormatter>(*length)};
        }
        break;
    }
    return filters;
}

InputTypeRule::Keyboard InputTypeRule::keyboard(std::optional<InputType> type) {
    switch (type.value_or(InputType::text)) {
    case InputType::phone:
    case InputType::number:
        return Keyboard::numbers;
    case InputType::english:
        return Keyboard::email;
    case InputType::decimal:
        return Keyboard::decimal;
    case InputType::text:
        return Keyboard::text;
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return Keyboard::text;
}
