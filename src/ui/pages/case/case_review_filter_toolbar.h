#pragma once

#include "model/entity/case/case_review_count_info.h"
#include "model/entity/case/case_review_status.h"

#include <QList>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QPushButton;

// The review states to filter by, each with its count: "全部" first (the sum of the counts that
// have a state), then one item per count with a state, in the order given. The chosen item is red,
// the others grey; the first is chosen at first.
class CaseReviewFilterToolbar : public QWidget {
    Q_OBJECT
public:
    explicit CaseReviewFilterToolbar(QWidget *parent = nullptr);

    // The filter label of a state: "审核中", "审核通过", "审核不通过", "已取消".
    static QString statusLabel(CaseReviewStatus status);
    // A count as shown: "99+" from 100 on.
    static QString countText(int count);

    void setCounts(const QList<CaseReviewCountInfo> &counts);
    QStringList itemTexts() const;
    QPushButton *item(int index) const;
    int selectedIndex() const { return selected_; }
    // Chooses the item at this position, as a click does.
    void choose(int index);

Q_SIGNALS:
    // None for "全部".
    void filterChosen(std::optional<CaseReviewStatus> status);

private:
    void rebuild();
    void showSelection();

    QList<CaseReviewCountInfo> counts_;
    QList<std::optional<CaseReviewStatus>> statuses_;
    QList<QPushButton *> items_;
    QHBoxLayout *layout_;
    int selected_ = 0;
};
