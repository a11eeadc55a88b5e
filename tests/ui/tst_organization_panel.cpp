/*
 * Qt Test cases for an organization's panel, its member page, its settings page and the socket
 * notice sent when a member leaves, run against a dev server through WindowFixture. Some tests
 * build widgets or models directly from hand-made Emp and Company records. Others sign in a demo
 * person, load his address book, push a page onto the fixture's page stack and wait until the
 * expected requests were made and answered. The helpers share user_ and book_, which signIn and
 * openPanel set and cleanup resets. A server fault with a count of 1 changes only the next answer
 * of one path, and clearRecords before an action makes waitForRequest and lastRequest see only the
 * requests that action causes.
 */
#include "model/entity/organization/company_edit_param.h"
#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/message_service.h"
#include "net/service/open_service.h"
#include "net/socket/k_socket.h"
#include "support/demo_people.h"
#include "support/select_organization.h"
#include "support/shown_widgets.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/switch_button.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/organization/apply_manager_page.h"
#include "ui/pages/organization/company_info_edit_page.h"
#include "ui/pages/organization/company_info_page.h"
#include "ui/pages/organization/company_info_tile.h"
#include "ui/pages/organization/company_member_row.h"
#include "ui/pages/organization/join_company_page.h"
#include "ui/pages/organization/member_info_page.h"
#include "ui/pages/root/tab_page.h"
#include "util/identity_mask.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/address_book/address_book_selection.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/message/j_push_model.h"
#include "view_model/organization/company_info_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/socket_command_router.h"
#include "view_model/session/user_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace DemoPeople;

namespace {

// Endpoint paths that the tests wait for, fault or inspect; each must match the path the services
// request, or waitForRequest times out and setFault changes nothing.
const QString addressBookPath = QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList");
const QString companyInfoPath = QStringLiteral("/user-service/todoCompany/searchCreateCompanyInfoById");
const QString applyNumPath = QStringLiteral("/user-service/employeeAppI/countNewEmployee");
const QString editPath = QStringLiteral("/user-service/companyI/companyEditApp");
const QString hidePath = QStringLiteral("/user-service/companyI/updateIsHideMobile");
const QString setAdminPath = QStringLiteral("/user-service/employeeAppI/setAdmin");
const QString resignPath = QStringLiteral("/user-service/employeeAppI/leaveAndDelete");
const QString decidePath = QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee");
// Upper bound in milliseconds for every explicit wait below, so a missing answer fails the test
// after 15 s rather than hanging it.
constexpr int answerTimeoutMs = 15000;

// Applicants of the seed who wait for the Gongshu committee; each test that needs a member of its own
// lets one of them in.
const QString leaver = gongshuApplicantMobile(101);
// Each of these three applicants is admitted by exactly one test (leavingFallsBackToJoin,
// removingAMember, removedMemberLosesTheOrganization), so one test's admission never turns another
// test's applicant into a member ahead of time.
const QString removedMember = gongshuApplicantMobile(102);
const QString noticedMember = gongshuApplicantMobile(103);

// Builds a member record for widget-only tests: the name is "成员" plus the id and the ecId is "9"
// plus the id, so id "u9" gives "成员u9" and "9u9". A nullopt viewerRole models a viewer whose own
// role is unknown.
Emp someMember(const QString &role, const QString &id, const std::optional<QString> &viewerRole) {
    Emp emp;
    emp.employeeName = QStringLiteral("成员") + id;
    emp.id = id;
    emp.role = role;
    emp.mobile = QStringLiteral("13512345678");
    emp.ecId = QStringLiteral("9") + id;
    emp.viewerRole = viewerRole;
    return emp;
}

// Collects the texts in the order the page returns its buttons, so comparing against a QStringList
// also checks the order of the bar.
QStringList textsOf(const QList<QPushButton *> &buttons) {
    QStringList texts;
    for (const QPushButton *button : buttons) {
        texts << button->text();
    }
    return texts;
}

// Looks a bar button up by objectName rather than text, so the same name keeps working after the
// text changes, as with roleButton going from "设置为管理员" to "取消管理员". Returns nullptr when no bar
// button has that name.
QPushButton *buttonNamed(MemberInfoPage *page, const QString &name) {
    for (QPushButton *button : page->barButtons()) {
        if (button->objectName() == name) {
            return button;
        }
    }
    return nullptr;
}

QString labelText(QWidget *parent, const QString &name) {
    const auto *label = parent->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

// Wraps data in a successful response envelope (code 200); the tests serialize it as a fault's
// rawBody to make the server answer with chosen data.
QJsonObject envelopeOf(const QJsonValue &data) {
    return QJsonObject{
        {QStringLiteral("code"), 200}, {QStringLiteral("msg"), QStringLiteral("成功")}, {QStringLiteral("data"), data}};
}

}  // namespace

// Test object whose private slots QTest runs in declaration order, with init and cleanup around
// each test and each _data slot feeding the rows of the test with the same name.
class TestOrganizationPanel : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // Signed-in user's model, replaced by every signIn and handed to the pages and models built
    // afterward; null until the first signIn of a test.
    std::shared_ptr<UserModel> user_;
    // Address book loaded by openPanel and shared with the CompanyInfoPage it builds, kept here so
    // the test can compare the panel against it.
    std::shared_ptr<AddressListModel> book_;

    DevServerProcess &server() { return fixture_.server(); }
    // Entries the fixture's feedback recorded, such as "success:…", "error:…", "loading" and
    // "dismiss"; tests clear it before an action whose entries they check.
    QStringList &shown() { return fixture_.feedback().shown; }
    QWidget *window() { return fixture_.window().window.get(); }

    // Polls the feedback until the exact entry appears; returns false after answerTimeoutMs, so
    // QVERIFY(told(...)) fails rather than passing on an old entry only if the list was cleared
    // first.
    bool told(const QString &entry) {
        return QTest::qWaitFor([this, entry] { return shown().contains(entry); }, answerTimeoutMs);
    }

    // True once ApiClient reports no request in flight; used to let every pending answer land
    // before asserting on what a page drew.
    static bool allAnswered() {
        return QTest::qWaitFor([] { return ApiClient::instance().requestsInFlight() == 0; }, answerTimeoutMs);
    }

    // Signs the person in through the dev server and replaces user_, so every page or model built
    // after this call acts as that person.
    void signIn(const QString &mobile) { user_ = fixture_.devServer().signedInUserModel(mobile); }

    // Signs the person in on the server directly and returns the accessToken as bytes for an
    // Authorization header, without touching user_ or the app's session.
    QByteArray tokenOf(const QString &mobile) {
        return server().signIn(mobile).value(QStringLiteral("accessToken")).toString().toUtf8();
    }

