/*
 * Builds the settings column inside a scroll area and keeps it in step with SystemSettingsModel.
 * The constructor connects changed to showModel, paints once with the current values, and then
 * asks the model to load. The security and agreement rows open action lists that lead to other
 * pages. The push switch and cache row run model work under a progress or loading indicator, and
 * the version row re-runs initData around the update offer. Tasks and callbacks copy the model or
 * hold it weakly, and the page disposes it on destruction. On macOS the version row has no tap and
 * the download row is not created.
 */
#include "ui/pages/settings/system_setting_page.h"

#include "config/build_config.h"
#include "manager/event_bus.h"
#include "manager/feedback.h"
#include "ui/components/h_divider.h"
#include "ui/components/list_cell_title.h"
#include "ui/components/switch_button.h"
#include "ui/components/url_launcher.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/session/update_dialog.h"
#include "ui/pages/settings/account_cancellation_page.h"
#include "ui/pages/settings/login_device_page.h"
#include "ui/pages/settings/update_phone_verify_old_page.h"
#include "ui/pages/web/web_page.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/device.h"
#include "view_model/settings/system_settings_model.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The icon is rendered at the given device pixel ratio so it matches the screen density.
QLabel *arrow(qreal ratio) {
    auto *label = new QLabel();
    label->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14),
                                       Theme::faintText(), ratio));
    return label;
}

// Finds a label of the cell by object name and does nothing when the cell has no such label. An
// invalid color, which is the default, leaves the label's style untouched.
void setCellText(ListCellTitle *row, const char *label, const QString &text, const QColor &color = QColor()) {
    if (auto *shown = row->findChild<QLabel *>(QLatin1String(label))) {
        shown->setText(text);
        if (color.isValid()) {
            Theme::styleTextOverPaint(shown, 13, color);
        }
    }
}

}  // namespace

SystemSettingPage::SystemSettingPage(std::shared_ptr<SystemSettingsModel> model, Services services, QWidget *parent)
    : QWidget(parent), model_(std::move(model)), services_(std::move(services)) {
    setObjectName(QStringLiteral("systemSettingPage"));
    Theme::fillBackground(this, Qt::white);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildColumn());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    connect(model_.get(), &BaseModel::changed, this, &SystemSettingPage::showModel);
    // showModel runs before initData so the rows already have text before the first change
    // arrives.
    showModel();
    model_->initData();
}

SystemSettingPage::~SystemSettingPage() { model_->dispose(); }

ListCellTitle *SystemSettingPage::arrowRow(const QString &title, std::function<void()> onTap,
                                           const QString &objectName) {
    ListCellTitle::Settings settings;
    settings.title = title;
    settings.subtitle = QStringLiteral(" ");  // replaced by the model's texts where the row has one
    // A row without a tap handler gets no arrow, which is how the macOS version row stays plain.
    settings.trailing = onTap ? arrow(devicePixelRatioF()) : nullptr;
    settings.onTap = std::move(onTap);
    settings.padding = QMargins(0, 0, 0, 0);
    auto *row = new ListCellTitle(settings);
    row->setObjectName(objectName);
    // The placeholder space is cleared again through the cellSubtitle label. showModel later
    // writes the version row's subtitle into that same label.
    setCellText(row, "cellSubtitle", QString());
    return row;
}

QWidget *SystemSettingPage::buildColumn() {
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("settingsColumn"));
    column->setMaximumWidth(maxWidth);
    pushSwitch_ = new SwitchButton();
    pushSwitch_->setObjectName(QStringLiteral("newsPushSwitch"));
    pushSwitch_->setAccessibleName(QStringLiteral("消息推送"));
    // The switch hands the wanted state to changePush and receives its task.
    pushSwitch_->setChangeHandler([this](bool wanted) { return changePush(wanted); });
    ListCellTitle::Settings push;
    push.title = QStringLiteral("消息推送");
    push.trailing = pushSwitch_;
    push.padding = QMargins(0, 0, 0, 0);
    auto *pushRow = new ListCellTitle(push);
    auto *note = new QLabel(QStringLiteral("要开启或关闭推送通知，可在系统“设置”-“应用通知”中 进行设置"));
    note->setWordWrap(true);
    Theme::styleText(note, 12, Theme::mutedText());
    security_ = arrowRow(
        QStringLiteral("账户安全"), [this] { openSecurity(); }, QStringLiteral("securityRow"));
    // The cache and version rows start with empty titles, which showModel fills from the model.
    cache_ = arrowRow(
        QString(), [this] { askClearCache(); }, QStringLiteral("cacheRow"));
    agreements_ = arrowRow(
        QStringLiteral("服务协议和隐私政策"), [this] { openAgreements(); }, QStringLiteral("agreementRow"));
    const bool macOS = Device::isMacOS();
    // On macOS the handler is empty, so the version row has neither an arrow nor an update check,
    // and download_ stays null.
    version_ = arrowRow(
        QString(), macOS ? std::function<void()>() : [this] { checkVersion(); }, QStringLiteral("versionRow"));
    if (!macOS) {
        download_ = arrowRow(
            QStringLiteral("软件下载"), [] { UrlLauncher::open(buildConfig().downloadUrl()); },
            QStringLiteral("downloadRow"));
    }
    logout_ = new QPushButton(QStringLiteral("退出登录"));
    logout_->setObjectName(QStringLiteral("logoutButton"));
    logout_->setFixedHeight(44);
    logout_->setFont(Theme::font(15));
    logout_->setCursor(Qt::PointingHandCursor);
    logout_->setStyleSheet(Theme::filledButtonStyle(22));
    connect(logout_, &QPushButton::clicked, this, [] { EventBus::instance().commit(EventBus::logout); });

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 12, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(pushRow);
    layout->addWidget(note);
    layout->addSpacing(8);
    // A null row, which is the download row on macOS, is skipped together with its divider.
    for (ListCellTitle *row : {security_, cache_, agreements_, version_, download_}) {
        if (row) {
            layout->addWidget(new HDivider(column));
            layout->addWidget(row);
        }
    }
    layout->addSpacing(36);
    layout->addWidget(logout_);
    layout->addStretch();
    return column;
}

