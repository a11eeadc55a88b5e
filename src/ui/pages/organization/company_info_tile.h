#pragma once

#include "ui/components/clickable_widget.h"

class QLabel;

// One of the administrator's 64 × 64 tiles on the organization panel: a picture over a caption, with an
// optional red badge at the top right.
class CompanyInfoTile : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 64;

    CompanyInfoTile(const QString &icon, const QString &caption, QWidget *parent = nullptr);

    // An empty text hides the badge.
    void setBadge(const QString &text);
    QString badge() const;
    bool badgeShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBadge();

    QLabel *badge_;
};
