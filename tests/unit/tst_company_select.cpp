/*
 * Unit tests for how CompanySelectModel picks, keeps and stores the selected organization. Each
 * test creates a TestStorage, signs a user in by writing a user object to storage, and builds a
 * model through makeModel. It then awaits preLoad or loadData and checks the model's selection,
 * the id saved through SpHelper and the static sCompany. The fields server_ and serverFails_ act
 * as a fake server that the model's fetch lambda reads on every call, and init resets them before
 * each test.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/entity/organization/company.h"
#include "model/storage/sp_helper.h"
#include "net/api/http_error.h"
#include "support/demo_people.h"
#include "support/recording_feedback.h"
#include "support/test_storage.h"
#include "support/wait_for.h"
#include "view_model/organization/company_select_model.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Builds a Company whose name is "机构" followed by the id; the role defaults to "1". The tests
// compare only id and role.
Company company(const QString &id, const QString &role = QStringLiteral("1")) {
    Company c;
    c.id = id;
    c.companyName = QStringLiteral("机构") + id;
    c.role = role;
    return c;
}

// Writes the signed-in user under StorageKeys::user, with an id made as "u" plus the mobile.
// Calling it again with another mobile switches the current user.
void signIn(const QString &mobile) {
    StorageManager::putObject(StorageKeys::user,
                              QJsonObject{{QStringLiteral("id"), QStringLiteral("u") + mobile},
                                          {QStringLiteral("mobile"), mobile},
                                          {QStringLiteral("accessToken"), QStringLiteral("t")}});
}

}  // namespace

class TestCompanySelect : public QObject {
    Q_OBJECT

private:
    // The list the fake fetch returns. Tests assign it before a load, and reassigning it between
    // loads stands for a change on the server.
    QList<Company> server_;
    bool serverFails_ = false;

    // The lambda captures this, so each later fetch sees the current server_ and serverFails_.
    // When serverFails_ is set, the fetch throws a socket HttpError instead of returning a list.
    std::shared_ptr<CompanySelectModel> makeModel() {
        return std::make_shared<CompanySelectModel>([this]() -> QCoro::Task<QList<Company>> {
            if (serverFails_) {
                throw HttpError::socket(QStringLiteral("Connection refused"));
            }
            QList<Company> answer = server_;  // a copy: QCoro 0.8 moves from an lvalue given to co_return
            co_return answer;
        });
    }

private Q_SLOTS:
    // Redirects QStandardPaths to test locations, so files written by the tests stay out of the
    // user's own directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // QTest runs init before every test slot, so no server state leaks from one test into the
    // next.
    void init() {
        server_.clear();
        serverFails_ = false;
    }

    // With no stored selection, preLoad picks the first organization, "A", and saves it both
    // through SpHelper and in the static sCompany.
    void firstLoginSelectsTheFirst() {
        TestStorage storage;
        signIn(DemoPeople::linMobile);
        auto model = makeModel();
        server_ = {company(QStringLiteral("A")), company(QStringLiteral("B"))};
        TestAwait::waitFor(model->preLoad());
        QCOMPARE(model->selectedCompany()->id, QStringLiteral("A"));
        QCOMPARE(SpHelper::getSelectCompanyId(), QStringLiteral("A"));
        QCOMPARE(CompanySelectModel::sCompany()->id, QStringLiteral("A"));
    }

    // The stored "B" survives a load that still contains "B". After "B" disappears, the selection
    // falls back to the first entry, "A", and the stored list becomes the new two-entry list.
    void storedSelectionSurvivesUntilItsOrganizationGoes() {
        TestStorage storage;
        signIn(DemoPeople::linMobile);
        SpHelper::setCompanyList({company(QStringLiteral("A")), company(QStringLiteral("B"))});
        SpHelper::setSelectCompanyId(QStringLiteral("B"));
        auto model = makeModel();
        server_ = {company(QStringLiteral("A")), company(QStringLiteral("B"))};
        TestAwait::waitFor(model->preLoad());
        QCOMPARE(model->selectedCompany()->id, QStringLiteral("B"));

        server_ = {company(QStringLiteral("A")), company(QStringLiteral("C"))};
        TestAwait::waitFor(model->loadData());
        QCOMPARE(model->selectedCompany()->id, QStringLiteral("A"));
        QCOMPARE(SpHelper::getSelectCompanyId(), QStringLiteral("A"));
        QCOMPARE(SpHelper::getCompanyList().size(), 2);
    }

    void unchangedListNotifiesNobody() {
        TestStorage storage;
        signIn(DemoPeople::linMobile);
        auto model = makeModel();
        server_ = {company(QStringLiteral("A")), company(QStringLiteral("B"))};
        TestAwait::waitFor(model->loadData());
        // The spy is attached after the first load, so it counts only later notifications.
        // Reloading an identical list and reselecting the current company both emit nothing.
        QSignalSpy changes(model.get(), &BaseModel::changed);
        TestAwait::waitFor(model->loadData());
        QCOMPARE(changes.size(), 0);
        model->upSelectedCompany(model->companies().first());
        QCOMPARE(changes.size(), 0);

        // A role changed on the server: listeners hear of it, the selected record stays.
        server_ = {company(QStringLiteral("A"), QStringLiteral("0")), company(QStringLiteral("B"))};
        TestAwait::waitFor(model->loadData());
        QCOMPARE(changes.size(), 1);
        // The role stays "1" even though the server now sends "0", because the model does not
        // replace the selected record.
        QCOMPARE(model->selectedCompany()->role, std::optional<QString>(QStringLiteral("1")));
    }

    void emptyListClearsTheSelection() {
        TestStorage storage;
        signIn(DemoPeople::linMobile);
        auto model = makeModel();
        server_ = {company(QStringLiteral("A"))};
        TestAwait::waitFor(model->loadData());
        server_.clear();
        TestAwait::waitFor(model->loadData());
        // An empty list leaves no selection and stores an empty id.
        QVERIFY(!model->selectedCompany());
        QCOMPARE(SpHelper::getSelectCompanyId(), QString());
    }

    void failuresKeepWhatWasThere() {
        TestStorage storage;
        RecordingFeedback feedback;
        signIn(DemoPeople::linMobile);
        SpHelper::setCompanyList({company(QStringLiteral("A"))});
        auto model = makeModel();
        serverFails_ = true;
        // preLoad starts from the cached list, so a failing fetch keeps "A" and shows no feedback.
        // A failing loadData also keeps "A" but shows exactly one error message.
        TestAwait::waitFor(model->preLoad());
        QCOMPARE(model->selectedCompany()->id, QStringLiteral("A"));
        QVERIFY(feedback.shown.isEmpty());
        TestAwait::waitFor(model->loadData());
        QCOMPARE(model->selectedCompany()->id, QStringLiteral("A"));
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("error:网络连接超时")});
    }

    // After lin selects "B" and reset clears sCompany, zhou's load selects "C". When lin signs in
    // again with the server failing, preLoad restores "B", so the saved selection is kept per
    // user.
    void twoUsersKeepTheirOwnSelections() {
        TestStorage storage;
        signIn(DemoPeople::linMobile);
        auto first = makeModel();
        server_ = {company(QStringLiteral("A")), company(QStringLiteral("B"))};
        TestAwait::waitFor(first->loadData());
        first->upSelectedCompany(company(QStringLiteral("B")));
        first->reset();
        QVERIFY(!CompanySelectModel::sCompany());

        signIn(DemoPeople::zhouMobile);
        server_ = {company(QStringLiteral("C"))};
        TestAwait::waitFor(first->preLoad());
        QCOMPARE(first->selectedCompany()->id, QStringLiteral("C"));

        signIn(DemoPeople::linMobile);
        first->reset();
        serverFails_ = true;
        TestAwait::waitFor(first->preLoad());
        QCOMPARE(first->selectedCompany()->id, QStringLiteral("B"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCompanySelect)
#include "tst_company_select.moc"
