#pragma once

#include "ui/dialog/overlay_dialog.h"

class QVariantAnimation;

// A panel that slides in from the right over a dimmed window: title, close button, divider
// and the content. Its width is the available width divided by `widthFlex`.
class RightWindow : public OverlayDialog {
    Q_OBJECT
public:
    RightWindow(QWidget *content, QWidget *context, const QString &title, double widthFlex);
    void present();

    // The panel that closes with a value (for content that wants to answer its opener).
    static RightWindow *of(QWidget *content);

protected:
    QRect cardGeometry() const override;

private:
    double widthFlex_;
    double progress_ = 1.0;  // 0: in place, 1: one full width to the right
    QVariantAnimation *slide_;
};
