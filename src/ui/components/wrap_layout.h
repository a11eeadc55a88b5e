#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right in rows that wrap at the layout's width, with the same spacing
// between items and between rows. Each item takes its size hint.
class WrapLayout : public QLayout {
public:
    explicit WrapLayout(int spacing, QWidget *parent = nullptr);
    ~WrapLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only when `apply`), answering the height they take.
    int arrange(const QRect &rect, bool apply) const;

    int gap_;
    QList<QLayoutItem *> items_;
};
