/*
 * Builds a one-row label-value line: a title label, then either the caller's content view, moved
 * into the cell, or a word-wrapped, selectable label made from the content text. With expand, a
 * spacing and a stretch push the content to the right end. Otherwise the content gets stretch
 * factor 1 and fills the rest of the row.
 */
#include "ui/components/text_cell.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>

TextCell::TextCell(const QString &title, const Settings &settings, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("textCell"));
    // A minHeight of 0 or below falls back to 44.
    setMinimumHeight(settings.minHeight > 0 ? settings.minHeight : 44);
    const int size = settings.small ? 12 : 13;
    auto *titleLabel = new QLabel(title, this);
    Theme::styleText(titleLabel, size, settings.titleColor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(settings.padding);
    layout->addWidget(titleLabel, 0, Qt::AlignVCenter);
    if (settings.expand) {
        layout->addSpacing(8);
        layout->addStretch(1);
    }
    // content_ is set only when a label is built from the text, so contentLabel() answers null
    // when a custom view is given.
    QWidget *content = settings.contentView;
    if (content) {
        content->setParent(this);
    } else {
        content_ = new QLabel(settings.content, this);
        content_->setObjectName(QStringLiteral("textCellContent"));
        content_->setWordWrap(true);
        content_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Theme::styleText(content_, size, settings.contentColor);
        content_->setAlignment((settings.expand ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        content = content_;
    }
    layout->addWidget(content, settings.expand ? 0 : 1, Qt::AlignVCenter);
}
