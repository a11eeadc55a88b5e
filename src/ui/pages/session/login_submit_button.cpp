/*
 * A pressable button that swaps its label for a centred progress indicator while busy.
 */
#include "ui/pages/session/login_submit_button.h"

#include "ui/components/button_progress_indicator.h"
#include "ui/style/theme.h"

LoginSubmitButton::LoginSubmitButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent), text_(text), busy_(new ButtonProgressIndicator(this)) {
    setFixedHeight(45);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(Theme::filledButtonStyle(22, QStringLiteral("font-size: 13px;")));
    busy_->hide();
}

void LoginSubmitButton::setBusy(bool busy) {
    setEnabled(!busy);
    // The label is cleared so the indicator is not drawn over it, and it is restored from text_
    // afterwards.
    setText(busy ? QString() : text_);
    busy_->setVisible(busy);
    centreIndicator();
}

void LoginSubmitButton::resizeEvent(QResizeEvent *event) {
    QPushButton::resizeEvent(event);
    centreIndicator();
}

void LoginSubmitButton::centreIndicator() {
    // The position is the integer half of the spare room on each axis: a 300 × 45 button with a 20
    // × 20 ring puts the ring at (140, 12).
    busy_->move((width() - busy_->width()) / 2, (height() - busy_->height()) / 2);
}
