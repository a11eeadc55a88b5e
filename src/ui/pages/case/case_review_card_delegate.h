#pragma once

#include "model/entity/case/case_review_status.h"

#include <QStyledItemDelegate>

// Paints one submitted update as a card: "债务人：" with the debtor, "提交类型：" with the stage, and
// the review badge at the right.
class CaseReviewCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The roles the rows answer besides the display role.
    // statusRole answers the state as an int, nothing for no state.
    enum Role { debtorRole = Qt::UserRole + 1, stageRole, statusRole };
    static constexpr int badgeMinWidth = 70;
    // The narrowest a card may be, and its height.
    static constexpr QSize unitSize{270, 96};

    explicit CaseReviewCardDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString debtorLine(const QString &debtorName);
    static QString stageLine(const QString &stage);

private:
    // Answers the badge's width.
    static int paintBadge(QPainter *painter, const QRect &card, int centreY, CaseReviewStatus status);
};
