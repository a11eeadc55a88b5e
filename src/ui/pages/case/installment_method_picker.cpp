/*
 * Shows a two-list picker for how a debt is repaid: the left list chooses between a one-off
 * payment and instalments, and the right list holds the counts for that kind, just 1 for one-off
 * and 2 to 100 for instalments. Clicking a count records it, and the keyboard path moves from kind
 * to count and confirms with Enter. showInstallmentMethodPicker puts the picker into a centred
 * dialog whose confirm action returns the picker's chosen count, or no value, to the caller's
 * answer.
 */
#include "ui/pages/case/installment_method_picker.h"

#include "ui/components/app_bottom_buttons.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {

// A row position p in the instalment list means count p + 2: row 0 is 2期 and row 98 is 100期, 99
// rows in all.
constexpr int firstInstalmentCount = 2;
constexpr int lastInstalmentCount = 100;

QListWidget *pickerList(const QString &name, QWidget *parent) {
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(Theme::font(14));
    list->setUniformItemSizes(true);
    list->setStyleSheet(
        QStringLiteral("QListWidget { background: white; outline: none; }"
                       "QListWidget::item { height: 40px; color: %1; padding-left: 16px; border: none; }"
                       "QListWidget::item:!selected { background: white; }"
                       "QListWidget::item:focus { background: %2; }"
                       "QListWidget::item:selected { background: %2; color: %3; }")
            .arg(Theme::css(Theme::black()), Theme::css(Theme::backdrop()), Theme::css(Theme::brand())));
    return list;
}

}  // namespace

InstallmentMethodPicker::InstallmentMethodPicker(QWidget *parent)
    : QWidget(parent), kinds_(pickerList(QStringLiteral("instalmentKinds"), this)),
      counts_(pickerList(QStringLiteral("instalmentCounts"), this)) {
    kinds_->addItems({QStringLiteral("一次性还款"), QStringLiteral("分期还款")});
    kinds_->setFixedWidth(130);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(kinds_);
    layout->addWidget(counts_, 1);
    connect(kinds_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectKind(kinds_->row(item) == 1); });
    connect(counts_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { clickCount(counts_->row(item)); });
    // From the keyboard: the arrows move between the kinds, Enter on a kind goes to its counts,
    // and Enter on a count chooses it.
    connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
        // selectKind's own setCurrentRow also fires this signal; because instalment_ is already
        // updated by then, the comparison stops the kinds from being refilled again.
        if (row >= 0 && (row == 1) != instalment_) {
            selectKind(row == 1);
        }
    });
    connect(kinds_, &QListWidget::itemActivated, this, [this] { counts_->setFocus(Qt::TabFocusReason); });
    // Enter records the count like a click and then emits countChosen, which the dialog turns into
    // a click on its confirm button.
    connect(counts_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        clickCount(counts_->row(item));
        Q_EMIT countChosen();
    });
    kinds_->setAccessibleName(QStringLiteral("还款方式"));
    counts_->setAccessibleName(QStringLiteral("期数"));
    setFocusProxy(kinds_);
    // Starts on the one-off kind with its single count listed and none highlighted.
    selectKind(false);
}

void InstallmentMethodPicker::selectKind(bool instalment) {
    instalment_ = instalment;
    kinds_->setCurrentRow(instalment ? 1 : 0);
    fillCounts();
}

// Positions outside the list are ignored. On the instalment list position 3 gives a count of 5; on
// the one-off list the count is always 1.
void InstallmentMethodPicker::clickCount(int position) {
    if (position < 0 || position >= counts_->count()) {
        return;
    }
    highlighted_ = position;
    chosen_ = instalment_ ? firstInstalmentCount + position : 1;
    counts_->setCurrentRow(position);
    counts_->scrollToItem(counts_->item(position), QAbstractItemView::PositionAtCenter);
}

void InstallmentMethodPicker::fillCounts() {
    counts_->clear();
    if (instalment_) {
        for (int count = firstInstalmentCount; count <= lastInstalmentCount; ++count) {
            counts_->addItem(QString::number(count) + QStringLiteral("期"));
        }
    } else {
        counts_->addItem(QStringLiteral("1期"));
    }
    // The highlighted row position is carried across kinds only if it still fits: position 3 from
    // the instalment list is dropped on the one-item one-off list, while position 0 stays.
    if (highlighted_ && *highlighted_ >= counts_->count()) {
        highlighted_.reset();
    }
    if (highlighted_) {
        counts_->setCurrentRow(*highlighted_);
        counts_->scrollToItem(counts_->item(*highlighted_), QAbstractItemView::PositionAtCenter);
    } else {
        counts_->clearSelection();
        counts_->setCurrentRow(-1);
    }
}

// The dialog finishes with the chosen count, or with an invalid QVariant when there is none, and
// onFinished turns an invalid result into nullopt for the answer; a null answer is allowed and is
// not called.
CardDialog *showInstallmentMethodPicker(QWidget *context, std::function<void(std::optional<int>)> answer) {
    auto *picker = new InstallmentMethodPicker();
    CardDialog *dialog = DialogHelper::showCenterDialog(
        picker, context,
        [picker](CardDialog *card) {
            const std::optional<int> chosen = picker->chosenCount();
            card->finish(chosen ? QVariant(*chosen) : QVariant());
        },
        400, 300);
    // The dialog owns this connection, so it ends when the dialog is destroyed.
    QObject::connect(picker, &InstallmentMethodPicker::countChosen, dialog,
                     [dialog] { dialog->buttons()->confirmButton()->click(); });
    picker->setFocus(Qt::PopupFocusReason);
    dialog->onFinished([answer = std::move(answer)](const QVariant &result) {
        if (answer) {
            answer(result.isValid() ? std::optional<int>(result.toInt()) : std::nullopt);
        }
    });
    return dialog;
}
