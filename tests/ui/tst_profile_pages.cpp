/*
 * Drives the profile area end to end against a development server: the mine page with its personal
 * card, bill figures and side menu, the personal information page with its one-field editor and
 * avatar upload, and the qualification prompt laid over a case area. Each test signs in a demo
 * user, builds the user and organization models as the frame would, and pushes a page onto the
 * window's page stack. It then clicks widgets and checks the recorded server requests and the
 * feedback messages the fixture captured. Pages load asynchronously, so most checks wait with the
 * QTRY macros or on a specific request.
 */
#include "manager/event_bus.h"
#include "net/service/address_service.h"
#include "net/service/file_service.h"
#include "net/service/user_service.h"
#include "support/demo_people.h"
#include "support/shown_widgets.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/animated_number.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/counted_text_edit.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/upload_picture.h"
#include "ui/components/list_cell_title.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/bank_card/bank_card_page.h"
#include "ui/pages/profile/bill_card.h"
#include "ui/components/coming_soon_panel.h"
#include "ui/pages/profile/info_attribute_edit_page.h"
#include "ui/pages/profile/mine_menu.h"
#include "ui/pages/profile/mine_page.h"
#include "ui/pages/profile/person_info_page.h"
#include "ui/pages/profile/personal_info_card.h"
#include "ui/pages/profile/profile_routes.h"
#include "ui/pages/profile/receive_order_info_settings_notify.h"
#include "ui/pages/settings/system_setting_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/profile/mine_model.h"
#include "view_model/profile/receive_order_info_settings_model.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compared against the "path" field of each recorded request; incomePath is the request behind the
// bill figures, which the reload test counts.
const QString incomePath = QStringLiteral("/order-service/expenditureBill/countPWithdrawalAmount");
const QString updatePath = QStringLiteral("/user-service/employeeI/updateEmployeeInfo");
const QString certificationPath = QStringLiteral("/user-service/certification/getByEmployee");

// A JPEG picture whose EXIF orientation says it is to be turned by 90 degrees (orientation 6).
QByteArray turnedJpeg(const QImage &picture) {
    // The picture is first encoded as an ordinary JPEG into memory, and the orientation block is
    // then spliced into those bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    static const char exif[] =
        "\xFF\xE1\x00\x22"
        "Exif\x00\x00"
        "II\x2A\x00\x08\x00\x00\x00"
        "\x01\x00"
        "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
        "\x00\x00\x00\x00";
    // Offset 2 is just past the two-byte JPEG start-of-image marker, so the block becomes the
    // first segment a reader meets; sizeof minus one leaves out the literal's terminating null
    // byte.
    bytes.insert(2, QByteArray(exif, sizeof(exif) - 1));
    return bytes;
}

