#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QPushButton;

// A row of filters, each shown as "label(count)" with "99+" from 100 on. The chosen filter is red,
// the others grey. Filters are told apart by a key the caller gives; the chosen key is kept when
// the counts change, and the first filter is chosen at first.
class CountedFilterToolbar : public QWidget {
    Q_OBJECT
public:
    struct Item {
        int key = 0;
        QString label;
        qint64 count = 0;
        bool operator==(const Item &) const = default;
    };

    explicit CountedFilterToolbar(QWidget *parent = nullptr);

    static QString countText(qint64 count);

    void setItems(const QList<Item> &items);
    QStringList itemTexts() const;
    QPushButton *item(int index) const;
    int itemCount() const { return int(buttons_.size()); }
    // The position of the chosen filter, or -1 while the counts do not name it.
    int selectedIndex() const;
    std::optional<int> selectedKey() const { return selectedKey_; }
    // Chooses the filter at this position, as a click does.
    void choose(int index);

Q_SIGNALS:
    void chosen(int key);

private:
    void showSelection();

    QList<Item> items_;
    QList<QPushButton *> buttons_;
    QHBoxLayout *layout_;
    std::optional<int> selectedKey_;
};
