/*
 * Paints a round check mark and its text on top of ClickableWidget; the ticked flag changes only
 * through setChecked, which also tells assistive technology.
 */
#include "ui/components/choice_box.h"

#include "ui/components/round_check_mark.h"
#include "ui/style/theme.h"

#include <QAccessible>
#include <QPainter>

namespace {

constexpr int markSize = 16;
constexpr int gap = 6;
constexpr int fontSize = 13;

}  // namespace

ChoiceBox::ChoiceBox(const QString &text, QWidget *parent) : ClickableWidget(parent), text_(text) {
    setObjectName(QStringLiteral("choiceBox"));
    setAccessibleName(text);
    setFont(Theme::font(fontSize));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChoiceBox::setChecked(bool checked) {
    if (checked_ == checked) {
        return;
    }
    checked_ = checked;
    // The state in the event marks which flag changed, so checked is set whatever the new value;
    // the reader then asks the accessible interface, which reads tickState.
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(this, state);
    QAccessible::updateAccessibility(&event);
    update();
}

QSize ChoiceBox::sizeHint() const {
    // Width is the 16 px mark, the 6 px gap, the text and 4 px of slack; height is the taller of
    // mark and line plus 8.
    return QSize(markSize + gap + fontMetrics().horizontalAdvance(text_) + 4,
                 std::max(markSize, fontMetrics().height()) + 8);
}

void ChoiceBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF mark(0.5, (height() - markSize) / 2.0, markSize, markSize);
    // A disabled box dims its mark to 45% and greys its text.
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    RoundCheckMark::paint(&painter, mark, checked_);
    painter.setOpacity(1.0);
    painter.setPen(isEnabled() ? Theme::black() : Theme::mutedText());
    painter.setFont(font());
    const QRect textBox(markSize + gap, 0, width() - markSize - gap, height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, text_);
    // The dotted frame appears only for keyboard focus, not after a click.
    if (hasVisibleFocus()) {
        painter.setPen(QPen(Theme::brand(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
