#pragma once

#include "ui/dialog/overlay_dialog.h"

#include <QStringList>

class QListWidget;

// A centred choice list at most 480 wide: rows 52 high, a grey band and "取消". It is as high
// as its rows, up to the window's height; only a longer list scrolls.
// Choosing a row closes with its index; "取消" closes with no value.
class ActionListDialog : public OverlayDialog {
    Q_OBJECT
public:
    ActionListDialog(QWidget *context, const QStringList &items);
    void present() { open(); }
    QListWidget *list() const { return list_; }

protected:
    QRect cardGeometry() const override;

private:
    static constexpr int rowHeight = 52;
    static constexpr int topPadding = 4;
    static constexpr int bandHeight = 12;
    static constexpr int cancelHeight = 48;
    static constexpr int windowMargin = 20;

    QListWidget *list_;
};