    // A POST with query parameters sent by another signed-in user, straight to the devserver.
    int postAs(const QString &mobile, const QString &pathAndQuery) {
        // Sends an empty-bodied POST carrying the other person's token; everything the server
        // needs travels in the query string.
        const DevServerProcess::Reply reply = server().send("POST", QUrl(fixture_.devServer().baseUrl() + pathAndQuery),
                                                            {}, {{"Authorization", tokenOf(mobile)}});
        // Returns the envelope's code, so 200 means the server accepted the action and any other
        // value a refusal.
        return reply.envelope().value(QStringLiteral("code")).toInt();
    }

    // The applicant's pending application to the Gongshu committee approved by its super administrator; to
    // another organization he applies first and its super administrator approves.
    bool admit(const QString &applicant, const QString &companyId, const QString &administratorMobile) {
        // Applicants seeded for Gongshu already have a pending application; for any other
        // organization the applicant signs in and applies first. This leaves user_ set to the
        // applicant, so callers sign in again afterward.
        if (companyId != gongshuId) {
            signIn(applicant);
            TestAwait::waitFor(AddressService::instance().applyJoinCompany(companyId));
        }
        // Scans the applicant's applications for a pending one ("approveStatus" "0") to this
        // organization; if several match, the last one wins.
        QString joinId;
        for (const QJsonValue &entry :
             server().call("GET", QStringLiteral("/dev/applications?mobile=") + applicant).toArray()) {
            const QJsonObject application = entry.toObject();
            if (application.value(QStringLiteral("companyId")).toString() == companyId &&
                application.value(QStringLiteral("approveStatus")).toString() == QStringLiteral("0")) {
                joinId = application.value(QStringLiteral("joinId")).toString();
            }
        }
        // With no pending application the call returns false without posting; otherwise the
        // administrator approves it with approveStatus 1 and an empty remark, and success means
        // the server answered 200.
        return !joinId.isEmpty() &&
               postAs(administratorMobile, decidePath + QStringLiteral("?id=") + joinId +
                                               QStringLiteral("&approveStatus=1&approveRemark=")) == 200;
    }

    // The signed-in user's address book, loaded.
    std::shared_ptr<AddressListModel> loadAddressBook() {
        // A fresh model for the current user_, waited on until initData finishes, so callers read
        // a loaded list.
        auto book = std::make_shared<AddressListModel>(AddressService::instance());
        TestAwait::waitFor(book->initData());
        return book;
    }

    // Returns a copy of the first entry for the organization, or nullopt when the signed-in user
    // does not belong to it; changing the copy leaves the book untouched.
    static std::optional<AddressListItem> entryOf(const AddressListModel &book, const QString &companyId) {
        for (const AddressListItem &item : book.list) {
            if (item.company.id == companyId) {
                return item;
            }
        }
        return std::nullopt;
    }

    // Position of the first member with that user id, or -1 when absent; tests check index >= 0
    // before using it.
    static int memberIndex(const QList<Emp> &members, const QString &userId) {
        for (int index = 0; index < members.size(); ++index) {
            if (members.at(index).id == userId) {
                return index;
            }
        }
        return -1;
    }

    // The organization's panel as the signed-in user sees it, once its record and count arrived.
    CompanyInfoPage *openPanel(const QString &mobile, const QString &companyId,
                               const std::function<void(AddressListItem &)> &change = {}) {
        // The book is loaded after signing in, so it is the new user's; returns nullptr when he
        // has no entry for this organization.
        signIn(mobile);
        book_ = loadAddressBook();
        std::optional<AddressListItem> entry = entryOf(*book_, companyId);
        if (!entry) {
            return nullptr;
        }
        // The change is applied to the copied entry before the page exists, so the panel starts
        // from altered data while book_ keeps the server's.
        if (change) {
            change(*entry);
        }
        // The page is built on book_ and user_, so it sees the same book the test later compares
        // against.
        auto *page = new CompanyInfoPage(
            CompanyInfoPage::Dependencies{book_, &AddressService::instance(), user_, nullptr}, *entry);
        fixture_.window().stack->push(page, PageStack::Transition::none);
        // The panel counts as loaded only after it requested both the application count and the
        // record and every answer arrived; on any timeout the page stays pushed but nullptr is
        // returned.
        const bool loaded = server().waitForRequest(QStringLiteral("POST"), applyNumPath) &&
                            server().waitForRequest(QStringLiteral("POST"), companyInfoPath) && allAnswered();
        return loaded ? page : nullptr;
    }

    // Builds the address book page for whoever user_ currently is; it only works after a signIn.
    AddressBookPage *openAddressBook() {
        auto *page = new AddressBookPage(
            AddressBookPage::Dependencies{std::make_shared<AddressListModel>(AddressService::instance()),
                                          &AddressService::instance(),
                                          &OpenService::instance(),
                                          nullptr,
                                          nullptr,
                                          {},
                                          user_});
        fixture_.window().stack->push(page, PageStack::Transition::none);
        // Ready means the page chose a selection and its model stopped loading; until both hold,
        // currentPanel may still be empty or stale.
        const bool loaded = QTest::qWaitFor(
            [page] { return page->selectedIndex().has_value() && !page->model()->isLoading(); }, answerTimeoutMs);
        return loaded ? page : nullptr;
    }

    // Accepts a QPointer that may already be null because the window closed, and returns nullptr
    // then.
    static MemberInfoPage *memberPageIn(OverlayDialog *window) {
        return window ? window->findChild<MemberInfoPage *>() : nullptr;
    }

    // Answers the confirmation alert with "是" after checking its texts.
    bool confirm(const QString &content) {
        // Clicks "是" only when an alert exists and its title is "提示", its text is exactly the
        // expected question and its buttons read "否" and "是"; any mismatch returns false with the
        // alert left open.
        auto *alert = window()->findChild<CenterAlert *>();
        if (!alert || alert->findChild<QLabel *>(QStringLiteral("alertTitle"))->text() != QStringLiteral("提示") ||
            alert->findChild<QLabel *>(QStringLiteral("alertContent"))->text() != content ||
            alert->findChild<QPushButton *>(QStringLiteral("alertCancel"))->text() != QStringLiteral("否")) {
            return false;
        }
        QPushButton *yes = alert->findChild<QPushButton *>(QStringLiteral("alertConfirm"));
        if (yes->text() != QStringLiteral("是")) {
            return false;
        }
        QTest::mouseClick(yes, Qt::LeftButton);
        return true;
    }

    // Always opens the panel as linMobile, who manages the organizations used here; returns
    // nullptr when the panel failed to load, shows no manager tiles, or the settings page did not
    // become visible.
    CompanyInfoEditPage *openSettings(const QString &companyId) {
        CompanyInfoPage *panel = openPanel(linMobile, companyId);
        if (!panel || !panel->showsManagerTiles()) {
            return nullptr;
        }
        panel->settingsTile()->click();
        auto *settings = window()->findChild<CompanyInfoEditPage *>();
        return settings && settings->isVisible() ? settings : nullptr;
    }

