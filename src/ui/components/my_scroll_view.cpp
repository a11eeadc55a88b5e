/*
 * A vertical-only scroll area whose content column takes children through addChild(); the optional
 * bottom widget sits below the scroll area in the outer layout, so it stays in view while the
 * column scrolls.
 */
#include "ui/components/my_scroll_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

MyScrollView::MyScrollView(QWidget *parent, QMargins padding, QWidget *bottom)
    : QWidget(parent), scroll_(new QScrollArea(this)), content_(new QWidget(scroll_)) {
    // The content follows the viewport's width; with the horizontal bar off, rows fit that width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(padding);
    // A column shorter than the view stays at the top instead of spreading.
    column_->setAlignment(Qt::AlignTop);
    scroll_->setWidget(content_);
    // setWidget() turns the content's background on; the page's own shows through instead.
    content_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_, 1);
    if (bottom) {
        bottom->setParent(this);
        layout->addWidget(bottom);
    }
}

void MyScrollView::addChild(QWidget *child) { column_->addWidget(child); }

void MyScrollView::clear() {
    // takeAt(0) returns null once the column is empty, which ends the loop; items without a widget
    // give null, and deleting null does nothing.
    while (QLayoutItem *item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}
