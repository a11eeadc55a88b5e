/*
 * Shows a case's submitted updates as a scrollable timeline built from the
 * ExternalMediationInfoModel's histories, and clears and rebuilds every entry each time the model
 * emits changed. Each entry is a row with its creation time on the left and an expansion tile on
 * the right. The tile's header shows the stage and the review badge. Its card shows the review
 * items, the mediator, the files, a status-dependent time line and, for an update under review, a
 * button that withdraws it. A tile's open state is written back to the model by index, so it can
 * be read back as history.expanded on the next rebuild.
 */
#include "ui/pages/case/external_mediate_update_history_page.h"

#include "manager/feedback.h"
#include "ui/components/my_expansion_tile.h"
#include "ui/components/my_scroll_view.h"
#include "ui/components/step_container.h"
#include "ui/components/timer_text.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/case/case_review_badge.h"
#include "ui/pages/case/case_review_files_view.h"
#include "ui/pages/case/case_review_items_view.h"
#include "ui/style/theme.h"
#include "view_model/case/external_mediation_info_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The left time labels all get this fixed width, so every entry's tile starts at the same x
// position.
constexpr int timeColumnWidth = 150;

// Shared helper for the page's plain text: 13-point and word-wrapped, black unless a colour is
// given.
QLabel *line(const QString &text, QWidget *parent, const QColor &color = Theme::black()) {
    auto *label = new QLabel(text, parent);
    Theme::styleText(label, 13, color);
    label->setWordWrap(true);
    return label;
}

}  // namespace

ExternalMediateUpdateHistoryPage::ExternalMediateUpdateHistoryPage(std::shared_ptr<ExternalMediationInfoModel> model,
                                                                   QWidget *parent)
    : QWidget(parent), model_(std::move(model)), scroll_(new MyScrollView(this, QMargins(16, 16, 16, 16))) {
    setObjectName(QStringLiteral("updateHistory"));
    scroll_->column()->setSpacing(0);
    column_ = scroll_->content();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    // Any model change discards all entries and builds them again, so every widget state not
    // stored in the model is lost on each change.
    connect(model_.get(), &BaseModel::changed, this, &ExternalMediateUpdateHistoryPage::rebuild);
    rebuild();
}

void ExternalMediateUpdateHistoryPage::rebuild() {
    // Clearing first keeps a rebuild from adding a second copy of every entry.
    scroll_->clear();
    const QList<CaseReviewInfo> &histories = model_->histories();
    for (int index = 0; index < histories.size(); ++index) {
        scroll_->addChild(entry(index, histories[index]));
    }
    // With no histories, a centred muted placeholder is the only child.
    if (histories.isEmpty()) {
        auto *empty = line(QStringLiteral("暂无更新记录"), column_, Theme::mutedText());
        empty->setObjectName(QStringLiteral("noHistory"));
        empty->setAlignment(Qt::AlignCenter);
        scroll_->addChild(empty);
    }
}

QWidget *ExternalMediateUpdateHistoryPage::entry(int index, const CaseReviewInfo &history) {
    auto *row = new QWidget(column_);
    row->setObjectName(QStringLiteral("historyEntry"));
    auto *created = line(history.createTime.value_or(QString()), row, Theme::mutedText());
    created->setObjectName(QStringLiteral("historyCreateTime"));
    created->setFixedWidth(timeColumnWidth);
    created->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The tile's callback holds only a weak reference, so it neither keeps the model alive nor
    // touches it once it is gone. The index is the entry's position in the histories at build
    // time.
    std::weak_ptr<ExternalMediationInfoModel> model = model_;
    auto *tile = new MyExpansionTile(entryHeader(history), history.expanded, [model, index](bool expanded) {
        if (auto alive = model.lock()) {
            alive->setExpanded(index, expanded);
        }
    });
    tile->addChild(entryCard(history));
    auto *step = new StepContainer(tile, row);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(created, 0, Qt::AlignTop);
    layout->addWidget(step, 1);
    return row;
}

