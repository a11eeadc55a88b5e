/*
 * Builds an expandable section: a clickable header row holding an arrow and the caller's header
 * widget, over a body column shown only while expanded. A click on the row toggles through
 * setExpanded(), which shows or hides the body, swaps the arrow picture and then calls the
 * callback. The constructor sets the first state directly, so the callback does not run then.
 */
#include "ui/components/my_expansion_tile.h"

#include "ui/components/clickable_widget.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// arrow_ and bodyLayout_ take headerRow_ and body_ as parents; this works because those members
// are declared, and so built, before them.
MyExpansionTile::MyExpansionTile(QWidget *header, bool initiallyExpanded, std::function<void(bool)> onExpansionChanged,
                                 QWidget *parent)
    : QWidget(parent), expanded_(initiallyExpanded), onExpansionChanged_(std::move(onExpansionChanged)),
      headerRow_(new ClickableWidget(this)), arrow_(new QLabel(headerRow_)), body_(new QWidget(this)),
      bodyLayout_(new QVBoxLayout(body_)) {
    setObjectName(QStringLiteral("myExpansionTile"));
    Theme::fillBackground(this, Qt::white);
    headerRow_->setObjectName(QStringLiteral("expansionHeader"));
    headerRow_->setCursor(Qt::PointingHandCursor);
    arrow_->setObjectName(QStringLiteral("expansionArrow"));
    auto *headerLayout = new QHBoxLayout(headerRow_);
    headerLayout->setContentsMargins(12, 0, 0, 0);
    headerLayout->setSpacing(4);
    headerLayout->addWidget(arrow_);
    // The caller's header is moved into the row and becomes its child.
    header->setParent(headerRow_);
    // The header ignores the mouse, so a click anywhere on it reaches headerRow_ and toggles.
    header->setAttribute(Qt::WA_TransparentForMouseEvents);
    headerLayout->addWidget(header, 1);
    connect(headerRow_, &ClickableWidget::clicked, this, [this] { setExpanded(!expanded_); });

    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headerRow_);
    layout->addWidget(body_);
    // Set directly rather than through setExpanded(), so no callback runs during construction.
    body_->setVisible(expanded_);
    showArrow();
}

void MyExpansionTile::addChild(QWidget *child) { bodyLayout_->addWidget(child); }

// Does not compare with the old value: setting the same state again still calls the callback.
void MyExpansionTile::setExpanded(bool expanded) {
    expanded_ = expanded;
    body_->setVisible(expanded_);
    showArrow();
    if (onExpansionChanged_) {
        onExpansionChanged_(expanded_);
    }
}

void MyExpansionTile::showArrow() {
    const QString picture = expanded_ ? QStringLiteral("assets/images/icon_arrow_down.svg")
                                      : QStringLiteral("assets/images/icon_arrow_right.svg");
    arrow_->setPixmap(AppImages::pixmap(picture, QSize(18, 18), Theme::symbolGrey(), devicePixelRatioF()));
    // Mirrors the flag in a dynamic property named "expanded" on the arrow label.
    arrow_->setProperty("expanded", expanded_);
}
