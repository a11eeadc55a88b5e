/*
 * Drives the case contact list and contact form end to end against a development server. Each test
 * signs in, selects the committee organization, opens the list or the form in a fresh test window,
 * and then clicks, types or presses keys as a user would. The fixture can replace the server's
 * answer for a path with canned JSON, and the requests the server received are read back to check
 * the bodies the pages sent. RecordingFeedback records toasts as prefixed strings such as
 * "error:..." or "success:...", which the checks compare. initTestCase finds one debtor identity
 * card once, and init and cleanup rebuild the window, the recorder and the server records around
 * each test, so no test sees another's state.
 */
#include "model/entity/case/external_mediation_search.h"
#include "net/service/mediate_service.h"
#include "net/service/mediation_contact_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/select_organization.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/case/mediation_contact_choice.h"
#include "ui/pages/case/mediation_contact_list_page.h"
#include "ui/pages/case/mediation_contact_modify_page.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/base/list_row_model.h"
#include "view_model/case/mediation_contact_model.h"
#include "view_model/organization/company_select_model.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// The organization every test selects in init; stored contacts name it as their creator.
const QString committeeId = DemoPeople::committeeId;
// listPath() appends the debtor's identity card to this prefix, so canned answers and request
// checks match the exact list request.
const QString listPathPrefix = QStringLiteral("/case-service/emergencyContact/findAllInfoByRelatedIdCard/");
const QString savePath = QStringLiteral("/case-service/emergencyContact/save");
// The debtor's own entry is saved here rather than through savePath;
// ownEntryIsLockedAndSavedAsTheDebtor checks that savePath is not requested at all.
const QString selfPath = QStringLiteral("/case-service/debtor/updateSelfDebtorInfo");
// The contact id is appended to this prefix, and the tests expect the delete to arrive as a GET.
const QString deletePathPrefix = QStringLiteral("/case-service/emergencyContact/deleteById/");

// Treats a null widget as hidden, so a button the page never created (no add button in view-only
// mode) can be checked the same way as a hidden one.
bool isShown(const QWidget *widget) { return widget && widget->isVisible(); }

// Turns an absent optional into a null QString, so comparisons against strings work whether a
// field was missing or empty.
QString text(const std::optional<QString> &value) { return value.value_or(QString()); }

// Builds a contact as the server lists it. The phone and sex are fixed so that row texts and the
// form's sex can be predicted, and isConnect and relationship are left out so that callers can add
// them.
QJsonObject contactJson(const QString &id, const QString &name, bool self) {
    QJsonObject contact{{QStringLiteral("name"), name},
                        {QStringLiteral("phone"), QStringLiteral("13600000000")},
                        {QStringLiteral("sex"), QStringLiteral("男")},
                        {QStringLiteral("isSelf"), self}};
    // An empty id leaves the key out entirely; ownEntryIsListedFirst uses this for the debtor's
    // own entry, which comes without an id.
    if (!id.isEmpty()) {
        contact.insert(QStringLiteral("id"), id);
    }
    return contact;
}

// An answer of the contact list that the devserver sends in place of its own.
QJsonObject listAnswer(const QJsonArray &contacts) {
    // Envelope with code 200, a message and the contacts under "data"; the list page takes its
    // rows from this array.
    const QJsonObject envelope{{QStringLiteral("code"), 200},
                               {QStringLiteral("msg"), QStringLiteral("操作成功")},
                               {QStringLiteral("data"), contacts}};
    // The outer object describes the HTTP reply itself: status, content type, and the envelope
    // serialized as text in rawBody.
    return QJsonObject{{QStringLiteral("status"), 200},
                       {QStringLiteral("contentType"), QStringLiteral("application/json")},
                       {QStringLiteral("rawBody"), QString::fromUtf8(QJsonDocument(envelope).toJson())}};
}

}  // namespace

// Qt Test class whose private slots are the test cases; the helpers above the slots share the
// window, the recorder and the debtor's card between them.
class TestCaseContacts : public QObject {
    Q_OBJECT

private:
    // Owns the development server process plus the sign-in and cleanup steps that each test goes
    // through.
    DevServerFixture fixture_;
    // Recreated in init and destroyed first in cleanup, so pages from one test never survive into
    // the next.
    std::unique_ptr<TestWindow> window_;
    std::unique_ptr<RecordingFeedback> feedback_;
    // Found once in initTestCase and reused by every test as the debtor whose contacts are listed.
    QString idCard_;
    // QPointer becomes null when the right-hand window is destroyed, which closingMidRequest waits
    // for after finishing it.
    QPointer<OverlayDialog> listWindow_;
    // Set by showForm's close callback; init resets it, so nullopt means "not closed" and differs
    // from a close with false.
    std::optional<bool> formClosedWith_;

    DevServerProcess &server() { return fixture_.server(); }
    QWidget *window() const { return window_->window.get(); }
    QString listPath() const { return listPathPrefix + idCard_; }

