/*
 * Shows one submitted update's review in a right-side window. ViewModelHost shows loading and
 * failure, triggers the first load and retries. Each changed signal from the model rebuilds the
 * scroll's column, but only once the model is idle. The column holds a header with the state and
 * its time, then the content card with stage, badge, items and files. It adds a cancel button
 * while under review and the reason card when rejected. Withdrawing cancels through the model
 * behind a progress dialog, then reloads, which rebuilds the column in its cancelled state.
 */
#include "ui/pages/case/case_review_detail_page.h"

#include "manager/feedback.h"
#include "ui/components/review_status_card.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/case/case_review_badge.h"
#include "ui/pages/case/case_review_files_view.h"
#include "ui/pages/case/case_review_items_view.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "ui/view_state/view_state_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int illustrationSide = 72;
constexpr int cancelButtonWidth = 240;
constexpr int reviewBadgeMinWidth = 70;

// The card is created without a parent; the layout it is added to takes it over.
QWidget *card(const QString &name) {
    auto *card = new QWidget();
    card->setObjectName(name);
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    return card;
}

QLabel *text(const QString &content, int pixelSize, const QColor &color, QWidget *parent, bool bold = false) {
    auto *label = new QLabel(content, parent);
    Theme::styleText(label, pixelSize, color, bold);
    label->setWordWrap(true);
    return label;
}

QVBoxLayout *cardLayout(QWidget *card) {
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    return layout;
}

}  // namespace

