#pragma once

#include "model/entity/organization/emp_apply_item.h"

#include <QWidget>

class QPushButton;

// One pending application on a white row: the applicant's head image, name and mobile, and the
// outlined buttons "拒绝" and "同意".
class EmpApplyRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 60;
    static constexpr int rowGap = 12;

    explicit EmpApplyRow(const EmpApplyItem &application, QWidget *parent = nullptr);

    QPushButton *refuseButton() const { return refuse_; }
    QPushButton *approveButton() const { return approve_; }

Q_SIGNALS:
    void refuseClicked();
    void approveClicked();

private:
    QPushButton *refuse_;
    QPushButton *approve_;
};
