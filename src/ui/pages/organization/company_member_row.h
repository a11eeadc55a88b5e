#pragma once

#include "ui/components/clickable_widget.h"

struct Emp;
class QLabel;

// One member on the organization panel, 52 high: the round head image 32 across, the name, and a red
// outlined tag "超级管理员" or "管理员" for the administrators. A click opens the member.
class CompanyMemberRow : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 52;

    explicit CompanyMemberRow(const Emp &member, QWidget *parent = nullptr);

    // The tag's text; empty for an ordinary member.
    QString tag() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *tag_ = nullptr;
};