// A missing id becomes an empty string. The model is a shared_ptr so that withdraw can keep it
// alive across its await.
CaseReviewDetailPage::CaseReviewDetailPage(std::optional<QString> reviewId, MediateService &service, QWidget *parent)
    : QWidget(parent), reviewId_(reviewId.value_or(QString())), model_(std::make_shared<CaseReviewModel>(service)),
      scroll_(new QScrollArea()) {
    setObjectName(QStringLiteral("caseReviewDetail"));
    Theme::fillBackground(this, Theme::backdrop());
    scroll_->setObjectName(QStringLiteral("caseReviewScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport does not paint, so the page's backdrop shows around the cards.
    scroll_->viewport()->setAutoFillBackground(false);
    connect(model_.get(), &BaseModel::changed, this, &CaseReviewDetailPage::rebuild);

    ViewModelHost::Settings settings;
    // Only the first load passes true; retries use the default.
    settings.onModelReady = [this] { model_->loadReviewInfo(reviewId_, true); };
    settings.onRetry = [this] { model_->loadReviewInfo(reviewId_); };
    auto *host = new ViewModelHost(model_, scroll_, settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

OverlayDialog *CaseReviewDetailPage::show(QWidget *context, std::optional<QString> reviewId, MediateService &service,
                                          std::function<void()> closed) {
    // The result value of the window is dropped. closed runs only if one was given.
    return DialogHelper::showRightWindow(new CaseReviewDetailPage(std::move(reviewId), service), context,
                                         QStringLiteral("审核详情"), 2.6,
                                         [closed = std::move(closed)](const QVariant &) {
                                             if (closed) {
                                                 closed();
                                             }
                                         });
}

QString CaseReviewDetailPage::illustrationOf(CaseReviewStatus status) {
    return ReviewStatusCard::pictureOf(CaseReviewBadge::kindOf(status));
}

// The column is built anew from each loaded review; while busy or failed the host shows its own views.
void CaseReviewDetailPage::rebuild() {
    // While loading or failed, the host's own views are shown and the previous column is left
    // untouched.
    if (model_->viewState() != ViewState::idle) {
        return;
    }
    // setWidget below destroys the old column and the widgets these pointers refer to, so they are
    // cleared first. buildColumn sets again those it creates.
    stateLabel_ = nullptr;
    timeLine_ = nullptr;
    cancelButton_ = nullptr;
    reasonCard_ = nullptr;
    const std::optional<CaseReviewInfo> &info = model_->info();
    // A review that is missing, or has no state, shows the empty view instead of a column.
    QWidget *shown = info && info->reviewStatus ? buildColumn(*info, *info->reviewStatus) : ViewStateView::empty();
    scroll_->setWidget(shown);
    shown->setAutoFillBackground(false);  // the page's grey shows between the cards
}

QWidget *CaseReviewDetailPage::buildColumn(const CaseReviewInfo &info, CaseReviewStatus status) {
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("caseReviewColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(headerCard(info, status));
    layout->addWidget(reviewCard(info));
    // Only a review under review can be withdrawn, so only it gets the cancel row.
    if (status == CaseReviewStatus::underReview) {
        layout->addWidget(cancelRow());
    }
    if (status == CaseReviewStatus::rejected) {
        layout->addWidget(buildReasonCard(info));
    }
    layout->addStretch(1);
    return column;
}

QWidget *CaseReviewDetailPage::headerCard(const CaseReviewInfo &info, CaseReviewStatus status) {
    ReviewStatusCard::Look look;
    look.objectName = QStringLiteral("reviewHeaderCard");
    look.labelSize = 22;
    look.labelBold = true;
    look.labelInKindColour = true;
    look.pictureSide = illustrationSide;
    auto *header = new ReviewStatusCard(caseReviewStatusHeaderLabel(status), CaseReviewBadge::kindOf(status),
                                        timeLineOf(info, status), look);
    stateLabel_ = header->stateLabel();
    timeLine_ = header->timeLine();
    return header;
}

ReviewStatusCard::TimeLine CaseReviewDetailPage::timeLineOf(const CaseReviewInfo &info, CaseReviewStatus status) {
    switch (status) {
    case CaseReviewStatus::underReview:
        return ReviewStatusCard::waitingSince(info.createTime);
    case CaseReviewStatus::passed:
    case CaseReviewStatus::rejected:
        return ReviewStatusCard::at(QStringLiteral("审核时间："), info.reviewTime);
    case CaseReviewStatus::cancelled:
        break;
    }
    // Cancelled, and any value outside the enum, shows the cancel time.
    return ReviewStatusCard::at(QStringLiteral("取消时间："), info.cancelTime);
}

QWidget *CaseReviewDetailPage::reviewCard(const CaseReviewInfo &info) {
    QWidget *review = card(QStringLiteral("reviewContentCard"));
    auto *heading = new QHBoxLayout();
    heading->setSpacing(8);
    QLabel *stage = text(externalMediationStatusLabel(info.caseStage), 15, Theme::black(), review, true);
    stage->setObjectName(QStringLiteral("reviewStage"));
    heading->addWidget(stage, 1);
    // The badge receives the optional state and hides itself when there is none.
    heading->addWidget(new CaseReviewBadge(info.reviewStatus, reviewBadgeMinWidth, 24, 12, review), 0,
                       Qt::AlignVCenter);

    QVBoxLayout *layout = cardLayout(review);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(new CaseReviewItemsView(info, review));
    layout->addWidget(new CaseReviewFilesView(info, review));
    return review;
}

QWidget *CaseReviewDetailPage::cancelRow() {
    auto *row = new QWidget();
    row->setObjectName(QStringLiteral("reviewCancelRow"));
    cancelButton_ = new QPushButton(QStringLiteral("取消申请"), row);
    cancelButton_->setObjectName(QStringLiteral("reviewCancelButton"));
    cancelButton_->setFixedSize(cancelButtonWidth, 40);
    cancelButton_->setFont(Theme::font(15));
    cancelButton_->setCursor(Qt::PointingHandCursor);
    cancelButton_->setStyleSheet(Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 20));
    // The coroutine starts on the click. Its returned task is not kept, so withdraw guards itself
    // against a second click.
    connect(cancelButton_, &QPushButton::clicked, this, [this] { withdraw(); });
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 16, 0, 16);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    return row;
}

QWidget *CaseReviewDetailPage::buildReasonCard(const CaseReviewInfo &info) {
    reasonCard_ = card(QStringLiteral("reviewReasonCard"));
    QLabel *title = text(QStringLiteral("原因"), 15, Theme::black(), reasonCard_, true);
    title->setObjectName(QStringLiteral("reviewReasonTitle"));
    // A rejection without an explanation shows an empty reason text.
    QLabel *reason = text(info.reviewExplain.value_or(QString()), 13, Theme::black(), reasonCard_);
    reason->setObjectName(QStringLiteral("reviewReasonText"));
    reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QVBoxLayout *layout = cardLayout(reasonCard_);
    layout->addWidget(title);
    layout->addWidget(reason);
    return reasonCard_;
}

// No confirmation is asked; the reload after a withdrawal shows the cancelled state.
QCoro::Task<> CaseReviewDetailPage::withdraw() {
    // A click while a withdrawal is still running does nothing.
    if (withdrawing_) {
        co_return;
    }
    withdrawing_ = true;
    // The page may be closed during the await. self tells whether it still exists, and the model
    // and id are copied so they can be used without the page.
    QPointer<CaseReviewDetailPage> self(this);
    const std::shared_ptr<CaseReviewModel> model = model_;
    const QString reviewId = reviewId_;
    bool withdrawn = false;
    try {
        // The request is made before the await: GCC 12 destroys temporaries inside a co_await twice.
        QCoro::Task<bool> cancel = model->cancelReview();
        withdrawn = co_await showProgressDialog(std::move(cancel));
    } catch (...) {
        withdrawn = false;  // the model shows its own failures; nothing may leave this task
    }
    // The page is gone, so none of its members may be touched.
    if (!self) {
        co_return;
    }
    // The flag is cleared before the failure return, so a failed withdrawal can be tried again.
    withdrawing_ = false;
    if (!withdrawn) {
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("取消成功"));
    // The reload emits changed, and rebuild then shows the cancelled state.
    model->loadReviewInfo(reviewId);
}
