/*
 * Registers the bank card routes with AppRouter. "bankCardDetail" wraps a BankCardDetailPage for
 * the argument's BankCardInfo in a titled page, with acceptsArgument as its check.
 * "bankCardAddVerifyPhone" builds the phone verification page from the argument as a string.
 */
#include "ui/pages/bank_card/bank_card_routes.h"

#include "net/service/bank_card_service.h"
#include "net/service/user_service.h"
#include "ui/components/titled_page.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/bank_card/bank_card_add_verify_phone_page.h"
#include "ui/pages/bank_card/bank_card_detail_page.h"

void BankCardRoutes::registerRoutes() {
    AppRouter::registerPage(
        QStringLiteral("bankCardDetail"),
        [](const QVariant &argument) -> QWidget * {
            return new TitledPage(QStringLiteral("银行卡管理"),
                                  new BankCardDetailPage(argument.value<BankCardInfo>(), BankCardService::instance()));
        },
        BankCardDetailPage::acceptsArgument);
    AppRouter::registerPage(QStringLiteral("bankCardAddVerifyPhone"), [](const QVariant &argument) -> QWidget * {
        return new BankCardAddVerifyPhonePage(UserService::instance(), argument.toString());
    });
}
