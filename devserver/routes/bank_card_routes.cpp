/*
 * Registers the signed-in user's bank-card routes and the bank list. Adding a card runs in three
 * stages. First, readForm reads and shape-checks every field into the JsonBody while it builds the
 * stored card. Second, refusal checks the card against the stored banks, the user record and the
 * caller's existing cards. Only then is the card inserted. Cancelling a card checks ownership
 * before removing it.
 */
#include "routes/bank_card_routes.h"

#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

#include <QRegularExpression>

namespace BankCardRoutes {

namespace {

// Upper bound on the trimmed holder name and branch, counted in QString characters; 31 characters
// are refused.
constexpr qsizetype longestText = 30;
const QString personalCard = QStringLiteral("1");

DevResponse cardNotFound() { return DevResponse::fail(QStringLiteral("银行卡不存在"), 404); }

// Digits only, 12 to 19 of them: an 11-digit number, or one with spaces, fails.
bool isCardNumber(const QString &number) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{12,19}$"));
    return pattern.match(number).hasMatch();
}

struct CardForm {
    QJsonObject card;
    QString holder;
    QString bankId;
    QString bankName;
    QString number;
};

// Every field is read even after a failure, so the body collects its problems. The returned card
// is built either way and means something only while the body stays valid.
CardForm readForm(JsonBody &body, const QString &userId) {
    CardForm form;
    // A type other than "1" is refused with its own message; the isValid test skips the refusal
    // when the body is already invalid.
    if (body.text(QStringLiteral("type")) != personalCard && body.isValid()) {
        body.refuse(QStringLiteral("type"), QStringLiteral("仅支持绑定个人银行卡"));
    }
    form.holder = body.text(QStringLiteral("bankAccountName")).trimmed();
    form.bankId = body.text(QStringLiteral("bankId"));
    form.bankName = body.text(QStringLiteral("bankName"));
    const QString branch = body.text(QStringLiteral("openBank")).trimmed();
    form.number = body.text(QStringLiteral("bankCardNo"));
    const QString province = body.text(QStringLiteral("province"));
    const QString provinceId = body.text(QStringLiteral("provinceId"));
    const QString city = body.optionalText(QStringLiteral("city"));
    const QString cityId = body.optionalText(QStringLiteral("cityId"));
    body.nullableText(QStringLiteral("idCard"));
    const QString mobile = body.optionalText(QStringLiteral("mobile"));
    // A payout card is bound without an SMS check: the two keys come as null.
    body.nullableText(QStringLiteral("msgId"));
    body.nullableText(QStringLiteral("msgCode"));
    // An absent isDefault is stored as false.
    const bool isDefault = body.optionalBoolean(QStringLiteral("isDefault")).value_or(false);
    // The length limit is checked on the same trimmed values that are stored.
    for (const auto &[key, value] :
         {std::pair(QStringLiteral("bankAccountName"), form.holder), std::pair(QStringLiteral("openBank"), branch)}) {
        if (value.size() > longestText) {
            body.refuse(key);
        }
    }
    // type and employeeId are set here, not taken from the body, so the card is always the
    // caller's personal card. idCard, msgId and msgCode are read but not stored.
    form.card = QJsonObject{{QStringLiteral("type"), personalCard},
                            {QStringLiteral("employeeId"), userId},
                            {QStringLiteral("bankAccountName"), form.holder},
                            {QStringLiteral("bankId"), form.bankId},
                            {QStringLiteral("bankName"), form.bankName},
                            {QStringLiteral("openBank"), branch},
                            {QStringLiteral("bankCardNo"), form.number},
                            {QStringLiteral("province"), province},
                            {QStringLiteral("provinceId"), provinceId},
                            {QStringLiteral("city"), city},
                            {QStringLiteral("cityId"), cityId},
                            {QStringLiteral("mobile"), mobile},
                            {QStringLiteral("isDefault"), isDefault}};
    return form;
}

// The checks run in order, and the first failure's message is the answer: number format, bank id
// and name agreeing with the stored bank list, the user existing, the certified name, then a
// duplicate number.
std::optional<QString> refusal(const CardForm &form, const DevStores &stores, const QString &userId) {
    if (!isCardNumber(form.number)) {
        return QStringLiteral("银行卡号格式不正确");
    }
    if (stores.bankCards.bankName(form.bankId) != form.bankName) {
        return QStringLiteral("开户行不存在");
    }
    const std::optional<QJsonObject> user = stores.sessions.userById(userId);
    if (!user) {
        return QStringLiteral("用户不存在");
    }
    // Once the name is certified, cards are bound only in that name.
    if (user->value(QStringLiteral("isRealNameAuthentication")).toString() == QLatin1String("1") &&
        form.holder != user->value(QStringLiteral("employeeName")).toString()) {
        return QStringLiteral("开户名须与实名认证姓名一致");
    }
    // The duplicate check takes the caller's id along with the number.
    if (stores.bankCards.hasCardNumber(userId, form.number)) {
        return QStringLiteral("该银行卡已绑定");
    }
    return std::nullopt;
}

DevResponse addCard(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const CardForm form = readForm(body, request.userId);
    if (!body.isValid()) {
        return body.badRequest();
    }
    if (const std::optional<QString> refused = refusal(form, stores, request.userId)) {
        return DevResponse::fail(*refused);
    }
    const QString id = stores.bankCards.insert(form.card);
    // An empty id from insert means the store did not save the card.
    return id.isEmpty() ? DevResponse::fail(QStringLiteral("保存失败，请稍后再试")) : DevResponse::ok(id);
}

// Only the caller's own personal cards; any other id answers as not found.
DevResponse cancelCard(const DevRequest &request, DevStores &stores) {
    const QString id = request.pathTail();
    const std::optional<QJsonObject> card = stores.bankCards.byId(id);
    if (!card || card->value(QStringLiteral("employeeId")).toString() != request.userId ||
        card->value(QStringLiteral("type")).toString() != personalCard) {
        return cardNotFound();
    }
    // A failed remove also answers as not found.
    return stores.bankCards.remove(id) ? DevResponse::ok() : cardNotFound();
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    // The list holds only the caller's cards.
    router.add(
        "GET", QStringLiteral("/user-service/bankCard/getBankCard"), Access::signedIn,
        [&stores](const DevRequest &request) { return DevResponse::ok(stores.bankCards.cardsOf(request.userId)); });
    router.add("POST", QStringLiteral("/user-service/bankCard/addBankCard"), Access::signedIn,
               [&stores](const DevRequest &request) { return addCard(request, stores); });
    // Cancelling is a GET whose id is the path after "cancelBankCard/".
    router.add("GET", QStringLiteral("/user-service/bankCard/cancelBankCard/"), Access::signedIn,
               [&stores](const DevRequest &request) { return cancelCard(request, stores); });
    router.add("GET", QStringLiteral("/transfer-service/bankInfo/all"), Access::signedIn,
               [&stores](const DevRequest &) { return DevResponse::ok(stores.bankCards.banks()); });
}

}  // namespace BankCardRoutes
