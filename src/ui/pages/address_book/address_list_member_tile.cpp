/*
 * Draws one member as a rounded white card inside its grid cell, with the head image and the name
 * laid out by CompanyInfoLook::memberLine. The card takes the highlight color while hovered or
 * pressed, and a dotted brand outline while it has visible keyboard focus.
 */
#include "ui/pages/address_book/address_list_member_tile.h"

#include "model/entity/address_book/emp.h"
#include "ui/pages/address_book/address_list_member_grid.h"
#include "ui/pages/organization/company_info_look.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int headSide = 32;
// This is 10 with a gap of 20, and it is the card's inset from each side of the cell.
constexpr int halfGap = AddressListMemberGrid::gap / 2;

}  // namespace

// The tile fills its grid cell; the card leaves half the gap on either side and the gap below.
AddressListMemberTile::AddressListMemberTile(const Emp &member, QWidget *parent) : ClickableWidget(parent) {
    setObjectName(QStringLiteral("memberTile"));
    setAccessibleName(member.employeeName);
    setCursor(Qt::PointingHandCursor);
    // Without this attribute, entering and leaving the tile would not repaint it, so the hover
    // color would not switch.
    setAttribute(Qt::WA_Hover);
    QHBoxLayout *layout = CompanyInfoLook::memberLine(member, headSide, this);
    // The content sits 16 inside the card's sides, which is 10 + 16 = 26 from the cell edge, and
    // stops above the 20 left below the card.
    layout->setContentsMargins(halfGap + 16, 0, halfGap + 16, AddressListMemberGrid::gap);
    layout->addStretch(1);
}

void AddressListMemberTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isPressed() || underMouse() ? Theme::rowHighlight() : QColor(Qt::white));
    // In a 98-high cell the card spans 0 to 78, and 10 is cut from each side.
    painter.drawRoundedRect(QRectF(rect()).adjusted(halfGap, 0, -halfGap, -AddressListMemberGrid::gap), 8, 8);
    if (hasVisibleFocus()) {
        painter.setPen(QPen(Theme::brand(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The focus ring is inset one pixel inside the card's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(halfGap + 1, 1, -halfGap - 1, -AddressListMemberGrid::gap - 1),
                                8, 8);
    }
}