    // Selects the committee and confirms the selection. A QVERIFY failure inside a helper returns
    // only from the helper, although QTest still records the failure.
    void selectCommittee() {
        const std::shared_ptr<CompanySelectModel> companies = CompanySelectModel::instance();
        selectOrganization(*companies, committeeId);
        QVERIFY(companies->selectedCompany() && companies->selectedCompany()->id == committeeId);
    }

    // The debtor of the committee's first case in mediation.
    QString debtorOfACase() {
        // Searches for cases in progress under the committee; the first result's debtor becomes
        // the subject of every test.
        ExternalMediationSearch search;
        search.status = CaseStatus::doing;
        search.lawyerCoId = committeeId;
        search.role = QStringLiteral("-1");
        const ExternalMediationResponse page =
            TestAwait::waitFor(MediateService::instance().getExternalMediationList(1, search));
        // An empty result gives an empty card, which initTestCase rejects before any test runs.
        return page.content.isEmpty() ? QString() : text(page.content.first().debtorIdCard);
    }

    // Stores a contact of the debtor through the service and answers its id.
    QString addStoredContact(const QString &name, const QString &isConnect = QStringLiteral("1")) {
        MediationContactInfo contact;
        contact.name = name;
        contact.phone = QStringLiteral("13912345678");
        contact.relationship = QStringLiteral("兄弟姐妹");
        contact.sex = QStringLiteral("女");
        contact.isConnect = isConnect;
        contact.createCoId = committeeId;
        // Dereferences the selected company, so selectCommittee (run in init) must have succeeded
        // first.
        contact.createCoName = CompanySelectModel::instance()->selectedCompany()->companyName;
        contact.relatedIdCard = idCard_;
        // The service's result is converted to a string and used as the new contact's id.
        return TestAwait::waitFor(MediationContactService::instance().modify(contact)).toString();
    }

    // The list in editing mode, in the right-hand window "联系人管理", once its rows are shown.
    MediationContactListPage *openEditingList() {
        // The false flag gives editing mode; viewOnlyList passes true and gets a page with no add
        // button.
        auto *page = new MediationContactListPage(idCard_, false, CompanySelectModel::instance()->selectedCompany(),
                                                  MediationContactService::instance());
        // Shows the page in the right-hand window titled "联系人管理" and keeps that window so tests
        // can finish it.
        listWindow_ = DialogHelper::showRightWindow(page, window(), QStringLiteral("联系人管理"), 2.2);
        return page;
    }

    // Counts rows only while the list is visible, because the failed and empty states hide the
    // list and show a state view.
    static bool rowsShown(MediationContactListPage *page) {
        return isShown(page->list()) && page->list()->itemView()->model()->rowCount() > 0;
    }

    static const ListRowModel<MediationContactInfo> &rowsOf(MediationContactListPage *page) {
        // Reads rows from the list's item model as a ListRowModel of contacts, so tests can
        // inspect each MediationContactInfo directly.
        return *dynamic_cast<const ListRowModel<MediationContactInfo> *>(page->list()->itemView()->model());
    }

    // Linear search by name; returns -1 when absent. Callers test "> 0" because row 0 holds the
    // debtor's own entry, so a stored contact appears at row 1 or later.
    static int rowOf(MediationContactListPage *page, const QString &name) {
        const auto &rows = rowsOf(page);
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.item(row).name == name) {
                return row;
            }
        }
        return -1;
    }

    static void clickRow(MediationContactListPage *page, int row) {
        QAbstractItemView *view = page->list()->itemView();
        // Scrolls first so that the row's visual rectangle falls inside the viewport; a click on
        // an off-screen rectangle would land on nothing.
        view->scrollTo(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }

    // findChildren also returns pages that are hidden or closing, so only a visible one counts;
    // nullptr when no form is open.
    MediationContactModifyPage *form() const {
        for (MediationContactModifyPage *page : window()->findChildren<MediationContactModifyPage *>()) {
            if (page->isVisible()) {
                return page;
            }
        }
        return nullptr;
    }

    // Returns an empty string when the content is not inside a right-hand window, so a title check
    // fails cleanly instead of crashing.
    static QString windowTitleOf(QWidget *content) {
        RightWindow *window = RightWindow::of(content);
        return window ? window->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text() : QString();
    }

    // Returns the form right after the click, so it relies on the add button opening the form
    // before mouseClick returns; callers QVERIFY the result.
    MediationContactModifyPage *openNewContactForm(MediationContactListPage *page) {
        QTest::mouseClick(page->addButton(), Qt::LeftButton);
        return form();
    }

    // A blank contact carrying only the creator organization and the debtor's card, as the form
    // receives for a new entry.
    MediationContactInfo newContact() const {
        MediationContactInfo contact;
        contact.createCoId = committeeId;
        contact.createCoName = CompanySelectModel::instance()->selectedCompany()->companyName;
        contact.relatedIdCard = idCard_;
        return contact;
    }

    // The form by itself in its window, as the list opens it.
    MediationContactModifyPage *showForm(const MediationContactInfo &contact) {
        // The callback records the flag the form closes with, which checksBeforeSaving and
        // closingMidRequest inspect through formClosedWith_.
        MediationContactModifyPage::show(window(), contact, MediationContactService::instance(), [this](bool changed) { formClosedWith_ = changed; });
        return form();
    }

    // Null once the sheet has closed, which chooseRelation waits for after a choice.
    ActionListDialog *actionSheet() const { return window()->findChild<ActionListDialog *>(); }

    static void chooseInSheet(ActionListDialog *sheet, const QString &item) {
        QListWidget *list = sheet->list();
        // An exact match that must be unique; a missing or duplicated label fails with the label
        // in the message.
        const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(item));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // Opens the relation sheet by clicking the field, picks the entry, and waits until the sheet
    // is gone before the caller reads the field.
    void chooseRelation(MediationContactModifyPage *page, const QString &relation) {
        QTest::mouseClick(page->relationField()->field(), Qt::LeftButton);
        ActionListDialog *sheet = actionSheet();
        QVERIFY(sheet);
        chooseInSheet(sheet, relation);
        QTRY_VERIFY(!actionSheet());
    }

    static void choose(MediationContactChoice *choice, const QString &option) {
        QTest::mouseClick(choice->option(option), Qt::LeftButton);
    }

    // Returns an empty object when no request or body was recorded, so a comparison fails instead
    // of dereferencing an empty optional.
    QJsonObject lastBodyOf(const QString &path) {
        return server().lastRequest(path).value_or(QJsonObject()).value(QStringLiteral("body")).toObject();
    }

    // Looks at every request recorded since the last clearRecords, whatever its method.
    bool requested(const QString &path) {
        for (const QJsonValue &request : server().requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString() == path) {
                return true;
            }
        }
        return false;
    }

    bool shown(const QString &entry) const { return feedback_->shown.contains(entry); }

    // Keeps the last "success:" entry, so an earlier success cannot satisfy the check; empty when
    // there was none.
    QString lastSuccess() const {
        QString last;
        for (const QString &entry : feedback_->shown) {
            if (entry.startsWith(QLatin1String("success:"))) {
                last = entry;
            }
        }
        return last;
    }

