/*
 * A clickable row for one member. memberLine lays out the head picture and name inside the row,
 * and an outlined tag is appended for administrators. paintEvent adds a highlight on hover or
 * press and a dotted frame when focus is visible.
 */
#include "ui/pages/organization/company_member_row.h"

#include "model/entity/address_book/emp.h"
#include "ui/pages/organization/company_info_look.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int headSide = 32;

// Role "-1" maps to the super-administrator tag and "0" to the administrator tag. Any other role,
// empty included, gives no tag.
QString tagOf(const QString &role) {
    if (role == QStringLiteral("-1")) {
        return QStringLiteral("超级管理员");
    }
    if (role == QStringLiteral("0")) {
        return QStringLiteral("管理员");
    }
    return QString();
}

}  // namespace

CompanyMemberRow::CompanyMemberRow(const Emp &member, QWidget *parent) : ClickableWidget(parent) {
    setObjectName(QStringLiteral("companyMemberRow"));
    setFixedHeight(rowHeight);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QHBoxLayout *layout = CompanyInfoLook::memberLine(member, headSide, this);
    // memberLine's layout has no side margins of its own; the row sets 10 on each side.
    layout->setContentsMargins(10, 0, 10, 0);
    const QString tag = tagOf(member.role);
    if (!tag.isEmpty()) {
        tag_ = new QLabel(tag, this);
        tag_->setObjectName(QStringLiteral("memberRoleTag"));
        tag_->setFont(Theme::font(10));
        tag_->setStyleSheet(QStringLiteral("#memberRoleTag { color: %1; background: transparent; border: 1px solid %1;"
                                           " border-radius: 2px; padding: 0 3px; }")
                                .arg(Theme::css(Theme::brand())));
        tag_->setFixedHeight(18);
        layout->addWidget(tag_, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    // With a tag, the accessible name is the name, a space and the tag, for example name + " 管理员".
    setAccessibleName(tag.isEmpty() ? member.employeeName : member.employeeName + QLatin1Char(' ') + tag);
}

QString CompanyMemberRow::tag() const { return tag_ ? tag_->text() : QString(); }

void CompanyMemberRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (isPressed() || underMouse()) {
        painter.fillRect(rect(), Theme::rowHighlight());
    }
    if (hasVisibleFocus()) {
        painter.setPen(QPen(Theme::brand(), 1, Qt::DotLine));
        // Insetting by half a pixel centres the 1-pixel line on whole pixels inside the row.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
