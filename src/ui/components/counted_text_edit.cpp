/*
 * Wraps a frameless plain-text edit with a right-aligned counter label below it. Every text change
 * runs `enforceLength`, which trims the text to `maxLength` and then refreshes the "n/max"
 * counter.
 */
#include "ui/components/counted_text_edit.h"

#include "ui/style/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

CountedTextEdit::CountedTextEdit(int maxLength, int visibleLines, QWidget *parent)
    : QWidget(parent), maxLength_(maxLength), edit_(new QPlainTextEdit(this)), counter_(new QLabel(this)) {
    edit_->setObjectName(QStringLiteral("countedTextEdit"));
    edit_->setFont(Theme::font(14));
    edit_->setFrameShape(QFrame::NoFrame);
    edit_->setTabChangesFocus(true);
    // The height is capped at the given number of lines plus 8 pixels; for example, a 20-pixel
    // line spacing and 3 lines give 68.
    edit_->setMaximumHeight(edit_->fontMetrics().lineSpacing() * visibleLines + 8);
    counter_->setObjectName(QStringLiteral("textCounter"));
    counter_->setAlignment(Qt::AlignRight);
    Theme::styleText(counter_, 12, Theme::mutedText());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(edit_, 1);
    layout->addWidget(counter_);
    connect(edit_, &QPlainTextEdit::textChanged, this, &CountedTextEdit::enforceLength);
    // This first run shows "0/max" before any typing.
    enforceLength();
}

QString CountedTextEdit::text() const { return edit_->toPlainText(); }

void CountedTextEdit::setText(const QString &text) { edit_->setPlainText(text); }

void CountedTextEdit::setHint(const QString &hint) { edit_->setPlaceholderText(hint); }

void CountedTextEdit::enforceLength() {
    QString text = edit_->toPlainText();
    if (text.size() > maxLength_) {
        // Typing or pasting past the limit keeps the first characters, as the counter promises.
        const QSignalBlocker blocker(edit_);
        // If the last kept unit is a high surrogate, cutting there would split a pair, so one
        // fewer unit is kept. For example, with max 5 and an emoji at indices 4–5, index 4 is high
        // and 4 units remain.
        const bool splitsPair = text.at(maxLength_ - 1).isHighSurrogate();
        text.truncate(splitsPair ? maxLength_ - 1 : maxLength_);
        edit_->setPlainText(text);
        // `setPlainText` moves the cursor to the start, so it is put back at the end for further
        // typing.
        edit_->moveCursor(QTextCursor::End);
    }
    // The count is in UTF-16 units, so an emoji counts as 2.
    counter_->setText(QStringLiteral("%1/%2").arg(text.size()).arg(maxLength_));
}
