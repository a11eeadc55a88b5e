/*
 * Shows the review result of one join application in a side window. A ViewModelHost wraps the
 * scroll area and calls getReviewInfo when the model is ready and on retry. Each changed signal
 * runs rebuild, which swaps in a new column only while the model is idle. The column holds a
 * status card, a reason card for a refusal, and a withdraw or resubmit button that depends on the
 * status. Those buttons run coroutines that await a progress dialog and then may finish the
 * enclosing RightWindow.
 */
#include "ui/pages/organization/company_join_review_page.h"

#include "manager/feedback.h"
#include "ui/components/review_status_card.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/organization/company_review_look.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/organization/apply_join_company_review_model.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int buttonWidth = 240;

// Under review: waiting since creation. Passed or rejected: the approval time. Cancelled, revoked,
// and any value outside the listed cases fall through to the cancel time.
ReviewStatusCard::TimeLine timeLineOf(const CompanyJoinReviewInfoDetail &detail, CompanyReviewStatus status) {
    switch (status) {
    case CompanyReviewStatus::underReview:
        return ReviewStatusCard::waitingSince(detail.createTime);
    case CompanyReviewStatus::passed:
    case CompanyReviewStatus::rejected:
        return ReviewStatusCard::at(QStringLiteral("审核时间："), detail.approvalTime);
    case CompanyReviewStatus::cancelled:
    case CompanyReviewStatus::revoked:
        break;
    }
    return ReviewStatusCard::at(QStringLiteral("取消时间："), detail.cancelTime);
}

QLabel *text(const QString &content, int pixelSize, const QColor &color, QWidget *parent) {
    auto *label = new QLabel(content, parent);
    Theme::styleText(label, pixelSize, color);
    label->setWordWrap(true);
    return label;
}

}  // namespace

