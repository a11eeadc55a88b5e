// Renders every page and dialog with demo data into PNG files:
//   chenglan-screenshots <folder>
#include "address_book_shots.h"
#include "area_shots.h"
#include "bank_card_shots.h"
#include "case_detail_shots.h"
#include "case_shots.h"
#include "case_window_shots.h"
#include "config/build_config.h"
#include "contact_shots.h"
#include "file_shots.h"
#include "form_gallery_page.h"
#include "gallery_page.h"
#include "home_shots.h"
#include "manager/memory_credential_store.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/user_service.h"
#include "news_shots.h"
#include "organization_panel_shots.h"
#include "organization_shots.h"
#include "profile_shots.h"
#include "repayment_shots.h"
#include "review_list_shots.h"
#include "review_shots.h"
#include "settings_shots.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/components/refresh_list_view.h"
#include "ui/components/window_feedback.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/company_select_dialog.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/navigation/plain_text_page.h"
#include "ui/navigation/root_window.h"
#include "ui/pages/page_routes.h"
#include "ui/pages/root/root_routes.h"
#include "ui/pages/root/tab_page.h"
#include "ui/pages/session/login_page.h"
#include "ui/pages/session/session_routes.h"
#include "ui/pages/session/update_dialog.h"
#include "ui/style/theme.h"
#include "view_model/base/refresh_controller.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/user_model.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace {

// Each braced block owns its own AppWindow, which is destroyed at the block's end, so the next
// picture starts from a fresh window.
void shootSignInPages() {
    {
        AppWindow app(QSize(1200, 760));
        // Transition::none puts the page in place at once, with no push animation running.
        app.stack->push(AppRouter::generateRoute(QStringLiteral("splash")).page, PageStack::Transition::none);
        wait(300);
        save(&app.window, QStringLiteral("page_splash_consent"));
    }
    {
        AppWindow app(QSize(1200, 760));
        app.stack->push(SessionRoutes::loginPage(), PageStack::Transition::none);
        wait(600);
        save(&app.window, QStringLiteral("page_login_landscape"));
        // Resizing the window does not resize the page stack here, so its geometry is set to the
        // window's rect by hand before the portrait picture.
        app.window.resize(600, 900);
        app.stack->setGeometry(app.window.rect());
        save(&app.window, QStringLiteral("page_login_portrait"));
    }
    // hasUpdate is set to true, and the path and numbered change list fill the dialog's fields.
    shoot(QStringLiteral("dialog_update"), [](QWidget *window) {
        AppRemoteVersionInfo info;
        info.hasUpdate = true;
        info.path = QStringLiteral("https://mediate.chenglan.cn/download");
        info.content = QStringLiteral("1. 案件列表加载更快\n2. 还款记录支持按月份筛选\n3. 修复若干已知问题");
        UpdateDialog::show(window, info);
    });
}