    // First CardDialog under the window, which is the text editing dialog opened by a settings
    // row.
    CardDialog *textDialog() { return window()->findChild<CardDialog *>(); }

    // Reads the record from the server through the service, independently of what any page shows,
    // so tests can check what was actually stored.
    Company storedCompany(const QString &companyId) {
        return TestAwait::waitFor(AddressService::instance().getCompanyInfo(companyId));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() { fixture_.init(QString()); }

    // The socket is deactivated before the fixture cleans up, and both shared pointers are dropped
    // so the next test starts with no user and no book.
    void cleanup() {
        KSocket::instance().deactivate();
        QVERIFY(fixture_.cleanup());
        book_.reset();
        user_.reset();
    }

    // The bottom bar of the member page: the shown member's role, whether he is the signed-in user, and the
    // signed-in user's role in the organization.
    void memberPageBar_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("viewerRole");
        QTest::addColumn<QStringList>("buttons");
        const QStringList none;
        const QString remove = QStringLiteral("移除");
        QTest::newRow("super administrator, own page") << "-1" << true << "-1" << none;
        QTest::newRow("super administrator by an administrator") << "-1" << false << "0" << none;
        QTest::newRow("super administrator by a member") << "-1" << false << "1" << none;
        QTest::newRow("administrator, own page") << "0" << true << "0" << QStringList{"退出"};
        QTest::newRow("member, own page") << "1" << true << "1" << QStringList{"退出"};
        QTest::newRow("member by the super administrator")
            << "1" << false << "-1" << QStringList{remove, "设置为管理员"};
        QTest::newRow("administrator by the super administrator")
            << "0" << false << "-1" << QStringList{remove, "取消管理员"};
        QTest::newRow("administrator by an administrator") << "0" << false << "0" << none;
        QTest::newRow("member by an administrator") << "1" << false << "0" << QStringList{remove};
        QTest::newRow("member by a member") << "1" << false << "1" << none;
        QTest::newRow("administrator by a member") << "0" << false << "1" << none;
        QTest::newRow("viewer's role unknown") << "1" << false << "" << none;
    }
    void memberPageBar() {
        QFETCH(QString, role);
        QFETCH(bool, self);
        QFETCH(QString, viewerRole);
        QFETCH(QStringList, buttons);
        // The shown member's id is always "u9"; whether it is his own page depends only on the
        // viewer id passed to the page.
        const Emp shown = someMember(role, QStringLiteral("u9"),
                                     viewerRole.isEmpty() ? std::nullopt : std::optional<QString>(viewerRole));
        // The third argument is the signed-in user's id; "u9" equals the member's id and makes it
        // his own page, "u8" makes it someone else's.
        MemberInfoPage page(AddressService::instance(), shown, self ? QStringLiteral("u9") : QStringLiteral("u8"));
        QCOMPARE(textsOf(page.barButtons()), buttons);
    }

    // The contact line: a hidden number keeps its first three digits and the digits after the first run
    // of four from the fourth character on; a number without such a run, or one the server masked, stays.
    void memberPageContact_data() {
        QTest::addColumn<QString>("isHideMobile");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("contact");
        QTest::newRow("hidden, 11 digits") << "1"
                                           << "13800138000"
                                           << "138****8000";
        QTest::newRow("hidden, no run of four after the third") << "1"
                                                                << "010-123-456"
                                                                << "010-123-456";
        QTest::newRow("hidden, the run further on") << "1"
                                                    << "0571-87654321"
                                                    << "0571-****4321";
        QTest::newRow("hidden, already masked") << "1"
                                                << "138****8000"
                                                << "138****8000";
        QTest::newRow("shown") << "0"
                               << "13800138000"
                               << "13800138000";
        QTest::newRow("flag missing") << ""
                                      << "13800138000"
                                      << "13800138000";
    }
    // Only the flag and the mobile vary; the member and viewer stay fixed, so the label differs
    // only by the masking rule.
    void memberPageContact() {
        QFETCH(QString, isHideMobile);
        QFETCH(QString, mobile);
        QFETCH(QString, contact);
        Emp shown = someMember(QStringLiteral("1"), QStringLiteral("u9"), QStringLiteral("1"));
        shown.mobile = mobile;
        // An empty column becomes nullopt, the missing-flag row, which must show the number in
        // full just like "0".
        shown.isHideMobile = isHideMobile.isEmpty() ? std::nullopt : std::optional<QString>(isHideMobile);
        MemberInfoPage page(AddressService::instance(), shown, QStringLiteral("u8"));
        QCOMPARE(labelText(&page, QStringLiteral("memberMobile")), contact);
    }

