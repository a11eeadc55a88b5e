/*
 * Drives the bank card service and its two view models against the devserver. The tests cover five
 * behaviours: listing shows only personal cards, banks are filtered by a keyword, a duplicate
 * number cannot be bound twice, bad input is refused, and a user cannot unbind cards they do not
 * own. Setup and teardown go through ServiceFixture, and each test signs in a demo user before its
 * first request. Toasts raised by the models are read back from fixture_.shown(), where each entry
 * is prefixed with success: or error:.
 */
#include "net/service/bank_card_service.h"
#include "support/demo_people.h"
#include "support/refusal_of.h"
#include "support/service_fixture.h"
#include "support/wait_for.h"
#include "view_model/bank_card/bank_card_model.h"
#include "view_model/bank_card/bank_organ_choose_model.h"

#include <QTest>

namespace {

// The add endpoint; the test reads back from it the exact body the server received.
const QString addPath = QStringLiteral("/user-service/bankCard/addBankCard");

// Builds a complete add request in which only holder and number vary; bindingRefusals also
// overrides bankId. Everything else is fixed, so a refusal can come only from the varied field.
BankCardAddParam cardFor(const QString &holder, const QString &number) {
    BankCardAddParam param;
    param.bankAccountName = holder;
    param.bankCardNo = number;
    param.bankId = QStringLiteral("ICBC");
    param.bankName = QStringLiteral("中国工商银行");
    param.openBank = QStringLiteral("中国工商银行杭州西湖支行");
    param.province = QStringLiteral("浙江省");
    param.provinceId = QStringLiteral("330000");
    param.city = QStringLiteral("杭州市");
    param.cityId = QStringLiteral("330100");
    return param;
}

// Bank names in list order, so comparing them with a QStringList checks both which banks matched
// and their order.
QStringList bankNames(const QList<BankOrgan> &banks) {
    QStringList names;
    for (const BankOrgan &bank : banks) {
        names.append(bank.bankName);
    }
    return names;
}

}  // namespace

class TestBankCardServices : public QObject {
    Q_OBJECT

private:
    ServiceFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    static BankCardService &service() { return BankCardService::instance(); }

    // Reads the raw list through the service, so it includes cards the view model filters out.
    QList<BankCardInfo> allCards() { return TestAwait::waitFor(service().bankCardList()); }

    // Returns null when initData reports failure; callers QVERIFY the pointer before using it.
    std::shared_ptr<BankCardModel> loadedCards() {
        auto model = std::make_shared<BankCardModel>(service());
        if (!TestAwait::waitFor(model->initData())) {
            return nullptr;
        }
        return model;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // The organization's card the devserver keeps for 林清岚 never reaches the list.
    void onlyPersonalCardsAreListed() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        const QList<BankCardInfo> all = allCards();
        const auto model = loadedCards();
        QVERIFY(model);
        // First proves that the raw list really holds a non-personal card, so the filtering checks
        // below are not trivially true.
        QVERIFY(std::any_of(all.begin(), all.end(), [](const BankCardInfo &card) { return !card.isPersonal(); }));
        QVERIFY(!model->cards().isEmpty());
        // The model must show exactly what personalOnly keeps of the raw list, no more and no
        // fewer.
        QCOMPARE(model->cards().size(), BankCardModel::personalOnly(all).size());
        for (const BankCardInfo &card : model->cards()) {
            QVERIFY(card.isPersonal());
            QCOMPARE(card.bankAccountName, DemoPeople::linName);
        }
    }

    void banksAreFoundByPartOfTheirName() {
        fixture_.devServer().signIn(DemoPeople::chenMobile);
        auto model = std::make_shared<BankOrganChooseModel>(service());
        QVERIFY(TestAwait::waitFor(model->initData(true)));
        // A catalogue of at least 20 banks; with no keyword every bank matches.
        QVERIFY(model->banks().size() >= 20);
        QCOMPARE(model->matching().size(), model->banks().size());
        model->search(QStringLiteral("工商"));
        QCOMPARE(bankNames(model->matching()), QStringList{QStringLiteral("中国工商银行")});
        // A keyword that contains a bank's full name plus extra characters still selects that bank
        // alone.
        model->search(QStringLiteral("招商银行信用卡中心"));
        QCOMPARE(bankNames(model->matching()), QStringList{QStringLiteral("招商银行")});
        // An empty keyword restores the full list.
        model->search(QString());
        QCOMPARE(model->matching().size(), model->banks().size());
        // A pull-down keeps the keyword.
        model->search(QStringLiteral("银行"));
        const qsizetype banksNamedBank = model->matching().size();
        // A second initData call, this time without the true argument, must keep the stored
        // keyword: the match count stays as it was.
        QVERIFY(TestAwait::waitFor(model->initData()));
        QCOMPARE(model->matching().size(), banksNamedBank);
    }

