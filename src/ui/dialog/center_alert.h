#pragma once

#include "ui/dialog/overlay_dialog.h"

#include <functional>

// A centred alert: title, content, and a cancel and a confirm button. Either button first
// closes the alert, then calls its callback. Not dismissible: Esc and outside clicks do nothing.
class CenterAlert : public OverlayDialog {
    Q_OBJECT
public:
    struct Options {
        QString confirmText;
        QString title;
        QString cancel;  // empty: no cancel button
        std::function<void()> cancelCallback;
        std::function<void()> confirmCallback;
        QString content;
        QWidget *contentView = nullptr;  // replaces `content`; taken over by the alert
        bool dismissible = true;
    };

    static CenterAlert *show(QWidget *context, Options options);

private:
    CenterAlert(QWidget *context, Options options);
    QRect cardGeometry() const override;
};
