#pragma once

#include "ui/components/clickable_widget.h"

struct Emp;

// One member in the member search: the round head image 32 across and the name, on a white tile
// 78 high; a click opens the member.
class AddressListMemberTile : public ClickableWidget {
    Q_OBJECT
public:
    explicit AddressListMemberTile(const Emp &member, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
