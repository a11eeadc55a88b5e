#pragma once

#include "view_model/area/address_tree.h"

#include <QList>
#include <QScrollArea>

class AreaChip;

// The chosen areas as chips in rows that wrap at the width, scrolling when they are more than
// the height holds. Tapping a chip tells which area it stands for.
class AreaChipList : public QScrollArea {
    Q_OBJECT
public:
    explicit AreaChipList(QWidget *parent = nullptr);

    struct Chip {
        AddressTree::Path path;
        QString text;
    };
    void setChips(const QList<Chip> &chips);
    QStringList texts() const;
    // The chip with this text, or null.
    AreaChip *chip(const QString &text) const;

Q_SIGNALS:
    void chipTapped(const AddressTree::Path &path);

private:
    QWidget *flow_;
    QList<AreaChip *> chips_;
};