// Walks every tab of the frame and saves each one. It then posts two notices through the devserver
// and saves the message tab in a narrower window. Last, it saves the organization menu and a
// security alert.
void shootFrame() {
    AppWindow app(QSize(1200, 760));
    TabPage *frame = showFrame(app);
    // One picture per tab, named by index: frame_area_0 up to frame_area_<tabCount - 1>.
    for (int index = 0; index < TabPage::tabCount; ++index) {
        frame->changeSelectPage(index);
        wait(300);
        save(&app.window, QStringLiteral("frame_area_%1").arg(index));
    }
    wait(1200);  // connected and subscribed; the opened message centre cleared the flag
    // This asks the devserver's /dev/notices endpoint to send a notice to Lin's mobile. The
    // frame_unread_dot picture is taken after it.
    devPost(QStringLiteral("/dev/notices?mobile=") + DemoPeople::linMobile + QStringLiteral("&command=1030101"));
    wait(800);
    save(&app.window, QStringLiteral("frame_unread_dot"));
    // This second notice carries a JSON body: a long title and a content object of labelled
    // fields, with a long remark among them.
    devPost(QStringLiteral("/dev/notices?mobile=") + DemoPeople::linMobile + QStringLiteral("&command=105"),
            QJsonObject{{QStringLiteral("title"), QStringLiteral("案件调解进展提醒：请尽快联系债务人并更新调解记录")},
                        {QStringLiteral("content"),
                         QJsonObject{{QStringLiteral("案件编号"), QStringLiteral("(2026)浙0106民调字第0318号")},
                                     {QStringLiteral("债务人"), QStringLiteral("赵建华")},
                                     {QStringLiteral("截止日期"), QStringLiteral("2026-12-20")},
                                     {QStringLiteral("备注"), QStringLiteral("债务人已表示愿意分期还款，请在截止日期前"
                                                                              "提交还款协议及相关证明材料，逾期将转交机构管理员处理")}}}});
    // Tab 3's top page is searched for a RefreshListView and pulled to refresh so it can load the
    // new notice. If none is found, the picture is still taken.
    frame->changeSelectPage(3);
    if (auto *messages = frame->tabStack(3)->top()->findChild<RefreshListView *>()) {
        messages->pullToRefresh();
    }
    wait(800);
    // The window is narrowed to 900 wide and the stack follows it, so the long notice is laid out
    // in less width.
    app.window.resize(900, 760);
    app.stack->setGeometry(app.window.rect());
    wait(300);
    save(&app.window, QStringLiteral("frame_message_long_notice"));
    // The window returns to 1200 wide and tab 0 before the menu, because the menu is anchored on
    // tab 0's top page.
    app.window.resize(1200, 760);
    app.stack->setGeometry(app.window.rect());
    frame->changeSelectPage(0);
    wait(300);
    // The menu is saved only when show returns one, and the menu itself is saved, not the window.
    // It is closed afterwards so it does not linger over later shots.
    if (QMenu *menu = CompanySelectDialog::show(frame->tabStack(0)->top(), *CompanySelectModel::instance())) {
        wait(300);
        save(menu, QStringLiteral("menu_organization"));
        menu->close();
    }
    // The alert is saved right after it is shown, with no wait in between.
    frame->showSecurityAlert(QStringLiteral("该账号已在其他设备上登录，请重新登录！"));
    save(&app.window, QStringLiteral("frame_security_alert"));
}

}  // namespace

