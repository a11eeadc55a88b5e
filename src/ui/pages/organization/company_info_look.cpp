/*
 * Builds the small widgets and layouts that the organization pages share: white cards, wrapping
 * labels, round head pictures, a member's picture-and-name line and a see-through scroll area.
 * Each function creates a new object and returns it. The caller places it, and must give it a
 * parent where none was passed in.
 */
#include "ui/pages/organization/company_info_look.h"

#include "model/entity/address_book/emp.h"
#include "ui/components/file/my_image_view.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace CompanyInfoLook {

QWidget *card(const QString &objectName) {
    auto *widget = new QWidget();
    widget->setObjectName(objectName);
    Theme::fillBackground(widget, Qt::white, QStringLiteral("border-radius: 8px;"));
    return widget;
}

QLabel *text(const QString &content, int pixelSize, const QColor &color, const QString &objectName) {
    auto *label = new QLabel(content);
    label->setObjectName(objectName);
    Theme::styleTextOverPaint(label, pixelSize, color);
    label->setWordWrap(true);
    return label;
}

MyImageView *head(const std::optional<QString> &headImgUrl, int side, QWidget *parent) {
    // The corner radius is half the side, which makes the picture a circle: a side of 32 gives a
    // radius of 16.
    auto *picture = new MyImageView(QSize(side, side), side / 2, parent);
    // The failure look is set before the path, so it is already in place when the path is applied.
    picture->setFailureLook(MyImageView::FailureLook::defaultPortrait);
    picture->setPath(headImgUrl.value_or(QString()));
    picture->setFocusPolicy(Qt::NoFocus);
    return picture;
}

QHBoxLayout *memberLine(const Emp &member, int headSide, QWidget *owner) {
    MyImageView *picture = head(member.headImgUrl, headSide, owner);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *name = new QLabel(member.employeeName, owner);
    name->setObjectName(QStringLiteral("memberName"));
    Theme::styleTextOverPaint(name, 13, Qt::black);
    // Building the layout with `owner` installs it on `owner`, so `owner` must not have a layout
    // yet. Callers may keep adding to the returned layout, as the member row does with its tag.
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(10);
    layout->addWidget(picture);
    layout->addWidget(name);
    return layout;
}

QScrollArea *scrolling(QWidget *content, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    // The content follows the viewport's width. With the horizontal bar switched off, wide text
    // wraps instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // after setWidget, which turns it on
    return scroll;
}

}  // namespace CompanyInfoLook
