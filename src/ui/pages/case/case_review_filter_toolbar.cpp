/*
 * Builds a row of flat filter buttons from per-state review counts and reports which state the
 * user picks. setCounts stores new counts, and rebuild then deletes and recreates every button.
 * rebuild keeps statuses_ parallel to items_, so index i maps a button to its state, and index 0
 * means no state. choose records the index, repaints the highlight through showSelection and emits
 * filterChosen.
 */
#include "ui/pages/case/case_review_filter_toolbar.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

constexpr int toolbarHeight = 48;
// Counts above this show as "99+": 100 becomes "99+" and 99 stays "99".
constexpr int largestShownCount = 99;

// For example, label "审核中" with count 150 gives "审核中(99+)".
QString itemText(const QString &label, int count) {
    return label + QLatin1Char('(') + CaseReviewFilterToolbar::countText(count) + QLatin1Char(')');
}

}  // namespace

CaseReviewFilterToolbar::CaseReviewFilterToolbar(QWidget *parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("caseReviewFilterToolbar"));
    setFixedHeight(toolbarHeight);
    layout_->setContentsMargins(4, 0, 0, 0);
    layout_->setSpacing(24);
    rebuild();
}

QString CaseReviewFilterToolbar::statusLabel(CaseReviewStatus status) {
    switch (status) {
    case CaseReviewStatus::underReview:
        return QStringLiteral("审核中");
    case CaseReviewStatus::passed:
        return QStringLiteral("审核通过");
    case CaseReviewStatus::rejected:
        return QStringLiteral("审核不通过");
    case CaseReviewStatus::cancelled:
        break;
    }
    return QStringLiteral("已取消");
}

QString CaseReviewFilterToolbar::countText(int count) {
    return count > largestShownCount ? QStringLiteral("99+") : QString::number(count);
}

void CaseReviewFilterToolbar::setCounts(const QList<CaseReviewCountInfo> &counts) {
    const auto same = [](const CaseReviewCountInfo &a, const CaseReviewCountInfo &b) {
        return a.status == b.status && a.count == b.count;
    };
    // std::equal over both ranges also compares lengths, so a list that gained or lost an entry
    // always rebuilds. An identical list returns early and leaves the buttons untouched.
    if (std::equal(counts.begin(), counts.end(), counts_.begin(), counts_.end(), same)) {
        return;
    }
    counts_ = counts;
    rebuild();
}

QStringList CaseReviewFilterToolbar::itemTexts() const {
    QStringList texts;
    for (const QPushButton *button : items_) {
        texts.append(button->text());
    }
    return texts;
}

QPushButton *CaseReviewFilterToolbar::item(int index) const { return items_.value(index); }

void CaseReviewFilterToolbar::choose(int index) {
    // Out-of-range indices are ignored without a signal. A valid index emits even when it is
    // already selected.
    if (index < 0 || index >= statuses_.size()) {
        return;
    }
    selected_ = index;
    showSelection();
    Q_EMIT filterChosen(statuses_[index]);
}

// Sums in 64 bits, so that counts near the int limit cannot overflow the total.
void CaseReviewFilterToolbar::rebuild() {
    // Later: the click that chose an item may still be running in one of them.
    for (QPushButton *button : std::as_const(items_)) {
        layout_->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    items_.clear();
    // Slot 0 is reserved for "全部": its state is none, and its text is filled in once the total is
    // known.
    statuses_ = {std::nullopt};
    QStringList texts{QString()};
    qint64 total = 0;
    for (const CaseReviewCountInfo &count : std::as_const(counts_)) {
        // Counts without a state get no button and add nothing to the total.
        if (count.status) {
            statuses_.append(count.status);
            texts.append(itemText(statusLabel(*count.status), count.count));
            total += count.count;
        }
    }
    // The total is clamped into int range before countText, so a total of 3,000,000,000 shows as
    // "99+" and a negative total shows as 0.
    texts[0] = itemText(QStringLiteral("全部"), int(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max())));
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QPushButton(texts[i], this);
        button->setObjectName(QStringLiteral("reviewFilter%1").arg(i));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(Theme::font(14));
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        layout_->insertWidget(i, button);
        items_.append(button);
    }
    // The stretch is added only when the layout holds nothing but the buttons, which is the first
    // build. Later rebuilds insert the buttons at positions 0..n, ahead of the stretch that is
    // already there.
    if (layout_->count() == items_.size()) {
        layout_->addStretch();
    }
    // selected_ is not reset here, so the same position stays highlighted after the counts change.
    showSelection();
}

void CaseReviewFilterToolbar::showSelection() {
    for (int i = 0; i < items_.size(); ++i) {
        const bool chosen = i == selected_;
        items_[i]->setStyleSheet(Theme::flatButtonStyle(chosen ? Theme::brand() : Theme::mutedText()));
        items_[i]->setAccessibleDescription(chosen ? QStringLiteral("已选中") : QString());
    }
}
