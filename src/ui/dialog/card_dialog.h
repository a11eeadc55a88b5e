#pragma once

#include "ui/dialog/overlay_dialog.h"

class AppBottomButtons;

// A centred white card of a fixed size: the content above "取消" and "确认". "取消" closes
// with no value; "确认" runs the confirm action, which closes the dialog with its result.
class CardDialog : public OverlayDialog {
    Q_OBJECT
public:
    CardDialog(QWidget *content, QWidget *context, std::function<void(CardDialog *)> onConfirm, QSize size);
    void present() { open(); }
    AppBottomButtons *buttons() const { return buttons_; }

protected:
    QRect cardGeometry() const override;

private:
    QSize size_;
    AppBottomButtons *buttons_;
};
