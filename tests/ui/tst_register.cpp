/*
 * UI tests for the registration page, run in a full application window against a development
 * server. Each test opens the page from the login page's button and fills the form through child
 * widgets found by object name. It then clicks the agreement box and submit button the way a user
 * would. Results are read from three places: the feedback lines the window recorded, the requests
 * the server logged, and the stored session. Each test begins with `init` and ends with `cleanup`,
 * which clears the company selection and the signed-in user before the fixture tears down. The
 * last test builds its own HTTP client with a recording interceptor to check only the order of
 * query keys.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/api/base_http.h"
#include "net/service/address_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/choice_box.h"
#include "ui/components/common_search_view.h"
#include "ui/components/link_text.h"
#include "ui/components/refresh_list_view.h"
#include "ui/components/sms_code_btn.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/organization/organ_search_page.h"
#include "ui/pages/organization/organization_search_list.h"
#include "ui/pages/root/tab_page.h"
#include "ui/pages/session/login_page.h"
#include "ui/pages/session/register_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/organization/search_organization_model.h"
#include "view_model/session/login_model.h"
#include "view_model/session/user_model.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Paths are used as keys for the server's `lastRequest`, which is how a test checks whether a
// request was made and what query it carried.
const QString registerPath = QStringLiteral("/user-service/employeeAppI/peopleMediateRegister");
const QString smsPath = QStringLiteral("/user-service/employeeAppI/getVCode");
const QString openSearchPath = QStringLiteral("/open-api/companyInfo/searchInfoPageByConditionWithOutLogin");

// Keeps the query of every request, in the order it is sent.
class QueryRecorder : public Interceptor {
public:
    // `keys` is not owned and must outlive the recorder; in `queryKeepsItsOrder` the list is
    // declared before the client, so it is destroyed after it.
    explicit QueryRecorder(QStringList *keys) : keys_(keys) {}
    // Only the key of each query pair is kept, and the values are dropped. Keys of successive
    // requests keep piling onto the same list, in the order the pairs sit in the request.
    void onRequest(HttpRequest &request) override {
        for (const auto &item : request.query) {
            keys_->append(item.first);
        }
    }

private:
    QStringList *keys_;
};

}  // namespace

class TestRegister : public QObject {
    Q_OBJECT

private:
    // Owns the window, its feedback record and the server handle; the `initTestCase`, `init` and
    // `cleanup` slots forward to it.
    WindowFixture fixture_;

    PageStack *stack() { return fixture_.window().stack; }
    // Entries carry a kind prefix, such as "info:" for the form's own checks and "toast:" or
    // "success:" for answers, as the expected values below show.
    QStringList &shown() { return fixture_.feedback().shown; }

    // On the page on top: the login page below has fields of the same names.
    template <typename T>
    T *find(const QString &name) {
        // `findChild` gives nullptr when no child matches, and the helpers that click the result
        // do not check for it.
        return stack()->top()->findChild<T *>(name);
    }
    QLineEdit *field(const QString &name) { return find<QLineEdit>(name); }

    // From the login page's "注册", once the first picture has arrived.
    RegisterPage *openRegister() {
        // Pushed with no transition so the login page is on top at once and the click below
        // reaches its button.
        stack()->push(AppRouter::generateRoute(QStringLiteral("login")).page, PageStack::Transition::none);
        QTest::mouseClick(find<QPushButton>(QStringLiteral("registerButton")), Qt::LeftButton);  // the login's
        // Gives up after 5 seconds and returns nullptr, so callers fail at `QVERIFY(page)` instead
        // of crashing.
        if (!QTest::qWaitFor([this] { return qobject_cast<RegisterPage *>(stack()->top()) != nullptr; }, 5000)) {
            return nullptr;
        }
        auto *page = qobject_cast<RegisterPage *>(stack()->top());
        // The wait's outcome is ignored; a picture that never arrives shows up later, when the
        // picture code is needed.
        [[maybe_unused]] const bool loaded =
            QTest::qWaitFor([page] { return page->model()->imgCodeImage().has_value(); }, 5000);
        return page;
    }

    // Asks for a registration code for `mobile` through the form; answers the code the devserver sent.
    QString requestSmsCode(RegisterPage *page, const QString &mobile) {
        field(QStringLiteral("mobileField"))->setText(mobile);
        // The model's own picture code is typed in, so the picture check always passes and the
        // code request goes out.
        field(QStringLiteral("pictureCodeField"))->setText(page->model()->imgCode());
        QTest::mouseClick(find<SmsCodeBtn>(QStringLiteral("smsCodeButton")), Qt::LeftButton);
        // A non-empty `codeId` marks the server's answer; on timeout the empty string tells
        // `registerAs` to stop.
        if (!QTest::qWaitFor([page] { return !page->model()->codeId().isEmpty(); }, 5000)) {
            return QString();
        }
        return fixture_.server().lastSmsCode(mobile);
    }

    void fill(const QString &name, const QString &mobile, const QString &picture, const QString &sms,
              const QString &organizationId = QString()) {
        field(QStringLiteral("nameField"))->setText(name);
        field(QStringLiteral("mobileField"))->setText(mobile);
        field(QStringLiteral("pictureCodeField"))->setText(picture);
        field(QStringLiteral("smsCodeField"))->setText(sms);
        // Every field is written, including an empty organization by default, so any text left by
        // `requestSmsCode` or earlier typing is replaced.
        field(QStringLiteral("organizationIdField"))->setText(organizationId);
    }

    // Clicking twice leaves the box ticked, as `agreementStaysTicked` checks, so each call only
    // ensures the tick.
    void agree() { QTest::mouseClick(find<ChoiceBox>(QStringLiteral("agreementMark")), Qt::LeftButton); }
    void submit() { QTest::mouseClick(find<QPushButton>(QStringLiteral("registerSubmit")), Qt::LeftButton); }

    // Fills the whole form with a code the devserver really sent, ticks the agreement and submits.
    bool registerAs(RegisterPage *page, const QString &name, const QString &mobile, const QString &organizationId) {
        const QString code = requestSmsCode(page, mobile);
        if (code.isEmpty()) {
            return false;
        }
        // The form is filled after the code request because `fill` rewrites the mobile and picture
        // fields; here it writes back the same values.
        fill(name, mobile, page->model()->imgCode(), code, organizationId);
        agree();
        submit();
        return true;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() { fixture_.init(QString()); }

    // A registration signs the application's user in: the next test starts signed out again.
    void cleanup() {
        // Done before the fixture cleanup, and the user clearing is awaited, so no signed-in state
        // leaks into the next test.
        CompanySelectModel::instance()->reset();
        TestAwait::waitFor(UserModel::instance()->clearUser());
        QVERIFY(fixture_.cleanup());
    }

    // The first unmet requirement is named, and the form sends nothing.
    void refusalsSendNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("told");
        // Each row breaks one rule and meets the ones checked before it, so the expected line is
        // exactly the first failure.
        QTest::newRow("no name") << "  "
                                 << "13512340001"
                                 << "abcd"
                                 << "123456" << true << "info:请输入真实姓名！";
        QTest::newRow("latin name") << "Li Lei"
                                    << "13512340001"
                                    << "abcd"
                                    << "123456" << true << "info:请输入中文姓名！";
        // A name with Latin and Chinese letters passes the name checks; only the empty mobile is
        // reported.
        QTest::newRow("mixed name, no mobile") << "Lily王"
                                               << ""
                                               << "abcd"
                                               << "123456" << true << "info:请输入手机号！";
        QTest::newRow("no picture code") << "李雷"
                                         << "13512340001"
                                         << ""
                                         << "123456" << true << "info:请输入图形验证码！";
        QTest::newRow("no sms code") << "李雷"
                                     << "13512340001"
                                     << "abcd"
                                     << "" << true << "info:请输入手机验证码！";
        // Every field is valid, so only the missing tick stops the submission.
        QTest::newRow("not agreed") << "李雷"
                                    << "13512340001"
                                    << "abcd"
                                    << "123456" << false << "info:请阅读并同意协议！";
    }
    void refusalsSendNothing() {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, picture);
        QFETCH(QString, sms);
        QFETCH(bool, agreed);
        QFETCH(QString, told);
        RegisterPage *page = openRegister();
        QVERIFY(page);
        fill(name, mobile, picture, sms);
        if (agreed) {
            agree();
        }
        submit();
        QVERIFY(!page->model()->isBusy());  // a registration would have begun at once
        // Exactly one line is expected: the page names one requirement per attempt.
        QCOMPARE(shown(), QStringList{told});
        // No registration request reached the server, not even a refused one.
        QVERIFY(!fixture_.server().lastRequest(registerPath));
    }

    void agreementStaysTicked() {
        RegisterPage *page = openRegister();
        QVERIFY(page);
        QVERIFY(!page->agreed());
        agree();
        agree();
        QVERIFY(page->agreed());
    }

    void codeIsAskedForRegistration() {
        RegisterPage *page = openRegister();
        QVERIFY(page);
        QVERIFY(!requestSmsCode(page, QStringLiteral("13512340002")).isEmpty());
        const auto request = fixture_.server().lastRequest(smsPath);
        QVERIFY(request);
        // The code request is marked for registration through its "flag" query value.
        QCOMPARE(request->value(QStringLiteral("query")).toObject().value(QStringLiteral("flag")).toString(),
                 QStringLiteral("register"));
    }

    // The backend's refusal is told as it is worded, and nothing typed is lost.
    void serverRefusalsKeepTheForm_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("submittedMobile");
        QTest::addColumn<bool>("wrongCode");
        QTest::addColumn<QString>("organizationId");
        QTest::addColumn<QString>("message");
        // The code is asked for a new number but the form submits a number already registered, so
        // the server refuses on the mobile.
        QTest::newRow("registered mobile") << "13512340003" << DemoPeople::linMobile << false << ""
                                           << "该手机号已注册";
        QTest::newRow("wrong sms code") << "13512340004"
                                        << "13512340004" << true << ""
                                        << "短信验证码错误或已过期";
        QTest::newRow("unknown organization") << "13512340005"
                                              << "13512340005" << false << "99999999"
                                              << "机构不存在";
    }
    void serverRefusalsKeepTheForm() {
        QFETCH(QString, mobile);
        QFETCH(QString, submittedMobile);
        QFETCH(bool, wrongCode);
        QFETCH(QString, organizationId);
        QFETCH(QString, message);
        RegisterPage *page = openRegister();
        QVERIFY(page);
        QString code = requestSmsCode(page, mobile);
        QVERIFY(!code.isEmpty());
        if (wrongCode) {
            // Swaps the sixth character between '0' and '1', so the submitted code always differs
            // from the one sent while keeping its length.
            code[5] = code.at(5) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        }
        const QString picture = page->model()->imgCode();
        fill(QStringLiteral("李雷"), submittedMobile, picture, code, organizationId);
        agree();
        submit();
        // Polled because the server's answer arrives asynchronously; its message is shown as a
        // toast with its own wording.
        QTRY_VERIFY(shown().contains(QStringLiteral("toast:") + message));
        QCOMPARE(stack()->top(), page);
        QCOMPARE(field(QStringLiteral("nameField"))->text(), QStringLiteral("李雷"));
        QCOMPARE(field(QStringLiteral("mobileField"))->text(), submittedMobile);
        QCOMPARE(field(QStringLiteral("pictureCodeField"))->text(), picture);
        QCOMPARE(field(QStringLiteral("smsCodeField"))->text(), code);
        QCOMPARE(field(QStringLiteral("organizationIdField"))->text(), organizationId);
        // After the refusal the submit button is enabled again, so the user can retry without
        // retyping.
        QVERIFY(find<QPushButton>(QStringLiteral("registerSubmit"))->isEnabled());
        // No user was stored: a refusal leaves the session signed out.
        QVERIFY(!SpHelper::getUserJson());
    }

    // Registering signs in like a login: the frame alone in the stack. An organization named in the
    // form gets an application, never a membership; an empty field sends an empty "companyId".
    void successSignsIn_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("organizationId");
        QTest::newRow("with organization") << "13512340006" << DemoPeople::committeeId;
        QTest::newRow("without organization") << "13512340007"
                                              << "";
    }
    void successSignsIn() {
        QFETCH(QString, mobile);
        QFETCH(QString, organizationId);
        RegisterPage *page = openRegister();
        QVERIFY(page);
        QVERIFY(registerAs(page, QStringLiteral("李雷"), mobile, organizationId));
        QTRY_VERIFY(qobject_cast<TabPage *>(stack()->top()));
        // Depth 1 means the login and registration pages were both removed, not merely covered by
        // the frame.
        QCOMPARE(stack()->depth(), 1);
        QVERIFY(shown().contains(QStringLiteral("success:注册成功")));
        // The mobile is kept as the login name, as a login would keep it.
        QCOMPARE(StorageManager::getString(StorageKeys::loginName), mobile);
        QVERIFY(!SpHelper::getUserToken().isEmpty());

        const auto request = fixture_.server().lastRequest(registerPath);
        QVERIFY(request);
        const QJsonObject query = request->value(QStringLiteral("query")).toObject();
        // Checked before the value, because a missing key and an empty string would both read as
        // an empty string.
        QVERIFY(query.contains(QStringLiteral("companyId")));
        QCOMPARE(query.value(QStringLiteral("companyId")).toString(), organizationId);

        // No membership: a registration with an organization yields only a pending application.
        QVERIFY(TestAwait::waitFor(AddressService::instance().getMyCompanyData()).isEmpty());
        const QList<CompanyReviewInfo> applications =
            TestAwait::waitFor(AddressService::instance().getApplyJoinRecord());
        if (organizationId.isEmpty()) {
            QVERIFY(applications.isEmpty());
            return;
        }
        QCOMPARE(applications.size(), 1);
        QCOMPARE(applications.first().companyName.value_or(QString()), DemoPeople::committeeName);
        // The single application names the committee and is still under review.
        QCOMPARE(applications.first().reviewStatus(), std::optional(CompanyReviewStatus::underReview));
    }

    // "查询机构ID" opens the organization search without a signed-in user; the organization tapped
    // there fills the field, going back leaves it as it was.
    void organizationLookUpFillsTheField() {
        RegisterPage *page = openRegister();
        QVERIFY(page);
        QLineEdit *organization = find<QLineEdit>(QStringLiteral("organizationIdField"));
        organization->setText(QStringLiteral("123"));

        // The first round goes back without choosing, to show the field keeps "123".
        QTest::mouseClick(find<LinkText>(QStringLiteral("organizationLookUp")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<OrganSearchPage *>(stack()->top()));
        QTest::mouseClick(find<ClickableWidget>(QStringLiteral("appBarBack")), Qt::LeftButton);
        QTRY_COMPARE(stack()->top(), page);
        QCOMPARE(organization->text(), QStringLiteral("123"));

        QTest::mouseClick(find<LinkText>(QStringLiteral("organizationLookUp")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<OrganSearchPage *>(stack()->top()));
        auto *search = qobject_cast<OrganSearchPage *>(stack()->top())->search();
        search->searchView()->field()->setText(DemoPeople::committeeName);
        QTest::keyClick(search->searchView()->field(), Qt::Key_Return);
        // A longer limit is set for the open search to answer and fill its list.
        QTRY_VERIFY_WITH_TIMEOUT(!search->model()->isLoading() && !search->model()->list.isEmpty(), 15000);
        QVERIFY(fixture_.server().lastRequest(openSearchPath));
        int row = 0;
        // Scans for the committee's row; if it is missing, `row` ends equal to the size and the
        // next check fails.
        while (row < search->model()->list.size() && search->model()->list.at(row).id != DemoPeople::committeeId) {
            ++row;
        }
        QVERIFY(row < search->model()->list.size());
        QListView *view = search->list()->listView();
        // Clicks the centre of the row's rectangle, which hits the row only while that row is
        // visible in the viewport.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
        QTRY_COMPARE(stack()->top(), page);
        QCOMPARE(organization->text(), DemoPeople::committeeId);
    }

    // The backend reads the registration's parameters in a fixed order.
    void queryKeepsItsOrder() {
        QStringList keys;
        std::vector<std::unique_ptr<Interceptor>> chain;
        chain.push_back(std::make_unique<QueryRecorder>(&keys));
        // A separate client whose only interceptor is the recorder, pointed at the same
        // development server as the application.
        BaseHttp client(fixture_.devServer().baseUrl(), TimeLimits(), std::move(chain));
        UserService service(client);
        // The made-up codes make the server refuse, and the refusal surfaces as an exception that
        // is swallowed.
        try {
            TestAwait::waitFor(service.registerUser(QStringLiteral("李雷"), QStringLiteral("13512340008"),
                                                    QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("i"),
                                                    QStringLiteral("p"), QString(),
                                                    {{QStringLiteral("brand"), QStringLiteral("b")},
                                                     {QStringLiteral("model"), QStringLiteral("m")},
                                                     {QStringLiteral("devicePlatform"), QStringLiteral("linux")},
                                                     {QStringLiteral("deviceId"), QStringLiteral("d")}}));
        } catch (...) {
            // the codes are wrong: only what was sent matters here
        }
        // Compared as a whole list, so a missing, extra or reordered key fails. "companyId" must
        // appear even though an empty QString was passed for it.
        QCOMPARE(keys, (QStringList{"employeeName", "mobile", "codeId", "code", "imgCodeId", "imgCode", "companyId",
                                    "brand", "model", "devicePlatform", "deviceId"}));
    }
};

// Creates the application and runs every private slot as a test, with `init` and `cleanup` around
// each.
QTEST_MAIN(TestRegister)
#include "tst_register.moc"
