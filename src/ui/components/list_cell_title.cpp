/*
 * Builds a list row from Settings. The left group holds an optional picture and the title. When
 * there is a subtitle or a trailing widget, a right group shares the width with the left in a 2 to
 * 3 ratio. The row paints its own rounded background, highlighted when selected, focused, or
 * hovered while tappable, and an optional divider along the bottom.
 */
#include "ui/components/list_cell_title.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

ListCellTitle::ListCellTitle(const Settings &settings, QWidget *parent) : ClickableWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("listCellTitle"));
    setAccessibleName(settings_.title);
    const int rowHeight = settings_.height > 0 ? settings_.height : 56;
    // The divider adds one pixel below the row height, so the default 56 becomes 57.
    setFixedHeight(rowHeight + (settings_.divider ? 1 : 0));
    setAttribute(Qt::WA_Hover);
    if (settings_.onTap) {
        setCursor(Qt::PointingHandCursor);
        connect(this, &ClickableWidget::clicked, this, [this] { settings_.onTap(); });
    } else {
        setCursor(Qt::ArrowCursor);
        // Without an action the row takes no focus, so focus never highlights it either.
        setFocusPolicy(Qt::NoFocus);
    }

    auto *first = new QHBoxLayout();
    first->setSpacing(settings_.leadingGap);
    if (!settings_.leading.isNull()) {
        auto *picture = new QLabel(this);
        picture->setPixmap(settings_.leading);
        first->addWidget(picture);
    }
    auto *title = new QLabel(settings_.title, this);
    title->setObjectName(QStringLiteral("cellTitle"));
    Theme::styleTextOverPaint(title, 15, Qt::black);
    first->addWidget(title, 1);

    auto *row = new QHBoxLayout(this);
    // The bottom margin reserves the divider's pixel so child widgets never cover it.
    row->setContentsMargins(settings_.padding.left(), 0, settings_.padding.right(), settings_.divider ? 1 : 0);
    row->setSpacing(8);
    row->addLayout(first, 3);
    if (!settings_.subtitle.isEmpty() || settings_.trailing) {
        auto *second = new QHBoxLayout();
        if (!settings_.subtitle.isEmpty()) {
            auto *subtitle = new QLabel(settings_.subtitle, this);
            subtitle->setObjectName(QStringLiteral("cellSubtitle"));
            Theme::styleTextOverPaint(subtitle, 13, Theme::secondaryText());
            subtitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            second->addWidget(subtitle, 1);
        }
        if (settings_.trailing) {
            // Reparenting makes the row own the trailing widget.
            settings_.trailing->setParent(this);
            second->addWidget(settings_.trailing);
        }
        row->addLayout(second, 2);
    }
}

void ListCellTitle::setSelected(bool selected) {
    settings_.selected = selected;
    update();
}

void ListCellTitle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Hover counts only for rows that have an action.
    const bool highlighted = settings_.selected || (hovered_ && settings_.onTap) || hasVisibleFocus();
    // The background fills only the area above the divider pixel.
    const QRect row(0, 0, width(), height() - (settings_.divider ? 1 : 0));
    QPainterPath path;
    path.addRoundedRect(row, settings_.radius, settings_.radius);
    painter.fillPath(path, highlighted ? Theme::rowHighlight() : settings_.background);
    if (settings_.divider) {
        // A negative inset starts the divider at the left padding, in line with the content.
        const int inset = settings_.dividerInset >= 0 ? settings_.dividerInset : settings_.padding.left();
        // The 0.8-high line sits in the last pixel row and runs from the inset to the right edge.
        painter.fillRect(QRectF(inset, height() - 0.8, width() - inset, 0.8), Theme::divider());
    }
}

void ListCellTitle::enterEvent(QEnterEvent *) {
    hovered_ = true;
    update();
}

void ListCellTitle::leaveEvent(QEvent *) {
    hovered_ = false;
    update();
}
