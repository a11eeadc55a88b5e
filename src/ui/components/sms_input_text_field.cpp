/*
 * Six drawn boxes sit over a 1×1 transparent QLineEdit that holds the typed code. A press anywhere
 * focuses the edit, the attached number formatters act on its text, and each change repaints and
 * passes the edit's current text to onChanged. paintEvent reads the same text and marks one box
 * per character.
 */
#include "ui/components/sms_input_text_field.h"

#include "ui/components/input_formatter_binding.h"
#include "ui/style/theme.h"
#include "util/input_type.h"

#include <QLineEdit>
#include <QPainter>

namespace {
constexpr int boxes = 6;
constexpr int boxWidth = 40;
constexpr int boxHeight = 50;
constexpr int gap = 10;
}  // namespace

SmsInputTextField::SmsInputTextField(std::function<void(const QString &)> onChanged, QWidget *parent)
    : QWidget(parent), field_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("smsInputTextField"));
    // Six 40-wide boxes with five 10-wide gaps give 290 by 50.
    setFixedSize(boxes * boxWidth + (boxes - 1) * gap, boxHeight);
    setCursor(Qt::IBeamCursor);
    field_->setObjectName(QStringLiteral("smsCodeField"));
    // The tiny transparent edit keeps focus and input while the boxes show the code.
    field_->setGeometry(0, 0, 1, 1);
    field_->setStyleSheet(QStringLiteral("color: transparent; background: transparent; border: none;"));
    field_->setInputMethodHints(Qt::ImhDigitsOnly);
    // The length given here is the same boxes count that paintEvent draws, so changing it changes
    // both.
    InputFormatterBinding::attach(field_, InputTypeRule::formatters(InputType::number, boxes));
    // The field's current text, not the signal's: a formatter may have replaced it already.
    connect(field_, &QLineEdit::textChanged, this, [this, onChanged = std::move(onChanged)] {
        update();
        if (onChanged) {
            onChanged(field_->text());
        }
    });
}

QString SmsInputTextField::text() const { return field_->text(); }

void SmsInputTextField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString typed = field_->text();
    for (int i = 0; i < boxes; ++i) {
        // Half-pixel offsets put the one-pixel border on whole pixels; box i starts at i times 50,
        // so the third box starts at 100.5.
        const QRectF box(i * (boxWidth + gap) + 0.5, 0.5, boxWidth - 1, boxHeight - 1);
        painter.setPen(QPen(Theme::boxBorder(), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 4, 4);
        // Characters beyond the sixth have no box and draw nothing.
        if (i < typed.size()) {
            painter.setPen(Theme::black());
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("●"));
        }
    }
}

// The edit is too small to be clicked, so a press on the boxes gives it focus.
void SmsInputTextField::mousePressEvent(QMouseEvent *) { field_->setFocus(); }