private Q_SLOTS:
    // Signs in once only to find the debtor, then cleans up; each test signs in again through
    // init.
    void initTestCase() {
        QVERIFY(fixture_.initTestCase());
        fixture_.init();
        fixture_.signIn();
        idCard_ = debtorOfACase();
        QVERIFY(!idCard_.isEmpty());
        QVERIFY(fixture_.cleanup());
    }

    // Sign-in comes before selectCommittee, which needs the company list. The records are cleared
    // last, so requests made during setup do not count in the checks.
    void init() {
        fixture_.init();
        fixture_.signIn();
        selectCommittee();
        window_ = std::make_unique<TestWindow>(QSize(1300, 800));
        feedback_ = std::make_unique<RecordingFeedback>();
        formClosedWith_.reset();
        server().clearRecords();
    }

    // The window goes first so that no page is left to react while the fixture cleans up.
    void cleanup() {
        window_.reset();
        feedback_.reset();
        QVERIFY(fixture_.cleanup());
    }

    // The list answer is reordered so that the debtor's own entry comes first; the others keep
    // their order, and each row names its relation, the own entry's as "本人".
    void ownEntryIsListedFirst() {
        QJsonObject spouse = contactJson(QStringLiteral("ct1"), QStringLiteral("周一"), false);
        spouse.insert(QStringLiteral("relationship"), QStringLiteral("配偶"));
        const QJsonArray answer{spouse, contactJson(QString(), QStringLiteral("本人甲"), true),
                                contactJson(QStringLiteral("ct2"), QStringLiteral("周二"), false)};
        // The canned answer lists the own entry second, between two others, so the expected
        // reordering is visible.
        server().setFault(listPath(), listAnswer(answer), 1);
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowsShown(page));
        const auto &rows = rowsOf(page);
        QCOMPARE(rows.rowCount(), 3);
        QStringList names;
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row) {
            names.append(text(rows.item(row).name));
            // Reads the accessible text of each row, which combines name, relation, phone and
            // verification state.
            texts.append(rows.data(rows.index(row), Qt::AccessibleTextRole).toString());
        }
        QCOMPARE(names, QStringList({QStringLiteral("本人甲"), QStringLiteral("周一"), QStringLiteral("周二")}));
        // "周二()" has empty parentheses because no relationship was added to it; the own entry
        // shows "本人" without one, and each row is "未验证" because none carries isConnect.
        QCOMPARE(texts, QStringList({QStringLiteral("本人甲(本人) 13600000000 未验证"),
                                     QStringLiteral("周一(配偶) 13600000000 未验证"),
                                     QStringLiteral("周二() 13600000000 未验证")}));
    }

    // The debtor's own entry keeps its name, relation and sex and cannot be deleted; saving it
    // sends only its phone, reachability and identity-card number to the debtor endpoint.
    void ownEntryIsLockedAndSavedAsTheDebtor() {
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowsShown(page));
        // Uses the server's real data and expects the debtor's own entry at row 0.
        QVERIFY(rowsOf(page).item(0).isSelf);
        clickRow(page, 0);
        MediationContactModifyPage *contact = form();
        QVERIFY(contact);
        QCOMPARE(windowTitleOf(contact), QStringLiteral("修改联系人"));
        QCOMPARE(contact->relationField()->text(), QStringLiteral("本人"));
        QVERIFY(!contact->nameField()->field()->isEnabled());
        QVERIFY(!contact->relationField()->field()->isEnabled());
        QVERIFY(contact->sexChoice()->isLocked());
        const QString sexBefore = contact->sexChoice()->chosen();
        // Picks the sex not currently chosen, e.g. "女" when "男" is shown, so the click would
        // change the choice if the lock failed.
        const QString other = sexBefore == QLatin1String("男") ? QStringLiteral("女") : QStringLiteral("男");
        choose(contact->sexChoice(), other);
        QCOMPARE(contact->sexChoice()->chosen(), sexBefore);
        // A click on the disabled relation field must not open the relation sheet.
        QTest::mouseClick(contact->relationField()->field(), Qt::LeftButton);
        QVERIFY(!actionSheet());
        QVERIFY(!contact->deleteButton());
        QCOMPARE(contact->saveButton()->text(), QStringLiteral("保存"));

        contact->phoneField()->setText(QStringLiteral("13911112222"));
        choose(contact->connectChoice(), QStringLiteral("否"));
        // Clears the records so that requested(savePath) below sees only this save.
        server().clearRecords();
        QTest::mouseClick(contact->saveButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), selfPath));
        // The body holds exactly these three fields; choosing "否" is sent as isConnect "2".
        QCOMPARE(lastBodyOf(selfPath), QJsonObject({{QStringLiteral("phone"), QStringLiteral("13911112222")},
                                                    {QStringLiteral("isConnect"), QStringLiteral("2")},
                                                    {QStringLiteral("idCard"), idCard_}}));
        QVERIFY(!requested(savePath));
        QTRY_VERIFY(!form());
        QCOMPARE(lastSuccess(), QStringLiteral("success:修改成功"));
        // After saving, the list reloads, and the row is checked with QTRY because the reload
        // answers asynchronously.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), listPath()));
        QTRY_COMPARE(rowsOf(page).item(0).phone, std::optional(QStringLiteral("13911112222")));
        QCOMPARE(rowsOf(page).item(0).connectType(), ContactConnectType::no);
    }

    // A new contact starts empty and unverified; adding it sends no id, "sourceType" "2" and the
    // selected organization as its creator, and the list shows it afterwards.
    void addingAContact() {
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowsShown(page));
        QCOMPARE(page->addButton()->text(), QStringLiteral("新增联系人"));
        MediationContactModifyPage *contact = openNewContactForm(page);
        QVERIFY(contact);
        QCOMPARE(windowTitleOf(contact), QStringLiteral("添加联系人"));
        for (LabelledTextField *field : {contact->nameField(), contact->phoneField(), contact->relationField()}) {
            QCOMPARE(field->text(), QString());
        }
        QCOMPARE(contact->nameField()->field()->placeholderText(), QStringLiteral("请输入联系人姓名"));
        QCOMPARE(contact->phoneField()->field()->placeholderText(), QStringLiteral("请输入联系人电话"));
        QCOMPARE(contact->relationField()->field()->placeholderText(), QStringLiteral("请选择与债务人关系"));
        QCOMPARE(contact->sexChoice()->chosen(), QString());
        QCOMPARE(contact->connectChoice()->chosen(), QStringLiteral("未验证"));
        QVERIFY(!contact->deleteButton());
        QCOMPARE(contact->saveButton()->text(), QStringLiteral("添加"));

        // insert puts the name in without key events, unlike the phone below, which is typed.
        contact->nameField()->field()->insert(QStringLiteral("钱小满"));
        // Typed keys are filtered: "137-0000-11112" drops the dashes, leaving the twelve digits
        // 137000011112, and the field keeps only the first eleven, 13700001111.
        QTest::keyClicks(contact->phoneField()->field(), QStringLiteral("137-0000-11112"));
        QCOMPARE(contact->phoneField()->text(), QStringLiteral("13700001111"));
        chooseRelation(contact, QStringLiteral("兄弟姐妹"));
        QCOMPARE(contact->relationField()->text(), QStringLiteral("兄弟姐妹"));
        choose(contact->sexChoice(), QStringLiteral("女"));
        server().clearRecords();
        QTest::mouseClick(contact->saveButton(), Qt::LeftButton);

        QVERIFY(server().waitForRequest(QStringLiteral("POST"), savePath));
        const Company company = *CompanySelectModel::instance()->selectedCompany();
        // A new contact is sent with a null id, and "未验证" is sent as isConnect "0".
        const QJsonObject expected{{QStringLiteral("id"), QJsonValue::Null},
                                   {QStringLiteral("name"), QStringLiteral("钱小满")},
                                   {QStringLiteral("phone"), QStringLiteral("13700001111")},
                                   {QStringLiteral("relationship"), QStringLiteral("兄弟姐妹")},
                                   {QStringLiteral("sex"), QStringLiteral("女")},
                                   {QStringLiteral("isConnect"), QStringLiteral("0")},
                                   {QStringLiteral("createCoId"), company.id},
                                   {QStringLiteral("createCoName"), text(company.companyName)},
                                   {QStringLiteral("relatedIdCard"), idCard_},
                                   {QStringLiteral("sourceType"), QStringLiteral("2")}};
        QCOMPARE(lastBodyOf(savePath), expected);
        QTRY_VERIFY(!form());
        QCOMPARE(lastSuccess(), QStringLiteral("success:新增成功"));
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), listPath()));
        // The new row appears only after the reload; "> 0" because row 0 is the own entry.
        QTRY_VERIFY(rowOf(page, QStringLiteral("钱小满")) > 0);
        QCOMPARE(rowsOf(page).item(rowOf(page, QStringLiteral("钱小满"))).connectType(), ContactConnectType::unknown);
    }

    // A contact without a reachability shows and keeps "未验证"; one that has it shows its label.
    void reachabilityOfAStoredContact_data() {
        QTest::addColumn<QString>("isConnect");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sent");
        // Rows give the stored isConnect (a null string means the key is left out), the label the
        // form shows, and the value sent back on save.
        QTest::newRow("absent") << QString() << "未验证"
                                << "0";
        QTest::newRow("reachable") << "1"
                                   << "是"
                                   << "1";
        // An unrecognized code is shown as "未验证" and saved as "0", just like an absent one.
        QTest::newRow("unknown code") << "7"
                                      << "未验证"
                                      << "0";
    }
    void reachabilityOfAStoredContact() {
        QFETCH(QString, isConnect);
        QFETCH(QString, label);
        QFETCH(QString, sent);
        // The contact is stored for real so that its id exists on the server, then the list answer
        // is replaced so its isConnect can be set per row.
        const QString id = addStoredContact(QStringLiteral("孙可联"));
        QJsonObject stored = contactJson(id, QStringLiteral("孙可联"), false);
        stored.insert(QStringLiteral("relationship"), QStringLiteral("非亲属"));
        stored.insert(QStringLiteral("relatedIdCard"), idCard_);
        stored.insert(QStringLiteral("createCoId"), committeeId);
        // isNull separates the "absent" row from an empty value, so only that row leaves the key
        // out.
        if (!isConnect.isNull()) {
            stored.insert(QStringLiteral("isConnect"), isConnect);
        }
        server().setFault(listPath(), listAnswer({stored}), 1);
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowsShown(page));
        clickRow(page, 0);
        MediationContactModifyPage *contact = form();
        QVERIFY(contact);
        QCOMPARE(contact->nameField()->text(), QStringLiteral("孙可联"));
        QCOMPARE(contact->relationField()->text(), QStringLiteral("非亲属"));
        // "男" comes from contactJson, since the stored contact's own sex is replaced by the canned
        // answer.
        QCOMPARE(contact->sexChoice()->chosen(), QStringLiteral("男"));
        QCOMPARE(contact->connectChoice()->chosen(), label);
        QCOMPARE(contact->deleteButton()->text(), QStringLiteral("删除"));
        QTest::mouseClick(contact->saveButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), savePath));
        const QJsonObject body = lastBodyOf(savePath);
        QCOMPARE(body.value(QStringLiteral("id")).toString(), id);
        // Compares the sent isConnect per row, e.g. "7" shown as "未验证" and saved as "0".
        QCOMPARE(body.value(QStringLiteral("isConnect")).toString(), sent);
        QTRY_VERIFY(!form());
        QCOMPARE(lastSuccess(), QStringLiteral("success:修改成功"));
    }

    // The relation chooser: one of the four offered relations, or a custom one of at most five
    // characters that is not "本人"; an empty text or "取消" changes nothing.
    void customRelation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byInputMethod");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inAlert");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("feedback");
        // Rows give the text typed, whether it goes in by an input-method commit or key clicks,
        // the button pressed, the text the alert should hold, the resulting relation and any
        // feedback.
        QTest::newRow("custom") << "表哥" << true << "确定"
                                << "表哥"
                                << "表哥" << QString();
        // Six characters are cut to five, "兄弟的朋友", whether committed at once by an input method or
        // typed letter by letter as in the next row ("cousin" to "cousi").
        QTest::newRow("six characters from an input method") << "兄弟的朋友们" << true << "确定"
                                                             << "兄弟的朋友"
                                                             << "兄弟的朋友" << QString();
        QTest::newRow("six letters typed") << "cousin" << false << "确定"
                                           << "cousi"
                                           << "cousi" << QString();
        // "本人" is accepted by the edit but refused on confirm, so the relation stays "配偶" and an
        // error is recorded.
        QTest::newRow("本人 refused") << "本人" << true << "确定"
                                      << "本人"
                                      << "配偶"
                                      << "error:自定义关系不能为本人";
        QTest::newRow("empty") << QString() << true << "确定" << QString() << "配偶" << QString();
        QTest::newRow("cancelled") << "表哥" << true << "取消"
                                   << "表哥"
                                   << "配偶" << QString();
    }
    void customRelation() {
        QFETCH(QString, typed);
        QFETCH(bool, byInputMethod);
        QFETCH(QString, button);
        QFETCH(QString, inAlert);
        QFETCH(QString, relation);
        QFETCH(QString, feedback);
        MediationContactModifyPage *contact = showForm(newContact());
        QVERIFY(contact);
        contact->relationField()->field()->setFocus();
        // Space on the focused field opens the sheet, the same as a click.
        QTest::keyClick(contact->relationField()->field(), Qt::Key_Space);  // the keyboard opens it as a click does
        ActionListDialog *sheet = actionSheet();
        QVERIFY(sheet);
        QStringList offered;
        for (int row = 0; row < sheet->list()->count(); ++row) {
            offered.append(sheet->list()->item(row)->text());
        }
        // The four fixed relations come first, in this order, followed by "自定义".
        QCOMPARE(offered, QStringList({QStringLiteral("父母亲"), QStringLiteral("配偶"), QStringLiteral("兄弟姐妹"),
                                       QStringLiteral("非亲属"), QStringLiteral("自定义")}));
        // "配偶" is chosen first so that rows which change nothing can show the relation staying
        // "配偶".
        chooseInSheet(sheet, QStringLiteral("配偶"));
        QTRY_VERIFY(!actionSheet());
        QCOMPARE(contact->relationField()->text(), QStringLiteral("配偶"));

        chooseRelation(contact, QStringLiteral("自定义"));
        auto *alert = window()->findChild<CenterAlert *>();
        QVERIFY(alert);
        QCOMPARE(alert->findChild<QLabel *>(QStringLiteral("alertTitle"))->text(), QStringLiteral("与联系人关系"));
        auto *edit = alert->findChild<QLineEdit *>(QStringLiteral("customRelation"));
        QVERIFY(edit);
        QCOMPARE(edit->placeholderText(), QStringLiteral("请输入自定义关系名称"));
        // An input-method commit inserts the whole string in one event, which checks the length
        // limit against text that does not arrive key by key.
        if (byInputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        } else {
            QTest::keyClicks(edit, typed);
        }
        QCOMPARE(edit->text(), inAlert);
        // The alert's buttons are found by object name, and the label check confirms the intended
        // one was picked.
        auto *pressed = alert->findChild<QPushButton *>(
            button == QStringLiteral("确定") ? QStringLiteral("alertConfirm") : QStringLiteral("alertCancel"));
        QCOMPARE(pressed->text(), button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QTRY_VERIFY(!window()->findChild<CenterAlert *>());
        QCOMPARE(contact->relationField()->text(), relation);
        // The whole feedback list is compared, so accepted and cancelled rows must show nothing at
        // all.
        QCOMPARE(feedback_->shown, feedback.isEmpty() ? QStringList() : QStringList{feedback});
    }

    // Saving ("添加", or Enter in a text field) checks the entries in order and starts nothing until
    // all are there.
    void checksBeforeSaving_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("toast");
        const QString name = QStringLiteral("王五");
        const QString phone = QStringLiteral("13700000000");
        const QString relation = QStringLiteral("配偶");
        const QString sex = QStringLiteral("男");
        // The fields are checked in the order name, phone, relation, sex, and the first missing
        // one is the only error shown, e.g. "nothing" reports the name.
        QTest::newRow("nothing") << QString() << QString() << QString() << QString() << false << "请输入联系人姓名";
        QTest::newRow("no name") << QString() << phone << relation << sex << false << "请输入联系人姓名";
        // Relation and sex are also missing here, yet the phone error is shown, which shows the
        // phone is checked before them.
        QTest::newRow("no phone") << name << QString() << QString() << QString() << false << "请输入联系人电话";
        QTest::newRow("only the phone missing") << name << QString() << relation << sex << true << "请输入联系人电话";
        QTest::newRow("no relation") << name << phone << QString() << QString() << false << "请选择与债务人关系";
        QTest::newRow("no sex") << name << phone << relation << QString() << false << "请选择性别";
        QTest::newRow("no sex, Enter") << name << phone << relation << QString() << true << "请选择性别";
    }
    void checksBeforeSaving() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, relation);
        QFETCH(QString, sex);
        QFETCH(bool, byEnter);
        QFETCH(QString, toast);
        MediationContactModifyPage *contact = showForm(newContact());
        QVERIFY(contact);
        contact->nameField()->setText(name);
        contact->phoneField()->setText(phone);
        // setText fills the relation directly, bypassing the sheet, since only the check is under
        // test.
        contact->relationField()->setText(relation);
        if (!sex.isEmpty()) {
            choose(contact->sexChoice(), sex);
        }
        if (byEnter) {
            // Return in the phone field triggers the same checks as the save button.
            QTest::keyClick(contact->phoneField()->field(), Qt::Key_Return);
        } else {
            QTest::mouseClick(contact->saveButton(), Qt::LeftButton);
        }
        QCOMPARE(feedback_->shown, QStringList{QStringLiteral("error:") + toast});  // no loading overlay either
        QVERIFY(isShown(contact));
        // The form must still be open and its close callback not yet called.
        QVERIFY(!formClosedWith_);
    }

    // A save or delete the server refuses shows its message and keeps the form as it was typed;
    // the next attempt goes through.
    void aFailedActionKeepsTheForm_data() {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void aFailedActionKeepsTheForm() {
        QFETCH(bool, deleting);
        // Separate names per row keep the delete and save runs from finding each other's contacts.
        const QString name = deleting ? QStringLiteral("吴未删") : QStringLiteral("吴未存");
        const QString id = addStoredContact(name);
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowOf(page, name) > 0);
        clickRow(page, rowOf(page, name));
        MediationContactModifyPage *contact = form();
        QVERIFY(contact);
        contact->phoneField()->setText(QStringLiteral("13055556666"));
        chooseRelation(contact, QStringLiteral("父母亲"));
        choose(contact->sexChoice(), QStringLiteral("男"));
        choose(contact->connectChoice(), QStringLiteral("否"));

        const QString path = deleting ? deletePathPrefix + id : savePath;
        // The next request on the path gets code 500 and this message, while the retry reaches the
        // server.
        server().setFault(
            path, QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("服务繁忙")}}, 1);
        QPushButton *action = deleting ? contact->deleteButton() : contact->saveButton();
        QTest::mouseClick(action, Qt::LeftButton);
        // The delete is expected as a GET on the id path and the save as a POST.
        QVERIFY(server().waitForRequest(deleting ? QStringLiteral("GET") : QStringLiteral("POST"), path));
        QTRY_VERIFY(shown(QStringLiteral("error:服务繁忙")));
        // Waits for the recorded "dismiss" entry as well, so the form fields are read only after
        // that entry.
        QTRY_VERIFY(shown(QStringLiteral("dismiss")));
        // The same form object must stay open, not be replaced by a fresh one that has lost the
        // typed values.
        QCOMPARE(form(), contact);
        QCOMPARE(contact->nameField()->text(), name);
        QCOMPARE(contact->phoneField()->text(), QStringLiteral("13055556666"));
        QCOMPARE(contact->relationField()->text(), QStringLiteral("父母亲"));
        QCOMPARE(contact->sexChoice()->chosen(), QStringLiteral("男"));
        QCOMPARE(contact->connectChoice()->chosen(), QStringLiteral("否"));

        // Clears the records so the wait below is satisfied only by the retry's request, not by
        // the failed first one.
        server().clearRecords();
        QTest::mouseClick(action, Qt::LeftButton);
        QVERIFY(server().waitForRequest(deleting ? QStringLiteral("GET") : QStringLiteral("POST"), path));
        QTRY_VERIFY(!form());
    }

    // "删除" removes the contact without asking, closes the window with true, and the list reloads
    // without its loading view.
    void deletingAContact() {
        const QString id = addStoredContact(QStringLiteral("郑将删"));
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowOf(page, QStringLiteral("郑将删")) > 0);
        // Records whether the list model was ever busy during the reload, which would mean the
        // loading view showed.
        bool wentBusy = false;
        connect(&page->model(), &BaseModel::changed, this,
                [&wentBusy, page] { wentBusy = wentBusy || page->model().isBusy(); });
        clickRow(page, rowOf(page, QStringLiteral("郑将删")));
        MediationContactModifyPage *contact = form();
        QVERIFY(contact);
        std::optional<bool> closedWith;
        // Connected before the click so the finished result of the closing window is caught.
        connect(RightWindow::of(contact), &OverlayDialog::finished, this,
                [&closedWith](const QVariant &result) { closedWith = result.toBool(); });
        server().clearRecords();
        QTest::mouseClick(contact->deleteButton(), Qt::LeftButton);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), deletePathPrefix + id));
        QTRY_VERIFY(closedWith);
        QCOMPARE(*closedWith, true);
        QCOMPARE(lastSuccess(), QStringLiteral("success:删除成功"));
        // QTRY because the row disappears only once the reload answers.
        QTRY_COMPARE(rowOf(page, QStringLiteral("郑将删")), -1);
        QVERIFY(!wentBusy);
        QVERIFY(rowsShown(page));
    }

    // A failed load offers a retry that loads quietly; an empty list says so and its retry loads
    // behind the loading view. Neither is a dead end in editing mode: "新增联系人" stays.
    void failedAndEmptyLoads_data() {
        // Rows give whether the list comes back empty, the state view's title, and whether the
        // retry goes through the busy state.
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("retryBusy");
        QTest::newRow("failed") << false << "加载失败" << false;
        QTest::newRow("empty") << true << "暂无联系人信息" << true;
    }
    void failedAndEmptyLoads() {
        QFETCH(bool, empty);
        QFETCH(QString, title);
        QFETCH(bool, retryBusy);
        // Either an empty contact array or a bare status 500 answers the first load only, so the
        // retry gets the real list.
        server().setFault(listPath(), empty ? listAnswer({}) : QJsonObject{{QStringLiteral("status"), 500}}, 1);
        MediationContactListPage *page = openEditingList();
        // Finds a visible state view by title, since the page holds ViewStateView children and
        // only the one with the expected title counts.
        const auto stateView = [page, title]() -> ViewStateView * {
            for (ViewStateView *view : page->findChildren<ViewStateView *>()) {
                if (view->isVisible() && view->title() == title) {
                    return view;
                }
            }
            return nullptr;
        };
        QTRY_VERIFY(stateView());
        QVERIFY(!page->list()->isVisible());
        // The add button is shown for an empty list but hidden after a failed load until the retry
        // succeeds.
        QCOMPARE(isShown(page->addButton()), empty);
        bool wentBusy = false;
        connect(&page->model(), &BaseModel::changed, this,
                [&wentBusy, page] { wentBusy = wentBusy || page->model().isBusy(); });
        QTest::mouseClick(stateView()->button(), Qt::LeftButton);
        QTRY_VERIFY(rowsShown(page));
        QCOMPARE(wentBusy, retryBusy);
        QVERIFY(isShown(page->addButton()));
    }

    // View-only, the list shows the contacts and reloads when pulled, but no row opens a form.
    void viewOnlyList() {
        // View-only mode with the test window as parent; it is not placed in a right-hand window,
        // so it is sized and shown directly.
        auto *page = new MediationContactListPage(idCard_, true, CompanySelectModel::instance()->selectedCompany(),
                                                  MediationContactService::instance(), window());
        page->setGeometry(0, 0, 600, 500);
        page->show();
        QTRY_VERIFY(rowsShown(page));
        QVERIFY(!page->addButton());
        // Neither a click nor Return on the current row may open a form in view-only mode.
        clickRow(page, 0);
        QAbstractItemView *view = page->list()->itemView();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!form());

        server().clearRecords();
        // A pull must send a fresh list request and end with the header reading "刷新完成".
        page->list()->pullToRefresh();
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), listPath()));
        QTRY_COMPARE(page->list()->header()->text(), QStringLiteral("刷新完成"));
        // Deleted here because this page is a child of the test window rather than of a right-hand
        // window.
        delete page;
    }

    // In editing mode the keyboard moves through the rows and Enter opens the current one.
    void enterOpensTheCurrentRow() {
        addStoredContact(QStringLiteral("冯键盘"));
        MediationContactListPage *page = openEditingList();
        QTRY_VERIFY(rowOf(page, QStringLiteral("冯键盘")) > 0);
        QAbstractItemView *view = page->list()->itemView();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        // One Down press per row from row 0 makes the contact's row current before Return.
        for (int row = 0; row < rowOf(page, QStringLiteral("冯键盘")); ++row) {
            QTest::keyClick(view, Qt::Key_Down);
        }
        QTest::keyClick(view, Qt::Key_Return);
        MediationContactModifyPage *contact = form();
        QVERIFY(contact);
        QCOMPARE(windowTitleOf(contact), QStringLiteral("修改联系人"));
        QCOMPARE(contact->nameField()->text(), QStringLiteral("冯键盘"));
    }

    // The list or the form can go while a request is out; its late answer touches nothing that is gone.
    void closingMidRequest_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("list loading") << false;
        QTest::newRow("save running") << true;
    }
    void closingMidRequest() {
        QFETCH(bool, saving);
        // A delayMs of 1000 holds the answer back long enough to close the window while the
        // request is still out.
        const QJsonObject slow{{QStringLiteral("delayMs"), 1000}};
        std::weak_ptr<BaseModel> model;
        if (saving) {
            server().setFault(selfPath, slow, 1);
            MediationContactInfo self;
            // isSelf makes the save go to selfPath, which carries the delayed answer.
            self.isSelf = true;
            self.name = QStringLiteral("本人");
            self.phone = QStringLiteral("13600000000");
            self.sex = QStringLiteral("男");
            self.idCard = idCard_;
            MediationContactModifyPage *contact = showForm(self);
            QVERIFY(contact);
            // A weak_ptr does not keep the model alive, so its expiry below shows everything
            // holding it has let go.
            model = contact->model().shared_from_this();
            QTest::mouseClick(contact->saveButton(), Qt::LeftButton);
            QVERIFY(server().waitForRequest(QStringLiteral("POST"), selfPath));
            // Finishing the window while the save is out closes the form with false.
            RightWindow::of(contact)->finish();
            QTRY_VERIFY(!form());
            QCOMPARE(formClosedWith_, std::optional(false));
        } else {
            server().setFault(listPath(), slow, 1);
            MediationContactListPage *page = openEditingList();
            model = page->model().shared_from_this();
            QVERIFY(server().waitForRequest(QStringLiteral("GET"), listPath()));
            // Finishing the list window while the load is out destroys it, which nulls the
            // QPointer.
            listWindow_->finish();
            QTRY_VERIFY(!listWindow_);
        }
        QTRY_VERIFY(model.expired());  // its last request has ended
    }
};

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around each
// test and each data row run separately.
QTEST_MAIN(TestCaseContacts)
#include "tst_case_contacts.moc"