QWidget *ExternalMediateUpdateHistoryPage::entryHeader(const CaseReviewInfo &history) {
    auto *header = new QWidget();
    auto *stage = new QLabel(externalMediationStatusLabel(history.caseStage), header);
    stage->setObjectName(QStringLiteral("historyStage"));
    Theme::styleText(stage, 14, Theme::black(), true);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(stage);
    layout->addWidget(new CaseReviewBadge(history.reviewStatus, 54, 18, 10, header));
    layout->addStretch(1);
    return header;
}

QWidget *ExternalMediateUpdateHistoryPage::entryCard(const CaseReviewInfo &history) {
    auto *card = new QWidget();
    card->setObjectName(QStringLiteral("historyCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(new CaseReviewItemsView(history, card));
    layout->addWidget(line(QStringLiteral("调解员：") + history.lawyerName.value_or(QString()), card));
    layout->addWidget(new CaseReviewFilesView(history, card));

    auto *bottom = new QHBoxLayout();
    bottom->setSpacing(8);
    bottom->addWidget(timeLine(history, card), 1);
    if (history.reviewStatus == CaseReviewStatus::underReview) {
        auto *cancelButton = new QPushButton(QStringLiteral("取消提交"), card);
        cancelButton->setObjectName(QStringLiteral("cancelSubmission"));
        cancelButton->setCursor(Qt::PointingHandCursor);
        cancelButton->setStyleSheet(
            Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 4, QStringLiteral("padding: 3px 10px;")));
        cancelButton->setFont(Theme::font(12));
        connect(cancelButton, &QPushButton::clicked, this, [this, history] { cancel(history); });
        bottom->addWidget(cancelButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    layout->addLayout(bottom);
    return card;
}

QWidget *ExternalMediateUpdateHistoryPage::timeLine(const CaseReviewInfo &history, QWidget *parent) {
    QLabel *label = nullptr;
    // A missing status is mapped to cancelled only so that some label is built; the check below
    // then empties it. For example, an entry with no status gets the "取消时间：" label and is then
    // cleared.
    switch (history.reviewStatus.value_or(CaseReviewStatus::cancelled)) {
    case CaseReviewStatus::underReview:
        // Under review, the label is a TimerText started from the creation time, so it shows how
        // long the update has waited.
        label = new TimerText(QStringLiteral("等待时间："), history.createTime, parent);
        Theme::styleText(label, 13, Theme::black());
        break;
    case CaseReviewStatus::passed:
    case CaseReviewStatus::rejected:
        label = line(QStringLiteral("审核时间：") + history.reviewTime.value_or(QString()), parent);
        break;
    case CaseReviewStatus::cancelled:
        label = line(QStringLiteral("取消时间：") + history.cancelTime.value_or(QString()), parent);
        break;
    }
    if (!history.reviewStatus) {
        label->clear();
    }
    label->setObjectName(QStringLiteral("historyTimeLine"));
    return label;
}

// The history is taken by value because the coroutine frame keeps its own copy after the card that
// started it is destroyed by a rebuild.
QCoro::Task<> ExternalMediateUpdateHistoryPage::cancel(CaseReviewInfo history) {
    // The QPointer tells whether the page was destroyed during the await. The model copy keeps the
    // model alive until the coroutine ends.
    QPointer<ExternalMediateUpdateHistoryPage> self(this);
    const std::shared_ptr<ExternalMediationInfoModel> model = model_;
    bool cancelled = false;
    try {
        QCoro::Task<bool> request = model->cancelReview(history.caseId.value_or(QString()),
                                                        history.id.value_or(QString()), history.caseStage);
        cancelled = co_await showProgressDialog(std::move(request));
    } catch (...) {
        cancelled = false;  // the model shows its own failures
    }
    // Nothing more happens if the page is gone or the request reported no success.
    if (!self || !cancelled) {
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("取消成功"));
    // On success the model reloads, so the entry can show its new status.
    model->loadData(false);
}