    // "已身份认证" only for a member who passed the real-name check; the order-taking status and introduction.
    void memberPageDetails() {
        // The first page lives in its own block, so it is destroyed before the second is built
        // from the changed record.
        Emp shown = someMember(QStringLiteral("1"), QStringLiteral("u9"), QStringLiteral("1"));
        shown.description = QStringLiteral("从事人民调解工作十年");
        shown.orderReceivingStatus = QStringLiteral("0");
        {
            MemberInfoPage page(AddressService::instance(), shown, QStringLiteral("u8"));
            // Without isRealNameAuthentication set, the real-name label must not exist at all, not
            // merely be empty.
            QVERIFY(!page.findChild<QLabel *>(QStringLiteral("realNameText")));
            QCOMPARE(labelText(&page, QStringLiteral("memberReceiving")), QStringLiteral("停止接单"));
            QCOMPARE(labelText(&page, QStringLiteral("memberDescription")), shown.description);
            QCOMPARE(labelText(&page, QStringLiteral("memberInfoName")), shown.employeeName);
        }
        shown.isRealNameAuthentication = true;
        shown.orderReceivingStatus = QStringLiteral("1");
        MemberInfoPage page(AddressService::instance(), shown, QStringLiteral("u8"));
        // The label text starts with a space; the badge image is a separate QLabel, checked next.
        QCOMPARE(labelText(&page, QStringLiteral("realNameText")), QStringLiteral(" 已身份认证"));
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("realNameBadge")));
        QCOMPARE(labelText(&page, QStringLiteral("memberReceiving")), QStringLiteral("接单中"));
    }

    // The edit's body holds the id and only what is changed; areas go as ids and names joined with ",".
    void editBody_data() {
        // An empty nickName or description in a row means the field is left unset in the Edit, so
        // the expected body omits its key.
        QTest::addColumn<QString>("nickName");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("areas");
        QTest::addColumn<QJsonObject>("body");
        const QJsonValue id(QStringLiteral("c1"));
        QTest::newRow("short name") << "西湖调委会"
                                    << "" << false
                                    << QJsonObject{{"id", id}, {"nickName", QStringLiteral("西湖调委会")}};
        QTest::newRow("description") << ""
                                     << "调解邻里纠纷" << false
                                     << QJsonObject{{"id", id}, {"companyDescription", QStringLiteral("调解邻里纠纷")}};
        QTest::newRow("areas") << ""
                               << "" << true
                               << QJsonObject{{"id", id},
                                              {"serviceAreas", QStringLiteral("330000,320100")},
                                              {"serviceAreasName", QStringLiteral("浙江省,南京市")}};
    }
    void editBody() {
        QFETCH(QString, nickName);
        QFETCH(QString, description);
        QFETCH(bool, areas);
        QFETCH(QJsonObject, body);
        // Signs in on the dev server so the edit request goes out authorized; user_ is not needed,
        // since the model below gets no user.
        fixture_.devServer().signIn(linMobile);
        Company company;
        company.id = QStringLiteral("c1");
        // The edit endpoint is faulted once with a valid envelope holding a default Company whose
        // id is "c1", so the model gets a parseable answer whatever the seed holds; only the
        // recorded request body is checked.
        QJsonObject served = Company().toJson();
        served.insert(QStringLiteral("id"), QStringLiteral("c1"));
        server().setFault(editPath,
                          {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelopeOf(served)).toJson())},
                           {QStringLiteral("contentType"), QStringLiteral("application/json")}},
                          1);
        auto model = std::make_shared<CompanyInfoModel>(AddressService::instance(), company, nullptr);
        CompanyInfoModel::Edit edit;
        if (!nickName.isEmpty()) {
            edit.nickName = nickName;
        }
        if (!description.isEmpty()) {
            edit.companyDescription = description;
        }
        if (areas) {
            AddressInfo province;
            province.id = QStringLiteral("330000");
            province.text = QStringLiteral("浙江省");
            AddressInfo city;
            city.id = QStringLiteral("320100");
            city.text = QStringLiteral("南京市");
            // Order is kept in both lists: province then city yields "330000,320100" and
            // "浙江省,南京市".
            edit.serviceAreasList = QList<AddressInfo>{province, city};
        }
        QVERIFY(TestAwait::waitFor(model->editCompany(edit)));
        // The whole body is compared, so any extra or missing key fails the row.
        QCOMPARE(server().lastRequest(editPath)->value(QStringLiteral("body")).toObject(), body);
    }

    // "1020303" reloads the organizations and tells the address book, and the unread count is read again.
    void memberLeftNotice() {
        // The command string maps to SocketCmd::exitCompany before routing is tested.
        QCOMPARE(covertSocketCmd(QStringLiteral("1020303")), SocketCmd::exitCompany);
        QStringList done;
        // The six callbacks are labelled by position; the expected list shows exitCompany runs the
        // first, the sixth and then the second, in that order, and none of the others.
        const SocketCommandRouter router({[&] { done << "organizations"; }, [&] { done << "unread"; },
                                          [&] { done << "offline"; }, [&] { done << "decided"; },
                                          [&] { done << "filed"; }, [&] { done << "ended"; }});
        router.route(SocketCmd::exitCompany);
        QCOMPARE(done, (QStringList{"organizations", "ended", "unread"}));
    }

    // Whether the signed-in user manages: found among the members by his mobile number, with role "-1" or "0".
    void isManager_data() {
        // Each row pairs mobiles with roles by position; linMobile is the signed-in person.
        QTest::addColumn<QStringList>("mobiles");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("manager");
        QTest::newRow("no members") << QStringList() << QStringList() << false;
        QTest::newRow("super administrator") << QStringList{zhouMobile, linMobile} << QStringList{"1", "-1"} << true;
        QTest::newRow("administrator") << QStringList{linMobile} << QStringList{"0"} << true;
        // Lin is listed as "1" while zhou is "-1": the result follows the signed-in user's own
        // role, not anyone else's.
        QTest::newRow("member") << QStringList{linMobile, zhouMobile} << QStringList{"1", "-1"} << false;
        // Lin's number appears only masked, so he is not found and the roles present do not
        // matter.
        QTest::newRow("not found by mobile")
            << QStringList{zhouMobile, "138****8000"} << QStringList{"-1", "0"} << false;
    }
    void isManager() {
        QFETCH(QStringList, mobiles);
        QFETCH(QStringList, roles);
        QFETCH(bool, manager);
        signIn(linMobile);
        QList<Emp> members;
        for (qsizetype i = 0; i < mobiles.size(); ++i) {
            // Every member carries viewerRole "-1", yet the member row expects false, so isManager
            // goes by the matched member's role only.
            Emp emp = someMember(roles.at(i), QStringLiteral("u%1").arg(i), QStringLiteral("-1"));
            emp.mobile = mobiles.at(i);
            members << emp;
        }
        const CompanyInfoModel model(AddressService::instance(), committee(), user_);
        QCOMPARE(model.isManager(members), manager);
        // With no user model there is no mobile to match, and the result must be false for every
        // row.
        const CompanyInfoModel signedOut(AddressService::instance(), committee(), nullptr);
        QVERIFY(!signedOut.isManager(members));
    }

    // The panel: the reloaded record on the card, the members in the address book's order with their tags,
    // and the administrator's tiles only for an administrator found by his mobile number.
    void panelShowsTheOrganization() {
        CompanyInfoPage *panel = openPanel(linMobile, committeeId);
        QVERIFY(panel);
        QCOMPARE(panel->companyName(), committeeName);
        const Company stored = storedCompany(committeeId);
        // The facts label is rich text: the member count must appear as element text between ">"
        // and "<", and the legal person's name HTML-escaped.
        const QString facts = labelText(panel, QStringLiteral("companyFacts"));
        QVERIFY(facts.contains(QStringLiteral("机构ID：")));
        QVERIFY(facts.contains(committeeId));
        QVERIFY(facts.contains(QStringLiteral("成员人数：")));
        QVERIFY(facts.contains(QStringLiteral(">%1<").arg(stored.totalPeople)));
        QVERIFY(facts.contains(stored.corporateName.value_or(QStringLiteral("<none>")).toHtmlEscaped()));
        QVERIFY(labelText(panel, QStringLiteral("companyDescription")).contains(QStringLiteral("机构简介：")));
        QVERIFY(panel->showsManagerTiles());

        // book_ is the book openPanel loaded, so the rows must follow its member order exactly.
        const QList<Emp> members = entryOf(*book_, committeeId)->empList;
        const QList<CompanyMemberRow *> rows = panel->memberRows();
        QCOMPARE(rows.size(), members.size());
        for (int index = 0; index < rows.size(); ++index) {
            // The accessible name starts with the employee name followed by a space; only that
            // first word is compared.
            QCOMPARE(rows.at(index)->accessibleName().section(QLatin1Char(' '), 0, 0), members.at(index).employeeName);
            const QString role = members.at(index).role;
            QCOMPARE(rows.at(index)->tag(), role == superAdministrator ? QStringLiteral("超级管理员")
                                            : role == administrator    ? QStringLiteral("管理员")
                                                                       : QString());
            QCOMPARE(rows.at(index)->height(), CompanyMemberRow::rowHeight);
        }
        // The applications tile is laid out as a square of CompanyInfoTile::side.
        QCOMPARE(panel->applicationsTile()->size(), QSize(CompanyInfoTile::side, CompanyInfoTile::side));
    }

    void panelTiles_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("companyId");
        // When set, the row's own mobile is masked in the panel's entry, so the panel cannot find
        // the signed-in user among its members.
        QTest::addColumn<bool>("hideOwnMobile");
        QTest::addColumn<bool>("tiles");
        QTest::newRow("super administrator") << linMobile << committeeId << false << true;
        QTest::newRow("administrator") << zhouMobile << committeeId << false << true;
        QTest::newRow("member") << linMobile << lawFirmId << false << false;
        // Lin is the committee's super administrator, yet with his number masked the tiles must
        // stay hidden.
        QTest::newRow("administrator not found by mobile") << linMobile << committeeId << true << false;
    }
    void panelTiles() {
        QFETCH(QString, mobile);
        QFETCH(QString, companyId);
        QFETCH(bool, hideOwnMobile);
        QFETCH(bool, tiles);
        // The lambda runs synchronously inside openPanel, so capturing the row's values by
        // reference is enough.
        CompanyInfoPage *panel = openPanel(mobile, companyId, [&](AddressListItem &entry) {
            for (Emp &emp : entry.empList) {
                if (hideOwnMobile && emp.mobile == mobile) {
                    emp.mobile = IdentityMask::mobile(emp.mobile);
                }
            }
        });
        QVERIFY(panel);
        QCOMPARE(panel->showsManagerTiles(), tiles);
        QCOMPARE(panel->applicationsTile()->isVisible(), tiles);
        QCOMPARE(panel->settingsTile()->isVisible(), tiles);
    }

    // The badge of "新的成员": hidden at 0, the number up to 99, "99+" from 100 on.
    void applicationsBadge_data() {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("five") << 5 << "5";
        QTest::newRow("ninety-nine") << 99 << "99";
        QTest::newRow("a hundred") << 100 << "99+";
        QTest::newRow("120") << 120 << "99+";
    }
    void applicationsBadge() {
        QFETCH(int, pending);
        QFETCH(QString, badge);
        // Faulted before the panel opens, so the panel's first count request gets exactly this
        // number.
        server().setFault(applyNumPath,
                          {{QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelopeOf(pending)).toJson())},
                           {QStringLiteral("contentType"), QStringLiteral("application/json")}},
                          1);
        CompanyInfoPage *panel = openPanel(linMobile, committeeId);
        QVERIFY(panel);
        QCOMPARE(panel->model()->applyNum(), qint64(pending));
        QCOMPARE(panel->applicationsTile()->badge(), badge);
        QCOMPARE(panel->applicationsTile()->badgeShown(), !badge.isEmpty());
    }

    // The Gongshu committee has more than a hundred applications waiting; "新的成员" opens them, and when
    // it closes the count and the address book are loaded again.
    void manyApplicationsAndTheirWindow() {
        // Wang is the Gongshu super administrator, who sees the seeded count of more than a
        // hundred pending applications.
        CompanyInfoPage *panel = openPanel(wangMobile, gongshuId);
        QVERIFY(panel);
        QVERIFY(panel->model()->applyNum() >= 100);
        QCOMPARE(panel->applicationsTile()->badge(), QStringLiteral("99+"));

        panel->applicationsTile()->click();
        auto *applications = window()->findChild<ApplyManagerPage *>();
        QVERIFY(applications);
        QCOMPARE(applications->companyId(), gongshuId);
        QCOMPARE(sideWindowTitleOf(applications), QStringLiteral("新的成员"));
        // The window's own loads must finish before the records are cleared, or their requests
        // would be mistaken for the reload.
        QVERIFY(allAnswered());
        server().clearRecords();
        // Closing the side window must make the panel request the count, the record and the
        // address book again.
        RightWindow::of(applications)->finish();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), applyNumPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), companyInfoPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), addressBookPath));
    }

    // A failed reload keeps the last record drawn (and the count shown).
    void failedReloadKeepsTheCard() {
        // Lin opens the committee's panel; the facts and badge are captured before the reload
        // fails.
        CompanyInfoPage *panel = openPanel(linMobile, committeeId);
        QVERIFY(panel);
        const QString facts = labelText(panel, QStringLiteral("companyFacts"));
        const QString badge = panel->applicationsTile()->badge();
        const QJsonObject refusal{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("服务繁忙")}};
        // Both reload requests are refused once with code 500, the same as any answer whose code
        // is not 200.
        server().setFault(companyInfoPath, refusal, 1);
        server().setFault(applyNumPath, refusal, 1);
        server().clearRecords();
        // Reloads without reopening the page, so the same widgets must keep what they drew.
        panel->model()->initData();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), companyInfoPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), applyNumPath));
        QVERIFY(allAnswered());
        // The model reports an error while the card keeps its name, facts and badge from before.
        QVERIFY(panel->model()->isError());
        QCOMPARE(panel->companyName(), committeeName);
        QCOMPARE(labelText(panel, QStringLiteral("companyFacts")), facts);
        QCOMPARE(panel->applicationsTile()->badge(), badge);
    }

    // The super administrator grants a member the administrator role and takes it back; the page redraws
    // its buttons each time and stays open, and the panel's tag follows.
    void grantAndRevoke() {
        // Lin is the committee's super administrator and wang an ordinary member of it there.
        CompanyInfoPage *panel = openPanel(linMobile, committeeId);
        QVERIFY(panel);
        const int index = memberIndex(panel->members(), wangId);
        QVERIFY(index >= 0);
        QCOMPARE(panel->members().at(index).role, DemoPeople::member);
        // The returned QPointer becomes null if the window closes, which is how the test checks it
        // stays open.
        QPointer<OverlayDialog> window = panel->openMember(index);
        MemberInfoPage *page = memberPageIn(window);
        QVERIFY(page);
        QCOMPARE(sideWindowTitleOf(page), QStringLiteral("成员详情"));
        QCOMPARE(textsOf(page->barButtons()), (QStringList{"移除", "设置为管理员"}));

        // roleButton grants when the member is "1" and revokes when he is "0"; the same button is
        // clicked both times.
        QTest::mouseClick(buttonNamed(page, QStringLiteral("roleButton")), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:设置成功")));
        // The grant is sent as query parameters holding the member's ecId and isAdmin "1".
        QCOMPARE(server().lastRequest(setAdminPath)->value(QStringLiteral("query")).toObject(),
                 (QJsonObject{{"ecId", panel->members().at(index).ecId}, {"isAdmin", "1"}}));
        QCOMPARE(textsOf(page->barButtons()), (QStringList{"移除", "取消管理员"}));
        QCOMPARE(page->member().role, administrator);
        QVERIFY(window && page->isVisible());
        // The index is looked up again on every poll because the panel's member list may be
        // rebuilt after the change.
        QTRY_COMPARE_WITH_TIMEOUT(panel->memberRows().at(memberIndex(panel->members(), wangId))->tag(),
                                  QStringLiteral("管理员"), answerTimeoutMs);

        // Cleared so told waits for the revoke's message, not the grant's.
        shown().clear();
        QTest::mouseClick(buttonNamed(page, QStringLiteral("roleButton")), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:撤销成功")));
        // Revoking sends isAdmin "0".
        QCOMPARE(server().lastRequest(setAdminPath)->value(QStringLiteral("query")).toObject().value("isAdmin"),
                 QJsonValue(QStringLiteral("0")));
        QCOMPARE(textsOf(page->barButtons()), (QStringList{"移除", "设置为管理员"}));
        QVERIFY(window && page->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(panel->memberRows().at(memberIndex(panel->members(), wangId))->tag(), QString(),
                                  answerTimeoutMs);
        // Lets the panel's reloads land before cleanup.
        QVERIFY(allAnswered());
    }

    // What the server refuses is told with its message; the window stays open and nothing changes.
    void refusedByTheServer_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("memberId");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("viewerRole");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // Pages as a stale address book would draw them.
        QTest::newRow("an administrator grants") << zhouMobile << wangId << "1"
                                                 << "-1"
                                                 << "roleButton"
                                                 << ""
                                                 << "无权限操作";
        QTest::newRow("an administrator removes the super administrator") << zhouMobile << linId << "1"
                                                                          << "0"
                                                                          << "removeButton"
                                                                          << "是否要移除该成员？"
                                                                          << "无权限操作";
        QTest::newRow("the super administrator leaves") << linMobile << linId << "1"
                                                        << "-1"
                                                        << "leaveButton"
                                                        << "是否真的要退出该机构？"
                                                        << "超级管理员不能退出机构";
    }
    void refusedByTheServer() {
        QFETCH(QString, mobile);
        QFETCH(QString, memberId);
        QFETCH(QString, role);
        QFETCH(QString, viewerRole);
        QFETCH(QString, button);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        // The book is loaded as the acting person so the member record, including ecId, is the
        // real one.
        signIn(mobile);
        book_ = loadAddressBook();
        const std::optional<AddressListItem> entry = entryOf(*book_, committeeId);
        QVERIFY(entry);
        const int index = memberIndex(entry->empList, memberId);
        QVERIFY(index >= 0);
        Emp shownMember = entry->empList.at(index);
        shownMember.role = role;
        // Only role and viewerRole are overridden; id and ecId stay as stored, so the request
        // reaches the server and is refused there.
        shownMember.viewerRole = viewerRole;
        bool ended = false;
        // The viewer id is the signed-in user's, so lin's row shows his own page with "退出"; the
        // callback records whether membership ended.
        QPointer<OverlayDialog> window = MemberInfoPage::show(
            this->window(), AddressService::instance(), shownMember, user_->user()->id, QStringLiteral("成员主页"),
            [&ended](bool membershipEnded) { ended = membershipEnded; });
        MemberInfoPage *page = memberPageIn(window);
        QVERIFY(page);
        const QStringList before = textsOf(page->barButtons());
        QPushButton *action = buttonNamed(page, button);
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton);
        // Removing and leaving ask "是/否" first; granting does not.
        if (!confirmation.isEmpty()) {
            QVERIFY(confirm(confirmation));
        }
        // The refusal shows the server's message, the loading feedback is dismissed and no success
        // entry appears anywhere.
        QVERIFY(told(QStringLiteral("error:") + message));
        QVERIFY(shown().contains(QStringLiteral("dismiss")));
        QVERIFY(!shown().join(QLatin1Char('|')).contains(QStringLiteral("success:")));
        QVERIFY(window && page->isVisible());
        QVERIFY(!ended);
        // Buttons and role stay as drawn before the click.
        QCOMPARE(textsOf(page->barButtons()), before);
        QCOMPARE(page->member().role, role);
    }

    // "否" changes nothing.
    void declinedConfirmation() {
        // A member seen by an administrator ("0") gets a remove button; nothing here needs the
        // server's data.
        Emp shownMember = someMember(QStringLiteral("1"), QStringLiteral("u9"), QStringLiteral("0"));
        QPointer<OverlayDialog> window = MemberInfoPage::show(this->window(), AddressService::instance(), shownMember,
                                                              QStringLiteral("u8"), QStringLiteral("成员详情"));
        MemberInfoPage *page = memberPageIn(window);
        QVERIFY(page);
        QTest::mouseClick(buttonNamed(page, QStringLiteral("removeButton")), Qt::LeftButton);
        auto *alert = this->window()->findChild<CenterAlert *>();
        QVERIFY(alert);
        // Answering "否" must send no request to the endpoint that removes members and must leave
        // the window open.
        QTest::mouseClick(alert->findChild<QPushButton *>(QStringLiteral("alertCancel")), Qt::LeftButton);
        QVERIFY(!server().lastRequest(resignPath));
        QVERIFY(window);
    }

    // A member leaves the organization whose panel is shown: the window closes, the address book reloads
    // without it, and having no other organization the book returns to "加入机构".
    void leavingFallsBackToJoin() {
        // Gongshu becomes the leaver's only organization, which the fallback to "加入机构" depends on.
        QVERIFY(admit(leaver, gongshuId, wangMobile));
        signIn(leaver);
        AddressBookPage *book = openAddressBook();
        QVERIFY(book);
        // With organizations present the book selects the first one and shows its panel.
        QCOMPARE(book->selectedIndex(), std::optional(AddressBookSelection::firstOrganization));
        auto *panel = qobject_cast<CompanyInfoPage *>(book->currentPanel());
        QVERIFY(panel);
        QCOMPARE(panel->companyName(), gongshuName);
        QVERIFY(!panel->showsManagerTiles());
        const int index = memberIndex(panel->members(), user_->user()->id);
        QVERIFY(index >= 0);
        // The ecId is taken before leaving so the request's query can be checked afterward.
        const QString ecId = panel->members().at(index).ecId;

        QPointer<OverlayDialog> window = panel->openMember(index);
        MemberInfoPage *page = memberPageIn(window);
        QVERIFY(page);
        QCOMPARE(textsOf(page->barButtons()), QStringList{"退出"});
        QTest::mouseClick(buttonNamed(page, QStringLiteral("leaveButton")), Qt::LeftButton);
        // Records are cleared after the click but before confirming, so the recorded request is
        // the leave itself.
        server().clearRecords();
        QVERIFY(confirm(QStringLiteral("是否真的要退出该机构？")));
        QVERIFY(told(QStringLiteral("success:退出成功")));
        QCOMPARE(server().lastRequest(resignPath)->value(QStringLiteral("query")).toObject(),
                 (QJsonObject{{"ecId", ecId}}));
        // The window closes without the test doing anything; QTRY polls with its default timeout.
        QTRY_VERIFY(!window);
        // Once the reload finds no organizations, the selection moves to "加入机构" and the panel
        // becomes JoinCompanyPage.
        QTRY_COMPARE_WITH_TIMEOUT(book->selectedIndex(), std::optional(AddressBookSelection::joinCompany),
                                  answerTimeoutMs);
        QVERIFY(qobject_cast<JoinCompanyPage *>(book->currentPanel()));
        QVERIFY(book->model()->list.isEmpty());
    }

    // The super administrator removes a member: the window closes and the panel's members no longer hold him.
    void removingAMember() {
        QVERIFY(admit(removedMember, gongshuId, wangMobile));
        // The removed person's id comes from the server's sign-in answer, without changing user_.
        const QString removedId = server().signIn(removedMember).value(QStringLiteral("id")).toString();
        signIn(wangMobile);
        AddressBookPage *book = openAddressBook();
        QVERIFY(book);
        int position = -1;
        // Finds Gongshu's position in wang's book; tapEntry takes that position offset by
        // firstOrganization.
        for (int i = 0; i < book->model()->list.size(); ++i) {
            if (book->model()->list.at(i).company.id == gongshuId) {
                position = i;
            }
        }
        QVERIFY(position >= 0);
        book->tapEntry(AddressBookSelection::firstOrganization + position);
        auto *panel = qobject_cast<CompanyInfoPage *>(book->currentPanel());
        QVERIFY(panel);
        const int index = memberIndex(panel->members(), removedId);
        QVERIFY(index >= 0);

        QPointer<OverlayDialog> window = panel->openMember(index);
        MemberInfoPage *page = memberPageIn(window);
        QVERIFY(page);
        QCOMPARE(textsOf(page->barButtons()), (QStringList{"移除", "设置为管理员"}));
        QTest::mouseClick(buttonNamed(page, QStringLiteral("removeButton")), Qt::LeftButton);
        QVERIFY(confirm(QStringLiteral("是否要移除该成员？")));
        QVERIFY(told(QStringLiteral("success:已移除")));
        QTRY_VERIFY(!window);
        // The panel reloads its members asynchronously, so the test polls until the removed id is
        // gone.
        QTRY_VERIFY_WITH_TIMEOUT(memberIndex(panel->members(), removedId) < 0, answerTimeoutMs);
        // The same panel object stays current; removal reloads it rather than replacing it.
        QCOMPARE(book->currentPanel(), panel);
        QCOMPARE(panel->memberRows().size(), panel->members().size());
    }

    // A member removed while signed in: the notice reloads his organizations, so the case area's selection
    // falls back to the organization he still has, and his address book loses the other.
    void removedMemberLosesTheOrganization() {
        // Admitted to both organizations, so after losing one he still has another; the second
        // admit applies as the applicant first.
        QVERIFY(admit(noticedMember, gongshuId, wangMobile));
        QVERIFY(admit(noticedMember, committeeId, linMobile));
        // Signs in again, since admit left user_ set from its own sign-in.
        signIn(noticedMember);
        const std::optional<AddressListItem> entry = entryOf(*loadAddressBook(), committeeId);
        QVERIFY(entry);
        const int index = memberIndex(entry->empList, user_->user()->id);
        QVERIFY(index >= 0);
        const QString ecId = entry->empList.at(index).ecId;

        // The selection model starts on the committee, which the notice must move it off.
        auto companies = organizationsWithSelected(committeeId);
        QCOMPARE(companies->selectedCompany()->id, committeeId);
        auto *frame = new TabPage(
            {user_, companies, std::make_shared<JPushModel>(MessageService::instance()), &MessageService::instance()});
        fixture_.window().stack->push(frame, PageStack::Transition::none);
        // The test waits for the socket's SUBSCRIBE frame, because a notice sent before the
        // subscription would not reach this client.
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));
        // Tab 2 holds the address book page, found on top of that tab's stack.
        frame->changeSelectPage(2);
        auto *book = qobject_cast<AddressBookPage *>(frame->tabStack(2)->top());
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(!book->model()->isLoading() && book->model()->list.size() == 2, answerTimeoutMs);

        // Lin removes him directly on the server, so only the socket notice can tell the running
        // app.
        QCOMPARE(postAs(linMobile, resignPath + QStringLiteral("?ecId=") + ecId), 200);
        // The reload moves the selection to Gongshu, the organization he keeps, leaving exactly
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(companies->selectedCompany() && companies->selectedCompany()->id == gongshuId,
                                 answerTimeoutMs);
        QCOMPARE(companies->companies().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!book->model()->isLoading() && book->model()->list.size() == 1, answerTimeoutMs);
        QCOMPARE(book->model()->list.first().company.id, gongshuId);
    }

    // The settings page: the facts of the stored record, identity numbers masked, the switch as stored;
    // closing it reloads the panel.
    void settingsShowTheRecord() {
        // Lin opens the settings of the committee he manages.
        CompanyInfoEditPage *settings = openSettings(committeeId);
        QVERIFY(settings);
        QCOMPARE(sideWindowTitleOf(settings), QStringLiteral("信息编辑"));
        const Company company = storedCompany(committeeId);
        QCOMPARE(labelText(settings, QStringLiteral("companyNameValue")), company.companyName.value_or(QString()));
        QCOMPARE(labelText(settings, QStringLiteral("nickNameValue")), company.nickName.value_or(QString()));
        QCOMPARE(labelText(settings, QStringLiteral("socialCreditCodeValue")),
                 company.socialCreditCode.value_or(QString()));
        // Both identity numbers must exist and exceed eight characters, and the labels must equal
        // IdentityMask::idCard of them rather than the raw values.
        QVERIFY(company.corporateIdCard && company.corporateIdCard->size() > 8);
        QCOMPARE(labelText(settings, QStringLiteral("corporateIdCardValue")),
                 IdentityMask::idCard(*company.corporateIdCard));
        QVERIFY(company.adminIdCard && company.adminIdCard->size() > 8);
        QCOMPARE(labelText(settings, QStringLiteral("adminIdCardValue")), IdentityMask::idCard(*company.adminIdCard));
        QCOMPARE(labelText(settings, QStringLiteral("adminKindValue")),
                 company.adminIsCreator ? QStringLiteral("创建人") : QStringLiteral("负责人"));
        // Only the length of the expiry label is checked: ten characters.
        QCOMPARE(labelText(settings, QStringLiteral("corporateExpireValue")).size(), 10);
        QCOMPARE(labelText(settings, QStringLiteral("serviceAreasValue")),
                 company.serviceAreasName.value_or(QString()));
        // The switch is on exactly when the stored isHideMobile is "1".
        QCOMPARE(settings->hideSwitch()->isChecked(), company.isHideMobile == QStringLiteral("1"));

        server().clearRecords();
        RightWindow::of(settings)->finish();  // the panel loads the record and the address book again
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), companyInfoPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), applyNumPath));
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), addressBookPath));
        QVERIFY(allAnswered());
    }

    // The switch follows the server: a refused change moves it back without a word; a change that held
    // stays even when the reload after it fails.
    void hideSwitchFollowsTheServer() {
        CompanyInfoEditPage *settings = openSettings(committeeId);
        QVERIFY(settings);
        SwitchButton *hide = settings->hideSwitch();
        const bool before = hide->isChecked();

        // The next change of the flag is refused with code 500.
        server().setFault(hidePath,
                          {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("服务繁忙")}}, 1);
        shown().clear();
        hide->click();
        // The switch moves at once, before the server answers.
        QCOMPARE(hide->isChecked(), !before);  // at once
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), hidePath));
        QTRY_VERIFY_WITH_TIMEOUT(!hide->isChanging(), answerTimeoutMs);
        // After the refusal it returns to where it was; the feedback holds only "loading" and
        // "dismiss", no error message, and the stored flag is unchanged.
        QCOMPARE(hide->isChecked(), before);
        QCOMPARE(shown(), (QStringList{"loading", "dismiss"}));
        QCOMPARE(storedCompany(committeeId).isHideMobile == QStringLiteral("1"), before);

        server().clearRecords();
        // This time the change is accepted but the record reload after it is refused once.
        server().setFault(companyInfoPath,
                          {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("服务繁忙")}}, 1);
        hide->click();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), companyInfoPath));
        QTRY_VERIFY_WITH_TIMEOUT(!hide->isChanging(), answerTimeoutMs);
        // The accepted change stays on the switch and on the server although the reload failed;
        // the query carries the new flag and the committee's id.
        QCOMPARE(hide->isChecked(), !before);
        QCOMPARE(server().lastRequest(hidePath)->value(QStringLiteral("query")).toObject(),
                 (QJsonObject{{"isHideMobile", before ? "0" : "1"}, {"companyId", committeeId}}));
        QCOMPARE(storedCompany(committeeId).isHideMobile == QStringLiteral("1"), !before);

        // Restores the stored flag to its starting value, checked against the server.
        hide->click();  // back as it was
        QTRY_VERIFY_WITH_TIMEOUT(!hide->isChanging(), answerTimeoutMs);
        QCOMPARE(hide->isChecked(), before);
        QCOMPARE(storedCompany(committeeId).isHideMobile == QStringLiteral("1"), before);
    }

    // The short name: at most 20 characters can be typed; a stored edit shows and says "更新成功"; a
    // refused one says the server's message and leaves the old value.
    void shortName() {
        CompanyInfoEditPage *settings = openSettings(committeeId);
        QVERIFY(settings);
        const QString before = labelText(settings, QStringLiteral("nickNameValue"));

        // The next edit is refused with a message that the short name is taken.
        server().setFault(
            editPath, {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("机构简称已被使用")}}, 1);
        settings->findChild<ClickableWidget *>(QStringLiteral("nickNameRow"))->click();
        CardDialog *dialog = textDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("机构简称"));
        auto *field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textInput"));
        QCOMPARE(field->placeholderText(), QStringLiteral("请输入机构简称"));
        QCOMPARE(field->toPlainText(), before);
        field->clear();
        // Typing 26 letters keeps only the first 20, so the limit cuts input rather than rejecting
        // it.
        QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(field->toPlainText(), QStringLiteral("abcdefghijklmnopqrst"));
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("error:机构简称已被使用")));
        QVERIFY(allAnswered());
        QVERIFY(!shown().join(QLatin1Char('|')).contains(QStringLiteral("success:")));
        // After the refusal the row still shows the old short name.
        QCOMPARE(labelText(settings, QStringLiteral("nickNameValue")), before);

        // Opens the same dialog directly instead of through the row.
        settings->editNickName();
        dialog = textDialog();
        QVERIFY(dialog);
        field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textInput"));
        // setPlainText bypasses typing, to set the new name in one step.
        field->setPlainText(QStringLiteral("西湖区调委会"));
        server().clearRecords();
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(told(QStringLiteral("success:更新成功")));
        // The stored edit sends only the id and the new short name.
        QCOMPARE(server().lastRequest(editPath)->value(QStringLiteral("body")).toObject(),
                 (QJsonObject{{"id", committeeId}, {"nickName", QStringLiteral("西湖区调委会")}}));
        QCOMPARE(labelText(settings, QStringLiteral("nickNameValue")), QStringLiteral("西湖区调委会"));
        // The server now stores the new short name.
        QCOMPARE(storedCompany(committeeId).nickName, std::optional(QStringLiteral("西湖区调委会")));
    }

    // The description takes up to 200 characters; the service areas open the selector with the stored ones.
    void descriptionAndAreas() {
        CompanyInfoEditPage *settings = openSettings(committeeId);
        QVERIFY(settings);
        settings->findChild<ClickableWidget *>(QStringLiteral("descriptionValueCard"))->click();
        CardDialog *dialog = textDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("机构简介"));
        auto *field = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textInput"));
        QCOMPARE(field->placeholderText(), QStringLiteral("请输入机构简介"));
        field->clear();
        // Types 210 characters; the field must stop at descriptionMaxLength.
        QTest::keyClicks(field, QString(210, QLatin1Char('x')));
        QCOMPARE(field->toPlainText().size(), CompanyInfoEditPage::descriptionMaxLength);
        // Cancelling sends no edit.
        QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
        QVERIFY(!server().lastRequest(editPath));

        // The committee's stored areas must be non-empty for the preselection check to mean
        // anything.
        const QString areas = storedCompany(committeeId).serviceAreas.value_or(QString());
        QVERIFY(!areas.isEmpty());
        settings->findChild<ClickableWidget *>(QStringLiteral("serviceAreasValueCard"))->click();
        auto *selector = window()->findChild<AddressSelectorDialogPage *>();
        QVERIFY(selector);
        // The selector starts with the stored area ids preselected, joined with "," in the stored
        // order.
        QCOMPARE(selector->model().selectedAddressInfoIds().join(QLatin1Char(',')), areas);
        // Waits for the selector to finish loading before cancelling, so no request of its own is
        // left in flight.
        QTRY_VERIFY_WITH_TIMEOUT(selector->model().viewState() == ViewState::idle, answerTimeoutMs);
        QTest::mouseClick(selector->buttons()->cancelButton(), Qt::LeftButton);  // nothing changes
        QVERIFY(allAnswered());
        QVERIFY(!server().lastRequest(editPath));
    }
};

// Creates the application and runs every private slot of the test object in declaration order.
QTEST_MAIN(TestOrganizationPanel)
#include "tst_organization_panel.moc"