CompanyJoinReviewPage::CompanyJoinReviewPage(AddressService &service, QString joinId, QWidget *parent)
    : QWidget(parent), joinId_(std::move(joinId)), model_(std::make_shared<ApplyJoinCompanyReviewModel>(service)),
      scroll_(new QScrollArea()) {
    setObjectName(QStringLiteral("companyJoinReview"));
    Theme::fillBackground(this, Theme::backdrop());
    scroll_->setObjectName(QStringLiteral("companyJoinReviewScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // scroll_ exists before the host is built, so it can be handed to the host as the shown
    // content.
    connect(model_.get(), &BaseModel::changed, this, &CompanyJoinReviewPage::rebuild);

    ViewModelHost::Settings settings;
    settings.onModelReady = [this] { model_->getReviewInfo(joinId_); };
    // A retry repeats the same load for the same joinId_.
    settings.onRetry = settings.onModelReady;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ViewModelHost(model_, scroll_, settings, this));
}

OverlayDialog *CompanyJoinReviewPage::show(QWidget *context, AddressService &service, QString joinId,
                                           std::function<void()> closed) {
    return DialogHelper::showRightWindow(new CompanyJoinReviewPage(service, std::move(joinId)), context,
                                         QStringLiteral("申请结果"), 2.6,
                                         [closed = std::move(closed)](const QVariant &) {
                                             if (closed) {
                                                 closed();
                                             }
                                         });
}

// The column is built anew from each loaded detail; while busy or failed the host shows its own views.
void CompanyJoinReviewPage::rebuild() {
    if (model_->viewState() != ViewState::idle) {
        return;
    }
    // QScrollArea::setWidget deletes the previous column and the cards inside it. Clearing the
    // pointers first keeps the accessors from returning freed widgets, and leaves null whatever
    // the new column lacks.
    statusCard_ = nullptr;
    reasonCard_ = nullptr;
    actionButton_ = nullptr;
    const std::optional<CompanyJoinReviewInfoDetail> &detail = model_->detail();
    // With no detail, an empty widget replaces the old column.
    QWidget *shown = detail ? buildColumn(*detail) : new QWidget();
    scroll_->setWidget(shown);
    shown->setAutoFillBackground(false);  // the page's grey shows between the cards
}

QWidget *CompanyJoinReviewPage::buildColumn(const CompanyJoinReviewInfoDetail &detail) {
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("companyJoinReviewColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // When the status is not recognised, the column shows no card and no button.
    if (const std::optional<CompanyReviewStatus> status = detail.reviewStatus()) {
        statusCard_ = new ReviewStatusCard(companyReviewStatusLabel(*status), CompanyReviewLook::kindOf(*status),
                                           timeLineOf(detail, *status), ReviewStatusCard::Look(), column);
        layout->addWidget(statusCard_);
        if (*status == CompanyReviewStatus::rejected) {
            layout->addWidget(buildReasonCard(detail));
        }
        if (*status == CompanyReviewStatus::underReview) {
            actionButton_ = buildActionButton(QStringLiteral("取消申请"));
            connect(actionButton_, &QPushButton::clicked, this, [this] { withdraw(); });
        } else if (*status == CompanyReviewStatus::rejected) {
            actionButton_ = buildActionButton(QStringLiteral("重新提交"));
            connect(actionButton_, &QPushButton::clicked, this, [this] { resubmit(); });
        }
    }
    // The stretch pushes the button to the bottom of the column.
    layout->addStretch(1);
    if (actionButton_) {
        layout->addWidget(actionButton_, 0, Qt::AlignHCenter);
    }
    return column;
}

QWidget *CompanyJoinReviewPage::buildReasonCard(const CompanyJoinReviewInfoDetail &detail) {
    reasonCard_ = new QWidget();
    reasonCard_->setObjectName(QStringLiteral("joinReasonCard"));
    Theme::fillBackground(reasonCard_, Qt::white, QStringLiteral("border-radius: 8px;"));
    QLabel *title = text(QStringLiteral("原因"), 13, Theme::secondaryText(), reasonCard_);
    title->setObjectName(QStringLiteral("joinReasonTitle"));
    QLabel *reason = text(detail.approveRemark.value_or(QString()), 13, Theme::black(), reasonCard_);
    reason->setObjectName(QStringLiteral("joinReasonText"));
    reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(reasonCard_);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(reason);
    return reasonCard_;
}

QPushButton *CompanyJoinReviewPage::buildActionButton(const QString &text) {
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("joinReviewAction"));
    button->setFixedSize(buttonWidth, 40);
    button->setFont(Theme::font(15));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(Theme::filledButtonStyle(20));
    return button;
}

// The window closes whatever the result; a failure has shown its toast.
QCoro::Task<> CompanyJoinReviewPage::withdraw() {
    // acting_ ignores further clicks while a request is running.
    if (acting_) {
        co_return;
    }
    acting_ = true;
    QPointer<CompanyJoinReviewPage> self(this);
    QCoro::Task<bool> cancel = model_->cancelApplication(joinId_);
    co_await showProgressDialog(std::move(cancel));
    // The page may be destroyed while awaiting, for example if the window was closed; no member is
    // touched then.
    if (!self) {
        co_return;
    }
    acting_ = false;
    closeWindow();
}

QCoro::Task<> CompanyJoinReviewPage::resubmit() {
    if (acting_) {
        co_return;
    }
    acting_ = true;
    QPointer<CompanyJoinReviewPage> self(this);
    QCoro::Task<bool> join = model_->joinCompany();
    const bool filed = co_await showProgressDialog(std::move(join));
    if (!self) {
        co_return;
    }
    // acting_ is reset so a failed resubmit can be tried again. The window stays open unless the
    // request succeeded.
    acting_ = false;
    if (filed) {
        Feedback::showSuccess(QStringLiteral("申请成功"));
        closeWindow();
    }
}

void CompanyJoinReviewPage::closeWindow() {
    // Nothing happens when the page is not inside a RightWindow.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish();
    }
}
