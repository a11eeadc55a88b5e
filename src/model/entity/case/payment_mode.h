#pragma once

#include <QList>
#include <QString>

#include <optional>

// How a repayment was paid, with its code at the backend and its label.
enum class PaymentModeEnum { bank, weChat, alipay, cash, other };

namespace PaymentMode {

inline QList<PaymentModeEnum> all() {
    return {PaymentModeEnum::bank, PaymentModeEnum::weChat, PaymentModeEnum::alipay, PaymentModeEnum::cash,
            PaymentModeEnum::other};
}

inline QString code(PaymentModeEnum mode) { return QString::number(int(mode) + 1); }

inline QString label(std::optional<PaymentModeEnum> mode) {
    if (!mode) {
        return QString();
    }
    static const QString labels[] = {QStringLiteral("银行转账"), QStringLiteral("微信"), QStringLiteral("支付宝"),
                                     QStringLiteral("现金"), QStringLiteral("其他")};
    return labels[int(*mode)];
}

// "1".."4" as listed; anything else, absence too, is `other`.
inline PaymentModeEnum fromCode(const QString &code) {
    for (PaymentModeEnum mode : all()) {
        if (mode != PaymentModeEnum::other && PaymentMode::code(mode) == code) {
            return mode;
        }
    }
    return PaymentModeEnum::other;
}

}  // namespace PaymentMode
