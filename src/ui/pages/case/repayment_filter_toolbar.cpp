/*
 * A row of flat buttons: one for all states, then one per counted state. items_ and statuses_ are
 * kept in step by index. setCondition rebuilds the buttons only when the states or texts change.
 * choose records the state, recolours the buttons and passes the state to the callback. The
 * stretch added first keeps the buttons packed to the left, because each one is inserted before
 * it.
 */
#include "ui/pages/case/repayment_filter_toolbar.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

RepaymentFilterToolbar::RepaymentFilterToolbar(OnChoose onChoose, QWidget *parent)
    : QWidget(parent), onChoose_(std::move(onChoose)), layout_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("repaymentFilterToolbar"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(24);
    layout_->addStretch(1);
    // Builds the lone "全部(0)" button. selected_ is still nullopt, which matches that button, so it
    // starts highlighted.
    setCondition(std::nullopt);
}

QString RepaymentFilterToolbar::countText(int count) {
    // 99 shows as "99", and 100 or more shows as "99+".
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

QStringList RepaymentFilterToolbar::itemTexts() const {
    QStringList texts;
    for (const QPushButton *item : items_) {
        texts.append(item->text());
    }
    return texts;
}

void RepaymentFilterToolbar::setCondition(const std::optional<RepaymentSearchCondition> &condition) {
    const auto bracketed = [](const QString &label, int count) {
        return label + QLatin1Char('(') + countText(count) + QLatin1Char(')');
    };
    // statuses and texts are built side by side: index 0 is nullopt with "全部", then one entry per
    // counted state.
    QList<std::optional<RepaymentStatus>> statuses{std::nullopt};
    QStringList texts{bracketed(QStringLiteral("全部"), condition ? condition->total : 0)};
    if (condition) {
        for (const auto &[status, count] : condition->statusCounts) {
            statuses.append(status);
            texts.append(bracketed(repaymentStatusLabel(status), count));
        }
    }
    // When both states and texts match, the existing buttons stay, so a repeat of the same counts
    // replaces nothing.
    if (statuses == statuses_ && texts == itemTexts()) {
        return;
    }
    // An item may be the sender of the click being handled: it goes on the next turn of the loop.
    for (QPushButton *item : std::as_const(items_)) {
        // Hidden at once, so the old buttons disappear before the deferred delete and never show
        // beside the new ones.
        item->hide();
        item->deleteLater();
    }
    items_.clear();
    statuses_.clear();
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        addItem(statuses.at(i), texts.at(i));
    }
    paintItems();
}

void RepaymentFilterToolbar::addItem(std::optional<RepaymentStatus> status, const QString &text) {
    auto *item = new QPushButton(text, this);
    item->setObjectName(QStringLiteral("repaymentFilterItem"));
    item->setFlat(true);
    item->setCursor(Qt::PointingHandCursor);
    item->setFont(Theme::font(14));
    // status is captured by value, so each button reports its own state.
    connect(item, &QPushButton::clicked, this, [this, status] { choose(status); });
    // Inserting at items_.size() puts each button after the previous ones and before the stretch.
    layout_->insertWidget(int(items_.size()), item);
    items_.append(item);
    statuses_.append(status);
}

void RepaymentFilterToolbar::choose(std::optional<RepaymentStatus> status) {
    selected_ = status;
    paintItems();
    if (onChoose_) {
        onChoose_(status);
    }
}

void RepaymentFilterToolbar::paintItems() {
    for (qsizetype i = 0; i < items_.size(); ++i) {
        // optional equality lets nullopt match the "全部" button.
        const QColor colour = statuses_.at(i) == selected_ ? Theme::brand() : Theme::mutedText();
        items_.at(i)->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; border: none; padding: 4px 0; }").arg(colour.name()));
    }
}
