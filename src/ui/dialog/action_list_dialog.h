#pragma once

#include "ui/dialog/overlay_dialog.h"

#include <QStringList>

class QListWidget;

// A centred choice list (at most 480 × 300): rows 52 high, a grey band and "取消".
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
    QListWidget *list_;
};
