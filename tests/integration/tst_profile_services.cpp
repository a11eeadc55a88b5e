/*
 * Integration tests that drive profile view models and services against a dev server: income
 * figures from seeded bills, refused and failed profile updates, avatar checks and the
 * certification prompt. Each test signs in a demo person, awaits a model or service coroutine with
 * TestAwait::waitFor, then checks the model, the profile the server returns from getUserInfo, and
 * the last recorded request body. Faults are set per path with a count of 1, and the tests rely on
 * the next call to that path going through. The fixture's init and cleanup run around every test,
 * and a failed cleanup fails the test.
 */
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/api/api_client.h"
#include "net/service/address_service.h"
#include "net/service/expenditure_service.h"
#include "net/service/file_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/refusal_of.h"
#include "support/service_fixture.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "support/wait_for.h"
#include "util/money.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/profile/mine_model.h"
#include "view_model/profile/receive_order_info_settings_model.h"
#include "view_model/session/user_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used both for injecting update faults and for reading back what the last update sent.
const QString updatePath = QStringLiteral("/user-service/employeeI/updateEmployeeInfo");
// A fault here makes MineModel::initData fail.
const QString incomePath = QStringLiteral("/order-service/expenditureBill/countPWithdrawalAmount");

// The demo seed's bills of 林清岚, in fen: three to withdraw, two in a withdrawal under review, three paid
// out in two withdrawals.
constexpr qint64 linCanWithdraw = 128000 + 45050 + 30000;
// 66000 + 12345 = 78345 fen, shown as the grouped yuan string of that sum.
constexpr qint64 linInReview = 66000 + 12345;
// 88800 + 23456 + 5000 = 117256 fen, which is the literal "1,172.56" checked in the income test.
constexpr qint64 linWithdrawn = 88800 + 23456 + 5000;

}  // namespace

class TestProfileServices : public QObject {
    Q_OBJECT

private:
    ServiceFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    static UserService &users() { return UserService::instance(); }

    // The tests call this without a separate signIn, so the session comes from signedInUserModel
    // for that mobile.
    std::shared_ptr<InfoModel> infoModelOf(const QString &mobile) {
        return std::make_shared<InfoModel>(users(), FileService::instance(),
                                           fixture_.devServer().signedInUserModel(mobile));
    }

    // The profile as the server keeps it.
    UserInfo storedProfile() { return TestAwait::waitFor(users().getUserInfo()); }

    // With no recorded request this yields an empty object, so key lookups give an undefined value
    // instead of failing.
    QJsonObject lastUpdateBody() {
        const std::optional<QJsonObject> request = server().lastRequest(updatePath);
        return request ? request->value(QStringLiteral("body")).toObject() : QJsonObject();
    }

    // The temporary directory lives until the upload has been awaited and is removed on return; a
    // reply without a fileId gives an empty string.
    QString upload(const QString &name, const QByteArray &content) {
        QTemporaryDir dir;
        const FileUploadInfo stored =
            TestAwait::waitFor(FileService::instance().upload(writeTestFile(dir, name, content)));
        return stored.fileId.value_or(QString());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void incomeFiguresAgreeWithTheSeededBills() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        auto model = std::make_shared<MineModel>(ExpenditureService::instance());
        // Before any load, the in-review figure reads as zero yuan.
        QCOMPARE(model->inReviewWithdrawal(), QStringLiteral("0.00"));
        TestAwait::waitFor(model->initData());
        QCOMPARE(model->viewState(), ViewState::idle);
        // canWithdrawal is compared as raw fen, while the other two figures are grouped yuan
        // strings.
        QCOMPARE(model->canWithdrawal(), linCanWithdraw);
        QCOMPARE(model->inReviewWithdrawal(), Money::groupedYuan(linInReview));
        QCOMPARE(model->totalWithdrawal(), Money::groupedYuan(linWithdrawn));
        QCOMPARE(model->totalWithdrawal(), QStringLiteral("1,172.56"));
    }

