/*
 * Lists the account's recent sign-in devices inside a ViewModelHost, which calls the model's
 * initData when the model is ready and on retry. Each model change rebuilds the rows from the
 * model's device list. The rows sit in a scrolling column above a trailing stretch, and each row
 * is followed by a divider. Every row after the first has a delete button, which runs remove for
 * that row's device id under a progress dialog. titles, subtitles and deleteButton read the shown
 * rows back by object name.
 */
#include "ui/pages/settings/login_device_page.h"

#include "ui/components/h_divider.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "util/platform_utils.h"
#include "view_model/settings/login_device_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A device that is not current still gets the space after its brand, with nothing after it.
QString titleOf(const RecentLoginDevice &device) {
    return device.brand + QLatin1Char(' ') + (device.isCurrent ? QStringLiteral("（本机）") : QString());
}

// The current device shows 当前在线 instead of its login time, followed by " | " and its model.
QString subtitleOf(const RecentLoginDevice &device) {
    return (device.isCurrent ? QStringLiteral("当前在线") : device.loginTime) + QStringLiteral(" | ") + device.model;
}

}  // namespace

LoginDevicePage::LoginDevicePage(UserService &service, QWidget *parent)
    : QWidget(parent),
      model_(std::make_shared<LoginDeviceModel>(service, [] { return PlatformUtils::getDeviceId(); })) {
    setObjectName(QStringLiteral("loginDevicePage"));
    Theme::fillBackground(this, Qt::white);
    ViewModelHost::Settings settings;
    settings.onModelReady = [this] { model_->initData(); };
    settings.onRetry = [this] { model_->initData(); };
    settings.emptyShowsContent = true;  // the heading stays over an empty list
    auto *host = new ViewModelHost(model_, buildContent(), settings, this);
    // showDevices rebuilds every row on each change signal, so the rows always mirror the model's
    // latest list.
    connect(model_.get(), &BaseModel::changed, this, &LoginDevicePage::showDevices);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

OverlayDialog *LoginDevicePage::show(QWidget *context, UserService &service) {
    return DialogHelper::showRightWindow(new LoginDevicePage(service), context, QStringLiteral("账户安全"));
}

QWidget *LoginDevicePage::buildContent() {
    auto *content = new QWidget();
    auto *heading = new QLabel(QStringLiteral("最近登录记录"), content);
    heading->setObjectName(QStringLiteral("loginDeviceHeading"));
    Theme::styleText(heading, 15, Theme::black(), true);
    rows_ = new QWidget();
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    // The stretch must stay last, because rows are inserted before it, which keeps them packed at
    // the top of the scroll area.
    rowsLayout_->addStretch();
    auto *scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows_);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 16, 20, 0);
    layout->setSpacing(8);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    return content;
}

void LoginDevicePage::showDevices() {
    // Old rows and dividers are hidden at once, because deleteLater removes them only when control
    // returns to the event loop.
    for (QWidget *row : std::as_const(rowWidgets_)) {
        row->hide();
        row->deleteLater();
    }
    rowWidgets_.clear();
    const QList<RecentLoginDevice> &devices = model_->devices();
    for (int index = 0; index < devices.size(); ++index) {
        const RecentLoginDevice &device = devices.at(index);
        auto *row = new QWidget(rows_);
        row->setObjectName(QStringLiteral("loginDeviceRow"));
        auto *title = new QLabel(titleOf(device), row);
        title->setObjectName(QStringLiteral("deviceTitle"));
        Theme::styleText(title, 15, Theme::black());
        auto *subtitle = new QLabel(subtitleOf(device), row);
        subtitle->setObjectName(QStringLiteral("deviceSubtitle"));
        Theme::styleText(subtitle, 12, Theme::mutedText());
        auto *texts = new QVBoxLayout();
        texts->setSpacing(4);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 12, 0, 12);
        layout->addLayout(texts, 1);
        // The first row gets no delete button. The check is by position in the list, not by
        // isCurrent.
        if (index > 0) {
            auto *remove = new QPushButton(QStringLiteral("删除"), row);
            remove->setObjectName(QStringLiteral("deleteDevice"));
            remove->setAccessibleName(QStringLiteral("删除") + device.brand);
            remove->setCursor(Qt::PointingHandCursor);
            remove->setFixedSize(56, 28);
            remove->setFont(Theme::font(13));
            remove->setStyleSheet(Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 14));
            // The id is copied into the handler, so the click does not depend on the device list
            // entry staying alive.
            const QString deviceId = device.deviceId;
            connect(remove, &QPushButton::clicked, this, [this, deviceId] { this->remove(deviceId); });
            layout->addWidget(remove, 0, Qt::AlignVCenter);
        }
        auto *divider = new HDivider(rows_);
        // count() - 1 is the index of the stretch, so each row and then its divider land just
        // above it, in list order.
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, row);
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, divider);
        rowWidgets_ << row << divider;
    }
}

QCoro::Task<> LoginDevicePage::remove(QString deviceId) {
    // Only one removal runs at a time, and clicks made while it runs are ignored.
    if (removing_) {
        co_return;
    }
    removing_ = true;
    QPointer<LoginDevicePage> self(this);
    // The copied pointer keeps the model alive across the await even if the page is destroyed.
    const std::shared_ptr<LoginDeviceModel> model = model_;
    QCoro::Task<bool> request = model->removeDevice(std::move(deviceId));
    try {
        co_await showProgressDialog(std::move(request));
    } catch (...) {
        // the model has told the failure; nothing may leave this task
    }
    // The page may be gone after the await, so the flag is reset only through a live guarded
    // pointer.
    if (self) {
        removing_ = false;
    }
}

QStringList LoginDevicePage::rowTexts(const QString &labelName) const {
    QStringList shown;
    // Dividers hold no labels, so the list gets one entry for each row that has a label with that
    // name.
    for (const QWidget *row : rowWidgets_) {
        if (const auto *label = row->findChild<QLabel *>(labelName)) {
            shown.append(label->text());
        }
    }
    return shown;
}

QStringList LoginDevicePage::titles() const { return rowTexts(QStringLiteral("deviceTitle")); }

QStringList LoginDevicePage::subtitles() const { return rowTexts(QStringLiteral("deviceSubtitle")); }

QPushButton *LoginDevicePage::deleteButton(int row) const {
    int shownRow = 0;
    // Dividers are skipped by object name, so row counts only device rows. Row 0 yields null
    // because the first row has no button, and an index past the end also yields null.
    for (QWidget *widget : rowWidgets_) {
        if (widget->objectName() != QLatin1String("loginDeviceRow")) {
            continue;
        }
        if (shownRow++ == row) {
            return widget->findChild<QPushButton *>(QStringLiteral("deleteDevice"));
        }
    }
    return nullptr;
}