// The order here matters. The QApplication must exist before any widget, the routes and theme come
// before pages are built, and storage is initialised before any shot signs someone in. The
// pictures are then taken one group after another.
int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    registerPageRoutes();
    Theme::apply(application);
    // The output folder is the first argument, or "screenshots" in the current directory when
    // there is none. mkpath also creates missing parent folders.
    const QString outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outputDir);
    setOutputDir(outputDir);
    // The full argument list, including the folder, is passed to applyOverrides.
    buildConfig().hosts.applyOverrides(QApplication::arguments());
    buildConfig().flavor = Flavor::production;
    // The settings file lives in a temporary directory that is removed when main returns, and
    // credentials are held in memory. As a result, no run leaves stored state behind.
    QTemporaryDir settings;
    // waitFor blocks until StorageManager::init finishes.
    QCoro::waitFor(StorageManager::init(StorageManager::Options{
        settings.filePath(QStringLiteral("settings.ini")), std::make_shared<MemoryCredentialStore>()}));
    shootSignInPages();
    shootFrame();
    FileShots::shootAll();
    CaseShots::shootAll();
    // AreaShots is handed the shoot helper as an argument.
    AreaShots::shootAll(shoot);

    {
        // Like the other braced blocks, the gallery is a stack widget that is shown, saved and
        // destroyed at the block's end.
        GalleryPage gallery;
        gallery.resize(1200, 900);
        gallery.show();
        save(&gallery, QStringLiteral("gallery_components"));
    }
    {
        FormGalleryPage forms;
        forms.resize(1200, 900);
        forms.show();
        save(&forms, QStringLiteral("gallery_forms"));
    }
    {
        // There are 30 rows. The case number is padded to four digits and the amount is i × 1250;
        // for example, i = 7 gives "0007" and 8750.
        QStringListModel rows;
        QStringList texts;
        for (int i = 1; i <= 30; ++i) {
            texts << QStringLiteral("（2024）调字第%1号  张某某  欠款 %2 元").arg(i, 4, 10, QLatin1Char('0')).arg(i * 1250);
        }
        rows.setStringList(texts);
        RefreshController controller;
        RefreshListView list;
        list.resize(600, 500);
        list.setModel(&rows);
        // Both refresh callbacks do nothing, so beginRefresh loads no new rows. The list keeps its
        // 30 rows while the controller is in its refresh.
        list.bind(&controller, [] {}, [] {});
        controller.beginRefresh();
        list.show();
        save(&list, QStringLiteral("component_refresh_list"));
    }
    {
        // The unique_ptr owns the page that noRoute returns and deletes it at the block's end.
        std::unique_ptr<PlainTextPage> page(PlainTextPage::noRoute(QStringLiteral("caseStatistics")));
        page->resize(800, 500);
        page->show();
        save(page.get(), QStringLiteral("page_no_route"));
    }
    // Cancel and confirm texts are both set, so the alert is pictured with two buttons.
    shoot(QStringLiteral("dialog_center_alert"), [](QWidget *window) {
        CenterAlert::Options options;
        options.title = QStringLiteral("确认是否接单？");
        options.content = QStringLiteral("接单后请在规定时间内联系债务人并更新调解进度。");
        options.cancel = QStringLiteral("取消");
        options.confirmText = QStringLiteral("确认");
        CenterAlert::show(window, options);
    });
    shoot(QStringLiteral("dialog_text_input"), [](QWidget *window) {
        DialogHelper::showTextInputDialog(window, QStringLiteral("请输入退回原因"), QStringLiteral("退回案件"));
    });
    shoot(QStringLiteral("dialog_date_picker"), [](QWidget *window) { DialogHelper::showDatePickerDialog(window); });
    shoot(QStringLiteral("dialog_action_list"), [](QWidget *window) {
        DialogHelper::showPaymentModelPicker(window, [](PaymentModeEnum) {});
    });
    shoot(QStringLiteral("dialog_right_window"), [](QWidget *window) {
        auto *content = new QLabel(QStringLiteral("  侧边窗口的内容"));
        content->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        DialogHelper::showRightWindow(content, window, QStringLiteral("选择银行卡"));
    });
    // The overlay and toast callbacks ignore the window they are given and call Feedback without a
    // parent.
    shoot(QStringLiteral("overlay_loading"), [](QWidget *) { Feedback::showLoading(); });
    shoot(QStringLiteral("overlay_error"), [](QWidget *) { Feedback::showError(QStringLiteral("该案件已被接单")); });
    shoot(QStringLiteral("overlay_success"), [](QWidget *) { Feedback::showSuccess(QStringLiteral("提交成功")); });
    // Both toasts are shown in the same shot, so one picture holds the two.
    shoot(QStringLiteral("toast"), [](QWidget *) {
        Feedback::toast(QStringLiteral("网络连接异常,请检查网络或稍后重试"));
        Feedback::toast(QStringLiteral("已复制"));
    });
    // The remaining groups run one after another in this order.
    CaseWindowShots::shootAll();
    ReviewShots::shootAll();
    RepaymentShots::shootAll();
    HomeShots::shootAll();
    NewsShots::shootAll();
    ReviewListShots::shootAll();
    ContactShots::shootAll();
    CaseDetailShots::shootAll();
    ProfileShots::shootAll();
    BankCardShots::shootAll();
    SettingsShots::shootAll();
    OrganizationShots::shootAll();
    AddressBookShots::shootAll();
    OrganizationPanelShots::shootAll();
    return 0;
}
