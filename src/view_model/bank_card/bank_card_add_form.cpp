/*
 * Turns the card-binding form's fields into the area text, the first validation message and the
 * request parameters. The chosen city is never stored on its own. Every reader takes it, through
 * cityOf, as the province's first node.
 */
#include "view_model/bank_card/bank_card_add_form.h"

#include "util/form_check.h"

namespace {

const AddressInfo *cityOf(const std::optional<AddressInfo> &province) {
    return province && province->hasNodes() ? &province->nodes.first() : nullptr;
}

}  // namespace

QString BankCardAddForm::areaText() const {
    if (!province) {
        return QString();
    }
    const AddressInfo *city = cityOf(province);
    // A province without nodes still shows its text followed by a bare "-".
    return province->text + QLatin1Char('-') + (city ? city->text : QString());
}

std::optional<QString> BankCardAddForm::firstProblem() const {
    FormCheck check;
    // The requirements are listed in the form's order, and the first one that fails is what the
    // user is told.
    check.require(!accountName.isEmpty(), QStringLiteral("请选择开户名"))
        .require(!cardNumber.isEmpty(), QStringLiteral("请输入银行卡号"))
        .require(bank.has_value(), QStringLiteral("请选择开户行"))
        .require(!branch.isEmpty(), QStringLiteral("请输入开户行支行名称"))
        .require(!areaText().isEmpty(), QStringLiteral("请选择开户行支行所在地"));
    return check.firstFailure();
}

BankCardAddParam BankCardAddForm::param() const {
    BankCardAddParam param;
    param.bankAccountName = accountName;
    // Only spaces are removed, so "6222 0000 1111" becomes "622200001111".
    param.bankCardNo = QString(cardNumber).remove(QLatin1Char(' '));
    param.bankId = bank ? bank->bankCodeId : QString();
    param.bankName = bank ? bank->bankName : QString();
    param.openBank = branch;
    if (province) {
        param.province = province->text;
        param.provinceId = province->id;
    }
    if (const AddressInfo *city = cityOf(province)) {
        param.city = city->text;
        param.cityId = city->id;
    }
    return param;
}