    // A failed load tells its message and keeps the figures of the last one.
    void failedIncomeLoadKeepsTheFigures() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        auto model = std::make_shared<MineModel>(ExpenditureService::instance());
        TestAwait::waitFor(model->initData());
        // A one-shot 500 with a message, so only the second load fails.
        server().setFault(
            incomePath,
            QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("统计服务繁忙")}}, 1);
        TestAwait::waitFor(model->initData());
        QVERIFY(model->isError());
        QCOMPARE(model->canWithdrawal(), linCanWithdraw);
        // The toast may arrive through the event loop after the await, hence the retrying check.
        QTRY_VERIFY(fixture_.shown().contains(QStringLiteral("toast:统计服务繁忙")));
    }

    // 林清岚 passed the real-name check: her name cannot change. The refused name stays out of the
    // model and the store, and the next update carries the stored name, not the refused one.
    void refusedUpdateIsNeitherKeptNorSentAgain() {
        auto model = infoModelOf(DemoPeople::linMobile);
        // upNickName resolves false when the server refuses the name.
        QVERIFY(!TestAwait::waitFor(model->upNickName(QStringLiteral("林小岚"))));
        QVERIFY(fixture_.shown().contains(QStringLiteral("error:已实名认证，无法修改姓名")));
        QCOMPARE(model->user()->employeeName, std::optional<QString>(DemoPeople::linName));
        QCOMPARE(storedProfile().employeeName, std::optional<QString>(DemoPeople::linName));

        QVERIFY(TestAwait::waitFor(model->upUserDesc(QStringLiteral("擅长金融借款纠纷调解。"))));
        // The next update still sends the stored name, so the refused name was not kept in the
        // model to be sent again.
        QCOMPARE(lastUpdateBody().value(QStringLiteral("employeeName")).toString(), DemoPeople::linName);
        QCOMPARE(model->user()->description, std::optional<QString>(QStringLiteral("擅长金融借款纠纷调解。")));
        QCOMPARE(storedProfile().description, std::optional<QString>(QStringLiteral("擅长金融借款纠纷调解。")));
    }

    // The same when the request itself fails on the way.
    void failedRequestIsNotSentAgain() {
        auto model = infoModelOf(DemoPeople::chenMobile);
        // A one-shot 502 on the update path, so the following update succeeds.
        server().setFault(updatePath, QJsonObject{{QStringLiteral("status"), 502}}, 1);
        QVERIFY(!TestAwait::waitFor(model->upReceiveStatus(ReceiveOrderStatus::unReceive)));
        // The status stays "1" because the failed unReceive change was not applied.
        QCOMPARE(model->user()->orderReceivingStatus, QStringLiteral("1"));
        QVERIFY(TestAwait::waitFor(model->upNickName(QStringLiteral("陈晓文"))));
        const QJsonObject body = lastUpdateBody();
        // The successful update carries the old status, not the one whose request failed.
        QCOMPARE(body.value(QStringLiteral("orderReceivingStatus")).toString(), QStringLiteral("1"));
        QCOMPARE(body.value(QStringLiteral("employeeName")).toString(), QStringLiteral("陈晓文"));
        QCOMPARE(storedProfile().employeeName, std::optional<QString>(QStringLiteral("陈晓文")));
    }

    void updateRefusals_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("blank name") << "employeeName" << QJsonValue(QStringLiteral("  ")) << "姓名不能为空";
        // A null value stands for a missing name and gets the same refusal as a blank one.
        QTest::newRow("no name") << "employeeName" << QJsonValue() << "姓名不能为空";
        QTest::newRow("eleven characters")
            << "employeeName" << QJsonValue(QStringLiteral("一二三四五六七八九十一")) << "姓名不能超过10个字";
        // 101 characters, one past the 100-character limit named in the refusal.
        QTest::newRow("long description")
            << "description" << QJsonValue(QString(101, QChar(u'述'))) << "个人简介不能超过100个字";
        QTest::newRow("unknown status") << "orderReceivingStatus" << QJsonValue(QStringLiteral("3"))
                                        << "接单状态不正确";
        QTest::newRow("avatar of nobody")
            << "headImgUrl" << QJsonValue(QStringLiteral("no-such-file")) << "头像图片无效，请重新上传";
    }
    // Every refusal changes nothing.
    void updateRefusals() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, refusal);
        fixture_.devServer().signIn(DemoPeople::chenMobile);
        const UserInfo before = storedProfile();
        // Builds a valid body from the stored profile, turns it into a QJsonObject through JSON
        // text, then overwrites one key, so each row breaks exactly one field; the request goes
        // straight through ApiClient rather than a model.
        ProfileUpdateParam param = ProfileUpdateParam::of(before);
        const QJsonObject valid = QJsonDocument::fromJson(param.toOrderedJson().toJson()).object();
        QJsonObject body = valid;
        body.insert(key, value);
        HttpRequest request = HttpRequest::to("POST", updatePath);
        request.jsonBody = body;
        QCOMPARE(refusalOf(ApiClient::instance().send(request)), refusal);
        // Comparing the full JSON of the profile before and after shows that no field changed.
        QCOMPARE(storedProfile().toJson(), before.toJson());
    }

    // An avatar is a picture the user uploaded: another's file, or a file that is no picture, is refused;
    // the user's own picture is stored as its file id.
    void avatarIsTheCallersOwnPicture() {
        fixture_.devServer().signIn(DemoPeople::linMobile);
        // 林清岚 uploads the picture; infoModelOf then signs in 陈 so that the file belongs to another
        // user.
        const QString linsPicture = upload(QStringLiteral("lin.png"), pngBytes(QSize(40, 40)));
        auto model = infoModelOf(DemoPeople::chenMobile);
        UserInfo edited = *model->user();
        edited.headImgUrl = linsPicture;
        QCOMPARE(refusalOf(users().updateUserInfo(ProfileUpdateParam::of(edited))),
                 QStringLiteral("头像图片无效，请重新上传"));
        // An upload that succeeds but holds non-picture bytes is refused as an avatar too.
        edited.headImgUrl = upload(QStringLiteral("note.png"), QByteArray("not a picture"));
        QCOMPARE(refusalOf(users().updateUserInfo(ProfileUpdateParam::of(edited))),
                 QStringLiteral("头像图片无效，请重新上传"));

        QTemporaryDir dir;
        QVERIFY(TestAwait::waitFor(
            model->upAvatar(writeTestFile(dir, QStringLiteral("我的头像.png"), pngBytes(QSize(64, 64))))));
        const std::optional<QString> avatar = storedProfile().headImgUrl;
        // The stored avatar is a non-empty file id, not a URL.
        QVERIFY(avatar && !avatar->isEmpty() && !avatar->startsWith(QLatin1String("http")));
        QCOMPARE(model->user()->headImgUrl, avatar);
        // The update sent for the avatar has serviceAreaList as null.
        QCOMPARE(lastUpdateBody().value(QStringLiteral("serviceAreaList")), QJsonValue());
    }

    // The case area asks for certification only with an organization selected and the certification not passed.
    void promptShowsForUncertifiedMembers_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("shows");
        QTest::newRow("certified") << DemoPeople::linMobile << false;
        QTest::newRow("pending") << DemoPeople::wangMobile << true;
        QTest::newRow("no organization") << DemoPeople::chenMobile << false;
    }
    void promptShowsForUncertifiedMembers() {
        QFETCH(QString, mobile);
        QFETCH(bool, shows);
        fixture_.devServer().signIn(mobile);
        // The company model loads through the given callable, here the signed-in user's companies.
        auto companies =
            std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
        TestAwait::waitFor(companies->loadData());
        auto model = std::make_shared<ReceiveOrderInfoSettingsModel>(users(), companies);
        // The prompt stays hidden until load has run.
        QVERIFY(!model->shows());
        // Clearing records makes lastRequest below see only requests from load.
        server().clearRecords();
        TestAwait::waitFor(model->load());
        QCOMPARE(model->shows(), shows);
        // The certification lookup is requested only when the user has at least one company, which
        // is why the member without an organization gets no prompt.
        QCOMPARE(server().lastRequest(QStringLiteral("/user-service/certification/getByEmployee")).has_value(),
                 !companies->companies().isEmpty());
    }
};

QTEST_MAIN(TestProfileServices)
#include "tst_profile_services.moc"
