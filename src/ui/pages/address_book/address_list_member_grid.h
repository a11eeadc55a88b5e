#pragma once

#include "ui/components/card_grid_view.h"

// The members of one organization in the member search: the card grid with tiles 78 high, 20 apart
// both ways, in as many columns as whole 270-wide units fit. It scrolls with the page, so it asks
// for the height of its rows at the width it gets.
class AddressListMemberGrid : public CardGridView {
    Q_OBJECT
public:
    static constexpr int tileHeight = 78;
    static constexpr int gap = 20;

    explicit AddressListMemberGrid(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
