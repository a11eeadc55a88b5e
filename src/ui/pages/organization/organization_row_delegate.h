#pragma once

#include <QStyledItemDelegate>

// Paints one organization found by the search: its icon, its name over its id and, in the join
// panel, the red button "申请加入", whose click (or Enter on the row, see the list) applies.
class OrganizationRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { nameRole = Qt::UserRole + 1, idRole };
    static constexpr int rowHeight = 64;

    // idLabel: "机构ID：" in the join panel, "机构ID:" on the search page.
    OrganizationRowDelegate(QString idLabel, bool withApplyButton, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QString idLine(const QString &id) const { return idLabel_ + id; }
    // Where the button stands in a row; empty without one.
    QRect applyButtonRect(const QRect &row) const;
    static QString applyText() { return QStringLiteral("申请加入"); }

Q_SIGNALS:
    void applyClicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString idLabel_;
    bool withApplyButton_;
};
