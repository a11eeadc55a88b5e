/*
 * Shows the three conditions that are checked before an account is closed, and an apply button.
 * The button leads to a confirmation alert, and its confirm starts closeAccount. closeAccount runs
 * the model's request under a progress dialog and, on success, commits a logout on the event bus.
 * The page holds the model through a shared pointer and disposes it on destruction, while
 * closeAccount keeps its own copy of that pointer. The busy flag stops a new confirmation from
 * opening while a request runs.
 */
#include "ui/pages/settings/account_cancellation_page.h"

#include "manager/event_bus.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/style/theme.h"
#include "view_model/settings/account_cancellation_model.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *text(const QString &content, int size, const QColor &color, bool bold = false) {
    auto *label = new QLabel(content);
    label->setWordWrap(true);
    Theme::styleText(label, size, color, bold);
    return label;
}

}  // namespace

AccountCancellationPage::AccountCancellationPage(UserService &service, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<AccountCancellationModel>(service)),
      apply_(new QPushButton(QStringLiteral("申请注销"), this)) {
    setObjectName(QStringLiteral("accountCancellationPage"));
    Theme::fillBackground(this, Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(
        text(QStringLiteral("申请账户注销前，系统将进行以下验证，确保你的的账户和财产安全"), 15, Theme::black(), true));
    layout->addSpacing(6);
    const QList<QPair<QString, QString>> conditions{
        {QStringLiteral("无处置中的案件"), QStringLiteral("该账户下没有正在处置中的案件")},
        {QStringLiteral("无关联的机构"), QStringLiteral("该账户下没有创建/加入任何机构")},
        {QStringLiteral("无待结算的费用"), QStringLiteral("该账户下没有等待平台付款的账单")}};
    for (const auto &[title, explanation] : conditions) {
        layout->addWidget(text(QStringLiteral("●  ") + title, 14, Theme::black()));
        layout->addWidget(text(QStringLiteral("    ") + explanation, 13, Theme::mutedText()));
    }
    apply_->setObjectName(QStringLiteral("applyCancellation"));
    apply_->setFixedHeight(44);
    apply_->setFont(Theme::font(15));
    apply_->setCursor(Qt::PointingHandCursor);
    apply_->setStyleSheet(Theme::filledButtonStyle(22));
    connect(apply_, &QPushButton::clicked, this, &AccountCancellationPage::askToClose);
    layout->addSpacing(32);
    layout->addWidget(apply_);
    layout->addStretch();
}

// The model is disposed when the page is destroyed, even though a running closeAccount still holds
// a reference to it.
AccountCancellationPage::~AccountCancellationPage() { model_->dispose(); }

OverlayDialog *AccountCancellationPage::show(QWidget *context, UserService &service) {
    return DialogHelper::showRightWindow(new AccountCancellationPage(service), context, QStringLiteral("账户注销"));
}

// Closing cannot be undone: it is asked once more before the request goes.
void AccountCancellationPage::askToClose() {
    if (busy_) {
        return;
    }
    // The alert can outlive the page, so the confirm callback checks the guarded pointer before it
    // calls back in.
    QPointer<AccountCancellationPage> self(this);
    CenterAlert::Options options;
    options.title = QStringLiteral("确认注销账户？");
    options.content = QStringLiteral("注销后账户将无法恢复，账户下的个人信息和银行卡将被删除");
    options.cancel = QStringLiteral("取消");
    options.confirmText = QStringLiteral("确认注销");
    options.confirmCallback = [self] {
        if (self) {
            self->closeAccount();
        }
    };
    CenterAlert::show(this, options);
}

QCoro::Task<> AccountCancellationPage::closeAccount() {
    busy_ = true;
    QPointer<AccountCancellationPage> self(this);
    // The local copy keeps the model alive across the await, even if the page is destroyed in the
    // meantime.
    const std::shared_ptr<AccountCancellationModel> model = model_;
    QCoro::Task<bool> request = model->cancelAccount();
    bool closed = false;
    try {
        closed = co_await showProgressDialog(std::move(request));
    } catch (...) {
        closed = false;  // the model has told the failure
    }
    // This object may be gone after the await, so busy_ is reset only when the guarded pointer is
    // still live.
    if (self) {
        busy_ = false;
    }
    // The logout is committed even when the page has already been destroyed, since it uses nothing
    // from the page.
    if (closed) {
        EventBus::instance().commit(EventBus::logout);
    }
}
