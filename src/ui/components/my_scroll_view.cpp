#include "ui/components/my_scroll_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

MyScrollView::MyScrollView(QWidget *parent, QMargins padding, QWidget *bottom) : QWidget(parent) {
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(padding);
    column_->setAlignment(Qt::AlignTop);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll, 1);
    if (bottom) {
        bottom->setParent(this);
        layout->addWidget(bottom);
    }
}

void MyScrollView::addChild(QWidget *child) { column_->addWidget(child); }
