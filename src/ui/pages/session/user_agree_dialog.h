#pragma once

#include "ui/dialog/overlay_dialog.h"

// The consent sheet rising from the bottom: the user agreement and privacy policy, with
// "不同意" (answers false) and "同意并继续" (answers true). A click outside closes it without
// an answer, which counts as declining; Esc does nothing.
class UserAgreeDialog : public OverlayDialog {
    Q_OBJECT
public:
    static UserAgreeDialog *show(QWidget *context, std::function<void(bool accepted)> answer);

protected:
    QRect cardGeometry() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit UserAgreeDialog(QWidget *context);
};