// Reads a menu row's subtitle from its child QLabel named "cellSubtitle"; a null row or a row
// without that label yields an empty string, which is what the bank cards row is expected to give.
QString subtitleOf(QWidget *row) {
    const auto *label = row ? row->findChild<QLabel *>(QStringLiteral("cellSubtitle")) : nullptr;
    return label ? label->text() : QString();
}

}  // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one; the
// fields hold the models that the pages under test are built from, recreated per test.
class TestProfilePages : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture_;
    std::shared_ptr<UserModel> userModel_;
    std::shared_ptr<CompanySelectModel> companies_;
    // Pages receive only a raw pointer to this model, so it is reset in cleanup after
    // fixture_.cleanup() has run.
    std::unique_ptr<TabModel> tabs_;

    DevServerProcess &server() { return fixture_.server(); }
    QWidget *window() { return fixture_.window().window.get(); }
    RecordingFeedback &feedback() { return fixture_.feedback(); }

    // The signed-in user and the organizations as the frame holds them.
    void signIn(const QString &mobile) {
        fixture_.devServer().signIn(mobile);
        userModel_ = std::make_shared<UserModel>(UserService::instance());
        companies_ = std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
        // Blocks until the organization list has loaded, so a test can read
        // companies_->companies() immediately, as several compare against it.
        TestAwait::waitFor(companies_->loadData());
    }

    MinePage *openMine() {
        // The page gets the tab model, which lets figuresReload drive tab changes and observe the
        // reload they cause.
        auto *page = new MinePage(userModel_, companies_, tabs_.get(), ProfileRoutes::services());
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    PersonInfoPage *openProfile() {
        // A new InfoModel is built for each profile page, over the same user model the tests sign
        // in with.
        auto model = std::make_shared<InfoModel>(UserService::instance(), FileService::instance(), userModel_);
        auto *page = new PersonInfoPage(model, companies_, userModel_);
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    template <typename Page>
    Page *shown() {
        return shownPage<Page>(window());
    }

    // Waits for the action sheet, clicks the one item whose text matches exactly at the centre of
    // its visual rect, and waits until the sheet has closed; zero or several matches fail the
    // comparison.
    void chooseInSheet(const QString &item) {
        ActionListDialog *sheet = nullptr;
        QTRY_VERIFY((sheet = window()->findChild<ActionListDialog *>()));
        const QList<QListWidgetItem *> found = sheet->list()->findItems(item, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {},
                          sheet->list()->visualItemRect(found.first()).center());
        QTRY_VERIFY(!window()->findChild<ActionListDialog *>());
    }

    // Types into the one-field editor and confirms.
    void confirmEditor(const QString &text) {
        InfoAttributeEditPage *editor = nullptr;
        QTRY_VERIFY((editor = shown<InfoAttributeEditPage>()));
        editor->field()->setText(text);
        // Does not wait for the outcome; callers wait on the feedback messages or the page values
        // instead.
        QTest::mouseClick(editor->confirmButton(), Qt::LeftButton);
    }

    // Counts every recorded request with exactly this path, whatever its method, since the last
    // clearRecords; the comparison's bool adds 1 or 0 per request.
    int requestsTo(const QString &path) {
        int count = 0;
        for (const QJsonValue &request : server().requests()) {
            count += request.toObject().value(QStringLiteral("path")).toString() == path;
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init(QString());
        tabs_ = std::make_unique<TabModel>();
    }
    void cleanup() {
        // The fixture is ended and the models released before the result is checked, so a failed
        // check still leaves no models behind for the next test.
        const bool ended = fixture_.cleanup();
        tabs_.reset();
        userModel_.reset();
        companies_.reset();
        QVERIFY(ended);
    }

    void minePageShowsTheUserAndTheFigures() {
        signIn(DemoPeople::linMobile);
        MinePage *page = openMine();
        PersonalInfoCard *card = page->personalCard();
        QCOMPARE(card->name(), DemoPeople::linName);
        QCOMPARE(card->account(), QStringLiteral("账号：") + DemoPeople::linMobile);
        QCOMPARE(card->organizations(), InfoModel::organizationNames(companies_->companies()));
        // The comma check makes sure the comparison above covers a joined list of several names
        // rather than a single one.
        QVERIFY(card->organizations().contains(QLatin1Char(',')));
        QCOMPARE(card->orderStatus(), QStringLiteral("接单中"));
        QVERIFY(!card->description().isEmpty());
        // Only the first figure is waited for; once it has arrived, the withdrawn amount is
        // expected to be set already.
        QTRY_COMPARE(page->billCard()->inReviewText(), QStringLiteral("783.45元"));
        QCOMPARE(page->billCard()->withdrawnText(), QStringLiteral("1,172.56元"));
        QTRY_COMPARE(page->billCard()->withdrawable()->text(), QStringLiteral("2,030.50"));
        QCOMPARE(page->menu()->rowCount(), int(MinePage::entryCount));
        QTRY_COMPARE(subtitleOf(page->menu()->row(MinePage::qualification)), QStringLiteral("已完成资质认证"));
        QVERIFY(!subtitleOf(page->menu()->row(MinePage::eCertificate)).isEmpty());
        // The bank cards row is expected to carry no subtitle at all.
        QCOMPARE(subtitleOf(page->menu()->row(MinePage::bankCards)), QString());
    }

    // Without an organization the card says so; a description that is absent shows nothing.
    void newcomerWithoutOrganization() {
        signIn(DemoPeople::chenMobile);
        UserInfo edited = *userModel_->user();
        // The description is cleared on the server before the page opens, so the page loads a user
        // whose description is absent.
        edited.description.reset();
        TestAwait::waitFor(UserService::instance().updateUserInfo(ProfileUpdateParam::of(edited)));
        MinePage *page = openMine();
        QCOMPARE(page->personalCard()->organizations(), QStringLiteral("您还没有加入任何机构"));
        QTRY_COMPARE(page->personalCard()->description(), QString());
        PersonInfoPage *profile = openProfile();
        QTRY_COMPARE(profile->value(PersonInfoPage::organizationRow), QStringLiteral("您还没有加入任何机构"));
        QCOMPARE(profile->value(PersonInfoPage::descriptionRow), QString());
    }

    // The figures load again on "amountChanged", when the area becomes current, and on F5.
    void figuresReload() {
        signIn(DemoPeople::linMobile);
        MinePage *page = openMine();
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), incomePath));
        // Records are cleared after each expected reload so that the next wait only matches a
        // request caused by the next trigger.
        server().clearRecords();
        EventBus::instance().commit(EventBus::amountChanged);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), incomePath));
        server().clearRecords();
        tabs_->changeSelectPage(3);
        // Selecting page 3 must send no income request, while selecting page 4 right after must
        // send one.
        QCOMPARE(requestsTo(incomePath), 0);
        tabs_->changeSelectPage(4);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), incomePath));
        server().clearRecords();
        page->selectEntry(MinePage::bankCards);
        // The bank card panel must have loaded its grid first, so that the F5 refresh below also
        // covers it.
        QTRY_VERIFY(page->bankCardPage() && page->bankCardPage()->grid()->model()->rowCount() > 0);
        server().clearRecords();
        // The spy is created before the key press so the refreshed signal cannot be missed.
        QSignalSpy refreshed(page, &MinePage::refreshed);
        page->setFocus();
        QTest::keyClick(page, Qt::Key_F5);
        QVERIFY(refreshed.wait());
        // One F5 reloads the income figures, the bank cards and the employee info exactly once
        // each; the employee info is waited for since it may be recorded after refreshed is
        // emitted.
        QCOMPARE(requestsTo(incomePath), 1);
        QCOMPARE(requestsTo(QStringLiteral("/user-service/bankCard/getBankCard")), 1);
        QTRY_COMPARE(requestsTo(QStringLiteral("/user-service/employeeI/getEmployeeInfo")), 1);
    }

    void menuShowsEachEntrysPanel() {
        signIn(DemoPeople::linMobile);
        MinePage *page = openMine();
        // Before any entry is chosen, the panel is the coming-soon placeholder.
        QVERIFY(qobject_cast<ComingSoonPanel *>(page->panel()));
        QTest::mouseClick(page->menu()->row(MinePage::bankCards), Qt::LeftButton);
        QCOMPARE(page->selectedEntry(), int(MinePage::bankCards));
        QVERIFY(qobject_cast<BankCardPage *>(page->panel()));
        QTest::mouseClick(page->menu()->row(MinePage::settings), Qt::LeftButton);
        QVERIFY(qobject_cast<SystemSettingPage *>(page->panel()));
        QVERIFY(page->menu()->row(MinePage::settings)->isSelected());
        QTest::mouseClick(page->menu()->row(MinePage::organizationBills), Qt::LeftButton);
        QVERIFY(qobject_cast<ComingSoonPanel *>(page->panel()));

        // The qualification entry opens its flow and leaves the selection; 林清岚 is certified.
        QTest::mouseClick(page->menu()->row(MinePage::qualification), Qt::LeftButton);
        QCOMPARE(page->selectedEntry(), int(MinePage::organizationBills));
        QWidget *start = nullptr;
        QTRY_VERIFY((start = window()->findChild<QWidget *>(QStringLiteral("qualificationStatus"))));
        QCOMPARE(sideWindowTitleOf(start), QStringLiteral("资质认证"));
    }

    void editingTheProfile() {
        signIn(DemoPeople::chenMobile);
        PersonInfoPage *page = openProfile();
        QTRY_COMPARE(page->value(PersonInfoPage::nameRow), DemoPeople::chenName);
        QCOMPARE(page->value(PersonInfoPage::mobileRow), DemoPeople::chenMobile);

        // An empty name is refused with the hint, and the editor stays.
        QTest::mouseClick(page->row(PersonInfoPage::nameRow), Qt::LeftButton);
        InfoAttributeEditPage *editor = nullptr;
        QTRY_VERIFY((editor = shown<InfoAttributeEditPage>()));
        QCOMPARE(sideWindowTitleOf(editor), QStringLiteral("个人信息"));
        // The character counter is hidden for the name but shown for the description editor, as
        // checked further down.
        QVERIFY(!editor->field()->counter()->isVisible());
        confirmEditor(QString());
        QVERIFY(feedback().shown.contains(QStringLiteral("info:请输入姓名")));
        // After the refusal the editor is still the shown page, so the next confirmEditor call
        // reuses it.
        QVERIFY(shown<InfoAttributeEditPage>());

        // A failed update keeps the old name on the page and out of the next update.
        server().setFault(
            updatePath, QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("保存失败")}},
            1);
        // This update fails with the configured error; the page must still show the original name
        // and no success message.
        confirmEditor(QStringLiteral("陈小雯"));
        QTRY_VERIFY(feedback().shown.contains(QStringLiteral("error:保存失败")));
        QTRY_COMPARE(page->value(PersonInfoPage::nameRow), DemoPeople::chenName);
        QVERIFY(!feedback().shown.contains(QStringLiteral("success:修改成功")));

        QTest::mouseClick(page->row(PersonInfoPage::descriptionRow), Qt::LeftButton);
        QTRY_VERIFY((editor = shown<InfoAttributeEditPage>()));
        QCOMPARE(sideWindowTitleOf(editor), QStringLiteral("个人简介"));
        QVERIFY(editor->field()->counter()->isVisible());
        confirmEditor(QStringLiteral("专注消费金融纠纷"));
        QTRY_VERIFY(feedback().shown.contains(QStringLiteral("success:修改成功")));
        QTRY_COMPARE(page->value(PersonInfoPage::descriptionRow), QStringLiteral("专注消费金融纠纷"));
        // The later description update's body still carries the original name, which shows the
        // refused name did not stay in the model.
        const QJsonObject body = server().lastRequest(updatePath)->value(QStringLiteral("body")).toObject();
        QCOMPARE(body.value(QStringLiteral("employeeName")).toString(), DemoPeople::chenName);
        // The server's stored user also keeps the original name.
        QCOMPARE(TestAwait::waitFor(UserService::instance().getUserInfo()).employeeName,
                 std::optional<QString>(DemoPeople::chenName));
    }

    // Choosing the status in force sends nothing; the other one is stored and shown.
    void orderTakingStatus() {
        signIn(DemoPeople::chenMobile);
        PersonInfoPage *page = openProfile();
        QTRY_COMPARE(page->value(PersonInfoPage::statusRow), QStringLiteral("接单中"));
        server().clearRecords();
        QTest::mouseClick(page->row(PersonInfoPage::statusRow), Qt::LeftButton);
        chooseInSheet(QStringLiteral("接单"));
        // Choosing the status already in force sends no update request.
        QCOMPARE(requestsTo(updatePath), 0);
        QTest::mouseClick(page->row(PersonInfoPage::statusRow), Qt::LeftButton);
        chooseInSheet(QStringLiteral("停止接单"));
        // After the other choice the row shows the new status, and the update body carries the
        // value "2" for it.
        QTRY_COMPARE(page->value(PersonInfoPage::statusRow), QStringLiteral("停止接单"));
        QCOMPARE(server()
                     .lastRequest(updatePath)
                     ->value(QStringLiteral("body"))
                     .toObject()
                     .value(QStringLiteral("orderReceivingStatus"))
                     .toString(),
                 QStringLiteral("2"));
    }

    void nameIsLockedAfterRealNameCertification() {
        signIn(DemoPeople::linMobile);
        PersonInfoPage *page = openProfile();
        QTRY_COMPARE(page->value(PersonInfoPage::nameRow), DemoPeople::linName);
        QTest::mouseClick(page->row(PersonInfoPage::nameRow), Qt::LeftButton);
        // For this certified user the name row only shows a toast and opens no editor.
        QVERIFY(feedback().shown.contains(QStringLiteral("toast:您已完成实名认证，无法修改姓名")));
        QVERIFY(!shown<InfoAttributeEditPage>());
    }

    // The avatar must be a picture; it is stored as the uploaded file's id.
    void avatarUpload() {
        signIn(DemoPeople::chenMobile);
        QTemporaryDir dir;
        QString chosen = writeTestFile(dir, QStringLiteral("note.png"), QByteArray("not a picture"));
        // The replacement captures chosen by reference, so reassigning chosen later changes what
        // the next click picks without installing a new replacement.
        KFilePicker::setDialogReplacement([&chosen](QWidget *, bool, const QStringList &) {
            return QList<KFile>{KFile{chosen, QFileInfo(chosen).fileName()}};
        });
        PersonInfoPage *page = openProfile();
        server().clearRecords();
        QTest::mouseClick(page->row(PersonInfoPage::avatarRow), Qt::LeftButton);
        QVERIFY(feedback().shown.contains(QStringLiteral("error:请选择图片文件")));
        // A file that is not a picture is refused before any upload request is made.
        QCOMPARE(requestsTo(QStringLiteral("/file-service/file/upload")), 0);

        chosen = writeTestFile(dir, QStringLiteral("头像.png"), pngBytes(QSize(80, 80)));
        QTest::mouseClick(page->row(PersonInfoPage::avatarRow), Qt::LeftButton);
        QTRY_VERIFY(feedback().shown.contains(QStringLiteral("success:修改成功")));
        // The replacement is cleared with an empty function once the picker is no longer needed.
        KFilePicker::setDialogReplacement({});
        const std::optional<QString> avatar = TestAwait::waitFor(UserService::instance().getUserInfo()).headImgUrl;
        QVERIFY(avatar && !avatar->isEmpty());
        // The page's avatar view ends up showing the same value the server stores as headImgUrl.
        QTRY_COMPARE(page->avatar()->path(), *avatar);
    }

    // A picture turned by its EXIF orientation goes up upright, under its own name.
    void uploadedPictureIsUpright() {
        // This test needs no sign-in; it only checks UploadPicture::prepare against local files.
        QTemporaryDir dir;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        const QString path = writeTestFile(dir, QStringLiteral("turned.jpg"), turnedJpeg(picture));
        // Confirms the reader sees the rotation in the written file before prepare is called.
        QCOMPARE(QImageReader(path).transformation(), QImageIOHandler::TransformationRotate90);
        const std::optional<QString> prepared = UploadPicture::prepare(path);
        QVERIFY(prepared);
        // The prepared picture is written to a different path but keeps the original file name.
        QVERIFY(*prepared != path);
        QCOMPARE(QFileInfo(*prepared).fileName(), QStringLiteral("turned.jpg"));
        QImageReader upright(*prepared);
        upright.setAutoTransform(false);
        // With auto-transform off, reading 20 by 40 from a 40 by 20 source shows the pixels
        // themselves were rotated, not just tagged.
        QCOMPARE(upright.read().size(), QSize(20, 40));

        const QString plain = writeTestFile(dir, QStringLiteral("plain.png"), pngBytes(QSize(10, 10)));
        // A picture without an orientation tag comes back as its own path, unchanged.
        QCOMPARE(UploadPicture::prepare(plain), std::optional<QString>(plain));
    }

    // Three cases: a user whose certification is pending sees the prompt, while a certified user
    // and a user without an organization do not.
    void qualificationPrompt_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("shows");
        QTest::newRow("pending certification") << DemoPeople::wangMobile << true;
        QTest::newRow("certified") << DemoPeople::linMobile << false;
        QTest::newRow("no organization") << DemoPeople::chenMobile << false;
    }
    // Laid over the case area only for a member whose qualification is not certified; "前往认证" opens the
    // flow where the entry rule says, and its closing loads again.
    void qualificationPrompt() {
        QFETCH(QString, mobile);
        QFETCH(bool, shows);
        signIn(mobile);
        auto *area = new QWidget();
        fixture_.window().stack->push(area, PageStack::Transition::none);
        server().clearRecords();
        auto model = std::make_shared<ReceiveOrderInfoSettingsModel>(UserService::instance(), companies_);
        auto *prompt = new ReceiveOrderInfoSettingsNotify(model, companies_, userModel_, tabs_.get(), area);
        // When the prompt must stay hidden, a user with organizations still causes exactly one
        // certification request, and a user without any causes none.
        if (!shows) {
            if (!companies_->companies().isEmpty()) {
                QVERIFY(server().waitForRequest(QStringLiteral("GET"), certificationPath));
            }
            // Lets pending events run so a late show would be caught by the visibility check.
            QCoreApplication::processEvents();
            QVERIFY(!prompt->isVisible());
            QCOMPARE(requestsTo(certificationPath), companies_->companies().isEmpty() ? 0 : 1);
            return;
        }
        QTRY_VERIFY(prompt->isVisible());
        // The prompt covers the whole area it was laid over.
        QCOMPARE(prompt->geometry(), area->rect());
        server().clearRecords();
        // Changing the tab selection loads the certification again.
        tabs_->changeSelectPage(1);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), certificationPath));
        server().clearRecords();
        QTest::mouseClick(prompt->certifyButton(), Qt::LeftButton);
        QWidget *start = nullptr;
        QTRY_VERIFY((start = window()->findChild<QWidget *>(QStringLiteral("qualificationStatus"))));
        // Finishing the qualification side window must trigger another certification request.
        RightWindow::of(start)->finish();
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), certificationPath));
    }
};

QTEST_MAIN(TestProfilePages)
#include "tst_profile_pages.moc"
