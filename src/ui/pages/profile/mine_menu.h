#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ListCellTitle;
class QVBoxLayout;

// The mine page's menu column: one row per entry with its icon, title and subtitle, the selected
// entry highlighted.
class MineMenu : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString title;
        QString icon;
        QString subtitle;
    };

    static constexpr int columnWidth = 295;

    explicit MineMenu(QWidget *parent = nullptr);

    // Builds the rows again (their subtitles follow the user).
    void setEntries(const QList<Entry> &entries, int selected);
    void setSelected(int index);
    ListCellTitle *row(int index) const;
    int rowCount() const { return int(rows_.size()); }

Q_SIGNALS:
    void tapped(int index);

private:
    QVBoxLayout *layout_;
    QList<ListCellTitle *> rows_;
};