    // Before real-name certification any holder may be named; the same number is not bound twice.
    void bindingIsRefusedForADuplicate() {
        fixture_.devServer().signIn(DemoPeople::chenMobile);
        auto model = std::make_shared<BankCardModel>(service());
        QVERIFY(
            TestAwait::waitFor(model->add(cardFor(QStringLiteral("陈晓雯"), QStringLiteral("6222021202009990001")))));
        // The model reports a successful add through a success toast recorded by the fixture.
        QVERIFY(fixture_.shown().contains(QStringLiteral("success:添加成功")));
        // The received text must equal the ordered JSON serialization byte for byte, so field
        // order is part of what is checked.
        QCOMPARE(
            server().lastRequest(addPath)->value(QStringLiteral("bodyText")).toString(),
            QString::fromUtf8(
                cardFor(QStringLiteral("陈晓雯"), QStringLiteral("6222021202009990001")).toOrderedJson().toJson()));
        // Adding the same number again fails. The model shows the server's refusal as an error
        // toast and enters its error state.
        QVERIFY(
            !TestAwait::waitFor(model->add(cardFor(QStringLiteral("陈晓雯"), QStringLiteral("6222021202009990001")))));
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:该银行卡已绑定")));
        QVERIFY(model->isError());
        // Exactly one card exists, so the refused duplicate stored nothing.
        QCOMPARE(allCards().size(), 1);
    }

    // Each row changes one field of an otherwise valid request by the certified user and gives the
    // exact refusal text expected. Card numbers of 11 and 20 digits, and one with the letter O in
    // place of a zero, fail the format check.
    void bindingRefusals_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("bankId");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("another name after real-name") << "林晓岚"
                                                      << "6222021202009990002"
                                                      << "ICBC"
                                                      << "开户名须与实名认证姓名一致";
        QTest::newRow("eleven digits") << DemoPeople::linName << "62220212020"
                                       << "ICBC"
                                       << "银行卡号格式不正确";
        QTest::newRow("twenty digits") << DemoPeople::linName << "62220212020099900021"
                                       << "ICBC"
                                       << "银行卡号格式不正确";
        QTest::newRow("letters") << DemoPeople::linName << "6222O212020099900"
                                 << "ICBC"
                                 << "银行卡号格式不正确";
        QTest::newRow("unknown bank") << DemoPeople::linName << "6222021202009990002"
                                      << "XYZ"
                                      << "开户行不存在";
    }
    void bindingRefusals() {
        QFETCH(QString, holder);
        QFETCH(QString, number);
        QFETCH(QString, bankId);
        QFETCH(QString, refusal);
        fixture_.devServer().signIn(DemoPeople::linMobile);
        // Comparing the card count before and after shows that a refused binding stores nothing.
        const qsizetype before = allCards().size();
        BankCardAddParam param = cardFor(holder, number);
        param.bankId = bankId;
        // Calls the service directly, without a view model, so only the server's refusal text is
        // compared.
        QCOMPARE(refusalOf(service().addBankCard(param)), refusal);
        QCOMPARE(allCards().size(), before);
    }

    // Only one's own personal cards can be unbound; anything else answers as not found.
    void unbinding() {
        fixture_.devServer().signIn(DemoPeople::zhouMobile);
        // Takes another user's card id first, so it can be tried under a different session.
        const QString othersCard = allCards().first().id;
        fixture_.devServer().signIn(DemoPeople::linMobile);
        // Someone else's card is answered as not found rather than as forbidden.
        QCOMPARE(refusalOf(service().deleteBank(othersCard)), QStringLiteral("银行卡不存在"));
        const QList<BankCardInfo> all = allCards();
        const auto organizationCard =
            std::find_if(all.begin(), all.end(), [](const BankCardInfo &card) { return !card.isPersonal(); });
        QVERIFY(organizationCard != all.end());
        // The organization's card is refused the same way, even though it appears in this user's
        // raw list.
        QCOMPARE(refusalOf(service().deleteBank(organizationCard->id)), QStringLiteral("银行卡不存在"));

        const auto model = loadedCards();
        QVERIFY(model);
        const qsizetype before = model->cards().size();
        const QString unbound = model->cards().first().id;
        // Unbinding through the model removes the card from its list immediately.
        QVERIFY(TestAwait::waitFor(model->deleteCard(unbound)));
        QVERIFY(fixture_.shown().contains(QStringLiteral("success:解绑成功")));
        QCOMPARE(model->cards().size(), before - 1);
        // The reload confirms that the server dropped the card too.
        QVERIFY(TestAwait::waitFor(model->initData()));
        QCOMPARE(model->cards().size(), before - 1);
        // A second unbind of the same id fails with not found and leaves the list unchanged.
        QVERIFY(!TestAwait::waitFor(model->deleteCard(unbound)));
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:银行卡不存在")));
        QCOMPARE(model->cards().size(), before - 1);
        fixture_.devServer().signIn(DemoPeople::zhouMobile);
        // The other user's card survived the attempt.
        QCOMPARE(allCards().first().id, othersCard);
    }
};

QTEST_MAIN(TestBankCardServices)
#include "tst_bank_card_services.moc"
