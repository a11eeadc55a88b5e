#pragma once

#include "model/entity/case/repayment_search_condition.h"
#include "model/entity/case/repayment_status.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QPushButton;

// The state filter of the repayment list: "全部(total)", then one item per counted state in the
// order delivered, "99+" from 100 on. The chosen item is red, the others grey; "全部" at first.
class RepaymentFilterToolbar : public QWidget {
    Q_OBJECT
public:
    using OnChoose = std::function<void(std::optional<RepaymentStatus>)>;

    explicit RepaymentFilterToolbar(OnChoose onChoose, QWidget *parent = nullptr);

    // None before the first counts arrive: only "全部(0)".
    void setCondition(const std::optional<RepaymentSearchCondition> &condition);
    std::optional<RepaymentStatus> selected() const { return selected_; }
    QList<QPushButton *> items() const { return items_; }
    QStringList itemTexts() const;

    static QString countText(int count);

private:
    void addItem(std::optional<RepaymentStatus> status, const QString &text);
    void choose(std::optional<RepaymentStatus> status);
    void paintItems();

    OnChoose onChoose_;
    QHBoxLayout *layout_;
    QList<QPushButton *> items_;
    QList<std::optional<RepaymentStatus>> statuses_;
    std::optional<RepaymentStatus> selected_;
};