void SystemSettingPage::showModel() {
    // While the switch is changing, the model's older value is not pushed onto it.
    if (!pushSwitch_->isChanging()) {
        pushSwitch_->setChecked(model_->newsStatus());
    }
    // The title embeds the model's cache size text in full-width brackets, while the accessible
    // name leaves the size out.
    setCellText(cache_, "cellTitle", QStringLiteral("清除缓存（") + model_->cacheSize() + QStringLiteral("）"));
    cache_->setAccessibleName(QStringLiteral("清除缓存"));
    setCellText(version_, "cellTitle", QStringLiteral("系统版本：V") + model_->versionName());
    version_->setAccessibleName(QStringLiteral("系统版本：V") + model_->versionName());
    // On macOS the version subtitle stays empty.
    if (!Device::isMacOS()) {
        const bool newVersion = model_->isHaveNewVersion();
        setCellText(version_, "cellSubtitle",
                    newVersion ? QStringLiteral("获取最新版本") : QStringLiteral("已是最新版本"),
                    newVersion ? Theme::brand() : Theme::mutedText());
    }
}

// The switch moves at once; a refused change moves it back.
QCoro::Task<bool> SystemSettingPage::changePush(bool wanted) {
    const std::shared_ptr<SystemSettingsModel> model = model_;
    QCoro::Task<bool> request = model->setNewsNotify(wanted);
    // The progress dialog wraps the request, and the copied model pointer keeps the model alive
    // across the await.
    const bool stored = co_await showProgressDialog(std::move(request));
    co_return stored;
}

void SystemSettingPage::openSecurity() {
    QPointer<SystemSettingPage> self(this);
    DialogHelper::showActionList(
        this, {QStringLiteral("修改登录手机号"), QStringLiteral("登录设备管理"), QStringLiteral("账户注销")},
        [self](std::optional<int> index) {
            if (!self || !index) {
                return;
            }
            UserService &users = self->services_.users;
            if (*index == 0) {
                UpdatePhoneVerifyOldPage::show(self, users, self->services_.userModel);
            } else if (*index == 1) {
                LoginDevicePage::show(self, users);
            } else {
                AccountCancellationPage::show(self, users);
            }
        });
}

void SystemSettingPage::askClearCache() {
    QPointer<SystemSettingPage> self(this);
    CenterAlert::Options options;
    options.title = QStringLiteral("是否清除缓存？");
    options.content = QStringLiteral("清除缓存后，不会丢失你的设备数据和个人信息");
    options.cancel = QStringLiteral("取消");
    options.confirmText = QStringLiteral("立即清除");
    options.confirmCallback = [self] {
        if (self) {
            self->clearCache();
        }
    };
    CenterAlert::show(this, options);
}

// The loading indicator stays up until the model's clearing finishes, and then the success message
// replaces it.
QCoro::Task<> SystemSettingPage::clearCache() {
    const std::shared_ptr<SystemSettingsModel> model = model_;
    Feedback::showLoading(QStringLiteral("正在清除"));
    QCoro::Task<> clearing = model->clearCacheFile();
    co_await std::move(clearing);
    Feedback::dismissLoading();
    Feedback::showSuccess(QStringLiteral("已清空全部缓存"));
}

void SystemSettingPage::openAgreements() {
    QPointer<SystemSettingPage> self(this);
    DialogHelper::showActionList(
        this, {QStringLiteral("服务协议"), QStringLiteral("隐私政策")}, [self](std::optional<int> index) {
            if (!self || !index) {
                return;
            }
            WebPage::nav(self, *index == 0 ? buildConfig().userAgreementUrl() : buildConfig().privacyAgreementUrl());
        });
}

// With a new version, the update offer first; the check runs again when it closes.
void SystemSettingPage::checkVersion() {
    // Without a new version the tap only reloads, which refreshes the version subtitle.
    if (!model_->isHaveNewVersion()) {
        model_->initData();
        return;
    }
    // The weak pointer lets the finish callback reload only if the model still exists when the
    // dialog closes. Whichever way the dialog finishes, the model then reloads.
    const std::weak_ptr<SystemSettingsModel> weak = model_;
    UpdateDialog::show(this, *model_->remoteVersion())->onFinished([weak](const QVariant &) {
        if (auto model = weak.lock()) {
            model->initData();
        }
    });
}
